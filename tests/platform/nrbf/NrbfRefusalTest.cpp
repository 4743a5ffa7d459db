// Streams come from outside: none may crash the reader, hang it or make it take memory out of proportion.
#include "SampleRecord.h"
#include "model/RecordNrbf.h"
#include "platform/Files.h"
#include "platform/nrbf/NrbfJson.h"
#include "support/Printers.h"
#include "support/TestEnvironment.h"

#include <functional>
#include <random>

namespace lurova::test {

// Records that can hold themselves, which no honest stream of ours makes loop.
struct Node {
    QString label;
    // A shared pointer, so a stream can make a node lead back to itself.
    std::shared_ptr<Node> next;
};
struct Tree {
    QString label;
    // Held by value, so an object that a stream refers to twice has to be filled in twice. This is
    // what lets a small stream grow into a large tree.
    std::vector<Tree> children;
};

} // namespace lurova::test

LUROVA_RECORD(lurova::test::Node, "Node", label, next)
LUROVA_RECORD(lurova::test::Tree, "Tree", label, children)

namespace lurova::test {
namespace {

using namespace nrbf;
using testing::HasSubstr;

// The names and the types go together by position: "text" is a string and "weight" a 32-bit
// integer.
const ClassShape kStep{"Sample+Step",
                       false,
                       {"text", "weight"},
                       {{BinaryType::string}, {BinaryType::primitive, Primitive::int32}}};
// Its only member may be any object, so a box can hold another box.
const ClassShape kBox{"Box", false, {"inner"}, {{BinaryType::object}}};
// A class that none of the records here uses; its name alone must be enough for a refusal.
const ClassShape kEvil{"System.Diagnostics.Process", true, {}, {}};

// Ids of hand-made objects stay clear of those that the writer hands out itself.
constexpr qint32 kFirstId = 100;

// The root's id goes into the header before the body is written and is not compared with it. A
// case can therefore name a root that never appears.
QByteArray stream(qint32 rootId, const std::function<void(StreamWriter&)>& body)
{
    StreamWriter out(kRecordLibrary);
    out.header(rootId);
    body(out);
    return out.finish();
}

// What the reader or the binding says of a stream, or "" when it read.
template <class T>
QString refusalOf(const QByteArray& bytes)
{
    const auto read = readNrbf<T>(bytes);
    return read.ok() ? QString() : read.error().message;
}

// Takes the way without a record type: first the general document, then its JSON form. Either step
// may refuse, and the first reason is returned.
QString jsonRefusalOf(const QByteArray& bytes, const ClassSet& classes)
{
    const auto document = Document::read(bytes, classes);
    if (!document)
        return document.error().message;
    const auto json = toJson(*document);
    return json.ok() ? QString() : json.error().message;
}

// Calls the function with 0 up to count - 1 within one stream. Its root is the object with
// kFirstId, so step 0 has to write that one.
QByteArray steps(int count, const std::function<void(StreamWriter&, int)>& each)
{
    return stream(kFirstId, [&](StreamWriter& out) {
        for (int i = 0; i < count; ++i)
            each(out, i);
    });
}

// Sixteen trees, each holding the next one twice: a tree of 65,536 if every use were filled in.
QByteArray doublingTrees()
{
    const ClassShape& tree = nrbf::detail::shapeOf<Tree>();
    const ClassShape& list = nrbf::detail::shapeOf<std::vector<Tree>>();
    constexpr int kLevels = 16;
    return steps(kLevels, [&](StreamWriter& out, int level) {
        const bool last = level == kLevels - 1;
        // Each level takes three ids: the tree, its list and the list's array. Level 0 has 100,
        // 101 and 102, and both entries of its array refer to 103, the tree of level 1.
        const qint32 id = kFirstId + 3 * level;
        out.beginObject(tree, id);
        out.nulls(1);
        out.reference(id + 1);
        out.beginObject(list, id + 1);
        out.reference(id + 2);
        // The list's count, followed by its version. The last level claims no entries and has an
        // empty array, so no reference leads past the end.
        out.primitive(qint32(last ? 0 : 2));
        out.primitive(qint32(0));
        out.objectArray(id + 2, nrbf::detail::memberType<Tree>(), last ? 0 : 2);
        for (int i = 0; !last && i < 2; ++i)
            out.reference(id + 3);
    });
}

TEST(NrbfRefusalTest, BrokenStreamsAreRefusedWithAReason)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    // Each entry pairs a stream with a part of the message expected for it. The array of 1 << 30
    // integers would need 4 GiB, so its length has to be refused against the bytes that are there,
    // before memory is taken for it.
    const Case cases[] = {
        {"not a stream", "PK\x03\x04 a zip file", "does not start with a header"},
        {"an unexpected class", stream(kFirstId, [](StreamWriter& out) { out.beginObject(kEvil, kFirstId); }),
         "class System.Diagnostics.Process is not expected"},
        {"a dangling reference",
         stream(kFirstId,
                [](StreamWriter& out) {
                    out.beginObject(kStep, kFirstId);
                    // Stands where the text belongs, but no object with the id 99 is ever written.
                    out.reference(99);
                    out.primitive(qint32(1));
                }),
         "a reference leads to missing object 99"},
        {"no root", stream(7, [](StreamWriter& out) { out.stringArray(kFirstId, 0); }),
         "the root object 7 is missing"},
        {"an array longer than the stream",
         stream(kFirstId, [](StreamWriter& out) { out.primitiveArray(kFirstId, Primitive::int32, 1 << 30); }),
         "does not fit in the stream"},
        {"a run of nulls past its array",
         stream(kFirstId,
                [](StreamWriter& out) {
                    out.stringArray(kFirstId, 2);
                    // Three nulls for an array with two places.
                    out.nulls(3);
                }),
         "overflows its array"},
        {"one id for two objects",
         stream(1,
                [](StreamWriter& out) {
                    // Takes the id 1 by hand. The writer numbers its own strings from 1 as well,
                    // so the string that follows claims the same id.
                    out.stringArray(1, 1);
                    out.string("first id again");
                }),
         "object 1 appears twice"},
    };
    for (const Case& each : cases)
        EXPECT_THAT(refusalOf<Sample>(each.bytes).toStdString(), HasSubstr(each.reason)) << each.name;
}

TEST(NrbfRefusalTest, EveryCutOfAStreamIsRefused)
{
    const QByteArray whole = writeNrbf(sampleValue());
    // Runs from the empty stream up to the one that lacks only its last byte, so a reader that
    // stops once it has all the fields would fail here.
    for (qsizetype length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(readNrbf<Sample>(whole.first(length)).ok()) << length;
}

TEST(NrbfRefusalTest, AListMayNotClaimMoreThanItHolds)
{
    const QByteArray bytes = stream(kFirstId, [](StreamWriter& out) {
        out.beginObject(nrbf::detail::shapeOf<std::vector<QString>>(), kFirstId);
        // The members of a list in order: its array, its count and its version. The count says 5
        // while the array has 2 entries, and neither the binding nor the JSON form may believe it.
        out.reference(kFirstId + 1);
        out.primitive(qint32(5));
        out.primitive(qint32(0));
        out.stringArray(kFirstId + 1, 2);
        out.string("a");
        out.string("b");
    });
    EXPECT_EQ(refusalOf<std::vector<QString>>(bytes), "a list claims 5 entries but holds 2");
    EXPECT_EQ(jsonRefusalOf(bytes, nrbfClasses<std::vector<QString>>()),
              "a list claims 5 entries but holds 2");
}

TEST(NrbfRefusalTest, LoopsAndRunawaySharingAreRefused)
{
    const QByteArray loop = stream(kFirstId, [](StreamWriter& out) {
        out.beginObject(nrbf::detail::shapeOf<Node>(), kFirstId);
        out.nulls(1);
        // The node's next is the node itself. The binding notices the loop, while the JSON form
        // follows it until its limit on depth.
        out.reference(kFirstId);
    });
    EXPECT_THAT(refusalOf<Node>(loop).toStdString(), HasSubstr("contains itself"));
    EXPECT_THAT(jsonRefusalOf(loop, nrbfClasses<Node>()).toStdString(), HasSubstr("nest deeper"));

    // Each box is written directly as the member of the one before it, so the stream nests 100
    // deep and passes the limit of 64. The refusal comes from the reading itself, before any
    // binding.
    const QByteArray boxes =
        steps(100, [](StreamWriter& out, int level) { out.beginObject(kBox, kFirstId + level); });
    EXPECT_THAT(Document::read(boxes, ClassSet{"Box"}).error().message.toStdString(),
                HasSubstr("nest deeper than 64"));

    // There is no loop here and the depth stays low, so only a limit on the number of uses can
    // stop the doubling.
    EXPECT_THAT(refusalOf<Tree>(doublingTrees()).toStdString(), HasSubstr("refers to its objects too often"));
    EXPECT_THAT(jsonRefusalOf(doublingTrees(), nrbfClasses<Tree>()).toStdString(), HasSubstr("too often"));
}

TEST(NrbfRefusalTest, ARootOfAnotherTypeIsRefused)
{
    using Package = lurova::Array<std::shared_ptr<Sample>>;
    EXPECT_THAT(refusalOf<Package>(writeNrbf(sampleValue())).toStdString(),
                HasSubstr("an array holds something else"));
    // The stream does hold steps, but its root is a Sample, a class that a reader of Step does not
    // expect.
    EXPECT_THAT(refusalOf<Sample::Step>(writeNrbf(sampleValue())).toStdString(),
                HasSubstr("is not expected"));
}

// Thousands of damaged copies of real streams: each must be read or refused, never crash. Under the
// sanitizers this also proves that no read strays outside its buffer.
TEST(NrbfRefusalTest, DamagedStreamsNeverCrash)
{
    using Package = lurova::Array<std::shared_ptr<Sample>>;
    const QByteArray seeds[] = {
        writeNrbf(sampleValue()),
        readFile(fixturePath("platform/nrbf/fixtures/peer-sample.bin")).value_or(QByteArray()),
        writeNrbf(Package{std::make_shared<Sample>(sampleValue()), nullptr}),
        doublingTrees(),
    };
    // Values at the edges of bytes and of 32-bit integers, with 100 and 101 as ids that the tree
    // stream really uses.
    const qint32 awkward[] = {0, 1, -1, 2, 255, 256, 0x7fffffff, qint32(0x80000000), 100, 101};
    // A fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 random(20261229);
    // A bound of 0 is treated as 1 and gives 0, which avoids a division by zero.
    const auto below = [&](qsizetype bound) { return qsizetype(random() % std::max<qsizetype>(bound, 1)); };

    int refused = 0;
    constexpr int kRounds = 10000;
    for (int round = 0; round < kRounds; ++round) {
        // Works on a copy, so the four seeds stay whole; each serves 2,500 of the 10,000 rounds.
        QByteArray bytes = seeds[round % std::size(seeds)];
        // Makes one to four changes, and stops early when a cut has left nothing to change.
        for (int change = 0, changes = 1 + int(below(4)); change < changes && !bytes.isEmpty(); ++change) {
            const qsizetype at = below(bytes.size());
            switch (below(5)) {
            case 0:
                bytes[at] = char(bytes[at] ^ (1 << below(8)));
                break;
            case 1:
                // Keeps only the low byte of the value: 256 becomes 0.
                bytes[at] = char(awkward[below(std::size(awkward))]);
                break;
            case 2: {
                const qint32 value = awkward[below(std::size(awkward))];
                // A value of four bytes that would pass the end is left out, so this round may
                // change less.
                if (at + 4 <= bytes.size())
                    std::memcpy(bytes.data() + at, &value, 4);
                break;
            }
            case 3:
                bytes.truncate(at);
                break;
            default:
                // Repeats up to 63 bytes of the stream at another place, which can double records
                // and ids; near the end mid returns fewer.
                bytes.insert(below(bytes.size()), bytes.mid(at, below(64)));
                break;
            }
        }
        refused += readNrbf<Sample>(bytes).ok() ? 0 : 1;
        // The results of these three are not used: the same bytes only have to pass through the
        // other readers without a crash. Only the reads as Sample are counted.
        readNrbf<Package>(bytes);
        readNrbf<Tree>(bytes);
        jsonRefusalOf(bytes, nrbfClasses<Sample>());
    }
    // Not all rounds can be expected to fail, since a changed letter inside a text still reads. A
    // low count would mean that damage goes unnoticed.
    EXPECT_GT(refused, kRounds / 2) << "most damage is noticed";
}

} // namespace
} // namespace lurova::test
