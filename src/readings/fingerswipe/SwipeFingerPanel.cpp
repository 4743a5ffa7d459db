/*
 * Turns rubbing into progress and a particle trail. Pointer calls only record position, press and
 * movement; the ticker's step() then ages the particles and, if the pressed finger has moved, adds
 * to the progress. When that reaches 1 the variant's end mode goes to the session, whose close
 * callback runs closed(). The variant picked in open() supplies the texture, colours, ranges and
 * duration used until the next opening.
 */
#include "readings/fingerswipe/SwipeFingerPanel.h"

#include "platform/FrameLoop.h"
#include "platform/Random.h"
#include "readings/panels/Variants.h"

#include <QDebug>

#include <QVariantMap>

#include <cmath>
#include <numbers>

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
    // Has to follow the choice of variant, whose textures it draws from.
    m_texture = m_random.pick(swipeMod.randomTextures);
    m_progress = 0;
    // A reopened panel starts from an empty line, not from the last opening's.
    m_progressText.clear();
    m_explanation = true;
    m_pressed = false;
    m_emitting = false;
    m_moves.clear();
    m_particles.clear();
    m_owedParticles = 0;
    m_ticker.start();
    // The signals come last, so that whoever reads the properties in answer finds the new state
    // complete.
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
    // A variant without a second colour gets a trail of one colour.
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
    // The progress is unchanged here, but explanationShown shares this signal and has just turned
    // false.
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

// Progress is left alone, so the user can lift the finger and carry on later. Particles already
// born live out their time.
void SwipeFingerPanel::pointerUp()
{
    m_pressed = false;
    m_emitting = false;
    m_moves.clear();
    emit emittingChanged();
}

void SwipeFingerPanel::step(double seconds)
{
    // Comes before the early return, so the trail goes on fading while the finger rests or is up.
    moveParticles(seconds);
    if (!isOpen() || !m_pressed || !m_moves.take())
        return;
    const double duration = swipeMod.swipeDuration > 0 ? swipeMod.swipeDuration : 2;
    // Time spent moving is what counts, not distance: with a duration of 2, a step of 0.02 s adds
    // 0.01 however far the finger went.
    m_progress += seconds / duration;
    // The conversion cuts off decimals, and 0.29 * 100 comes out a hair under 29; the small
    // addition makes it show 29 and not 28. The minimum holds the text at 100.
    const int whole = int(std::min(m_progress + 1e-9, 1.0) * 100);
    // Only %1 is replaced and the other sign is printed, so 29 reads "%29" in the Turkish text and
    // "29%" in the English.
    m_progressText = m_links.isTurkish() ? QStringLiteral("%%1 Tamamlandı.").arg(whole)
                                         : QStringLiteral("%1% Completed.").arg(whole);
    // Sent before the hand-back, so the full bar is announced while the panel is still open.
    emit progressChanged();
    // Sums of steps fall a hair short of a whole; a full bar is full.
    if (m_progress >= 1 - 1e-9)
        m_session.handBack(swipeMod.GetEndMod(m_session.chat().mod()));
}

void SwipeFingerPanel::emitParticle()
{
    const auto within = [this](const SwipeFingerData::Range& range) {
        return m_random.real(range.min, range.max);
    };
    Particle particle;
    particle.position = m_particle;
    const double angle = m_random.real(0, 2 * std::numbers::pi);
    const double speed = within(swipeMod.startSpeed);
    particle.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    particle.size = within(swipeMod.startSize);
    particle.rotation = within(swipeMod.startRotation);
    particle.spin = m_random.real(-90, 90);
    const QColor from = colorFrom(), to = colorTo();
    // One mix for all three channels keeps the colour on the line between the two ends; separate
    // draws would bring in hues that belong to neither.
    const double mix = m_random.unit();
    particle.color = QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * mix),
                                      float(from.greenF() + (to.greenF() - from.greenF()) * mix),
                                      float(from.blueF() + (to.blueF() - from.blueF()) * mix));
    m_particles.push_back(particle);
}

void SwipeFingerPanel::moveParticles(double seconds)
{
    // Skips the signal when there is nothing to draw. The step that removes the last particle
    // still gets past this, so the view hears of the empty list.
    if (m_particles.empty() && !m_emitting)
        return;
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Done before the births below, so new particles are first shown at age 0.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= kLifeSpan; });
    if (m_emitting) {
        // Fractions carry over to keep the rate whatever the step: 90 * 0.02 = 1.8 gives one
        // particle and leaves 0.8, and the next step's 2.6 gives two.
        m_owedParticles += kEmitRate * seconds;
        for (; m_owedParticles >= 1; m_owedParticles -= 1)
            emitParticle();
    }
    emit particlesChanged();
}

QVariantList SwipeFingerPanel::particlesForView() const
{
    QVariantList list;
    for (const Particle& particle : m_particles) {
        // Stays below 1, as older particles are already erased. Halfway, at 0.45 s, a particle has
        // 0.7 of its size and half its opacity.
        const double life = particle.age / kLifeSpan;
        list.append(QVariantMap{{"x", particle.position.x()},
                                {"y", particle.position.y()},
                                {"size", particle.size * (1 - 0.6 * life)},
                                {"rotation", particle.rotation},
                                {"color", particle.color},
                                {"opacity", 1 - life}});
    }
    return list;
}

// Progress and its text are kept after closing; open() resets them.
void SwipeFingerPanel::closed()
{
    m_ticker.stop();
    m_pressed = false;
    m_emitting = false;
    m_particles.clear();
    emit openChanged();
    emit emittingChanged();
    emit particlesChanged();
}

} // namespace lurova
