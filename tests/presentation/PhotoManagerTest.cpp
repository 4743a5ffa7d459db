/*
 * Follows a picture id from the photo manager to the bubbles that show it. Shipped art, kept
 * downloads and the photos of a reading are answered at once with one picture; an id that has to
 * be fetched first shows the placeholder and then, if the download is a picture, the result.
 * Downloads go into a bounded cache shared by name, and ReadingPhotos keeps its files on the
 * device as long as a saved text names them. Requests are counted at the fake server, which is how
 * the tests prove that something was not fetched.
 */
#include "PresentationFixture.h"
#include "presentation/AnswerBubble.h"
#include "presentation/AnswerFunctions.h"
#include "presentation/ReadingPhotos.h"
#include "presentation/SpeechBubbleRight.h"

namespace lurova::test {
namespace {

struct PhotoManagerTest : testing::Test, PresentationFixture {
    // What `resolve` showed, in order.
    QList<QUrl> resolve(const QString& id)
    {
        // The callback writes into this local list, so the answer has to arrive within the run
        // below, before the function returns.
        QList<QUrl> shown;
        photos.resolve(id, &owner, [&shown](const QUrl& picture, QSizeF) { shown << picture; });
        run(0.1);
        return shown;
    }
    QStringList cachedNames() const
    {
        QStringList names;
        for (const auto& entry : photos.downloadedTextures())
            names << entry.name;
        return names;
    }
};

TEST_F(PhotoManagerTest, TheCacheKeepsTheNewestAdditionsUpToItsBound)
{
    // The oldest entries go first: with a bound of 2, adding a, b and c drops a. The same name
    // added twice takes two places, and a bound of zero or less keeps nothing.
    const struct {
        int bound;
        QStringList added;
        QStringList kept;
    } cases[] = {
        {2, {"a", "b", "c"}, {"b", "c"}},
        {5, {"a", "a"}, {"a", "a"}},
        {0, {"a", "b"}, {}},
        {-1, {"a"}, {}},
    };
    for (const auto& scenario : cases) {
        PhotoManager cache(shipped, nullptr, scenario.bound);
        for (int index = 0; index < scenario.added.size(); ++index)
            cache.AddTextureToDownloadedTexture(scenario.added[index], QUrl(QString("data:%1").arg(index)));
        QStringList kept;
        for (const auto& entry : cache.downloadedTextures())
            kept << entry.name;
        EXPECT_EQ(kept, scenario.kept) << scenario.bound;
    }
    PhotoManager twice(shipped, nullptr, 5);
    twice.AddTextureToDownloadedTexture("a", QUrl("data:first"));
    twice.AddTextureToDownloadedTexture("a", QUrl("data:second"));
    // Of two entries with one name the earlier one is found, so adding a name again does not
    // replace its picture.
    EXPECT_EQ(twice.GetDownloadedSprite("a"), QUrl("data:first"));
    EXPECT_TRUE(twice.GetDownloadedSprite("b").isEmpty());
}

TEST_F(PhotoManagerTest, ShippedArtIsFoundByItsExactIdAndNeverAmongDownloads)
{
    EXPECT_EQ(photos.GetSprite("coin"), QUrl("image://art/coin"));
    // Ids are compared with their case.
    EXPECT_TRUE(photos.GetSprite("Coin").isEmpty());
    EXPECT_TRUE(photos.GetSprite("").isEmpty());
    EXPECT_EQ(photos.GetLocalSpriteId(QUrl("image://art/coin")), "coin");
    photos.AddTextureToDownloadedTexture("moon", pictureFromBytes(png(4, 4)));
    // GetSprite looks only at shipped art, so a downloaded picture stays invisible to it, and its
    // address leads back to no shipped id.
    EXPECT_TRUE(photos.GetSprite("moon").isEmpty());
    EXPECT_EQ(photos.GetLocalSpriteId(photos.GetDownloadedSprite("moon")), "");
    EXPECT_EQ(resolve("coin"), QList<QUrl>{QUrl("image://art/coin")});
    EXPECT_EQ(http.requests.size(), 0);
}

TEST_F(PhotoManagerTest, AMissShowsThePlaceholderThenTheDownloadWhichIsNotFetchedAgain)
{
    http.route("/files/Images/cup-1", png(20, 10));
    // Two calls of the callback: the placeholder while the request runs, then the picture as a
    // data address.
    const QList<QUrl> first = resolve("cup-1");
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0], photos.defaultLoadingContent());
    EXPECT_TRUE(first[1].toString().startsWith("data:image/png;base64,"));
    // The second time there is a single call, without the placeholder, because the picture is
    // already in the cache.
    EXPECT_EQ(resolve("cup-1"), QList<QUrl>{first[1]});
    EXPECT_EQ(requestsFor("Images/cup-1"), 1);
    EXPECT_EQ(photos.downloadedTextures().front().size, QSizeF(20, 10));
}

TEST_F(PhotoManagerTest, FailuresAndUnsafeIdsKeepThePlaceholder)
{
    http.route("/files/Images/missing", "", 404);
    http.route("/files/Images/not-a-picture", "<html>oops</html>");
    for (const QString id : {"missing", "not-a-picture", "../save.lurova", "a/b", ".hidden", ""}) {
        // Exactly one placeholder is expected: a failed answer must not call back a second time.
        EXPECT_EQ(resolve(id), QList<QUrl>{photos.defaultLoadingContent()}) << id.toStdString();
    }
    // Only the last part of the path is searched for, so a request would be found even if the
    // leading dots had been resolved away.
    EXPECT_EQ(requestsFor("save.lurova") + requestsFor("a/b") + requestsFor(".hidden"), 0);
    EXPECT_TRUE(cachedNames().isEmpty());
}

// Every bubble kind finds its picture in one order: the pictures made at run time by their animated-picture
// id, another such id with the local image or the placeholder and no download, then the image id.
TEST_F(PhotoManagerTest, TheBubblesShowTheWheelChartAndTheOwnPhotoByTheirIds)
{
    // The file can be fetched, so when "dans" with "telve.png" still shows the placeholder, it is
    // the rule that holds the download back and not a failed request.
    http.route("/files/Images/telve.png", png(8, 8));
    // An empty address means that the id is not one of the pictures made at run time, and the
    // search goes on.
    photos.setSpecialPictures([](const QString& id) {
        return id == "harita" ? QUrl("data:wheel") : id == "kullanici-foto" ? QUrl("data:me") : QUrl();
    });
    // The last two rows have no animated-picture id and so use the image id: "coin" is shipped,
    // "telve.png" is downloaded. In the first row the run-time picture wins although "coin" would
    // be available.
    const struct {
        QString gifId, imageId;
        QString shown;
    } cases[] = {
        {"harita", "coin", "data:wheel"},     {"kullanici-foto", "", "data:me"},
        {"dans", "coin", "image://art/coin"}, {"dans", "telve.png", "image://art/picture-loading"},
        {"", "coin", "image://art/coin"},     {"", "telve.png", "data:image/png"},
    };
    PreferencesObject preferences;
    AnswerFunctions functions{stage, desktop, settings, nullptr};
    for (const auto& scenario : cases) {
        SharedChat shown = chat({"Bak"});
        shown->gifID = scenario.gifId;
        shown->imageID = scenario.imageId;
        shown->fotografKonum = Sohbet::contentPhotoLocation::balonIcindeBasta;
        OnlineCevapSohbetData answer;
        answer.cevapVaryasyonlari = {"Bu mu?"};
        answer.gifID = scenario.gifId;
        answer.imageID = scenario.imageId;
        shown->cevaplar = {answer};
        const auto persona = message(shown, 1);
        SpeechBubbleRight reply(templates, photos, preferences, true, shown, 1, 0, false, &owner);
        auto* tile =
            new AnswerBubble(stage, templates, photos, preferences, functions, shown, 1, 1, false, &owner);
        // The text comes before the sizes, in the same order the fixture uses for the persona's
        // bubbles. The run that follows gives the download time to arrive before all three
        // pictures are compared.
        tile->SetTextObjects();
        tile->SetFirstSizes();
        run(0.1);
        const std::string name = (scenario.gifId + "/" + scenario.imageId).toStdString();
        EXPECT_TRUE(persona[0]->picture().toString().startsWith(scenario.shown)) << name;
        EXPECT_TRUE(reply.picture().toString().startsWith(scenario.shown)) << name;
        EXPECT_TRUE(tile->picture().toString().startsWith(scenario.shown)) << name;
    }
    // An animated-picture id is never fetched as a file.
    EXPECT_EQ(requestsFor("/files/Images/dans"), 0);
    EXPECT_EQ(requestsFor("/files/Images/harita"), 0);
}

TEST_F(PhotoManagerTest, ABubbleShowsTheChatsSmallSecondPictureWhenItShips)
{
    SharedChat shown = chat({"Bak"});
    shown->bubblePhotoId = "sparkle";
    EXPECT_EQ(message(shown, 1)[0]->bubblePhoto(), QUrl("image://art/sparkle"));
    // An id that is not shipped leaves the place empty; no placeholder is shown here.
    shown->bubblePhotoId = "yok-boyle-bir-resim";
    EXPECT_TRUE(message(shown, 1)[0]->bubblePhoto().isEmpty());
}

// A reading's photos go with the one message that saves it, are found again from the device by their ids, and
// leave the device once no saved text names them. Ids from the record that this keeper did not make name no
// file and fetch nothing.
TEST_F(PhotoManagerTest, AReadingsPhotosAreKeptForItsSavedTextAndFoundOnTheDevice)
{
    ReadingPhotos kept(dataFolder);
    photos.setReadingPhotos(&kept);
    QImage cup(40, 30, QImage::Format_RGB32);
    cup.fill(Qt::darkYellow);
    PlayerData record;
    const QStringList first = kept.keep("kahve falı fincan değerlendirme", {cup, QImage(), cup}, record);
    ASSERT_EQ(first.size(), 2) << "a photo that is no picture is left out";
    // Asking with another message's text returns nothing and leaves the photos in place for the
    // right one.
    EXPECT_TRUE(kept.take("tarot oku").isEmpty());
    EXPECT_EQ(kept.take("kahve falı fincan değerlendirme"), first);
    EXPECT_TRUE(kept.take("kahve falı fincan değerlendirme").isEmpty()) << "taken once";
    const QList<QUrl> shown = resolve(first[0]);
    // A single call means that the photo was found at once, with no placeholder before it.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(QImage(shown[0].toLocalFile()).size(), QSize(40, 30));

    // The first reading is saved, the second is not: the third reading keeps the first's photos only.
    auto entry = std::make_shared<RenderedText::Text>();
    // One field carries all the ids, joined by commas. The check on first[1] below therefore also
    // shows that the whole list is read and not just its first id.
    entry->photoId = first.join(u',');
    record.renderedTexts.push_back(RenderedText("son5Metin"));
    record.renderedTexts.back().renderedTexts.push_back(entry);
    const QStringList second = kept.keep("yüz falı insan değerlendirme", {cup}, record);
    kept.keep("el falı sağ el değerlendirme", {cup}, record);
    EXPECT_FALSE(kept.address(first[1]).isEmpty());
    EXPECT_TRUE(kept.address(second[0]).isEmpty());
    EXPECT_EQ(resolve(second[0]), QList<QUrl>{photos.defaultLoadingContent()});

    // All three begin like an id of this keeper. The first and second go on to a path, and the
    // second is well formed up to that point; the third is too short.
    for (const QString& id :
         QStringList{"reading-../../save", "reading-" + QString(32, u'0') + "-0/../x", "reading-1-0"})
        EXPECT_TRUE(kept.address(id).isEmpty()) << id.toStdString();
    EXPECT_EQ(requestsFor("reading-"), 0);
}

} // namespace
} // namespace lurova::test
