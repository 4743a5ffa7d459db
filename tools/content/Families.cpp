/*
 * Turns the list in a chat file into the chats to bind, keeping its order. An item without a table
 * passes through as written. For a table, readRows makes each row a map from column name to cell,
 * and a Filler copies the chat once per row with that row's cells in its holes. Broken rows and
 * tables are reported and skipped, so the other chats of the file still come out.
 */
#include "content/Families.h"

#include "content/Report.h"

#include <QRegularExpression>

#include <map>

namespace lurova::content {
namespace {

using Row = std::map<QString, Node>;

// "{name}" holes, skipping the "{{placeholder}}" of the template engine.
const QRegularExpression kHole(R"(\{\{.*?\}\}|\{([A-Za-z_][A-Za-z0-9_]*)\})");

// Fills one chat for one row. It refers to the row and the report without owning them, so both
// must outlive it.
class Filler {
public:
    Filler(const Row& row, Where rowWhere, Report& report)
        : m_row(row), m_rowWhere(std::move(rowWhere)), m_report(report)
    {}

    // Recurses through lists and maps into a new tree. Only values are filled, so a hole in a key
    // stays as written.
    Node fill(const Node& node)
    {
        switch (node.kind()) {
        case Node::Kind::Scalar:
            return fillText(node);
        case Node::Kind::Sequence: {
            Node copy = Node::sequence(node.where());
            for (const Node& item : node.items())
                copy.append(fill(item));
            return copy;
        }
        case Node::Kind::Map: {
            Node copy = Node::map(node.where());
            for (const Node::Entry& entry : node.entries())
                copy.entries().push_back({entry.key, entry.where, fill(entry.value)});
            return copy;
        }
        case Node::Kind::Null:
            break;
        }
        return node;
    }

private:
    // With ad = Ali, 'Merhaba {ad}, {{isim}}' becomes 'Merhaba Ali, {{isim}}': the text before a
    // hole is copied, then its cell, and the remainder is added at the end.
    Node fillText(const Node& node)
    {
        const QString& text = node.text();
        // A hole alone takes the cell whole, so that a cell may hold a list.
        const QRegularExpressionMatch whole = kHole.match(text);
        // The captured name is empty for a double-brace placeholder, which keeps it out of this
        // branch. A lone hole whose cell is null also returns here and gives null, not a text.
        if (whole.hasMatch() && whole.capturedStart() == 0 && whole.capturedLength() == text.size() &&
            !whole.captured(1).isEmpty()) {
            if (const auto cell = m_row.find(whole.captured(1));
                cell != m_row.end() && !cell->second.isScalar())
                return cell->second;
        }
        QString filled;
        qsizetype done = 0;
        bool changed = false;
        for (auto matches = kHole.globalMatch(text); matches.hasNext();) {
            const QRegularExpressionMatch match = matches.next();
            // done stays put, so the placeholder is copied along with the next stretch of text.
            if (match.captured(1).isEmpty())
                continue;
            filled += text.mid(done, match.capturedStart() - done);
            done = match.capturedEnd();
            const auto cell = m_row.find(match.captured(1));
            if (cell == m_row.end()) {
                m_report.error(node.where(), QString("the table has no column '%1'").arg(match.captured(1)));
                filled += match.captured(0);
            } else if (!cell->second.isScalar() && !cell->second.isNull()) {
                m_report.error(cell->second.where(), "a cell used inside a text must be a text");
            } else {
                filled += cell->second.text();
                changed = true;
            }
        }
        // A text without a filled hole keeps its own line in the chat; a filled one takes the
        // row's line.
        if (!changed)
            return node;
        filled += text.mid(done);
        return Node::scalar(filled, m_rowWhere);
    }

    const Row& m_row;
    Where m_rowWhere;
    Report& m_report;
};

std::vector<Row> readRows(const Node& table, Report& report)
{
    std::vector<Row> rows;
    const Node* columns = table.find("columns");
    const Node* written = table.find("rows");
    for (const Node::Entry& entry : table.entries()) {
        if (entry.key != "columns" && entry.key != "rows")
            report.error(entry.where,
                         QString("unknown field '%1' of a table").arg(QString::fromStdString(entry.key)));
    }
    if (!written || !written->isSequence()) {
        report.error(table.where(), "a table needs its rows");
        return rows;
    }
    QStringList names;
    if (columns) {
        for (const Node& column : columns->asList())
            names << column.text();
    }
    for (const Node& item : written->items()) {
        Row row;
        if (item.isMap()) {
            for (const Node::Entry& entry : item.entries())
                row[QString::fromStdString(entry.key)] = entry.value;
        } else if (item.isSequence()) {
            // A list row is matched to the columns by position, so the counts must agree; without
            // columns, a list row with cells is refused. A map row names its own columns and is
            // not held against the list.
            if (item.items().size() != std::size_t(names.size())) {
                report.error(item.where(), QString("the row has %1 cells for %2 columns")
                                               .arg(item.items().size())
                                               .arg(names.size()));
                continue;
            }
            for (qsizetype column = 0; column < names.size(); ++column)
                row[names[column]] = item.items()[std::size_t(column)];
        } else {
            report.error(item.where(), "a row is a list of cells or a map of columns");
            continue;
        }
        // The number counts accepted rows: if the second of three is refused, the third becomes 2.
        // emplace leaves alone a column that the author called 'row', and unfoldChats relies on
        // this cell being there.
        row.emplace(QStringLiteral("row"), Node::scalar(QString::number(rows.size() + 1), item.where()));
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

std::vector<Node> unfoldChats(const Node& file, Report& report)
{
    std::vector<Node> chats;
    if (file.isNull())
        return chats;
    if (!file.isSequence()) {
        report.error(file.where(), "a chat file is a list of chats");
        return chats;
    }
    for (const Node& item : file.items()) {
        // An item that is no map goes through too; Content::readChats reports it.
        const Node* table = item.isMap() ? item.find("table") : nullptr;
        if (!table) {
            chats.push_back(item);
            continue;
        }
        const Node* chat = item.find("chat");
        for (const Node::Entry& entry : item.entries()) {
            if (entry.key != "table" && entry.key != "chat")
                report.error(
                    entry.where,
                    QString("unknown field '%1' beside a table").arg(QString::fromStdString(entry.key)));
        }
        if (!chat || !chat->isMap()) {
            report.error(item.where(), "a table needs the chat that each row fills");
            continue;
        }
        const std::vector<Row> rows = readRows(*table, report);
        for (std::size_t index = 0; index < rows.size(); ++index) {
            const Where rowWhere = rows[index].at(QStringLiteral("row")).where();
            Node made = Filler(rows[index], rowWhere, report).fill(*chat);
            // fill gave the copy the line of its template, so the outer node is moved to the row
            // here.
            made.setWhere(rowWhere);
            chats.push_back(std::move(made));
        }
    }
    return chats;
}

} // namespace lurova::content
