#include "readings/fingerswipe/SwipeFingerPanel.h"

#include "platform/FrameLoop.h"
#include "platform/Random.h"
#include "readings/panels/Variants.h"

#include <QDebug>

#include <cmath>

namespace lurova {

SwipeFingerPanel::SwipeFingerPanel(FrameLoop& loop, Random& random, SwipeFingerData data, PanelChat chat,
                                   Links links, QObject* parent)
    : QObject(parent), swipeFingerData(std::move(data)), m_loop(loop), m_random(random),
      m_links(std::move(links)), m_session(loop, std::move(chat), PanelSession::Kind::wholeScreen),
      m_ticker(loop, [this](double seconds) { step(seconds); })
{
    m_session.setOnClose([this] { closed(); });
}

SwipeFingerPanel::~SwipeFingerPanel() = default;

void SwipeFingerPanel::open(const OnlineSohbetData&)
{
    m_session.open();
    qDebug().noquote() << "Parmak kaydirma acildi:" << m_session.chat().mod();
    swipeMod = chooseVariant(m_session.chat(), QStringLiteral("kaydirma mod"), swipeFingerData.swipeMods,
                             &SwipeFingerData::SwipeMod::swipeMod);
    m_texture = m_random.pick(swipeMod.randomTextures);
    m_progress = 0;
    // A reopened panel starts from an empty line, not from the last opening's.
    m_progressText.clear();
    m_explanation = true;
    m_pressed = false;
    m_emitting = false;
    m_moves.clear();
    m_ticker.start();
    emit openChanged();
    emit progressChanged();
    emit emittingChanged();
}

QColor SwipeFingerPanel::colorFrom() const
{
    return QColor(swipeMod.color.from);
}

QColor SwipeFingerPanel::colorTo() const
{
    return QColor(swipeMod.color.to.isEmpty() ? swipeMod.color.from : swipeMod.color.to);
}

void SwipeFingerPanel::pointerDown(double x, double y)
{
    if (!isOpen())
        return;
    m_particle = {x, y};
    m_pressed = true;
    m_emitting = true;
    m_explanation = false;
    m_moves.clear();
    emit particleMoved();
    emit emittingChanged();
    emit progressChanged();
}

void SwipeFingerPanel::pointerMoved(double x, double y)
{
    if (!isOpen())
        return;
    // The trail keeps under the pointer whether pressed or not.
    m_particle = {x, y};
    emit particleMoved();
    if (m_pressed)
        m_moves.move(m_particle);
}

void SwipeFingerPanel::pointerUp()
{
    m_pressed = false;
    m_emitting = false;
    m_moves.clear();
    emit emittingChanged();
}

void SwipeFingerPanel::step(double seconds)
{
    if (!isOpen() || !m_pressed || !m_moves.take())
        return;
    const double duration = swipeMod.swipeDuration > 0 ? swipeMod.swipeDuration : 2;
    m_progress += seconds / duration;
    const int whole = int(std::min(m_progress + 1e-9, 1.0) * 100);
    m_progressText = m_links.isTurkish() ? QStringLiteral("%%1 Tamamlandı.").arg(whole)
                                         : QStringLiteral("%1% Completed.").arg(whole);
    emit progressChanged();
    // Sums of steps fall a hair short of a whole; a full bar is full.
    if (m_progress >= 1 - 1e-9)
        m_session.handBack(swipeMod.GetEndMod(m_session.chat().mod()));
}

void SwipeFingerPanel::closed()
{
    m_ticker.stop();
    m_pressed = false;
    m_emitting = false;
    emit openChanged();
    emit emittingChanged();
}

} // namespace lurova
