// Conditional blocks: "{{data, " and options that each hold conditions on chat variables (or on any
// placeholder), on the age, the days since the last visit and the hour. Every option that holds adds its
// text; the default text follows when the last option fails one of its conditions.
#include "templates/Stages.h"
#include "templates/TemplateText.h"

#include <mutex>

namespace lurova {
namespace {

// A text is filled more than once on its way to the screen (for its typing time, then for its bubble): the
// same fall-back to a default is logged once, not once a fill.
void logFailedCondition(const QString& name, const QString& text)
{
    static std::mutex guard;
    static QString last;
    const QString key = name + QChar(0) + text;
    const std::lock_guard lock(guard);
    if (key == last)
        return;
    last = key;
    qCDebug(lcTemplates) << "condition failed:" << name;
}

const QString kPrefix = QStringLiteral("{{data, ");
const QString kSeparator = QStringLiteral(" | ");
const QString kClose = QStringLiteral("}}");

enum class Comparison { esit, esitDegil, buyuk, kucuk, buyukEsit, kucukEsit };

struct Condition {
    QString name;
    QString value;
    Comparison comparison = Comparison::esit;
};

struct Option {
    std::vector<Condition> conditions{Condition{}};
    QString text;
};

bool isSign(QChar c)
{
    return c == u'=' || c == u'<' || c == u'>' || c == u'!';
}

Comparison comparisonOf(QChar sign, QChar next)
{
    const bool orEqual = next == u'=';
    switch (sign.unicode()) {
    case u'!':
        return orEqual ? Comparison::esitDegil : Comparison::esit;
    case u'>':
        return orEqual ? Comparison::buyukEsit : Comparison::buyuk;
    case u'<':
        return orEqual ? Comparison::kucukEsit : Comparison::kucuk;
    default:
        return Comparison::esit;
    }
}

Option parse(const QString& written)
{
    Option option;
    bool inValue = false;
    for (qsizetype at = 0; at < written.size(); ++at) {
        const QChar c = written.at(at);
        Condition& current = option.conditions.back();
        if (c == u'+') {
            option.conditions.emplace_back();
            inValue = false;
        } else if (c == u',') {
            // One character after the comma is the blank that the author writes there.
            option.text = written.mid(at + 2);
            break;
        } else if (isSign(c)) {
            if (!inValue) {
                current.comparison = comparisonOf(c, at + 1 < written.size() ? written.at(at + 1) : QChar());
                inValue = true;
            }
        } else {
            (inValue ? current.value : current.name) += c;
        }
    }
    return option;
}

QString withoutMarks(QString text)
{
    return text.remove(kSeparator).remove(kClose);
}

bool compare(const Condition& condition, const QString& left, int leftNumber)
{
    const int right = toInt(condition.value);
    switch (condition.comparison) {
    case Comparison::esit:
        return left == condition.value;
    case Comparison::esitDegil:
        return left != condition.value;
    case Comparison::buyuk:
        return leftNumber > right;
    case Comparison::kucuk:
        return leftNumber < right;
    case Comparison::buyukEsit:
        return leftNumber >= right;
    case Comparison::kucukEsit:
        return leftNumber <= right;
    }
    return false;
}

bool holds(const Pass& pass, const Condition& condition)
{
    if (pass.isStored(condition.name))
        return compare(condition, pass.value(condition.name), toInt(pass.titled(condition.name)));
    const QString filled = pass.lower(pass.fillAgain("{{" + condition.name + kClose));
    return compare(condition, filled, toInt(filled));
}

// Range conditions of an option, the later one of a name counting.
struct Ranges {
    int ageMin = 0, ageMax = 0, gapMin = 0, gapMax = 0, hourMin = 0, hourMax = 0;
    bool take(const Condition& condition)
    {
        static const QStringList kNames{"yasmin", "yasmax", "gunmin", "gunmax", "saatmin", "saatmax"};
        const int which = kNames.indexOf(condition.name);
        if (which < 0)
            return false;
        int* fields[] = {&ageMin, &ageMax, &gapMin, &gapMax, &hourMin, &hourMax};
        *fields[which] = toInt(condition.value);
        return true;
    }
    static int maximum(int written)
    {
        constexpr int kNoMaximum = 1000;
        return written == 0 ? kNoMaximum : written;
    }
    bool allow(int age, int gap, int hour) const
    {
        return gapMin <= gap && gap < maximum(gapMax) && ageMin <= age && age < maximum(ageMax) &&
               hourMin <= hour && hour < maximum(hourMax);
    }
};

// The block's options as written, each with its closing separator; empty when the block is never closed.
std::optional<std::pair<QStringList, qsizetype>> optionsOf(const QString& text, qsizetype start)
{
    QStringList options;
    qsizetype from = start;
    while (true) {
        const qsizetype close = text.indexOf(kClose, from);
        if (close < 0)
            return std::nullopt;
        const qsizetype separator = text.indexOf(kSeparator, from);
        if (separator >= 0 && separator < close) {
            options << text.mid(from, separator + kSeparator.size() - from);
            from = separator + kSeparator.size();
        } else {
            options << text.mid(from, close + kClose.size() - from);
            return std::pair{options, close + kClose.size()};
        }
    }
}

QString resolve(const Pass& pass, const QStringList& written)
{
    QString defaultText;
    std::vector<Option> options;
    for (const QString& each : written) {
        Option option = parse(each);
        if (option.conditions.front().value.isEmpty())
            defaultText = withoutMarks(option.conditions.front().name);
        else
            options.push_back(std::move(option));
    }

    const int age = pass.number("yas");
    const int gap = pass.number("gun farki");
    const int hour = pass.now().time().hour();
    QString result;
    bool added = false;
    auto add = [&](const QString& text) {
        if (added)
            result += u' ';
        result += withoutMarks(text);
        added = true;
    };
    for (size_t index = 0; index < options.size(); ++index) {
        const Option& option = options[index];
        Ranges ranges;
        std::vector<const Condition*> ordinary;
        for (const Condition& condition : option.conditions) {
            if (!ranges.take(condition))
                ordinary.push_back(&condition);
        }
        if (!ranges.allow(age, gap, hour))
            continue;
        const auto failed = std::find_if(ordinary.begin(), ordinary.end(),
                                         [&](const Condition* c) { return !holds(pass, *c); });
        if (failed == ordinary.end()) {
            add(option.text);
        } else if (index + 1 == options.size()) {
            result += defaultText;
            logFailedCondition((*failed)->name, written.join(QString()));
        }
    }
    return result;
}

} // namespace

QString datayaGoreKelimeGrubuSec(const Pass& pass, const QString& input)
{
    if (!input.contains(kPrefix))
        return input;
    QString text = input;
    const int passes = GetWordCountInString(kPrefix, text) + 1;
    for (int round = 0; round < passes; ++round) {
        const qsizetype at = text.indexOf(kPrefix);
        if (at < 0)
            break;
        const auto options = optionsOf(text, at + kPrefix.size());
        // A block that is never closed is left as it stands.
        if (!options)
            break;
        const QString filled = resolve(pass, options->first);
        text = text.left(at) + filled + text.mid(options->second);
    }
    return text;
}

} // namespace lurova
