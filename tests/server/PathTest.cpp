// Which paths the database and the file store take, and how they read them.
#include "server/NodePath.h"

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

using namespace lurova::server;

struct PathCase {
    const char* raw;
    // Keys joined by "|", or null when the path is refused.
    const char* keys;
};

TEST(PathTest, DatabasePathsAreKeysOrARefusal)
{
    // One trailing slash is dropped, but two leave an empty key and are refused. Escapes are
    // decoded before the keys are checked: %2E%2E is refused like "..", and a%2Fb is refused
    // instead of being split into two keys.
    const PathCase cases[] = {
        {"", ""},
        {"/", ""},
        {"Users/abc", "Users|abc"},
        {"Users/abc/", "Users|abc"},
        {"UsersInformation/dogum%20sehri/%C4%B0stanbul", "UsersInformation|dogum sehri|İstanbul"},
        {"UsersInformation/dogum sehri/İzmir", "UsersInformation|dogum sehri|İzmir"},
        {"Users//abc", nullptr},
        {"Users/abc//", nullptr},
        {"Users/../Admins", nullptr},
        {"Users/%2E%2E/Admins", nullptr},
        {"Users/a%2Fb", nullptr},
        {"Users/a.b", nullptr},
        {"Users/a$b", nullptr},
        {"Users/a%0Ab", nullptr},
    };
    for (const PathCase& path : cases) {
        const ParsedPath parsed = parseDatabasePath(QString::fromUtf8(path.raw));
        // Tests the pointer and not the text, because "" is a valid expectation: the root, with no
        // keys.
        if (!path.keys) {
            EXPECT_FALSE(parsed.path) << path.raw;
            EXPECT_FALSE(parsed.error.isEmpty()) << path.raw;
        } else {
            ASSERT_TRUE(parsed.path) << path.raw << ": " << parsed.error.toStdString();
            EXPECT_EQ(parsed.path->keys.join(u'|'), QString::fromUtf8(path.keys)) << path.raw;
        }
    }
    // The last slash is dropped, so this leaves kDeepestPath + 1 keys, one too many. With a limit
    // of 3 it would be a/a/a/a.
    EXPECT_FALSE(parseDatabasePath(QString("a/").repeated(kDeepestPath + 1)).path);
}

TEST(PathTest, FilePathsTakeDotsButNoHiddenOrEmptyNames)
{
    EXPECT_EQ(parseFilePath("OnlineSohbetData/3/online.lurova").path->keys.size(), 3);
    // The empty path is the root for the database, but a file needs a name.
    EXPECT_FALSE(parseFilePath("").path);
    EXPECT_FALSE(parseFilePath("Images/../x").path);
    EXPECT_FALSE(parseFilePath("Images/.hidden").path);
    EXPECT_FALSE(parseFilePath("Images/a%2Fb").path);
}

} // namespace
} // namespace lurova::test
