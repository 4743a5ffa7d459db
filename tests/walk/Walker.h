// A user who taps at random, and most often tries first what she has not seen: it walks the real engine
// and the authored content, headless, for a number of exchanges spread over simulated days, plays the
// panels that open over the chat, and writes down what a user should never meet.
#pragma once

#include "model/BilgiEkraniSettings.h"
#include "model/OnlineSohbetData.h"
#include "readings/stacking/BuildingGameData.h"
#include "server/classification/ClassifierStandIn.h"
#include "support/AppHarness.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>
#include <random>

namespace lurova {
class CurrentPlayerData;
struct OnlineCevapSohbetData;
class GalleryPicker;
class PanelShowWholeTextManager;
namespace content {
class Content;
}
struct LevelData;
namespace minigames {
class GameHost;
}
class ScratchSurface;
struct Sohbet;
} // namespace lurova

namespace lurova::test {

class Walker : public AppHarness {
public:
    struct Options {
        quint32 seed = 1;
        bool english = false;
        int exchanges = 1000;
        int days = 3;
        // The home screen's mode that the first visit begins in; by default it is drawn like the others.
        QString firstMode;
        // When set, what the user read and tapped is written to this file, one line a bubble or a tap.
        QString transcript;
        // A greeting's first bubble that comes back within this many days of the last one is a fault.
        int freshGreetingDays = 14;
        // Every later visit opens the chat itself, as a user who comes to be greeted each morning; otherwise
        // half of them begin at one of the home screen's readings and games.
        bool alwaysGreeted = false;
    };

    struct Report {
        int exchanges = 0;
        int visits = 0;
        int bubblesRead = 0;
        QStringList faults;
        // Modes that the content requires of a chat and that no chat of the walk ran in.
        QStringList modesNeverReached;
        // The same for modes that an activity claims, reached only by playing it.
        QStringList modesBehindActivities;
        // Modes in which an activity was left without being played: the games it cannot play, a card left
        // unscratched.
        QSet<QString> activitiesLeft;
        // The activities of the chat that were played to an end: "the cleansing", "the message card", "the
        // picture quiz", "the spin wheel", "the mode picker".
        QSet<QString> activitiesPlayed;
        // The chat variable "gun farki" as each visit after the first found it.
        QList<int> dayGaps;
    };

    explicit Walker(Options options);

    Report walk();

private:
    void readContent();
    void fillProfile(CurrentPlayerData& player);
    void visit();
    // What a user who comes back finds: the list of chats already seen as she left it, the days since her
    // last visit, and a greeting she has not read lately.
    void checkReturn();
    void checkGreeting(const QString& firstBubble);
    // One frame of the walk; false when the chat has waited too long.
    bool stepOnce();
    void checkShown();
    void checkText(const QString& text, const QString& where);
    void checkBalances();
    bool tapSomething();
    // The name of the panel that it closed, or nothing.
    QString closeOpenPanel();
    // Plays the open panel one move as a user would: picks a card or a cup, throws the die, rubs the glass,
    // writes to the reader. True when there was a move to make.
    bool playOpenPanel();
    bool allowed(int answer);
    void fault(const QString& what);

    // The tarot spreads, the photo readings' subjects, the readings given up and a connection that drops.
    // The roads between modes that the content's answers, hand-backs and timers make, and the card modes
    // that the tarot menu draws from.
    void learnRoads(const content::Content& authored);
    void learnHiddenRoads();
    // For each mode, how many roads away the nearest mode not yet reached lies; a mode from which none can
    // be reached is absent.
    QHash<QString, int> distancesToNewModes();
    // Of the answers on screen, those on the shortest road to a mode not yet reached.
    std::vector<QObject*> onTheShortestRoad(const std::vector<QObject*>& answers);
    // How many roads an answer is from a mode not yet reached, by the mode it sets or the chat it leads on
    // to; -1 when it leads to none.
    int roadLength(const OnlineCevapSohbetData& answer, const QHash<QString, int>& distance) const;
    // The modes that each chat and the chats after it hand over to, by the chat's id.
    QHash<QString, QSet<QString>> m_chatRoads;
    // The readings whose quota she found used up, and the day of the walk she found it.
    QHash<QString, int> m_usedUpOn;
    // How often she looked for the road to something new while in each mode.
    QHash<QString, int> m_answeredIn;
    // Lays one card of the open tarot spread into a free slot with the finger, or watches a card settle and
    // the spread being read; false when the spread is not hers to play now.
    bool playTarotSpread();
    // What she does before she answers the chat: lays a tarot card, or waits to hear what became of a
    // reading sent over a crawling connection. True while she is busy so.
    bool busyBeforeAnswering();
    bool waitForTheSlowReading();
    bool m_slow = false;
    int m_slowWait = 0;
    // Before writing to the reader, she may think better of it and close the panel unsent.
    bool giveUpReading();
    // Coming back, she may first read a reading in her inbox and ask Lurova about it; true when she asked,
    // and the chat goes on with her question.
    bool readsHerInbox();
    // Reading a whole message, she may ask Lurova about it; true when she did.
    bool askAboutReading(PanelShowWholeTextManager& focus);
    // Whether she comes to be greeted this morning: more often while the greetings of the weather and of a
    // special day are still new to her.
    bool wantsGreeting();
    // Where she is and the sky over her: the device knows its position, and the weather service answers
    // with a sky of its own each time it is asked.
    void knowTheSky();
    // Draws the gallery's pictures of what else a photo may show, each named by what it shows.
    void drawSubjects();
    // Chooses from the open gallery the pictures a reading of her plan needs, or closes it.
    void pickPictures(GalleryPicker& gallery);
    // The classifier's answer to a photo, with the label of what it shows when it is one of her pictures,
    // as a classifier taught such pictures would name it.
    QByteArray nameSubject(const server::ApiRequest& call, const server::ApiResponse& answer) const;
    struct Subject {
        QByteArray function;
        QString label;
        QString path;
        // The picture at the small size it is told apart at.
        QImage look;
    };
    QList<Subject> m_subjects;
    // The labels of the photos of the reading she is choosing for, in order, and whether the connection has
    // dropped for it (the classifier's requests fail) or crawls (they answer too late).
    QStringList m_photoPlan;
    bool m_offline = false;
    QHash<QString, QSet<QString>> m_roads;
    QSet<QString> m_tarotMenus;
    bool m_tarotRolled = false;
    bool m_tarotPlays = false;
    int m_tarotWatched = 0;

    // The tarot menu (WalkerTarot.cpp).
    // Of the spreads the tarot menu offers, those that promise the most cards she has not yet seen in them;
    // nothing when the menu is not shown or promises none.
    std::vector<QObject*>
    bestTarotSpreads(const std::vector<std::pair<QObject*, const OnlineCevapSohbetData*>>& offered);

    // The mini-games and the stacking game (WalkerGames.cpp).
    struct GameAim {
        // Whether the game still has an end to meet; the score to reach, and the one to stay below.
        bool play = false;
        qint64 reach = 0;
        qint64 below = 0;
    };
    struct GameToPlay {
        QString keyword;
        minigames::GameHost* host = nullptr;
        QString opening;
        GameAim aim;
    };
    static constexpr double kGameFrame = 0.1;
    GameAim aimAt(const QString& keyword, const std::vector<LevelData>& levels, const QString& endMode);
    std::vector<GameToPlay> gamesToPlay();
    bool stackingToPlay();
    QSet<QString> modesSetBy(const OnlineCevapSohbetData& answer, int depth = 0);
    // Of the answers offered, those on the shortest road, a few chats long at most, to a game that still has
    // an end to meet.
    std::vector<QObject*>
    nearestToAGameToPlay(const std::vector<std::pair<QObject*, const OnlineCevapSohbetData*>>& offered);
    // Taps a cell of the home screen's quick menu, which charges its price or, short of it, says so; false
    // when no cell can be tapped.
    bool startFromQuickMenu();
    // The quick menu's cells that take a tap, by tab and place, with the menu open on the home screen. A
    // tab's cells are drawn anew as it opens, so each is taken as it stood.
    struct QuickMenuCell {
        QString tab;
        int index = 0;
        BilgiEkraniSettings::HizliFalOyun::Element element;
    };
    std::vector<QuickMenuCell> quickMenuCells();
    // Whether she has still to hear what the chat says to a purse too light for a cell.
    bool purseToTry() const;
    // Plays the open game one move, or waits for it between moves; false when no game is being played.
    bool playGame();
    bool playStacking();
    bool playDots(const GameAim& aim);
    bool playRunner(const GameAim& aim);
    bool playNumberBricks(const GameAim& aim);
    bool playBlockPuzzle(const GameAim& aim);
    QString m_gameOpen;
    GameAim m_gameAim;
    // Frames the open game has kept her waiting for a move.
    int m_gameWaits = 0;
    int m_gameEndsBefore = 0;
    QHash<QString, int> m_fruitlessGames;
    bool m_stackingOpen = false;
    bool m_stackingToWin = true;
    BuildingGameData m_stacking;
    QHash<QString, QSet<QString>> m_modesLeadTo;
    QSet<QString> m_gameOpenings;
    // The modes from which a game still to be played is so many chats away.
    QHash<QString, int> m_roadsToGames;

    // The way home in the middle of a visit (WalkerHome.cpp).
    // On some visits she now and then leaves the chat by its own way home and taps a cell there, one she
    // cannot afford first; true when she went.
    bool goesHomeForACell();
    // Taps a cell of the home screen that costs more gold than she has, and gives its title; nothing when
    // she can afford them all.
    QString tapCellBeyondHerPurse(double gold);
    // Whether she goes home for her readings this visit, drawn when she first could, and how often she went.
    std::optional<bool> m_goesHome;
    int m_tripsHome = 0;
    int m_exchangesAtTripHome = 0;

    // The account and a newer content package (WalkerAccount.cpp).
    // The server's side that a signed-in device reaches: anonymous accounts, her record, the release gates,
    // and a newer package and its files, the small one coming in late.
    void serveAccounts();
    // The morning on which she makes an account and the newer package comes; -1 for a walk of one day.
    int releaseDay() const;
    // From that morning on, until the chat has welcomed the new readings, each start offers a newer package.
    bool newReadingsDue() const;
    // Publishes a newer package and starts the app; on its sign-in panel she signs in anonymously. Then she
    // goes home as on other mornings.
    void startWithNewReadings(const std::function<void()>& prepare);
    // Once a frame: the new readings come in when the chat first waits for the online reader's answer to
    // her question that morning, and the chat must then welcome them.
    void watchTheNewReadings();
    // While they are on their way, the answers on the shortest road to a question to the reader.
    std::vector<QObject*>
    onTheRoadToTheReader(const std::vector<std::pair<QObject*, const OnlineCevapSohbetData*>>& offered);
    int m_publishedVersion = 1;
    bool m_newReadingsHeld = false;
    // When the small file was asked for, in the loop's seconds; the frame it was let go on.
    double m_newReadingsAskedAt = -1;
    qint64 m_newReadingsFrame = -10;
    int m_welcomeDueBy = -1;
    bool m_welcomed = false;
    QByteArray m_onlineRecord = "null";

    void note(const QString& line);

    // The chat's activities: the cleansing panel, the scratch cards, the spin wheel and the mode picker,
    // played through their own input (WalkerActivities.cpp). True when one of them is up and took this
    // frame, so that nothing it covers or waits on is tapped meanwhile.
    bool playActivity();
    bool playCleansing();
    bool playScratchCard();
    bool playScratchQuiz();
    bool playWheel();
    bool playModePicker();
    // One stroke of the brush across the card, a row lower each time.
    void scratchRow(ScratchSurface& surface);
    // Whether the mode opens one of them that has not yet led everywhere it can; whether the answer of the
    // chat shown now goes on to a chat not yet seen (the road to a card, say, that sets no mode).
    bool leadsToUnplayedActivity(const QString& mode);
    bool leadsToUnseenChat(int answer);
    bool anyUnreached(const QStringList& modes) const;
    // The modes that answers lead to, in this walk's language and in the other one only (the English
    // pickers, say): those are not counted as missed.
    void noteModesLedTo(const Sohbet& chat);
    bool onlyInTheOtherLanguage(const QString& mode) const;
    // The persona is still speaking, or the chat is still choosing what she says next.
    bool chatBusy();
    int drawBelow(int count);

    QSet<QString> m_shownChats;
    QSet<QString> m_modesLedTo;
    QSet<QString> m_modesLedToElsewhere;
    // Frames spent reading the pane that is up; strokes of the brush so far; whether this quiz is scratched
    // or answered; frames left of a drag of the wheel and where the finger is on it; the same for the
    // picker's wheel, the degrees it turns a frame, and whether it has been turned and waits for its button;
    // which way the pointer shakes next.
    int m_readingFrames = 0;
    int m_scratchRows = 0;
    std::optional<bool> m_quizScratched;
    int m_wheelDrag = 0;
    double m_wheelAngle = 0;
    int m_pickerDrag = 0;
    double m_pickerStep = 0;
    bool m_pickerTurned = false;
    bool m_shakeLeft = false;
    // The bubbles read when she last moved the wheel, and the frames she still waits for the chat's word on
    // it.
    int m_wheelMoveBubbles = 0;
    int m_wheelWait = 0;

    Options m_options;
    std::mt19937 m_random;
    Report m_report;
    QSet<QString> m_otherLanguage;
    QSet<QString> m_authoredModes;
    // The modes that the home screen's menus open the chat in.
    QStringList m_homeModes;
    QSet<QString> m_reachedModes;
    QSet<quint64> m_checked;
    QSet<QString> m_faultsSeen;
    QFile m_transcript;
    QString m_notFound;
    double m_idle = 0;
    int m_stuck = 0;
    // The chat's timers waited out in a row, with no new bubble and no tap between.
    int m_timerWaits = 0;
    int m_closes = 0;
    // The photos of a cup in the gallery, and the server's classifier that names what they show.
    QTemporaryDir m_pictures;
    QStringList m_cups;
    server::classification::ClassifierStandIn m_classifier;
    // The moves made on the panels that are open now, so that a panel that takes them and never ends is left.
    int m_moves = 0;
    bool m_sentToReader = false;
    // The seen list when the user last left, and the day each greeting's first bubble was last read.
    std::vector<QString> m_seenOnLeaving;
    QHash<QString, int> m_greetingDay;
    int m_day = 0;
    // Whether this visit opened on the greeting and its first bubble is still to be read.
    bool m_awaitingGreeting = false;
};

} // namespace lurova::test
