/*
 * Builds one fixed Sample and turns a Sample into text, one field to a line. Equal text before and
 * after a trip through a stream means that the printed fields came through. The value holds empty,
 * repeated, null and shared members, and the text keeps these cases visible.
 */
#include "SampleRecord.h"

#include <QStringList>

namespace lurova::test {

Sample sampleValue()
{
    using Step = Sample::Step;
    // The fields counts and note are not set below, so they print as "counts=[]" and "note=null".
    Sample sample;
    sample.id = QStringLiteral("İpek ışık ☕");
    sample.mood = Mood::stormy;
    sample.level = 1.5f;
    sample.ratio = -0.125;
    // This is 2^53 + 1, which a double can't hold: a detour through one would give
    // 9007199254740992.
    sample.big = 9007199254740993;
    sample.flag = true;
    sample.words = {"kahve", "", "kahve"};
    sample.steps = {Step{"bir", 3}, Step{"iki", 1}};
    sample.tags = {"x", "y"};
    sample.row = {std::make_shared<Step>(Step{"r", 2}), nullptr, nullptr};
    sample.levels = {0.25f, -2.0f};
    sample.spare = Step{"yedek", 5};
    sample.first = std::make_shared<Step>(Step{"ortak", 7});
    // Copying the pointer makes both fields hold one object; a second make_shared of an equal Step
    // would print "apart" instead of "same".
    sample.second = sample.first;
    return sample;
}

namespace {

QString describe(const Sample::Step* step)
{
    // Step{"bir", 3} becomes "bir*3".
    return step ? step->text + u'*' + QString::number(step->weight) : QStringLiteral("null");
}

template <class Items, class Describe>
QString describeAll(const Items& items, Describe describeOne)
{
    QStringList parts;
    for (const auto& item : items)
        parts << describeOne(item);
    return u'[' + parts.join(u',') + u']';
}

} // namespace

QString describe(const Sample& sample)
{
    const auto plain = [](const QString& text) { return text; };
    const auto number = [](auto value) { return QString::number(value); };
    const auto step = [](const Sample::Step& item) { return describe(&item); };
    const auto pointer = [](const std::shared_ptr<Sample::Step>& item) { return describe(item.get()); };
    // The "shared" line compares addresses, not contents, and two null pointers count as "apart".
    QStringList lines{
        "id=" + sample.id,
        "mood=" + QString::number(int(sample.mood)),
        "level=" + QString::number(sample.level),
        "ratio=" + QString::number(sample.ratio),
        "big=" + QString::number(sample.big),
        "flag=" + QString(sample.flag ? "True" : "False"),
        "words=" + describeAll(sample.words, plain),
        "steps=" + describeAll(sample.steps, step),
        "counts=" + describeAll(sample.counts, number),
        "tags=" + describeAll(sample.tags, plain),
        "row=" + describeAll(sample.row, pointer),
        "levels=" + describeAll(sample.levels, number),
        "spare=" + describe(sample.spare ? &*sample.spare : nullptr),
        "note=" + sample.note.value_or("null"),
        "first=" + describe(sample.first.get()),
        "second=" + describe(sample.second.get()),
        QString("shared=") + (sample.first && sample.first == sample.second ? "same" : "apart"),
    };
    return lines.join(u'\n') + u'\n';
}

} // namespace lurova::test
