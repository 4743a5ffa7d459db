// The authored YAML as a small tree that remembers where each value was written, so that every problem can be
// reported as file:line, also for values that a short form or a table made.
#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lurova::content {

class Report;

struct Where {
    std::shared_ptr<const QString> file;
    int line = 0;

    QString text() const;
};

class Node {
public:
    enum class Kind { Null, Scalar, Sequence, Map };
    struct Entry;

    Node() = default;
    static Node scalar(QString text, Where where);
    static Node sequence(Where where);
    static Node map(Where where);

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Kind::Null; }
    bool isScalar() const { return m_kind == Kind::Scalar; }
    bool isSequence() const { return m_kind == Kind::Sequence; }
    bool isMap() const { return m_kind == Kind::Map; }
    const Where& where() const { return m_where; }
    void setWhere(Where where) { m_where = std::move(where); }

    const QString& text() const { return m_text; }
    void setText(QString text) { m_text = std::move(text); }

    // A sequence's items.
    const std::vector<Node>& items() const { return m_items; }
    std::vector<Node>& items() { return m_items; }
    void append(Node item) { m_items.push_back(std::move(item)); }

    // A map's entries, in written order.
    const std::vector<Entry>& entries() const { return m_entries; }
    std::vector<Entry>& entries() { return m_entries; }
    const Node* find(std::string_view key) const;
    Node* find(std::string_view key);
    const Entry* entry(std::string_view key) const;
    void set(std::string key, Node value, Where keyWhere);
    // Removes the entry and hands back its value; a Null node when there is none.
    Node take(std::string_view key);

    // The items of a sequence, or the node itself as a one-item list; nothing for Null.
    std::vector<Node> asList() const;

private:
    Kind m_kind = Kind::Null;
    Where m_where;
    QString m_text;
    std::vector<Node> m_items;
    std::vector<Entry> m_entries;
};

struct Node::Entry {
    std::string key;
    Where where;
    Node value;
};

// Parses a YAML file or text. Syntax errors and duplicate keys go to the report; the result is Null then.
Node loadYamlFile(const QString& path, const QString& shownPath, Report& report);
Node loadYamlText(const QByteArray& text, const QString& shownPath, Report& report);

} // namespace lurova::content
