/*
 * Parses YAML with yaml-cpp and copies the result into a tree of Node values that no longer
 * depends on the parser. Both loaders end in a recursive converter, which stamps each node with a
 * file and line. Problems go to the caller's Report instead of being thrown as YAML exceptions.
 * The nodes of one load share a single file name string through a shared pointer. Maps are plain
 * vectors searched from the front, so written order survives.
 */
#include "content/Tree.h"

#include "content/Report.h"

#include <yaml-cpp/yaml.h>

#include <QFile>

#include <set>

namespace lurova::content {

QString Where::text() const
{
    return (file ? *file : QString("?")) + u':' + QString::number(line);
}

Node Node::scalar(QString text, Where where)
{
    Node node;
    node.m_kind = Kind::Scalar;
    node.m_text = std::move(text);
    node.m_where = std::move(where);
    return node;
}

Node Node::sequence(Where where)
{
    Node node;
    node.m_kind = Kind::Sequence;
    node.m_where = std::move(where);
    return node;
}

Node Node::map(Where where)
{
    Node node;
    node.m_kind = Kind::Map;
    node.m_where = std::move(where);
    return node;
}

// The pointer goes into the entry vector, so a later set() that adds a key, or a take(), can leave
// it dangling.
const Node::Entry* Node::entry(std::string_view key) const
{
    for (const Entry& entry : m_entries) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

const Node* Node::find(std::string_view key) const
{
    const Entry* found = entry(key);
    return found ? &found->value : nullptr;
}

Node* Node::find(std::string_view key)
{
    return const_cast<Node*>(std::as_const(*this).find(key));
}

// Replacing a value keeps the entry's place and its old key position; keyWhere is used only when
// the key is new.
void Node::set(std::string key, Node value, Where keyWhere)
{
    if (Node* existing = find(key)) {
        *existing = std::move(value);
        return;
    }
    m_entries.push_back({std::move(key), std::move(keyWhere), std::move(value)});
}

Node Node::take(std::string_view key)
{
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->key == key) {
            // The value is moved out before erase() destroys the entry that holds it.
            Node value = std::move(it->value);
            m_entries.erase(it);
            return value;
        }
    }
    return {};
}

// Returns copies, so changing the list leaves the tree as it was. A map counts as one item, not as
// its entries.
std::vector<Node> Node::asList() const
{
    if (isSequence())
        return m_items;
    if (isNull())
        return {};
    return {*this};
}

namespace {

class Converter {
public:
    Converter(std::shared_ptr<const QString> file, Report& report) : m_file(std::move(file)), m_report(report)
    {}

    Node convert(const YAML::Node& yaml)
    {
        const Where where{m_file, yaml.Mark().line + 1};
        switch (yaml.Type()) {
        case YAML::NodeType::Scalar:
            return Node::scalar(QString::fromStdString(yaml.Scalar()), where);
        case YAML::NodeType::Sequence: {
            Node node = Node::sequence(where);
            for (const YAML::Node& item : yaml)
                node.append(convert(item));
            return node;
        }
        case YAML::NodeType::Map: {
            Node node = Node::map(where);
            for (const auto& pair : yaml) {
                const Where keyWhere{m_file, pair.first.Mark().line + 1};
                if (!pair.first.IsScalar()) {
                    m_report.error(keyWhere, "a key must be a plain word");
                    continue;
                }
                const std::string key = pair.first.Scalar();
                if (node.find(key)) {
                    m_report.error(keyWhere,
                                   QString("'%1' is written twice").arg(QString::fromStdString(key)));
                    // The first value stays and the repeated one is not converted, so problems
                    // inside it go unreported. The rest of the map is still read.
                    continue;
                }
                node.entries().push_back({key, keyWhere, convert(pair.second)});
            }
            return node;
        }
        // An empty value such as "key:" becomes a Null node that still knows its line.
        default: {
            Node node;
            node.setWhere(where);
            return node;
        }
        }
    }

private:
    std::shared_ptr<const QString> m_file;
    Report& m_report;
};

} // namespace

Node loadYamlText(const QByteArray& text, const QString& shownPath, Report& report)
{
    // Made before the try block because the handler needs it too.
    auto file = std::make_shared<const QString>(shownPath);
    try {
        const YAML::Node root = YAML::Load(text.toStdString());
        return Converter(file, report).convert(root);
    } catch (const YAML::Exception& problem) {
        report.error(
            {file, problem.mark.line + 1},
            QString("not valid YAML: %1 (a text that holds ': ', ' #' or '?', or starts with a bracket, "
                    "needs quotes)")
                .arg(QString::fromStdString(problem.msg)));
        return {};
    }
}

Node loadYamlFile(const QString& path, const QString& shownPath, Report& report)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report.error({std::make_shared<const QString>(shownPath), 0}, "cannot be read");
        return {};
    }
    return loadYamlText(file.readAll(), shownPath, report);
}

} // namespace lurova::content
