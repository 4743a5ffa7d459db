// Recall blocks, "{{hafiza, " + list + "=" + selector + "}}": a text that the player record saved earlier (a
// reading, an inbox entry), or the configured text for a list that holds no such entry.
#include "templates/Stages.h"
#include "templates/TemplateText.h"

namespace lurova {
namespace {

const QString kPrefix = QStringLiteral("{{hafiza, ");
const QString kClose = QStringLiteral("}}");

struct Block {
    QString written;
    QString listName;
    QString selector;
};

// Takes the leftmost prefix, the first "=" after it and the first "}}" after that. "{{hafiza,
// inbox=2}}" gives the list name "inbox" and the selector "2". When one of the three isn't found
// there is no block, and the callers stop looking.
std::optional<Block> firstBlock(const QString& text)
{
    const qsizetype at = text.indexOf(kPrefix);
    if (at < 0)
        return std::nullopt;
    const qsizetype equals = text.indexOf(u'=', at + kPrefix.size());
    if (equals < 0)
        return std::nullopt;
    const qsizetype close = text.indexOf(kClose, equals + 1);
    if (close < 0)
        return std::nullopt;
    return Block{text.mid(at, close + kClose.size() - at),
                 text.mid(at + kPrefix.size(), equals - at - kPrefix.size()),
                 text.mid(equals + 1, close - equals - 1)};
}

// The position that a selector names in a list of `count` entries; -1 for none.
qsizetype entryIndex(const QString& selector, qsizetype count, bool anyNumber)
{
    // An empty list gives 0 - 1 = -1 here, which already means none; "eski" needs its own test for
    // that.
    if (selector == u"yeni")
        return count - 1;
    if (selector == u"eski")
        return count > 0 ? 0 : -1;
    static const QStringList kPhotoSelectors{"1", "2", "3", "4", "5"};
    if (!anyNumber && !kPhotoSelectors.contains(selector))
        return -1;
    // Selectors count from 1: in a list of three, "3" gives index 2, while "0" and "4" give -1.
    const int position = toInt(selector);
    return position >= 1 && position <= count ? position - 1 : -1;
}

std::optional<SavedText> entryOf(const TemplateState& state, const Block& block, bool anyNumber)
{
    const auto list = state.savedTexts(block.listName);
    if (!list)
        return std::nullopt;
    const qsizetype index = entryIndex(block.selector, qsizetype(list->size()), anyNumber);
    if (index < 0)
        return std::nullopt;
    return (*list)[size_t(index)];
}

// The first entry for the list wins; a list without one gets the general text.
QString notFoundText(const TemplateDefaults& defaults, const QString& listName)
{
    for (const TemplateDefaults::NotFoundText& entry : defaults.notFoundTexts) {
        if (entry.listName == listName)
            return entry.text;
    }
    return defaults.notFoundText;
}

} // namespace

QString getRenderedText(const Pass& pass, const QString& input)
{
    if (!input.contains(kPrefix))
        return input;
    QString text = input;
    // Counted once, before anything is replaced, so a saved text that itself holds a recall block
    // can't keep the loop running.
    const int blocks = GetWordCountInString(kPrefix, text);
    qCDebug(lcTemplates) << "recall blocks:" << blocks;
    for (int round = 0; round < blocks; ++round) {
        const auto block = firstBlock(text);
        if (!block)
            break;
        const auto entry = entryOf(pass.state(), *block, true);
        // Replaces every copy of the same written block at once, so a later round may find none
        // left and break.
        text.replace(block->written,
                     entry ? pass.inserted(entry->text) : notFoundText(pass.defaults(), block->listName));
    }
    return text;
}

bool ChatVariables::IfTextContainsRenderedTextKey(const QString& text)
{
    return text.contains(kPrefix);
}

// Returns the photo of the first block that resolves to an entry. It accepts just "1" to "5" as
// numbers, so "7" can recall a text in getRenderedText and still give no photo here.
QString ChatVariables::GetRenderedTextSpriteId(const QString& input) const
{
    QString text = input;
    while (const auto block = firstBlock(text)) {
        if (const auto entry = entryOf(m_state, *block, false))
            return entry->photoId;
        // Cutting the unresolved block out of the local copy lets the next search move on; without
        // it the loop would find the same block forever.
        text.replace(block->written, QString());
    }
    // The message's text is never a photo id.
    return {};
}

} // namespace lurova
