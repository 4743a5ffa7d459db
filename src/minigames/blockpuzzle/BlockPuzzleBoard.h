// The block puzzle's rules as the board screen sees them: cells, offered shapes, score and clock.
#pragma once

#include "minigames/blockpuzzle/Rules.h"

#include <QObject>
#include <QPointF>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace lurova::blockpuzzle {

class BlockPuzzleBoard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int rows READ rows CONSTANT)
    Q_PROPERTY(int columns READ columns CONSTANT)
    Q_PROPERTY(QVariantList cells READ cells NOTIFY cellsChanged)
    Q_PROPERTY(QVariantList offered READ offered NOTIFY boardChanged)
    Q_PROPERTY(int highlightShape READ highlightShape NOTIFY highlightChanged)
    Q_PROPERTY(int score READ score NOTIFY boardChanged)
    Q_PROPERTY(bool timed READ timed CONSTANT)
    Q_PROPERTY(double timeLeft READ timeLeft NOTIFY timeChanged)
    Q_PROPERTY(bool ended READ ended NOTIFY boardChanged)
    // Where the cells sit, in the board's own pixels; the screen scales the whole board to its room.
    Q_PROPERTY(int cellSize READ cellSize CONSTANT)
    Q_PROPERTY(int pitch READ pitch CONSTANT)
    Q_PROPERTY(int boardWidth READ boardWidth CONSTANT)
    Q_PROPERTY(int boardHeight READ boardHeight CONSTANT)

public:
    BlockPuzzleBoard(GameMode mode, Random& random, QObject* parent = nullptr);
    // Continues a restored game.
    explicit BlockPuzzleBoard(std::unique_ptr<GamePlay> game, QObject* parent = nullptr);
    ~BlockPuzzleBoard() override;

    // While it says no, the board takes no press, hover or drop.
    void setInputGate(std::function<bool()> gate) { m_gate = std::move(gate); }
    bool takesInput() const { return !m_gate || m_gate(); }
    // After the game was changed from outside, as by a restore.
    void refresh();

    GamePlay& game() { return *m_game; }
    const GamePlay& game() const { return *m_game; }
    int rows() const { return m_game->board().rows(); }
    int columns() const { return m_game->board().columns(); }
    QVariantList cells() const;
    QVariantList offered() const;
    // The cells that glow, by index in row-major order.
    QList<int> highlight() const;
    int highlightShape() const { return m_highlightShape; }
    int score() const { return m_game->score(); }
    bool timed() const { return hasCountdown(m_game->mode()); }
    double timeLeft() const { return m_game->countdown().fraction(); }
    bool ended() const { return m_game->ended(); }
    int cellSize() const { return m_geometry.cellSize(); }
    int pitch() const { return m_geometry.pitch(); }
    int boardWidth() const { return m_geometry.width(); }
    int boardHeight() const { return m_geometry.height(); }
    // The centre of a cell, with the board's centre at (0, 0) and y growing upward.
    Q_INVOKABLE QPointF cellCentre(int row, int column) const;
    // The cell under a point given the same way, as {row, column}; empty in a gap or off the board.
    Q_INVOKABLE QVariantMap cellAt(double x, double y) const;

    Q_INVOKABLE void start();
    // A press on a slot's shape, before it is dragged.
    Q_INVOKABLE void press(int slot);
    // Highlights where the slot's shape would land with its first cell on that cell; false when it does not
    // fit.
    Q_INVOKABLE bool hover(int slot, int row, int column);
    Q_INVOKABLE void clearHighlight();
    Q_INVOKABLE bool drop(int slot, int row, int column);
    Q_INVOKABLE void tick();
    // In the bomb modes the board counts its bombs down, and shows a new one, only at the count-down step
    // after a drop; until then it shows them as they were.
    void showCountDown();

signals:
    void boardChanged();
    void highlightChanged();
    void cellsChanged();
    void timeChanged();
    void placed(const QVariantMap& placement);
    void pressed(int slot);
    // A shape let go where it does not fit, which goes back to its slot.
    void notPlaced();
    // The cells of the lines a drop cleared, as {index, shape, bomb, delay}: the board is clear already, the
    // screen lets each cell go after its delay in seconds.
    void linesCleared(const QVariantList& cells);

public:
    // From the drop to the clearing of the lines, and from one cell of a line to the next.
    static constexpr double kClearStart = 0.1;
    static constexpr double kClearStep = 0.02;
    static constexpr double kRowsThenColumns = 0.1;

private:
    QVariantList clearedCells(const Board& before, const Placement& placement) const;

    std::unique_ptr<GamePlay> m_game;
    BoardGeometry m_geometry;
    std::function<bool()> m_gate;
    std::vector<Position> m_highlight;
    bool m_countDownPending = false;
    std::optional<Position> m_newBomb;
    int m_highlightShape = -1;
};

} // namespace lurova::blockpuzzle
