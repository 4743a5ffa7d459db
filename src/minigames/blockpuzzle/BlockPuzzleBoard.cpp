/*
 * Presents one GamePlay to the screen: the getters turn its state into variant lists of plain
 * values, and the signals tell the screen which of them to read again. Hover and drop pass through
 * the input gate to the rules, which settle a drop at once. What the cells show may lag behind
 * that: after a drop in a mode with bombs, a pending flag and the new bomb's position mask the
 * cells until showCountDown lifts them. The highlight is kept here and not in the game, and is
 * cleared on each drop.
 */
#include "minigames/blockpuzzle/BlockPuzzleBoard.h"

#include <QVariantMap>

#include <algorithm>

namespace lurova::blockpuzzle {

// The geometry is measured from m_game, not from a parameter, so m_game has to stay declared
// before m_geometry in the class. The other constructor relies on this too, as its parameter has
// been moved from by then, and it needs a game that is not null.
BlockPuzzleBoard::BlockPuzzleBoard(GameMode mode, Random& random, QObject* parent)
    : QObject(parent), m_game(std::make_unique<GamePlay>(mode, random)),
      m_geometry(m_game->board().rows(), m_game->board().columns())
{}

BlockPuzzleBoard::BlockPuzzleBoard(std::unique_ptr<GamePlay> game, QObject* parent)
    : QObject(parent), m_game(std::move(game)), m_geometry(m_game->board().rows(), m_game->board().columns())
{}

BlockPuzzleBoard::~BlockPuzzleBoard() = default;

QPointF BlockPuzzleBoard::cellCentre(int row, int column) const
{
    return {double(m_geometry.x(column)), double(m_geometry.y(row))};
}

QVariantMap BlockPuzzleBoard::cellAt(double x, double y) const
{
    const std::optional<Position> cell = m_geometry.cellAt(x, y);
    if (!cell)
        return {};
    return {{"row", cell->row}, {"column", cell->column}};
}

void BlockPuzzleBoard::refresh()
{
    emit boardChanged();
    emit cellsChanged();
    emit timeChanged();
}

// A slot without a shape gives no signal, so listeners of pressed can count on a shape being
// there.
void BlockPuzzleBoard::press(int slot)
{
    if (takesInput() && m_game->slotShape(slot))
        emit pressed(slot);
}

QVariantList BlockPuzzleBoard::cells() const
{
    QVariantList list;
    const Board& board = m_game->board();
    const QList<int> lit = highlight();
    for (int row = 0; row < board.rows(); ++row)
        for (int column = 0; column < board.columns(); ++column) {
            const Cell& cell = board.at(row, column);
            // With no new bomb m_newBomb is empty and equals no position, so nothing is hidden.
            // The new bomb's cell is sent as neither filled nor a bomb.
            const bool notYet = m_countDownPending && m_newBomb == Position{row, column};
            const bool bomb = cell.bomb && !notYet;
            // While the count-down is pending, one is added back to each bomb shown: a counter
            // that stands at 4 in the game is still sent as 5.
            list.append(QVariantMap{{"filled", cell.filled && !notYet},
                                    {"shape", cell.blockId},
                                    {"bomb", bomb},
                                    {"counter", cell.bombCounter + (bomb && m_countDownPending ? 1 : 0)},
                                    {"lit", lit.contains(row * board.columns() + column)}});
        }
    return list;
}

QVariantList BlockPuzzleBoard::offered() const
{
    // An empty slot still gets an entry, with shape -1 and no cells, so that an index in the list
    // is the slot number. Rows and columns are the largest offset plus one: cells (0,0), (0,1) and
    // (1,1) give 2 by 2. A shape must have at least one cell, since front() is read.
    QVariantList list;
    for (int slot = 0; slot < static_cast<int>(m_game->offered().size()); ++slot) {
        QVariantList cells;
        int rows = 0;
        int columns = 0;
        const Shape* shape = m_game->slotShape(slot);
        if (shape)
            for (const Offset& cell : shape->cells) {
                cells.append(QVariantMap{{"row", cell.row}, {"column", cell.column}});
                rows = std::max(rows, cell.row + 1);
                columns = std::max(columns, cell.column + 1);
            }
        list.append(QVariantMap{{"shape", shape ? shape->id : -1},
                                {"cells", cells},
                                {"rows", rows},
                                {"columns", columns},
                                {"firstRow", shape ? shape->cells.front().row : 0},
                                {"firstColumn", shape ? shape->cells.front().column : 0}});
    }
    return list;
}

QList<int> BlockPuzzleBoard::highlight() const
{
    QList<int> list;
    for (const Position& cell : m_highlight)
        list.append(cell.row * columns() + cell.column);
    return list;
}

void BlockPuzzleBoard::start()
{
    m_game->start();
    emit boardChanged();
}

bool BlockPuzzleBoard::hover(int slot, int row, int column)
{
    if (!takesInput()) {
        clearHighlight();
        return false;
    }
    m_highlight = m_game->preview(slot, row, column);
    // The slot indexes the offered shapes only after the preview has found cells for it; otherwise
    // the shape is -1.
    m_highlightShape = m_highlight.empty() ? -1 : m_game->offered()[slot];
    emit highlightChanged();
    return !m_highlight.empty();
}

void BlockPuzzleBoard::clearHighlight()
{
    m_highlight.clear();
    m_highlightShape = -1;
    emit highlightChanged();
}

bool BlockPuzzleBoard::drop(int slot, int row, int column)
{
    if (!takesInput()) {
        clearHighlight();
        return false;
    }
    // The copy has to be taken before place(), which already empties the cleared lines;
    // clearedCells needs it to tell what stood there.
    const Board before = m_game->board();
    const Placement placement = m_game->place(slot, row, column);
    clearHighlight();
    if (!placement.placed) {
        emit notPlaced();
        return false;
    }
    m_countDownPending = hasBombs(m_game->mode());
    m_newBomb = placement.bomb;
    emit boardChanged();
    // The drop comes from inside the view's release handler; let the cells redraw once it has returned.
    QMetaObject::invokeMethod(this, &BlockPuzzleBoard::cellsChanged, Qt::QueuedConnection);
    // The list is worked out now, while `before` and `placement` exist, and only the signal waits.
    // It is queued after cellsChanged, so the screen redraws the emptied cells first and then lets
    // the old ones go.
    if (placement.lines > 0)
        QMetaObject::invokeMethod(
            this, [this, cleared = clearedCells(before, placement)] { emit linesCleared(cleared); },
            Qt::QueuedConnection);
    emit placed(QVariantMap{{"shape", placement.shapeId},
                            {"lines", placement.lines},
                            {"points", placement.points},
                            {"bomb", placement.bomb.has_value()},
                            {"ended", placement.end != End::None}});
    return true;
}

QVariantList BlockPuzzleBoard::clearedCells(const Board& before, const Placement& placement) const
{
    // Rows go all at once, each from its first column; the columns follow, each from its top row.
    QVariantList list;
    const auto add = [&](int row, int column, double delay) {
        const Cell& was = before.at(row, column);
        const bool placed =
            std::ranges::find(placement.cells, Position{row, column}) != placement.cells.end();
        // A cell filled before the drop keeps its old shape, one that the drop filled takes the
        // dropped shape, and a bomb has -1. A cell where a cleared row and column cross is listed
        // twice, once with each delay.
        list.append(QVariantMap{{"index", row * columns() + column},
                                {"shape", was.filled && !was.bomb ? was.blockId
                                          : placed                ? placement.shapeId
                                                                  : -1},
                                {"bomb", was.bomb},
                                {"delay", delay}});
    };
    for (int clearedRow : placement.clearedRows)
        for (int c = 0; c < columns(); ++c)
            add(clearedRow, c, kClearStart + c * kClearStep);
    // With 10 columns and at least one cleared row, the columns start at 0.1 + 10 * 0.02 + 0.1 =
    // 0.4 seconds; with no cleared row they start at 0.1.
    const double columnsStart =
        kClearStart + (placement.clearedRows.empty() ? 0 : columns() * kClearStep + kRowsThenColumns);
    for (int clearedColumn : placement.clearedColumns)
        for (int r = 0; r < rows(); ++r)
            add(r, clearedColumn, columnsStart + r * kClearStep);
    return list;
}

void BlockPuzzleBoard::showCountDown()
{
    // A second call does nothing, so both the step after a drop and the end of the game may call
    // this.
    if (!m_countDownPending)
        return;
    m_countDownPending = false;
    m_newBomb.reset();
    emit cellsChanged();
}

void BlockPuzzleBoard::tick()
{
    const End end = m_game->tick();
    emit timeChanged();
    // `ended` is announced through boardChanged, so an end must emit it; an ordinary tick changes
    // only the time.
    if (end != End::None)
        emit boardChanged();
}

} // namespace lurova::blockpuzzle
