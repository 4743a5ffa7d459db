// The stand-in sheet of an outside provider on the app's own server: labelled as local, and it signs in.
#include "app/AppTree.h"
#include "app/ServiceWiring.h"
#include "core/online/LocalProviderMenu.h"
#include "support/WindowHarness.h"

#include <QSignalSpy>

namespace lurova::test {
namespace {

// Tries an empty address first, which must be refused with the sheet still open, then a valid one,
// which must sign in.
TEST(LocalProvider, TheSheetSaysItIsLocalAndSignsIn)
{
    WindowHarness app;
    app.server = {.address = QUrl("http://server.test"), .isOwn = true, .localKey = "key"};
    // Both answers are routed before the sheet is opened, so the sign-in runs without a real
    // server.
    app.http.route("server.test/auth/local", R"({"uid": "u1", "token": "t1"})");
    app.http.route("server.test/auth/user", R"({"uid": "u1", "providers": ["google.com"], "email": ""})");
    QQuickItem* language =
        app.show("import QtQuick\nimport Lurova.Kit\nItem { id: root\n property bool english: false\n"
                 "Binding { target: Tr; property: \"turkish\"; value: !root.english } }");
    ServiceWiring& services = *app.tree().services;
    ASSERT_TRUE(services.accounts.offersLocalProviders());

    auto* sheet = services.menus()->OpenMenu<LocalProviderMenu>();
    ASSERT_TRUE(sheet);
    sheet->Init(services.accounts, "google.com", false);
    QSignalSpy finished(sheet, &LocalProviderMenu::finished);
    app.tap("localProviderContinue");
    // Nothing has been typed yet, so Continue marks the address as invalid, and the texts below
    // are still there to be found.
    EXPECT_TRUE(sheet->invalidEmail());
    app.screenshot("local-provider-tr");
    EXPECT_TRUE(app.findText("yerel bir giriş"));
    language->setProperty("english", true);
    app.screenshot("local-provider-en");
    EXPECT_TRUE(app.findText("local sign-in"));

    app.tap("localProviderEmail");
    app.type("deniz@gmail.com");
    app.tap("localProviderContinue");
    // The sign-in takes several turns of the loop. Waiting ends at the first finished signal or
    // after five seconds.
    ASSERT_TRUE(app.runUntil([&] { return finished.count() == 1; }, 5));
    // The signal's first argument tells whether the sign-in succeeded.
    EXPECT_TRUE(finished.first().first().toBool());
    ASSERT_TRUE(services.accounts.currentUser());
    // Matches the provider list in the routed auth/user answer.
    EXPECT_EQ(services.accounts.currentUser()->providers, QStringList{"google.com"});
    app.run(1);
    EXPECT_FALSE(app.find("localProviderSheet"));
}

} // namespace
} // namespace lurova::test
