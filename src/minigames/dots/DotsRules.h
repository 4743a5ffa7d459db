// The rules of the dots game: a grid of coloured dots; a line drawn through neighbouring dots of one colour
// (diagonals too) takes them away for n × (n − 1) points, the dots above fall into the gaps and new ones fill
// the top. A game is a fixed number of moves. No window and no timers: the screen paces the steps.
#pragma once

#include "platform/Random.h"

#include <vector>

namespace lurova::dots {

struct Cell {
    int column = 0;
    int row = 0; // row 0 is the bottom row
    friend bool operator==(const Cell&, const Cell&) = default;
};

struct Dot {
    int colour = 0;
    bool active = true;
};

// A dot that falls from one cell to another.
struct Fall {
    Cell from;
    Cell to;
};

class DotsRules {
public:
    static constexpr int kRows = 8;
    static constexpr int kColumns = 8;
    static constexpr int kColours = 5;
    static constexpr int kMoves = 20;

    explicit DotsRules(Random& random, int rows = kRows, int columns = kColumns, int colours = kColours,
                       int moves = kMoves);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    const Dot& at(Cell cell) const { return m_dots[index(cell)]; }
    bool contains(Cell cell) const;
    int movesAvailable() const { return m_moves; }
    int score() const { return m_score; }
    const std::vector<Cell>& selection() const { return m_selection; }
    // The colour of the line; meaningful while something is selected.
    int lineColour() const { return m_lineColour; }

    // The pointer is over this dot: it starts the line, extends it, or takes the last one back.
    // True when the selection changed.
    bool touch(Cell cell);
    // The pointer is let go: true with two dots or more, which stay selected for the removal; a single dot is
    // dropped.
    bool release();
    void clearSelection() { m_selection.clear(); }

    // Takes the selected dots away: one move, n × (n − 1) points. Returns n.
    int removeSelection();
    // Every gap goes to the top of its column, the dots above falling down in order.
    std::vector<Fall> fall();
    // New colours for the taken dots, which come back; the cells they fill.
    std::vector<Cell> refill();

    static int points(int dots) { return dots * (dots - 1); }

    // For tests: lays colours row by row from the bottom.
    void setColours(const std::vector<int>& colours);

private:
    int index(Cell cell) const { return cell.column + cell.row * m_columns; }
    static bool neighbours(Cell a, Cell b);

    Random& m_random;
    int m_rows;
    int m_columns;
    int m_colours;
    int m_moves;
    int m_score = 0;
    std::vector<Dot> m_dots; // column + row × columns
    std::vector<Cell> m_selection;
    int m_lineColour = -1;
};

} // namespace lurova::dots
