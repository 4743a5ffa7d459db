/*
 * Follows one shown text as SetLanguage takes it from Turkish to English and back.
 */
#include "app/AppTree.h"
#include "app/StateWiring.h"
#include "support/WindowHarness.h"

namespace lurova::test {
namespace {

TEST(Language, InterfaceTextsSwitchWhileShown)
{
    WindowHarness app;
    app.tree();
    app.show(R"(
import QtQuick
import Lurova.Kit
Text { text: Tr.t("Kapat", "Close") + " " + Tr.upper("ipek") }
)");
    EXPECT_TRUE(app.findText("Kapat İPEK"));

    // Index 1 is English and 0 Turkish. Upper-casing follows too, so the dotted İ of İPEK becomes
    // a plain I.
    app.tree().state->language()->SetLanguage(1);
    app.step();
    EXPECT_TRUE(app.findText("Close IPEK"));

    app.tree().state->language()->SetLanguage(0);
    app.step();
    EXPECT_TRUE(app.findText("Kapat İPEK"));
}

} // namespace
} // namespace lurova::test
