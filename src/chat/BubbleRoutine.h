// Shows a picked chat: it prepares it (sound, special function, adverts, timer, balance, daily right),
// decides which answers are offered, creates the persona's bubbles piece by piece after their typing times,
// then the photo piece and the answer buttons, and starts the end-of-chat step. Every bubble is created at
// once and shown when its delayed step is due.
#pragma once

#include "model/OnlineSohbetData.h"
#include "platform/Routine.h"

#include <vector>

namespace lurova {

class ChatManager;

class BubbleRoutine {
public:
    explicit BubbleRoutine(ChatManager& chat) : m_chat(chat) {}

    Routine CreateChatElements();
    // The 0-based answers of the chat that pass the closed modes and their conditions.
    std::vector<int> availableAnswers(const OnlineSohbetData& chat) const;
    // One persona bubble for piece `contentIndex` of variation `variation`; the photo piece is the one after
    // the last text piece. The last bubble of the message also opens what belongs over it: the text card,
    // the book or the whole message.
    quint64 CreateLeftBubble(const OnlineSohbetData& chat, float delay, int variation, int contentIndex,
                             bool last);
    quint64 CreateAnswerBubble(const OnlineSohbetData& chat, int type, float delay, int positionType,
                               int count);

private:
    // Whether the message of this variation goes straight into the room below the history.
    bool isFastBubble(const OnlineSohbetData& chat, int variation) const;
    bool answerConditionHolds(const OnlineCevapSohbetData& answer) const;

    ChatManager& m_chat;
    // The variation shown by the message on screen, which its photo piece and reply keep.
    int m_variation = 0;
    // A bubble of the shown chat carried bar documents, whose panel takes the place of the focus panel.
    bool m_barPanelShown = false;
};

} // namespace lurova
