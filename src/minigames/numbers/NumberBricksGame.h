// The number bricks as the chat hosts it: the start once the chat is free (a new board of the second preset
// each launch), the descent on the frame loop, the landing replayed step by step for the view (the travel of
// each area to its target, the merge, the fall), a chance of a comment from the chat on each merge, the
// coins, the themes and the sound switch, and the end with its report.
#pragma once

#include "minigames/host/GameHost.h"
#include "minigames/numbers/BricksProgress.h"
#include "minigames/numbers/BricksThemes.h"
#include "minigames/numbers/NumberBricks.h"
#include "model/MiniGameSettings.h"
#include "platform/Routine.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace lurova {
class Audio;
class FrameLoop;
class ShippedFiles;
class StoredSettings;
} // namespace lurova

namespace lurova::numbers {

class NumberBricksGame : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(lurova::minigames::GameHost* host READ host CONSTANT)
    Q_PROPERTY(bool running READ running NOTIFY boardChanged)
    Q_PROPERTY(int columns READ columns NOTIFY boardChanged)
    Q_PROPERTY(int rows READ rows NOTIFY boardChanged)
    Q_PROPERTY(QVariantList bricks READ bricks NOTIFY bricksChanged)
    Q_PROPERTY(int next READ next NOTIFY bricksChanged)
    Q_PROPERTY(int score READ score NOTIFY scoreChanged)
    Q_PROPERTY(int topScore READ topScore NOTIFY scoreChanged)
    Q_PROPERTY(int coins READ coins NOTIFY progressChanged)
    Q_PROPERTY(bool soundOn READ soundOn NOTIFY progressChanged)
    Q_PROPERTY(QVariantMap theme READ theme NOTIFY themeChanged)
    Q_PROPERTY(QVariantList themes READ themes NOTIFY themeChanged)
    Q_PROPERTY(bool themeOwned READ themeOwned NOTIFY themeChanged)
    Q_PROPERTY(bool themesShown READ themesShown NOTIFY themeChanged)
    Q_PROPERTY(bool coinShown READ coinShown NOTIFY coinChanged)
    Q_PROPERTY(int coinColumn READ coinColumn NOTIFY coinChanged)
    Q_PROPERTY(int coinRow READ coinRow NOTIFY coinChanged)
    Q_PROPERTY(bool over READ over NOTIFY boardChanged)
    Q_PROPERTY(int presetIndex READ presetIndex NOTIFY boardChanged)
    Q_PROPERTY(bool presetOwned READ presetOwned NOTIFY boardChanged)
    Q_PROPERTY(int presetPrice READ presetPrice NOTIFY boardChanged)
    Q_PROPERTY(int presetCount READ presetCount CONSTANT)
    Q_PROPERTY(QString fieldSize READ fieldSize NOTIFY fieldChanged)
    Q_PROPERTY(bool navigationShown READ navigationShown NOTIFY fieldChanged)
    Q_PROPERTY(bool restartShown READ restartShown NOTIFY fieldChanged)
    Q_PROPERTY(bool blockerShown READ blockerShown NOTIFY fieldChanged)
    Q_PROPERTY(bool gameOverShown READ gameOverShown NOTIFY fieldChanged)

public:
    static constexpr double kStartDelay = 0.1;
    static constexpr double kLandAnimation = 0.25;
    static constexpr double kMergeAnimation = 0.25;
    static constexpr double kCoinShown = 1.5;
    static constexpr double kEndShownAfter = 1;
    static constexpr int kStartingCoins = 10000;
    // The field's three sizes: the whole field, a field under its price or its end, and a field put aside.
    static constexpr const char* kBig = "Big";
    static constexpr const char* kMiddle = "Middle";
    static constexpr const char* kSmall = "Small";

    struct Services {
        FrameLoop& loop;
        Random& random;
        Audio& audio;
        const ShippedFiles& shipped;
        StoredSettings& stored;
        // The chat is paused or waits for an AI answer: the game starts once it is free.
        std::function<bool()> chatBusy;
    };

    NumberBricksGame(Services services, const Tivra2048Settings& settings, minigames::GameHost& host,
                     QObject* parent = nullptr);
    ~NumberBricksGame() override;

    minigames::GameHost* host() const { return &m_host; }
    NumberBricks* rules() const { return m_rules.get(); }
    BricksProgress& progress() { return m_progress; }
    const GamePreset& preset() const { return gamePresets()[m_presetIndex]; }
    bool running() const { return m_rules != nullptr; }
    int columns() const { return m_rules ? m_rules->columns() : preset().columns; }
    int rows() const { return m_rules ? m_rules->rows() : preset().rows; }
    QVariantList bricks() const;
    int next() const { return m_rules ? static_cast<int>(m_rules->next()) : 0; }
    int score() const;
    int topScore() const;
    int coins() const { return m_progress.coins(); }
    bool soundOn() const { return m_progress.soundOn(); }
    QVariantMap theme() const;
    QVariantList themes() const;
    bool themeOwned() const;
    bool themesShown() const { return m_themesShown; }
    bool coinShown() const { return m_coinShown; }
    int coinColumn() const { return m_coinAt.x; }
    int coinRow() const { return m_coinAt.y; }
    bool over() const { return m_rules && m_rules->over(); }
    bool animating() const { return m_animating; }
    int presetIndex() const { return m_presetIndex; }
    // A preset is owned when it is free or bought; one that is not shows its price over a blocked field.
    bool presetOwned() const;
    int presetPrice() const;
    int presetCount() const { return static_cast<int>(gamePresets().size()); }
    QString fieldSize() const { return m_fieldSize; }
    bool navigationShown() const { return m_navigationShown; }
    bool restartShown() const { return m_restartShown; }
    bool blockerShown() const { return m_blockerShown; }
    // The panel of the end, over the middle-sized field, a second after either end began.
    bool gameOverShown() const { return m_gameOverShown; }

    // The column stripes: a touch moves the brick there, a slide follows, lifting the finger drops it.
    Q_INVOKABLE void touchColumn(int column);
    Q_INVOKABLE void lift();
    // The keys.
    Q_INVOKABLE void left();
    Q_INVOKABLE void right();
    Q_INVOKABLE void down();
    // The screen's buttons.
    Q_INVOKABLE void restart();
    Q_INVOKABLE void toggleSound();
    Q_INVOKABLE void showThemes(bool shown);
    Q_INVOKABLE void previewTheme(int index);
    Q_INVOKABLE void buyTheme();
    // The presets, in turn; a preset that is not owned is bought with the game's coins.
    Q_INVOKABLE void nextPreset();
    Q_INVOKABLE void previousPreset();
    Q_INVOKABLE void buyPreset();
    // The field put aside, so that more of the chat shows, and brought back: back at full size when its
    // preset is owned and it is not over, else at the middle size with the preset's price or end over it.
    Q_INVOKABLE void minimizeCurrentGame(bool minimize);
    Q_INVOKABLE void maximizeCurrentGame();

signals:
    void boardChanged();
    void bricksChanged();
    void scoreChanged();
    void progressChanged();
    void themeChanged();
    void coinChanged();
    void fieldChanged();

private:
    struct Shown {
        qint64 number = 0;
        double x = 0;
        double y = 0;
        double pulse = 0;
        // Set while the brick lands: it settles with a small squash.
        double land = 0;
        // Arrived at its area's target, which has taken its number; it goes at the end of the pass.
        bool gone = false;
    };

    void start();
    void stop();
    void afterStart();
    void updateCurrentGame();
    void loadThemes();
    void frame(double deltaTime);
    // A descent step taken: the landing's sequence starts, or the board as it moved is kept and drawn.
    void stepped(std::optional<Landing> landing, Cell was);
    void saveGame();
    void addScore(qint64 points);
    void play(const QString& sound);
    void showField();
    void setFieldSize(const QString& size);
    int shownAt(Cell cell) const;
    // The bricks in these cells settle; every other one stands.
    void settle(const std::vector<Cell>& landing);
    BoardRecord& record();
    bool takesInput() const { return m_rules && m_host.playing() && !m_animating && presetOwned(); }
    Routine startWhenFree();
    Routine replay(Landing landing);
    // The merge of one area, as it ends: its target settles and may earn a coin.
    Routine afterMerge(Cell target);
    Routine showCoin(Cell cell);
    Routine showEnd();

    Services m_services;
    const Tivra2048Settings& m_settings;
    minigames::GameHost& m_host;
    BricksProgress m_progress;
    std::unique_ptr<NumberBricks> m_rules;
    int m_presetIndex = 0;
    std::vector<Shown> m_shown;
    std::vector<ThemePreset> m_themes;
    int m_theme = 0;
    int m_lastAvailableTheme = 0;
    bool m_themesShown = false;
    bool m_animating = false;
    bool m_coinShown = false;
    QString m_fieldSize = kBig;
    bool m_navigationShown = true;
    bool m_restartShown = true;
    bool m_blockerShown = false;
    bool m_gameOverShown = false;
    Cell m_coinAt;
    QMetaObject::Connection m_frames;

    RoutineSlot m_sequence;
    // The merges of the areas of a pass, each a merge animation long from its own resolution.
    RoutineGroup m_merging;
    RoutineSlot m_start;
    RoutineSlot m_end;
    RoutineGroup m_effects;
};

} // namespace lurova::numbers
