/*
 * Shows a growing list of texts one at a time and moves through it by vertical swipes. Each chat
 * that comes through open() adds a text, at once or when its awaited answer arrives. tick() puts
 * the text at currentIndex on screen once updateText is set and no leave animation runs. A swipe
 * starts that animation and moves currentIndex; a swipe up on the last text asks the chat for
 * another. SetActivePanel() resets the state for a new showing, and hidden(), called back by the
 * session, ends it.
 */
#include "readings/affirmation/OlumlamaPanel.h"

#include "platform/FrameLoop.h"
#include "platform/Random.h"
#include "presentation/ChatStage.h"
#include "readings/Easing.h"

#include <QDebug>

#include <cmath>

namespace lurova {
namespace {

// The leave animation: the background grows, darkens and moves by the swipe; the logo shows through.
constexpr double kLeaveScale = 1.2;
constexpr double kLeaveLogoAlpha = 0.35;
constexpr double kSwipeAmount = 50;
// The shake of a swipe down on the first text.
constexpr double kShakeTime = 0.15;
constexpr double kShakeStrength = 20;
constexpr int kShakeVibrato = 5;

} // namespace

OlumlamaPanel::OlumlamaPanel(FrameLoop& loop, Random& random, OlumlamaData data, PanelChat chat, Links links,
                             QObject* parent)
    : QObject(parent), olumlamaData(std::move(data)), m_loop(loop), m_random(random),
      m_links(std::move(links)), m_session(loop, std::move(chat), PanelSession::Kind::wholeScreen)
{
    m_session.setOnClose([this] { hidden(); });
}

OlumlamaPanel::~OlumlamaPanel()
{
    // Stops the ticks before the members go; the base class would cut the connection only after
    // they are destroyed.
    disconnect(m_tick);
}

void OlumlamaPanel::open(const OnlineSohbetData& chat)
{
    SetActivePanel();
    const QString written = chat.aciklamalar.empty() ? QString() : chat.aciklamalar.front();
    if (chat.reklam.type == Sohbet::Ad::Type::interstatial && m_links.showInterstitial)
        m_links.showInterstitial();
    // The answer has not replaced the marker yet: its place waits for it.
    if (m_pendingAnswers > 0 && !aiMarkerOf(written).isEmpty()) {
        ++m_heldPlaces;
        emit textChanged();
        return;
    }
    addText(m_links.templates(written));
}

void OlumlamaPanel::askForText(const SharedChat& chat)
{
    if (!chat || chat->aciklamalar.empty() || !m_links.askAi)
        return;
    const QString written = chat->aciklamalar.front();
    if (aiMarkerOf(written).isEmpty())
        return;
    // Counted before the call, so that an answer given during the call itself finds the count
    // right; a refused request takes its one back below.
    ++m_pendingAnswers;
    const bool asked = m_links.askAi(written, chat, [this](const QString& answer) {
        --m_pendingAnswers;
        // One answer fills one held place. With none held it adds nothing here, which is also the
        // case after a close, since hidden() clears the places.
        if (m_heldPlaces > 0) {
            --m_heldPlaces;
            if (m_shown)
                addText(m_links.templates(answer));
        }
    });
    if (!asked)
        --m_pendingAnswers;
}

void OlumlamaPanel::SetActivePanel()
{
    // Only the first chat of a showing resets the panel; later ones find it shown and just add to
    // its texts.
    if (!m_shown) {
        textString.clear();
        currentIndex = 0;
        freeSwipes = olumlamaData.swipesBeforeAd;
        m_text.clear();
        m_shown = true;
        // Each time the root is shown.
        ChangeBackgroundImage();
        panelMod = m_session.chat().mod();
        m_logo = panelMod == olumlamaData.olumlamaMod ? olumlamaData.olumlamaTransationSp
                                                      : olumlamaData.ozluSozTransationSp;
        m_backgroundY = 0;
        m_backgroundScale = 1;
        m_backgroundLight = 1;
        m_logoAlpha = 1;
        m_textAlpha = 0;
        m_flareAlpha = 0;
        m_shake = {};
        inAnimation = false;
        updateText = true;
        disconnect(m_tick);
        m_tick = connect(&m_loop, &FrameLoop::ticked, this, [this] { tick(); });
        // The panel closes quietly once the chat leaves its two modes.
        m_session.open([this](const QString& mod) { return olumlamaData.IsOlumlamaMod(mod); });
        emit shownChanged();
        emit textChanged();
        emit movedChanged();
    }
}

void OlumlamaPanel::addText(const QString& text)
{
    textString.append(text);
    updateText = true;
    emit textChanged();
}

void OlumlamaPanel::ClosePanel(bool click)
{
    if (click)
        m_session.handBack(olumlamaData.exitMod);
    else
        m_session.close();
}

void OlumlamaPanel::hidden()
{
    m_shown = false;
    // m_pendingAnswers stays as it is: a request still out takes off its own one when it answers.
    m_heldPlaces = 0;
    disconnect(m_tick);
    m_textMove.stop();
    m_leave.stop();
    m_shakeMove.stop();
    // A leave animation stopped midway does not reach its own last line, which clears this flag.
    inAnimation = false;
    emit shownChanged();
    emit textChanged();
}

void OlumlamaPanel::tick()
{
    // updateText stays set while currentIndex stands at the end of the list, so a text that comes
    // late is shown on the next tick. It also waits for a running leave, so that the text and the
    // background change when the old ones are already faded and dark.
    if (updateText && !inAnimation && currentIndex >= 0 && currentIndex < textString.size()) {
        m_text = textString[currentIndex];
        updateText = false;
        ChangeBackgroundImage();
        emit textChanged();
        m_textMove.start(showText());
    }
}

void OlumlamaPanel::ChangeBackgroundImage()
{
    m_background = m_random.pick(olumlamaData.panelBackgroundImages);
}

Routine OlumlamaPanel::showText()
{
    // Starts from the present values, so it goes on without a jump from wherever the last
    // animation left them.
    const double logo = m_logoAlpha, y = m_backgroundY, scale = m_backgroundScale, light = m_backgroundLight,
                 text = m_textAlpha, flare = m_flareAlpha;
    co_await m_loop.over(animationDuration, [=, this](double t) {
        const double e = easing::outQuad(t);
        m_logoAlpha = easing::lerp(logo, 0, e);
        m_backgroundY = easing::lerp(y, 0, e);
        m_backgroundScale = easing::lerp(scale, 1, e);
        m_backgroundLight = easing::lerp(light, 1, e);
        m_textAlpha = easing::lerp(text, 1, e);
        m_flareAlpha = easing::lerp(flare, 0, e);
        emit movedChanged();
    });
}

void OlumlamaPanel::dragStarted(double x, double y)
{
    m_beginDragPos = {x, y};
    m_dragging = true;
}

void OlumlamaPanel::dragEnded(double x, double y)
{
    if (!m_dragging || !m_shown)
        return;
    m_dragging = false;
    (void)x;
    // Up is positive, as the panel counts a swipe.
    const double dy = m_beginDragPos.y() - y;
    if (std::abs(dy) <= kSwipeDistance)
        return;
    if (dy > 0)
        SwipeUp();
    else
        SwipeDown();
}

void OlumlamaPanel::SwipeUp()
{
    // The text asked for last has not come yet: one request at a time.
    if (currentIndex >= textString.size())
        return;
    // With three texts, a swipe at index 1 moves on to the text at 2. At index 2 it asks the chat
    // for a new one and moves to 3, where no text stands yet. addText() sets updateText when that
    // text comes, so this leave passes changeAfter as false.
    if (currentIndex < textString.size() - 1) {
        m_leave.start(StartAnimation(true, kSwipeAmount, true));
    } else {
        if (m_pendingAnswers > 0)
            return;
        m_leave.start(StartAnimation(false, kSwipeAmount, true));
        // The chat goes on behind the panel to pick the next text of the mode.
        m_session.chat().setPaused(false);
        m_session.chat().ClickVirtualButton(panelMod);
        // Only swipes that ask for a new text count: with swipesBeforeAd at 3, the third one
        // brings the interstitial and the count starts again.
        if (--freeSwipes <= 0) {
            if (m_links.showInterstitial)
                m_links.showInterstitial();
            freeSwipes = olumlamaData.swipesBeforeAd;
        }
    }
    ++currentIndex;
    emit textChanged();
}

void OlumlamaPanel::SwipeDown()
{
    if (currentIndex <= 0) {
        m_shakeMove.start(ShakePanel());
        return;
    }
    m_leave.start(StartAnimation(true, -kSwipeAmount, false));
    --currentIndex;
    // Drops an update still waiting; StartAnimation() sets the flag again once the old text has
    // left.
    updateText = false;
    emit textChanged();
}

Routine OlumlamaPanel::StartAnimation(bool changeAfter, double swipeAmount, bool next)
{
    inAnimation = true;
    // showText() writes the same values, so the two must not run together.
    m_textMove.stop();
    if (playEffect)
        playEffect(QStringLiteral("text-sweep"));
    m_flareNext = next;
    const double logo = m_logoAlpha, y = m_backgroundY, scale = m_backgroundScale, light = m_backgroundLight,
                 text = m_textAlpha, flare = m_flareAlpha;
    co_await m_loop.over(animationDuration, [=, this](double t) {
        const double e = easing::outQuad(t);
        m_logoAlpha = easing::lerp(logo, kLeaveLogoAlpha, e);
        m_backgroundScale = easing::lerp(scale, kLeaveScale, e);
        m_backgroundLight = easing::lerp(light, 0, e);
        m_backgroundY = easing::lerp(y, swipeAmount, e);
        // The text is gone in the first third.
        m_textAlpha = easing::lerp(text, 0, std::min(1.0, t * 3));
        m_flareAlpha = easing::lerp(flare, 1, e);
        emit movedChanged();
    });
    if (changeAfter)
        updateText = true;
    inAnimation = false;
}

Routine OlumlamaPanel::ShakePanel()
{
    // A shake that fades out: a few jumps in random directions, each weaker than the one before.
    const double step = kShakeTime / kShakeVibrato;
    for (int i = 0; i < kShakeVibrato; ++i) {
        // From a strength of 20 the five jumps measure about 20, 16, 12, 8 and 4, each held for
        // 0.15 / 5 = 0.03 seconds.
        const double strength = kShakeStrength * (1 - double(i) / kShakeVibrato);
        const double angle = m_random.real(0, 2 * 3.141592653589793);
        m_shake = QPointF(std::round(std::cos(angle) * strength), std::round(std::sin(angle) * strength));
        emit movedChanged();
        co_await m_loop.seconds(step);
    }
    m_shake = {};
    emit movedChanged();
}

} // namespace lurova
