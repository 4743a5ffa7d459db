// Every picture that ships parses cleanly: the SVG renderer drops what it cannot read with no more than a
// warning, so a broken gradient shows only as a flat or missing shape on screen.
#include "platform/ShippedFiles.h"
#include "support/LogCapture.h"

#include <QDirIterator>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace lurova::test {

TEST(ArtTest, EveryShippedPictureParsesWithoutWarnings)
{
    const ShippedFiles shipped;
    int pictures = 0;
    for (QDirIterator files(shipped.path("art"), {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = files.next();
        const LogCapture log;
        const QSvgRenderer renderer(path);
        EXPECT_TRUE(renderer.isValid()) << path.toStdString();
        EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(u'\n').toStdString();
        ++pictures;
    }
    EXPECT_GT(pictures, 50);
}

} // namespace lurova::test
