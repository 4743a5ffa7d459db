/*
 * Loads small broken YAML texts and checks the line and the wording of the problem that the loader
 * reports.
 */
#include "content/Tree.h"
#include "content/Report.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace lurova::test {
namespace {

using testing::ElementsAre;

QStringList problemsOf(const char* yaml)
{
    content::Report report;
    content::loadYamlText(yaml, "agac.yaml", report);
    return report.lines();
}

TEST(TreeTest, BrokenYamlAndRepeatedKeysAreToldAtTheirLine)
{
    // The unquoted '?' in the braces of the second line breaks the parse, and the message adds a
    // hint about quotes.
    EXPECT_THAT(
        problemsOf("- ID: bir\n  say: {tr: Ne?, en: What?}\n"),
        ElementsAre("agac.yaml:2: not valid YAML: unknown token (a text that holds ': ', ' #' or '?', or "
                    "starts with a bracket, needs quotes)"));
    EXPECT_THAT(problemsOf("- ID: bir\n  sayac: 3\n  sayac: 4\n"),
                ElementsAre("agac.yaml:3: 'sayac' is written twice"));
}

} // namespace
} // namespace lurova::test
