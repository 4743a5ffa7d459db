/*
 * Calls the render command in-process with string streams in place of the console, and checks its
 * exit code and both outputs.
 */
#include "content/Render.h"
#include "support/Printers.h"

namespace lurova::test {
namespace {

struct Rendered {
    int code;
    QString out;
    QString err;
};

Rendered render(const QStringList& arguments)
{
    Rendered result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.code = content::runRender(arguments, out, err);
    return result;
}

TEST(RenderTest, PrintsTheFilledTextAndALineFeed)
{
    // A variable splits at its first '=', so "not=a=b" gives 'not' the value "a=b". The name ALİ
    // comes out as Ali, the sentence gains its capital, and the unknown {{yok}} stays as written.
    const Rendered rendered = render({"--lang", "tr", "--now", "2026-06-17T16:42:00", "--var", "isim=ALİ",
                                      "--var", "not=a=b", "merhaba {{isim}}, {{tam saat}} {{not}} {{yok}}"});
    EXPECT_EQ(rendered.code, 0);
    EXPECT_EQ(rendered.out, "Merhaba Ali, 16:42 a=b {{yok}}\n");
    EXPECT_EQ(render({"--now", "2026-08-03T09:00:00", "--lang", "en", "{{simdiki ay}} {{gun_0}}"}).out,
              "August Monday\n");
}

TEST(RenderTest, RefusesWhatItCannotRead)
{
    // In order: an unknown language, an unreadable time, a variable without a name, no text, no
    // time, and two texts.
    const QStringList wrong[] = {
        {"--lang", "de", "--now", "2026-06-17T16:42:00", "x"},
        {"--lang", "tr", "--now", "dün", "x"},
        {"--lang", "tr", "--now", "2026-06-17T16:42:00", "--var", "=x", "x"},
        {"--lang", "tr", "--now", "2026-06-17T16:42:00"},
        {"--lang", "tr", "x"},
        {"--lang", "tr", "--now", "2026-06-17T16:42:00", "x", "y"},
    };
    for (const QStringList& arguments : wrong) {
        const Rendered rendered = render(arguments);
        // The joined arguments tell which row failed.
        EXPECT_EQ(rendered.code, 2) << arguments.join(' ');
        EXPECT_TRUE(rendered.out.isEmpty());
        EXPECT_TRUE(rendered.err.contains("usage:"));
    }
}

} // namespace
} // namespace lurova::test
