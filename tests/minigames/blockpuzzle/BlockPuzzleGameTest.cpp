/*
 * Plays the block puzzle headless through the real chat and checks what it leaves behind: chat
 * variables, modes, gold and stored settings. The fixture opens the chat at the puzzle's menu,
 * taps an answer and waits for a board that takes input; the tests then call the game's own
 * buttons and keys and move time on with run and runUntil. The stored settings and the fake
 * desktop outlive dropTree, which lets a test end the app and start it again. The last test needs
 * no app and works on the puzzle's settings alone.
 */
#include "minigames/blockpuzzle/BlockPuzzleGame.h"
#include "minigames/blockpuzzle/SavedGame.h"

#include "minigames/GameInTheChat.h"
#include "platform/StoredSettings.h"

namespace lurova::test {
namespace {

using blockpuzzle::BlockPuzzleGame;
using blockpuzzle::GameMode;

// Both accessors ask the current tree at each call, so they still hold after dropTree and a new
// start. Do not keep a reference from them across dropTree.
class BlockPuzzleInTheChat : public GameInTheChat {
protected:
    BlockPuzzleGame& puzzle() { return *games().blockPuzzle(); }
    minigames::GameHost& host() { return games().blockPuzzleHost(); }

    // A failed ASSERT in here returns from this helper alone and the calling test goes on, so the
    // first failure reported is the one to read.
    void startGame(const QString& answer)
    {
        openAt("blok bulmaca menü");
        tap(answer);
        // A board that takes input may still be waiting for its shapes. The second wait looks for
        // an id of at least 0 in the first slot, since a negative id is an empty slot and a drop
        // would find nothing there.
        ASSERT_TRUE(runUntil([&] { return puzzle().board() && puzzle().acceptsInput(); }, 30));
        ASSERT_TRUE(
            runUntil([&] { return puzzle().board()->offered()[0].toMap()["shape"].toInt() >= 0; }, 5));
    }
    // The first place in the board's order where a shape of the first slot that has one fits.
    bool dropAnywhere()
    {
        blockpuzzle::BlockPuzzleBoard& board = *puzzle().board();
        // One counter walks the cells row by row: on a board nine columns wide, cell 13 is row 1,
        // column 4. An empty preview means that the slot's shape does not fit there.
        for (int slot = 0; slot < 3; ++slot)
            for (int cell = 0; cell < board.rows() * board.columns(); ++cell)
                if (!board.game().preview(slot, cell / board.columns(), cell % board.columns()).empty())
                    return board.drop(slot, cell / board.columns(), cell % board.columns());
        // Nothing fits. False can also come from drop itself, when a shape fits but the board
        // takes no touch at that moment.
        return false;
    }
    // Plays until the game has reported its end, a drop whenever the board takes one.
    void playToTheEnd()
    {
        // At 0.7 seconds a round the limit is about 280 seconds, so a game that does not end fails
        // the check below instead of hanging the test. A round without input just lets time pass.
        for (int moves = 0; moves < 400 && !host().reported(); ++moves) {
            if (puzzle().acceptsInput())
                dropAnywhere();
            run(0.7);
        }
        ASSERT_TRUE(host().reported());
    }
};

// Follows one bomb game from the menu to its report, and checks that the chat gets the score, the
// modes and the gold that the game's settings promise for it.
TEST_F(BlockPuzzleInTheChat, ABotPlaysAGameToItsEndThroughTheChat)
{
    startGame("Bombalı");
    EXPECT_EQ(puzzle().mode(), GameMode::BLAST);
    EXPECT_EQ(puzzle().screens(), QStringList{"GamePlay"}) << "the main and mode screens pass by";
    // Taken before the first drop, so the difference at the end is this game's reward.
    const float gold = balance(Currency::Gold);
    QStringList modes;
    // Connected after the start, so the list holds the modes set from here on and not those that
    // led into the game.
    QObject::connect(&store(), &CurrentPlayerData::onModChange, &store(),
                     [&](const QString& mode) { modes << mode; });
    playToTheEnd();

    const TivraTrisSettings& settings = games().tivraTrisSettings();
    const int score = puzzle().finalScore();
    EXPECT_GT(score, 0);
    EXPECT_EQ(store().GetChatVariableValue("tivratris son skor"), QString::number(score));
    // This is the first game in a fresh store, so its score is the highest as well.
    EXPECT_EQ(store().GetChatVariableValue("tivratris en yuksek skor"), QString::number(score));
    EXPECT_TRUE(modes.contains(settings.bombaYerlestirme)) << modes.join(" / ").toStdString();
    // Which of the two modes comes up depends on the shapes, so either will do.
    EXPECT_TRUE(modes.contains("blok bulmaca küçük şekil") || modes.contains("blok bulmaca köşe şekil"));
    // A negative index means that the score earned no level: the chat then gets the general end
    // mode, and there is no gold to compare.
    const int level = minigames::levelIndex(settings.levelDatas, score);
    const QString expected = level >= 0 ? settings.levelDatas[level].mod : settings.oyunSonuModu;
    EXPECT_EQ(modes.back(), expected);
    if (level >= 0) {
        EXPECT_EQ(balance(Currency::Gold), gold + static_cast<float>(settings.levelDatas[level].gold));
    }
    EXPECT_EQ(puzzle().topScreen(), "GameOver");
    // A fresh store counts as 100 coins, so 110 means that the end of the game added ten.
    EXPECT_EQ(storedSettings.number("coinBalance"), 110);
    EXPECT_EQ(storedSettings.number("BestScore_BLAST"), score);

    // The game over screen stays for a moment after the report; then the host closes and the board
    // goes with it.
    run(1.4);
    EXPECT_FALSE(host().isOpen());
    EXPECT_FALSE(puzzle().board());
    // The chat goes on in the mode the end handed back, and nothing of the game overwrites it.
    run(3);
    EXPECT_EQ(modes.back(), expected);
}

// A game left by the chat's own answer must write no score, and must leave nothing behind that
// blocks the next one.
TEST_F(BlockPuzzleInTheChat, LeavingRemovesTheGameWithoutAReportAndTheNextOneOpens)
{
    startGame("Klasik");
    ASSERT_TRUE(dropAnywhere());
    run(0.5);
    tap("Oyundan çık");
    ASSERT_TRUE(runUntil([&] { return !host().isOpen(); }, 5));
    // An empty value shows that no score was written, although a shape had been dropped.
    EXPECT_EQ(store().GetChatVariableValue("tivratris son skor"), "");
    EXPECT_EQ(store().Mod(), "blok bulmaca çıkış");

    // Straight back into a game from the home screen: a guard left from the last one must not hold it.
    chat().BackToInfotmationScreen();
    run(1);
    // The chat variable picks the mode, and going straight to this chat mode passes the menu by.
    store().AddElementToChatVariableList("tivratris oyun modu", "zaman");
    tree().home->welcome()->ButtonSohbeteGec("blok bulmaca");
    ASSERT_TRUE(runUntil([&] { return host().isOpen() && puzzle().board(); }, 30));
    EXPECT_EQ(puzzle().mode(), GameMode::TIMED);
}

TEST_F(BlockPuzzleInTheChat, AGameKilledInTheBackgroundGoesOnWhereItWas)
{
    startGame("Zamana karşı");
    ASSERT_TRUE(dropAnywhere());
    run(1);
    // Noted before the focus is lost, to compare with the resumed game further down.
    const int score = puzzle().board()->score();
    const QString offered = puzzle().board()->game().shapeInfo();
    desktop.setFocus(false);
    // Losing the focus writes the save under a key that ends in the mode's name. The text is
    // copied now because regaining the focus removes it.
    const QString saved = storedSettings.text("GameProgressTIMED");
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_TRUE(saved.contains("<ModeName>TIMED</ModeName>"));
    // Coming back drops it; only a closed app keeps it.
    desktop.setFocus(true);
    EXPECT_FALSE(storedSettings.contains("GameProgressTIMED"));
    desktop.setFocus(false);

    // The system ends the app in the background; the next run offers to go on.
    dropTree();
    // Set by hand, so the next run starts from this save whatever the teardown did to the store.
    storedSettings.set("GameProgressTIMED", saved);
    openAt("blok bulmaca menü");
    tap("Kaldığım yerden");
    ASSERT_TRUE(runUntil([&] { return puzzle().board() && puzzle().acceptsInput(); }, 30));
    EXPECT_EQ(puzzle().mode(), GameMode::CLASSIC) << "the chat chose no mode this time";
    EXPECT_FALSE(storedSettings.contains("GameProgressCLASSIC"));
    EXPECT_TRUE(storedSettings.contains("GameProgressTIMED")) << "another mode's game waits for its own";

    dropTree();
    storedSettings.set("tivratris oyun modu", "zaman");
    openAt("blok bulmaca menü");
    store().AddElementToChatVariableList("tivratris oyun modu", "zaman");
    // Mode and wish to go on are both given this time, so the puzzle looks under the timed key and
    // finds the save that the classic start left alone.
    store().AddElementToChatVariableList("tivratris kaldigi yerden devam", "evet");
    tree().home->welcome()->ButtonSohbeteGec("blok bulmaca");
    ASSERT_TRUE(runUntil([&] { return puzzle().board() && puzzle().acceptsInput(); }, 30));
    EXPECT_EQ(puzzle().mode(), GameMode::TIMED);
    EXPECT_EQ(puzzle().board()->score(), score);
    // The slots may fill a little after the board takes input, so wait before comparing.
    ASSERT_TRUE(runUntil([&] { return puzzle().board()->game().offered()[0] >= 0; }, 5));
    // The ids are joined by commas, and section(',', 0, 0) takes the first: from "9,0,1" it gives
    // "9".
    EXPECT_EQ(puzzle().board()->game().shapeInfo().section(',', 0, 0), offered.section(',', 0, 0));
    // Going on uses the save up, so the same position cannot be resumed a second time.
    EXPECT_FALSE(storedSettings.contains("GameProgressTIMED"));
}

// The 0.3 second waits between presses let the input lock run out; without them the next button
// could be ignored.
TEST_F(BlockPuzzleInTheChat, TheBackKeyWalksTheScreensAndOnlyTheQuitConfirmationQuits)
{
    startGame("Klasik");
    puzzle().back();
    EXPECT_TRUE(puzzle().pauseShown());
    puzzle().back();
    EXPECT_FALSE(puzzle().pauseShown());
    // The pause button shows the screen without stacking it, so the back key pauses through the stack.
    run(0.3);
    puzzle().pause();
    EXPECT_EQ(puzzle().topScreen(), "GamePlay");
    puzzle().back();
    EXPECT_EQ(puzzle().topScreen(), "Paused");
    puzzle().back();
    run(0.3);
    puzzle().pause();
    run(0.3);
    puzzle().home();
    EXPECT_EQ(puzzle().topScreen(), "MainScreen");
    EXPECT_FALSE(puzzle().board());
    run(0.3);
    puzzle().rate();
    EXPECT_TRUE(desktop.openedUrls.isEmpty()) << "no review page without a network";
    puzzle().back();
    // On the main screen the back key asks before it quits, and a second press takes the question
    // away without quitting.
    EXPECT_EQ(puzzle().topScreen(), "Quit-Confirm-Game");
    puzzle().back();
    EXPECT_EQ(puzzle().topScreen(), "MainScreen");
    puzzle().back();
    run(0.3);
    puzzle().quit();
    run(0.6);
    EXPECT_TRUE(desktop.isQuitting());

    // The host watches the mode, so the puzzle leaves from its main screen too.
    store().AddElementToChatVariableList("mod", "ana menu");
    run(1.4);
    EXPECT_FALSE(host().isOpen());
}

// Compares clock readings around a pause, then restarts a game that has points.
TEST_F(BlockPuzzleInTheChat, PauseHoldsTheClockAndRestartStartsAFreshBoardWithoutAReport)
{
    startGame("Zamana karşı");
    const double before = puzzle().board()->game().countdown().remainingSeconds();
    run(0.3);
    puzzle().pause();
    const double paused = puzzle().board()->game().countdown().remainingSeconds();
    EXPECT_LT(paused, before);
    run(2);
    // Exact equality is meant: not one tick may pass in two seconds of pause.
    EXPECT_EQ(puzzle().board()->game().countdown().remainingSeconds(), paused);
    EXPECT_FALSE(puzzle().board()->takesInput());
    puzzle().closeScreen("Paused");
    run(0.5);
    EXPECT_LT(puzzle().board()->game().countdown().remainingSeconds(), paused);
    // A drop scores points, so the 0 after the restart can come from a fresh board alone.
    ASSERT_TRUE(dropAnywhere());
    run(0.3);
    puzzle().pause();
    run(0.3);
    puzzle().restart();
    run(0.2);
    ASSERT_TRUE(puzzle().board());
    EXPECT_EQ(puzzle().board()->score(), 0);
    EXPECT_EQ(store().GetChatVariableValue("tivratris son skor"), "");
    EXPECT_TRUE(host().playing());
}

TEST_F(BlockPuzzleInTheChat, OnlyTheOptionsRateButtonOpensTheReviewPageAndTheEndSaysHowItCame)
{
    // The link and the answer of the health route are both set before the start; with them the
    // rate button has a page to open and a network to reach it.
    settings.set("links.puzzle-review", "https://reviews.test/puzzle");
    http.route("/health", R"({"status": "ok"})");
    startGame("Zamana karşı");
    run(0.3);
    puzzle().pause();
    run(0.3);
    puzzle().home();
    ASSERT_EQ(puzzle().topScreen(), "MainScreen");
    run(0.3);
    // Drops the sounds made so far, so that the two counted below belong to clickOnly, which opens
    // nothing, and to rate.
    audio.effects.clear();
    puzzle().clickOnly();
    puzzle().rate();
    EXPECT_TRUE(puzzle().canRate());
    ASSERT_EQ(desktop.openedUrls, QStringList{"https://reviews.test/puzzle"});
    ASSERT_EQ(audio.effects.size(), 2);
    EXPECT_EQ(audio.effects[0].name, "puzzle-click");
    EXPECT_EQ(audio.effects[1].name, "puzzle-click");
    puzzle().rate();
    EXPECT_EQ(desktop.openedUrls.size(), 1) << "the input lock holds a second press back";

    // A new timed game that is left alone runs out of time.
    run(0.3);
    puzzle().play();
    puzzle().chooseMode(static_cast<int>(GameMode::TIMED));
    // The timed clock holds 60 seconds, so a limit of 70 leaves room for the start and the end.
    ASSERT_TRUE(runUntil([&] { return host().reported(); }, 70));
    EXPECT_EQ(puzzle().endReason(), "txt-time-over");
    EXPECT_EQ(puzzle().text(puzzle().endReason()), "Süre doldu");
}

// Without a review page set there is no rate button, and nothing opens.
TEST_F(BlockPuzzleInTheChat, WithoutAReviewPageThereIsNothingToRate)
{
    http.route("/health", R"({"status": "ok"})");
    startGame("Klasik");
    EXPECT_FALSE(puzzle().canRate());
    run(0.3);
    // Called directly, so rate itself has to refuse; a hidden button would not be enough.
    puzzle().rate();
    EXPECT_TRUE(desktop.openedUrls.isEmpty());
}

// The basic help is left by a press on a shape, not by the back key; and a puzzle on its way out saves
// nothing when the app loses its focus.
TEST_F(BlockPuzzleInTheChat, TheBackKeyLeavesTheHelpAndALeavingPuzzleSavesNothing)
{
    startGame("Klasik");
    run(0.3);
    puzzle().openHelp();
    ASSERT_EQ(puzzle().topScreen(), "Help-Classic");
    puzzle().back();
    EXPECT_EQ(puzzle().topScreen(), "Help-Classic");
    EXPECT_FALSE(puzzle().pauseShown());

    puzzle().board()->pressed(0);
    EXPECT_NE(puzzle().topScreen(), "Help-Classic") << "a shape pressed leaves the help";
    run(0.3);
    ASSERT_TRUE(dropAnywhere());
    store().AddElementToChatVariableList("mod", "ana menu");
    run(0.2);
    // The focus must go while the host is still closing. Were it closed already, the check below
    // would pass without testing anything.
    ASSERT_TRUE(host().isOpen());
    desktop.setFocus(false);
    EXPECT_FALSE(storedSettings.contains("GameProgressCLASSIC")) << "its saved game goes with it";
}

// The puzzle speaks the device's language when it ships its strings, else English, and writes its numbers
// as that language does, the best score too.
TEST_F(BlockPuzzleInTheChat, ItsLanguageAndItsNumbersFollowTheDevice)
{
    const struct {
        const char* device;
        const char* code;
        const char* thousand;
    } cases[] = {{"Portuguese", "PT", "1.500"},
                 {"English", "EN", "1,500"},
                 {"Chinese", "EN", "1,500"},
                 {"Turkish", "TR", "1.500"}};
    for (const auto& c : cases) {
        // The device's language is set while no tree stands, so the next start reads it; clearing
        // the store keeps one pass from reaching into the next.
        dropTree();
        storedSettings.clear();
        desktop.languageName = c.device;
        startGame("Klasik");
        EXPECT_EQ(puzzle().language(), c.code) << c.device;
        EXPECT_EQ(puzzle().formatted(1500), c.thousand) << c.device;
        // However the steps are rounded, the last one has to be the exact score.
        EXPECT_EQ(puzzle().countUp(100, 740).back(), 740);
    }
}

TEST_F(BlockPuzzleInTheChat, TheMusicLoopsAfterASecondAndItsSwitchPausesAndResumesIt)
{
    startGame("Klasik");
    run(1.1);
    ASSERT_FALSE(audio.tracks.isEmpty());
    // The track is kept, so the later checks look at this very one and would notice if another
    // were opened in its place.
    const auto music = audio.tracks.back();
    EXPECT_TRUE(music->path.endsWith("puzzle-music.mp3"));
    EXPECT_TRUE(music->playing);
    EXPECT_TRUE(music->looping);
    run(0.3);
    puzzle().toggleMusic();
    EXPECT_FALSE(music->playing);
    // The stored number is 1 while the music is off, the reverse of what its key suggests.
    EXPECT_EQ(storedSettings.number("isMusicEnabled"), 1);
    run(0.3);
    puzzle().toggleMusic();
    EXPECT_TRUE(music->playing);
    EXPECT_EQ(music->plays, 2) << "resumed, not opened again";
    // The sounds of a drop follow the sound switch.
    run(0.3);
    puzzle().toggleSound();
    EXPECT_FALSE(dropAnywhere()) << "a button holds the board's touches back for a moment";
    run(0.3);
    audio.effects.clear();
    ASSERT_TRUE(dropAnywhere());
    EXPECT_TRUE(audio.effects.isEmpty());
}

TEST(BlockPuzzleSettings, KeepItsOwnSwitchesLanguageAndCoins)
{
    FakePlatform platform;
    StoredSettings& stored = platform.storedSettings;
    // The region in brackets does not matter: this name gives PT as plain "Portuguese" does.
    blockpuzzle::PuzzleSettings settings(stored, "Portuguese (Brazil)");
    EXPECT_TRUE(settings.soundOn());
    EXPECT_TRUE(settings.musicOn());
    EXPECT_TRUE(settings.darkTheme());
    EXPECT_EQ(settings.coins(), 100);
    EXPECT_EQ(settings.languageCode(), "PT");
    settings.toggleMusic();
    EXPECT_EQ(stored.number("isMusicEnabled"), 1) << "1 while it is off";
    settings.toggleMusic();
    EXPECT_EQ(stored.number("isMusicEnabled"), 0);
    settings.addCoins(10);
    EXPECT_EQ(stored.number("coinBalance"), 110);
    EXPECT_EQ(settings.recordScore(GameMode::CLASSIC, 0), 0) << "the first score is the best, even 0";
    EXPECT_EQ(settings.recordScore(GameMode::CLASSIC, 40), 40);
    EXPECT_EQ(settings.recordScore(GameMode::CLASSIC, 10), 40);
    // Clearing the stored settings drops what was kept.
    stored.clear();
    // The same settings object answers with its defaults again, so it must read the store at each
    // call and keep no copy.
    EXPECT_EQ(settings.coins(), 100);
    EXPECT_TRUE(settings.musicOn());
    EXPECT_EQ(blockpuzzle::languageCodeFor("Chinese"), "EN");
    EXPECT_EQ(blockpuzzle::languageCodeFor("Turkish"), "TR");
}

} // namespace
} // namespace lurova::test
