#include "app/HomeWiring.h"

#include "app/ChatWiring.h"
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "core/SettingsAssets.h"
#include "home/HomeChat.h"
#include "platform/Platform.h"

namespace lurova {
namespace {

// What the home screens ask of the chat engine.
class EngineForHome final : public HomeChat {
public:
    explicit EngineForHome(ChatManager& chat) : m_chat(chat) {}

    void StartChatManager(bool ozelGunVar) override { m_chat.StartChatManager(ozelGunVar); }
    void StartChatManager(const QString& mod) override { m_chat.StartChatManager(mod); }
    void showChatScreen() override { m_chat.SetActive(); }
    void setReklamSonuModu(const QString& mod) override { m_chat.flow().reklamSonuModu = mod; }
    // The natal wheel chart is drawn by a service the chat does not reach yet.
    void AstrologyWheelChart(int, int, int, int, int, float, float, float) override {}

private:
    ChatManager& m_chat;
};

} // namespace

HomeWiring::HomeWiring(const Platform& platform, StateWiring& state, ServiceWiring& services,
                       ChatWiring& chat, PresentationWiring&, InboxWiring&)
    : m_settings(loadSettingsAsset<BilgiEkraniSettings>(platform.shipped, "BilgiEkraniSettings")),
      m_preferences(loadSettingsAsset<PreferencesObject>(platform.shipped, "Preferences")),
      m_texts(services.database, *state.language(), m_settings,
              loadSettingsAsset<TopBarSlideData>(platform.shipped, "TopBarSlideData")),
      m_info(*state.playerData(), *state.language(), state.chatVariables(), m_texts, services.database,
             platform.clock, platform.random, platform.loop),
      m_welcome(*state.playerData(), *state.language(), state.chatVariables(), m_preferences, m_settings,
                m_info, m_texts, services.database, *services.goldBar(), state.dates(), platform.clock,
                platform.random, platform.loop),
      m_suggestions(m_settings, m_preferences, *state.playerData(), *state.language(), *services.goldBar(),
                    *services.diamondBar(), m_welcome, platform.clock, platform.random),
      m_fortuneRights(m_settings, m_preferences, *state.playerData(), *state.language(), *services.goldBar(),
                      *services.diamondBar(), m_welcome),
      m_ticker(m_texts, state.chatVariables(), platform.loop, platform.random)
{
    if (m_preferences.gunlukModlarNew.empty())
        m_preferences.gunlukModlarNew = m_preferences.gunlukModlar;
    // Once the online texts are in, the page messages are prepared and the profile shown again.
    m_texts.onTextsReady = [this] {
        m_info.KarsilamaMetniAyarla(false);
        m_welcome.refreshSummary();
    };
    m_engine = std::make_unique<EngineForHome>(*chat.manager());
    setChat(m_engine.get());
    // Leaving the chat for a page of the home screen shows that page, which leaves no mode behind.
    chat.manager()->specialFunctions().setShowPage([this](SpecialFunctions::Page page) {
        m_welcome.setPage(static_cast<int>(page));
        m_welcome.SetActive(true, false);
    });
}

HomeWiring::~HomeWiring() = default;

void HomeWiring::setChat(HomeChat* chat)
{
    m_welcome.setChat(chat);
    m_suggestions.setChat(chat);
}

} // namespace lurova
