/*
 * Fills the three bottom buttons from a chat and carries out their presses. UpdateUI() copies the
 * chat's labels, modes and icons into arrays that the views reread on changed(), and starts the
 * glows. A press runs its mode at once, except for the inbox, which click() only notes down and
 * update() opens when the app is ready. update() has to run every frame, as it also counts down
 * the click lock and follows the inbox's progress.
 */
#include "presentation/InChatModButton.h"

#include "platform/FrameLoop.h"
#include "presentation/BubbleLayout.h"
#include "presentation/ChatStage.h"
#include "presentation/PhotoManager.h"

#include <cmath>

namespace lurova {

namespace {

constexpr const char* kInboxIcon = "inbox";
constexpr const char* kFunctionPrefix = "fonksiyon:";
// Compared whole, prefix included, with the chat's modes to find the inbox button.
constexpr const char* kInboxFunction = "fonksiyon:gelen kutusuna git";

} // namespace

// mainContentDownloaded must be set, as it is called without a check; the other links may be left
// empty.
InChatModButton::InChatModButton(ChatStage& stage, FrameLoop& loop, PhotoManager& photos, Links links)
    : m_stage(stage), m_loop(loop), m_photos(photos), m_links(std::move(links))
{}

QString InChatModButton::percentageOf(double progress)
{
    // Cut off, not rounded, so 0.996 reads 99% and 100% waits for the end; values outside 0 to 1
    // are held at the nearest limit.
    return QString::number(std::clamp(int(std::trunc(progress * 100)), 0, 100)) + "%";
}

QStringList InChatModButton::labels() const
{
    // The stored labels stay untouched, so the first button's own text returns once update() sees
    // the content and emits changed().
    if (!m_links.mainContentDownloaded())
        return {m_stage.isTurkish() ? "Lütfen bekle..." : "Please Wait...", m_labels[1], m_labels[2]};
    return {m_labels.begin(), m_labels.end()};
}

void InChatModButton::UpdateUI(const SharedChat& sohbet)
{
    if (!sohbet)
        return;
    m_sohbet = sohbet;
    // Keeps update() from filling the buttons from the current chat; a null chat leaves this
    // unset, so that fallback still works.
    m_firstUpdateUI = true;
    const bool turkish = m_stage.isTurkish();
    const OnlineSohbetData& chat = *sohbet;
    m_shown = chat.bottomButtonActive;
    m_reversed = {chat.bottomButtonReverse, chat.bottomButtonReverse2, chat.bottomButtonReverse3};
    // The inbox function on any of the three buttons makes the first one the inbox button,
    // whatever mode the chat gave it.
    m_defualtMod = chat.bottomButtonMod.isEmpty() || chat.bottomButtonMod == kInboxFunction ||
                   chat.bottomButtonMod2 == kInboxFunction || chat.bottomButtonMod3 == kInboxFunction;
    if (m_defualtMod) {
        // The chat's own label is used only when both side buttons have modes; otherwise the fixed
        // inbox word stands.
        const bool ownLabel = !chat.bottomButtonMod2.isEmpty() && !chat.bottomButtonMod3.isEmpty();
        m_labels[0] = ownLabel ? (turkish ? chat.bottomButtonText : chat.bottomButtonTextEng)
                               : (turkish ? "Gelen Kutusu" : "Inbox");
        // An empty mode is what sends click(0) to the inbox.
        m_modes[0].clear();
        m_icons[0] = m_photos.GetSprite(kInboxIcon);
        glow(0, Sohbet::GlowEffectColor::yok, 0);
    } else {
        m_labels[0] = turkish ? chat.bottomButtonText : chat.bottomButtonTextEng;
        m_modes[0] = chat.bottomButtonMod;
        m_icons[0] = chat.bottomButtonIcon.isEmpty() ? QUrl() : m_photos.GetSprite(chat.bottomButtonIcon);
        glow(0, chat.bottomButtonGlowColor, chat.bottomButtonGlowDuration);
    }
    m_modes[1] = chat.bottomButtonMod2;
    m_modes[2] = chat.bottomButtonMod3;
    m_labels[1] = turkish ? chat.bottomButtonText2 : chat.bottomButtonTextEng2;
    m_labels[2] = turkish ? chat.bottomButtonText3 : chat.bottomButtonTextEng3;
    m_icons[1] = chat.bottomButtonIcon2.isEmpty() ? QUrl() : m_photos.GetSprite(chat.bottomButtonIcon2);
    m_icons[2] = chat.bottomButtonIcon3.isEmpty() ? QUrl() : m_photos.GetSprite(chat.bottomButtonIcon3);
    // Hidden buttons keep their places while they fade out, and count as gone once they have.
    const std::array<bool, 3> before = m_wasShown ? m_visible : std::array<bool, 3>{};
    // Stored after `before` has used the old value: buttons returning from hidden all count as
    // new.
    m_wasShown = m_shown;
    if (m_shown) {
        m_visible = {true, !m_modes[1].isEmpty(), !m_modes[2].isEmpty()};
        // A side button that comes brings the first one in with it; a first button that comes alone, or
        // that the side buttons leave, gives a punch.
        const bool sideCame = (m_visible[1] && !before[1]) || (m_visible[2] && !before[2]);
        // Going from two side buttons to one is neither a coming nor a leaving, so the first
        // button stays still; losing the last one gives the punch.
        const bool sideLeft = (before[1] || before[2]) && !m_visible[1] && !m_visible[2];
        if (sideCame)
            emit firstButtonAnimated(QStringLiteral("appear"));
        else if (!before[0] || sideLeft)
            emit firstButtonAnimated(QStringLiteral("punch"));
    }
    // The side buttons share the first one's glow settings, and so can glow beside an inbox button
    // that stays dark.
    for (int button : {1, 2})
        if (!m_modes[size_t(button)].isEmpty())
            glow(button, chat.bottomButtonGlowColor, chat.bottomButtonGlowDuration);
    // The strip shows beside a shown inbox button, also after a countdown took its place.
    if (m_links.inboxStripAlpha)
        m_links.inboxStripAlpha(m_shown && m_defualtMod ? 1 : 0);
    // Sent once everything is set, glow colours included, so the views never read a half-filled
    // state.
    emit changed();
}

void InChatModButton::update()
{
    if (m_timer > 0)
        m_timer -= m_loop.deltaTime();
    const bool ready = m_links.mainContentDownloaded();
    if (ready && !m_stage.isCreatingBubbles() && m_goToInbox) {
        // Cleared before the call, so one press opens the inbox once. A press made while the
        // content is loading waits here until it is in.
        m_goToInbox = false;
        if (m_links.openInbox)
            m_links.openInbox();
    }
    if (m_isButtonsActive != ready) {
        m_isButtonsActive = ready;
        emit changed();
    }
    if (!ready)
        return;
    if (!m_firstUpdateUI && m_stage.currentChat())
        UpdateUI(m_stage.currentChat());
    const double progress = m_links.inboxProgress ? m_links.inboxProgress() : 0;
    // At 0.5 the button shows "50%" and is half filled; with no progress, or on an ordinary
    // button, it has no text and is full.
    const QString percentage = m_defualtMod && progress > 0 ? percentageOf(progress) : QString();
    const double fill = m_defualtMod && progress > 0 ? std::min(progress, 1.0) : 1;
    if (percentage != m_percentage || fill != m_progress) {
        m_percentage = percentage;
        m_progress = fill;
        emit progressChanged();
    }
}

void InChatModButton::click(int button)
{
    if (m_stage.isCreatingBubbles() || m_timer > 0)
        return;
    // The lock is set before the mode is looked at, so even a press that leads nowhere blocks all
    // three buttons for kClickLock seconds.
    m_timer = kClickLock;
    const QString mode = m_modes[size_t(button)];
    // The special function gets its key without the prefix: "fonksiyon:abc" is passed on as "abc".
    if (mode.contains(kFunctionPrefix))
        m_stage.OzelFonksiyonlar(QString(mode).remove(kFunctionPrefix));
    else if (!mode.isEmpty())
        m_stage.ClickVirtualButton(mode);
    else if (button == 0)
        m_goToInbox = true;
}

void InChatModButton::glow(int button, Sohbet::GlowEffectColor colour, double duration)
{
    if (colour == Sohbet::GlowEffectColor::yok) {
        // Without a colour, a running glow ends at once, with no fade.
        m_glows[size_t(button)].stop();
        m_glowOpacities[size_t(button)] = 0;
        emit glowChanged();
        return;
    }
    m_glowColours[size_t(button)] = glowColour(colour);
    m_glows[size_t(button)].start(glowRoutine(button, duration));
}

Routine InChatModButton::glowRoutine(int button, double duration)
{
    co_await m_loop.over(kGlowIn, [this, button](double progress) {
        m_glowOpacities[size_t(button)] = progress;
        emit glowChanged();
    });
    // The hold comes on top of both fades: a duration of 2 glows for 0.1 + 2 + 0.35 = 2.45
    // seconds.
    co_await m_loop.seconds(duration);
    co_await m_loop.over(kGlowOut, [this, button](double progress) {
        m_glowOpacities[size_t(button)] = 1 - progress;
        emit glowChanged();
    });
}

} // namespace lurova
