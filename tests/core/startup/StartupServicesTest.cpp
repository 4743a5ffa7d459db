// Sign-in, the online record, refunds, usage counters and the speed-up, headless, against a real server.
#include "app/ChatWiring.h"
#include "app/HomeWiring.h"
#include "app/InboxWiring.h"
#include "app/PresentationWiring.h"
#include "app/ServiceWiring.h"
#include "app/StartupWiring.h"
#include "app/StateWiring.h"
#include "chat/ChatManager.h"
#include "core/SaveData.h"
#include "core/economy/EarnEnergyButton.h"
#include "core/economy/PlayerEconomy.h"
#include "core/kit/MenuManager.h"
#include "core/store/SpeedUpProcessPopUp.h"
#include "core/store/StoreMenu.h"
#include "inbox/list/InboxManager.h"
#include "model/Inbox.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/HouseAdverts.h"
#include "platform/Markup.h"
#include "platform/linux/QtHttp.h"
#include "presentation/AnswerBubble.h"
#include "presentation/ChatScreen.h"
#include "server/Api.h"
#include "server/Service.h"
#include "server/TreeStore.h"
#include "support/AppHarness.h"
#include "support/LoopbackServer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>

namespace lurova::test {
namespace {

// The whole tree on the fake platform, its server a real one in this process. Two of them may share one.
struct Device : AppHarness {
    // The base harness is complete before the members are built, so the server can be handed
    // *this. The first star on own reaches the LoopbackServer, the second the Service it runs.
    Device() : own(std::in_place, *this), service(&**own) {}
    // Another device, on the server of the first.
    explicit Device(const Device* first) : service(first->service)
    {
        // This device keeps own empty and borrows the first one's server, so the first must
        // outlive it. The tests ensure that by declaring the second device later, which destroys
        // it earlier.
        server = first->server;
        http.network = &network;
    }

    // Looked up again at each call, so it also works once a restart or dropTree() has put another
    // tree in place. A reference kept from before belongs to the earlier tree.
    StartupWiring& startup() { return *tree().startup; }
    CurrentPlayerData& player() { return *tree().state->playerData(); }
    // The first character of the stored name is cut off before the rest is joined to the data
    // folder's path.
    bool saveFileExists() { return QFile::exists(dataFolder.path(SaveData::kSaveFile.mid(1))); }

    // Empty for a device on another's server. It has to stay declared before service, because
    // members are initialised in declaration order and the default constructor takes service out
    // of it.
    std::optional<LoopbackServer> own;
    // What a device on another's server reaches it through.
    QtHttp network;
    // Not owned. It points into this device's own server or into the first device's, which lets a
    // test stop the server or read its tree without going through the app.
    server::Service* service;
};

// A sign-out uploads first and deletes afterwards. When the upload fails, the save file, the
// account and the running tree must all remain, or the player would lose what was never sent.
TEST(SignOut, WaitsForTheUploadAndKeepsEverythingWhenItFails)
{
    Device device;
    ASSERT_TRUE(device.signInAnonymously());
    device.player().datas().energy = 5;
    // Saved by hand so that there is a file whose survival can be checked at the end.
    ASSERT_TRUE(device.player().SavePlayerData());
    ASSERT_TRUE(device.saveFileExists());

    // Stopped only after the sign-in, so the first thing to meet the dead server is the sign-out's
    // own upload.
    device.service->stop();
    device.startup().authentication()->OnClickSignOutButton();
    // The error toast marks the end of the attempt. The checks below would prove nothing if they
    // ran while the upload was still pending.
    ASSERT_TRUE(device.runInRealTimeUntil([&] { return device.tree().inbox->toast()->shown(); }, 30));
    EXPECT_EQ(device.tree().inbox->toast()->style(), InAppPopUp::Style::Error);
    EXPECT_TRUE(device.saveFileExists());
    EXPECT_TRUE(device.tree().services->accounts.currentUser());
    EXPECT_EQ(device.restarts(), 0);
}

TEST(SignOut, DeletesTheFilesOnceTheRecordIsOnlineAndShowsTheMenuAgain)
{
    Device device;
    ASSERT_TRUE(device.signInAnonymously());
    // Copied now, because the sign-out ends the session and the server's tree is still to be read
    // under this id.
    const QString uid = device.tree().services->accounts.currentUser()->uid;
    // Changed in memory only, neither saved nor sent by the test, so a 6 on the server shows that
    // the sign-out did the upload.
    device.player().datas().energy = 6;
    device.startup().authentication()->OnClickSignOutButton();
    // The restart is the last step of a successful sign-out, so by then the file must be gone and
    // the record online.
    ASSERT_TRUE(device.runInRealTimeUntil([&] { return device.restarts() == 1; }, 20));
    EXPECT_FALSE(device.saveFileExists());
    EXPECT_EQ(device.service->api().tree().read({{"Users", uid, "energy"}}), 6);
    ASSERT_TRUE(device.runInRealTimeUntil(
        [&] { return device.startup().intro()->panel() == IntroManager::Panel::SignIn; }, 20));
}

TEST(SignIn, ARefusedRequestIsToldInTheInterfaceLanguage)
{
    Device device;
    // Started without signing in, which is what brings up the sign-in panel awaited next.
    device.tree().start();
    ASSERT_TRUE(device.runInRealTimeUntil(
        [&] { return device.startup().intro()->panel() == IntroManager::Panel::SignIn; }, 20));
    AuthenticationManager& authentication = *device.startup().authentication();
    InAppPopUp& toast = *device.tree().inbox->toast();
    // Makes a request and returns the text of the toast it leads to. The toast is closed first, or
    // the wait would be met at once by the message of the request before.
    const auto toldAfter = [&](const std::function<void()>& request) {
        toast.ClosePopUp();
        request();
        EXPECT_TRUE(device.runInRealTimeUntil([&] { return toast.shown(); }, 30));
        EXPECT_EQ(toast.style(), InAppPopUp::Style::Error);
        return toast.text();
    };
    // "kisa" has four characters, below the six that are asked for, and is repeated correctly, so
    // the length is the one thing wrong with it.
    const auto signUp = [&] {
        authentication.OnClickSignUpWithEmailButton("ece@example.com", "kisa", "kisa");
    };

    EXPECT_EQ(toldAfter(signUp), "Şifren en az 6 karakter olmalı.");
    EXPECT_EQ(
        toldAfter([&] { authentication.OnClickSignInWithEmailButton("ece@example.com", "yanlis-sifre"); }),
        "Girdiğin bilgilere uygun kullanıcı bulunamadı. Lütfen bilgilerini kontrol edip tekrar dene.");
    // Switched while the app runs. The same refused request must now be told in English, so the
    // text has to be looked up when the error is shown and not when the screen is built.
    device.tree().state->language()->SelectLanguage(LocalizationManagerLurova::kEnglish);
    EXPECT_EQ(toldAfter(signUp), "The password needs at least 6 characters.");
    // From here on no request gets a reply. A phone code request names the connection as the
    // cause, while a sign-in by e-mail keeps its general wording.
    device.service->stop();
    EXPECT_EQ(toldAfter([&] { authentication.RequestPhoneCode("+90 555 000 00 00"); }),
              "The server could not be reached. Check your connection and try again.");
    // A sign-in by e-mail says the same whatever kept it from succeeding, no reply included.
    EXPECT_EQ(
        toldAfter([&] { authentication.OnClickSignInWithEmailButton("ece@example.com", "yanlis-sifre"); }),
        "No account matches what you entered. Please check it and try again.");
    // None of the five refused requests may leave an account behind.
    EXPECT_FALSE(device.tree().services->accounts.currentUser());
}

// The record may come before the account's details right after a sign-in, and take no e-mail address: the
// address, and with it the administrator check, follow once the details are read.
TEST(SignIn, TheAccountsAddressFollowsARecordThatCameFirst)
{
    Device device;
    ASSERT_TRUE(device.signIn([&] {
        device.startup().authentication()->OnClickSignUpWithEmailButton("su@example.com", "dolunay-9",
                                                                        "dolunay-9");
    }));
    EXPECT_EQ(device.player().datas().kullaniciEmail, "su@example.com");
    // Emptying the field recreates a record that arrived without an address. The reload below
    // reads the account's details again and must fill it in from them.
    device.player().datas().kullaniciEmail.clear();
    bool reloaded = false;
    device.tree().services->accounts.reload(&device.player(), [&](const AuthResult&) { reloaded = true; });
    ASSERT_TRUE(device.runInRealTimeUntil([&] { return reloaded; }, 10));
    EXPECT_EQ(device.player().datas().kullaniciEmail, "su@example.com");
}

// The nonce of an outside provider's sign-in: characters of the nonce set, fresh from the cryptographic
// source each time.
TEST(SignIn, NoncesComeFromTheCryptographicSource)
{
    // These are 64 characters: ten digits, 25 capitals (there is no W), 26 small letters and three
    // marks. A nonce holding a capital W would fail the loop below.
    const QString set = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    const QString first = AuthenticationManager::GenerateRandomString(32);
    ASSERT_EQ(first.size(), 32);
    for (const QChar c : first)
        EXPECT_TRUE(set.contains(c)) << int(c.unicode());
    // Two draws of 32 characters from a set of 64 practically never agree by chance, so equal
    // strings would mean a repeated sequence.
    EXPECT_NE(AuthenticationManager::GenerateRandomString(32), first);
    // A length of zero gives an empty string.
    EXPECT_TRUE(AuthenticationManager::GenerateRandomString(0).isEmpty());
    // SHA-256 yields 32 bytes, which written as hexadecimal digits make 64 characters whatever the
    // length of the nonce.
    EXPECT_EQ(AuthenticationManager::GenerateSHA256NonceFromRawNonce(first).size(), 64);
}

TEST(SignIn, AFailedLinkShowsTheAccountLinkingWarning)
{
    Device device;
    ASSERT_TRUE(device.signInAnonymously());
    AuthenticationManager& authentication = *device.startup().authentication();
    InAppPopUp& toast = *device.tree().inbox->toast();
    // Closed beforehand so that the wait for a shown toast can be met by the link's own message
    // alone.
    toast.ClosePopUp();
    // The text has no @ and so is no address, which makes the link fail while the anonymous
    // account stays signed in.
    authentication.LinkEmail("adres-degil", "gece-mavisi");
    ASSERT_TRUE(device.runInRealTimeUntil([&] { return toast.shown(); }, 20));
    // The app's one toast, in its error style, for the sign-in screens as for the rest.
    EXPECT_EQ(toast.style(), InAppPopUp::Style::Error);
    EXPECT_TRUE(toast.text().startsWith("Hesap bağlanamadı\nBu giriş yolu başka bir hesaba bağlı olabilir"))
        << toast.text().toStdString();
    // Together the two runs end 0.2 seconds after the toast's duration: still shown 0.2 seconds
    // before the end, gone 0.2 seconds after it. The margin absorbs the time that passed while the
    // toast was awaited.
    device.run(InAppPopUp::kDefaultDuration - 0.2);
    EXPECT_TRUE(toast.shown()) << "it stays its five seconds";
    device.run(0.4);
    EXPECT_FALSE(toast.shown());
    // A failed link must not leave the password among the account's ways to sign in.
    EXPECT_FALSE(authentication.hasProvider("password"));
}

TEST(SignIn, ALinkedAddressCountsOnceItsMailedLinkIsOpened)
{
    Device device;
    ASSERT_TRUE(device.signInAnonymously());
    AuthenticationManager& authentication = *device.startup().authentication();
    InAppPopUp& toast = *device.tree().inbox->toast();
    toast.ClosePopUp();
    authentication.LinkEmail("ece@example.com", "gece-mavisi");
    ASSERT_TRUE(device.runInRealTimeUntil([&] { return toast.shown(); }, 20));
    // The same call as in the failing case, this time with a well-formed address, must not use the
    // error style.
    EXPECT_NE(toast.style(), InAppPopUp::Style::Error);
    EXPECT_TRUE(toast.text().contains("E-posta adresine bir bağlantı gönderdik"))
        << toast.text().toStdString();
    // Sending the mail is not enough: the password counts as linked only after the address has
    // been confirmed through the link.
    EXPECT_FALSE(authentication.hasProvider("password"));

    // The user opens the mail's link, then comes back to the app.
    const QFileInfoList mails = QDir(device.service->outboxFolder()).entryInfoList(QDir::Files, QDir::Time);
    // QDir::Time sorts the newest file first, so first() is the mail just sent.
    ASSERT_FALSE(mails.isEmpty());
    const QString mail = QString::fromUtf8(readFile(mails.first().filePath()).value_or(""));
    // Group 1 keeps the path and query and drops the scheme and host, since the request goes
    // straight to the API object and not over the network.
    const QString link = QRegularExpression(R"(http://\S+(/auth/action\S+))").match(mail).captured(1);
    ASSERT_FALSE(link.isEmpty()) << mail.toStdString();
    EXPECT_EQ(device.service->api().handle({.method = "GET", .target = link.toUtf8()}).status, 200);
    // Losing and regaining the focus stands for the trip to the mail program. The app learns of
    // the opened link on the way back, so the provider is awaited only after this.
    emit device.desktop.focusChanged(false);
    emit device.desktop.focusChanged(true);
    EXPECT_TRUE(device.runInRealTimeUntil([&] { return authentication.hasProvider("password"); }, 20));
}

// A run whose record could not be read would overwrite the account's record with a fresh one.
TEST(OnlineRecord, NothingIsUploadedBeforeThisRunsRecordHasBeenRead)
{
    Device device;
    ASSERT_TRUE(device.signInAnonymously());
    const QString uid = device.tree().services->accounts.currentUser()->uid;
    // The sign-in's own uploads must be finished first, or one still under way could overwrite the
    // 7 written straight into the server's tree below.
    ASSERT_TRUE(device.uploaded());
    device.service->api().tree().write({{"Users", uid, "energy"}}, 7, 0);

    // The next run cannot read the record; what it would write is counted, not sent.
    device.dropTree();
    // Counts requests to the user's record other than GET, which are answered here and so never
    // reach the server.
    int uploads = 0;
    // Reading fails with a 503 while writing would succeed. A wrongly sent upload is therefore
    // counted instead of being hidden by a failure of its own.
    device.http.route("/db/Users/" + uid, [&](const HttpRequest& request) {
        if (request.method == "GET")
            return HttpResponse{.status = 503, .body = "{}", .error = "unavailable"};
        ++uploads;
        return HttpResponse{.status = 200, .body = "null"};
    });
    // The condition never holds, so this simply lets the whole time pass. Waiting is the only way
    // to show that something does not happen.
    const auto wait = [&](double seconds) { (void)device.runInRealTimeUntil([] { return false; }, seconds); };
    device.tree().start();
    wait(3);
    // The account outlives the tree. Without a signed-in user there would be nothing to upload to,
    // and a count of zero would prove nothing.
    ASSERT_TRUE(device.tree().services->accounts.currentUser());
    // A value that neither the server nor a fresh record holds, so an overwritten record would be
    // easy to recognise.
    device.player().datas().energy = 99;
    // Away long enough for the focus loss to upload, then back, then quitting.
    device.clock.advance(60);
    device.desktop.setFocus(false);
    wait(1);
    device.desktop.setFocus(true);
    device.clock.advance(60);
    // Quitting is the last occasion for an upload and must respect the unread record just as the
    // focus loss does.
    device.desktop.quit();
    wait(7);
    // Two views of the same rule: no write left the app, and the server still holds the 7 it was
    // given behind the app's back.
    EXPECT_EQ(uploads, 0);
    EXPECT_EQ(device.service->api().tree().read({{"Users", uid, "energy"}}), 7);
}

TEST(DataDeletion, ResetsTheRecordOnlineBeforeStartingOverAndSaysSoWhenItCannot)
{
    {
        // The inner scope ends this device and its server before the second half builds a new
        // pair, so the failing case starts from a clean state.
        Device device;
        ASSERT_TRUE(device.signInAnonymously());
        const QString uid = device.tree().services->accounts.currentUser()->uid;
        device.player().datas().energy = 9;
        // Gives the deletion a file and, with the line below, a stored setting to remove. The
        // energy of 9 makes the later 0 on the server a real change.
        ASSERT_TRUE(device.player().SavePlayerData());
        device.storedSettings.set("tivra2048 en yuksek", 2048);
        device.startup().deletion()->DeletePlayerDatas();
        // The files and settings on the device go at once, within the call, while the online reset
        // is still on its way.
        EXPECT_FALSE(device.saveFileExists());
        EXPECT_FALSE(device.storedSettings.contains("tivra2048 en yuksek"));
        // The app starts over only once the fresh record is online, or it would read the old one back.
        EXPECT_EQ(device.restarts(), 0);
        ASSERT_TRUE(device.runInRealTimeUntil([&] { return device.restarts() == 1; }, 20));
        EXPECT_EQ(device.service->api().tree().read({{"Users", uid, "energy"}}), 0);
        EXPECT_EQ(device.service->api().tree().read({{"Users", uid, "introGosterildi"}}), false);
        // Onboarding and not the sign-in panel: deleting the data resets the record but keeps the
        // account, so the player starts over still signed in.
        ASSERT_TRUE(device.runInRealTimeUntil(
            [&] { return device.startup().intro()->panel() == IntroManager::Panel::Onboarding; }, 20));
        EXPECT_TRUE(device.tree().services->accounts.currentUser());
    }
    Device device;
    ASSERT_TRUE(device.signInAnonymously());
    // With the server gone the reset cannot be confirmed, so the deletion must report an error and
    // not restart.
    device.service->stop();
    PanelDeleteUserData& deletion = *device.startup().deletion();
    deletion.OpenPanel();
    deletion.DeletePlayerDatas();
    // busy() turning false marks the end of the attempt, whether it succeeded or not. The panel
    // has to stay open afterwards to show the error.
    ASSERT_TRUE(device.runInRealTimeUntil([&] { return !deletion.busy(); }, 30));
    EXPECT_FALSE(deletion.error().isEmpty());
    EXPECT_TRUE(deletion.content());
    EXPECT_EQ(device.restarts(), 0);
}

TEST(Chat, ItsNoInternetPanelFollowsTheServerThroughTheRun)
{
    Device device;
    ASSERT_TRUE(device.signInAnonymously());
    ChatManager& chat = *device.tree().chat->manager();
    // Gives the chat time to check the connection, so that the hidden panel below is a result and
    // not just the starting state.
    device.run(2);
    EXPECT_FALSE(chat.internetPanelShown());
    device.service->stop();
    // The panel must appear by itself after the loss, without a message being sent or a page being
    // opened.
    EXPECT_TRUE(device.runInRealTimeUntil([&] { return chat.internetPanelShown(); }, 30));
}

TEST(Wallpapers, AHomePageOpenedFromTheChatBringsTheEditWallpaper)
{
    Device device;
    ASSERT_TRUE(device.signInAnonymously());
    IntroManager& intro = *device.startup().intro();
    // The chat has to be open first, because the test is about the change from its wallpaper to
    // that of the home pages.
    ASSERT_TRUE(device.runInRealTimeUntil([&] { return device.startup().chatOpen(); }, 20));
    EXPECT_EQ(intro.wallpaper(), IntroManager::Wallpaper::Chat);
    device.tree().home->welcome()->showFromChat(1);
    EXPECT_EQ(intro.wallpaper(), IntroManager::Wallpaper::Edit);
}

// The clips that ship are the ones the backgrounds play: the home screens', the chat's video and the coffee
// reading's, each of them a shipped file.
TEST(Wallpapers, TheShippedClipsPlayWhereTheyBelong)
{
    AppHarness device;
    // The wallpaper kind is set in the callback of the start. The checks at home hold with it too,
    // since it concerns the chat's background.
    device.startAtHome(
        [&] { device.tree().state->playerData()->AddElementToChatVariableList("wallpaper tipi", "video"); });
    IntroManager& intro = *device.tree().startup->intro();
    EXPECT_EQ(intro.wallpaper(), IntroManager::Wallpaper::Edit);
    EXPECT_EQ(intro.editClip(), "chat-nebula");
    // Ends the intro by hand, upon which the chat's wallpaper takes over from the home screens'.
    device.tree().startup->intro()->IntroDoneEvent();
    ASSERT_TRUE(device.runUntil([&] { return intro.wallpaper() == IntroManager::Wallpaper::Chat; }));
    device.run(0.5);
    EXPECT_TRUE(intro.chatVideo());
    EXPECT_EQ(intro.chatClip(), "chat-nebula");
    // The coffee reading swaps the clip and leaves the chat's wallpaper in place. The new name is
    // checked after 2.1 seconds, not at once.
    intro.SetKahveFaliWallpaperActive(true);
    device.run(2.1);
    EXPECT_EQ(intro.chatClip(), "cup-steam");
    // A clip name without a shipped file behind it gives an empty media path, which would leave
    // the background without a film.
    for (const QString& clip : {intro.editClip(), intro.chatClip()})
        EXPECT_FALSE(device.shipped.media(clip).isEmpty()) << clip.toStdString();
    // Before the player chooses an intro kind, the photo intro waits its half second.
    EXPECT_EQ(device.tree().state->playerData()->GetChatVariableValue("introtipi"), "ayarlanmadi");
}

TEST(OnlineRecord, TwoDataFoldersOfOneAccountShowTheSameState)
{
    Device first;
    ASSERT_TRUE(first.signIn([&] {
        first.startup().authentication()->OnClickSignUpWithEmailButton("ece@example.com", "gece-mavisi",
                                                                       "gece-mavisi");
    }));
    // The interview's answers, the signs looked up from them among them, travel with the record.
    EXPECT_EQ(first.player().GetChatVariableValue("isim"), "deniz");
    // Compared with the second device's value further down and not with a fixed sign, so the test
    // does not depend on how the sign is worked out.
    const QString ascendant = first.player().GetChatVariableValue("yukselen");
    EXPECT_FALSE(ascendant.isEmpty());
    // This and the package version are set apart from their usual values, so the second device can
    // show which of the two it took over.
    first.player().datas().energy = 7;
    first.player().datas().onlineDatabaseVersion = 3;
    first.startup().record()->SendDataOnline();
    // The second device may read the record only after the upload has landed.
    ASSERT_TRUE(first.uploaded());

    Device second(&first);
    ASSERT_TRUE(second.signIn([&] {
        second.startup().authentication()->OnClickSignInWithEmailButton("ece@example.com", "gece-mavisi");
    }));
    EXPECT_EQ(second.player().datas().energy, 7);
    EXPECT_EQ(second.player().GetChatVariableValue("isim"), "deniz");
    EXPECT_EQ(second.player().GetChatVariableValue("yukselen"), ascendant);
    // The second device is a returning one: it skips the interview.
    EXPECT_FALSE(second.tree().home->interview()->active());
    // The package version describes this device's own files.
    EXPECT_NE(second.player().datas().onlineDatabaseVersion, 3);
}

// A picture twice as wide as high, in a file of that name under the device's temporary folder.
QString writePicture(AppHarness& device, const QString& name, QSize size = {200, 100})
{
    // The default of 200 by 100 is what gives the cover scale of 2 by 1 in the photo test.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor("#3B2A78"));
    const QString path = device.temporary.filePath(name);
    // The format is fixed here and not taken from the name. "me.gif" and "me.PNG" therefore hold
    // the same valid PNG data as "me.png", and whether they are refused depends on the name alone.
    picture.save(path, "PNG");
    return path;
}

TEST(ProfilePhoto, AnOwnPhotoGoesUpUnderTheUsersIdAndReturnsOnAnotherDevice)
{
    Device first;
    ASSERT_TRUE(first.signIn([&] {
        first.startup().authentication()->OnClickSignUpWithEmailButton("su@example.com", "dolunay-9",
                                                                       "dolunay-9");
    }));
    ProfilePhoto& photo = *first.tree().home->photo();
    const QString uid = first.tree().services->accounts.currentUser()->uid;
    first.tree().home->camera()->FotografSec(QUrl::fromLocalFile(writePicture(first, "me.png")));
    // The spinner runs from the moment a file is chosen until the photo is back from the server.
    EXPECT_TRUE(photo.loading());
    ASSERT_TRUE(first.runInRealTimeUntil([&] { return photo.ownPhoto(); }, 10));
    // The stored name is the user's id with the extension of the chosen file, so each account has
    // its own place on the server.
    EXPECT_EQ(first.player().datas().profilePhotoLink, uid + ".png");
    EXPECT_FALSE(photo.loading());
    // For a picture of 200 by 100 the width is scaled by 200 / 100 = 2 and the height by 1, which
    // fills the square and keeps the proportions.
    EXPECT_EQ(photo.scaleX(), 2);
    EXPECT_EQ(photo.scaleY(), 1);
    // The photo has gone up by itself already. The record must follow, since the second device
    // learns the photo's name from it.
    first.startup().record()->SendDataOnline();
    ASSERT_TRUE(first.uploaded());

    Device second(&first);
    ASSERT_TRUE(second.signIn([&] {
        second.startup().authentication()->OnClickSignInWithEmailButton("su@example.com", "dolunay-9");
    }));
    ProfilePhoto& again = *second.tree().home->photo();
    ASSERT_TRUE(second.runInRealTimeUntil([&] { return again.ownPhoto(); }, 10));
    // The download is kept in the data folder under the name the record gives it.
    EXPECT_TRUE(QFile::exists(second.dataFolder.path("UserImages/" + uid + ".png")));

    // A preset in its place leaves the own photo, and the saved edit keeps the preset's number.
    again.SetProfilePhotoSprite(3);
    EXPECT_FALSE(again.ownPhoto());
    // The link is emptied, not left pointing at the old photo, or the own photo would return in
    // place of the chosen preset.
    EXPECT_EQ(second.player().datas().profilePhotoLink, "");
    EXPECT_EQ(again.currentProfilePhotoNum(), 3);
}

TEST(ProfilePhoto, RefusesWhatItMustNotTakeAndNeverHangsTheSpinner)
{
    Device device;
    ASSERT_TRUE(device.signInAnonymously());
    ProfilePhoto& photo = *device.tree().home->photo();
    const QString uid = device.tree().services->accounts.currentUser()->uid;
    QFile large(device.temporary.filePath("large.jpg"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // Exactly the limit, which is already too large: a photo must be smaller than kLargestPhoto.
    large.write(QByteArray(ProfilePhoto::kLargestPhoto, 'x'));
    large.close();
    // Each case is refused on the device with a notice. The first one shows that the extension is
    // compared with regard to capitals.
    const struct {
        const char* what;
        QString path;
        const char* warning;
    } refused[] = {
        {"an extension in capitals", writePicture(device, "me.PNG"), "Dosya türü"},
        {"another kind of file", writePicture(device, "me.gif"), "Dosya türü"},
        {"a file of 3 MB", large.fileName(), "Fotoğraf çok büyük"},
    };
    for (const auto& file : refused) {
        SCOPED_TRACE(file.what);
        device.tree().home->camera()->FotografSec(QUrl::fromLocalFile(file.path));
        EXPECT_EQ(device.tree().home->welcome()->noticeTitle(), file.warning);
        EXPECT_FALSE(photo.loading());
        // The link is optional, and both an unset and an empty one count as having no photo.
        EXPECT_FALSE(device.player().datas().profilePhotoLink.value_or("").size());
        // Closed so that the next case's title cannot be left over from this one.
        device.tree().home->welcome()->closeNotice();
    }
    // A camera photo of exactly 3 MB is refused; one byte less goes up.
    photo.UploadProfilePhoto(QByteArray(ProfilePhoto::kLargestPhoto, 'x'));
    EXPECT_EQ(device.tree().home->welcome()->noticeTitle(), "Fotoğraf çok büyük");
    // Bytes handed over directly carry no file name, so the photo gets the extension .jpg.
    photo.UploadProfilePhoto(QByteArray(ProfilePhoto::kLargestPhoto - 1, 'x'));
    ASSERT_TRUE(device.runInRealTimeUntil(
        [&] { return device.player().datas().profilePhotoLink == uid + ".jpg"; }, 10));
    // Those bytes are no picture: the download shows nothing and the spinner goes.
    ASSERT_TRUE(device.runInRealTimeUntil([&] { return device.log.contains("Download finished."); }, 10));
    // An upload is not checked for being a picture, so the failure shows only after the download.
    // The spinner has to stop then as well.
    EXPECT_FALSE(photo.ownPhoto());
    EXPECT_FALSE(photo.loading());

    // The record's name is a path on both sides: only the user's own id with an allowed extension is fetched.
    for (const QString& name : {QString("../" + uid + ".png"), QString("someone-else.png"), uid + ".exe"}) {
        // The three names fail for different reasons: a step out of the folder, an id that is not
        // the user's, and an extension that is not allowed.
        SCOPED_TRACE(name.toStdString());
        device.player().datas().profilePhotoLink = name;
        // The refusal is settled within this call: no own photo, and the picture falls back to the
        // drawn star.
        photo.SetProfilePhotoSpriteIEnumurator(2);
        EXPECT_FALSE(photo.ownPhoto());
        EXPECT_EQ(photo.picture(), QUrl("image://art/home-star"));
    }
    EXPECT_TRUE(ProfilePhoto::isOwnPhotoName(uid + ".jpeg", uid));
    // The shorter side gets 1 and the longer one the ratio of the sides, so 100 by 200 gives (1,
    // 2), the mirror of the 200 by 100 picture above.
    EXPECT_EQ(ProfilePhoto::coverScale({100, 200}), QPointF(1, 2));
}

TEST(OnlineRecord, QuittingWaitsForTheUploadThenLetsTheAppGo)
{
    Device device;
    ASSERT_TRUE(device.signInAnonymously());
    const QString uid = device.tree().services->accounts.currentUser()->uid;
    device.player().datas().energy = 9;
    device.clock.advance(60);
    // Set up before quitting, so that a signal sent within quit() itself would be counted and fail
    // the check for zero.
    QSignalSpy exited(&device.desktop, &Desktop::readyToExit);
    device.desktop.quit();
    // quit() only begins the process: the app may go once the upload is through, which the next
    // wait covers.
    EXPECT_EQ(exited.count(), 0);
    ASSERT_TRUE(device.runInRealTimeUntil([&] { return exited.count() == 1; }, 10));
    // Read right after the signal, without a further wait, because the record has to be online
    // before the app is let go.
    EXPECT_EQ(device.service->api().tree().read({{"Users", uid, "energy"}}), 9);
}

// The chat's own way out ("Uygulamadan çık") is the app's one quit: it uploads and waits for the upload.
TEST(OnlineRecord, TheChatsQuitKeyUploadsAndWaitsLikeAnyQuit)
{
    Device device;
    ASSERT_TRUE(device.signInAnonymously());
    const QString uid = device.tree().services->accounts.currentUser()->uid;
    device.player().datas().energy = 7;
    device.clock.advance(60);
    QSignalSpy exited(&device.desktop, &Desktop::readyToExit);
    // The key is passed as "uygulamadn", unlike the label quoted above. It has to match the
    // spelling the special functions look for.
    device.tree().chat->manager()->specialFunctions().OzelFonksiyonlar(QStringLiteral("uygulamadn çık"));
    EXPECT_TRUE(device.desktop.isQuitting());
    ASSERT_TRUE(device.runInRealTimeUntil([&] { return exited.count() == 1; }, 10));
    EXPECT_EQ(device.service->api().tree().read({{"Users", uid, "energy"}}), 7);
}

// A player on this device keeps what she has seen and her day stamps when the app goes to the background,
// account or not, so the next visit greets her with something new.
TEST(FocusLoss, SavesBothFilesOnTheDeviceWithoutAnAccountToo)
{
    AppHarness device;
    device.startAtHome([&] { device.tree().state->playerData()->setAbleToWriteDataOnline(); });
    CurrentPlayerData& player = *device.tree().state->playerData();
    // The chats seen and the energy belong to two different sets of data, kept in separate files.
    // One value in each shows that both were written.
    player.localPlayerDatas().dahaOnceGelenSohbetler.push_back(QStringLiteral("selam-1"));
    player.datas().energy = 4;
    device.clock.advance(20);
    // The test calls no save of its own, so the values can reach the next run only through what
    // the app writes by itself.
    device.desktop.setFocus(false);
    device.dropTree();

    device.startAtHome();
    const CurrentPlayerData& next = *device.tree().state->playerData();
    // Read from the tree of a second start in the same data folder, so it comes from the files and
    // not from memory.
    EXPECT_EQ(next.datas().energy, 4);
    const auto& seen = next.localPlayerDatas().dahaOnceGelenSohbetler;
    EXPECT_NE(std::find(seen.begin(), seen.end(), QStringLiteral("selam-1")), seen.end());
}

// Coming back from the mail to the account screen refreshes the account, and nothing else: what the player
// did meanwhile stays, the record's arrival is not raised again and the intro does not play again.
TEST(SignIn, CheckingTheVerificationOnReturnLosesAndDoublesNothing)
{
    Device device;
    ASSERT_TRUE(device.signIn([&] {
        device.startup().authentication()->OnClickSignUpWithEmailButton("ece@example.com", "gece-mavisi",
                                                                        "gece-mavisi");
    }));
    EXPECT_FALSE(device.log.contains("ece@example.com")) << "no address in the log";
    AuthenticationManager& authentication = *device.startup().authentication();
    authentication.VerificateEmail();
    ASSERT_TRUE(
        device.runInRealTimeUntil([&] { return device.log.contains("Email sent successfully."); }, 10));
    // Created after the sign-in, so the arrival of the record during it is not counted and the
    // expected number is zero.
    QSignalSpy arrivals(&device.player(), &CurrentPlayerData::onUserDataReached);
    QSignalSpy refreshed(&authentication, &AuthenticationManager::userChanged);
    device.desktop.setFocus(false);
    // Changed while the app is away and never uploaded. Reading the whole record again on return
    // would put the server's older value in its place.
    device.player().datas().energy = 11;
    device.desktop.setFocus(true);
    ASSERT_TRUE(device.runInRealTimeUntil([&] { return refreshed.count() > 0; }, 10));
    // Leaves time for a late record or a second intro, which would otherwise slip past the checks
    // below.
    device.run(3);
    EXPECT_EQ(device.player().datas().energy, 11);
    EXPECT_EQ(arrivals.count(), 0);
    EXPECT_TRUE(device.inside());
    EXPECT_EQ(device.startup().intro()->panel(), IntroManager::Panel::None);
}

// The settings chat leads to the store, where an advert and each page to follow earn gold, the latter once.
TEST(TheStore, TheSettingsChatLeadsToItAndItsButtonsEarnGold)
{
    AppHarness device;
    // This fixture has no real server, so a fixed reply to the health request lets the app find
    // one.
    device.http.route("/health", "ok");
    device.startInTheChat();
    CurrentPlayerData& player = *device.tree().state->playerData();
    ASSERT_TRUE(device.runUntil([&] { return player.isMainOnlineDataDownloaded; }));
    ChatManager& chat = *device.tree().chat->manager();
    // Waits for an answer with this text, leaving out its markup, and taps it. Answers count only
    // when no more bubbles are being created, so the tap falls on a finished set. Returns false if
    // none appeared in time.
    const auto tapAnswer = [&](const QString& text) {
        AnswerBubble* found = nullptr;
        const bool shown = device.runUntil([&] {
            for (AnswerBubble* bubble : device.tree().presentation->screen()->answerBubbles())
                if (withoutTags(bubble->shownText()) == text && !chat.isCreatingBubbles())
                    found = bubble;
            return found != nullptr;
        });
        if (found)
            found->tapped();
        return shown;
    };
    ASSERT_TRUE(device.runUntil([&] {
        return !device.tree().presentation->screen()->answerBubbles().empty() && !chat.isCreatingBubbles();
    }));
    chat.ClickVirtualButton("ayarlar");
    ASSERT_TRUE(tapAnswer("Uygulama"));
    ASSERT_TRUE(tapAnswer("Mağaza"));
    StoreMenu* store = nullptr;
    // The condition also stores the menu it finds, so store is set as soon as the wait succeeds.
    ASSERT_TRUE(device.runUntil(
        [&] { return (store = device.tree().services->menus()->content()->find<StoreMenu>()) != nullptr; }));
    EXPECT_TRUE(chat.flow().otomatikOdak);

    PlayerEconomy& economy = device.tree().services->economy();
    // The later checks are relative to this balance, so they do not depend on what the player
    // starts with.
    const float gold = economy.balance(Currency::Gold);
    ASSERT_FALSE(store->followNames().isEmpty());
    EXPECT_EQ(store->followNames().front(), "Instagram");
    // Followed twice on purpose: the page opens both times, but the gold comes once and the reward
    // is switched off afterwards.
    store->Follow(0);
    store->Follow(0);
    EXPECT_EQ(device.desktop.openedUrls.size(), 2);
    EXPECT_EQ(device.desktop.openedUrls.front(), "https://lurova.app/instagram");
    EXPECT_EQ(economy.balance(Currency::Gold), gold + 1) << "a page's gold is granted once";
    EXPECT_FALSE(store->followReward(0)->enabled());

    store->FreeEnergyButton();
    EXPECT_TRUE(store->loadingMenu());
    ASSERT_TRUE(device.runUntil([&] { return device.adverts.showing(); }));
    // The advert runs one second past its rewarded length before it is closed, so the reward is
    // earned.
    device.run(HouseAdverts::kRewardedSeconds + 1);
    device.adverts.close();
    device.run(0.1);
    // One gold from the followed page and one from the advert make the two.
    EXPECT_EQ(economy.balance(Currency::Gold), gold + 2);
    EXPECT_FALSE(store->loadingMenu());
}

// The bars take no change in the inbox's coin modes: the economy knows them from the home screen's settings.
TEST(TheStore, TheBarsKnowTheInboxCoinModes)
{
    AppHarness device;
    // Compares addresses: the economy must look at the home screen's own settings object, since a
    // copy would miss later changes of the mode.
    EXPECT_EQ(device.tree().services->economy().homeSettings(), &device.tree().home->settings());
}

TEST(ReadingLocks, TheShippedLocksAreReadOnceTheRecordIsIn)
{
    Device device;
    ASSERT_TRUE(device.signInAnonymously());
    const LockPanels& locks = device.tree().services->locks();
    ASSERT_TRUE(device.runInRealTimeUntil([&] { return !locks.configuration().locks.empty(); }, 10));
    // lockOf() gives a null pointer for a name without a lock, as the coffee reading shows at the
    // end of the test.
    const ReadingLocks::Lock* bars = locks.configuration().lockOf("enerji yüzdeleri");
    ASSERT_TRUE(bars);
    // This lock offers two ways to open it, two gold or an advert.
    EXPECT_EQ(bars->gold, 2);
    EXPECT_TRUE(bars->advert);
    EXPECT_FALSE(locks.configuration().lockOf("kahve falı"));
}

TEST(Refunds, AFlowCutOffByAClosedAppIsGivenBackAtTheNextStart)
{
    Device device;
    ASSERT_TRUE(device.signInAnonymously());
    CurrentPlayerData& player = device.player();
    // The sum to follow: 1 to begin with, 3 back for the coffee and 2 for the tarot give the 6
    // expected after the restart.
    player.datas().energy = 1;
    player.datas().bugunGelenMods = {PlayerData::BugunGelenMod("kahve falı", 1),
                                     PlayerData::BugunGelenMod("tarot falı", 0)};
    // One flow ends in the run and leaves nothing; two are cut off.
    player.AddElementToChatVariableList("mod", "tarot falı");
    // "tarot falı" opens the flow and "tarot oku" completes it, which takes it off the list of
    // flows to refund.
    player.AddElementToChatVariableList("mod", "tarot oku");
    EXPECT_TRUE(player.datas().chrashMods.empty());
    player.AddElementToChatVariableList("mod", "kahve falı");
    player.AddElementToChatVariableList("mod", "tarot falı");
    EXPECT_EQ(player.datas().chrashMods, (std::vector<QString>{"kahve falı", "tarot falı"}));
    // The open flows travel with the record, so it must be online before the tree is dropped and
    // the next start reads it.
    device.startup().record()->SendDataOnline();
    ASSERT_TRUE(device.uploaded());

    device.dropTree();
    device.tree().start();
    ASSERT_TRUE(device.runInRealTimeUntil([&] { return device.startup().crash()->crashPanel(); }, 20));
    EXPECT_TRUE(device.startup().crash()->explanationText().contains("tarot"));
    // The coffee's three gold and the tarot's two.
    EXPECT_EQ(device.player().datas().energy, 6);
    // The coffee's use today is taken back from 1 to 0, while the tarot's, already 0, does not
    // fall below it.
    EXPECT_EQ(device.player().datas().bugunGelenMods[0].count, 0);
    EXPECT_EQ(device.player().datas().bugunGelenMods[1].count, 0);
    // The list is emptied with the refund, or the next start would pay the same flows again.
    EXPECT_TRUE(device.player().datas().chrashMods.empty());
}

TEST(UsageStatistics, ABurstOfModesArrivesOnceUnderTheDaysCounters)
{
    Device device;
    ASSERT_TRUE(device.signInAnonymously());
    for (const char* mode : {"sohbet", "sohbet", "bilinmeyen mod", "gunun sozu"})
        device.player().AddElementToChatVariableList("mod", mode);
    // Opening an unread inbox entry counts under its title, whatever signs the title holds.
    RenderedText::Text broadcast;
    // The slash and the full stop cannot stand in a counter's name, so each becomes an underscore:
    // "Yeni fal _ 2_ sayfa".
    broadcast.uIInformation = RenderedText::Text::UIInformation::broadcast("Yeni fal / 2. sayfa", "kart.png");
    const RenderedText::Entry entry = appendToInbox(device.player().datas(), broadcast);
    InboxManager& inbox = *device.tree().inbox->list();
    inbox.UpdateUI();
    int row = 0;
    // The row is looked up by the entry itself, so the test does not depend on how the list is
    // sorted. If it is missing, row ends at rowCount() and the assertion below stops the test
    // before the tap.
    while (row < inbox.rowCount() && inbox.entryAt(row) != entry)
        ++row;
    ASSERT_LT(row, inbox.rowCount());
    inbox.tap(row);
    // The server's clock was read at the start: the day of the counters is the server's.
    ASSERT_TRUE(device.runInRealTimeUntil(
        [&] { return device.tree().state->dates().serverUnixTimeStamp() > 0; }, 10));
    const QDate day = device.tree().state->dates().serverDate().date();
    // Day, month and year without leading zeros, the same form counterNode() builds: 5 March 2025
    // is 5-3-2025.
    const QString date = QStringLiteral("%1-%2-%3").arg(day.day()).arg(day.month()).arg(day.year());
    // The counts are collected before they are sent. After 9 seconds nothing may have arrived;
    // after 10.5 in all they are on their way.
    device.run(9);
    EXPECT_TRUE(device.service->api().tree().read({{"ModUsage", date}}).is_null());
    device.run(1.5);
    ASSERT_TRUE(device.runInRealTimeUntil(
        [&] {
            return !device.service->api().tree().read({{"ModUsage", date, "sohbet"}}).is_null();
        },
        10));
    // Each counter is a request of its own; they land in any order.
    for (const char* counter : {"Yeni fal _ 2_ sayfa", "gununSozu"})
        ASSERT_TRUE(device.runInRealTimeUntil(
            [&] {
                return !device.service->api().tree().read({{"ModUsage", date, counter}}).is_null();
            },
            10));
    // The two uses of "sohbet" arrive as one count of 2, while "gunun sozu" is counted under a
    // name of its own, "gununSozu".
    EXPECT_EQ(device.service->api().tree().read({{"ModUsage", date, "sohbet"}}), 2);
    EXPECT_EQ(device.service->api().tree().read({{"ModUsage", date, "gununSozu"}}), 1);
    EXPECT_EQ(device.service->api().tree().read({{"ModUsage", date, "Yeni fal _ 2_ sayfa"}}), 1);
    // A mode without a known counter is left out and does not create a new one. This is checked
    // last, when the others have landed.
    EXPECT_TRUE(device.service->api().tree().read({{"ModUsage", date, "bilinmeyen mod"}}).is_null());
    // A blank name is replaced by an underscore, so the path does not end in an empty part.
    EXPECT_EQ(UsageStatistics::counterNode(QDate(2025, 3, 5), "  "), "ModUsage/5-3-2025/_");
}

TEST(ReleaseGates, ANewerAndroidStoreVersionOffersTheUpdate)
{
    Device device;
    // Written before the sign-in, so the version is already there when the app first asks for it.
    device.service->api().tree().write({{"Versions", "LastAndroidVersion"}}, "9.9.9", 0);
    ASSERT_TRUE(device.signInAnonymously());
    ASSERT_TRUE(device.runInRealTimeUntil(
        [&] { return device.log.contains("Son android sürümü bilgisi başarıyla alındı. True"); }, 10));
    EXPECT_EQ(device.player().localPlayerDatas().lastAndroidVersion, "9.9.9");
    EXPECT_TRUE(device.player().localPlayerDatas().showUpdateNotification);
}

TEST(ContentPackages, ACurrentCacheDownloadsNothing)
{
    Device device;
    ASSERT_TRUE(device.signInAnonymously());
    ASSERT_TRUE(device.runInRealTimeUntil(
        [&] { return device.log.contains("Online database basari ile alindi"); }, 20));
    // The version of the packages just downloaded, against which the second run is compared.
    const int version = device.player().datas().onlineDatabaseVersion;
    EXPECT_GT(version, 0);
    device.startup().record()->SendDataOnline();
    ASSERT_TRUE(device.uploaded());

    // Counts the log lines that report a completed download, those of the first run included,
    // which is why the number before the restart is kept.
    const auto downloads = [&] { return device.log.lines().filter("basari ile alindi").size(); };
    const auto before = downloads();
    device.dropTree();
    device.tree().start();
    ASSERT_TRUE(device.runInRealTimeUntil([&] { return device.inside(); }, 20));
    // This line says that the download was skipped as up to date. Waiting for it shows that the
    // check has been made, where an unchanged count alone could mean it was still to come.
    ASSERT_TRUE(device.runInRealTimeUntil([&] { return device.log.contains("guncel oldugu icin"); }, 10));
    EXPECT_EQ(downloads(), before);
    EXPECT_EQ(device.player().datas().onlineDatabaseVersion, version);
}

// The download and the chat engine choose the package by one rule: "language" at its default follows the
// device, so an English device fetches and loads the English packages.
TEST(ContentPackages, AnEnglishDeviceDownloadsTheEnglishPackages)
{
    Device device;
    // Set before the first start, so the language is known when the packages are chosen.
    device.desktop.language = Language::English;
    ASSERT_TRUE(device.signInAnonymously());
    ASSERT_TRUE(device.runInRealTimeUntil(
        [&] { return device.log.contains("Online database basari ile alindi"); }, 20));
    EXPECT_TRUE(QFile::exists(device.dataFolder.path("onlineEng.lurova")));
    EXPECT_TRUE(QFile::exists(device.dataFolder.path("smallOnlineEng.lurova")));
    EXPECT_FALSE(QFile::exists(device.dataFolder.path("online.lurova")));
}

TEST(SpeedUp, HalvesTheWaitAndTakesOneGoldOnlyForARealSpeedUp)
{
    AppHarness app;
    app.startInTheChat();
    CurrentPlayerData& player = *app.tree().state->playerData();
    const qint64 now = DateTimeOperations::DateTimeToUnixTimeStamp(app.clock.now());
    RenderedText inbox("son5Metin");
    for (const qint64 wait : {10 * 60, 3 * 60}) {
        // The entries are shared pointers, so the copy of inbox stored in the player's data refers
        // to the same ones and the local inbox shows what the pop-up changes.
        auto entry = std::make_shared<RenderedText::Text>();
        entry->uIInformation.showTimeStamp = now + wait;
        inbox.renderedTexts.push_back(entry);
    }
    player.datas().renderedTexts = {inbox};

    // One press of the button: the gold before it, the seconds until the entry is ready after it,
    // and the gold left. A readyIn of -1 marks an index without an entry.
    struct Case {
        int index;
        float gold;
        qint64 readyIn;
        float goldAfter;
    };
    // The second entry has a little under 3 minutes left when it is pressed.
    for (const Case& c : {Case{0, 3, 5 * 60, 2}, Case{1, 0.5F, 60, 0}, Case{7, 2, -1, 2}}) {
        // The energy field holds the gold. Ten minutes become five for one gold, 3 to 2. Just
        // under three minutes become one minute, and half a gold drops to 0, not below. Index 7
        // has no entry, so the 2 stay.
        player.datas().energy = c.gold;
        // Taken anew for each case, because the clock moves on between them and the new time
        // counts from the press.
        const qint64 pressed = DateTimeOperations::DateTimeToUnixTimeStamp(app.clock.now());
        SpeedUpProcessPopUp* popUp = app.tree().startup->openSpeedUp(c.index);
        ASSERT_TRUE(popUp);
        popUp->SpentGoldButton();
        EXPECT_EQ(player.datas().energy, c.goldAfter) << c.index;
        // Keeps index 7 away from a list of two entries.
        if (c.readyIn > 0) {
            EXPECT_EQ(inbox.renderedTexts[std::size_t(c.index)]->uIInformation.showTimeStamp,
                      pressed + c.readyIn);
            EXPECT_EQ(inbox.renderedTexts[std::size_t(c.index)]->speedUpTimes, 1);
        }
        // Lets a second pass, which brings the second entry's wait below three minutes before its
        // turn.
        app.run(1);
    }
}

} // namespace
} // namespace lurova::test
