/*
 * Holds the rules of the puzzle without any screen or timer: modes, shapes, the board, the shape
 * bag, the countdown, scoring and bombs. GamePlay ties them together. After start() has filled the
 * slots, each place() fills cells, scores and clears full lines, refills the slots, checks whether
 * a move is left and then lets the bombs count down. tick() drives the clock separately in the
 * modes that have one. All endings pass through finish(), which keeps the first reason, and an
 * ended game takes no more placements.
 */
#include "minigames/blockpuzzle/Rules.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace lurova::blockpuzzle {

namespace {

// Indexed by the mode's number less one, so the order must follow the enum. The names are also
// part of the stored best-score keys, and renaming one would lose sight of its stored best.
constexpr std::array modeNames{"CLASSIC", "TIMED", "BLAST", "ADVANCE", "CHALLENGE"};

} // namespace

QString modeName(GameMode mode)
{
    return QString::fromLatin1(modeNames[static_cast<int>(mode) - 1]);
}

std::optional<GameMode> modeFromName(const QString& name)
{
    for (int i = 0; i < static_cast<int>(modeNames.size()); ++i)
        if (name == QLatin1String(modeNames[i]))
            return static_cast<GameMode>(i + 1);
    return std::nullopt;
}

GameMode modeFromChat(const QString& value)
{
    if (value == u"zaman")
        return GameMode::TIMED;
    if (value == u"bomba")
        return GameMode::BLAST;
    if (value == u"gelişmiş")
        return GameMode::ADVANCE;
    // Any other value, an empty one included, starts the classic game.
    return GameMode::CLASSIC;
}

bool hasCountdown(GameMode mode)
{
    return mode == GameMode::TIMED || mode == GameMode::CHALLENGE;
}
bool hasBombs(GameMode mode)
{
    return mode == GameMode::BLAST || mode == GameMode::CHALLENGE;
}
bool usesPlusShapes(GameMode mode)
{
    return mode == GameMode::ADVANCE || mode == GameMode::CHALLENGE;
}

// Each text is a row and each '#' a cell; other characters are gaps. Cells are gathered row by row
// from the left, so the first one, which Board::targets uses as anchor, is the leftmost cell of
// the top filled row.
Shape makeShape(int id, std::initializer_list<const char*> rows, int weight)
{
    Shape shape{id, {}, weight};
    int row = 0;
    for (const char* text : rows) {
        for (int column = 0; text[column] != '\0'; ++column)
            if (text[column] == '#')
                shape.cells.push_back({row, column});
        ++row;
    }
    return shape;
}

// Cells, slots and restored games refer to a shape by its id, so ids must stay unique and keep
// their shape. The last number is the weight, the copies of the shape in a full bag: the weights
// here add up to 36, so shape 0 makes up 2 of 36 draws.
const Catalogue& classicShapes()
{
    static const Catalogue shapes{
        makeShape(0, {"#"}, 2),
        makeShape(1, {"##"}, 3),
        makeShape(2, {"#", "#"}, 3),
        makeShape(3, {"###"}, 3),
        makeShape(4, {"#", "#", "#"}, 3),
        makeShape(5, {"####"}, 2),
        makeShape(6, {"#", "#", "#", "#"}, 2),
        makeShape(7, {"#####"}, 1),
        makeShape(8, {"#", "#", "#", "#", "#"}, 1),
        makeShape(9, {"##", "##"}, 3),
        makeShape(10, {"###", "###", "###"}, 1),
        makeShape(11, {"#.", "##"}, 2),
        makeShape(12, {".#", "##"}, 2),
        makeShape(13, {"##", "#."}, 2),
        makeShape(14, {"##", ".#"}, 2),
        makeShape(15, {"#..", "#..", "###"}, 1),
        makeShape(16, {"..#", "..#", "###"}, 1),
        makeShape(17, {"###", "#..", "#.."}, 1),
        makeShape(18, {"###", "..#", "..#"}, 1),
    };
    return shapes;
}

// The classic shapes and some harder ones.
const Catalogue& plusShapes()
{
    static const Catalogue shapes = [] {
        // Starts from a copy, so the classic ids mean the same shapes in both catalogues. The
        // added weights bring a full bag from 36 to 48.
        Catalogue all = classicShapes();
        all.push_back(makeShape(19, {"###", ".#."}, 2));
        all.push_back(makeShape(20, {".#.", "###"}, 2));
        all.push_back(makeShape(21, {"##.", ".##"}, 2));
        all.push_back(makeShape(22, {".##", "##."}, 2));
        all.push_back(makeShape(23, {".#.", "###", ".#."}, 1));
        all.push_back(makeShape(24, {"#.", ".#"}, 1));
        all.push_back(makeShape(25, {".#", "#."}, 1));
        all.push_back(makeShape(26, {"#..", ".#.", "..#"}, 1));
        return all;
    }();
    return shapes;
}

const Shape* findShape(const Catalogue& catalogue, int id)
{
    const auto found = std::ranges::find(catalogue, id, &Shape::id);
    return found == catalogue.end() ? nullptr : &*found;
}

// A size below one is raised to one. The cell count is taken from the members, which must
// therefore be declared before m_cells.
Board::Board(int rows, int columns)
    : m_rows(std::max(rows, 1)), m_columns(std::max(columns, 1)), m_cells(std::size_t(m_rows * m_columns))
{}

bool Board::contains(int row, int column) const
{
    return row >= 0 && row < m_rows && column >= 0 && column < m_columns;
}

// Gives the cells the shape would cover with its first cell, not its bounding box corner, at the
// given place. Shape 12 (".#" over "##") at row 4, column 4 covers (4,4), (5,3) and (5,4). It is
// all or nothing: one cell outside the board or already filled gives an empty list, which callers
// read as "does not fit".
std::vector<Position> Board::targets(const Shape& shape, int row, int column) const
{
    std::vector<Position> cells;
    if (shape.cells.empty())
        return cells;
    const Offset first = shape.cells.front();
    for (const Offset& offset : shape.cells) {
        const Position target{row + offset.row - first.row, column + offset.column - first.column};
        if (!contains(target.row, target.column) || at(target.row, target.column).filled)
            return {};
        // A cell listed twice in a shape is covered once, so it can't score twice.
        if (std::ranges::find(cells, target) == cells.end())
            cells.push_back(target);
    }
    return cells;
}

bool Board::fitsAnywhere(const Shape& shape) const
{
    for (int row = 0; row < m_rows; ++row)
        for (int column = 0; column < m_columns; ++column)
            if (!at(row, column).filled && !targets(shape, row, column).empty())
                return true;
    return false;
}

bool Board::rowFull(int row) const
{
    for (int column = 0; column < m_columns; ++column)
        if (!at(row, column).filled)
            return false;
    return true;
}

bool Board::columnFull(int column) const
{
    for (int row = 0; row < m_rows; ++row)
        if (!at(row, column).filled)
            return false;
    return true;
}

bool Board::hasEmptyCell() const
{
    return std::ranges::any_of(m_cells, [](const Cell& cell) { return !cell.filled; });
}

void Board::fill(int row, int column, int blockId)
{
    // Overwrites whatever was there, a bomb included. Places outside the board are ignored, as in
    // makeBomb and clear.
    if (contains(row, column))
        m_cells[index(row, column)] = {blockId, true, false, 0};
}

// A bomb is a filled cell without a block id. It blocks shapes and counts towards a full line, and
// clearing that line removes it.
void Board::makeBomb(int row, int column, int counter)
{
    if (contains(row, column))
        m_cells[index(row, column)] = {-1, true, true, counter};
}

void Board::clear(int row, int column)
{
    if (contains(row, column))
        m_cells[index(row, column)] = {};
}

// Puts each id in the pool as often as its weight says, then shuffles, so luck decides the order
// but not the share of each shape.
void ShapeBag::rebuild()
{
    m_pool.clear();
    for (const Shape& shape : m_catalogue)
        for (int i = 0; i < shape.weight; ++i)
            m_pool.push_back(shape.id);
    m_random.shuffle(m_pool);
}

int ShapeBag::draw()
{
    if (m_pool.empty())
        rebuild();
    // Still empty after a rebuild means that no shape has a positive weight; -1 is also the mark
    // of an empty slot.
    if (m_pool.empty())
        return -1;
    const int id = m_pool.front();
    m_pool.erase(m_pool.begin());
    return id;
}

// One call takes a tenth of a second off and returns true once nothing is left.
bool Countdown::tick()
{
    m_tenths -= 1;
    return m_tenths <= 0;
}

void Countdown::addSeconds(int seconds)
{
    // Time above the maximum is lost: a bonus near the cap adds only what still fits.
    m_tenths = std::clamp(m_tenths + seconds * 10, 0, MaxTimeCounter * 10);
}

void Countdown::setTime(int seconds)
{
    m_tenths = std::clamp(seconds, 0, MaxTimeCounter) * 10;
}

// Centres the grid on the origin, with x growing to the right and y growing upwards, so row 0 has
// the largest y. With 9 columns the first centre lies 4 pitches left of zero and column 4 lies on
// it.
BoardGeometry::BoardGeometry(int rowCount, int columnCount)
    : rows(rowCount), columns(columnCount), startX(-((columnCount - 1) * pitch()) / 2),
      startY(((rowCount - 1) * pitch()) / 2)
{}

std::optional<Position> BoardGeometry::cellAt(double pointX, double pointY) const
{
    const double half = cellSize() / 2.0;
    // The nearest cell centre along each axis, then whether the point lies on that cell's square.
    const int column = static_cast<int>(std::lround((pointX - startX) / pitch()));
    const int row = static_cast<int>(std::lround((startY - pointY) / pitch()));
    if (row < 0 || row >= rows || column < 0 || column >= columns)
        return std::nullopt;
    // The pitch may exceed the cell size, so a point in the gap between two cells belongs to
    // neither.
    if (std::abs(pointX - x(column)) > half || std::abs(pointY - y(row)) > half)
        return std::nullopt;
    return Position{row, column};
}

// Gives steps values ending exactly at the target. The whole-number step drops the remainder,
// which the last value makes up: 0 to 100 in 3 steps gives 33, 66, 100. Steps must not be zero, as
// it is the divisor.
std::vector<int> countSteps(int from, int to, int steps)
{
    std::vector<int> shown;
    const int step = (to - from) / steps;
    for (int i = 1; i < steps; ++i)
        shown.push_back(from + i * step);
    shown.push_back(to);
    return shown;
}

QString formatScore(int score, const QLocale& locale)
{
    QLocale grouped = locale;
    // Some locales, such as the C locale, leave out the group separator; clearing that option
    // brings it back.
    grouped.setNumberOptions(grouped.numberOptions() & ~QLocale::OmitGroupSeparator);
    return grouped.toString(score);
}

int lineScore(int lines)
{
    switch (lines) {
    case 0:
        return 0;
    case 1:
        return 100;
    case 2:
        return 300;
    case 3:
        return 600;
    case 4:
        return 1000;
    default:
        // From five lines on each counts 300, so five give 1500.
        return lines * 300;
    }
}

// Bombs come more often as moves add up: after moves 5 and 10, then 14, 18, 22, 26 and 30, then
// every third move from 33 to 48, then every even move from 50.
bool bombDue(int moveCount)
{
    if (moveCount <= 0)
        return false;
    if (moveCount <= 10)
        return moveCount % 5 == 0;
    if (moveCount <= 30)
        return moveCount % 4 == 2;
    if (moveCount <= 48)
        return (moveCount - 30) % 3 == 0;
    return moveCount % 2 == 0;
}

// Slots begin empty, at least one of them, and hold no shape until start() or a restore fills
// them.
GamePlay::GamePlay(GameMode mode, Random& random, int rows, int columns, int slotCount)
    : m_mode(mode), m_random(random), m_catalogue(usesPlusShapes(mode) ? plusShapes() : classicShapes()),
      m_board(rows, columns), m_bag(m_catalogue, random), m_slots(std::size_t(std::max(slotCount, 1)), -1)
{}

const Shape* GamePlay::slotShape(int slot) const
{
    if (slot < 0 || slot >= static_cast<int>(m_slots.size()) || m_slots[slot] < 0)
        return nullptr;
    return findShape(m_catalogue, m_slots[slot]);
}

End GamePlay::start()
{
    // Slots restored beforehand keep their shapes, though they may move to the front.
    fillSlots();
    return checkMoves();
}

// Gives the very cells that place() would fill, since place() calls it too. The list is empty for
// an empty or unknown slot, a place that doesn't fit or an ended game.
std::vector<Position> GamePlay::preview(int slot, int row, int column) const
{
    const Shape* shape = slotShape(slot);
    if (ended() || !shape)
        return {};
    return m_board.targets(*shape, row, column);
}

void GamePlay::addScore(qint64 points)
{
    // Added in 64 bits, so a large sum is clamped before it could overflow an int.
    m_score = static_cast<int>(std::clamp<qint64>(qint64(m_score) + points, 0, MaxScore));
}

// A refused placement returns with placed false and changes nothing. Otherwise the slots are
// compacted before it returns, so a slot number held from before may then mean another shape.
Placement GamePlay::place(int slot, int row, int column)
{
    Placement result;
    result.cells = preview(slot, row, column);
    if (result.cells.empty()) {
        result.cells.clear();
        return result;
    }
    result.placed = true;
    // Noted before the slot is emptied below, as the fill needs the id.
    result.shapeId = m_slots[slot];
    for (const Position& cell : result.cells)
        m_board.fill(cell.row, cell.column, result.shapeId);
    m_slots[slot] = -1;
    ++m_moveCount;

    // The lines through the placed cells, in the order they were filled.
    for (const Position& cell : result.cells) {
        // Only lines through the new cells can have become full. All are found before any is
        // cleared; otherwise clearing a row would open a column that crosses it, and that column
        // would not count.
        if (std::ranges::find(result.clearedRows, cell.row) == result.clearedRows.end() &&
            m_board.rowFull(cell.row))
            result.clearedRows.push_back(cell.row);
        if (std::ranges::find(result.clearedColumns, cell.column) == result.clearedColumns.end() &&
            m_board.columnFull(cell.column))
            result.clearedColumns.push_back(cell.column);
    }
    result.lines = static_cast<int>(result.clearedRows.size() + result.clearedColumns.size());
    // Rows and columns count alike: three cells that complete one row and one column give 30 + 300
    // = 330 points.
    result.points = 10 * static_cast<int>(result.cells.size()) + lineScore(result.lines);
    addScore(result.points);

    // The board is cleared at once; only the screen staggers the cells.
    for (int clearedRow : result.clearedRows)
        for (int c = 0; c < m_board.columns(); ++c)
            m_board.clear(clearedRow, c);
    for (int clearedColumn : result.clearedColumns)
        for (int r = 0; r < m_board.rows(); ++r)
            m_board.clear(r, clearedColumn);
    if (result.lines > 0 && hasCountdown(m_mode))
        m_countdown.addSeconds(5 * result.lines);

    // The refill comes after the clearing and before the check, so the moves are judged on the
    // freed board with the shapes the player now holds.
    fillSlots();
    result.end = checkMoves();
    if (!ended() && hasBombs(m_mode))
        countDownBombs(result);
    return result;
}

// Runs after the lines are cleared, so a bomb in a completed line is gone before it can count
// down. A new bomb is placed after the countdown and keeps its full count for this move.
void GamePlay::countDownBombs(Placement& placement)
{
    for (int row = 0; row < m_board.rows(); ++row)
        for (int column = 0; column < m_board.columns(); ++column) {
            const Cell& cell = m_board.at(row, column);
            if (!cell.bomb)
                continue;
            m_board.makeBomb(row, column, cell.bombCounter - 1);
            if (cell.bombCounter <= 0 && !ended())
                placement.end = finish(End::BombBlast);
        }
    if (ended() || !bombDue(m_moveCount))
        return;
    placement.bomb = placeBomb();
    // The bomb may take the last cell that a shape fitted.
    if (placement.bomb)
        placement.end = checkMoves();
}

std::optional<Position> GamePlay::placeBomb()
{
    std::vector<int> candidates;
    for (int row = 0; row < m_board.rows(); ++row) {
        int filled = 0;
        for (int column = 0; column < m_board.columns(); ++column)
            filled += m_board.at(row, column).filled ? 1 : 0;
        // Wants a row with a filled cell and at least two empty ones, so the bomb never completes
        // it. With 9 columns that means 1 to 7 filled cells.
        if (filled >= 1 && m_board.columns() - filled > 1)
            candidates.push_back(row);
    }
    const int row = candidates.empty() ? m_random.integer(0, m_board.rows()) : m_random.pick(candidates);
    std::vector<int> empty;
    for (int column = 0; column < m_board.columns(); ++column)
        if (!m_board.at(row, column).filled)
            empty.push_back(column);
    // Possible only for a row picked without candidates; no bomb comes on this move then.
    if (empty.empty())
        return std::nullopt;
    const int column = m_random.pick(empty);
    m_board.makeBomb(row, column, BombStart);
    return Position{row, column};
}

End GamePlay::tick()
{
    // Once the game has ended this returns None, so TimeOver is reported only by the tick that
    // runs the clock out.
    if (ended() || !hasCountdown(m_mode))
        return End::None;
    return m_countdown.tick() ? finish(End::TimeOver) : End::None;
}

bool GamePlay::canAnyShapeBePlaced() const
{
    for (int slot = 0; slot < static_cast<int>(m_slots.size()); ++slot)
        if (const Shape* shape = slotShape(slot); shape && m_board.fitsAnywhere(*shape))
            return true;
    return false;
}

// The shape ids in slot order, with -1 for an empty slot: "4,12,-1".
QString GamePlay::shapeInfo() const
{
    QStringList ids;
    for (int id : m_slots)
        ids << QString::number(id);
    return ids.join(u',');
}

void GamePlay::restoreCell(int row, int column, int blockId)
{
    // An id the mode's catalogue lacks is skipped and the cell stays as it is; shape 19, for one,
    // is unknown in a classic game.
    if (blockId >= 0 && findShape(m_catalogue, blockId))
        m_board.fill(row, column, blockId);
}

void GamePlay::restoreBomb(int row, int column, int counter)
{
    if (hasBombs(m_mode))
        m_board.makeBomb(row, column, counter);
}

void GamePlay::restoreSlot(int slot, int shapeId)
{
    // An unknown id leaves the slot empty.
    if (slot >= 0 && slot < static_cast<int>(m_slots.size()))
        m_slots[slot] = findShape(m_catalogue, shapeId) ? shapeId : -1;
}

// Moves the shapes to the front, keeping their order, then draws for the empty slots. With {-1, 7,
// 3} a bomb mode gets {7, 3, new}, while other modes keep {7, 3, -1} and draw only when all slots
// are empty. An ended game is compacted but draws nothing.
void GamePlay::fillSlots()
{
    std::vector<int> compacted;
    for (int id : m_slots)
        if (id >= 0)
            compacted.push_back(id);
    const bool allEmpty = compacted.empty();
    compacted.resize(m_slots.size(), -1);
    m_slots = compacted;
    if (ended())
        return;
    const bool keepFilledAlways = hasBombs(m_mode);
    if (keepFilledAlways || allEmpty)
        for (int& id : m_slots)
            if (id < 0)
                id = m_bag.draw();
}

End GamePlay::checkMoves()
{
    // An ended game keeps its reason, even if a shape would still fit.
    if (ended())
        return m_end;
    return canAnyShapeBePlaced() ? End::None : finish(End::OutOfMoves);
}

End GamePlay::finish(End why)
{
    // Later reasons are ignored, and the caller gets the one that stands.
    if (m_end == End::None)
        m_end = why;
    return m_end;
}

} // namespace lurova::blockpuzzle
