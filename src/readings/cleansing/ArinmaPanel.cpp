/*
 * Plays a cleansing ritual in stages over the whole screen. Holding the pointer down lets step()
 * fill the rings; a full hold starts scanResult, which draws random shares, stores them in chat
 * variables and shows the reading the chat writes from them. After that a press goes to
 * OnClickFalAldi, which closes the panel or leads through the ask and choice panes to cleanse() or
 * shake(), and then to the last text. Each stage is a routine in its own slot, so closed() can
 * stop them all. Stages that need a chat text note the pick count before pressing a virtual button
 * and then wait for it to rise.
 */
#include "readings/cleansing/ArinmaPanel.h"

#include "platform/Audio.h"
#include "platform/FrameLoop.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "readings/Easing.h"

#include <QLineF>
#include <QVariantMap>

#include <cmath>

namespace lurova {
namespace {

constexpr double kEyeMoveTime = 0.15;
constexpr double kEyeRestAfterPress = 1;
constexpr double kEyeShortestRest = 1;
constexpr double kEyeLongestRest = 5;
// A target this close to where the eyes are is drawn again.
constexpr double kEyeNearest = 5;
constexpr double kRingAlpha = 0.2;
constexpr double kRingFadeTime = 0.15;
constexpr double kCollapseGrowth = 0.35;
constexpr double kCollapseTime = 0.1;
constexpr double kPopTime = 0.25;
constexpr double kAfterCount = 0.5;
// The count runs from 0 to 100 % in 2 s.
constexpr double kCountSpeed = 0.5;
constexpr double kShakeReadEvery = 0.025;
// A sound whose length is still unknown after this long is taken to be this long.
constexpr double kSoundLengthWait = 2;
constexpr double kSoundFallback = 6;

// Serves both the text on screen and the chat variable, so the two show the same number: a share
// of 0.42 gives 42.
int percent(double share)
{
    return int(roundHalfEven(share * 100, 0));
}

} // namespace

QVariantMap ArinmaPanel::Pane::map() const
{
    return {{"shown", shown}, {"scale", scale}, {"text", text}};
}

ArinmaPanel::ArinmaPanel(FrameLoop& loop, Random& random, ArinmaPanelData data, PanelChat chat, Links links,
                         QObject* parent)
    : QObject(parent), _arinmaData(std::move(data)), m_loop(loop), m_random(random),
      m_links(std::move(links)), m_session(loop, std::move(chat), PanelSession::Kind::wholeScreen),
      m_ticker(loop, [this](double) { step(); })
{
    m_session.setOnClose([this] { closed(); });
}

ArinmaPanel::~ArinmaPanel() = default;

QPointF ArinmaPanel::eyeFramePosition() const
{
    return {_arinmaData.eyeFrameInitialPosition.x, _arinmaData.eyeFrameInitialPosition.y};
}

QPointF ArinmaPanel::eyeBallPosition() const
{
    return {_arinmaData.eyeBallInitialPosition.x, _arinmaData.eyeBallInitialPosition.y};
}

QVariantList ArinmaPanel::rings() const
{
    QVariantList list;
    for (const Ring& ring : m_rings)
        list.append(QVariantMap{{"scale", ring.scale}, {"alpha", ring.alpha}});
    return list;
}

QVariant ArinmaPanel::firstPanel() const
{
    QVariantMap map = m_first.map();
    map["x"] = m_firstPosition.x();
    map["y"] = m_firstPosition.y();
    return map;
}

void ArinmaPanel::open(const OnlineSohbetData&)
{
    // Stops the routines of an earlier opening before the state they write to is reset below.
    closed();
    m_session.open();
    m_open = true;
    m_rings = {};
    m_row = 0;
    m_description = true;
    m_eyeLook = {};
    _isPointerDown = false;
    _pointerDownTimer = 0;
    _falAldi = false;
    _askedBefore = false;
    _variableValues.clear();
    _cikisModu = _arinmaData.cikisMod;
    m_first = m_fal = m_ask = m_choice = m_gyro = m_photo = m_last = {};
    m_photoPicture.clear();
    m_cleansing = false;
    m_shake.reset();
    m_ticker.start();
    m_eyes.start(eyeIdle());
    emit changed();
    emit moved();
}

Routine ArinmaPanel::eyeIdle()
{
    bool pressed = false;
    for (;;) {
        if (pressed)
            co_await m_loop.seconds(kEyeRestAfterPress);
        if (_isPointerDown) {
            pressed = true;
            co_await m_loop.frame();
            continue;
        }
        // Targets lie in a box of eyeOffset either way from the centre. In a box too small to hold
        // a point 5 away, such as 3 by 3 around resting eyes (at most about 4.2), the eyes stay
        // still.
        const QPointF target(m_random.real(-_arinmaData.eyeOffset.x, _arinmaData.eyeOffset.x),
                             m_random.real(-_arinmaData.eyeOffset.y, _arinmaData.eyeOffset.y));
        if (QLineF(target, m_eyeLook).length() < kEyeNearest) {
            // Drawn again on the next frame, so that the loop never holds the frame.
            co_await m_loop.frame();
            continue;
        }
        // The move has a slot of its own, so a press can replace it with a look at the finger. It
        // is not awaited, so the rest below includes the time of the move.
        m_eyeMove.start(moveEyes(target));
        const double rest = m_random.real(kEyeShortestRest, kEyeLongestRest);
        co_await m_loop.seconds(rest);
    }
}

Routine ArinmaPanel::moveEyes(QPointF to)
{
    // Starts from where the eyes are now, so a move that replaces another goes on without a jump.
    const QPointF from = m_eyeLook;
    co_await m_loop.over(kEyeMoveTime, [this, from, to](double t) {
        m_eyeLook = from + (to - from) * easing::outQuad(t);
        emit moved();
    });
}

Routine ArinmaPanel::fadeRing(int ring)
{
    const double from = m_rings[ring].alpha;
    co_await m_loop.over(kRingFadeTime, [this, ring, from](double t) {
        m_rings[ring].alpha = easing::lerp(from, kRingAlpha, t);
        emit moved();
    });
}

void ArinmaPanel::pointerMoved(double x, double y)
{
    m_pointer = {x, y};
    // These timed positions are the movement that shake() measures.
    m_shake.moved(m_pointer, m_loop.time());
}

void ArinmaPanel::pointerDown(double x, double y)
{
    if (!m_open)
        return;
    m_pointer = {x, y};
    // Once the scan is complete, a press no longer fills rings but counts as a click on the
    // result.
    if (_falAldi) {
        OnClickFalAldi();
        return;
    }
    _isPointerDown = true;
    _pointerDownTimer = 0;
    m_row = 1;
    m_collapse.stop();
    m_ringCentre = m_pointer;
    m_ringFades.stop();
    for (Ring& ring : m_rings)
        ring = {0, 0};
    m_ringFades.start(fadeRing(0));
    // The eyes look at the finger.
    const QPointF eyes = kEyesCentre + m_eyeLook;
    QPointF direction = m_pointer - eyes;
    const double length = std::hypot(direction.x(), direction.y());
    // Only the direction matters, so the eyes turn equally far for a near and a distant finger: an
    // offset of (30, 40) has length 50 and becomes (0.6, 0.8). A press right on the eyes has no
    // direction and sends them to the centre instead of dividing by zero.
    direction = length > 1e-5 ? direction / length : QPointF();
    m_eyeMove.start(moveEyes(direction * _eyeBallFollowMagnitude));
    emit changed();
    emit moved();
}

// Letting go early collapses the rings, and the next press starts again from zero. After a full
// hold step() has already cleared _isPointerDown, so the release does nothing.
void ArinmaPanel::pointerUp(double, double)
{
    if (!m_open || _falAldi || !_isPointerDown)
        return;
    _isPointerDown = false;
    m_collapse.start(collapse());
    emit changed();
}

void ArinmaPanel::step()
{
    if (!_isPointerDown || _falAldi)
        return;
    const double t = _pointerDownTimer;
    if (t > kRings * SingleFillTime) {
        _isPointerDown = false;
        m_scan.start(scanResult());
        emit changed();
        return;
    }
    // The ring being filled, counted from 1. At t = 0 the lower bound gives 1; at one and a half
    // fill times it is 2, so ring 0 stays full, ring 1 grows and the others are at 0. The upper
    // bound keeps rounding from reaching past the last ring.
    const int row = std::min(kRings, std::max(1, int(std::ceil(t / SingleFillTime))));
    for (int ring = 0; ring < kRings; ++ring) {
        if (ring + 1 < row)
            m_rings[ring].scale = 0.25 + scaleAmount * SingleFillTime * (ring + 1);
        else if (ring + 1 == row)
            m_rings[ring].scale = 0.25 + scaleAmount * t;
        else
            m_rings[ring].scale = 0;
    }
    if (row != m_row) {
        m_row = row;
        m_ringFades.start(fadeRing(row - 1));
    }
    // The timer gains two steps on each tick, so the rings fill in half of kRings *
    // SingleFillTime.
    _pointerDownTimer += 2 * FixedTicker::kStep;
    emit moved();
}

// Swells the rings, then shrinks them to nothing: a ring at 0.6 goes to 0.95 and then to 0. Rings
// the hold never reached move too, but their alpha is still 0.
Routine ArinmaPanel::collapse()
{
    emit changed();
    std::array<double, kRings> from{};
    for (int i = 0; i < kRings; ++i)
        from[i] = m_rings[i].scale;
    co_await m_loop.over(kCollapseTime, [this, from](double t) {
        for (int i = 0; i < kRings; ++i)
            m_rings[i].scale = from[i] + kCollapseGrowth * t;
        emit moved();
    });
    co_await m_loop.over(kCollapseTime, [this, from](double t) {
        for (int i = 0; i < kRings; ++i)
            m_rings[i].scale = (from[i] + kCollapseGrowth) * (1 - t);
        emit moved();
    });
}

Routine ArinmaPanel::scaleTo(Pane* pane, double to, bool backIn)
{
    const double from = pane->scale;
    co_await m_loop.over(kPopTime, [this, pane, from, to, backIn](double t) {
        pane->scale = easing::lerp(from, to, backIn ? easing::backIn(t) : easing::backOut(t));
        emit moved();
    });
}

// The text is taken by value because the routine can outlive the caller's string.
Routine ArinmaPanel::showPane(Pane* pane, QString text)
{
    pane->text = std::move(text);
    pane->shown = true;
    pane->scale = 0;
    emit moved();
    co_await scaleTo(pane, 1, false);
}

QString ArinmaPanel::line(const ArinmaPanelData::VariableData& item, double share) const
{
    const QString label = m_links.isTurkish() ? item.degiskenUIAdiTr : item.degiskenUIAdiEn;
    return QStringLiteral("%1: %%2").arg(label).arg(percent(share));
}

// Gives an empty string when no chat is shown or it has no texts.
QString ArinmaPanel::shownText() const
{
    const SharedChat chat = m_links.shownChat();
    return chat && !chat->aciklamalar.empty() ? m_links.templates(chat->aciklamalar.front()) : QString();
}

// `before` must be read ahead of the button press, or a quick pick would already be counted and
// the wait would never see the rise. With 7 before, it ends at 8 or more once the search is over;
// there is no time limit.
Routine ArinmaPanel::waitForPick(int before)
{
    co_await m_loop.until([this, before] { return m_links.picks() > before && !m_links.isSearching(); });
}

Routine ArinmaPanel::scanResult()
{
    // Set first, so step() stops filling and further presses count as clicks.
    _falAldi = true;
    m_collapse.start(collapse());
    m_description = false;
    emit changed();

    const double width = kFirstPanelWidth;
    // Keeps the pane inside the side margins when the press was near an edge; its height follows
    // the pointer unchanged.
    m_firstPosition = {std::clamp(m_pointer.x(), kEdgeMargin, kCanvasWidth - kEdgeMargin - width),
                       m_pointer.y()};
    m_first.text.clear();
    m_panes.start(showPane(&m_first, QString()));

    for (const auto& item : _arinmaData.variables) {
        const double share = m_random.unit();
        _variableValues.push_back(share);
        // The variables are written before the chat is asked for its reading, so its text can use
        // them.
        m_session.chat().setVariable(item.degiskenKayitAdi, QString::number(percent(share)));
    }
    const int picked = m_links.picks();
    // The chat writes the reading while the shares count up.
    m_session.chat().setPaused(false);
    m_session.chat().ClickVirtualButton(_arinmaData.cevapMod);

    for (size_t i = 0; i < _arinmaData.variables.size(); ++i) {
        const auto& item = _arinmaData.variables[i];
        const double share = _variableValues[i];
        const QString kept = m_first.text;
        double count = 0;
        // Counts up in time, not frames: a share of 0.4 takes 0.8 s. The loop stops around the
        // share, so the exact value is written after it; `kept` holds the finished lines above.
        while (count <= share) {
            m_first.text = kept + line(item, count) + "\n";
            emit moved();
            co_await m_loop.frame();
            count += m_loop.deltaTime() * kCountSpeed;
        }
        m_first.text = kept + line(item, share) + "\n";
        emit moved();
        co_await m_loop.seconds(kAfterCount);
    }
    co_await scaleTo(&m_first, 0, true);
    m_first.shown = false;
    emit moved();
    co_await m_loop.seconds(kPopTime);

    // The reading is the chat that the hand-back brought.
    co_await waitForPick(picked);
    const QString first = shownText();
    co_await showPane(&m_fal, first);
}

// One share above 0.5 is enough to offer the cleansing: 0.3 and 0.51 lead to the question, 0.3 and
// 0.5 close the panel. The question comes once, and not before the pane of shares has gone.
void ArinmaPanel::OnClickFalAldi()
{
    if (!m_open)
        return;
    bool high = false;
    for (const double share : _variableValues)
        high = high || share > 0.5;
    if (!high) {
        ClosePanel();
        return;
    }
    if (m_last.shown)
        ClosePanel();
    else if (!_askedBefore && !m_first.shown)
        OpenArinmaAskPanel();
}

void ArinmaPanel::OpenArinmaAskPanel()
{
    if (!m_open || m_photo.shown)
        return;
    _askedBefore = true;
    // The scan may still be waiting to show the reading, which would otherwise pop up over the
    // question.
    m_scan.stop();
    m_fal.shown = false;
    m_ask.shown = true;
    m_ask.scale = 1;
    emit moved();
}

void ArinmaPanel::OpenArinmaChoicePanel()
{
    if (!m_open || !m_ask.shown)
        return;
    m_ask.shown = false;
    m_choice.shown = true;
    m_choice.scale = 1;
    emit moved();
}

void ArinmaPanel::OpenPhotoPanel(const QString& id)
{
    if (!m_open || m_cleansing || !m_choice.shown)
        return;
    // The choice pane stays shown while it shrinks, so this mark, not the pane, keeps a second tap
    // from starting another cleansing.
    m_cleansing = true;
    _cikisModu = _arinmaData.exitModOf(id);
    m_cleanse.start(id == "gyro" ? shake() : cleanse(id));
}

Routine ArinmaPanel::cleanse(QString id)
{
    const ArinmaPanelData::Choice choice = _arinmaData.GetData(id);
    m_photoPicture = choice.picture;
    m_photo.text = choice.picture;
    m_sound = m_links.openSound ? m_links.openSound(choice.sound) : nullptr;
    if (m_sound)
        m_sound->play();
    co_await scaleTo(&m_choice, 0, false);
    m_choice.shown = false;
    const QString picture = choice.picture;
    co_await showPane(&m_photo, picture);

    const int picked = m_links.picks();
    m_session.chat().ClickVirtualButton(choice.startMod);
    double length = 0;
    if (m_sound) {
        const double asked = m_loop.time();
        co_await m_loop.until([this] { return m_sound->length().has_value(); }, kSoundLengthWait);
        // The time spent waiting for the length is taken off: 8 s known after 0.5 s leaves 7.5 s,
        // and a length unknown after 2 s leaves 6 - 2 = 4 s. Without a sound the length is 0 and
        // only the chat is waited for.
        length = m_sound->length().value_or(kSoundFallback) - (m_loop.time() - asked);
    }
    co_await m_loop.seconds(std::max(0.0, length));
    co_await waitForPick(picked);

    co_await scaleTo(&m_photo, 0, false);
    m_photo.shown = false;
    const QString next = shownText();
    co_await showPane(&m_last, next);
}

Routine ArinmaPanel::shake()
{
    co_await scaleTo(&m_choice, 0, false);
    m_choice.shown = false;
    const QString none;
    co_await showPane(&m_gyro, none);
    const int picked = m_links.picks();
    m_session.chat().ClickVirtualButton(_arinmaData.gyroModMod);
    // Forgets the movement made before the pane was up, such as the way to the choice, so that
    // only shaking from now on counts.
    m_shake.reset();
    while (m_shake.magnitude(m_loop.time()) <= kShakeThreshold)
        co_await m_loop.seconds(kShakeReadEvery);
    co_await waitForPick(picked);
    co_await scaleTo(&m_gyro, 0, false);
    m_gyro.shown = false;
    const QString next = shownText();
    co_await showPane(&m_last, next);
}

void ArinmaPanel::ClosePanel()
{
    // The mode handed back is that of the choice made, or the panel's general one if none was.
    if (m_open)
        m_session.handBack(_cikisModu);
}

// Runs when the session closes and also at the start of open(), hence wasOpen: the signals go out
// only if the panel really was open.
void ArinmaPanel::closed()
{
    const bool wasOpen = m_open;
    m_open = false;
    m_ticker.stop();
    m_eyes.stop();
    m_eyeMove.stop();
    m_collapse.stop();
    m_ringFades.stop();
    m_panes.stop();
    m_scan.stop();
    // Stopped before the sound is dropped, because cleanse() reads m_sound while it waits for the
    // length.
    m_cleanse.stop();
    m_sound.reset();
    if (wasOpen) {
        emit changed();
        emit moved();
    }
}

} // namespace lurova
