// The walker at the mini-games and the stacking game: a game that still has an end she has not met is played
// through its own input, aimed at that end, instead of being left by the answer under it. A level is handed
// back only when the best score first reaches it, so the levels are played for one after another: the score
// of the next level, and no more than the one after it allows; an end with no new level is played for by
// losing early.
#include "walk/Walker.h"

#include "app/ChatWiring.h"
#include "app/GameWiring.h"
#include "app/HomeWiring.h"
#include "app/PanelWiring.h"
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "chat/ChatManager.h"
#include "core/CurrentPlayerData.h"
#include "core/SettingsAssets.h"
#include "core/economy/PlayerEconomy.h"
#include "home/menus/HizliFalOyunManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lurova::test {
namespace {

// Games that opened with an end still to meet and were played without meeting it: after this many, she
// stops seeking that game out, though she still plays it when she comes to it.
constexpr int kMostFruitlessGames = 6;

QString handedBack(const LevelData& level, const QString& endMode)
{
    return level.mod.isEmpty() ? endMode : level.mod;
}

} // namespace

Walker::GameAim Walker::aimAt(const QString& keyword, const std::vector<LevelData>& levels,
                              const QString& endMode)
{
    bool number = false;
    const qint64 best = tree()
                            .state->playerData()
                            ->GetChatVariableValue(keyword + QStringLiteral(" en yuksek skor"))
                            .toLongLong(&number);
    const int next = minigames::levelIndex(levels, number ? best : 0) + 1;
    const auto threshold = [&](int level) {
        return level < static_cast<int>(levels.size()) ? qint64(levels[static_cast<size_t>(level)].score)
                                                       : std::numeric_limits<qint64>::max();
    };
    GameAim aim;
    if (next < static_cast<int>(levels.size()) &&
        !m_reachedModes.contains(handedBack(levels[static_cast<size_t>(next)], endMode))) {
        aim.play = true;
        aim.reach = threshold(next);
        aim.below = threshold(next + 1);
    } else if (!m_reachedModes.contains(endMode)) {
        aim.play = true;
        aim.reach = 0;
        aim.below = threshold(next);
    }
    return aim;
}

std::vector<Walker::GameToPlay> Walker::gamesToPlay()
{
    GameWiring& games = *tree().games;
    const TivraTrisSettings& puzzle = games.tivraTrisSettings();
    const Tivra2048Settings& bricks = games.numbersSettings();
    const TivraFlowSettings& runner = games.runnerSettings();
    const LurovaDotsSettings& dots = games.dotsSettings();
    std::vector<GameToPlay> result{
        {"tivratris", &games.blockPuzzleHost(), puzzle.genelMod,
         aimAt("tivratris", puzzle.levelDatas, puzzle.oyunSonuModu)},
        {"tivrambers", &games.numbersHost(), bricks.genelMod,
         aimAt("tivrambers", bricks.levelDatas, bricks.oyunSonuModu)},
        {"tivraflow", &games.runnerHost(), QStringLiteral("tivraflow"),
         aimAt("tivraflow", runner.levelDatas, runner.oyunSonuModu)},
        {"tivradots", &games.dotsHost(), QStringLiteral("tivradots"), {}},
    };
    // The dots keep their own kind of level table.
    std::vector<LevelData> dotLevels;
    for (const auto& level : dots.levelDatas)
        dotLevels.push_back({level.score, level.mod, level.gold, level.diamond});
    result.back().aim = aimAt("tivradots", dotLevels, dots.oyunSonuModu);
    return result;
}

bool Walker::stackingToPlay()
{
    if (m_stacking.mod.isEmpty())
        m_stacking = loadSettingsAsset<BuildingGameData>(shipped, "BuildingGameData");
    for (const auto& variant : m_stacking.gameModes)
        if (!m_reachedModes.contains(variant.windMod) || !m_reachedModes.contains(variant.loseMod))
            return true;
    return false;
}

QSet<QString> Walker::modesSetBy(const OnlineCevapSohbetData& answer, int depth)
{
    // The answer's own mode, and those of the chat that follows it, a few chats deep.
    QSet<QString> modes;
    for (const auto& setting : answer.ayarlananDegiskenler)
        if (setting.degiskenAdi == QLatin1String("mod"))
            modes.insert(setting.degiskenDegeri);
    if (depth < 3 && !answer.sonrakiSohbetID.isEmpty())
        if (const SharedChat next = CurrentSonrakiSohbetHavuzu(
                answer, tree().chat->manager()->modSohbetManager().onlineSohbetCache()))
            for (const OnlineCevapSohbetData& further : next->cevaplar)
                modes.unite(modesSetBy(further, depth + 1));
    return modes;
}

std::vector<QObject*>
Walker::nearestToAGameToPlay(const std::vector<std::pair<QObject*, const OnlineCevapSohbetData*>>& offered)
{
    // The modes that each mode's chats lead to, read once from the chats of the package.
    if (m_modesLeadTo.isEmpty())
        for (const SharedChat& chat : tree().chat->manager()->modSohbetManager().onlineSohbetCache())
            if (chat)
                for (const auto& condition : chat->gerekliDegiskenler)
                    if (condition.degiskenAdi == QLatin1String("mod") &&
                        condition.kontrol == Sohbet::GerekenDegisken::Kontrol::esit) {
                        QSet<QString>& leads = m_modesLeadTo[condition.degiskenDegeri];
                        for (const OnlineCevapSohbetData& further : chat->cevaplar)
                            leads.unite(modesSetBy(further));
                    }
    // The games still to be played, and the modes a chat or two before them, as a user who has seen where the
    // menus lead.
    QSet<QString> openings;
    for (const GameToPlay& game : gamesToPlay())
        if (game.aim.play && m_fruitlessGames.value(game.keyword) < kMostFruitlessGames)
            openings.insert(game.opening);
    if (stackingToPlay())
        openings.insert(m_stacking.mod);
    if (openings != m_gameOpenings) {
        m_gameOpenings = openings;
        m_roadsToGames.clear();
        for (const QString& opening : openings)
            m_roadsToGames.insert(opening, 0);
        for (int hop = 1; hop <= 2; ++hop) {
            QHash<QString, int> further = m_roadsToGames;
            for (auto mode = m_modesLeadTo.cbegin(); mode != m_modesLeadTo.cend(); ++mode)
                if (!further.contains(mode.key()))
                    for (const QString& next : *mode)
                        if (m_roadsToGames.contains(next)) {
                            further.insert(mode.key(), hop);
                            break;
                        }
            m_roadsToGames = further;
        }
    }
    std::vector<QObject*> nearest;
    int shortest = std::numeric_limits<int>::max();
    for (const auto& [view, answer] : offered) {
        int steps = std::numeric_limits<int>::max();
        for (const QString& mode : modesSetBy(*answer))
            steps = std::min(steps, m_roadsToGames.value(mode, std::numeric_limits<int>::max()));
        if (steps == std::numeric_limits<int>::max() || steps > shortest)
            continue;
        if (steps < shortest)
            nearest.clear();
        shortest = steps;
        nearest.push_back(view);
    }
    return nearest;
}

bool Walker::purseToTry() const
{
    return !m_reachedModes.contains(QStringLiteral("enerji bitti")) ||
           !m_reachedModes.contains(QStringLiteral("konsantrasyon bitti"));
}

std::vector<Walker::QuickMenuCell> Walker::quickMenuCells()
{
    HizliFalOyunManager& menu = *tree().home->quickMenu();
    std::vector<QuickMenuCell> cells;
    menu.SetActive(true);
    for (const QString& tab : HizliFalOyunManager::kTabs) {
        menu.SetSubMenuState(tab);
        const int count =
            std::min<int>(HizliFalOyunManager::kCellCount, static_cast<int>(menu.elements.size()));
        for (int index = 0; index < count; ++index)
            if (menu.clickable(index))
                cells.push_back({tab, index, menu.element(index)});
    }
    return cells;
}

bool Walker::startFromQuickMenu()
{
    HizliFalOyunManager& menu = *tree().home->quickMenu();
    const PlayerEconomy& economy = tree().services->economy();
    const double gold = economy.balance(Currency::Gold);
    const double diamonds = economy.balance(Currency::Diamonds);
    struct Cell {
        QString tab;
        int index = 0;
        double gold = 0;
        double diamonds = 0;
    };
    std::vector<Cell> cells;
    for (const QuickMenuCell& cell : quickMenuCells())
        cells.push_back({cell.tab, cell.index, double(cell.element.energy), double(cell.element.kons)});
    if (cells.empty()) {
        menu.SetActive(false);
        return false;
    }
    // While she has not heard what the chat says to a purse too light, she taps first a cell she cannot
    // afford, and else the dearest in that currency; otherwise any cell.
    const std::tuple<double Cell::*, double, QString> purses[] = {
        {&Cell::gold, gold, QStringLiteral("enerji bitti")},
        {&Cell::diamonds, diamonds, QStringLiteral("konsantrasyon bitti")}};
    std::vector<Cell> wanted;
    for (const auto& [price, balance, said] : purses)
        if (!m_reachedModes.contains(said))
            for (const Cell& cell : cells)
                if (cell.*price > balance)
                    wanted.push_back(cell);
    for (const auto& [price, balance, said] : purses) {
        if (!wanted.empty() || m_reachedModes.contains(said))
            continue;
        double dearest = 0;
        for (const Cell& cell : cells)
            dearest = std::max(dearest, cell.*price);
        for (const Cell& cell : cells)
            if (dearest > 0 && cell.*price == dearest)
                wanted.push_back(cell);
    }
    const std::vector<Cell>& from = wanted.empty() ? cells : wanted;
    const Cell& cell = from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(m_random)];
    menu.SetSubMenuState(cell.tab);
    menu.ClickButton(cell.index);
    return true;
}

bool Walker::playGame()
{
    if (playStacking())
        return true;
    GameWiring& games = *tree().games;
    const bool anyOpen = games.blockPuzzleHost().isOpen() || games.numbersHost().isOpen() ||
                         games.runnerHost().isOpen() || games.dotsHost().isOpen();
    for (const GameToPlay& game : anyOpen ? gamesToPlay() : std::vector<GameToPlay>{}) {
        if (!game.host->isOpen())
            continue;
        // Each game that opens is counted once, with the aim it opened with.
        if (m_gameOpen != game.keyword) {
            m_gameOpen = game.keyword;
            m_gameAim = game.aim;
            m_gameWaits = 0;
            m_gameEndsBefore = 0;
            for (const QString& mode : m_reachedModes)
                m_gameEndsBefore += mode.isEmpty() ? 0 : 1;
        }
        if (!game.host->playing() || !m_gameAim.play)
            return false;
        const bool moved = game.keyword == QLatin1String("tivratris")    ? playBlockPuzzle(m_gameAim)
                           : game.keyword == QLatin1String("tivrambers") ? playNumberBricks(m_gameAim)
                           : game.keyword == QLatin1String("tivraflow")  ? playRunner(m_gameAim)
                                                                         : playDots(m_gameAim);
        if (moved)
            m_idle = 0;
        return moved;
    }
    if (!m_gameOpen.isEmpty()) {
        // The game has gone: it was fruitless when it brought no mode not met before.
        int endsNow = 0;
        for (const QString& mode : m_reachedModes)
            endsNow += mode.isEmpty() ? 0 : 1;
        if (m_gameAim.play && endsNow == m_gameEndsBefore)
            ++m_fruitlessGames[m_gameOpen];
        m_gameOpen.clear();
    }
    return false;
}

bool Walker::playStacking()
{
    BuildingGame& tower = *tree().panels->stacking();
    if (!tower.isOpen())
        return false;
    const auto& variant = tower.variant();
    if (!m_stackingOpen) {
        m_stackingOpen = true;
        // The end she has not met; with both met, either.
        m_stackingToWin = !m_reachedModes.contains(variant.windMod) ? true
                          : !m_reachedModes.contains(variant.loseMod)
                              ? false
                              : std::uniform_int_distribution<int>(0, 1)(m_random) == 1;
    }
    // She watches the sliding block a tick at a time and taps when it is where she wants it.
    constexpr double kTick = 1.0 / 60;
    for (int tick = 0; tick < 6 && tower.isOpen(); ++tick) {
        const BuildingGame::Block& moving = tower.moving();
        const double at = moving.x + tower.currentSpeed() * kTick;
        bool tap = tower.tower().empty();
        if (!tap) {
            const BuildingGame::Block& below = tower.tower().back();
            const double offset = std::abs(at - below.x);
            const double farthest = std::max(below.x, BuildingGame::kCanvasWidth - moving.width - below.x);
            tap =
                m_stackingToWin ? offset <= variant.perfectPlacementTolerance / 2 : offset >= 0.8 * farthest;
        }
        if (tap) {
            tower.pointerDown();
            step(kTick);
            // A tap counts only a quarter of a second after the last one.
            step(BuildingGame::inputDelay);
            break;
        }
        step(kTick);
    }
    if (!tower.isOpen())
        m_stackingOpen = false;
    m_idle = 0;
    return true;
}

bool Walker::playDots(const GameAim& aim)
{
    dots::DotsGame& game = *tree().games->dots();
    const dots::DotsRules* rules = game.rules();
    if (!rules)
        return false;
    // Between moves the dots go and come back.
    if (!game.selecting())
        return true;
    // The longest line of one colour from each dot, found by a bounded search: the best line of each length.
    std::vector<std::vector<dots::Cell>> byLength(static_cast<size_t>(rules->rows() * rules->columns() + 1));
    std::vector<dots::Cell> path;
    std::vector<bool> used(byLength.size(), false);
    int budget = 40000;
    const auto index = [&](dots::Cell cell) {
        return static_cast<size_t>(cell.row * rules->columns() + cell.column);
    };
    std::function<void(dots::Cell)> extend = [&](dots::Cell cell) {
        if (--budget < 0)
            return;
        if (byLength[path.size()].empty())
            byLength[path.size()] = path;
        for (int dc = -1; dc <= 1; ++dc)
            for (int dr = -1; dr <= 1; ++dr) {
                const dots::Cell next{cell.column + dc, cell.row + dr};
                if ((dc || dr) && rules->contains(next) && !used[index(next)] && rules->at(next).active &&
                    rules->at(next).colour == rules->at(cell).colour) {
                    used[index(next)] = true;
                    path.push_back(next);
                    extend(next);
                    path.pop_back();
                    used[index(next)] = false;
                }
            }
    };
    for (int row = 0; row < rules->rows(); ++row)
        for (int column = 0; column < rules->columns(); ++column) {
            const dots::Cell start{column, row};
            if (!rules->at(start).active)
                continue;
            used[index(start)] = true;
            path = {start};
            extend(start);
            used[index(start)] = false;
        }
    std::vector<size_t> lengths;
    for (size_t length = 2; length < byLength.size(); ++length)
        if (!byLength[length].empty())
            lengths.push_back(length);
    if (lengths.empty())
        return true;
    // As many points a move as the moves left need to reach the aim, and never so many that the least the
    // other moves bring goes past the next level.
    const int movesLeft = rules->movesAvailable();
    const qint64 need = aim.reach - rules->score();
    const qint64 perMove = need <= 0 ? 0 : (need + movesLeft - 1) / movesLeft;
    size_t chosen = lengths.front();
    if (perMove > 0) {
        chosen = lengths.back();
        for (const size_t length : lengths)
            if (dots::DotsRules::points(static_cast<int>(length)) >= perMove) {
                chosen = length;
                break;
            }
    }
    while (chosen > lengths.front() && rules->score() + dots::DotsRules::points(static_cast<int>(chosen)) +
                                               qint64(dots::DotsRules::points(2)) * (movesLeft - 1) >=
                                           aim.below)
        chosen = *std::prev(std::lower_bound(lengths.begin(), lengths.end(), chosen));
    const std::vector<dots::Cell>& line = byLength[chosen];
    game.press(line.front().column, line.front().row);
    for (size_t i = 1; i < line.size(); ++i)
        game.move(line[i].column, line[i].row);
    game.release();
    return true;
}

bool Walker::playRunner(const GameAim& aim)
{
    runner::RunnerGame& game = *tree().games->runner();
    const runner::RunnerRules* rules = game.rules();
    if (!rules)
        return false;
    using runner::RunnerRules;
    // She looks ahead over the crystals on the track and tries the ways of holding left, right or neither
    // for the next moments, keeping the way that runs clear longest with the most room; once the aim is
    // reached, the way that meets a crystal soonest.
    const bool crash = rules->score() >= aim.reach;
    constexpr int kStepsAFrame = static_cast<int>(kGameFrame / RunnerRules::kPhysicsStep + 0.5);
    constexpr int kFramesAChoice = 3;
    constexpr int kChoices = 6;
    constexpr int kStepsAChoice = kStepsAFrame * kFramesAChoice;
    const double reach = RunnerRules::kObstacleHalf + RunnerRules::kPlayerRadius + (crash ? 0 : 0.1);
    const double limit = RunnerRules::kWall - RunnerRules::kPlayerRadius;
    std::vector<runner::Obstacle> ahead;
    for (const runner::Obstacle& obstacle : rules->obstacles())
        if (obstacle.active && obstacle.z < rules->playerZ() + reach)
            ahead.push_back(obstacle);
    struct Body {
        double x = 0;
        double vx = 0;
        double z = 0;
        double room = 2;
    };
    // The steps it runs clear with that input held, up to the count given.
    const auto run = [&](Body& body, double input, int steps) {
        for (int s = 0; s < steps; ++s) {
            body.vx += input * RunnerRules::kHorizontalSpeed * RunnerRules::kPhysicsStep;
            body.x += body.vx * RunnerRules::kPhysicsStep;
            body.z -= RunnerRules::kVerticalSpeed * RunnerRules::kPhysicsStep;
            if (std::abs(body.x) > limit) {
                body.x = std::copysign(limit, body.x);
                body.vx = 0;
            }
            for (const runner::Obstacle& obstacle : ahead) {
                if (std::abs(obstacle.z - body.z) >= reach)
                    continue;
                const double apart = std::abs(obstacle.x - body.x) - reach;
                if (apart < 0)
                    return s;
                body.room = std::min(body.room, apart);
            }
        }
        return steps;
    };
    std::function<double(const Body&, int, int)> best = [&](const Body& from, int choice, int survived) {
        double result = crash ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
        for (const double input : {0.0, -1.0, 1.0}) {
            Body body = from;
            const int steps = run(body, input, kStepsAChoice);
            double value = 0;
            if (steps < kStepsAChoice || choice + 1 == kChoices)
                value = 1000.0 * (survived + steps) + (steps < kStepsAChoice ? 0 : 100 * body.room) -
                        400 * std::abs(body.x);
            else
                value = best(body, choice + 1, survived + steps);
            result = crash ? std::min(result, value) : std::max(result, value);
        }
        return result;
    };
    const Body now{rules->playerX(), rules->sidewaysSpeed(), rules->playerZ()};
    double input = 0;
    double chosen = 0;
    for (const double first : {0.0, -1.0, 1.0}) {
        Body body = now;
        const int steps = run(body, first, kStepsAChoice);
        const double value = steps < kStepsAChoice ? 1000.0 * steps : best(body, 1, steps);
        if (first == 0.0 || (crash ? value < chosen : value > chosen)) {
            chosen = value;
            input = first;
        }
    }
    // A finger held on the right or the left half of the game.
    if (input > 0)
        game.hold(400, 500);
    else if (input < 0)
        game.hold(100, 500);
    else
        game.letGo();
    return true;
}

bool Walker::playNumberBricks(const GameAim& aim)
{
    numbers::NumberBricksGame& game = *tree().games->numbers();
    const numbers::NumberBricks* rules = game.rules();
    if (!rules || !game.presetOwned())
        return false;
    if (rules->falling() || game.animating())
        return true;
    // Short of the aim she drops where the landing merges most, lower first; at the aim she piles the bricks
    // up at the entry and lets the field fill.
    int column = rules->entry().x;
    if (game.score() < aim.reach) {
        double bestValue = -std::numeric_limits<double>::max();
        for (int candidate = 0; candidate < rules->columns(); ++candidate) {
            numbers::NumberBricks trial(*rules);
            if (!trial.tapMove(candidate) || trial.current().x != candidate || !trial.drop())
                continue;
            std::optional<numbers::Landing> landing;
            for (int fall = 0; fall <= rules->rows() && !landing; ++fall)
                landing = trial.moveDown();
            if (!landing)
                continue;
            qint64 points = 0;
            for (const numbers::Pass& pass : landing->passes)
                for (const numbers::AreaMerge& merge : pass.areas)
                    points += merge.number;
            const double value = double(points) * 10 - landing->cell.y - (landing->over ? 1e9 : 0);
            if (value > bestValue) {
                bestValue = value;
                column = candidate;
            }
        }
    }
    game.touchColumn(column);
    game.lift();
    return true;
}

bool Walker::playBlockPuzzle(const GameAim& aim)
{
    blockpuzzle::BlockPuzzleGame& game = *tree().games->blockPuzzle();
    blockpuzzle::BlockPuzzleBoard* board = game.board();
    // She waits for the board; a puzzle that keeps her waiting half a minute, on a screen of its own or on a
    // board that is over and never shows its end, she leaves through the chat.
    const auto wait = [this] { return ++m_gameWaits < 300; };
    if (!board || !game.acceptsInput() || board->ended()) {
        // With no game to go on with, the puzzle stays on its own screens: she starts one in one of its
        // modes.
        if (m_gameWaits > 30 && game.topScreen() == QLatin1String("MainScreen"))
            game.play();
        if (m_gameWaits > 30 && game.topScreen() == QLatin1String("SelectMode"))
            if (const QVariantList modes = game.modeButtons(); !modes.isEmpty())
                game.chooseMode(modes[std::uniform_int_distribution<qsizetype>(0, modes.size() - 1)(m_random)]
                                    .toMap()["mode"]
                                    .toInt());
        return wait();
    }
    if (!board->takesInput())
        return wait();
    m_gameWaits = 0;
    const blockpuzzle::GamePlay& play = board->game();
    const blockpuzzle::Board& cells = play.board();
    // Short of the aim she places where most lines clear and the shape sits snugly; at the aim, where no line
    // clears and the board fills.
    const bool filling = play.score() >= aim.reach;
    int bestSlot = -1;
    int bestRow = 0;
    int bestColumn = 0;
    double bestValue = -std::numeric_limits<double>::max();
    for (int slot = 0; slot < static_cast<int>(play.offered().size()); ++slot) {
        const blockpuzzle::Shape* shape = play.slotShape(slot);
        if (!shape)
            continue;
        for (int row = 0; row < cells.rows(); ++row)
            for (int column = 0; column < cells.columns(); ++column) {
                const std::vector<blockpuzzle::Position> targets = cells.targets(*shape, row, column);
                if (targets.empty())
                    continue;
                blockpuzzle::Board after = cells;
                for (const auto& target : targets)
                    after.fill(target.row, target.column, shape->id);
                int lines = 0;
                for (int r = 0; r < after.rows(); ++r)
                    lines += after.rowFull(r) ? 1 : 0;
                for (int c = 0; c < after.columns(); ++c)
                    lines += after.columnFull(c) ? 1 : 0;
                int snug = 0;
                for (const auto& target : targets)
                    for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                        const int r = target.row + dr;
                        const int c = target.column + dc;
                        snug += !after.contains(r, c) || after.at(r, c).filled ? 1 : 0;
                    }
                const double value = filling ? -1000.0 * lines - snug : 1000.0 * lines + snug;
                if (value > bestValue) {
                    bestValue = value;
                    bestSlot = slot;
                    bestRow = row;
                    bestColumn = column;
                }
            }
    }
    if (bestSlot < 0)
        return true;
    // The shape is pressed in its slot, dragged over the board and let go there.
    board->press(bestSlot);
    board->hover(bestSlot, bestRow, bestColumn);
    board->drop(bestSlot, bestRow, bestColumn);
    return true;
}

} // namespace lurova::test
