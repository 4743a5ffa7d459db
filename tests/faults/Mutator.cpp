/*
 * Damages samples by drawing each choice from the one generator behind below(), so the same seed
 * and the same calls give the same damage. json() parses its sample, lets mutateValue() walk down
 * to a few values, and writes the tree back to text. strangeValue() supplies the replacements; two
 * of them are marker strings that json() swaps for raw text after writing. A sample that does not
 * parse goes to bytes(), which works on plain bytes.
 */
#include "Mutator.h"

#include <QtGlobal>

#include <cstring>
#include <limits>

namespace lurova::test {
namespace {

// Both markers travel through the tree as ordinary strings. A sample that held one of them as a
// whole string would have it swapped too.
constexpr const char* kDeep = "@@deep@@";
constexpr const char* kHuge = "@@huge@@";

} // namespace

int faultRounds(int shortRun)
{
    if (!qEnvironmentVariableIsSet("LUROVA_LONG_FAULTS"))
        return shortRun;
    bool numeric = false;
    const int factor = qEnvironmentVariableIntValue("LUROVA_LONG_FAULTS", &numeric);
    // With a short run of 300, the value 4 gives 1200 rounds, while 1 or a word gives 15000.
    return shortRun * (numeric && factor > 1 ? factor : 50);
}

QByteArray Mutator::bytes(QByteArray sample)
{
    static constexpr qint32 kAwkward[] = {
        0, 1, -1, 2, 127, 128, 255, 256, 0x7fff, 0x7fffffff, qint32(0x80000000), 1000000};
    // The number of changes, 1 to 4, is drawn once. The emptiness test is repeated because a
    // truncation at 0 leaves no byte for the next change to index.
    for (std::size_t change = 0, changes = 1 + below(4); change < changes && !sample.isEmpty(); ++change) {
        const qsizetype at = qsizetype(below(sample.size()));
        switch (below(6)) {
        case 0:
            sample[at] = char(sample[at] ^ (1 << below(8)));
            break;
        case 1:
            // The cast keeps the low byte only: 256 writes 0 and 0x7fffffff writes 0xff.
            sample[at] = char(kAwkward[below(std::size(kAwkward))]);
            break;
        case 2:
            // Fewer than four bytes before the end means no change at all. The copy goes through
            // memcpy because the position need not be aligned for a qint32.
            if (at + 4 <= sample.size()) {
                const qint32 value = kAwkward[below(std::size(kAwkward))];
                std::memcpy(sample.data() + at, &value, sizeof value);
            }
            break;
        case 3:
            sample.truncate(at);
            break;
        case 4:
            sample.remove(at, qsizetype(below(16)) + 1);
            break;
        default:
            // mid() stops at the end of the sample, and a drawn length of 0 inserts nothing, so
            // the chunk has 0 to 63 bytes.
            sample.insert(qsizetype(below(sample.size())), sample.mid(at, qsizetype(below(64))));
            break;
        }
    }
    return sample;
}

nlohmann::ordered_json Mutator::strangeValue()
{
    using Json = nlohmann::ordered_json;
    switch (below(13)) {
    case 0:
        return nullptr;
    case 1:
        return std::numeric_limits<std::int64_t>::max();
    case 2:
        return std::numeric_limits<std::int64_t>::min();
    case 3:
        return std::numeric_limits<std::uint64_t>::max();
    case 4:
        return 1e308;
    case 5:
        return -1e308;
    case 6:
        return -1;
    case 7:
        return std::string(below(2) ? "" : "{{ad}} {{bogus, x}} <b>{{");
    case 8:
        return Json::array({1, "two", nullptr});
    case 9:
        return Json::object({{"", 1}, {"x", Json::array()}});
    case 10:
        // Stand for deep nesting and for numbers beyond every type, written into the text after it is made
        // (see json()).
        return std::string(kDeep);
    case 11:
        return std::string(kHuge);
    default:
        return std::string(2000 + below(20000), 'x');
    }
}

void Mutator::mutateValue(nlohmann::ordered_json& value, int depth)
{
    const bool container = value.is_object() || value.is_array();
    // Leaves and empty containers have no child to go down to, so they are replaced on the spot.
    // The depth limit ends the recursion on samples that are nested deeply themselves.
    if (!container || value.empty() || below(4) == 0 || depth > 12) {
        value = strangeValue();
        return;
    }
    const std::size_t index = below(value.size());
    auto child = value.begin();
    // The library's iterators refuse + on an object, so the child is reached by stepping.
    std::advance(child, std::ptrdiff_t(index));
    if (value.is_object() && below(6) == 0) {
        value.erase(child);
        return;
    }
    mutateValue(*child, depth + 1);
}

QByteArray Mutator::json(const QByteArray& sample)
{
    nlohmann::ordered_json value =
        nlohmann::ordered_json::parse(sample.begin(), sample.end(), nullptr, false);
    if (value.is_discarded())
        return bytes(sample);
    // A later change starts from the root again and may land on what an earlier one put there.
    for (std::size_t change = 0, changes = 1 + below(3); change < changes; ++change)
        mutateValue(value, 0);
    // The writer would give up on text that is not UTF-8; a replaced string never is.
    QByteArray text = QByteArray::fromStdString(
        value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    // Deep enough to overflow a reader that recurses without a limit.
    const qsizetype levels = 100 + qsizetype(below(50000));
    // As many closing as opening brackets keep the text valid: three levels give [[[]]].
    const QByteArray deep = QByteArray(levels, '[') + QByteArray(levels, ']');
    static constexpr const char* kHugeNumbers[] = {"1e400", "-1e400",     "123456789012345678901234567890",
                                                   "-0.0",  "4294967296", "2147483648"};
    // The quotes belong to the match, so a bare array or number is left where the string stood. If
    // a marker occurs twice, both places get the same replacement.
    return text.replace(QByteArray("\"") + kDeep + '"', deep)
        .replace(QByteArray("\"") + kHuge + '"', kHugeNumbers[below(std::size(kHugeNumbers))]);
}

QByteArray Mutator::anyJson(const QByteArray& sample)
{
    return below(3) == 0 ? bytes(sample) : json(sample);
}

} // namespace lurova::test
