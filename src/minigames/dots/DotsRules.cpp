/*
 * Keeps the grid of coloured dots, the line being drawn, the score and the moves left, without any
 * timing. A move goes through touches, a release, the removal, the fall and the refill, in that
 * order. Row 0 is the bottom, since dots fall toward lower rows.
 */
#include "minigames/dots/DotsRules.h"

#include <algorithm>
#include <cstdlib>

namespace lurova::dots {

// At least one colour is kept, so the random draw never gets an empty range.
DotsRules::DotsRules(Random& random, int rows, int columns, int colours, int moves)
    : m_random(random), m_rows(rows), m_columns(columns), m_colours(std::max(1, colours)), m_moves(moves),
      m_dots(static_cast<size_t>(rows * columns))
{
    for (Dot& dot : m_dots)
        dot.colour = m_random.integer(0, m_colours);
}

bool DotsRules::contains(Cell cell) const
{
    return cell.column >= 0 && cell.column < m_columns && cell.row >= 0 && cell.row < m_rows;
}

bool DotsRules::neighbours(Cell a, Cell b)
{
    // Closer than one and a half cells: the eight around, diagonals included.
    return std::abs(a.column - b.column) <= 1 && std::abs(a.row - b.row) <= 1 && !(a == b);
}

// True only when the line changed, by growing or by giving up its last dot.
bool DotsRules::touch(Cell cell)
{
    if (!contains(cell) || !at(cell).active)
        return false;
    if (m_selection.empty()) {
        // The first dot fixes the colour that later ones must match.
        m_lineColour = at(cell).colour;
        m_selection.push_back(cell);
        return true;
    }
    const auto found = std::ranges::find(m_selection, cell);
    if (found != m_selection.end()) {
        // Back onto the one before the last: the last is taken back. Any other is left alone, so the line
        // never closes on itself.
        if (m_selection.size() >= 2 && *found == m_selection[m_selection.size() - 2]) {
            m_selection.pop_back();
            return true;
        }
        return false;
    }
    if (at(cell).colour != m_lineColour || !neighbours(cell, m_selection.back()))
        return false;
    m_selection.push_back(cell);
    return true;
}

// A line of two or more stays selected for `removeSelection`.
bool DotsRules::release()
{
    if (m_selection.size() >= 2)
        return true;
    m_selection.clear();
    return false;
}

int DotsRules::removeSelection()
{
    const int count = static_cast<int>(m_selection.size());
    // A refused removal costs no move and leaves the selection as it is.
    if (count < 2 || m_moves <= 0)
        return 0;
    // Taken dots keep their places as inactive ones until `fall` moves them up.
    for (const Cell& cell : m_selection)
        m_dots[index(cell)].active = false;
    m_selection.clear();
    --m_moves;
    m_score += points(count);
    return count;
}

std::vector<Fall> DotsRules::fall()
{
    std::vector<Fall> falls;
    // Going upward lets each gap take the nearest active dot above. With rows 0 and 1 of four
    // taken, row 2 drops to 0 and row 3 to 1, leaving the gaps on top.
    for (int row = 0; row < m_rows; ++row)
        for (int column = 0; column < m_columns; ++column) {
            if (at({column, row}).active)
                continue;
            for (int above = row + 1; above < m_rows; ++above) {
                if (!at({column, above}).active)
                    continue;
                std::swap(m_dots[index({column, row})], m_dots[index({column, above})]);
                falls.push_back({{column, above}, {column, row}});
                break;
            }
        }
    return falls;
}

// Fills gaps wherever they are, so it must follow `fall` for new dots to appear only at the top.
std::vector<Cell> DotsRules::refill()
{
    std::vector<Cell> cells;
    for (int row = 0; row < m_rows; ++row)
        for (int column = 0; column < m_columns; ++column) {
            Dot& dot = m_dots[index({column, row})];
            if (dot.active)
                continue;
            dot.colour = m_random.integer(0, m_colours);
            dot.active = true;
            cells.push_back({column, row});
        }
    return cells;
}

void DotsRules::setColours(const std::vector<int>& colours)
{
    // Extra colours are ignored, and a short list leaves the remaining dots unchanged.
    for (size_t i = 0; i < colours.size() && i < m_dots.size(); ++i)
        m_dots[i] = {colours[i], true};
}

} // namespace lurova::dots
