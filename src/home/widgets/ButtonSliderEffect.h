// The bar behind a timed choice button: it fills over the button's time, or drains back to empty, and the
// button's box takes the selected colour. Of the timed buttons of one screen only one runs at a time.
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace lurova {

class FrameLoop;

class ButtonSliderEffect : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(double barWidth READ barWidth NOTIFY changed)
    Q_PROPERTY(QColor checkBoxColor READ checkBoxColor NOTIFY changed)
    Q_PROPERTY(int animationType READ animationType NOTIFY changed)

public:
    // The bar fills (to the button's width over `duration`), drains (to nothing over the refusal time), or
    // stands empty.
    enum AnimationType { none = -1, drain = 0, fill = 1 };
    Q_ENUM(AnimationType)

    // The timed buttons of one screen.
    using Group = std::vector<ButtonSliderEffect*>;

    static constexpr double kInvalidClickAcceptTimer = 3;

    struct Look {
        double width = 0;
        double duration = 1;
        QColor defaultColor;
        QColor selectedColor;
    };

    ButtonSliderEffect(FrameLoop& loop, Group& group, Look look);
    ~ButtonSliderEffect() override;

    Q_INVOKABLE void SetAnimationTimer(int type);
    // Back to rest: no bar, the box in its default colour.
    void Stop();

    double barWidth() const { return m_barWidth; }
    QColor checkBoxColor() const { return m_checkBoxColor; }
    int animationType() const { return m_animationType; }

signals:
    void changed();
    // Raised on every frame from the end of a fill or a drain until the type changes.
    void finishEvent();

private:
    void tick(double deltaTime);

    FrameLoop& m_loop;
    Group& m_group;
    const Look m_look;
    const QColor m_checkBoxDefaultColor;
    QColor m_checkBoxColor;
    double m_sizeSmall = 0;
    double m_sizeLarge = 0;
    double m_animationFirstSize = 0;
    double m_startTime = 0;
    int m_animationType = none;
    double m_barWidth = 0;
};

} // namespace lurova
