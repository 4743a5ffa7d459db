// The number bricks without a window: a field of columns and rows, one brick at a time entering at the top of
// the middle column and falling by itself; it can be steered and dropped. Where it lands, the connected area
// of its number collapses into one brick, multiplied by the power of two nearest the area's size; the bricks
// above fall and merges chain until none is left. The game is over when the entry cell is still taken. A
// landing is worked out at once and reported as passes for the screen to animate.
#pragma once

#include "platform/Random.h"

#include <optional>
#include <vector>

namespace lurova::numbers {

struct Cell {
    int x = 0; // column from the left
    int y = 0; // row from the bottom
    friend bool operator==(const Cell&, const Cell&) = default;
};

struct Fall {
    Cell from;
    Cell to;
};

// One area of a pass: its bricks travel along their paths to the target, which takes the new number.
struct AreaMerge {
    Cell target;
    std::vector<Cell> sources;            // the other bricks of the area
    std::vector<std::vector<Cell>> paths; // from each source, without it, ending on the target
    int size = 0;
    qint64 number = 0;
};

struct Pass {
    std::vector<AreaMerge> areas;
    std::vector<Fall> falls;
};

struct Landing {
    Cell cell;
    std::vector<Pass> passes;
    bool over = false;
};

class NumberBricks {
public:
    // The largest number a brick may carry: a stored board beyond it is not resumed, and a merge stops there,
    // so no product of a merge leaves the range of the number.
    static constexpr qint64 kMaxNumber = qint64(1) << 40;

    NumberBricks(Random& random, int columns, int rows);

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    qint64 at(Cell cell) const { return m_field[index(cell)]; }
    bool contains(Cell cell) const
    {
        return cell.x >= 0 && cell.x < m_columns && cell.y >= 0 && cell.y < m_rows;
    }
    Cell current() const { return m_current; }
    qint64 next() const { return m_next; }
    Cell entry() const { return {m_columns / 2, m_rows - 1}; }
    bool falling() const { return m_falling; }
    bool moved() const { return m_moved; }
    bool over() const { return m_over; }

    // A new board: the brick in play at the entry and the bottom row 2, 4, … 2^W in random order.
    void newBoard();
    // A stored board; false when it does not fit this field or carries a number beyond the largest.
    bool restore(const std::vector<qint64>& field, Cell current, qint64 next);
    // The board as stored: cell (x, y) at x × rows + y, 0 for empty.
    std::vector<qint64> field() const;

    static qint64 randomNumber(Random& random);
    static int colourIndex(qint64 number);
    // The multiplier of an area of that many bricks: the nearest power of two, a tie going up.
    static qint64 multiplier(int size);

    // Steering; each says whether the brick moved.
    bool move(int column);
    bool left() { return move(m_current.x - 1); }
    bool right() { return move(m_current.x + 1); }
    bool tapMove(int column);
    // The drop, which needs a tap of a column for this brick first; true when the brick is now falling.
    bool drop();
    // The keyboard's drop: its down key stands for a tap on the brick's own column, then the drop.
    bool dropHere();

    // One step down; the landing when it cannot go on.
    std::optional<Landing> moveDown();
    // The time of a frame; at most one step. The landing, when one happened.
    std::optional<Landing> advance(double deltaTime, double speed, double fallSpeed);

    // The next brick enters, or the game is over; after the screen has shown a landing.
    bool enterNext();

    // The area of a number around a cell, in the order it is found.
    std::vector<Cell> area(Cell start) const;
    // A shortest path over bricks of a number, start first; empty when there is none.
    std::vector<Cell> path(Cell start, Cell end) const;

    void set(Cell cell, qint64 number) { m_field[index(cell)] = number; }

private:
    int index(Cell cell) const { return cell.x * m_rows + cell.y; }
    std::vector<Cell> adjacent(Cell cell) const;
    Landing land();
    std::vector<Fall> normalize();

    Random& m_random;
    int m_columns;
    int m_rows;
    std::vector<qint64> m_field;
    Cell m_current;
    qint64 m_next = 2;
    double m_sinceMoveDown = 0;
    bool m_falling = false;
    bool m_moved = false;
    bool m_landed = false;
    bool m_over = false;
};

} // namespace lurova::numbers
