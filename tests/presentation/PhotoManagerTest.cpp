#include "PresentationFixture.h"

namespace lurova::test {
namespace {

struct PhotoManagerTest : testing::Test, PresentationFixture {
    // What `resolve` showed, in order.
    QList<QUrl> resolve(const QString& id)
    {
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
    EXPECT_EQ(twice.GetDownloadedSprite("a"), QUrl("data:first"));
    EXPECT_TRUE(twice.GetDownloadedSprite("b").isEmpty());
}

TEST_F(PhotoManagerTest, ShippedArtIsFoundByItsExactIdAndNeverAmongDownloads)
{
    EXPECT_EQ(photos.GetSprite("coin"), QUrl("image://art/coin"));
    EXPECT_TRUE(photos.GetSprite("Coin").isEmpty());
    EXPECT_TRUE(photos.GetSprite("").isEmpty());
    EXPECT_EQ(photos.GetLocalSpriteId(QUrl("image://art/coin")), "coin");
    photos.AddTextureToDownloadedTexture("moon", pictureFromBytes(png(4, 4)));
    EXPECT_TRUE(photos.GetSprite("moon").isEmpty());
    EXPECT_EQ(photos.GetLocalSpriteId(photos.GetDownloadedSprite("moon")), "");
    EXPECT_EQ(resolve("coin"), QList<QUrl>{QUrl("image://art/coin")});
    EXPECT_EQ(http.requests.size(), 0);
}

TEST_F(PhotoManagerTest, AMissShowsThePlaceholderThenTheDownloadWhichIsNotFetchedAgain)
{
    http.route("/files/Images/cup-1", png(20, 10));
    const QList<QUrl> first = resolve("cup-1");
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0], photos.defaultLoadingContent());
    EXPECT_TRUE(first[1].toString().startsWith("data:image/png;base64,"));
    EXPECT_EQ(resolve("cup-1"), QList<QUrl>{first[1]});
    EXPECT_EQ(requestsFor("Images/cup-1"), 1);
    EXPECT_EQ(photos.downloadedTextures().front().size, QSizeF(20, 10));
}

TEST_F(PhotoManagerTest, FailuresAndUnsafeIdsKeepThePlaceholder)
{
    http.route("/files/Images/missing", "", 404);
    http.route("/files/Images/not-a-picture", "<html>oops</html>");
    for (const QString id : {"missing", "not-a-picture", "../save.lurova", "a/b", ".hidden", ""}) {
        EXPECT_EQ(resolve(id), QList<QUrl>{photos.defaultLoadingContent()}) << id.toStdString();
    }
    EXPECT_EQ(requestsFor("save.lurova") + requestsFor("a/b") + requestsFor(".hidden"), 0);
    EXPECT_TRUE(cachedNames().isEmpty());
}

} // namespace
} // namespace lurova::test
