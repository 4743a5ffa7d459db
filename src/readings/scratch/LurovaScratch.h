// The text scratch card: the persona's message lies under a foil that the user scratches free. Once enough
// of it is gone the foil falls away, a quiet close button shows, and a few seconds later the main one. It
// hands nothing back to the chat; closing it lets the paused chat go on.
#pragma once

#include "platform/Routine.h"
#include "readings/scratch/ScratchSurface.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace lurova {

class FrameLoop;
class Random;

class LurovaScratch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(bool exiting READ exiting NOTIFY openChanged)
    Q_PROPERTY(QString text READ text NOTIFY openChanged)
    Q_PROPERTY(QString background READ background NOTIFY openChanged)
    Q_PROPERTY(lurova::ScratchSurface* surface READ surface CONSTANT)
    Q_PROPERTY(bool cardDone READ isCardDone NOTIFY stateChanged)
    Q_PROPERTY(double redGlow READ redGlow NOTIFY stateChanged)
    Q_PROPERTY(double blueGlow READ blueGlow NOTIFY stateChanged)
    Q_PROPERTY(bool backButton READ backButton NOTIFY stateChanged)
    Q_PROPERTY(bool frontButton READ frontButton NOTIFY stateChanged)

public:
    // The card's size in canvas units, and the brush.
    static constexpr double kWidth = 420;
    static constexpr double kHeight = 560;
    static constexpr double kBrushRadius = 26;
    // Seconds from the reveal until the main close button replaces the quiet one.
    static constexpr float CardClickableDelayDefault = 3;
    // The closing animation.
    static constexpr double kExitSeconds = 0.5;

    LurovaScratch(FrameLoop& loop, Random& random, std::function<void()> clearPause,
                  QObject* parent = nullptr);
    ~LurovaScratch() override;

    // Opens the card over the texts of the chat's persona bubbles, in order.
    void OpenPanel(const QStringList& bubbleTexts);
    Q_INVOKABLE void ClosePanel();

    float CardClickableDelay() const { return m_cardClickableDelay; }
    void setCardClickableDelay(float delay);

    bool isOpen() const { return m_open; }
    bool exiting() const { return m_exit; }
    QString text() const { return m_text; }
    QString background() const { return m_background; }
    ScratchSurface* surface() { return &m_surface; }
    bool isCardDone() const { return m_isCardDone; }
    double redGlow() const { return m_redGlow; }
    double blueGlow() const { return m_blueGlow; }
    bool backButton() const { return m_backButton; }
    bool frontButton() const { return m_frontButton; }

    // Percent of the card to scratch; strictly more than this reveals it.
    int succesPercentage = 55;

signals:
    void openChanged();
    void stateChanged();

private:
    void tick(double deltaTime);

    FrameLoop& m_loop;
    Random& m_random;
    std::function<void()> m_clearPause;
    QMetaObject::Connection m_tick;
    ScratchSurface m_surface;
    bool m_open = false;
    bool m_exit = false;
    QString m_text;
    QString m_background;
    bool m_isCardDone = false;
    double m_redGlow = 0;
    double m_blueGlow = 0;
    bool m_backButton = false;
    bool m_frontButton = false;
    float m_cardClickableDelay = CardClickableDelayDefault;

    RoutineSlot m_closing;
};

} // namespace lurova
