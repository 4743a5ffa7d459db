#include "support/WindowHarness.h"

namespace lurova::test {
namespace {

const char* const kSampler = R"(
import QtQuick
import Lurova.Kit

Item {
    id: root
    property bool asking: false
    property int pageClosings: 0
    anchors.fill: parent

    ScreenPage {
        title: Tr.t("İyi akşamlar, İpek", "Good evening, İpek")
        subtitle: Tr.t("Bu gece ay senden yana.", "The moon is on your side tonight.")
        onClosed: ++root.pageClosings

        Column {
            width: parent.width
            spacing: Theme.margin

            Overline { label: Tr.t("Senin için", "For you") }
            Card { width: parent.width; height: 120; raised: true; Art { name: "logo"; anchors.centerIn: parent } }
            RichBody { width: parent.width; tagged: "<b>Ay</b> <color=#E8C170>parlıyor</color> <sprite=1> <img src=x>" }
            TextBox { objectName: "name"; width: parent.width; placeholderText: Tr.t("Adın", "Your name") }
            NoteBox { width: parent.width; height: 110; placeholderText: Tr.t("Rüyan", "Your dream") }
            OutlineButton { iconName: "translate"; text: "English"; objectName: "english"; onClicked: Tr.turkish = false }
            GoldButton { objectName: "ask"; width: parent.width; text: Tr.t("Sor", "Ask"); onClicked: root.asking = true }
            Tabs { titles: ["Özet", "Gelen Kutusu", "Fal Hakları"]; dotIndex: 1 }
        }
    }
    Reveal {
        shown: root.asking
        sourceComponent: Notice {
            objectName: "notice"
            art: "logo"
            title: "Hazır mısın?"
            message: "Derin bir nefes al ve sorunu içinden geçir."
            onDismissed: root.asking = false
            GoldButton { width: parent.width; text: "Hazırım" }
        }
    }
})";

TEST(Kit, TakesInputSwitchesLanguageAndGivesEscapeToTheFront)
{
    WindowHarness app;
    const QQuickItem* sampler = app.show(kSampler);
    app.tap("name");
    app.type("Işıl");
    EXPECT_EQ(app.find("name")->property("text").toString(), "Işıl");
    EXPECT_TRUE(app.findText("SENİN İÇİN"));
    app.screenshot("kit-controls");

    app.tap("english");
    EXPECT_TRUE(app.findText("Good evening"));

    app.tap("ask");
    app.screenshot("kit-notice");
    app.key(Qt::Key_Escape);
    app.run(1);
    EXPECT_FALSE(app.find("notice"));
    EXPECT_EQ(sampler->property("pageClosings"), 0);
    app.key(Qt::Key_Escape);
    EXPECT_EQ(sampler->property("pageClosings"), 1);
}

TEST(Kit, TheSceneSurvivesARestart)
{
    WindowHarness app;
    app.tree().start();
    app.run(1);
    app.desktop.restart();
    app.run(1);
    EXPECT_EQ(app.restarts(), 1);
}

} // namespace
} // namespace lurova::test
