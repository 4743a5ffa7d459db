#include "app/StateWiring.h"
#include "support/AppHarness.h"

namespace lurova::test {
namespace {

TEST(PlayerStateTree, SavedVariablesOutliveTheTree)
{
    AppHarness app;
    CurrentPlayerData* player = app.tree().state->playerData();
    player->setAbleToWriteDataOnline();
    player->AddElementToChatVariableList("isim", "Deniz");
    player->AddElementToChatVariableList("arkaplan", "gece", false);
    ASSERT_TRUE(player->SavePlayerData());
    player->AddElementToChatVariableList("isim", "unutulan");
    app.dropTree();

    player = app.tree().state->playerData();
    EXPECT_EQ(player->GetChatVariableValue("isim"), "");
    player->LoadPlayerData();
    EXPECT_EQ(player->GetChatVariableValue("isim"), "deniz");
    EXPECT_EQ(player->GetChatVariableValue("isim", true), "Deniz");
    EXPECT_EQ(player->GetChatVariableValue("arkaplan"), "gece");
}

} // namespace
} // namespace lurova::test
