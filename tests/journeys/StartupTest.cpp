// The start-up through the real window against a real server: every road with its panel, and the sign-in
// menu and the account screen that lead in and out.
#include "app/AppTree.h"
#include "app/Application.h"
#include "app/ChatWiring.h"
#include "app/HomeWiring.h"
#include "app/PresentationWiring.h"
#include "app/ServiceWiring.h"
#include "app/StartupWiring.h"
#include "app/StateWiring.h"
#include "presentation/ChatScreen.h"
#include "server/Api.h"
#include "server/Service.h"
#include "server/TreeStore.h"
#include "support/LoopbackServer.h"
#include "support/WindowHarness.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

namespace lurova::test {
namespace {

// The app's window on the fake platform, whose server is a real one in this process, seeded as the app's
// own server is.
struct StartupJourney : WindowHarness {
    explicit StartupJourney(bool online = true)
    {
        // Offline, the fake network's routes answer, and nothing reaches the server.
        if (!online)
            http.network = nullptr;
    }

    void setNode(const QStringList& path, const server::Json& value)
    {
        service->api().tree().write({path}, value, 0);
    }

    StartupWiring& startup() { return *tree().startup; }
    IntroManager& intro() { return *startup().intro(); }

    // Waits with the real clock too, since the answers come over sockets.
    QQuickItem* waitForReal(const QString& objectName, double limit = 20)
    {
        if (!runInRealTimeUntil([&] { return find(objectName) != nullptr; }, limit))
            ADD_FAILURE() << objectName.toStdString() << " did not show";
        return find(objectName);
    }

    void signUp(const QString& email, const QString& password)
    {
        tap("emailInputField");
        type(email);
        tap("continueEmailButton");
        tap("passwordInputField");
        type(password);
        tap("passwordAgainInputField");
        type(password);
        tap("signInUpButton");
    }

    // A new account meets the interview, answers it and goes on through the intro into the chat.
    [[nodiscard]] bool intoTheChat(const QString& interviewPicture = {})
    {
        if (!runInRealTimeUntil([&] { return tree().home->interview()->active() && !find("loginPanel"); },
                                20))
            return false;
        EXPECT_EQ(intro().panel(), IntroManager::Panel::Onboarding);
        if (!interviewPicture.isEmpty()) {
            run(0.8);
            screenshot(interviewPicture);
        }
        return answerInterview() && runInRealTimeUntil([&] { return startup().chatOpen(); }, 20);
    }
    // A new user starts the app, goes on as a guest and reaches the chat through the interview.
    [[nodiscard]] bool asAGuestIntoTheChat()
    {
        tree().start();
        if (!waitForReal("loginPanel"))
            return false;
        tap("signInAnonymousButton");
        return intoTheChat();
    }
    // Over the chat the first answers send the top bar away, and a short chat hides it again as a drag ends:
    // the account is reached from the info screen, where the back key leads. Done once `shown` is there.
    [[nodiscard]] bool toTheAccountScreen(const QString& shown)
    {
        const ChatScreen& screen = *tree().presentation->screen();
        const ChatManager& chat = *tree().chat->manager();
        if (!runInRealTimeUntil([&] { return !screen.topBarShown() && !chat.isCreatingBubbles(); }, 30))
            return false;
        key(Qt::Key_Escape);
        if (!runUntil([&] { return !chat.isChatScreenActive(); }, 5))
            return false;
        run(0.5);
        // The person opens the profile, which leads on to the account.
        tap("accountButton");
        if (!waitFor("profileSummary", 5))
            return false;
        // Its button lies below the profile's rows.
        run(0.5);
        drag({250, 900}, {250, 200}, 0.5);
        run(1);
        tap("openAccount");
        return waitForReal(shown) != nullptr;
    }

    LoopbackServer service{*this};
};

TEST(Startup, AnEmptyDataFolderSignsUpAndGoesThroughToTheChat)
{
    StartupJourney app;
    app.tree().start();
    // The loading panel covers the start while the connectivity probe waits.
    app.run(0.1);
    EXPECT_TRUE(app.find("startupLoading"));
    ASSERT_TRUE(app.waitForReal("loginPanel"));
    app.screenshot("startup-sign-in");
    // The menu opens in the account-creation mode.
    app.tap("emailInputField");
    app.type("deniz@example.com");
    app.tap("continueEmailButton");
    EXPECT_TRUE(app.find("passwordAgainInputField"));
    EXPECT_TRUE(app.findText("Zaten hesabım var"));
    app.screenshot("startup-sign-up");

    app.tap("passwordInputField");
    app.type("yildiz-tozu-42");
    app.tap("passwordAgainInputField");
    app.type("yildiz-tozu-42");
    app.tap("signInUpButton");
    ASSERT_TRUE(app.intoTheChat("startup-interview"));
    app.run(1);
    EXPECT_FALSE(app.find("loginPanel"));
    EXPECT_TRUE(app.tree().state->playerData()->datas().introGosterildi);
    EXPECT_TRUE(app.tree().state->playerData()->datas().ilkeEnerjiVerildi);
    // The intro after the interview starts its sound.
    EXPECT_TRUE(std::any_of(app.audio.effects.begin(), app.audio.effects.end(),
                            [](const auto& effect) { return effect.name == IntroManager::kIntroSound; }));
    app.screenshot("startup-chat");

    // The record went online at the hand-over's first upload; a returning start reads it back.
    app.startup().record()->SendDataOnline();
    ASSERT_TRUE(app.runInRealTimeUntil([&] { return app.startup().record()->uploadsInFlight() == 0; }, 10));
    app.dropTree();
    app.tree().start();
    ASSERT_TRUE(
        app.runInRealTimeUntil([&] { return app.intro().panel() == IntroManager::Panel::PhotoIntro; }, 20));
    app.screenshot("startup-photo-intro", 0.1);
    // A returning user lands on the home screen.
    ASSERT_TRUE(app.waitForReal("homeScreen"));
    app.screenshot("startup-returning-home");
}

// Before the home screen's first start, the sign-in panel and the interview already speak the device's
// language; once the chat has chosen, a returning start speaks the choice whatever the device says.
TEST(Startup, AnEnglishDeviceSignsUpInEnglishAndTheChoiceIsKept)
{
    StartupJourney app;
    app.desktop.language = Language::English;
    app.tree().start();
    ASSERT_TRUE(app.waitForReal("loginPanel"));
    EXPECT_TRUE(app.findText("Create an account"));
    app.signUp("robin@example.com", "moon-dust-42");
    ASSERT_TRUE(app.runInRealTimeUntil(
        [&] { return app.tree().home->interview()->active() && !app.find("loginPanel"); }, 20));
    EXPECT_FALSE(app.tree().state->language()->IsTurkish());
    EXPECT_TRUE(app.findText("Hello... I'm Lurova."));
    app.screenshot("startup-interview-en");
    ASSERT_TRUE(app.answerInterview());
    ASSERT_TRUE(app.runInRealTimeUntil([&] { return app.startup().chatOpen(); }, 20));

    app.tree().state->language()->SetLanguage(0);
    app.tree().state->playerData()->SavePlayerData(true);
    app.dropTree();
    app.tree().start();
    EXPECT_TRUE(app.tree().state->language()->IsTurkish());
}

TEST(Startup, TheSwitchButtonTurnsTheMenuToSigningIn)
{
    StartupJourney app;
    app.tree().start();
    ASSERT_TRUE(app.waitForReal("loginPanel"));
    app.tap("emailInputField");
    app.type("ada@example.com");
    app.tap("continueEmailButton");
    EXPECT_TRUE(app.find("passwordAgainInputField"));
    app.tap("loginTypeButton");
    EXPECT_FALSE(app.find("passwordAgainInputField"));
    EXPECT_TRUE(app.findText("Giriş yap"));
    app.tap("passwordInputField");
    app.type("wrong-password");
    app.tap("signInUpButton");
    ASSERT_TRUE(app.waitForReal("toast"));
    EXPECT_TRUE(app.findText("uygun kullanıcı bulunamadı"));
    EXPECT_TRUE(app.find("forgetPasswordButton"));
    app.screenshot("startup-sign-in-refused", 0.3);
}

TEST(Startup, TheNameThatAnAppleSignInSharesFillsTheInterviewsNamePages)
{
    StartupJourney app;
    app.tree().start();
    ASSERT_TRUE(app.waitForReal("loginPanel"));
    app.tap("signInWith-apple.com");
    ASSERT_TRUE(app.waitFor("localProviderGivenName"));
    app.tap("localProviderEmail");
    app.type("elif@example.com");
    app.tap("localProviderGivenName");
    app.type("Elif");
    app.tap("localProviderFamilyName");
    app.type("Kaya");
    app.screenshot("startup-apple-shares-the-name");
    app.tap("localProviderContinue");
    FirstWelcomeScreenManager& interview = *app.tree().home->interview();
    ASSERT_TRUE(app.runInRealTimeUntil([&] { return interview.active() && !app.find("loginPanel"); }, 20));
    ASSERT_TRUE(
        app.runUntil([&] { return interview.label() == "isim-sor" && interview.buttonsShown(); }, 30));
    app.run(0.5);
    EXPECT_EQ(app.find("interviewField")->property("text").toString(), "Elif");
    app.screenshot("startup-apple-name-in-the-interview");
    // Continue without typing keeps the shared name; the surname page has the family name.
    app.tap("bigContinueButton");
    ASSERT_TRUE(app.runUntil([&] { return interview.label() == "soyisim-sor" && !interview.locked(); }, 30));
    app.run(0.5);
    EXPECT_EQ(app.find("interviewField")->property("text").toString(), "Kaya");
    app.tap("continueButton");
    ASSERT_TRUE(app.runUntil([&] { return interview.label() != "soyisim-sor"; }, 30));
    CurrentPlayerData& player = *app.tree().state->playerData();
    EXPECT_EQ(player.GetChatVariableValue("isim"), "elif");
    EXPECT_EQ(player.GetChatVariableValue("soyisim"), "kaya");
}

TEST(Startup, OfflineShowsTheNoInternetPanelAndNothingElse)
{
    StartupJourney app(false);
    app.tree().start();
    ASSERT_TRUE(app.waitFor("panelInternetError"));
    EXPECT_FALSE(app.find("loginPanel"));
    EXPECT_TRUE(app.log.contains("İnternet bağlantısı sağlanamadığı için uygulama kapatıldı!"));
    app.screenshot("startup-offline");
}

TEST(Startup, TheGatesTurnTheUserAwayWithTheirPanels)
{
    for (const bool maintenance : {true, false}) {
        StartupJourney app;
        if (maintenance)
            app.setNode({"Bakim"}, true);
        else
            app.setNode({"Versions", "Release"}, server::Json::array({"0.0.1"}));
        app.tree().start();
        ASSERT_TRUE(app.waitForReal("loginPanel"));
        app.tap("signInAnonymousButton");
        ASSERT_TRUE(app.waitForReal(maintenance ? "panelBakimError" : "panelVersionError"));
        EXPECT_FALSE(app.find("chatView"));
        app.screenshot(maintenance ? "startup-maintenance" : "startup-version");
    }
}

TEST(Startup, AnUnreachableRecordOffersARetry)
{
    StartupJourney app;
    ASSERT_TRUE(app.asAGuestIntoTheChat());
    // The server goes away while the app runs on; the retry's read fails.
    app.service->stop();
    app.intro().RestartInitiliazeApp();
    ASSERT_TRUE(app.waitForReal("panelCouldNotBeReached", 30));
    app.screenshot("startup-could-not-be-reached");
}

TEST(Startup, TheAccountScreenSignsOutBackToTheMenu)
{
    StartupJourney app;
    app.tree().start();
    ASSERT_TRUE(app.waitForReal("loginPanel"));
    app.signUp("sena@example.com", "ay-isigi-7");
    ASSERT_TRUE(app.intoTheChat());
    ASSERT_TRUE(app.toTheAccountScreen("linkRow-password"));
    ASSERT_TRUE(app.runInRealTimeUntil([&] { return app.find("unlink-password") != nullptr; }, 10));
    app.screenshot("startup-account");
    app.tap("openDeletionPanel");
    app.screenshot("startup-delete-data");
    app.tap("closeDeletionPanel");
    app.run(1);
    app.tap("signOutButton");
    ASSERT_TRUE(app.runInRealTimeUntil([&] { return app.restarts() == 1; }, 10));
    ASSERT_TRUE(app.waitForReal("loginPanel"));
}

// A link the server refuses keeps the account as it was and says why, with the warning's title.
TEST(Startup, AFailedLinkShowsTheLinkingWarning)
{
    StartupJourney app;
    ASSERT_TRUE(app.asAGuestIntoTheChat());
    ASSERT_TRUE(app.toTheAccountScreen("link-password"));
    app.tap("link-password");
    ASSERT_TRUE(app.waitFor("linkFirstField"));
    app.tap("linkFirstField");
    app.type("adres-degil");
    app.tap("linkSecondField");
    app.type("gece-mavisi");
    app.tap("linkSubmit");
    ASSERT_TRUE(app.waitForReal("toast"));
    EXPECT_TRUE(app.findText("Hesap bağlanamadı"));
    EXPECT_TRUE(app.find("link-password"));
    app.screenshot("startup-link-refused", 0.3);
}

// A linked address counts once its owner opens the mailed link: the app says so, and coming back to it after
// the link finds the new way of signing in.
TEST(Startup, ALinkedAddressWaitsForItsMailedLink)
{
    StartupJourney app;
    ASSERT_TRUE(app.asAGuestIntoTheChat());
    ASSERT_TRUE(app.toTheAccountScreen("link-password"));
    app.tap("link-password");
    ASSERT_TRUE(app.waitFor("linkFirstField"));
    app.tap("linkFirstField");
    app.type("nur@example.com");
    app.tap("linkSecondField");
    app.type("gece-mavisi");
    app.tap("linkSubmit");
    ASSERT_TRUE(app.waitForReal("toast"));
    EXPECT_TRUE(
        app.findText("E-posta adresine bir bağlantı gönderdik. Onu açtığında adres hesabına bağlanır."));
    EXPECT_TRUE(app.find("link-password"));
    app.screenshot("startup-link-mailed", 0.3);

    QString link;
    for (const QFileInfo& file : QDir(app.service->outboxFolder()).entryInfoList(QDir::Files)) {
        QFile text(file.filePath());
        text.open(QIODevice::ReadOnly);
        link = QRegularExpression(R"((http\S+mode=verifyEmail\S+))")
                   .match(QString::fromUtf8(text.readAll()))
                   .captured(1);
    }
    ASSERT_FALSE(link.isEmpty());
    QNetworkAccessManager browser;
    QNetworkReply* opened = browser.get(QNetworkRequest(QUrl(link)));
    ASSERT_TRUE(app.runInRealTimeUntil([&] { return opened->isFinished(); }, 10));
    EXPECT_EQ(opened->error(), QNetworkReply::NoError);
    opened->deleteLater();
    app.desktop.setFocus(false);
    app.desktop.setFocus(true);
    ASSERT_TRUE(app.runInRealTimeUntil([&] { return app.find("unlink-password") != nullptr; }, 10));
    EXPECT_TRUE(app.findText("nur@example.com"));
    app.screenshot("startup-link-proved");
}

// The mail is really sent: its link, opened as a browser would, proves the address, and coming back to the
// app reads the account again.
TEST(Startup, TheVerificationPanelSendsTheMailAndComingBackReadsTheAccount)
{
    StartupJourney app;
    app.tree().start();
    ASSERT_TRUE(app.waitForReal("loginPanel"));
    app.signUp("lale@example.com", "gun-dogumu-3");
    ASSERT_TRUE(app.intoTheChat());
    ASSERT_TRUE(app.toTheAccountScreen("verifyEmailButton"));
    app.tap("verifyEmailButton");
    ASSERT_TRUE(app.waitForReal("verificationEmailPanel"));
    EXPECT_TRUE(app.findText("lale@example.com"));
    EXPECT_TRUE(app.find("outboxFolderForVerification"));

    QString link;
    ASSERT_TRUE(app.runInRealTimeUntil(
        [&] {
            for (const QFileInfo& file : QDir(app.service->outboxFolder()).entryInfoList(QDir::Files)) {
                QFile text(file.filePath());
                text.open(QIODevice::ReadOnly);
                const auto match = QRegularExpression(R"((http\S+mode=verifyEmail\S+))")
                                       .match(QString::fromUtf8(text.readAll()));
                if (match.hasMatch())
                    link = match.captured(1);
            }
            return !link.isEmpty();
        },
        10));
    // The help buttons come up after a while; a second mail so soon is not sent.
    app.run(LoginPanelHandler::kHelpButtonsDelay);
    ASSERT_TRUE(app.find("sendEmailAgainButton"));
    app.screenshot("startup-verify-email-tr");
    app.tree().state->language()->SetLanguage(1);
    app.run(0.3);
    app.screenshot("startup-verify-email-en");
    app.tap("sendEmailAgainButton");
    app.run(0.5);
    EXPECT_EQ(QDir(app.service->outboxFolder()).entryList(QDir::Files).size(), 1);
    // The other way leads a signed-in user back to the account screen and its other ways of signing in.
    app.tap("tryOtherTypesButton");
    app.run(1);
    EXPECT_FALSE(app.find("verificationEmailPanel"));
    EXPECT_TRUE(app.find("linkRow-phone"));

    QNetworkAccessManager browser;
    QNetworkReply* opened = browser.get(QNetworkRequest(QUrl(link)));
    ASSERT_TRUE(app.runInRealTimeUntil([&] { return opened->isFinished(); }, 10));
    EXPECT_EQ(opened->error(), QNetworkReply::NoError);
    opened->deleteLater();

    app.desktop.setFocus(false);
    app.desktop.setFocus(true);
    ASSERT_TRUE(app.runInRealTimeUntil([&] { return app.startup().authentication()->emailVerified(); }, 10));
    // The start runs again as for a returning user, and the menu goes away.
    ASSERT_TRUE(app.runInRealTimeUntil([&] { return !app.find("verificationEmailPanel"); }, 20));
    app.startup().authentication()->setAccountScreen(true);
    ASSERT_TRUE(app.waitForReal("emailVerified"));
    EXPECT_FALSE(app.find("verifyEmailButton"));
}

// An own photo from the gallery goes up to the server and stands in the edit view and the summary.
TEST(Startup, TheProfilePhotoIsChosenAndUploaded)
{
    StartupJourney app;
    ASSERT_TRUE(app.asAGuestIntoTheChat());
    app.tree().home->welcome()->showFromChat(0);
    app.tree().home->profile()->EditModeOn();
    ASSERT_TRUE(app.waitFor("editPhoto"));
    app.tap("editPhoto");
    ASSERT_TRUE(app.waitFor("profilePhotoChooser"));
    app.run(0.5);
    app.screenshot("profile-photo-chooser-tr");

    QImage picture(480, 320, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, 320);
    sky.setColorAt(0, QColor("#3B2A78"));
    sky.setColorAt(1, QColor("#E8C170"));
    painter.fillRect(picture.rect(), sky);
    painter.setBrush(QColor("#F4EFFF"));
    painter.drawEllipse(QPointF(240, 150), 70, 70);
    painter.end();
    const QString file = app.temporary.filePath("gallery.png");
    picture.save(file, "PNG");
    ProfilePhoto& photo = *app.tree().home->photo();
    app.tree().home->camera()->FotografSec(QUrl::fromLocalFile(file));
    ASSERT_TRUE(app.runInRealTimeUntil([&] { return photo.ownPhoto(); }, 10));
    EXPECT_FALSE(app.find("profilePhotoChooser"));
    app.run(0.5);
    app.screenshot("profile-photo-own-tr");
    const QString uid = app.tree().services->accounts.currentUser()->uid;
    // The link is written only once the server has the file.
    EXPECT_EQ(app.tree().state->playerData()->datas().profilePhotoLink, uid + ".png");

    app.tree().state->language()->SetLanguage(1);
    app.tap("editPhoto");
    ASSERT_TRUE(app.waitFor("profilePhotoChooser"));
    app.run(0.5);
    app.screenshot("profile-photo-chooser-en");
    app.tap("closePhotoChooser");
    app.run(0.3);
    app.tree().home->profile()->EditModeCancelButton();
    app.tree().home->welcome()->setProfileShown(true);
    ASSERT_TRUE(app.waitFor("profileSummary"));
    app.run(0.5);
    app.screenshot("profile-photo-summary-en");
}

// The code is really asked for: the server's text lands in its outbox, and the code signs in.
TEST(Startup, APhoneNumberSignsInWithTheCodeItWasSent)
{
    StartupJourney app;
    app.tree().start();
    ASSERT_TRUE(app.waitForReal("loginPanel"));
    app.tap("emailInputField");
    app.type("+90 555 111 22 33");
    app.tap("continueEmailButton");
    ASSERT_TRUE(app.waitForReal("verificationPhoneNumberPanel"));
    // The app's own server sends nothing itself: the panel says where the code went.
    EXPECT_TRUE(app.find("outboxFolder"));
    app.screenshot("startup-phone-code");

    QString code;
    ASSERT_TRUE(app.runInRealTimeUntil(
        [&] {
            for (const QFileInfo& file : QDir(app.service->outboxFolder()).entryInfoList(QDir::Files)) {
                QFile text(file.filePath());
                text.open(QIODevice::ReadOnly);
                const auto match =
                    QRegularExpression(R"(\b(\d{6})\b)").match(QString::fromUtf8(text.readAll()));
                if (match.hasMatch())
                    code = match.captured(1);
            }
            return !code.isEmpty();
        },
        10));
    app.tap("smsVerificationInputField");
    app.type(code);
    app.tap("verificatePhoneNumberButton");
    ASSERT_TRUE(app.intoTheChat());
    EXPECT_EQ(app.tree().services->accounts.currentUser()->providers, QStringList{"phone"});
}

TEST(Startup, TheLegalTextsOpenInBothLanguages)
{
    StartupJourney app;
    app.tree().start();
    ASSERT_TRUE(app.waitForReal("loginPanel"));
    app.tap("legal-gizlilik");
    ASSERT_TRUE(app.waitFor("legalDocument"));
    EXPECT_TRUE(app.findText("Gizlilik Sözleşmesi"));
    app.screenshot("startup-privacy-tr");
    app.tree().state->language()->SetLanguage(LocalizationManagerLurova::kEnglish);
    app.run(0.5);
    EXPECT_TRUE(app.findText("Privacy Policy"));
    app.screenshot("startup-privacy-en");
    app.tap("legalDocumentClose");
    app.run(1);
    EXPECT_FALSE(app.find("legalDocument"));
}

TEST(Startup, TheStoreAndTheSpeedUpOpenOverTheChat)
{
    StartupJourney app;
    ASSERT_TRUE(app.asAGuestIntoTheChat());
    // A chat's shop key opens it, and the chat waits under it.
    app.tree().chat->manager()->specialFunctions().OzelFonksiyonlar("store");
    ASSERT_TRUE(app.waitFor("storeMenu"));
    EXPECT_TRUE(app.tree().chat->manager()->flow().otomatikOdak);
    // The gold tab earns: an advert, and each page to follow once.
    ASSERT_TRUE(app.waitFor("storeFreeGold"));
    app.screenshot("startup-store-gold");
    app.tap("storeFollowInstagram");
    app.run(0.5);
    EXPECT_TRUE(app.desktop.openedUrls.contains("https://lurova.app/instagram"));
    EXPECT_FALSE(app.find("storeFollowInstagram")->isEnabled());
    app.tap("storeTab3");
    app.tap("storeShareGeneral");
    EXPECT_TRUE(app.desktop.clipboard.contains("Lurova uygulumasını indir"));
    app.screenshot("startup-store");
    app.tap("storeMenuClose");
    app.run(1);
    EXPECT_FALSE(app.tree().chat->manager()->flow().otomatikOdak);

    app.startup().openSpeedUp(0);
    ASSERT_TRUE(app.waitFor("speedUpSheet"));
    app.screenshot("startup-speed-up");
    app.tap("speedUpClose");
    app.run(1);
    EXPECT_FALSE(app.find("speedUpSheet"));
}

TEST(Startup, ARefundIsExplainedAtTheStart)
{
    StartupJourney app;
    ASSERT_TRUE(app.asAGuestIntoTheChat());
    app.tree().state->playerData()->datas().chrashMods = {"kahve falı"};
    emit app.tree().state->playerData()->onUserDataReached();
    ASSERT_TRUE(app.waitFor("crashPanel"));
    EXPECT_TRUE(app.findText("kahve falın yarıda kaldı"));
    app.screenshot("startup-refund");
    app.tap("crashPanelClose");
}

// The app as `./run` starts it, with its own window and frame timer: the object tree before the window, the
// start-up's screens first and the rest behind them. A restart builds the tree and its scene again.
TEST(Startup, TheAppItselfStartsAndRestartsIntoTheSignInMenu)
{
    FakePlatform fakes;
    fakes.http.route("/health", "ok");
    // The app keeps the platform it is given, so it must outlive the app.
    const Platform platform = fakes.platform();
    const Application application(platform);
    QQuickWindow* window = nullptr;
    for (QWindow* candidate : QGuiApplication::topLevelWindows())
        if (candidate->isVisible())
            window = qobject_cast<QQuickWindow*>(candidate);
    ASSERT_TRUE(window);
    // Whether an item of that name hangs in the window, and whether it shows.
    const auto found = [&](const QString& objectName, bool visibleOnly) {
        const std::function<bool(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (visibleOnly && (!item->isVisible() || item->opacity() == 0))
                return false;
            if (item->objectName() == objectName)
                return true;
            const QList<QQuickItem*> children = item->childItems();
            return std::any_of(children.begin(), children.end(), walk);
        };
        return walk(window->contentItem());
    };
    const auto shown = [&](const QString& objectName) { return found(objectName, true); };
    const auto within = [](const std::function<bool()>& condition) {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < 30'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return condition();
    };
    // The home screens are built behind the menu.
    ASSERT_TRUE(within([&] { return shown("signInAnonymousButton"); }));
    EXPECT_TRUE(within([&] { return found("homeScreen", false); }));

    fakes.desktop.restart();
    ASSERT_TRUE(within([&] { return !shown("signInAnonymousButton"); }));
    EXPECT_TRUE(within([&] { return shown("signInAnonymousButton"); }));
    QStringList warnings = fakes.log.qmlWarnings();
    warnings.removeDuplicates();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
}

} // namespace
} // namespace lurova::test
