#include "app/StateWiring.h"
#include "support/AppHarness.h"

#include <QSignalSpy>

namespace lurova::test {
namespace {

TEST(PlayerStateTree, SavedVariablesOutliveTheTree)
{
    AppHarness app;
    CurrentPlayerData* player = app.tree().state->playerData();
    player->setAbleToWriteDataOnline();
    player->AddElementToChatVariableList("isim", "Deniz");
    player->AddElementToChatVariableList("mod", "tarot");
    player->AddElementToChatVariableList("arkaplan", "gece", false);
    ASSERT_TRUE(player->SavePlayerData());
    player->AddElementToChatVariableList("isim", "unutulan");
    app.dropTree();

    player = app.tree().state->playerData();
    EXPECT_EQ(player->GetChatVariableValue("isim"), "");
    QSignalSpy modShown(player, &CurrentPlayerData::modChanged);
    player->LoadPlayerData();
    EXPECT_EQ(player->property("mod").toString(), "tarot");
    EXPECT_EQ(modShown.count(), 1);
    EXPECT_EQ(player->GetChatVariableValue("isim"), "deniz");
    EXPECT_EQ(player->GetChatVariableValue("isim", true), "Deniz");
    EXPECT_EQ(player->GetChatVariableValue("arkaplan"), "gece");
}

} // namespace
} // namespace lurova::test
