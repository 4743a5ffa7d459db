// The home screens on the headless tree, with the chat engine replaced by a recorder.
#pragma once

#include "app/ChatWiring.h"
#include "app/HomeWiring.h"
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "core/economy/PlayerEconomy.h"
#include "home/HomeChat.h"
#include "support/AppHarness.h"

#include <gtest/gtest.h>

namespace lurova::test {

// What the home screens asked of the chat, in order.
struct ChatRecorder final : HomeChat {
    // The overloads leave different entries: "start special" or "start" for the flag, "start" and
    // the mode's name for the text.
    void StartChatManager(bool ozelGunVar) override { calls << (ozelGunVar ? "start special" : "start"); }
    void StartChatManager(const QString& mod) override { calls << "start " + mod; }
    void showChatScreen() override { calls << "screen"; }
    // Kept apart from the calls, so its place among them is not recorded. The initial "unset"
    // tells no call from a call with an empty mode.
    void setReklamSonuModu(const QString& mod) override { reklamSonuModu = mod; }
    // Keeps the last place and time zone only; the five whole numbers are dropped.
    void AstrologyWheelChart(int, int, int, int, int, float lat, float lon, float tzone) override
    {
        wheel = {lat, lon, tzone};
    }

    QStringList calls;
    QString reklamSonuModu = "unset";
    std::array<float, 3> wheel{};
};

struct HomeFixture : ::testing::Test, AppHarness {
    // Bases and members are built before this body runs, so both the tree and the recorder exist.
    // A test that drops the tree has to call setChat() again.
    HomeFixture() { home().setChat(&chat); }

    // Looked up at each call, so it also works after a test has dropped the tree.
    HomeWiring& home() { return *tree().home; }
    CurrentPlayerData& player() { return *tree().state->playerData(); }
    WelcomeScreen& welcome() { return *home().welcome(); }
    QString variable(const char* name) { return player().GetChatVariableValue(QString::fromUtf8(name)); }
    void set(const char* name, const QString& value)
    {
        player().AddElementToChatVariableList(QString::fromUtf8(name), value);
    }
    void setBalances(float gold, float diamonds)
    {
        tree().services->economy().setBalance(Currency::Gold, gold);
        tree().services->economy().setBalance(Currency::Diamonds, diamonds);
    }
    float gold() { return tree().services->economy().balance(Currency::Gold); }
    float diamonds() { return tree().services->economy().balance(Currency::Diamonds); }
    // Raises the event directly, so that no server has to deliver any content.
    void contentLoaded() { emit player().onlineDatabaseLoadEvent(); }

    ChatRecorder chat;
};

} // namespace lurova::test
