// The dice panel: a die under physics over the whole screen, thrown by a shake, an upward swipe or the throw
// button. Eight seconds after the throw the face on top chooses one of six modes of the variant that the chat
// variable "zar mod" names, and the panel hands it back. The chat waits while the panel is open; a change of
// "mod" from elsewhere closes it without a hand-back.
#pragma once

#include "chat/Activity.h"
#include "platform/Routine.h"
#include "readings/dice/DiceData.h"
#include "readings/dice/DiceWorld.h"
#include "readings/panels/PanelSession.h"

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class Audio;
class FrameLoop;
class Random;

class DiceManager : public QObject, public Activity {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(bool thrown READ isThrew NOTIFY openChanged)

public:
    // The physics step while the panel is open.
    static constexpr double kPanelStep = 0.02;
    // A rotation rate, in radians a second, above which the phone counts as shaken.
    static constexpr double kShakeRate = 10;
    // Pointer speed, in canvas units a second, that stands in for one radian a second of shaking.
    static constexpr double kPointerUnitsPerRadian = 250;
    // How far above its start a drag must end to throw.
    static constexpr double kSwipeUp = 30;

    DiceManager(FrameLoop& loop, Random& random, Audio& audio, PanelChat chat, DiceData data,
                QObject* parent = nullptr);
    ~DiceManager() override;

    bool claims(const QString& mod) const override { return m_data.IsDiceMod(mod); }
    void open(const OnlineSohbetData& chat) override;

    Q_INVOKABLE void SwipeUp();
    Q_INVOKABLE void SwipeDown() {}
    Q_INVOKABLE void ChooseNumber(int num) { m_currentNum = num; }
    void ClosePanel() { m_session.close(); }
    void GoToEndMod();
    int GetRandomSign();

    // Pointer input on the panel, in screen units (y down).
    Q_INVOKABLE void dragStarted(double x, double y);
    Q_INVOKABLE void dragEnded(double x, double y);
    // The pointer's wanderings stand in for a gyroscope where there is none.
    Q_INVOKABLE void pointerMoved(double x, double y);
    // A gyroscope's unbiased rotation rate, in radians a second.
    void setRotationRate(double radiansPerSecond) { m_rotationRate = radiansPerSecond; }

    bool isOpen() const { return m_session.isOpen(); }
    bool isThrew() const { return m_isThrew; }
    int currentNum() const { return m_currentNum; }
    double fixedDeltaTime() const { return m_fixedDeltaTime; }
    void setFixedDeltaTime(double seconds) { m_fixedDeltaTime = seconds; }
    const DiceData::DiceMod& variant() const { return m_diceMod; }
    const DiceWorld& world() const { return m_world; }

signals:
    void openChanged();
    // The die moved; the figure redraws.
    void moved();

private:
    void frame(double deltaTime);
    void physicsStep();
    Routine Throw();

    FrameLoop& m_loop;
    Random& m_random;
    Audio& m_audio;
    DiceData m_data;
    DiceData::DiceMod m_diceMod;
    DiceWorld m_world;
    double m_fixedDeltaTime = 1.0 / 60;
    double m_firstFixedDeltaTime = 1.0 / 60;
    double m_owed = 0;
    int m_currentNum = 0;
    bool m_isThrew = false;
    QPointF m_beginDragPos;
    double m_rotationRate = 0;
    QPointF m_lastPointer;
    double m_lastPointerTime = -1;
    bool m_touching = true;
    QMetaObject::Connection m_tick;

    PanelSession m_session;
    RoutineSlot m_throw;
};

} // namespace lurova
