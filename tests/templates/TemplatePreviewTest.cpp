/*
 * Fills templates through previewTemplate from settings alone, without a player.
 */
#include "templates/TemplatePreview.h"
#include "support/Printers.h"

namespace lurova::test {
namespace {

TEST(TemplatePreviewTest, FillsWithTheGivenVariablesAtTheGivenMoment)
{
    PreviewSettings settings;
    settings.now = QDateTime(QDate(2026, 6, 17), QTime(16, 42));
    settings.variables = {{"isim", "IŞIL"}, {"renk", "Mavi"}, {"renk", "MOR"}};
    EXPECT_EQ(previewTemplate("selam {{isim}}, {{renk}} {{tam saat}} {{gun_0}} {{yok}}", settings),
              "Selam Işıl, mor 16:42 Çarşamba {{yok}}");
    settings.language = Language::English;
    EXPECT_EQ(previewTemplate("{{gun_0}} {{isim}}", settings), "Wednesday Işil");
}

} // namespace
} // namespace lurova::test
