/*
 * Turns a running game into XML text and back. Saving parses the board template into a small
 * element tree, fills the named elements from the game and writes the tree out. Loading goes in
 * three steps: the text becomes plain session data, that data becomes a new game with its board,
 * bombs and counters, and the offered shapes are put in last by a separate call. Structural damage
 * rejects the whole save, while a single bad number falls back to zero or an empty cell.
 */
#include "minigames/blockpuzzle/SavedGame.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>

namespace lurova::blockpuzzle {
namespace {

// Missing, non-numeric and overflowing text all give 0: " 12 " reads as 12, "x" as 0. A caller for
// which 0 is a real value, such as a shape id, must parse for itself to tell the two apart.
int wholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// A small element tree, enough for the template and the saved games.
struct Element {
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
    std::vector<Element> children;

    // Looks at direct children and takes the first of that name. The pointer goes into the vector,
    // so adding to this element's children can leave it dangling.
    Element* child(const QString& wanted)
    {
        const auto found = std::ranges::find(children, wanted, &Element::name);
        return found == children.end() ? nullptr : &*found;
    }
    // The cast only shares the lookup above, which changes nothing; the result is const again.
    const Element* child(const QString& wanted) const { return const_cast<Element*>(this)->child(wanted); }
    QString childText(const QString& wanted) const
    {
        const Element* found = child(wanted);
        return found ? found->text.trimmed() : QString();
    }
};

// The document's root; none when the text is not well formed.
std::optional<Element> parse(const QString& text)
{
    QXmlStreamReader reader(text);
    // The elements begun but not yet ended, outermost first. A finished one moves into its
    // parent's children, or becomes the root when no parent is left.
    std::vector<Element> open;
    std::optional<Element> root;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // Refuses a start tag when nine elements are already open, which also bounds the
            // recursion in `write`.
            if (root || open.size() > 8)
                return std::nullopt;
            open.push_back({reader.name().toString(), reader.attributes(), {}, {}});
            break;
        // The reader may deliver one text in several pieces, so they are joined.
        case QXmlStreamReader::Characters:
            if (!open.empty())
                open.back().text += reader.text();
            break;
        // The reader reports an end only for a matching start, so the stack is not empty here.
        case QXmlStreamReader::EndElement: {
            Element done = std::move(open.back());
            open.pop_back();
            if (open.empty())
                root = std::move(done);
            else
                open.back().children.push_back(std::move(done));
            break;
        }
        default:
            break;
        }
    }
    // The loop also stops on an error, so a cut-off or mismatched document is told from a complete
    // one here.
    if (reader.hasError() || !root)
        return std::nullopt;
    return root;
}

void write(QXmlStreamWriter& writer, const Element& element)
{
    writer.writeStartElement(element.name);
    writer.writeAttributes(element.attributes);
    // The indentation between child elements was collected as text too. Trimming drops it, and the
    // writer's own formatting takes its place.
    if (!element.text.trimmed().isEmpty())
        writer.writeCharacters(element.text.trimmed());
    for (const Element& child : element.children)
        write(writer, child);
    writer.writeEndElement();
}

// The elements that `saveGame` dereferences without a further check; one newly written there must
// be added here as well.
const char* const kElements[] = {"ModeName",    "BlockData",       "ShapeInfo",
                                 "Score",       "TotalRescueDone", "TotalFreeRescueDone",
                                 "PlacedBombs", "RemainingTime",   "MovesCount"};

} // namespace

QString progressKey(GameMode mode)
{
    // The text names a stored entry, so a changed prefix would leave existing saves unfound.
    return "GameProgress" + modeName(mode);
}

QString saveGame(const QString& boardTemplate, const GamePlay& game)
{
    std::optional<Element> root = parse(boardTemplate);
    if (!root)
        return {};
    // Checked before anything is filled in, so the lookups below cannot give null.
    for (const char* name : kElements)
        if (!root->child(name))
            return {};
    const Board& board = game.board();
    root->child("ModeName")->text = modeName(game.mode());
    // This reference stays valid because the root's own list of children does not grow from here
    // on.
    Element& rows = *root->child("BlockData");
    for (int row = 0; row < board.rows(); ++row) {
        QStringList cells;
        // A bomb's cell is written as -1, like an empty one; its place and counter go into
        // PlacedBombs below.
        for (int column = 0; column < board.columns(); ++column)
            cells << QString::number(board.at(row, column).blockId);
        // Rows are added after whatever the template's BlockData holds, so the template must bring
        // no Row of its own.
        rows.children.push_back({"Row", {}, cells.join(u','), {}});
    }
    root->child("ShapeInfo")->text = game.shapeInfo();
    root->child("Score")->text = QString::number(game.score());
    root->child("TotalRescueDone")->text = "0";
    root->child("TotalFreeRescueDone")->text = "0";
    if (hasBombs(game.mode())) {
        Element& bombs = *root->child("PlacedBombs");
        for (int row = 0; row < board.rows(); ++row)
            for (int column = 0; column < board.columns(); ++column)
                if (const Cell& cell = board.at(row, column); cell.bomb) {
                    Element bomb{"Bomb", {}, {}, {}};
                    bomb.attributes.append("rowID", QString::number(row));
                    bomb.attributes.append("columnID", QString::number(column));
                    bomb.attributes.append("bombCounter", QString::number(cell.bombCounter));
                    bombs.children.push_back(std::move(bomb));
                }
    }
    // Whole seconds are kept: 127 tenths left are stored as 12.
    if (hasCountdown(game.mode()))
        root->child("RemainingTime")->text = QString::number(game.countdown().remainingTime());
    root->child("MovesCount")->text = QString::number(game.moveCount());
    QString text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    write(writer, *root);
    writer.writeEndDocument();
    return text;
}

std::optional<PreviousSessionData> readSavedGame(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    const std::optional<Element> root = parse(text);
    if (!root)
        return std::nullopt;
    const auto mode = modeFromName(root->childText("ModeName"));
    if (!mode)
        return std::nullopt;
    PreviousSessionData saved;
    saved.currentMode = *mode;
    if (const Element* rows = root->child("BlockData"))
        for (const Element& row : rows->children)
            if (row.name == "Row")
                saved.blockGridInfo << row.text.trimmed();
    // The width is judged by the first row alone, as in `restoredGame`, which skips cells beyond
    // it. A save without rows passes and gets the default size.
    if (saved.blockGridInfo.size() > kMaxSavedSide ||
        (!saved.blockGridInfo.isEmpty() && saved.blockGridInfo.front().split(u',').size() > kMaxSavedSide))
        return std::nullopt;
    saved.shapeInfo = root->childText("ShapeInfo");
    saved.score = std::max(0, wholeNumber(root->childText("Score")));
    saved.totalRescueDone = wholeNumber(root->childText("TotalRescueDone"));
    saved.totalFreeRescueDone = wholeNumber(root->childText("TotalFreeRescueDone"));
    // Bombs stored under a mode that has none are ignored.
    if (const Element* bombs = root->child("PlacedBombs"); bombs && hasBombs(*mode))
        for (const Element& bomb : bombs->children)
            if (bomb.name == "Bomb")
                saved.placedBombInfo.push_back(
                    {wholeNumber(bomb.attributes.value("rowID").toString()),
                     wholeNumber(bomb.attributes.value("columnID").toString()),
                     wholeNumber(bomb.attributes.value("bombCounter").toString())});
    if (hasCountdown(*mode))
        saved.remainingTime = wholeNumber(root->childText("RemainingTime"));
    saved.movesCount = std::max(0, wholeNumber(root->childText("MovesCount")));
    return saved;
}

std::unique_ptr<GamePlay> restoredGame(const PreviousSessionData& saved, GameMode mode, Random& random)
{
    int rows = GamePlay::DefaultRows;
    int columns = GamePlay::DefaultColumns;
    if (!saved.blockGridInfo.isEmpty()) {
        rows = static_cast<int>(saved.blockGridInfo.size());
        columns = static_cast<int>(saved.blockGridInfo.front().split(u',').size());
    }
    auto game = std::make_unique<GamePlay>(mode, random, rows, columns);
    for (int row = 0; row < rows; ++row) {
        // A row missing from the save gives an empty string, whose single value does not read, so
        // the row stays empty. This also covers a save without any rows.
        const QStringList values = saved.blockGridInfo.value(row).split(u',');
        for (int column = 0; column < values.size(); ++column) {
            // A value that does not read is an empty cell, not shape 0.
            bool ok = false;
            const int id = values[column].trimmed().toInt(&ok);
            if (ok && id >= 0 && game->board().contains(row, column))
                game->restoreCell(row, column, id);
        }
    }
    // Bombs off the board are dropped and counters are forced into 1 to 9, so 0 becomes 1 and 50
    // becomes 9.
    for (const PlacedBomb& bomb : saved.placedBombInfo)
        if (game->board().contains(bomb.rowID, bomb.columnID))
            game->restoreBomb(bomb.rowID, bomb.columnID,
                              std::clamp(bomb.bombCounter, 1, GamePlay::BombStart));
    game->restoreScore(saved.score);
    game->restoreMoveCount(saved.movesCount);
    if (hasCountdown(mode))
        game->restoreTime(saved.remainingTime);
    return game;
}

void restoreSlots(GamePlay& game, const QString& shapeInfo)
{
    // Empty parts do not hold a place: "3,,7" puts 7 into slot 1. An empty slot has to be written
    // as -1, so "3,-1,7" leaves slot 1 untouched and puts 7 into slot 2.
    const QStringList values = shapeInfo.split(u',', Qt::SkipEmptyParts);
    for (int slot = 0; slot < values.size() && slot < static_cast<int>(game.offered().size()); ++slot) {
        bool ok = false;
        const int id = values[slot].trimmed().toInt(&ok);
        if (ok && id >= 0)
            game.restoreSlot(slot, id);
    }
}

} // namespace lurova::blockpuzzle
