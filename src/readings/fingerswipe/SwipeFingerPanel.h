// The finger swipe panel: the user rubs the screen, a trail of particles follows the finger and a bar fills
// while the finger moves. When the bar is full the variant's end mode goes back to the chat. The chat
// variable "kaydirma mod" chooses the variant: its end mode, the look of its trail and how long the rubbing
// takes. The panel pauses the chat while it is open.
#pragma once

#include "chat/Activity.h"
#include "model/SwipeFingerData.h"
#include "readings/panels/FixedTicker.h"
#include "readings/panels/PanelSession.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace lurova {

class FrameLoop;
class Random;

class SwipeFingerPanel : public QObject, public Activity {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressChanged)
    Q_PROPERTY(bool explanationShown READ explanationShown NOTIFY progressChanged)
    Q_PROPERTY(bool emitting READ emitting NOTIFY emittingChanged)
    Q_PROPERTY(QPointF particlePosition READ particlePosition NOTIFY particleMoved)
    Q_PROPERTY(QString texture READ texture NOTIFY openChanged)
    Q_PROPERTY(QVariantList particles READ particlesForView NOTIFY particlesChanged)
    Q_PROPERTY(QColor colorFrom READ colorFrom NOTIFY openChanged)
    Q_PROPERTY(QColor colorTo READ colorTo NOTIFY openChanged)
    Q_PROPERTY(double sizeMin READ sizeMin NOTIFY openChanged)
    Q_PROPERTY(double sizeMax READ sizeMax NOTIFY openChanged)
    Q_PROPERTY(double rotationMin READ rotationMin NOTIFY openChanged)
    Q_PROPERTY(double rotationMax READ rotationMax NOTIFY openChanged)
    Q_PROPERTY(double speedMin READ speedMin NOTIFY openChanged)
    Q_PROPERTY(double speedMax READ speedMax NOTIFY openChanged)

public:
    struct Links {
        std::function<bool()> isTurkish;
    };

    SwipeFingerPanel(FrameLoop& loop, Random& random, SwipeFingerData data, PanelChat chat, Links links,
                     QObject* parent = nullptr);
    ~SwipeFingerPanel() override;

    bool claims(const QString& mod) const override { return swipeFingerData.IsSwipeMod(mod); }
    void open(const OnlineSohbetData& chat) override;

    // Pointer input on the canvas, y down.
    Q_INVOKABLE void pointerDown(double x, double y);
    Q_INVOKABLE void pointerMoved(double x, double y);
    Q_INVOKABLE void pointerUp();

    bool isOpen() const { return m_session.isOpen(); }
    double progress() const { return m_progress; }
    QString progressText() const { return m_progressText; }
    bool explanationShown() const { return m_explanation; }
    bool emitting() const { return m_emitting; }
    QPointF particlePosition() const { return m_particle; }
    QString texture() const { return m_texture; }
    QColor colorFrom() const;
    QColor colorTo() const;
    double sizeMin() const { return swipeMod.startSize.min; }
    double sizeMax() const { return swipeMod.startSize.max; }
    double rotationMin() const { return swipeMod.startRotation.min; }
    double rotationMax() const { return swipeMod.startRotation.max; }
    double speedMin() const { return swipeMod.startSpeed.min; }
    double speedMax() const { return swipeMod.startSpeed.max; }

    // One mote of the trail: where it is, where it goes, how it looks and how long it has lived.
    struct Particle {
        QPointF position;
        QPointF velocity;
        double size = 0;
        double rotation = 0;
        double spin = 0;
        QColor color;
        double age = 0;
    };
    static constexpr double kLifeSpan = 0.9;
    // Motes born each second while the finger is down.
    static constexpr double kEmitRate = 90;
    const std::vector<Particle>& particles() const { return m_particles; }
    QVariantList particlesForView() const;

    const SwipeFingerData swipeFingerData;
    SwipeFingerData::SwipeMod swipeMod;

signals:
    void openChanged();
    void progressChanged();
    void emittingChanged();
    void particleMoved();
    void particlesChanged();

private:
    void step(double seconds);
    void moveParticles(double seconds);
    void emitParticle();
    void closed();

    FrameLoop& m_loop;
    Random& m_random;
    Links m_links;
    PanelSession m_session;
    FixedTicker m_ticker;
    PointerSteps m_moves;

    double m_progress = 0;
    QString m_progressText;
    bool m_explanation = true;
    bool m_pressed = false;
    bool m_emitting = false;
    QPointF m_particle;
    QString m_texture;
    std::vector<Particle> m_particles;
    double m_owedParticles = 0;
};

} // namespace lurova
