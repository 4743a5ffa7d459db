// Lets the home screens open the chat: the engine's entry points behind the narrow interface the home
// screens declare.
#pragma once

#include "home/HomeChat.h"

namespace lurova {

class ChatManager;
class NatalWheel;

class HomeChatLink final : public HomeChat {
public:
    HomeChatLink(ChatManager& chat, NatalWheel& natalWheel) : m_chat(chat), m_natalWheel(natalWheel) {}

    void StartChatManager(bool ozelGunVar) override;
    void StartChatManager(const QString& mod) override;
    void showChatScreen() override;
    void setReklamSonuModu(const QString& mod) override;
    // The wheel reads the stored birth values, which the caller has just written.
    void AstrologyWheelChart(int, int, int, int, int, float, float, float) override;

private:
    ChatManager& m_chat;
    NatalWheel& m_natalWheel;
};

} // namespace lurova
