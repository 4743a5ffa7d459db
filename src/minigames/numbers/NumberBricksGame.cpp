/*
 * Runs a game of number bricks between the host, the rules and the view. Frame ticks and input
 * step m_rules; a plain step is saved and redrawn through stepped(), while a landing starts
 * replay(). The rules already hold the final board by then, so replay() moves only m_shown, the
 * view's copy with fractional positions, and rebuilds it from the rules at the end. m_animating
 * holds back ticks, keys and preset changes meanwhile. Scores and boards live in m_progress under
 * the preset's name, so m_presetIndex must be set before a record is read.
 */
#include "minigames/numbers/NumberBricksGame.h"

#include "platform/Audio.h"
#include "platform/FrameLoop.h"

#include <algorithm>

namespace lurova::numbers {

// The services are moved into m_services first, so m_progress has to take its store from the
// member and not from the parameter. This relies on m_services being declared before m_progress.
NumberBricksGame::NumberBricksGame(Services services, const Tivra2048Settings& settings,
                                   minigames::GameHost& host, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_settings(settings), m_host(host),
      m_progress(m_services.stored)
{
    connect(&m_host, &minigames::GameHost::started, this, &NumberBricksGame::start);
    connect(&m_host, &minigames::GameHost::removed, this, &NumberBricksGame::stop);
    // Either end, the reported one or the silent one, shows the end a second later.
    const auto showEndLater = [this] {
        const minigames::GameHost& host = m_host;
        // Both connections below can report the same end. The running check and m_gameOverShown
        // let only the first one start the delay, and without m_rules there is no board to end.
        if (m_rules && (host.ending() || host.leaving()) && !m_end.running() && !m_gameOverShown)
            m_end.start(showEnd());
    };
    // GameHost has both a getter and a signal called ending; the cast picks the one that can be
    // connected.
    connect(&m_host, static_cast<void (minigames::GameHost::*)()>(&minigames::GameHost::ending), this,
            showEndLater);
    connect(&m_host, &minigames::GameHost::stateChanged, this, showEndLater);
    connect(&m_progress, &BricksProgress::progressUpdate, this, [this] {
        emit progressChanged();
        emit scoreChanged();
    });
}

NumberBricksGame::~NumberBricksGame()
{
    // Cut before the members go: the QObject base would drop the connection only after they are
    // destroyed, and a tick in between would reach frame() with no rules left.
    disconnect(m_frames);
}

void NumberBricksGame::start()
{
    m_start.start(startWhenFree());
}

// Ends the routines before the rules and the shown bricks are released, since replay() uses both
// across its waits. The signals come last, so that the view reads the cleared state throughout.
void NumberBricksGame::stop()
{
    m_start.stop();
    m_end.stop();
    m_gameOverShown = false;
    m_sequence.stop();
    m_merging.stop();
    m_effects.stop();
    disconnect(m_frames);
    m_rules.reset();
    m_shown.clear();
    m_animating = false;
    m_themesShown = false;
    m_fieldSize = kBig;
    m_navigationShown = true;
    m_restartShown = true;
    m_blockerShown = false;
    emit fieldChanged();
    emit boardChanged();
    emit bricksChanged();
}

Routine NumberBricksGame::startWhenFree()
{
    // The chat is asked first and the short delay follows, so the board is not built while the
    // chat is still busy.
    co_await m_services.loop.until([this] { return !m_services.chatBusy(); });
    co_await m_services.loop.seconds(kStartDelay);
    // The board that is about to be played is marked over, so every launch starts a new one.
    const QString played = gamePresets()[1].name;
    if (BoardRecord* stored = m_progress.gameState(played)) {
        stored->isGameOver = true;
        m_progress.saveGameState(played);
    }
    afterStart();
}

// Gives the starting coins and both first presets, then steps from index 0 to index 1, the preset
// whose stored board startWhenFree() has just marked over. updateCurrentGame() therefore deals a
// new board there.
void NumberBricksGame::afterStart()
{
    m_progress.setCoins(kStartingCoins);
    m_presetIndex = 0;
    m_progress.onItemPurchased(gamePresets()[1].name);
    m_progress.onItemPurchased(gamePresets()[0].name);
    m_presetIndex = (m_presetIndex + 1) % static_cast<int>(gamePresets().size());
    updateCurrentGame();
}

bool NumberBricksGame::presetOwned() const
{
    // A price of zero or less counts as free, so such a preset needs no purchase record.
    return preset().price.value <= 0 || m_progress.isItemPurchased(preset().name);
}

int NumberBricksGame::presetPrice() const
{
    // What is still to pay: the price less the progress already recorded for it. With a price of
    // 500 and a progress of 200, 300 is shown.
    return presetOwned() ? 0 : preset().price.value - m_progress.itemPurchaseProgress(preset().name);
}

void NumberBricksGame::nextPreset()
{
    // Changing the preset replaces the rules, so it waits until a landing has been replayed. After
    // a game over m_animating stays set, which keeps the presets locked as well.
    if (!m_host.playing() || m_animating)
        return;
    m_presetIndex = (m_presetIndex + 1) % static_cast<int>(gamePresets().size());
    updateCurrentGame();
}

void NumberBricksGame::previousPreset()
{
    if (!m_host.playing() || m_animating)
        return;
    const int count = static_cast<int>(gamePresets().size());
    // The count is added before the remainder because C++ keeps the sign: with 3 presets, index 0
    // gives (0 - 1 + 3) % 3 = 2, where -1 % 3 would give -1.
    m_presetIndex = (m_presetIndex - 1 + count) % count;
    updateCurrentGame();
}

void NumberBricksGame::buyPreset()
{
    if (presetOwned() || m_progress.coins() < preset().price.value)
        return;
    m_progress.setCoins(m_progress.coins() - preset().price.value);
    m_progress.onItemPurchased(preset().name);
    emit boardChanged();
    // Bought, the field comes out from under its price.
    maximizeCurrentGame();
}

// The signal sent here also announces the navigation, restart and blocker flags, so callers set
// those first and the view reads them together with the new size.
void NumberBricksGame::setFieldSize(const QString& size)
{
    m_fieldSize = size;
    emit fieldChanged();
}

void NumberBricksGame::minimizeCurrentGame(bool minimize)
{
    if (!minimize) {
        maximizeCurrentGame();
        return;
    }
    m_navigationShown = false;
    m_restartShown = false;
    setFieldSize(kSmall);
}

void NumberBricksGame::maximizeCurrentGame()
{
    m_navigationShown = true;
    if (!presetOwned() || over()) {
        m_blockerShown = true;
        setFieldSize(kMiddle);
    } else {
        m_restartShown = true;
        m_blockerShown = false;
        setFieldSize(kBig);
    }
}

// Puts the current preset on screen: stops what still plays for the old board, builds rules of the
// preset's dimensions, then resumes its stored board or deals a new one. Ticks are connected only
// once the rules hold a board.
void NumberBricksGame::updateCurrentGame()
{
    const GamePreset& game = preset();
    // A replay left running would go on with indices into the old m_shown and then call
    // enterNext() on the new rules.
    m_sequence.stop();
    m_merging.stop();
    m_animating = false;
    m_progress.setCurrentGameId(game.name);
    // The panel of the end goes with the old board; a preset that is not owned shows its price over the
    // field at the middle size.
    const bool owned = presetOwned();
    m_restartShown = owned;
    m_blockerShown = !owned;
    if (!owned)
        setFieldSize(kMiddle);
    emit fieldChanged();
    m_rules = std::make_unique<NumberBricks>(m_services.random, game.columns, game.rows);
    if (!m_progress.gameState(game.name))
        m_progress.setGameState(game.name, {});
    BoardRecord& stored = record();
    // A finished board, or one restore() refuses because it does not fit or carries too large a
    // number, gives way to a new one. The over mark is cleared before saving, otherwise the new
    // board would be thrown away at its next load.
    if (stored.isGameOver || !m_rules->restore(stored.field, stored.currentBrick, stored.nextBrick)) {
        stored.setScore(0);
        stored.isGameOver = false;
        m_rules->newBoard();
        saveGame();
    }
    loadThemes();
    showField();
    // The old connection goes before the new one is made. With two of them each tick would call
    // frame() twice and the brick would descend at double speed.
    disconnect(m_frames);
    m_frames = connect(&m_services.loop, &FrameLoop::ticked, this, &NumberBricksGame::frame);
    emit boardChanged();
    emit scoreChanged();
}

// Creates an empty record when the preset has none, then looks it up again, because the first
// lookup gave nothing to refer to. Code that writes goes through here, while score() and
// topScore() only look and answer 0.
BoardRecord& NumberBricksGame::record()
{
    BoardRecord* stored = m_progress.gameState(preset().name);
    if (!stored) {
        m_progress.setGameState(preset().name, {});
        stored = m_progress.gameState(preset().name);
    }
    return *stored;
}

int NumberBricksGame::score() const
{
    // The cast is there for the lookup alone; the record is read and not changed.
    BoardRecord* stored = const_cast<BricksProgress&>(m_progress).gameState(preset().name);
    return stored ? stored->score : 0;
}

int NumberBricksGame::topScore() const
{
    BoardRecord* stored = const_cast<BricksProgress&>(m_progress).gameState(preset().name);
    return stored ? stored->topScore : 0;
}

void NumberBricksGame::saveGame()
{
    BoardRecord& stored = record();
    stored.field = m_rules->field();
    stored.currentBrick = m_rules->current();
    stored.nextBrick = m_rules->next();
    m_progress.saveGameState(preset().name);
}

void NumberBricksGame::addScore(qint64 points)
{
    BoardRecord& stored = record();
    // The sum is formed in 64 bits, since a merged number can reach 2^40, far beyond an int. It is
    // clamped to 0..kMaxScore before it is narrowed.
    stored.setScore(static_cast<int>(std::clamp<qint64>(qint64(stored.score) + points, 0, kMaxScore)));
    emit scoreChanged();
}

void NumberBricksGame::play(const QString& sound)
{
    if (m_progress.soundOn())
        m_services.audio.playEffect(sound);
}

// The board as the view draws it

void NumberBricksGame::showField()
{
    // Rebuilding discards every index into m_shown along with any pulse, squash or gone mark, and
    // puts each brick on whole coordinates again. Empty cells, stored as 0, get no entry.
    m_shown.clear();
    if (m_rules)
        for (int x = 0; x < m_rules->columns(); ++x)
            for (int y = 0; y < m_rules->rows(); ++y)
                if (const qint64 number = m_rules->at({x, y}))
                    m_shown.push_back({number, double(x), double(y), 0});
    emit bricksChanged();
}

void NumberBricksGame::settle(const std::vector<Cell>& landing)
{
    for (Shown& brick : m_shown)
        brick.land = 0;
    for (const Cell& cell : landing)
        if (const int brick = shownAt(cell); brick >= 0)
            m_shown[brick].land = 1;
    emit bricksChanged();
}

// Finds a brick by position, with a tolerance because interpolated coordinates may miss the whole
// number by a rounding error: 2.0000001 matches column 2, 2.5 matches none. Bricks marked gone are
// passed over, as they lie on the same cell as their target. Callers must expect -1.
int NumberBricksGame::shownAt(Cell cell) const
{
    for (size_t i = 0; i < m_shown.size(); ++i)
        if (!m_shown[i].gone && std::abs(m_shown[i].x - cell.x) < 0.01 &&
            std::abs(m_shown[i].y - cell.y) < 0.01)
            return static_cast<int>(i);
    return -1;
}

QVariantList NumberBricksGame::bricks() const
{
    QVariantList list;
    for (const Shown& brick : m_shown) {
        if (brick.gone)
            continue;
        list.append(QVariantMap{{"number", brick.number},
                                {"colour", NumberBricks::colourIndex(brick.number)},
                                {"x", brick.x},
                                {"y", brick.y},
                                {"pulse", brick.pulse},
                                {"land", brick.land}});
    }
    return list;
}

// Play

void NumberBricksGame::frame(double deltaTime)
{
    if (!takesInput() || m_rules->over())
        return;
    // Taken before the step, so that stepped() can tell a descent from a tick in which the brick
    // stayed where it was.
    const Cell was = m_rules->current();
    stepped(m_rules->advance(deltaTime, preset().speed, preset().fallSpeed), was);
}

void NumberBricksGame::stepped(std::optional<Landing> landing, Cell was)
{
    if (landing) {
        // Set before the replay starts, so no tick or key can move the rules on while the landing
        // is shown. The landing is handed over by value because the routine needs it across its
        // waits.
        m_animating = true;
        m_sequence.start(replay(std::move(*landing)));
        return;
    }
    // Saving and redrawing happen only when the brick changed its cell, not on every frame.
    if (!(m_rules->current() == was)) {
        saveGame();
        showField();
    }
}

Routine NumberBricksGame::replay(Landing landing)
{
    play("bricks-land");
    settle({landing.cell});
    co_await m_services.loop.seconds(kLandAnimation);
    settle({});
    const double step = preset().moveDuration;
    for (const Pass& pass : landing.passes) {
        // Every brick of an area travels to its target along its path; the farthest start first, so that
        // all of an area arrive together.
        struct Mover {
            int brick;
            std::vector<Cell> path;
            size_t area;
        };
        std::vector<Mover> movers;
        std::vector<size_t> longest(pass.areas.size(), 0);
        for (size_t a = 0; a < pass.areas.size(); ++a)
            for (size_t i = 0; i < pass.areas[a].sources.size(); ++i) {
                // The index is looked up while each brick still stands on its source cell. It has
                // to stay valid during the travel, so arrived bricks are only marked gone here and
                // erased after the loop.
                movers.push_back({shownAt(pass.areas[a].sources[i]), pass.areas[a].paths[i], a});
                longest[a] = std::max(longest[a], pass.areas[a].paths[i].size());
            }
        // An area resolves as soon as its own bricks have arrived: its number, its score and its comment come
        // then, while longer areas still travel.
        std::vector<bool> resolved(pass.areas.size(), false);
        // Marks the area's travelled bricks gone before looking up the target; otherwise shownAt()
        // could return one of them, since they now share its cell. The score grows by the new
        // number itself, so a merge into 16 adds 16.
        const auto resolve = [&](size_t a) {
            resolved[a] = true;
            for (const Mover& mover : movers)
                if (mover.area == a && mover.brick >= 0)
                    m_shown[mover.brick].gone = true;
            const AreaMerge& merge = pass.areas[a];
            play("bricks-merge");
            if (const int target = shownAt(merge.target); target >= 0) {
                m_shown[target].number = merge.number;
                m_shown[target].pulse = 1;
            }
            addScore(merge.number);
            if (m_services.random.integer(0, 100) < m_settings.sohbetEtmeSansi)
                m_host.handEvent(m_settings.mergeMode(merge.number));
            m_merging.start(afterMerge(merge.target));
        };
        while (std::ranges::any_of(longest, [](size_t length) { return length > 0; })) {
            std::vector<std::pair<int, Cell>> moves;
            // Only bricks with as many steps left as their area's longest path move. With paths of
            // 3 and 1 the first brick walks two steps alone, then both take the last one and
            // arrive together.
            for (Mover& mover : movers)
                if (mover.brick >= 0 && !mover.path.empty() && mover.path.size() == longest[mover.area]) {
                    moves.push_back({mover.brick, mover.path.front()});
                    mover.path.erase(mover.path.begin());
                }
            for (size_t& length : longest)
                length = length > 0 ? length - 1 : 0;
            // Starting points are kept apart because the callback overwrites x and y;
            // interpolating from the changing values would bend the motion. Both vectors live in
            // the routine's frame until the wait is over, so the pointers to them hold.
            std::vector<std::pair<double, double>> from;
            for (const auto& [brick, to] : moves)
                from.push_back({m_shown[brick].x, m_shown[brick].y});
            const auto* travelling = &moves;
            const auto* starts = &from;
            co_await m_services.loop.over(step, [this, travelling, starts](double t) {
                for (size_t i = 0; i < travelling->size(); ++i) {
                    const auto& [brick, to] = (*travelling)[i];
                    m_shown[brick].x = (*starts)[i].first + (to.x - (*starts)[i].first) * t;
                    m_shown[brick].y = (*starts)[i].second + (to.y - (*starts)[i].second) * t;
                }
                emit bricksChanged();
            });
            // The resolved mark keeps a short area from merging again: with longest paths of 1 and
            // 3, the first stands at 0 after each of the three steps but must score once.
            for (size_t a = 0; a < pass.areas.size(); ++a)
                if (!resolved[a] && longest[a] == 0) {
                    resolve(a);
                    emit bricksChanged();
                }
        }
        // The travelled bricks go; the fall waits for the merge of the last area to end.
        std::erase_if(m_shown, [](const Shown& brick) { return brick.gone; });
        emit bricksChanged();
        co_await m_services.loop.seconds(kMergeAnimation);
        // The bricks above the gaps fall, each in one move whatever the height.
        if (!pass.falls.empty()) {
            std::vector<std::pair<int, std::pair<double, double>>> falling;
            // All falling bricks are found before any of them moves, as a brick above may land on
            // the cell another one starts from. A fall keeps its column, so only the heights are
            // stored.
            for (const Fall& fall : pass.falls)
                if (const int brick = shownAt(fall.from); brick >= 0)
                    falling.push_back({brick, {double(fall.from.y), double(fall.to.y)}});
            const auto* drops = &falling;
            co_await m_services.loop.over(step, [this, drops](double t) {
                for (const auto& [brick, heights] : *drops)
                    m_shown[brick].y = heights.first + (heights.second - heights.first) * t;
                emit bricksChanged();
            });
            play("bricks-land");
            std::vector<Cell> landed;
            for (const Fall& fall : pass.falls)
                landed.push_back(fall.to);
            settle(landed);
            co_await m_services.loop.seconds(kLandAnimation);
            settle({});
        }
    }
    showField();
    m_animating = false;
    // When the entry is taken the record is marked over, so the next load deals a new board, and
    // m_animating is set again to keep input out. Otherwise the board is saved with the new brick
    // already in it.
    if (!m_rules->enterNext()) {
        BoardRecord& stored = record();
        stored.isGameOver = true;
        m_progress.saveGameState(preset().name);
        m_animating = true;
        emit boardChanged();
        m_host.end(stored.score);
        co_return;
    }
    saveGame();
    showField();
}

Routine NumberBricksGame::afterMerge(Cell target)
{
    co_await m_services.loop.seconds(kMergeAnimation);
    // The target is found by its cell and not by an index, because bricks may have been erased
    // from m_shown during the wait.
    if (const int brick = shownAt(target); brick >= 0)
        m_shown[brick].pulse = 0;
    emit bricksChanged();
    if (m_services.random.unit() < preset().coinProbability) {
        m_progress.setCoins(m_progress.coins() + 1);
        play("bricks-coin");
        m_effects.start(showCoin(target));
    }
}

Routine NumberBricksGame::showEnd()
{
    co_await m_services.loop.seconds(kEndShownAfter);
    m_restartShown = false;
    m_blockerShown = true;
    m_gameOverShown = true;
    setFieldSize(kMiddle);
}

// The cell is set before the coin is shown, as one signal announces both.
Routine NumberBricksGame::showCoin(Cell cell)
{
    m_coinAt = cell;
    m_coinShown = true;
    emit coinChanged();
    co_await m_services.loop.seconds(kCoinShown);
    m_coinShown = false;
    emit coinChanged();
}

// Input

void NumberBricksGame::touchColumn(int column)
{
    if (!m_rules || !m_host.playing() || !presetOwned())
        return;
    if (m_rules->tapMove(column))
        showField();
}

void NumberBricksGame::lift()
{
    // The drop takes its first step at once.
    const Cell was = m_rules ? m_rules->current() : Cell{};
    if (takesInput() && m_rules->drop())
        stepped(m_rules->moveDown(), was);
}

void NumberBricksGame::left()
{
    // Once dropped, a brick can no longer be steered with the keys.
    if (takesInput() && !m_rules->falling() && m_rules->left()) {
        play("bricks-move");
        showField();
    }
}

void NumberBricksGame::right()
{
    if (takesInput() && !m_rules->falling() && m_rules->right()) {
        play("bricks-move");
        showField();
    }
}

void NumberBricksGame::down()
{
    const Cell was = m_rules ? m_rules->current() : Cell{};
    if (takesInput() && m_rules->dropHere())
        stepped(m_rules->moveDown(), was);
}

void NumberBricksGame::restart()
{
    // Only the stored board is marked over; the one on screen plays on.
    if (BoardRecord* stored = m_progress.gameState(m_progress.currentGameId())) {
        stored->isGameOver = true;
        m_progress.saveGameState(m_progress.currentGameId());
    }
}

void NumberBricksGame::toggleSound()
{
    m_progress.toggleSound();
}

// Themes

void NumberBricksGame::loadThemes()
{
    // The qualified name is needed because this method hides the free function of the same name. A
    // stored theme that is not among the loaded ones leaves the first one selected.
    m_themes = numbers::loadThemes(m_services.shipped, preset().name);
    m_theme = 0;
    const QString chosen = m_progress.currentThemeId();
    for (size_t i = 0; i < m_themes.size(); ++i)
        if (m_themes[i].name == chosen)
            m_theme = static_cast<int>(i);
    m_lastAvailableTheme = m_theme;
    emit themeChanged();
}

QVariantMap NumberBricksGame::theme() const
{
    if (m_themes.empty())
        return {};
    const ThemePreset& t = m_themes[m_theme];
    return {{"name", t.name},
            {"labelColors", t.labelColors},
            {"spriteColors", t.spriteColors},
            {"emptyColor", t.emptyColor},
            {"fieldColor", t.fieldColor},
            {"text", t.text},
            {"backgroundColor", t.backgroundColor}};
}

QVariantList NumberBricksGame::themes() const
{
    QVariantList list;
    for (size_t i = 0; i < m_themes.size(); ++i) {
        const ThemePreset& t = m_themes[i];
        const bool owned = t.price.value <= 0 || m_progress.isItemPurchased(t.name);
        list.append(
            QVariantMap{{"name", t.name},
                        {"colors", t.buttonColors},
                        {"field", t.fieldColor},
                        {"price", owned ? 0 : t.price.value - m_progress.itemPurchaseProgress(t.name)},
                        {"current", static_cast<int>(i) == m_theme}});
    }
    return list;
}

bool NumberBricksGame::themeOwned() const
{
    // With no themes loaded there is nothing to buy, so the answer is yes; buyTheme() then returns
    // before it reads the list.
    if (m_themes.empty())
        return true;
    const ThemePreset& t = m_themes[m_theme];
    return t.price.value <= 0 || m_progress.isItemPurchased(t.name);
}

void NumberBricksGame::showThemes(bool shown)
{
    m_themesShown = shown;
    if (!shown && !m_themes.empty()) {
        // A theme only looked at is not kept.
        m_theme = m_lastAvailableTheme;
        m_progress.setCurrentThemeId(m_themes[m_theme].name);
    }
    emit themeChanged();
}

void NumberBricksGame::previewTheme(int index)
{
    if (index < 0 || index >= static_cast<int>(m_themes.size()))
        return;
    // Any theme can be looked at, but m_lastAvailableTheme follows only owned ones. From owned
    // theme 0, a look at unowned theme 3 shows 3, and closing the list goes back to 0.
    m_theme = index;
    if (themeOwned())
        m_lastAvailableTheme = index;
    emit themeChanged();
}

void NumberBricksGame::buyTheme()
{
    if (themeOwned() || m_themes.empty())
        return;
    const ThemePreset& t = m_themes[m_theme];
    if (m_progress.coins() < t.price.value)
        return;
    m_progress.setCoins(m_progress.coins() - t.price.value);
    m_progress.onItemPurchased(t.name);
    // The bought theme becomes the one to return to, so closing the list keeps it.
    m_lastAvailableTheme = m_theme;
    m_progress.setCurrentThemeId(t.name);
    emit themeChanged();
}

} // namespace lurova::numbers
