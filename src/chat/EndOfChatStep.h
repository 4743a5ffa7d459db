// What happens once a chat's bubbles are out: its own variables and background, the rewarded advert, the
// hand-over of the new bubbles to the history, the photo readings, and the panel or game that belongs to the
// current mode. The dispatch is a fixed list of rows; the areas that own the panels register into their row.
// A chat that offers no answer and has no timer goes on by itself.
#pragma once

#include "chat/Activity.h"
#include "platform/Routine.h"

#include <array>
#include <functional>
#include <vector>

namespace lurova {

class ChatManager;

class EndOfChatStep {
public:
    // The rows in the order they are tried; the first that claims the mode acts.
    enum class Row {
        onlineDertles,
        onlineRuya,
        fortuneCalendar,
        dice,
        cups,
        stacking,
        cardSwipe,
        connectDots,
        runner,
        blockPuzzle,
        numberGame,
        fingerSwipe,
        tamua,
        cleansing,
        affirmation,
        scratchQuiz,
        askAi,
        tarot,
        spinWheel,
        modePicker,
    };
    static constexpr size_t kRowCount = 20;

    // How a row that stays open under the chat keeps a second chat of its modes from opening it again.
    enum class Reopen { always, unlessSameMode, unlessSameSet };

    struct RowRule {
        Row row;
        // How far the column moves up to make room, 0 for none.
        int shift = 0;
        Reopen reopen = Reopen::always;
        // The row takes the whole screen and holds the chat until it closes.
        bool pauses = false;
        // Tested on the mode read when the step began rather than the mode of the moment.
        bool firstMode = false;
        // The mode is remembered as the last one that shifted or opened a panel.
        bool remembers = true;
    };
    static const std::array<RowRule, kRowCount>& rules();

    // What the photo readings do when a chat asks for photos: by camera or from the gallery, in that mode.
    struct PhotoReadings {
        std::function<void(const QString& mode)> camera;
        std::function<void(const QString& mode)> gallery;
    };

    explicit EndOfChatStep(ChatManager& chat);

    void setPhotoReadings(PhotoReadings readings) { m_photoReadings = std::move(readings); }

    // Asks the AI service for the text of a chat whose mode the affirmation row claims, before the step waits
    // for AI answers; the request sets the waiting flag itself when it goes out.
    using AffirmationRequest = std::function<void(const SharedChat& chat)>;
    void setAffirmationRequest(AffirmationRequest request) { m_affirmationRequest = std::move(request); }

    void registerActivity(Row row, Activity* activity) { m_activities[static_cast<size_t>(row)] = activity; }

    Routine StopScrollDelay(float delay, std::vector<int> availableAnswerBubbles);
    // Every setting of the chat's own list, as plain saved writes.
    void SohbetayarlananDegiskenleriniAyarla();
    static bool TivraDotsKontrol(const QString& mod);

    // The registered activity that claims the mode, if any.
    const Activity* claimant(const QString& mod) const;
    // Which row acted last; for the screens and for tests.
    std::optional<Row> lastDispatched() const { return m_lastDispatched; }

private:
    void dispatch(const OnlineSohbetData& chat, const QString& firstMode);

    ChatManager& m_chat;
    std::array<Activity*, kRowCount> m_activities{};
    std::optional<Row> m_lastDispatched;
    PhotoReadings m_photoReadings;
    AffirmationRequest m_affirmationRequest;
};

} // namespace lurova
