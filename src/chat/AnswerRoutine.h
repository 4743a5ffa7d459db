// The step from one chat to the next after an answer, a timer or a hand-back: it waits for the pending
// bubbles, takes the answer buttons away, adds the user's reply, applies the answer's variables under the
// daily quotas or shows that gold or diamonds ran out, charges the cost and arms what comes next.
#pragma once

#include "model/OnlineSohbetData.h"
#include "platform/Routine.h"

namespace lurova {

class ChatManager;

class AnswerRoutine {
public:
    // The slide-out of the answer buttons.
    static constexpr double kSlideOutSeconds = 0.25;
    // The reply bubble's own appearance.
    static constexpr float kReplyDelay = 0.5f;
    // The reply lifts the column this long after it shows.
    static constexpr float kReplyLiftDelay = 0.5f;

    explicit AnswerRoutine(ChatManager& chat) : m_chat(chat) {}

    Routine ClickAnswerBubbleCourotine(SharedChat sonrakiSohbet, int type, int variation,
                                       bool createRightBubble);
    // The user's reply for answer `type`; nothing when the column holds only answer buttons.
    void CreateRightBubble(int type, float delay);

private:
    ChatManager& m_chat;
};

} // namespace lurova
