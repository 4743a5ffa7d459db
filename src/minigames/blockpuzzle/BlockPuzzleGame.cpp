/*
 * Runs the block puzzle inside a chat's game host: it keeps a stack of named screens, builds and
 * drops the board, and reports shapes, lines and the final score to the host. When the host
 * starts, the menu opens and the mode is taken from the chat; chooseMode then builds a board if
 * there is none. Each drop runs from onPlaced to afterDrop, which may lead to gameOver, as may the
 * clock and the check of the first shapes. The delays are routines on the frame loop, and those
 * that use m_board must be stopped before it goes, which dropGame does.
 */
#include "minigames/blockpuzzle/BlockPuzzleGame.h"

#include "minigames/blockpuzzle/PuzzleTexts.h"
#include "minigames/blockpuzzle/SavedGame.h"
#include "platform/Audio.h"
#include "platform/FrameLoop.h"
#include "platform/ShippedFiles.h"
#include "platform/StoredSettings.h"

namespace lurova::blockpuzzle {
namespace {

const QString kMain = QStringLiteral("MainScreen");
const QString kSelectMode = QStringLiteral("SelectMode");
const QString kGamePlay = QStringLiteral("GamePlay");
const QString kPaused = QStringLiteral("Paused");
const QString kGameOver = QStringLiteral("GameOver");
const QString kSettings = QStringLiteral("Settings");
const QString kLanguage = QStringLiteral("SelectLanguage");
const QString kQuit = QStringLiteral("Quit-Confirm-Game");
const QString kHelp = QStringLiteral("Help-Classic");

const QString kChosenMode = QStringLiteral("tivratris oyun modu");
const QString kContinue = QStringLiteral("tivratris kaldigi yerden devam");

// The languages whose strings ship.
const std::pair<const char*, const char*> kLanguages[] = {{"TR", "Türkçe"}, {"EN", "English"}};

// The end as its text names it; the rescue that could follow an end is never offered.
QString endTag(End end)
{
    switch (end) {
    case End::BombBlast:
        return QStringLiteral("txt-bomb-blast");
    case End::TimeOver:
        return QStringLiteral("txt-time-over");
    // firstShapes ends the game on its own check that no shape fits, without asking for an end, so
    // None must have a text too and shares that of running out of moves.
    case End::None:
    case End::OutOfMoves:
        break;
    }
    return QStringLiteral("txt-out-moves");
}

QString lineSound(int lines)
{
    // Held between 1 and 4: six lines at once play puzzle-lines-4.
    return "puzzle-lines-" + QString::number(std::clamp(lines, 1, 4));
}

} // namespace

GameInfo GameInfo::shipped(const QString& reviewAddress)
{
    GameInfo info{{{"txt-classic", GameMode::CLASSIC, 0, true},
                   {"txt-timed", GameMode::TIMED, 1, true},
                   {"txt-blast", GameMode::BLAST, 2, true},
                   {"txt-advance", GameMode::ADVANCE, 3, true},
                   {"txt-challenge", GameMode::CHALLENGE, 4, true}},
                  reviewAddress,
                  reviewAddress,
                  {}};
    info.ReviewURL = info.ReviewURL_Google;
    return info;
}

BlockPuzzleGame::BlockPuzzleGame(Services services, const TivraTrisSettings& settings,
                                 minigames::GameHost& host, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_tris(settings), m_host(host),
      m_settings(m_services.stored, m_services.deviceLanguage),
      m_info(GameInfo::shipped(m_services.reviewAddress))
{
    // The settings and the info above are built from m_services, since the parameter has been
    // moved from; m_services therefore has to be declared before them.
    m_boardTemplate = loadBoardTemplate(m_services.shipped);
    reloadTexts();
    // Numbers are written by the language's rules, so a change of settings announces the scores as
    // well as the texts.
    connect(&m_settings, &PuzzleSettings::changed, this, [this] {
        reloadTexts();
        emit settingsChanged();
        emit scoresChanged();
    });
    connect(&m_host, &minigames::GameHost::started, this, [this] {
        m_stack.clear();
        m_over = false;
        m_pauseShown = false;
        openScreen(kMain);
        m_screenSteps.start(chooseModeFromChat());
        m_musicStart.start(musicLater());
    });
    // The pending steps stop before the game is dropped, so none of them can open a screen or
    // start the music after the host has let the puzzle go.
    connect(&m_host, &minigames::GameHost::removed, this, [this] {
        m_screenSteps.stop();
        m_musicStart.stop();
        stopMusic();
        dropGame();
        m_stack.clear();
        m_pauseShown = false;
        emit screensChanged();
    });
}

BlockPuzzleGame::~BlockPuzzleGame() = default;

void BlockPuzzleGame::reloadTexts()
{
    // Both maps are emptied before they are filled, so a key that the new language or theme lacks
    // does not keep its old value.
    m_strings.clear();
    const auto strings = loadStrings(m_services.shipped, m_settings.languageCode());
    for (auto it = strings.begin(); it != strings.end(); ++it)
        m_strings.insert(it.key(), it.value());
    m_colors.clear();
    const auto colours = loadTheme(m_services.shipped, m_settings.darkTheme());
    for (auto it = colours.begin(); it != colours.end(); ++it)
        m_colors.insert(it.key(), it.value());
}

bool BlockPuzzleGame::acceptsInput() const
{
    // The help screen lies over the board but does not block it, because pressing a shape is what
    // closes the help.
    return m_host.playing() && m_board && !m_over && !pauseShown() &&
           (topScreen() == kGamePlay || topScreen() == kHelp);
}

int BlockPuzzleGame::best() const
{
    return m_settings.bestScore(m_mode).value_or(m_board ? m_board->score() : 0);
}

// Screens

void BlockPuzzleGame::openScreen(const QString& name)
{
    // Taking the name out first keeps it in the stack once and brings it to the top: opening
    // MainScreen on [MainScreen, SelectMode] gives [SelectMode, MainScreen].
    m_stack.removeAll(name);
    m_stack.append(name);
    emit screensChanged();
}

void BlockPuzzleGame::removeScreen(const QString& name)
{
    if (m_stack.removeAll(name) > 0)
        emit screensChanged();
}

bool BlockPuzzleGame::lockInput()
{
    // A refused touch does not prolong the lock. A granted one starts it, so callers test their
    // other conditions first and take the lock last; otherwise a touch that does nothing would
    // hold back the next one.
    const double now = m_services.loop.time();
    if (now < m_lockedUntil)
        return false;
    m_lockedUntil = now + kInputLock;
    return true;
}

void BlockPuzzleGame::click()
{
    sound("puzzle-click");
}

void BlockPuzzleGame::sound(const QString& name)
{
    if (m_settings.soundOn())
        m_services.audio.playEffect(name);
}

void BlockPuzzleGame::back()
{
    if (!m_host.isOpen() || m_stack.isEmpty())
        return;
    // The key always acts; the lock only holds the touches back.
    m_lockedUntil = m_services.loop.time() + kInputLock;
    // The lock has just been set, so closeScreen would refuse any screen but Paused, whose branch
    // takes no lock. The others are therefore removed directly, while Paused goes through
    // closeScreen to get the clock going again.
    const QString top = m_stack.back();
    if (top == kGamePlay) {
        openScreen(kPaused);
    } else if (top == kMain) {
        openScreen(kQuit);
    } else if (top == kGameOver) {
        removeScreen(kGameOver);
        openScreen(kMain);
    } else if (top == kPaused) {
        closeScreen(kPaused);
    } else if (top == kSelectMode || top == kSettings || top == kLanguage || top == kQuit) {
        removeScreen(top);
    }
}

void BlockPuzzleGame::play()
{
    if (!lockInput())
        return;
    click();
    openScreen(kSelectMode);
}

void BlockPuzzleGame::chooseMode(int mode)
{
    // The number is checked before it becomes a GameMode. The touch lock is not asked, so the
    // choice made from the chat cannot be lost to it.
    if (!m_host.isOpen() || mode < 1 || mode > 5)
        return;
    click();
    m_mode = static_cast<GameMode>(mode);
    if (!m_board)
        buildGame();
    removeScreen(kMain);
    removeScreen(kSelectMode);
    openScreen(kGamePlay);
}

void BlockPuzzleGame::closeScreen(const QString& name)
{
    if (name == kPaused) {
        // Read before the flag is cleared, because only a pause that was really shown may start
        // the clock again. After home or restart m_homePressed prevents that. A clock that is
        // still running, as when the back key opened the pause, is not started twice.
        const bool wasShown = pauseShown();
        m_pauseShown = false;
        removeScreen(kPaused);
        if (wasShown && !m_homePressed && m_board && hasCountdown(m_mode) && !m_clock.running())
            m_clock.start(runClock());
        m_homePressed = false;
        // A pause shown by its button is not in the stack, so removeScreen may have nothing to
        // remove and stay silent; the signal has to be sent here.
        emit screensChanged();
        return;
    }
    if (!lockInput())
        return;
    click();
    removeScreen(name);
}

void BlockPuzzleGame::pause()
{
    if (!m_board || m_over || !lockInput())
        return;
    click();
    // The pause button shows the screen without stacking it.
    m_pauseShown = true;
    // closeScreen starts a new clock routine later, which waits a full step before its first tick.
    m_clock.stop();
    emit screensChanged();
}

void BlockPuzzleGame::home()
{
    if (!lockInput())
        return;
    click();
    m_homePressed = true;
    openScreen(kMain);
    // The board goes before the pause is closed. closeScreen takes no lock for Paused, so it still
    // works although this touch has just taken it.
    dropGame();
    closeScreen(kPaused);
}

void BlockPuzzleGame::restart()
{
    if (!lockInput())
        return;
    click();
    dropGame();
    m_homePressed = true;
    closeScreen(kPaused);
    // Until the delay is over there is no board; acceptsInput, pause and openHelp all check for
    // that.
    m_screenSteps.start(restartLater());
}

Routine BlockPuzzleGame::restartLater()
{
    co_await m_services.loop.seconds(kRestartDelay);
    buildGame();
    openScreen(kGamePlay);
}

void BlockPuzzleGame::replay()
{
    if (!lockInput())
        return;
    click();
    // A game still under way is kept and only shown again; a new board is built when there is none
    // or the last one is over.
    if (!m_board || m_over) {
        dropGame();
        buildGame();
    }
    removeScreen(kGameOver);
    openScreen(kGamePlay);
}

void BlockPuzzleGame::leaveGameOver()
{
    if (!lockInput())
        return;
    click();
    openScreen(kMain);
    removeScreen(kGameOver);
}

void BlockPuzzleGame::openSettings()
{
    if (!lockInput())
        return;
    click();
    openScreen(kSettings);
}

void BlockPuzzleGame::openLanguages()
{
    click();
    removeScreen(kSettings);
    openScreen(kLanguage);
}

void BlockPuzzleGame::setLanguage(const QString& code)
{
    click();
    m_settings.setLanguage(code.toUpper());
    removeScreen(kLanguage);
}

QVariantList BlockPuzzleGame::languages() const
{
    QVariantList list;
    for (const auto& [code, name] : kLanguages)
        list.append(QVariantMap{{"code", QString::fromLatin1(code)}, {"name", QString::fromUtf8(name)}});
    return list;
}

void BlockPuzzleGame::toggleSound()
{
    if (!lockInput())
        return;
    click();
    m_settings.toggleSound();
}

void BlockPuzzleGame::toggleMusic()
{
    if (!lockInput())
        return;
    click();
    // Turning the music off only pauses the player, which stays open, so turning it on again goes
    // on with the same one.
    m_settings.toggleMusic();
    if (m_settings.musicOn())
        startMusic();
    else if (m_music)
        m_music->pause();
}

void BlockPuzzleGame::toggleTheme()
{
    if (!lockInput())
        return;
    m_settings.toggleTheme();
}

void BlockPuzzleGame::openHelp()
{
    if (!m_board || m_over || !lockInput())
        return;
    click();
    openScreen(kHelp);
}

QVariantList BlockPuzzleGame::modeButtons() const
{
    QVariantList buttons;
    for (const GameInfo::GameModesInfo& mode : m_info.gameModesInfo)
        if (mode.isActive)
            buttons.append(QVariantMap{{"tag", mode.modeName}, {"mode", static_cast<int>(mode.gameMode)}});
    return buttons;
}

void BlockPuzzleGame::rate()
{
    if (!lockInput())
        return;
    click();
    // Either callback may be empty, and calling an empty std::function throws, so each is tested
    // before its call.
    if (canRate() && m_services.online && m_services.online() && m_services.openUrl)
        m_services.openUrl(m_info.ReviewURL);
}

QString BlockPuzzleGame::formatted(int number) const
{
    return formatScore(number, QLocale(m_settings.languageCode().toLower()));
}

QList<int> BlockPuzzleGame::countUp(int from, int to) const
{
    const std::vector<int> steps = scoreSteps(from, to);
    return {steps.begin(), steps.end()};
}

QList<int> BlockPuzzleGame::countCoins(int from, int to) const
{
    const std::vector<int> steps = coinSteps(from, to);
    return {steps.begin(), steps.end()};
}

void BlockPuzzleGame::clickOnly()
{
    click();
}

void BlockPuzzleGame::quit()
{
    click();
    removeScreen(kQuit);
    m_screenSteps.start(m_services.loop.after(kQuitDelay, [this] { emit quitRequested(); }));
}

Routine BlockPuzzleGame::chooseModeFromChat()
{
    // The menu and then the mode screen get a frame each before the chat's mode is taken. If the
    // chat's value gives no mode from 1 to 5, chooseMode returns and the mode screen stays for the
    // player to choose.
    co_await m_services.loop.endOfFrame();
    openScreen(kSelectMode);
    co_await m_services.loop.frame();
    co_await m_services.loop.endOfFrame();
    chooseMode(static_cast<int>(modeFromChat(m_host.chat().variable(kChosenMode))));
}

// The game

void BlockPuzzleGame::buildGame()
{
    m_over = false;
    m_finalScore = 0;
    if (!m_tris.oyunSonuMesajiDegiskenAdi.isEmpty())
        m_host.chat().saveOnDevice(m_tris.oyunSonuMesajiDegiskenAdi, "");
    // The saved game is read before it is cleared and is used only if the chat variable says
    // "evet". It is cleared either way, so a save can be continued once at most. The key depends
    // on m_mode, which must be set by now.
    std::optional<PreviousSessionData> saved = readSavedGame(m_services.stored.text(progressKey(m_mode)));
    if (saved && m_host.chat().variable(kContinue) != "evet")
        saved.reset();
    clearSavedGame();
    m_board = saved ? std::make_unique<BlockPuzzleBoard>(restoredGame(*saved, m_mode, m_services.random))
                    : std::make_unique<BlockPuzzleBoard>(m_mode, m_services.random);
    // A button or the back key holds touches on the board back for a moment.
    m_board->setInputGate([this] { return acceptsInput() && m_services.loop.time() >= m_lockedUntil; });
    connect(m_board.get(), &BlockPuzzleBoard::placed, this, &BlockPuzzleGame::onPlaced);
    connect(m_board.get(), &BlockPuzzleBoard::pressed, this, &BlockPuzzleGame::onPressed);
    connect(m_board.get(), &BlockPuzzleBoard::notPlaced, this, [this] { sound("puzzle-miss"); });
    // With no best stored, the best shown is the score.
    connect(m_board.get(), &BlockPuzzleBoard::boardChanged, this, &BlockPuzzleGame::scoresChanged);
    m_started = false;
    // The routine takes its text by value, since `saved` is gone when this method returns, long
    // before the first wait is over.
    m_gameSteps.start(firstShapes(saved ? saved->shapeInfo : QString()));
    if (hasCountdown(m_mode))
        m_clock.start(runClock());
    emit boardChanged();
    emit scoresChanged();
}

void BlockPuzzleGame::dropGame()
{
    // These routines use m_board after their waits, so they stop before it is moved away.
    m_gameSteps.stop();
    m_clock.stop();
    if (m_board) {
        // The gate from buildGame asks about the current board, so once a new one is in play it
        // would let touches through to this old one as well. The dropped board gets a gate that
        // refuses everything.
        m_board->setInputGate([] { return false; });
        // The old board lives on until another is dropped, so a pointer the screen still holds
        // stays valid while boardChanged goes out.
        m_dropped = std::move(m_board);
    }
    removeScreen(kGamePlay);
    removeScreen(kHelp);
    emit boardChanged();
}

Routine BlockPuzzleGame::firstShapes(QString savedSlots)
{
    co_await m_services.loop.seconds(kSlotRestore);
    if (!savedSlots.isEmpty()) {
        restoreSlots(m_board->game(), savedSlots);
        m_board->refresh();
    }
    // Only the rest is waited for, so new shapes come kFirstShapes after the start whether or not
    // slots were restored; kFirstShapes must not be shorter than kSlotRestore.
    co_await m_services.loop.seconds(kFirstShapes - kSlotRestore);
    m_board->game().fillSlots();
    m_started = true;
    m_board->refresh();
    // A restored board may have no room for the shapes in its slots, and no drop would ever come
    // to find that out, so it is checked here.
    co_await m_services.loop.seconds(kMoveCheck);
    if (!m_board->game().canAnyShapeBePlaced())
        gameOver();
}

Routine BlockPuzzleGame::runClock()
{
    while (m_board && !m_over) {
        co_await m_services.loop.seconds(kClockStep);
        // The routine keeps running during a pause but skips the tick, so the time left does not
        // change.
        if (!m_host.playing() || pauseShown())
            continue;
        m_board->tick();
        if (m_board->game().end() == End::TimeOver) {
            gameOver();
            co_return;
        }
    }
}

void BlockPuzzleGame::onPressed()
{
    sound("puzzle-pick");
    // The first press on a shape closes the help and records that it has been shown.
    if (helpShown()) {
        removeScreen(kHelp);
        m_settings.setBasicHelpShown();
    }
}

void BlockPuzzleGame::onPlaced(const QVariantMap& placement)
{
    const int shape = placement.value("shape").toInt();
    // The list comes from the chat's settings and may be shorter than the set of shapes: with
    // three entries, shape 3 hands nothing back.
    if (shape >= 0 && shape < static_cast<int>(m_tris.sekiller.size()))
        m_host.handBack(m_tris.sekiller[shape], true);
    sound("puzzle-place");
    m_gameSteps.start(afterDrop(placement));
}

Routine BlockPuzzleGame::afterDrop(QVariantMap placement)
{
    // The board already holds the outcome; these steps tell it to the chat at the moments it happens.
    const int lines = placement.value("lines").toInt();
    const bool bomb = placement.value("bomb").toBool();
    co_await m_services.loop.seconds(kBoardCheck);
    if (lines > 0) {
        m_host.handBack(m_tris.linesMode(lines));
        sound(lineSound(lines));
    }
    const End end = m_board->game().end();
    // Without a new bomb the game can end here, even in a bomb mode, where gameOver itself shows
    // the count-down. With one, the end waits until the bomb has appeared and the chat has been
    // told of it.
    if (end == End::OutOfMoves && !bomb) {
        co_await m_services.loop.seconds(kMoveCheck);
        gameOver();
        co_return;
    }
    if (!hasBombs(m_mode))
        co_return;
    co_await m_services.loop.seconds(kBombStep);
    // The counters are brought up to date before a blast is announced, so the board shows the bomb
    // that ran out. After a blast a newly placed bomb is not reported.
    m_board->showCountDown();
    if (end == End::BombBlast) {
        sound("puzzle-blast");
        gameOver();
        co_return;
    }
    if (bomb) {
        m_host.handBack(m_tris.bombaYerlestirme);
        sound("puzzle-bomb");
    }
    if (end == End::OutOfMoves) {
        co_await m_services.loop.seconds(kMoveCheck);
        gameOver();
    }
}

void BlockPuzzleGame::gameOver()
{
    // Drops, the clock and the first check can all come here; only the first call counts, so the
    // score is recorded, the coins are given and the host is told once for each game.
    if (m_over || !m_board || !m_host.playing())
        return;
    m_over = true;
    m_clock.stop();
    m_board->showCountDown();
    m_endReason = endTag(m_board->game().end());
    const int score = m_board->score();
    m_finalScore = score;
    m_finalBest = m_settings.recordScore(m_mode, score);
    m_settings.addCoins(kCoinReward);
    sound("puzzle-over");
    m_pauseShown = false;
    removeScreen(kPaused);
    removeScreen(kHelp);
    openScreen(kGameOver);
    clearSavedGame();
    emit scoresChanged();
    // The host is told last, when the score, the best and the screens are settled, so whatever it
    // does in answer finds the finished state. The board is kept, and replay or home drops it.
    m_host.end(score);
}

// Saved game and music

void BlockPuzzleGame::setFocus(bool hasFocus)
{
    // A puzzle on its way out keeps nothing: its saved game is gone with it.
    if (!m_board || m_over || !m_host.playing())
        return;
    // A save exists only while the player is away: losing the focus writes it and regaining it
    // removes it. If the program is closed in between, buildGame finds it at the next start.
    if (hasFocus)
        clearSavedGame();
    else
        saveGame();
}

void BlockPuzzleGame::saveGame()
{
    // The namespace is needed because this method's own name hides the free function. An empty
    // text means nothing is stored.
    const QString text = blockpuzzle::saveGame(m_boardTemplate, m_board->game());
    if (!text.isEmpty())
        m_services.stored.set(progressKey(m_mode), text);
}

void BlockPuzzleGame::clearSavedGame()
{
    m_services.stored.remove(progressKey(m_mode));
}

Routine BlockPuzzleGame::musicLater()
{
    co_await m_services.loop.seconds(kMusicDelay);
    // The setting is read after the delay, so music turned off in the meantime does not start.
    if (m_settings.musicOn())
        startMusic();
}

void BlockPuzzleGame::startMusic()
{
    if (!m_host.isOpen())
        return;
    if (!m_music) {
        m_music = m_services.audio.open(m_services.shipped.path("media/games/puzzle-music.mp3"));
        // If the file cannot be opened m_music stays null, the puzzle goes on in silence, and the
        // next call tries again.
        if (!m_music)
            return;
        m_music->setLooping(true);
        m_music->setVolume(0.5);
    }
    m_music->play();
}

void BlockPuzzleGame::stopMusic()
{
    if (m_music)
        m_music->stop();
    // Unlike the pause in toggleMusic, this gives up the player, so the next start opens the file
    // anew.
    m_music.reset();
}

} // namespace lurova::blockpuzzle
