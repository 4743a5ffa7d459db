#include "ContentFolder.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace lurova::test {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

TEST(CheckTest, TheFixtureContentIsClean)
{
    EXPECT_THAT(ContentFolder().problems(), IsEmpty());
}

struct Fault {
    const char* file;
    std::vector<const char*> lines;
};

TEST(CheckTest, EachFaultIsToldAtItsLine)
{
    const Fault faults[] = {
        {"unknown-field.yaml", {"chats/fault.yaml:3: unknown field 'renk' of Sohbet"}},
        {"duplicate-id.yaml", {"chats/fault.yaml:4: duplicate id 'ikiz', first at chats/fault.yaml:1"}},
        {"broken-link.yaml",
         {"chats/fault.yaml:4: broken link: the timer chat 'yok-boyle' is no chat's id",
          "chats/fault.yaml:8: broken link: the next chat 'hic-yok' is no chat's id"}},
        {"missing-files.yaml",
         {"chats/fault.yaml:3: missing picture 'kayip-resim': no file of that name is under art/",
          "chats/fault.yaml:4: missing sound 'kayip-ses': no file of that name is under media/"}},
        {"missing-language.yaml",
         {"chats/fault.yaml:4: missing language: en", "chats/fault.yaml:6: missing language: en",
          "chats/fault.yaml:9: missing language: 'aciklama' has no English 'aciklamaEng'; write it as tr: "
          "and en:"}},
        {"unserved-mode.yaml",
         {"chats/fault.yaml:5: the mode 'tarot' is reached here, but no chat of it always passes (one whose "
          "only "
          "conditions are its modes and that may repeat)",
          "chats/fault.yaml:6: the mode 'kosullu' is reached here, but no chat of it always passes (one "
          "whose only "
          "conditions are its modes and that may repeat)"}},
        {"upper-case-mode.yaml",
         {"chats/fault.yaml:2: the mode 'Kahve' has upper case; modes are matched exactly and written in "
          "lower case",
          "chats/fault.yaml:8: the mode 'İLK GELİŞ' is reached here, but no chat of it always passes (one "
          "whose "
          "only conditions are its modes and that may repeat)",
          "chats/fault.yaml:8: the mode 'İLK GELİŞ' has upper case; modes are matched exactly and written in "
          "lower "
          "case"}},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.file);
        QStringList expected;
        for (const char* line : fault.lines)
            expected << QString::fromUtf8(line);
        EXPECT_EQ(ContentFolder(QString("faults/") + fault.file).problems(), expected);
    }
}

} // namespace
} // namespace lurova::test
