/*
 * Passes the home screens' requests straight on to the chat engine: starting it, showing it and
 * setting a mode in its flow. A wheel chart request goes to the natal wheel instead, without the
 * values passed in.
 */
#include "app/HomeChatLink.h"

#include "chat/ChatManager.h"
#include "home/astrology/NatalWheel.h"

namespace lurova {

void HomeChatLink::StartChatManager(bool ozelGunVar)
{
    m_chat.StartChatManager(ozelGunVar);
}

void HomeChatLink::StartChatManager(const QString& mod)
{
    m_chat.StartChatManager(mod);
}

void HomeChatLink::showChatScreen()
{
    m_chat.SetActive();
}

void HomeChatLink::setReklamSonuModu(const QString& mod)
{
    m_chat.flow().reklamSonuModu = mod;
}

void HomeChatLink::AstrologyWheelChart(int, int, int, int, int, float, float, float)
{
    m_natalWheel.AstrologyWheelChart();
}

} // namespace lurova
