// The photo readings against a scripted classification service that answers each photo when and how a test
// says: the labels, their order, failures, and replies that come after their reading has ended.
#include "presentation/AnswerBubble.h"
#include "presentation/AnswerFunctions.h"
#include "presentation/PresentationFixture.h"
#include "readings/photo/GalleryPicker.h"
#include "readings/photo/KahveFalManager.h"
#include "readings/photo/PhotoEvaluation.h"

#include <QTemporaryDir>
#include <QUrlQuery>

#include <gmock/gmock.h>

namespace lurova::test {
namespace {

using testing::ElementsAre;

// Tokens are handed out at once; each photo waits until the test answers it.
class ScriptedService final : public Http {
public:
    // The owner is held weakly, so it reads as null once the object that sent the request is
    // destroyed, and the answer is then dropped without calling done.
    struct Pending {
        HttpRequest request;
        QPointer<QObject> owner;
        Done done;
    };

    void send(const HttpRequest& request, QObject* owner, Done done) override
    {
        requests << request;
        // The same request goes into two lists. requests keeps the whole history in sending order,
        // while pending loses an entry as soon as it is answered.
        pending.push_back({request, owner, std::move(done)});
    }

    // Answers every token request; invoke requests stay pending.
    void grantTokens()
    {
        // The index moves on only past an entry that stays, because erase shifts the following
        // entry into slot i. The size is read again on each pass, since done may send new requests
        // that land in pending.
        for (size_t i = 0; i < pending.size();) {
            if (pending[i].request.url.path().endsWith("/connect/token")) {
                // The entry is moved out and erased before done runs. done can call send(), which
                // may reallocate the vector, so a reference into pending would dangle.
                Pending token = std::move(pending[i]);
                pending.erase(pending.begin() + long(i));
                if (token.owner)
                    token.done({200, tokenReply, {}});
            } else {
                ++i;
            }
        }
    }
    // Returns positions in pending, not requests. They go stale as soon as pending gains or loses
    // an entry, so take them afresh after an answer.
    std::vector<size_t> invokes() const
    {
        std::vector<size_t> found;
        for (size_t i = 0; i < pending.size(); ++i)
            if (pending[i].request.url.path().endsWith("/invoke"))
                found.push_back(i);
        return found;
    }
    // Answers the n-th pending photo, counted among those still pending.
    void answer(size_t n, const QString& label, int status = 200)
    {
        // A photo's invoke request is sent only after its token has come, so outstanding tokens
        // are granted first. A test that answers photos needs no grantTokens() of its own.
        grantTokens();
        // at() throws when fewer photos are waiting than the test assumed, which fails the test
        // instead of reading past the end.
        const size_t at = invokes().at(n);
        Pending photo = std::move(pending[at]);
        pending.erase(pending.begin() + long(at));
        // The label travels in this body only with status 200. With another status the body is an
        // empty object, so the label passed to answer() has no effect.
        const QByteArray body = R"({"labelName":")" + label.toUtf8() + R"(","labelId":"1","confidence":0.9})";
        if (photo.owner)
            photo.done({status, status == 200 ? body : QByteArray("{}"), {}});
    }

    QList<HttpRequest> requests;
    std::vector<Pending> pending;
    // The Authorization header expected in the coffee reading test is built from this token, so
    // the two must change together.
    QByteArray tokenReply = R"({"access_token":"abc.DEF-123","token_type":"Bearer","expires_in":3600})";
};

// Wires the real classifier client, gallery picker and reading manager to the scripted service.
// The chat is replaced by lambdas that record what the manager writes and which way it goes on.
struct PhotoReadingTest : testing::Test, PresentationFixture {
    PhotoReadingTest()
    {
        // The files really exist on disk, with hues 0, 40 and 80, so a test can tell them apart by
        // path and the manager can read them.
        for (int i = 0; i < 3; ++i) {
            const QString path = pictures.filePath(QString("cup%1.png").arg(i));
            QImage image(64, 48, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(40 * i, 120, 200));
            image.save(path);
            files << path;
        }
    }

    // A gallery chat of `tiles` tiles shown as the answers.
    void showTiles(int count, const QString& key = "fotoğraf seç kahve")
    {
        auto shown = chat({"Fincanını seç"});
        // The side-by-side bubble type is set on the chat before the tiles are built from it.
        shown->balonTipi = Sohbet::typeOfAnswerBubble::yanYana;
        for (int i = 0; i < count; ++i) {
            OnlineCevapSohbetData tile;
            tile.cevapVaryasyonlari = {QString("Foto %1").arg(i + 1)};
            tile.imageID = "photo-cup";
            // The key names the function behind the tile. Tests for the hand or the face pass
            // their own key in place of the coffee one.
            tile.ozelFonksiyon = key;
            shown->cevaplar.push_back(tile);
        }
        stage.current = shown;
        // This forgets the pointers but destroys no bubble. The manager sees the new set through
        // its tiles callback, which reads this vector when it is called.
        tiles.clear();
        // Tile numbers start at 1, while the vector counts from 0: tiles[0] is tile 1 and shows
        // "Foto 1".
        for (int i = 1; i <= count; ++i) {
            auto* made = new AnswerBubble(stage, templates, photos, preferences, functions, shown, i, count,
                                          false, &owner);
            made->SetTextObjects();
            made->SetFirstSizes();
            tiles.push_back(made);
        }
    }

    // The user picks one file in the gallery that the tiles opened.
    void pick(const QString& path)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so one closed
        // gallery can be followed by further failures.
        ASSERT_TRUE(gallery.isOpen());
        gallery.choose(QUrl::fromLocalFile(path));
    }

    void run(double seconds)
    {
        // Time advances in frames of 1/60 s, so the run covers at least the requested seconds and
        // may overshoot by about one frame. Tests add a margin such as 0.2 s for that reason.
        for (double t = 0; t < seconds; t += 1.0 / 60)
            step(1.0 / 60);
    }

    // Members are built in the order declared, and the later ones use the earlier: gallery takes
    // this directory's path, classifier the service, manager both, and functions a pointer to
    // manager.
    QTemporaryDir pictures;
    QStringList files;
    ScriptedService service;
    ClassifierClient classifier{service, settings, server};
    GalleryPicker gallery{pictures.path()};
    // write() picks the map by its save flag. Keeping the two apart lets a test show that a value
    // was written without being marked for saving.
    QHash<QString, QString> saved;
    QHash<QString, QString> deviceOnly;
    // Modes handed back through ClickVirtualButton. An evaluated reading writes its mode through
    // write() and calls continueChat instead, so it shows up in continued and not here.
    QStringList handBacks;
    int continued = 0;
    int lastTileTaps = 0;
    // The manager asks for this through a callback, so a test can change it between the token
    // request and the photo.
    bool reachable = true;
    std::vector<AnswerBubble*> tiles;
    KahveFalManager manager{loop, classifier, gallery,
                            KahveFalManager::Chat{
                                .variable = [this](const QString& name) { return saved.value(name); },
                                .write = [this](const QString& name, const QString& value,
                                                bool save) { (save ? saved : deviceOnly)[name] = value; },
                                .ClickVirtualButton =
                                    [this](const QString& mod) {
                                        // The mode is stored as well as listed, so a later
                                        // variable("mod") returns the mode just handed back.
                                        saved["mod"] = mod;
                                        handBacks << mod;
                                    },
                                .continueChat = [this] { ++continued; },
                                .tapLastTile = [this] { ++lastTileTaps; },
                                .tiles = [this] { return tiles; },
                                .reachable = [this] { return reachable; },
                                .loading = [](bool) {},
                                .profilePhoto = {},
                            }};
    PreferencesObject preferences;
    AnswerFunctions functions{stage, desktop, settings, &manager};
};

TEST(PhotoEvaluation, LabelsBecomeTheModeThatReadsThem)
{
    // word is the kind of reading, labels are in order of arrival, and mode is the expected
    // result. An empty mode means that the word has no evaluation.
    struct Case {
        const char* word;
        std::vector<QString> labels;
        const char* mode;
    };
    // For coffee, cup and plate labels come before the count: one cup beside two "Diğer" still
    // gives the unsure cup mode, and a cup with a plate gives the cup mode. Otherwise the count
    // matters: El, Ayak, El gives El by 2 to 1. Three different labels seen once each give
    // "diğer", while a 2 to 2 tie is settled by order.
    const Case cases[] = {
        {"kahve", {"TrKahveFincan", "Diğer", "Diğer"}, "kahve falı fincan değerlendirme emin değil"},
        {"kahve", {"TrKahveFincan", "TrKahveTabak", "Ayak"}, "kahve falı fincan değerlendirme"},
        {"kahve", {"TrKahveTabak", "Ayak", "TrKahveTabak"}, "kahve falı fincan değerlendirme"},
        {"kahve", {"Ayak", "El", "Yüz"}, "kahve falı diğer değerlendirme"},
        {"kahve", {"El", "Ayak", "El"}, "kahve falı el değerlendirme"},
        {"kahve", {"BoşTrKahveTabak", "BoşTrKahveTabak", "El"}, "kahve falı boş tabak değerlendirme"},
        // A tie goes to the label seen first.
        {"kahve", {"Yüz", "Ayak", "Ayak", "Yüz"}, "kahve falı yüz değerlendirme"},
        {"kahve", {"Bilinmeyen", "Bilinmeyen"}, "kahve falı diğer değerlendirme"},
        {"yuz", {"insan"}, "yüz falı insan değerlendirme"},
        {"yuz", {"araba"}, "yüz falı araba değerlendirme"},
        {"yuz", {"zurafa"}, "yüz falı diğer değerlendirme"},
        {"el", {"elustu"}, "el falı sağ el değerlendirme"},
        {"el", {"solel"}, "el falı sol el değerlendirme"},
        {"el", {"ayak"}, "el falı el değil değerlendirme"},
        {"online kahve", {"TrKahveFincan"}, ""},
    };
    for (const Case& c : cases) {
        // All rows share one EXPECT line, so the word and first label in the trace tell which row
        // failed.
        SCOPED_TRACE(c.word + QString(" ") + c.labels.front());
        EXPECT_EQ(evaluatePhotoLabels(c.word, c.labels).mode, QString::fromUtf8(c.mode));
    }
    EXPECT_TRUE(evaluatePhotoLabels("yuz", {"insan"}).person);
    // The person step has asked its attributes; a later label of the table changes the mode only.
    const PhotoEvaluation personThenCup = evaluatePhotoLabels("yuz", {"insan", "fincan"});
    // The labels are applied in turn, so "fincan" overwrites the mode that "insan" had set.
    EXPECT_EQ(personThenCup.mode, QString::fromUtf8("yüz falı fincan değerlendirme"));
    EXPECT_TRUE(personThenCup.person);
    EXPECT_FALSE(evaluatePhotoLabels("yuz", {"araba"}).showsPhoto);
    // The back of the hand shows the photo just read, as either palm does.
    EXPECT_TRUE(evaluatePhotoLabels("el", {"elustu"}).showsPhoto);
    EXPECT_FALSE(evaluatePhotoLabels("el", {"yumruk"}).showsPhoto);
}

TEST(ClassifierClientForms, CredentialsAreEncodedAndTokensChecked)
{
    // An & or = left as it is would split the id into further form fields, and a bare + would be
    // read as a space. Hence %26, %3D, %2B, and %20 for the space.
    EXPECT_EQ(ClassifierClient::tokenForm("id&x=1", "a b+c"),
              "client_id=id%26x%3D1&client_secret=a%20b%2Bc&grant_type=client_credentials");
    EXPECT_TRUE(ClassifierClient::isSafeToken("eyJhbGci.OiJ-IUzI1_NiJ9+/="));
    // The token is placed in a header line, where CR LF would end that line and begin another. The
    // empty token, spaces, tabs and quotes are refused too.
    for (const char* token : {"", "abc\r\nX-Evil: 1", "abc def", "abc\"", "tab\there"})
        EXPECT_FALSE(ClassifierClient::isSafeToken(token)) << token;
    // Nothing to encode still sends a photo part.
    EXPECT_EQ(ClassifierClient::encode(QImage()), QByteArray(2, '\0'));
}

TEST_F(PhotoReadingTest, AGalleryCoffeeReadingOfThreePhotos)
{
    // Runs the whole path from the opened picker to the evaluated mode. The later tests set mod
    // and the photo count by hand to reach one stage directly.
    showTiles(3);
    manager.startGalleryReading("kahve falı fotoğraf seç");
    pick(files[0]);
    // The one pending request is the token's. The photo itself is sent once answer() has granted
    // it.
    ASSERT_EQ(service.pending.size(), 1u);
    service.answer(0, "TrKahveFincan");
    EXPECT_FALSE(gallery.isOpen());
    // The picker opens again half a second after each label.
    run(0.6);
    pick(files[1]);
    // The index is 0 again because the first photo left the pending list when it was answered.
    service.answer(0, "TrKahveTabak");
    run(0.6);
    pick(files[2]);
    // With the last photo picked, the wait for its label is limited in time.
    EXPECT_TRUE(manager.maxWaitPending());
    // Once every tile has a photo none can be tapped, so the set cannot change while the last
    // label is awaited.
    for (AnswerBubble* tile : tiles) {
        EXPECT_TRUE(tile->isPhotoPicked());
        EXPECT_FALSE(tile->tappable());
    }
    // The third label completes the set TrKahveFincan, TrKahveTabak, Ayak, which the evaluation
    // table maps to the cup mode.
    service.answer(0, "Ayak");
    EXPECT_EQ(saved["mod"], "kahve falı fincan değerlendirme");
    EXPECT_EQ(continued, 1);
    // A finished reading clears its paths, labels, count and timer. Anything left over would be
    // counted in the next reading.
    EXPECT_TRUE(manager.filePath().isEmpty());
    EXPECT_TRUE(manager.photoLabelNames().empty());
    EXPECT_EQ(manager.totalUploadedPhotoCount(), 0);
    EXPECT_FALSE(manager.maxWaitPending());

    // The form the service received.
    const HttpRequest& token = service.requests.front();
    EXPECT_EQ(token.url.toString(), "http://server.test/classification/connect/token");
    // requests[0] was the first photo's token, so requests[1] is that photo's upload. The
    // reading's word, "kahve", is part of its address.
    const HttpRequest& invoke = service.requests[1];
    EXPECT_EQ(invoke.url.toString(), "http://server.test/classification/v1/functions/kahve/invoke");
    EXPECT_EQ(invoke.headers.front(),
              std::make_pair(QByteArray("Authorization"), QByteArray("Bearer abc.DEF-123")));
    EXPECT_TRUE(invoke.body.contains("name=\"data\"; filename=\".jpg\""));
}

TEST_F(PhotoReadingTest, LabelsAreKeptInTheOrderTheyArrive)
{
    showTiles(3);
    manager.mod = "kahve";
    manager.gerekenFotografSayisi = 3;
    for (const QString& file : files)
        manager.addPhoto(file);
    // All three photos are held back until a token arrives; granting the tokens then releases the
    // three together.
    ASSERT_EQ(service.invokes().size(), 0u);
    service.grantTokens();
    ASSERT_EQ(service.invokes().size(), 3u);
    // The third photo is answered first. The remaining two are then numbered 0 and 1, so the next
    // answer(0) is the first photo and the last one the second.
    service.answer(2, "El");
    service.answer(0, "Ayak");
    EXPECT_THAT(manager.photoLabelNames(), ElementsAre("El", "Ayak"));
    service.answer(0, "El");
    // The labels are El, Ayak, El, so El wins by 2 to 1.
    EXPECT_EQ(saved["mod"], "kahve falı el değerlendirme");
}

TEST_F(PhotoReadingTest, TheMaximumWaitEvaluatesWhatCameOrHandsBackItsOwnMode)
{
    showTiles(3);
    manager.mod = "kahve";
    manager.gerekenFotografSayisi = 3;
    for (const QString& file : files)
        manager.addPhoto(file);
    service.answer(0, "TrKahveFincan");
    service.answer(0, "TrKahveFincan");
    // Two of the three labels are in when the wait runs out, and they are enough for an
    // evaluation. The missing third does not turn the reading into a failure.
    run(KahveFalManager::kMaxWaitSeconds + 0.2);
    EXPECT_EQ(saved["mod"], "kahve falı fincan değerlendirme");
    EXPECT_EQ(continued, 1);
    // The third reply, late, belongs to a reading that is over.
    service.answer(0, "Diğer");
    EXPECT_TRUE(manager.photoLabelNames().empty());
    EXPECT_TRUE(handBacks.isEmpty());

    // Here no label arrives at all, so there is nothing to evaluate. The timeout hands back a mode
    // ending in the reading's word, unlike the plain "internet yok" of a failing service.
    showTiles(1, "fotoğraf seç el");
    manager.mod = "el";
    manager.gerekenFotografSayisi = 1;
    manager.addPhoto(files[0]);
    run(KahveFalManager::kMaxWaitSeconds + 0.2);
    EXPECT_THAT(handBacks, ElementsAre("internet yok el"));
    EXPECT_TRUE(manager.filePath().isEmpty());
}

TEST_F(PhotoReadingTest, AFailingServiceHandsBackOnceAndLeavesNothingBehind)
{
    showTiles(3);
    manager.mod = "kahve";
    manager.gerekenFotografSayisi = 3;
    for (const QString& file : files)
        manager.addPhoto(file);
    // The first failure ends the reading. The second failure and the good label that follow must
    // neither hand back again nor leave a label behind.
    service.answer(0, "", 401);
    service.answer(0, "", 500);
    service.answer(0, "TrKahveFincan");
    EXPECT_THAT(handBacks, ElementsAre("internet yok"));
    EXPECT_TRUE(manager.photoLabelNames().empty());
    EXPECT_TRUE(manager.filePath().isEmpty());
    // Running past the maximum wait shows that the timer was stopped too; if still armed, it would
    // hand back a second time.
    run(KahveFalManager::kMaxWaitSeconds + 0.2);
    EXPECT_THAT(handBacks, ElementsAre("internet yok"));

    // Offline, nothing leaves.
    handBacks.clear();
    reachable = false;
    // The history still holds the requests of the first part, so the check compares counts instead
    // of expecting an empty list.
    const int sent = int(service.requests.size());
    showTiles(1, "fotoğraf seç yüz");
    manager.mod = "yuz";
    manager.gerekenFotografSayisi = 1;
    manager.addPhoto(files[1]);
    EXPECT_EQ(service.requests.size(), sent);
    EXPECT_THAT(handBacks, ElementsAre("internet yok"));

    // The network goes while the token is on its way: the photo stays home.
    handBacks.clear();
    reachable = true;
    showTiles(1, "fotoğraf seç yüz");
    manager.addPhoto(files[2]);
    // The token request has already left when the network goes, so reachability has to be checked
    // again before the photo is sent.
    reachable = false;
    service.grantTokens();
    EXPECT_TRUE(service.invokes().empty());
    EXPECT_THAT(handBacks, ElementsAre("internet yok"));
}

TEST_F(PhotoReadingTest, AnUnsafeTokenNeverReachesAHeader)
{
    // In a raw string \r\n is a backslash and a letter, twice over, which the JSON parser turns
    // into a real CR LF. The token must therefore be checked after parsing.
    service.tokenReply = R"({"access_token":"abc\r\nX-Other: 1"})";
    showTiles(1, "fotoğraf seç el");
    manager.mod = "el";
    manager.gerekenFotografSayisi = 1;
    manager.addPhoto(files[0]);
    service.grantTokens();
    EXPECT_TRUE(service.invokes().empty());
    EXPECT_THAT(handBacks, ElementsAre("internet yok"));
}

TEST_F(PhotoReadingTest, AMissingFileIsDroppedAndAReplacedPhotoTakesItsLabelAlong)
{
    showTiles(3);
    manager.mod = "kahve";
    manager.gerekenFotografSayisi = 3;
    // No such file was created. It must not take up one of the three places, nor cause even a
    // token request.
    manager.addPhoto(pictures.filePath("gone.jpg"));
    EXPECT_TRUE(manager.filePath().isEmpty());
    EXPECT_EQ(manager.totalUploadedPhotoCount(), 0);
    EXPECT_TRUE(service.requests.isEmpty());

    manager.addPhoto(files[0]);
    service.answer(0, "Yüz");
    // "Yüz" described the photo now replaced, so it goes too. The count stays at 1 because the new
    // photo takes over the old one's place.
    EXPECT_TRUE(manager.replacePhoto(files[0], files[1]));
    EXPECT_TRUE(manager.photoLabelNames().empty());
    EXPECT_EQ(manager.totalUploadedPhotoCount(), 1);
    EXPECT_EQ(manager.filePath(), QStringList{files[1]});
    // files[0] left the reading with the first replacement, so there is nothing to replace and the
    // call reports false.
    EXPECT_FALSE(manager.replacePhoto(files[0], files[2]));
}

// A tile tapped again takes the new photo and stays full, so the next pick goes to the next tile and the
// photos read are the photos shown.
TEST_F(PhotoReadingTest, ATileWhosePhotoIsReplacedStaysFull)
{
    showTiles(3);
    manager.startGalleryReading("kahve falı fotoğraf seç");
    pick(files[0]);
    // The tap comes before any label has arrived and opens the gallery again for this tile, so the
    // next pick replaces its photo instead of filling tile 2.
    tiles[0]->tapped();
    pick(files[1]);
    EXPECT_TRUE(tiles[0]->isPhotoPicked());
    EXPECT_EQ(tiles[0]->currentImagePath(), files[1]);
    tiles[1]->tapped();
    pick(files[2]);
    EXPECT_EQ(tiles[0]->currentImagePath(), files[1]);
    EXPECT_EQ(tiles[1]->currentImagePath(), files[2]);
    EXPECT_FALSE(tiles[2]->isPhotoPicked());
    // The replacement keeps the position of the photo it replaced, so the paths stay in tile
    // order.
    EXPECT_EQ(manager.filePath(), (QStringList{files[1], files[2]}));
}

TEST_F(PhotoReadingTest, AFaceWithAPersonAsksItsAttributesAndKeepsThemOnTheDevice)
{
    showTiles(1, "fotoğraf seç yüz");
    manager.mod = "yuz";
    manager.gerekenFotografSayisi = 1;
    manager.addPhoto(files[0]);
    service.answer(0, "insan");
    EXPECT_EQ(saved["mod"], "yüz falı insan değerlendirme");
    // The attribute requests need tokens as well. They are granted by hand here because the test
    // counts the uploads before it answers one.
    service.grantTokens();
    ASSERT_EQ(service.invokes().size(), 8u);
    // The function name is the last path segment but one, just before "invoke".
    const QStringList asked = [&] {
        QStringList names;
        for (size_t i : service.invokes())
            names << service.pending[i].request.url.path().section('/', -2, -2);
        return names;
    }();
    EXPECT_EQ(asked,
              QStringList({"sacRengi", "sapka", "moral", "kupe", "gozluk", "sacBoyu", "sakal", "gozRengi"}));
    // Index 0 is sacRengi, the first one asked. Its label is stored in lower case, with the
    // dotless ı kept.
    service.answer(0, "Kızıl");
    EXPECT_EQ(deviceOnly["yuz fali sac rengi"], "kızıl");
    EXPECT_FALSE(saved.contains("yuz fali sac rengi"));
    EXPECT_TRUE(manager.examinedShown());
    // Failing attributes hand back once for the face, not once each.
    for (int i = 0; i < 7; ++i)
        service.answer(0, "", 503);
    EXPECT_THAT(handBacks, ElementsAre("internet yok"));
}

} // namespace
} // namespace lurova::test
