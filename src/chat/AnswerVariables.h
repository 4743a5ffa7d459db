// What taking an answer writes: the chat's end mode, the answer's variable settings with the daily quota of
// each mode, and the switch of a counter mode to its success mode. Also gives a day's use back when the flow
// enters one of a quota's excepted modes.
#pragma once

#include "core/economy/EconomyState.h"

#include <QString>

#include <functional>

namespace lurova {

class CurrentPlayerData;
class SaveData;
struct ChatFlow;
struct PreferencesObject;

class AnswerVariables {
public:
    AnswerVariables(ChatFlow& flow, CurrentPlayerData& playerData, const PreferencesObject& preferences,
                    const SaveData& saves, std::function<float(Currency)> balance);

    // `type` is the 0-based answer, -1 for none. True only when a daily quota sent "mod" to its
    // "bugungeldi" mode.
    bool DegiskenleriKaydet(int type);
    // Listens to every saved write of "mod".
    void gunlukModlarNewHaricTutKontrol(const QString& mod);

private:
    bool affordable(float gold, float diamonds) const;
    void countUse(const QString& mod);

    ChatFlow& m_flow;
    CurrentPlayerData& m_playerData;
    const PreferencesObject& m_preferences;
    const SaveData& m_saves;
    std::function<float(Currency)> m_balance;
};

} // namespace lurova
