/*
 * Builds QML samplers from strings, shows them in a WindowHarness window and drives them with
 * taps, keys and typed text. The language samplers have a root item whose id is root, and
 * sampler() puts the shared language property and binding into their %1 mark. Tests then read
 * results back through root properties such as taps or pageClosings, through signal spies on C++
 * objects, or by looking items up by objectName. Pictures are saved along the way, and
 * unnamedControls() walks the scene for controls without an accessible name. Timed changes need
 * app.run() or app.step() before they are checked.
 */
#include "KitMenus.h"
#include "app/ServiceWiring.h"
#include "core/kit/AdvancedGraph.h"
#include "core/kit/DoubleTapButton.h"
#include "support/WindowHarness.h"

#include <QAccessible>
#include <QDeadlineTimer>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace lurova::test {
namespace {

// Every sampler flips the language through its `english` property.
const char* const kLanguage = R"(
    property bool english: false
    Binding { target: Tr; property: "turkish"; value: !root.english }
)";

// The notice is driven by root.asking alone: the Ask button sets it, and onDismissed clears it so
// that Reveal can take the notice away. pageClosings counts the times the page itself is asked to
// close, which tells an Escape that reached the page from one the notice took.
const char* const kSampler = R"(
import QtQuick
import Lurova.Kit

Item {
    id: root
    %1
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
            RichBody { width: parent.width; tagged: "<b>Ay</b> <color=#E8C170>parlıyor</color> <sprite=10> <img src=x>" }
            TextBox { objectName: "name"; width: parent.width; placeholderText: Tr.t("Adın", "Your name") }
            NoteBox { width: parent.width; height: 110; placeholderText: Tr.t("Rüyan", "Your dream") }
            OutlineButton { iconName: "translate"; text: "English"; objectName: "english"; onClicked: root.english = true }
            GoldButton { objectName: "ask"; width: parent.width; text: Tr.t("Sor", "Ask"); onClicked: root.asking = true }
            Tabs { titles: [Tr.t("Özet", "Summary"), Tr.t("Gelen Kutusu", "Inbox"), Tr.t("Fal Hakları", "Readings")]; dotIndex: 1 }
        }
    }
    Reveal {
        shown: root.asking
        sourceComponent: Notice {
            objectName: "notice"
            art: "logo"
            title: Tr.t("Hazır mısın?", "Are you ready?")
            message: Tr.t("Derin bir nefes al ve sorunu içinden geçir.", "Take a deep breath and think of your question.")
            onDismissed: root.asking = false
            GoldButton { width: parent.width; text: Tr.t("Hazırım", "I am ready") }
        }
    }
})";

// The percent signs in the size tags are followed by > and not by a digit, so arg() replaces %1
// and leaves them alone. The \n marks stay as two characters in the raw string and become line
// breaks when QML reads its own literals.
const char* const kTexts = R"(
import QtQuick
import Lurova.Kit

Item {
    id: root
    %1
    anchors.fill: parent

    ScreenPage {
        title: Tr.t("Yazılar", "Texts")
        subtitle: Tr.t("Başlık, gövde ve etiketler", "Titles, body and tags")

        Column {
            width: parent.width
            spacing: Theme.margin

            Overline { label: Tr.t("İşaretli metin", "Tagged text") }
            RichBody {
                objectName: "rich"
                width: parent.width
                tagged: Tr.t("<b>Kalın</b>, <i>eğik</i>, <u>altı çizili</u>, <s>üstü çizili</s>.\n<color=red>Kırmızı</color> <color=green>yeşil</color> <color=yellow>sarı</color> <color=cyan>camgöbeği</color> <color=#9B7BFF80>yarı saydam</color>\n<size=150%>Büyük</size> <size=80%>küçük</size> <sprite=7> <sprite=13> <sprite=101>\nBir <etiket> ve 2 < 3 & 4 > 1 olduğu gibi kalır.",
                             "<b>Bold</b>, <i>italic</i>, <u>underlined</u>, <s>struck</s>.\n<color=red>Red</color> <color=green>green</color> <color=yellow>yellow</color> <color=cyan>cyan</color> <color=#9B7BFF80>half clear</color>\n<size=150%>Large</size> <size=80%>small</size> <sprite=7> <sprite=13> <sprite=101>\nA <tag> and 2 < 3 & 4 > 1 stay as they are.")
            }
            Title { width: parent.width; text: Tr.t("Kahve Falı", "Coffee Reading") }
            Body { width: parent.width; text: Tr.t("Fincanında uzun bir yol ve bir kuş var. <b>bu kalın değil</b>", "A long road and a bird in your cup. <b>not bold</b>") }
            Caption { width: parent.width; text: Tr.t("26 Aralık · 12 dakika kaldı", "26 December · 12 minutes left") }
            Overline { label: Tr.t("Simgeler ve resimler", "Icons and pictures") }
            Row {
                spacing: Theme.margin
                Repeater {
                    model: ["auto_awesome", "nightlight", "local_cafe", "style", "visibility", "favorite"]
                    Icon { required property string modelData; name: modelData; color: Theme.gold; size: 32 }
                }
            }
            Row {
                spacing: Theme.margin
                Repeater {
                    model: ["coin", "diamond", "sparkle", "logo"]
                    Art { required property string modelData; name: modelData; width: 56; height: 56 }
                }
                LocalizationImage { objectName: "localized"; width: 56; height: 56; turkishImage: "coin"; englishImage: "diamond" }
            }
        }
    }
})";

// Two tests share this page and count presses of the gold button through root.taps. The tabs start
// at index 1, so choosing the first one is a real change, and onChosen has to write currentIndex
// back for the choice to show in that property.
const char* const kButtons = R"(
import QtQuick
import Lurova.Kit

Item {
    id: root
    %1
    property int taps: 0
    anchors.fill: parent

    ScreenPage {
        title: Tr.t("Düğmeler", "Buttons")

        Column {
            width: parent.width
            spacing: Theme.margin

            GoldButton { objectName: "gold"; width: parent.width; text: Tr.t("Lurova ile konuş", "Talk to Lurova"); onClicked: ++root.taps }
            OutlineButton { objectName: "outline"; anchors.horizontalCenter: parent.horizontalCenter; text: Tr.t("Konuyu değiştir", "Change the subject") }
            Row {
                spacing: Theme.gap
                PillButton { iconName: "bolt"; text: Tr.t("Hızlandır", "Speed up") }
                PillButton { text: Tr.t("Kapalı", "Off"); enabled: false }
                IconButton { objectName: "share"; iconName: "share"; text: Tr.t("Paylaş", "Share") }
                IconButton { iconName: "close"; text: Tr.t("Kapat", "Close") }
            }
            Overline { label: Tr.t("Kartlar", "Cards") }
            Row {
                spacing: Theme.gap
                Repeater {
                    model: [["local_cafe", Tr.t("Kahve Falı", "Coffee")], ["style", "Tarot"], ["visibility", Tr.t("Yüz Falı", "Face")]]
                    Tappable {
                        id: tile
                        required property var modelData
                        width: 140; height: 140
                        text: modelData[1]
                        background: Card { raised: true; radius: tile.radius }
                        contentItem: Column {
                            spacing: 10
                            topPadding: 24
                            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: tile.modelData[0]; color: Theme.gold; size: 48 }
                            Body { anchors.horizontalCenter: parent.horizontalCenter; text: tile.text; font.pixelSize: Theme.smallSize; Accessible.ignored: true }
                        }
                    }
                }
            }
            Tabs { objectName: "tabs"; width: parent.width; titles: [Tr.t("Özet", "Summary"), Tr.t("Gelen Kutusu", "Inbox"), Tr.t("Fal Hakları", "Readings")]; currentIndex: 1; dotIndex: 2; onChosen: index => currentIndex = index }
            Overline { label: Tr.t("Girdiler", "Inputs") }
            TextBox { objectName: "typed"; width: parent.width; placeholderText: Tr.t("Doğum şehrin", "Your birth city") }
            TextBox { width: parent.width; text: "İstanbul"; placeholderText: Tr.t("Şehir", "City") }
            NoteBox { width: parent.width; height: 120; placeholderText: Tr.t("Rüyanı anlat…", "Tell your dream…") }
        }
    }
})";

// Both required properties must be given when the page is shown, because QML refuses to create an
// item whose required properties are unset. The tabs and the panel manager share one index:
// currentIndex reads pages.ActivePanelIndex, and onChosen writes to it and not to currentIndex,
// which keeps that binding alive.
const char* const kMotion = R"(
import QtQuick
import Lurova.Kit

Item {
    id: root
    %1
    required property AdvancedGraph graph
    required property DoubleTapButton doubleTap
    property bool docked: false
    anchors.fill: parent

    ScreenPage {
        title: Tr.t("Hareket", "Motion")

        Column {
            width: parent.width
            spacing: Theme.margin

            Card {
                width: parent.width
                height: 190
                Row {
                    anchors.centerIn: parent
                    spacing: 44
                    Column {
                        spacing: 10
                        RingChart { objectName: "ring"; graph: root.graph; anchors.horizontalCenter: parent.horizontalCenter }
                        Caption { text: Tr.t("Element", "Element"); anchors.horizontalCenter: parent.horizontalCenter }
                    }
                    Column {
                        spacing: 10
                        Spinner { anchors.horizontalCenter: parent.horizontalCenter; width: 76; height: 76 }
                        Caption { text: Tr.t("Bekleniyor", "Waiting"); anchors.horizontalCenter: parent.horizontalCenter }
                    }
                    Column {
                        spacing: 10
                        Arc { width: 76; height: 76; start: 0; sweep: 250; thickness: 6; color: Theme.turquoise; anchors.horizontalCenter: parent.horizontalCenter }
                        Caption { text: Tr.t("12 dakika", "12 minutes"); anchors.horizontalCenter: parent.horizontalCenter }
                    }
                }
            }
            Card {
                objectName: "doubleTapCard"
                width: parent.width
                height: 90
                Body { anchors.centerIn: parent; text: Tr.t("Beğenmek için iki kez dokun", "Tap twice to like") }
                DoubleTapArea { button: root.doubleTap }
            }
            Tabs {
                objectName: "pageTabs"
                width: parent.width
                titles: [Tr.t("Geçmiş", "Past"), Tr.t("Şimdi", "Present"), Tr.t("Gelecek", "Future")]
                currentIndex: pages.ActivePanelIndex
                onChosen: index => pages.ActivePanelIndex = index
            }
            Item {
                width: parent.width
                height: 60
                Body { id: past; objectName: "past"; anchors.centerIn: parent; text: Tr.t("Ay geçmişinde parlıyor.", "The moon shines in your past.") }
                Body { id: present; objectName: "present"; anchors.centerIn: parent; visible: false; text: Tr.t("Bugün yıldızlar sakin.", "The stars are calm today.") }
                Body { id: future; objectName: "future"; anchors.centerIn: parent; visible: false; text: Tr.t("Yakında bir haber var.", "News is on its way.") }
                UIPanelManager { id: pages; panels: [past, present, future] }
            }
            GoldButton { objectName: "openDock"; width: parent.width; text: Tr.t("Kartları aç", "Open the cards"); onClicked: root.docked = true }
        }
    }
    Dock {
        objectName: "dock"
        shown: root.docked
        Item {
            BackHandler { onActivated: root.docked = false }
            Column {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                spacing: Theme.margin
                Title { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: Tr.t("Üç kart seç", "Pick three cards") }
                Caption { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: Tr.t("Geçmiş, şimdi ve gelecek", "Past, present and future") }
                OutlineButton { anchors.horizontalCenter: parent.horizontalCenter; text: Tr.t("Konuyu değiştir", "Change the subject"); onClicked: root.docked = false }
            }
        }
    }
})";

// Each text passed in needs a %1 inside its root item and the id root, since the inserted binding
// reads root.english.
QString sampler(const char* qml)
{
    // QString reads the char array as UTF-8, which the Turkish letters in the samplers depend on.
    return QString(qml).arg(kLanguage);
}

// Controls that a person can act on must say what they are.
QStringList unnamedControls(WindowHarness& app)
{
    // An entry is the class name and the objectName, so a failed expectation prints which control
    // lacks its name. The objectName part is blank for controls that have none.
    QStringList unnamed;
    // A std::function and not auto, because the lambda calls itself by name for the children.
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        // Returning here skips the whole subtree. That matters for opacity: a child of a fully
        // transparent item still reports its own opacity as 1, though nobody can see it.
        if (!item->isVisible() || item->opacity() == 0)
            return;
        // Items without an accessible interface give null here. They are not reported, but their
        // children are still visited below, since a plain layout item may hold buttons.
        if (QAccessibleInterface* control = QAccessible::queryAccessibleInterface(item)) {
            const QAccessible::Role role = control->role();
            // Static texts, pictures and containers have other roles and may go without a name.
            const bool actionable = role == QAccessible::Button || role == QAccessible::EditableText ||
                                    role == QAccessible::PageTab;
            // Trimming makes a name of nothing but spaces count as missing.
            if (actionable && control->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << QString("%1 %2").arg(item->metaObject()->className(), item->objectName());
        }
        // childItems() follows the visual tree, so items reparented into another item are met
        // where they are drawn.
        for (QQuickItem* child : item->childItems())
            visit(child);
    };
    // Starting at the window's content item and not at the sampler also covers sheets and notices
    // that are drawn outside it.
    visit(app.window().contentItem());
    return unnamed;
}

// Turkish first, then English, each checked for names and saved as <name>-tr and <name>-en.
void screenshotBothLanguages(WindowHarness& app, QQuickItem* sampler, const QString& name)
{
    // Set explicitly and not assumed, because an earlier call on the same sampler leaves it in
    // English. The motion test relies on this when it calls twice.
    sampler->setProperty("english", false);
    app.screenshot(name + "-tr");
    EXPECT_THAT(unnamedControls(app), testing::IsEmpty()) << name.toStdString();
    // The sampler stays in English after this function returns, so whatever a test looks up next
    // must be the English text.
    sampler->setProperty("english", true);
    app.screenshot(name + "-en");
    EXPECT_THAT(unnamedControls(app), testing::IsEmpty()) << name.toStdString();
}

// Escape has to go to whatever is in front. Two presses close the notice, once in each language,
// and a third, with nothing in front, reaches the page.
TEST(Kit, TakesInputSwitchesLanguageAndGivesEscapeToTheFront)
{
    WindowHarness app;
    // The full qualification is needed: the variable being declared is also called sampler and
    // already hides the function inside its own initializer.
    const QQuickItem* sampler = app.show(::lurova::test::sampler(kSampler));
    app.tap("name");
    app.type("Işıl");
    // The typed word has letters outside ASCII, so this also shows that they arrive unchanged.
    EXPECT_EQ(app.find("name")->property("text").toString(), "Işıl");
    // The label was given as "Senin için". Turkish casing turns i into the dotted İ, where plain
    // casing would give SENIN IÇIN and not be found.
    EXPECT_TRUE(app.findText("SENİN İÇİN"));
    app.screenshot("kit-controls-tr");
    app.tap("ask");
    app.screenshot("kit-notice-tr");
    app.key(Qt::Key_Escape);
    // A second for the notice to leave, so that the next tap lands on the page's language button
    // and not on the notice.
    app.run(1);

    app.tap("english");
    app.screenshot("kit-controls-en");
    EXPECT_TRUE(app.findText("Good evening"));
    EXPECT_TRUE(app.findText("FOR YOU"));

    app.tap("ask");
    app.screenshot("kit-notice-en");
    app.key(Qt::Key_Escape);
    app.run(1);
    // A missing item shows that Reveal took the notice away after onDismissed cleared asking.
    EXPECT_FALSE(app.find("notice"));
    // Still zero after two presses of Escape: the notice took both and neither fell through to the
    // page.
    EXPECT_EQ(sampler->property("pageClosings"), 0);
    app.key(Qt::Key_Escape);
    EXPECT_EQ(sampler->property("pageClosings"), 1);
}

// Checks the tagged text and the plain text after the language pass, so the strings looked for are
// the English ones.
TEST(Kit, TextsShowOurTagsAndNothingElse)
{
    WindowHarness app;
    QQuickItem* texts = app.show(sampler(kTexts));
    screenshotBothLanguages(app, texts, "kit-texts");
    // A localized picture is chosen when it appears and kept.
    EXPECT_EQ(app.find("localized")->property("name"), "coin");
    // Plain text stays plain; tags that are not ours are shown as typed.
    EXPECT_TRUE(app.findText("<b>not bold</b>"));
    // The rich text holds markup, so a tag that is not ours must be escaped to be seen as typed:
    // <tag> becomes &lt;tag&gt;. The Turkish text has <etiket> in its place, so this check needs
    // the English one.
    EXPECT_TRUE(app.find("rich")->property("text").toString().contains("&lt;tag&gt;"));
}

// Presses the same button once with the mouse and once with the keyboard, so taps goes from 0 to 1
// to 2.
TEST(Kit, ButtonsTabsAndInputsAnswerTheMouseAndTheKeyboard)
{
    WindowHarness app;
    QQuickItem* buttons = app.show(sampler(kButtons));
    app.tap("gold");
    EXPECT_EQ(buttons->property("taps"), 1);
    // The name is the objectName of the tabs followed by the index of the tab, here the first one.
    app.tap("tabs0");
    EXPECT_EQ(app.find("tabs")->property("currentIndex"), 0);
    // The tap moves the focus into the text box, which is where the typing goes and where the
    // later walk with Tab begins.
    app.tap("typed");
    app.type("Ankara");
    screenshotBothLanguages(app, buttons, "kit-buttons");

    // Tab walks the controls with a visible ring, and Return presses the one that has it.
    const QQuickItem* gold = app.find("gold");
    // The limit of 20 keeps a broken focus chain from looping forever. The walk stops as soon as
    // the gold button has the focus.
    for (int presses = 0; presses < 20 && !gold->hasActiveFocus(); ++presses)
        app.key(Qt::Key_Tab);
    // An ASSERT, because Return would otherwise go to another control and the count below would
    // say nothing about the gold button.
    ASSERT_TRUE(gold->hasActiveFocus());
    app.screenshot("kit-buttons-focus");
    app.key(Qt::Key_Return);
    EXPECT_EQ(buttons->property("taps"), 2);
}

// Covers the moving parts on one page. The two C++ objects are made after the harness because both
// take its loop.
TEST(Kit, RingSpinnerPanelsDockAndDoubleTapMove)
{
    WindowHarness app;
    // The three shares add up to 1.
    AdvancedGraph graph(app.loop, {0.45, 0.3, 0.25}, true);
    DoubleTapButton doubleTap(app.loop);
    // The spy is connected before the page exists, so no double tap can be missed.
    QSignalSpy liked(&doubleTap, &DoubleTapButton::onDoubleClick);
    // The pointers are wrapped with their own types, which lets QML match them to the required
    // properties graph and doubleTap. The objects stay on this test's stack.
    QQuickItem* motion = app.show(sampler(kMotion), {{"graph", QVariant::fromValue(&graph)},
                                                     {"doubleTap", QVariant::fromValue(&doubleTap)}});
    // The ring fills again each time it comes back into view.
    app.step();
    QQuickItem* ring = app.find("ring");
    ring->setVisible(false);
    // A step while the ring is hidden lets the scene see it go before it comes back. Without it
    // the two changes could pass as none.
    app.step();
    ring->setVisible(true);
    // Zero before any time has run shows that the fill starts over and does not keep its former
    // sweep.
    EXPECT_EQ(graph.sweeps().at(0), 0);
    app.run(1.2);
    // The third share is 0.25, and 0.25 of 360 is 90. The finished sweep is expected to be 85,
    // five less than the full share.
    EXPECT_NEAR(graph.sweeps().at(2), 85, 0.01);

    // The point is worked out once, so both taps hit the same spot. No time is run between them,
    // which keeps them close enough to be a pair.
    const QPointF card = app.centreOf(app.find("doubleTapCard"));
    app.tapAt(card);
    app.tapAt(card);
    // Two taps make one signal, not one each.
    EXPECT_EQ(liked.count(), 1);
    app.tap("pageTabs2");
    // The three panels stay in the scene and are shown or hidden, so a hidden one counts as not
    // found here.
    EXPECT_TRUE(app.find("future"));
    EXPECT_FALSE(app.find("past"));
    EXPECT_FALSE(app.find("present"));
    screenshotBothLanguages(app, motion, "kit-motion");

    app.tap("openDock");
    // The dock's texts are checked in both languages while it is open, with the page still behind
    // it.
    screenshotBothLanguages(app, motion, "kit-dock");
    // The BackHandler inside the dock answers by clearing root.docked, to which the dock's shown
    // property is bound.
    app.key(Qt::Key_Escape);
    app.run(1);
    EXPECT_FALSE(app.find("dock"));
}

// Goes through three ways for a question to end: accepted by a tap, canceled by Escape, and
// destroyed together with the other menus.
TEST(Kit, AConfirmationSlidesUpAndAnswers)
{
    WindowHarness app;
    // The item holds nothing but the language switch. The question comes from the app's own menu
    // manager and is not part of this QML.
    QQuickItem* language =
        app.show(QString("import QtQuick\nimport Lurova.Kit\nItem { id: root\n%1 }").arg(kLanguage));
    MenuManager& menus = *app.tree().services->menus();
    auto* question = menus.OpenMenu<ConversationMenu>();
    ASSERT_TRUE(question);
    QSignalSpy accepted(question, &ConversationMenu::OnAccepted);
    // The texts are handed over as finished strings and not through Tr, so switching the language
    // cannot change them. That is why Init is called again with English texts on the same open
    // question.
    question->Init("Falı silmek istiyor musun?", "<b>Kahve Falı</b> gelen kutundan kalkacak.");
    app.screenshot("kit-confirm-tr");
    language->setProperty("english", true);
    question->Init("Delete this reading?", "<b>Coffee Reading</b> will leave your inbox.");
    app.screenshot("kit-confirm-en");
    EXPECT_THAT(unnamedControls(app), testing::IsEmpty());

    app.tap("confirmAccept");
    // Counted before any time is run: the answer is given at the tap and does not wait for the
    // sheet to slide away.
    EXPECT_EQ(accepted.count(), 1);
    app.run(1);
    EXPECT_FALSE(app.find("confirmSheet"));

    // Escape is the second answer.
    auto* again = menus.OpenMenu<ConversationMenu>();
    QSignalSpy canceled(again, &ConversationMenu::OnCanceled);
    // Lets the new sheet finish arriving before Escape is pressed.
    app.run(1);
    app.key(Qt::Key_Escape);
    EXPECT_EQ(canceled.count(), 1);
    app.run(1);
    EXPECT_FALSE(app.find("slideMenus"));

    // However the last one goes, no empty dim is left to swallow the taps.
    menus.OpenMenu<ConversationMenu>();
    app.run(1);
    EXPECT_TRUE(app.find("slideMenus"));
    // Takes the menus away without an answer from the user, unlike the two endings above. The
    // content is passed by reference, so slideMenuContent() must not be null here.
    menus.DestroyAllMenus(*menus.slideMenuContent());
    app.run(1);
    EXPECT_FALSE(app.find("slideMenus"));
}

// A full-screen menu's view: a page that closes its menu.
const char* const kMenuPage = R"(
import QtQuick
import Lurova.Kit

ScreenPage {
    required property MenuContent menu
    objectName: "%1"
    title: "%2"
    onClosed: menu.Close()
})";

// Uses a menu manager of its own with two templates, whose views are small QML files written for
// this test.
TEST(Kit, FullScreenMenusReplaceEachOtherAndCloseWithEscape)
{
    WindowHarness app;
    // Declared before the manager so that it is destroyed after it. The view files are deleted
    // with this directory.
    QTemporaryDir views;
    // The name serves as both the file name and the objectName of the page, so find("about") finds
    // the view written to about.qml. Closing the page calls menu.Close().
    const auto view = [&](const QString& name, const QString& title) {
        // The file is closed and its contents flushed when this local goes out of scope, before
        // the manager loads the returned address.
        QFile file(views.filePath(name + ".qml"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QString(kMenuPage).arg(name, title).toUtf8());
        return QUrl::fromLocalFile(file.fileName());
    };
    MenuManager menus(app.loop, {MenuTemplate::of<AboutMenu>(view("about", "Lurova hakkında")),
                                 MenuTemplate::of<PrivacyMenu>(view("privacy", "Gizlilik"))});
    app.show("import QtQuick\nimport Lurova.Kit\nMenuLayer {}", {{"manager", QVariant::fromValue(&menus)}});

    menus.OpenMenu<AboutMenu>();
    EXPECT_TRUE(app.waitFor("about"));
    // The first menu is not closed by the test. Opening the second must remove its view.
    menus.OpenMenu<PrivacyMenu>();
    app.run(0.5);
    EXPECT_FALSE(app.find("about"));
    EXPECT_TRUE(app.find("privacy"));
    app.screenshot("kit-full-screen-menu");

    app.key(Qt::Key_Escape);
    app.run(0.5);
    EXPECT_FALSE(app.find("privacy"));
    // The view being gone is not enough: the manager must have dropped the closed menu from its
    // list too, and the replaced one with it.
    EXPECT_TRUE(menus.content()->menus().isEmpty());
    // The layer goes before its manager does.
    app.show("import QtQuick\nItem {}");
}

// Resizes one window through a wide, a small and a tall shape and presses the same button in each.
TEST(Kit, TheCanvasFitsAnyWindowAndStillTakesTaps)
{
    // Holds when the canvas, measured in scene coordinates after scaling, stays inside the window,
    // fills it in at least one direction and is centred across. In a 1600 by 900 window, a canvas
    // shown 500 by 900 and centred at x 800 fits: the height touches, the width need not.
    const auto fits = [](const QQuickItem* canvas, QSize size) {
        const QRectF shown = canvas->mapRectToScene(canvas->boundingRect());
        return shown.width() <= size.width() + 0.5 && shown.height() <= size.height() + 0.5 &&
               (qAbs(shown.width() - size.width()) < 1 || qAbs(shown.height() - size.height()) < 1) &&
               qAbs(shown.center().x() - size.width() / 2.0) <= 1;
    };
    WindowHarness app;
    QQuickItem* buttons = app.show(sampler(kButtons));
    for (const QSize size : {QSize(1600, 900), QSize(260, 420), QSize(500, 1080)}) {
        app.window().resize(size);
        const QQuickItem* canvas = app.window().findChild<QQuickItem*>("canvas");
        // The display server answers a resize in its own time; the layout follows on the next polish.
        QDeadlineTimer resized(5000);
        // Runs at least once, so the layout has had some time before the first check. It ends when
        // both the window size and the canvas fit, or after five seconds, without failing by
        // itself.
        do
            app.run(0.1);
        while (!resized.hasExpired() && (app.window().size() != size || !fits(canvas, size)));
        // The conditions of fits() are repeated as separate expectations. After a timeout they
        // tell which one did not hold, with its numbers.
        EXPECT_EQ(app.window().size(), size);
        const QRectF shown = canvas->mapRectToScene(canvas->boundingRect());
        EXPECT_LE(shown.width(), size.width() + 0.5);
        EXPECT_LE(shown.height(), size.height() + 0.5);
        EXPECT_TRUE(qAbs(shown.width() - size.width()) < 1 || qAbs(shown.height() - size.height()) < 1);
        EXPECT_NEAR(shown.center().x(), size.width() / 2.0, 1);
        // The page is kept for all three sizes and its count goes on growing, so each round
        // compares with its own start.
        const int before = buttons->property("taps").toInt();
        // The button is looked up anew and tapped where it is now drawn, which shows that input
        // follows the scaling of the canvas.
        app.tap("gold");
        EXPECT_EQ(buttons->property("taps"), before + 1) << size.width() << "x" << size.height();
        app.screenshot(QString("kit-window-%1x%2").arg(size.width()).arg(size.height()));
    }
}

// Starts the real app tree, lets it run, restarts it through the harness desktop and lets it run
// again. Getting to the end with exactly one restart counted is the whole check.
TEST(Kit, TheSceneSurvivesARestart)
{
    WindowHarness app;
    app.tree().start();
    app.run(1);
    app.desktop.restart();
    app.run(1);
    EXPECT_EQ(app.restarts(), 1);
}

// A screen built after its controller has opened it still shows: its reveal is shown from the start.
TEST(Kit, ARevealShownFromTheStartBuildsItsPage)
{
    WindowHarness app;
    app.show(R"(
import QtQuick
import Lurova.Kit

Item {
    anchors.fill: parent
    Reveal {
        shown: true
        page: "qrc:/qml/Lurova/Kit/NightSky.qml"
        pageProperties: ({ objectName: "revealed" })
    }
})");
    // With shown true from the beginning there is no later change to react to, so the page must be
    // built from the initial value. The objectName passed in pageProperties makes the built page
    // findable.
    app.run(1);
    EXPECT_TRUE(app.find("revealed"));
}

} // namespace
} // namespace lurova::test
