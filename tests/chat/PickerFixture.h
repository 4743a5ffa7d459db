// The player store, the templates, the mode lists and the picker, on fakes: enough to pick chats by hand.
#pragma once

#include "chat/ChatFlow.h"
#include "chat/ChatPicker.h"
#include "chat/ModSohbetManager.h"
#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "core/SaveData.h"
#include "model/PreferencesObject.h"
#include "support/FakePlatform.h"
#include "templates/ChatVariables.h"
#include "templates/PlayerTemplateState.h"

namespace lurova::test {

using Kontrol = Sohbet::GerekenDegisken::Kontrol;
using Priority = Sohbet::SohbetOnceligi;

inline Sohbet::GerekenDegisken condition(QString name, QString value, Kontrol kontrol = Kontrol::esit)
{
    Sohbet::GerekenDegisken result;
    result.degiskenAdi = std::move(name);
    result.degiskenDegeri = std::move(value);
    result.kontrol = kontrol;
    return result;
}

// A chat of a mode with one text; more conditions may follow.
inline SharedChat chatOf(QString id, QString mode, Priority priority = Priority::normal,
                         std::vector<Sohbet::GerekenDegisken> more = {})
{
    auto chat = std::make_shared<OnlineSohbetData>();
    chat->ID = std::move(id);
    chat->oncelik = priority;
    // The greeting reads chat->ID because id was moved from two lines above and no longer holds
    // the value.
    chat->aciklamalar = {"Merhaba " + chat->ID};
    // The mode goes in first, so it is condition 0 and the ones in more follow it. PickerTest
    // relies on this when it erases begin() to get a chat without a mode.
    chat->gerekliDegiskenler.push_back(condition("mod", std::move(mode)));
    for (auto& extra : more)
        chat->gerekliDegiskenler.push_back(std::move(extra));
    return chat;
}

class PickerFixture : public testing::Test {
protected:
    void load(const ChatCollection& chats) { lists.AddMods(chats); }
    void setMode(const QString& mode) { store.AddElementToChatVariableList("mod", mode); }

    // Arms a pick of the current mode and runs frames until it ends; the chat picked.
    SharedChat pick(int frameLimit = 1000)
    {
        // Each call sets up the whole pick again, so one test can pick many times. The budget and
        // the candidates are taken for the mode the store holds at this moment, so load and
        // setMode have to come before it.
        flow.armPick();
        flow.modListSohbetCount = lists.TotalSohbetElementCount();
        flow.tumSohbetler = lists.ChooseSohbetList();
        flow.herFramedekiKontSayisi = 0;
        flow.aciklamasiEklenecekSohbetler.clear();
        picker.resetPool();
        // A null from SohbetPicker2 means the pick is still running. The limit turns a pick that
        // never ends into a nullptr instead of a test that hangs.
        for (int frame = 0; frame < frameLimit; ++frame)
            if (SharedChat chat = picker.SohbetPicker2())
                return chat;
        return nullptr;
    }
    QString pickId()
    {
        // An empty id means the frames ran out. A pick that ended without a match gives the id
        // "bulunamadi" instead.
        const SharedChat chat = pick();
        return chat ? chat->ID : QString();
    }

    // Members are built from top to bottom, and later ones take earlier ones as arguments, so
    // their order has to stay: language needs platform, store needs language and saves, picker
    // needs nearly all.
    LogCapture log;
    FakePlatform platform;
    SaveData saves{platform.dataFolder};
    LocalizationManagerLurova language{platform.desktop};
    CurrentPlayerData store{language, platform.clock, saves, {}, {}};
    PlayerTemplateState templateState{store, language};
    TemplateDefaults templateDefaults{templateDefaultsOf(store.defaultVariables())};
    ChatVariables templates{templateState, templateDefaults, platform.clock, platform.random};
    ChatFlow flow;
    ModSohbetManager lists{store, flow, {}};
    PreferencesObject preferences;
    ModUsageStat usageStat;
    SharedChat notFound = chatOf("bulunamadi", "");
    ChatPicker picker{flow,           store,           templates,
                      lists,          preferences,     usageStat,
                      platform.clock, platform.random, [this] { return notFound; }};
};

} // namespace lurova::test
