// The two small bars of the home screens' tabs. The folder bar lights one button of a row and shows the
// panel that belongs to it; the slider bar moves an indicator under the chosen button.
#pragma once

#include "platform/Routine.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class FrameLoop;

class FolderNavigationButtonsManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // The lit button, or -1 when none is. The view colours it and the images that go with it in the
    // active colour, the others in the inactive one.
    Q_PROPERTY(int activeIndex READ activeIndex NOTIFY changed)

public:
    explicit FolderNavigationButtonsManager(int buttons) : m_buttons(buttons) {}

    // Lights the button and shows its panel; an index outside the row leaves every button dark and every
    // panel hidden.
    Q_INVOKABLE void SetButtonActive(int index);
    // Whether the panel of a button shows.
    Q_INVOKABLE bool panelShown(int index) const { return index >= 0 && index == m_active; }

    int activeIndex() const { return m_active; }
    int buttonCount() const { return m_buttons; }

signals:
    void changed();

private:
    const int m_buttons;
    int m_active = -1;
};

class SliderNavigationButtonManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // Where the indicator stands, in buttons: 0 under the first, 1.5 halfway between the second and third.
    Q_PROPERTY(double position READ position NOTIFY changed)

public:
    static constexpr double kAnimationDuration = 0.25;

    SliderNavigationButtonManager(FrameLoop& loop, int buttons);

    // The indicator glides under the button.
    Q_INVOKABLE void ClickButton(int index);
    // The indicator stands under the button at once.
    Q_INVOKABLE void ClickButtonWithoutAnimation(int index);

    double position() const { return m_position; }
    double animationDuration = kAnimationDuration;

signals:
    void changed();

private:
    Routine glide(double from, double to);
    bool valid(int index) const { return index >= 0 && index < m_buttons; }

    FrameLoop& m_loop;
    const int m_buttons;
    double m_position = 0;
    RoutineSlot m_glide;
};

} // namespace lurova
