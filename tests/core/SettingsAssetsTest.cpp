#include "core/SettingsAssets.h"
#include "core/CurrentPlayerData.h"
#include "support/FakePlatform.h"

#include <QTemporaryDir>

namespace lurova::test {
namespace {

TEST(SettingsAssets, ShippedAssetsAreReadAndBrokenOnesReported)
{
    LogCapture log;
    QTemporaryDir root;
    ASSERT_TRUE(writeAtomically(root.filePath("settings/DefaultVariables.json"),
                                R"({"degiskenler": [{"degiskenAdi": "burc", "degiskenDegeri": "koç",
                                    "resetType": 2}]})"));
    ASSERT_TRUE(writeAtomically(root.filePath("settings/TranslatedEditValues.json"),
                                R"([{"trValue": "erkek", "enValue": 7}])"));
    const ShippedFiles shipped(root.path());

    const auto defaults = loadSettingsAsset<DefaultVariables>(shipped, "DefaultVariables");
    ASSERT_EQ(defaults.degiskenler.size(), 1U);
    EXPECT_EQ(defaults.degiskenler[0].degiskenDegeri, "koç");
    EXPECT_EQ(defaults.degiskenler[0].resetType, DefaultVariables::ResetType::daily);

    using Pairs = std::vector<CurrentPlayerData::TranslatedEditValue>;
    EXPECT_TRUE(loadSettingsAsset<Pairs>(shipped, "TranslatedEditValues").empty());
    EXPECT_TRUE(log.contains("enValue"));
    EXPECT_TRUE(loadSettingsAsset<Pairs>(shipped, "Yok").empty());
}

} // namespace
} // namespace lurova::test
