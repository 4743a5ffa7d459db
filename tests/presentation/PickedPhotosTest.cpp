#include "presentation/PickedPhotos.h"
#include "support/Printers.h"

namespace lurova::test {
namespace {

using Labels = std::vector<QString>;

TEST(PickedPhotosTest, AReplacedPhotoTakesItsOwnLabelWhateverOrderTheLabelsCameIn)
{
    PickedPhotos photos;
    for (const QString path : {"a.jpg", "b.jpg", "c.jpg"})
        photos.add(path);
    // The labels answer out of order: the third photo's first.
    photos.labelArrived("c.jpg", "fincan");
    photos.labelArrived("a.jpg", "tabak");
    EXPECT_EQ(photos.photoLabelNames(), Labels({"tabak", "fincan"}));

    ASSERT_TRUE(photos.replace("c.jpg", "d.jpg"));
    EXPECT_EQ(photos.photoLabelNames(), Labels({"tabak"}));
    EXPECT_EQ(photos.photos().back().path, "d.jpg");
    EXPECT_EQ(photos.totalUploadedPhotoCount(), 3);

    // A late label for the replaced photo is dropped; the new photo's own one counts.
    photos.labelArrived("c.jpg", "fincan");
    photos.labelArrived("d.jpg", "fincan");
    photos.labelArrived("b.jpg", "fincan");
    EXPECT_EQ(photos.photoLabelNames(), Labels({"tabak", "fincan", "fincan"}));

    EXPECT_FALSE(photos.replace("gone.jpg", "e.jpg"));
    EXPECT_EQ(photos.photos().size(), 3u);
}

} // namespace
} // namespace lurova::test
