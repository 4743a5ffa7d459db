// The block puzzle's rules: the board, the shapes and their bag, placing, clearing lines, the clock and the
// bombs. No window and no timers here: the screen drives it and animates what each step reports.
#pragma once

#include "platform/Random.h"

#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

namespace lurova::blockpuzzle {

enum class GameMode { CLASSIC = 1, TIMED = 2, BLAST = 3, ADVANCE = 4, CHALLENGE = 5 };

// The enumerator name; it is part of stored keys.
QString modeName(GameMode mode);
std::optional<GameMode> modeFromName(const QString& name);
// The mode that the chat asks for; the challenge is only ever chosen on the mode screen.
GameMode modeFromChat(const QString& value);
bool hasCountdown(GameMode mode);
bool hasBombs(GameMode mode);
bool usesPlusShapes(GameMode mode);

struct Offset {
    int row = 0;
    int column = 0;
};

// The first cell is the one that lands on the anchor cell.
struct Shape {
    int id = 0;
    std::vector<Offset> cells;
    int weight = 1;
};
using Catalogue = std::vector<Shape>;

// Builds a shape from rows of '#' and '.'.
Shape makeShape(int id, std::initializer_list<const char*> rows, int weight);
const Catalogue& classicShapes();
const Catalogue& plusShapes();
const Shape* findShape(const Catalogue& catalogue, int id);

struct Cell {
    int blockId = -1; // -1 when empty, and for a bomb
    bool filled = false;
    bool bomb = false;
    int bombCounter = 0;
};

struct Position {
    int row = 0;
    int column = 0;
    friend bool operator==(const Position&, const Position&) = default;
};

class Board {
public:
    Board(int rows, int columns);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    bool contains(int row, int column) const;
    const Cell& at(int row, int column) const { return m_cells[index(row, column)]; }

    // The cells that the shape fills with its first cell on (row, column); empty when it does not fit.
    std::vector<Position> targets(const Shape& shape, int row, int column) const;
    bool fitsAnywhere(const Shape& shape) const;
    bool rowFull(int row) const;
    bool columnFull(int column) const;
    bool hasEmptyCell() const;

    void fill(int row, int column, int blockId);
    void makeBomb(int row, int column, int counter);
    void clear(int row, int column);

private:
    int index(int row, int column) const { return row * m_columns + column; }

    int m_rows;
    int m_columns;
    std::vector<Cell> m_cells; // row-major, row 0 on top
};

// Every shape enters the bag weight times; the bag is shuffled and drawn from the front until empty.
class ShapeBag {
public:
    ShapeBag(const Catalogue& catalogue, Random& random) : m_catalogue(catalogue), m_random(random) {}

    int draw();
    void rebuild();
    const std::vector<int>& pool() const { return m_pool; }

private:
    const Catalogue& m_catalogue;
    Random& m_random;
    std::vector<int> m_pool;
};

// Counted in tenths, so that 600 ticks from a full minute land exactly on zero.
class Countdown {
public:
    static constexpr int MaxTimeCounter = 60;

    // One step of 0.1 s; true when the time is then over.
    bool tick();
    void addSeconds(int seconds);
    void setTime(int seconds);
    int remainingTime() const { return m_tenths / 10; }
    double remainingSeconds() const { return m_tenths / 10.0; }
    double fraction() const { return m_tenths / (MaxTimeCounter * 10.0); }

private:
    int m_tenths = MaxTimeCounter * 10;
};

// Where the cells sit, in interface pixels, with the board centred on (0, 0) and y growing upward.
struct BoardGeometry {
    static constexpr int BlockWidth = 56;
    static constexpr double BlockSize = 1.2;
    static constexpr int BlockSpace = 5;

    BoardGeometry(int rowCount, int columnCount);
    int cellSize() const { return static_cast<int>(BlockWidth * BlockSize); }
    int pitch() const { return cellSize() + BlockSpace; }
    // The centre of a cell.
    int x(int column) const { return startX + column * pitch(); }
    int y(int row) const { return startY - row * pitch(); }
    // From the outer edge of the first cell to that of the last.
    int width() const { return (columns - 1) * pitch() + cellSize(); }
    int height() const { return (rows - 1) * pitch() + cellSize(); }
    // The cell whose square holds the point; none in the gaps between cells or off the board.
    std::optional<Position> cellAt(double pointX, double pointY) const;

    int rows;
    int columns;
    int startX;
    int startY;
};

// The values that a counting number shows on its way from one value to the next, one a frame: so many equal
// whole steps, the last one landing exactly.
std::vector<int> countSteps(int from, int to, int steps);
// The score counts in ten steps, the coin balance in fifty.
inline std::vector<int> scoreSteps(int from, int to)
{
    return countSteps(from, to, 10);
}
inline std::vector<int> coinSteps(int from, int to)
{
    return countSteps(from, to, 50);
}
// A score with its thousands grouped; a zero score still shows "0".
QString formatScore(int score, const QLocale& locale);

// Points for clearing this many lines at once.
int lineScore(int lines);
// Whether a bomb comes after this many placed shapes.
bool bombDue(int moveCount);

enum class End { None, OutOfMoves, BombBlast, TimeOver };

// What one drop did, in the order it happened.
struct Placement {
    bool placed = false;
    int shapeId = -1;
    std::vector<Position> cells;
    std::vector<int> clearedRows;
    std::vector<int> clearedColumns;
    int lines = 0;
    int points = 0;
    std::optional<Position> bomb;
    End end = End::None;
};

class GamePlay {
public:
    static constexpr int DefaultRows = 8;
    static constexpr int DefaultColumns = 8;
    static constexpr int DefaultSlots = 3;
    static constexpr int BombStart = 9;
    // The highest score: a stored one is kept within it, and points stop there.
    static constexpr int MaxScore = 1'000'000'000;

    GamePlay(GameMode mode, Random& random, int rows = DefaultRows, int columns = DefaultColumns,
             int slotCount = DefaultSlots);

    GameMode mode() const { return m_mode; }
    const Board& board() const { return m_board; }
    const Catalogue& catalogue() const { return m_catalogue; }
    const std::vector<int>& offered() const { return m_slots; } // shape ids, -1 for an empty slot
    const Shape* slotShape(int slot) const;
    int score() const { return m_score; }
    int moveCount() const { return m_moveCount; }
    const Countdown& countdown() const { return m_countdown; }
    bool ended() const { return m_end != End::None; }
    End end() const { return m_end; }

    // The first shapes, then the check for a move.
    End start();
    // The cells that the slot's shape would fill anchored there; empty when it does not fit.
    std::vector<Position> preview(int slot, int row, int column) const;
    // Drops the slot's shape with its first cell on (row, column). Nothing changes when it does not fit.
    Placement place(int slot, int row, int column);
    // One 0.1 s step of the clock, in the timed modes.
    End tick();
    bool canAnyShapeBePlaced() const;
    // The slots as "3,-1,7".
    QString shapeInfo() const;

    // Restoring a saved game.
    void restoreCell(int row, int column, int blockId);
    void restoreBomb(int row, int column, int counter);
    void restoreSlot(int slot, int shapeId);
    void restoreScore(int score) { addScore(score); }
    void restoreMoveCount(int moves) { m_moveCount = moves; }
    void restoreTime(int seconds) { m_countdown.setTime(seconds); }

    // Compacts the slots toward the first ones and tops them up.
    void fillSlots();

private:
    End finish(End why);
    End checkMoves();
    void countDownBombs(Placement& placement);
    std::optional<Position> placeBomb();

    GameMode m_mode;
    Random& m_random;
    const Catalogue& m_catalogue;
    Board m_board;
    ShapeBag m_bag;
    std::vector<int> m_slots;
    Countdown m_countdown;
    int m_score = 0;
    void addScore(qint64 points);
    int m_moveCount = 0;
    End m_end = End::None;
};

} // namespace lurova::blockpuzzle
