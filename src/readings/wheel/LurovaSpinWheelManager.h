// The chat's spin wheel: a wheel under the chat whose slices come from the settings that "wheel mod" names.
// A stop hands the slice's mode back to the chat; a mode that keeps the wheel leaves it open for another
// spin, any other closes it with its exit. It also closes, without a hand-back, once "mod" leaves the wheel's
// modes. The chat goes on meanwhile.
#pragma once

#include "chat/Activity.h"
#include "platform/Routine.h"
#include "readings/panels/FixedTicker.h"
#include "readings/panels/PanelSession.h"
#include "readings/wheel/SpinWheelDragManager.h"
#include "readings/wheel/SpinWheelManager.h"

namespace lurova {

class LurovaSpinWheelManager : public lurova::SpinWheelManager, public Activity {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(bool exiting READ exiting NOTIFY openChanged)
    Q_PROPERTY(double panelHeight READ panelHeight CONSTANT)

public:
    // The room the chat makes for the wheel, and the wheel's centre in it.
    static constexpr double kHeight = 550;
    // A press that moves further than this is a drag of the wheel.
    static constexpr double kDragThreshold = 8;

    LurovaSpinWheelManager(FrameLoop& loop, Random& random, Audio& audio, std::function<bool()> turkish,
                           PanelChat chat, SpinWheelSettings settings, QObject* parent = nullptr);
    ~LurovaSpinWheelManager() override;

    bool claims(const QString& mod) const override { return m_settings.IsSpinWheelMod(mod); }
    void open(const OnlineSohbetData& chat) override;

    void OnSpinButtonClick() override;
    void SetItems();
    void StartExit(double firstDelay, double secondDelay, const QString& mode);

    // Pointer input on the wheel, in screen units, with the wheel's centre.
    Q_INVOKABLE void pointerPressed(double x, double y);
    Q_INVOKABLE void pointerMoved(double x, double y, double centreX, double centreY);
    Q_INVOKABLE void pointerReleased();

    bool isOpen() const { return m_session.isOpen(); }
    bool exiting() const { return m_exiting; }
    double panelHeight() const { return kHeight; }
    bool isDestroyed() const { return m_isDestroyed; }
    const SpinWheelDragManager& drag() const { return m_drag; }

signals:
    void openChanged();

protected:
    void OnFinishedSpin() override;
    void beforeTurning() override;
    void step(double seconds) override;

private:
    Routine exit(double firstDelay, double secondDelay, QString mode);

    SpinWheelSettings m_settings;
    // The template's own wheel, kept when no wheel of the settings is named.
    std::vector<SpinItem> m_templateItems;
    PanelSession m_session;
    SpinWheelDragManager m_drag;
    bool m_isDestroyed = false;
    bool m_exiting = false;

    std::optional<QPointF> m_pressedAt;
    bool m_dragging = false;
    PointerSteps m_pointer;
    QPointF m_centre;
    bool m_released = false;

    RoutineSlot m_exit;
};

} // namespace lurova
