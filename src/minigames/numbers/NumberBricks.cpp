/*
 * Plays falling number bricks on a flat field of powers of two, where 0 is an empty cell. The
 * moving brick is itself in the field, at m_current, so each step fills the new cell and empties
 * the old one. newBoard() or restore() starts a board; advance() gathers time and calls
 * moveDown(), which hands over to land() for the merges once the way down is blocked. From then
 * until enterNext(), m_landed holds steering and descent still, so the caller can show the
 * returned passes.
 */
#include "minigames/numbers/NumberBricks.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

namespace lurova::numbers {

NumberBricks::NumberBricks(Random& random, int columns, int rows)
    : m_random(random), m_columns(columns), m_rows(rows), m_field(static_cast<size_t>(columns * rows), 0)
{}

qint64 NumberBricks::randomNumber(Random& random)
{
    return qint64(1) << random.integer(1, 5);
}

int NumberBricks::colourIndex(qint64 number)
{
    return number > 0 ? static_cast<int>(std::lround(std::log2(double(number)))) - 1 : 0;
}

// Gives the power of two nearest to the size, the upper one on a tie. For 5 the power is 8 and 20
// < 24 gives 4; for 6, 24 < 24 is false and it stays 8.
qint64 NumberBricks::multiplier(int size)
{
    qint64 power = 1;
    while (power < size)
        power *= 2;
    return 4 * size < 3 * power ? power / 2 : power;
}

void NumberBricks::newBoard()
{
    std::ranges::fill(m_field, 0);
    m_over = m_falling = m_moved = m_landed = false;
    m_sinceMoveDown = 0;
    m_current = entry();
    set(m_current, randomNumber(m_random));
    // One different power for each column, 2 to 32 with five columns, so no neighbours in the
    // bottom row are equal at the start. The pick is an index, so integer() has to leave out its
    // upper bound.
    std::vector<qint64> unused;
    for (int power = 1; power <= m_columns; ++power)
        unused.push_back(qint64(1) << power);
    for (int x = 0; x < m_columns; ++x) {
        const int pick = m_random.integer(0, static_cast<qint64>(unused.size()));
        set({x, 0}, unused[pick]);
        unused.erase(unused.begin() + pick);
    }
    m_next = randomNumber(m_random);
}

bool NumberBricks::restore(const std::vector<qint64>& field, Cell current, qint64 next)
{
    // A power of two shares no bit with the number below it: 8 & 7 is 0, while 12 & 11 is 8.
    const auto brick = [](qint64 number) {
        return number >= 2 && number <= kMaxNumber && (number & (number - 1)) == 0;
    };
    if (field.size() != m_field.size() || !contains(current) || !brick(next))
        return false;
    for (qint64 number : field)
        if (number != 0 && !brick(number))
            return false;
    m_field = field;
    m_current = current;
    m_next = next;
    m_over = m_falling = m_moved = m_landed = false;
    m_sinceMoveDown = 0;
    // The moves carry whatever stands at m_current, so an empty cell there has to be given a
    // brick.
    if (at(m_current) == 0)
        set(m_current, m_next);
    return true;
}

std::vector<qint64> NumberBricks::field() const
{
    return m_field;
}

std::vector<Cell> NumberBricks::adjacent(Cell cell) const
{
    std::vector<Cell> cells;
    for (const Cell& next : {Cell{cell.x, cell.y + 1}, Cell{cell.x, cell.y - 1}, Cell{cell.x - 1, cell.y},
                             Cell{cell.x + 1, cell.y}})
        if (contains(next))
            cells.push_back(next);
    return cells;
}

// Steering

bool NumberBricks::move(int column)
{
    // Looks at the target cell alone, not at those between; tapMove() checks the way first. The
    // brick's own column is refused too, since its cell is taken.
    const Cell target{column, m_current.y};
    if (m_over || m_landed || !contains(target) || at(target) != 0)
        return false;
    set(target, at(m_current));
    set(m_current, 0);
    m_current = target;
    return true;
}

bool NumberBricks::tapMove(int column)
{
    // Set even when the tap moves nothing, because drop() asks for it; landing clears it.
    m_moved = true;
    if (m_over || m_landed || m_falling)
        return false;
    const int step = column > m_current.x ? 1 : -1;
    int free = 0;
    // Runs up to and including the column: from 2 to 4 it needs both 3 and 4 free. A tap on the
    // brick's own column looks at no cell and passes.
    for (int x = m_current.x + step; x != column + step && contains({x, m_current.y}); x += step) {
        if (at({x, m_current.y}) != 0)
            break;
        ++free;
    }
    if (free < std::abs(column - m_current.x))
        return false;
    return column == m_current.x || move(column);
}

bool NumberBricks::drop()
{
    if (m_over || m_landed || m_falling || !m_moved)
        return false;
    m_falling = true;
    m_sinceMoveDown = 0;
    return true;
}

bool NumberBricks::dropHere()
{
    tapMove(m_current.x);
    return drop();
}

// The descent and the landing

std::optional<Landing> NumberBricks::advance(double deltaTime, double speed, double fallSpeed)
{
    if (m_over || m_landed)
        return std::nullopt;
    m_sinceMoveDown += deltaTime;
    const double step = 1 / (m_falling ? fallSpeed : speed);
    if (m_sinceMoveDown < step)
        return std::nullopt;
    // The rest is carried over, and one call moves one row at most: at speed 0.8 a step is 1.25 s,
    // so 1.3 s leaves 0.05.
    m_sinceMoveDown -= step;
    return moveDown();
}

std::optional<Landing> NumberBricks::moveDown()
{
    if (m_over || m_landed)
        return std::nullopt;
    const Cell below{m_current.x, m_current.y - 1};
    if (m_current.y > 0 && at(below) == 0) {
        set(below, at(m_current));
        set(m_current, 0);
        m_current = below;
        return std::nullopt;
    }
    m_landed = true;
    m_moved = false;
    return land();
}

Landing NumberBricks::land()
{
    Landing landing{m_current, {}, false};
    std::vector<Cell> cells{m_current};
    while (true) {
        Pass pass;
        std::vector<Cell> collected;
        for (const Cell& cell : cells) {
            if (at(cell) == 0)
                continue;
            const std::vector<Cell> found = area(cell);
            if (found.size() < 2)
                continue;
            collected.insert(collected.end(), found.begin(), found.end());
            AreaMerge merge{cell, {}, {}, static_cast<int>(found.size()), 0};
            for (size_t i = 1; i < found.size(); ++i) {
                merge.sources.push_back(found[i]);
                // The way runs through bricks of the same number, so it is found before the
                // sources are emptied. The source's own cell is then dropped: (1,0), (2,0), (2,1)
                // becomes (2,0), (2,1).
                std::vector<Cell> way = path(found[i], cell);
                if (!way.empty())
                    way.erase(way.begin());
                merge.paths.push_back(std::move(way));
            }
            for (size_t i = 1; i < found.size(); ++i)
                set(found[i], 0);
            const qint64 times = multiplier(merge.size);
            // Dividing the limit rather than multiplying first keeps the product from overflowing.
            // Three bricks of 8 give 8 × 4 = 32.
            merge.number = at(cell) >= kMaxNumber / times ? kMaxNumber : at(cell) * times;
            pass.areas.push_back(std::move(merge));
        }
        if (pass.areas.empty())
            break;
        // The targets take their numbers once the whole pass has travelled, then the bricks above fall.
        for (const AreaMerge& merge : pass.areas)
            set(merge.target, merge.number);
        pass.falls = normalize();
        for (const Fall& fall : pass.falls)
            collected.push_back(fall.to);
        landing.passes.push_back(std::move(pass));
        // The next pass starts from the merged areas and the cells bricks fell to; emptied cells
        // among them are skipped unless refilled. Each merge removes at least one brick, so the
        // passes come to an end.
        cells = std::move(collected);
    }
    return landing;
}

bool NumberBricks::enterNext()
{
    if (!m_landed || m_over)
        return false;
    m_landed = false;
    m_falling = false;
    m_current = entry();
    if (at(m_current) != 0) {
        m_over = true;
        return false;
    }
    set(m_current, m_next);
    m_next = randomNumber(m_random);
    m_sinceMoveDown = 0;
    return true;
}

std::vector<Fall> NumberBricks::normalize()
{
    std::vector<Fall> falls;
    for (int x = 0; x < m_columns; ++x)
        for (int y = 1; y < m_rows; ++y) {
            // Going from the bottom up, each brick falls onto settled ones: bricks in rows 2 and 3
            // above two gaps go to 0 and 1.
            if (at({x, y}) == 0 || at({x, y - 1}) != 0)
                continue;
            int to = y - 1;
            while (to > 0 && at({x, to - 1}) == 0)
                --to;
            set({x, to}, at({x, y}));
            set({x, y}, 0);
            falls.push_back({{x, y}, {x, to}});
        }
    return falls;
}

// The searches, breadth first, neighbours up, down, left, right.

std::vector<Cell> NumberBricks::area(Cell start) const
{
    const qint64 number = at(start);
    // The start stays first in the result, and land() relies on that when it treats index 1
    // onwards as the sources.
    std::vector<Cell> found{start};
    std::deque<Cell> queue{start};
    while (!queue.empty()) {
        const Cell cell = queue.front();
        queue.pop_front();
        for (const Cell& next : adjacent(cell))
            if (std::ranges::find(found, next) == found.end() && at(next) == number) {
                found.push_back(next);
                queue.push_back(next);
            }
    }
    return found;
}

std::vector<Cell> NumberBricks::path(Cell start, Cell end) const
{
    const qint64 number = at(start);
    // Serves both as the visited set and as the trail back from the end; searching breadth first
    // makes the way a shortest one.
    std::map<std::pair<int, int>, Cell> previous;
    previous[{start.x, start.y}] = start;
    std::deque<Cell> queue{start};
    while (!queue.empty()) {
        const Cell cell = queue.front();
        queue.pop_front();
        if (cell == end) {
            std::vector<Cell> way{cell};
            for (Cell at = cell; !(at == start);) {
                at = previous[{at.x, at.y}];
                way.push_back(at);
            }
            std::ranges::reverse(way);
            return way;
        }
        for (const Cell& next : adjacent(cell))
            if (!previous.contains({next.x, next.y}) && this->at(next) == number) {
                previous[{next.x, next.y}] = cell;
                queue.push_back(next);
            }
    }
    return {};
}

} // namespace lurova::numbers
