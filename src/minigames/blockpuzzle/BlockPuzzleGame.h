// The block puzzle as the chat hosts it: its screens and their stack for the back key, the game on its board
// with the clock and the timed steps after each drop, the play events handed to the chat, the end with its
// game-over screen, the saved game kept while the app is away, and the puzzle's own sound, music, theme,
// language and coins. The views bind to it; every rule and timing is here.
#pragma once

#include "minigames/blockpuzzle/BlockPuzzleBoard.h"
#include "minigames/blockpuzzle/PuzzleSettings.h"
#include "minigames/host/GameHost.h"
#include "model/MiniGameSettings.h"
#include "platform/Routine.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

namespace lurova {
class Audio;
class AudioPlayer;
class FrameLoop;
class ShippedFiles;
} // namespace lurova

namespace lurova::blockpuzzle {

// What the puzzle knows of itself: its modes as the mode screen offers them, and where it is rated.
struct GameInfo {
    struct GameModesInfo {
        QString modeName;
        GameMode gameMode;
        int modeIndex;
        bool isActive;
    };
    std::vector<GameModesInfo> gameModesInfo;
    QString ReviewURL_Google;
    QString ReviewURL_iOS;
    // The one in use: the Google address once the game information starts.
    QString ReviewURL;

    static GameInfo shipped(const QString& reviewAddress);
};

class BlockPuzzleGame : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(lurova::minigames::GameHost* host READ host CONSTANT)
    Q_PROPERTY(lurova::blockpuzzle::BlockPuzzleBoard* board READ board NOTIFY boardChanged)
    Q_PROPERTY(QStringList screens READ screens NOTIFY screensChanged)
    Q_PROPERTY(QString topScreen READ topScreen NOTIFY screensChanged)
    Q_PROPERTY(bool pauseShown READ pauseShown NOTIFY screensChanged)
    Q_PROPERTY(bool helpShown READ helpShown NOTIFY screensChanged)
    Q_PROPERTY(bool acceptsInput READ acceptsInput NOTIFY screensChanged)
    Q_PROPERTY(int mode READ modeValue NOTIFY boardChanged)
    Q_PROPERTY(int best READ best NOTIFY scoresChanged)
    Q_PROPERTY(int finalScore READ finalScore NOTIFY scoresChanged)
    Q_PROPERTY(int finalBest READ finalBest NOTIFY scoresChanged)
    Q_PROPERTY(int coinReward READ coinReward CONSTANT)
    Q_PROPERTY(int coins READ coins NOTIFY settingsChanged)
    Q_PROPERTY(bool soundOn READ soundOn NOTIFY settingsChanged)
    Q_PROPERTY(bool musicOn READ musicOn NOTIFY settingsChanged)
    Q_PROPERTY(bool darkTheme READ darkTheme NOTIFY settingsChanged)
    Q_PROPERTY(QString language READ language NOTIFY settingsChanged)
    Q_PROPERTY(QVariantMap strings READ strings NOTIFY settingsChanged)
    Q_PROPERTY(QVariantMap colors READ colors NOTIFY settingsChanged)
    Q_PROPERTY(QVariantList modeButtons READ modeButtons CONSTANT)
    Q_PROPERTY(QString endReason READ endReason NOTIFY scoresChanged)
    Q_PROPERTY(bool canRate READ canRate CONSTANT)

public:
    static constexpr int kCoinReward = 10;
    static constexpr double kInputLock = 0.25;
    static constexpr double kFirstShapes = 2.5;
    static constexpr double kSlotRestore = 2.2;
    static constexpr double kBoardCheck = 0.1;
    static constexpr double kMoveCheck = 0.2;
    static constexpr double kBombStep = 0.5;
    static constexpr double kClockStep = 0.1;
    static constexpr double kRestartDelay = 0.1;
    static constexpr double kMusicDelay = 1;
    static constexpr double kQuitDelay = 0.5;

    struct Services {
        FrameLoop& loop;
        Random& random;
        Audio& audio;
        const ShippedFiles& shipped;
        StoredSettings& stored;
        QString deviceLanguage;
        // The device has a carrier or a local network.
        std::function<bool()> online;
        std::function<bool(const QString& url)> openUrl;
        // Where its rate button leads; empty for none.
        QString reviewAddress;
    };

    BlockPuzzleGame(Services services, const TivraTrisSettings& settings, minigames::GameHost& host,
                    QObject* parent = nullptr);
    ~BlockPuzzleGame() override;

    minigames::GameHost* host() const { return &m_host; }
    BlockPuzzleBoard* board() const { return m_board.get(); }
    QStringList screens() const { return m_stack; }
    QString topScreen() const { return m_stack.isEmpty() ? QString() : m_stack.back(); }
    bool pauseShown() const { return m_pauseShown || m_stack.contains("Paused"); }
    bool helpShown() const { return m_stack.contains("Help-Classic"); }
    bool acceptsInput() const;
    int modeValue() const { return static_cast<int>(m_mode); }
    GameMode mode() const { return m_mode; }
    int best() const;
    int finalScore() const { return m_finalScore; }
    int finalBest() const { return m_finalBest; }
    int coinReward() const { return kCoinReward; }
    int coins() const { return m_settings.coins(); }
    bool soundOn() const { return m_settings.soundOn(); }
    bool musicOn() const { return m_settings.musicOn(); }
    bool darkTheme() const { return m_settings.darkTheme(); }
    QString language() const { return m_settings.languageCode(); }
    QVariantMap strings() const { return m_strings; }
    QVariantMap colors() const { return m_colors; }
    const GameInfo& info() const { return m_info; }
    bool canRate() const { return !m_info.ReviewURL.isEmpty(); }
    // A number grouped as the puzzle's own language writes it.
    Q_INVOKABLE QString formatted(int number) const;
    // The values a count of the score, or of the coins, shows from one number to another, a frame each.
    Q_INVOKABLE QList<int> countUp(int from, int to) const;
    Q_INVOKABLE QList<int> countCoins(int from, int to) const;
    // The mode screen's buttons, {tag, mode}, of the active modes.
    QVariantList modeButtons() const;
    // The tag of the text that says how the last game ended: no shape fits, the time ran out or a bomb blew.
    QString endReason() const { return m_endReason; }
    PuzzleSettings& settings() { return m_settings; }
    // The text of a tag in the puzzle's language; empty for an unknown tag.
    QString text(const QString& tag) const { return m_strings.value(tag).toString(); }

    // The phone's back key.
    Q_INVOKABLE void back();
    // The buttons of the screens.
    Q_INVOKABLE void play();
    Q_INVOKABLE void chooseMode(int mode);
    Q_INVOKABLE void closeScreen(const QString& name);
    Q_INVOKABLE void pause();
    Q_INVOKABLE void home();
    Q_INVOKABLE void restart();
    Q_INVOKABLE void replay();
    // The game-over screen's way to the main screen.
    Q_INVOKABLE void leaveGameOver();
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void openLanguages();
    Q_INVOKABLE void setLanguage(const QString& code);
    Q_INVOKABLE void toggleSound();
    Q_INVOKABLE void toggleMusic();
    Q_INVOKABLE void toggleTheme();
    Q_INVOKABLE void openHelp();
    Q_INVOKABLE void quit();
    // The options: the rate button opens the review page when the device is online.
    Q_INVOKABLE void rate();
    // The buttons that only click: messages and share among the options, rate in the settings.
    Q_INVOKABLE void clickOnly();
    // The languages that ship strings, as {code, name}.
    Q_INVOKABLE QVariantList languages() const;

    // The window is inactive, hidden or closing, or is back.
    void setFocus(bool hasFocus);
    // Whether the game-over screen, or any game, is on: for tests and the bot.
    bool gameRunning() const { return m_board && !m_over; }

signals:
    void boardChanged();
    void screensChanged();
    void scoresChanged();
    void settingsChanged();
    // The quit confirmation was accepted.
    void quitRequested();

private:
    void openScreen(const QString& name);
    void removeScreen(const QString& name);
    bool lockInput();
    void click();
    void sound(const QString& name);
    void reloadTexts();
    void buildGame();
    void dropGame();
    void onPlaced(const QVariantMap& placement);
    void onPressed();
    void gameOver();
    void saveGame();
    void clearSavedGame();
    void startMusic();
    void stopMusic();
    Routine chooseModeFromChat();
    Routine firstShapes(QString savedSlots);
    Routine afterDrop(QVariantMap placement);
    Routine runClock();
    Routine restartLater();
    Routine musicLater();

    Services m_services;
    const TivraTrisSettings& m_tris;
    minigames::GameHost& m_host;
    PuzzleSettings m_settings;
    QVariantMap m_strings;
    QVariantMap m_colors;
    QString m_boardTemplate;
    GameInfo m_info;
    QString m_endReason;

    GameMode m_mode = GameMode::CLASSIC;
    std::unique_ptr<BlockPuzzleBoard> m_board;
    // The board of the game just dropped, kept until the next one so that its view goes first.
    std::unique_ptr<BlockPuzzleBoard> m_dropped;
    QStringList m_stack;
    bool m_pauseShown = false;
    bool m_homePressed = false;
    bool m_over = false;
    bool m_started = false;
    int m_finalScore = 0;
    int m_finalBest = 0;
    double m_lockedUntil = -1;
    std::unique_ptr<AudioPlayer> m_music;

    // The game's own steps die with its board; the screens' with the whole puzzle.
    RoutineGroup m_gameSteps;
    RoutineSlot m_clock;
    RoutineSlot m_screenSteps;
    RoutineSlot m_musicStart;
};

} // namespace lurova::blockpuzzle
