/*
 * Loads the puzzle's strings, theme colours and board template from its folder of shipped XML
 * files. Strings and themes go through one reader that turns named elements into key and value
 * pairs, while the template is handed on as raw text. A file that can't be read becomes an empty
 * text, which yields no pairs.
 */
#include "minigames/blockpuzzle/PuzzleTexts.h"

#include "platform/Files.h"
#include "platform/ShippedFiles.h"

#include <QXmlStreamReader>

namespace lurova::blockpuzzle {
namespace {

const QString kFolder = QStringLiteral("games/blockpuzzle/");

// Every element of that name anywhere in the document, its key and value attributes.
QHash<QString, QString> readPairs(const QString& xml, const QString& root, const QString& element,
                                  const QString& key, const QString& value)
{
    QHash<QString, QString> pairs;
    QXmlStreamReader reader(xml);
    bool rootSeen = false;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The first element must be the expected root, or the whole document is refused. It is
        // never taken as a pair itself.
        if (!rootSeen) {
            rootSeen = true;
            if (reader.name() != root)
                return {};
            continue;
        }
        if (reader.name() != element)
            continue;
        const QString name = reader.attributes().value(key).toString();
        if (!pairs.contains(name))
            pairs.insert(name, reader.attributes().value(value).toString());
    }
    // A syntax error discards the pairs already read, so a damaged document never gives a partial
    // set.
    return reader.hasError() ? QHash<QString, QString>{} : pairs;
}

QString shippedText(const ShippedFiles& shipped, const QString& name)
{
    const auto bytes = readFile(shipped.path(kFolder + name + ".xml"));
    return bytes ? QString::fromUtf8(*bytes) : QString();
}

} // namespace

QHash<QString, QString> readStrings(const QString& xml)
{
    return readPairs(xml, "Resources", "string", "name", "text");
}

QHash<QString, QString> readTheme(const QString& xml)
{
    return readPairs(xml, "UITheme", "UIThemeTag", "tagName", "UIColor");
}

QHash<QString, QString> loadStrings(const ShippedFiles& shipped, const QString& code)
{
    // The code is lowered to match the file names: "TR" reads strings-tr.xml. Only a missing or
    // empty file leads to the English one.
    QString text = shippedText(shipped, "strings-" + code.toLower());
    if (text.isEmpty())
        text = shippedText(shipped, "strings-en");
    return readStrings(text);
}

QHash<QString, QString> loadTheme(const ShippedFiles& shipped, bool dark)
{
    return readTheme(shippedText(shipped, dark ? "UI Theme-1" : "UI Theme-2"));
}

QString loadBoardTemplate(const ShippedFiles& shipped)
{
    return shippedText(shipped, "BoardTemplate");
}

} // namespace lurova::blockpuzzle
