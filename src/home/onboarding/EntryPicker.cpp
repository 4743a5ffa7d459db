/*
 * Chooses an entry in two passes over the same list. The first is deterministic, and the number of
 * conditions on its pick sets the range of the random draws in the second. Both split an entry's
 * conditions into numeric ranges and stored values and depend on the order of the entries. The
 * result points into the caller's vector, so it lasts only as long as that vector is left
 * unchanged.
 */
#include "home/onboarding/EntryPicker.h"

#include "platform/Random.h"

#include <map>

namespace lurova {

namespace {

// rangesHold builds these names from a stem plus "min" or "max", so a new range needs both a pair
// here and a test there.
const QStringList kRangeNames = {"yasmin", "yasmax", "gunmin", "gunmax", "saatmin", "saatmax"};

// An entry's conditions, split into its ranges (last occurrence counts) and its value conditions.
struct Conditions {
    std::map<QString, QString> ranges;
    // These point into the entry, which must outlive this object.
    std::vector<const ChatDegiskeni*> values;
    // Counts ranges and values together, repeated names included.
    int count = 0;

    explicit Conditions(const TerminalSohbet& entry)
    {
        count = static_cast<int>(entry.gerekenDegiskenler.size());
        for (const ChatDegiskeni& condition : entry.gerekenDegiskenler) {
            if (kRangeNames.contains(condition.degiskenAdi))
                ranges[condition.degiskenAdi] = condition.degiskenDegeri;
            else
                values.push_back(&condition);
        }
    }

    // A missing or unreadable bound leaves its side open: 0 below, 1000 above. An upper bound of 0
    // also counts as open.
    int bound(const QString& name, bool upper) const
    {
        const auto found = ranges.find(name);
        bool ok = false;
        const int value = found == ranges.end() ? 0 : found->second.toInt(&ok);
        if (upper)
            return ok && value != 0 ? value : 1000;
        return ok ? value : 0;
    }

    bool rangesHold(const EntryPicker::Facts& facts) const
    {
        // The upper bound is exclusive: "yasmin" 18 with "yasmax" 25 admits 18 to 24.
        const auto within = [&](const char* stem, int value) {
            const QString name = QString::fromLatin1(stem);
            return bound(name + "min", false) <= value && value < bound(name + "max", true);
        };
        return within("yas", facts.age) && within("gun", facts.dayGap) && within("saat", facts.hour);
    }
};

// Turns dotless ı into i, so that spellings differing only in that letter compare equal.
QString foldDotless(QString text)
{
    return text.replace(QChar(0x131), QLatin1Char('i'));
}

QString lowered(const QString& text)
{
    return toLower(text, Language::Turkish);
}

enum class Holds { no, directly, byAlternative };

// Whether every value condition holds; how the last one did.
Holds valueConditionsHold(const Conditions& conditions, const EntryPicker::Facts& facts, bool fold)
{
    // Conditions with the same name are alternatives, while different names must all hold. With x
    // = "a" and x = "b" and "a" stored, the first holds directly and the second by alternative, so
    // the result is byAlternative. An empty list would give `no`, so callers handle that case
    // first.
    Holds last = Holds::no;
    for (const ChatDegiskeni* condition : conditions.values) {
        const QString stored = facts.variable(condition->degiskenAdi);
        const bool direct = fold ? foldDotless(lowered(condition->degiskenDegeri)) == foldDotless(stored)
                                 : lowered(condition->degiskenDegeri) == stored;
        if (direct) {
            last = Holds::directly;
            continue;
        }
        bool alternative = false;
        for (const ChatDegiskeni* other : conditions.values) {
            if (other->degiskenAdi != condition->degiskenAdi)
                continue;
            const QString value = fold ? other->degiskenDegeri : lowered(other->degiskenDegeri);
            if (value == stored) {
                alternative = true;
                break;
            }
        }
        if (!alternative)
            return Holds::no;
        last = Holds::byAlternative;
    }
    return last;
}

int conditionCount(const TerminalSohbet* entry)
{
    return entry ? static_cast<int>(entry->gerekenDegiskenler.size()) : 0;
}

} // namespace

EntryPicker::EntryPicker(const std::vector<TerminalSohbet>& entries, Random& random)
    : m_entries(entries), m_random(random)
{}

const TerminalSohbet* EntryPicker::FindSohbetBest(const QString& label, const Facts& facts) const
{
    const TerminalSohbet* pick = nullptr;
    for (const TerminalSohbet& entry : m_entries) {
        if (entry.etiket != label)
            continue;
        const Conditions conditions(entry);
        if (conditions.count == 0) {
            // An entry without conditions is only a fallback: the first one counts, and only while
            // nothing else is picked.
            if (!pick)
                pick = &entry;
            continue;
        }
        if (!conditions.rangesHold(facts))
            continue;
        if (conditions.values.empty()) {
            // An entry with ranges alone replaces the pick whatever its count, so the last such
            // entry wins over those before it.
            pick = &entry;
            continue;
        }
        if (valueConditionsHold(conditions, facts, true) == Holds::no)
            continue;
        // Only a strictly higher count replaces the pick; on a tie the earlier entry stays.
        if (!pick || conditionCount(pick) < conditions.count)
            pick = &entry;
    }
    return pick;
}

const TerminalSohbet* EntryPicker::FindSohbetWithChance(const QString& label, const TerminalSohbet* best,
                                                        const Facts& facts) const
{
    const int ceiling = conditionCount(best);
    // The more conditions an entry has, the more draws fall below its count. Draws start at 1, so
    // an entry with a single condition never wins by one.
    const auto draw = [&] { return ceiling == 0 ? 1 : m_random.integer(1, ceiling + 1); };
    const TerminalSohbet* pick = nullptr;
    for (const TerminalSohbet& entry : m_entries) {
        if (entry.etiket != label)
            continue;
        const Conditions conditions(entry);
        if (conditions.count == 0) {
            if (!pick)
                pick = &entry;
            continue;
        }
        if (!conditions.rangesHold(facts))
            continue;
        if (conditions.values.empty()) {
            if (draw() < conditions.count)
                pick = &entry;
            continue;
        }
        // Unlike the first pass, ı and i stay distinct here, so an entry can qualify there and
        // fail here.
        const Holds holds = valueConditionsHold(conditions, facts, false);
        if (holds == Holds::no)
            continue;
        // The first match needs no luck when nothing is picked yet. Later ones need a draw if
        // their last condition held directly, or a higher count than the pick if it held by
        // alternative.
        if (!pick)
            pick = &entry;
        else if (holds == Holds::directly ? draw() < conditions.count
                                          : conditionCount(pick) < conditions.count)
            pick = &entry;
    }
    return pick;
}

const TerminalSohbet* EntryPicker::FindSohbet(const QString& label, const Facts& facts,
                                              Language language) const
{
    const TerminalSohbet* best = FindSohbetBest(label, facts);
    // Must follow the first pass, whose pick sets the range of the draws.
    const TerminalSohbet* chance = FindSohbetWithChance(label, best, facts);
    if (chance && !chance->AciklamaByLanguage(language).empty())
        return chance;
    return best;
}

} // namespace lurova
