// Chooses the next chat of the current mode: random draws from the current bucket, each tested against its
// ranges, its repetition rule and its conditions, unseen chats first. The work is spread over frames; a used
// bucket gives way to the next, then to a seen chat, then to the chat that says nothing was found.
#pragma once

#include "chat/ChatFlow.h"
#include "model/LevelData.h"
#include "model/OnlineSohbetData.h"

#include <QHash>

#include <functional>

namespace lurova {

class ChatVariables;
class Clock;
class CurrentPlayerData;
class ModSohbetManager;
class Random;
struct PreferencesObject;

class ChatPicker {
public:
    // How many candidates one frame may test.
    static constexpr int kDrawsPerFrame = 150;

    ChatPicker(ChatFlow& flow, CurrentPlayerData& playerData, const ChatVariables& templates,
               ModSohbetManager& lists, const PreferencesObject& preferences, const ModUsageStat& usageStat,
               const Clock& clock, Random& random, std::function<SharedChat()> notFoundChat);

    // One frame's share of the pick; null while it goes on.
    SharedChat SohbetPicker2();
    // Commits a chosen chat: statistics, the seen mark, repetition variables, combined modes, the counter.
    SharedChat SohbetiSec(SharedChat secilenSohbet);

    bool TekrarDegiskenleriKontrol(const OnlineSohbetData& sohbet) const;
    void TekrarlamaDegiskenleriniKaydet(const OnlineSohbetData& sohbet);
    void SaveLastMods(const QString& mod, const QString& sohbetID, bool birlestirilecekModaAit);
    void BirlestirilecekModlariBaslat(const OnlineSohbetData& secilenSohbet);
    void CheckModCounter();
    // The single-condition test against a given value.
    bool DegiskenKontrol(const Sohbet::GerekenDegisken& gerekenDegisken, const QString& deger) const;

    // The candidate list changed: the draws start over on it.
    void resetPool();

    // Raised with the first text of every newly picked chat that has one.
    std::function<void(const QString&)> onSohbetChanged;

private:
    enum class Verdict { picked, seen, failed, undecided };
    Verdict examine(const OnlineSohbetData& chat) const;
    bool rangesHold(const OnlineSohbetData& chat) const;
    bool seen(const QString& id) const;
    void markSeen(const QString& id);
    void syncSeenIndex() const;

    ChatFlow& m_flow;
    CurrentPlayerData& m_playerData;
    const ChatVariables& m_templates;
    ModSohbetManager& m_lists;
    const PreferencesObject& m_preferences;
    const ModUsageStat& m_usageStat;
    const Clock& m_clock;
    Random& m_random;
    std::function<SharedChat()> m_notFoundChat;

    // The positions of the candidate list not drawn yet, as a shuffle that only records what it moved: a draw
    // costs the same in any size of list. It lasts across frames, so a chat is tested once.
    int poolAt(int index) const { return m_poolMoved.value(index, index); }
    void dropFromPool(int index);
    int m_poolLeft = 0;
    QHash<int, int> m_poolMoved;
    const ChatCollection* m_poolOf = nullptr;
    size_t m_poolSize = 0;
    // How often each id stands in the seen list, so that a long list costs a draw nothing.
    mutable QHash<QString, int> m_seenIndex;
    mutable size_t m_seenIndexed = 0;
    mutable const void* m_seenListAt = nullptr;
};

} // namespace lurova
