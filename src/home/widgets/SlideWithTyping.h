// A bar under a text field that grows as the user types and settles when the edit ends: full for an answer of
// two characters or more, nearly empty otherwise.
#pragma once

#include "platform/Routine.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class FrameLoop;

class SlideWithTyping : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // The bar's horizontal scale.
    Q_PROPERTY(double scale READ scale NOTIFY scaleChanged)

public:
    static constexpr double kEmpty = 0.025;
    static constexpr double kTypingSeconds = 0.5;
    static constexpr double kSettleSeconds = 0.25;

    // `textLength` characters fill the bar.
    SlideWithTyping(FrameLoop& loop, int textLength);

    Q_INVOKABLE void textChanged(const QString& text);
    Q_INVOKABLE void editingFinished(const QString& text);

    double scale() const { return m_scale; }

signals:
    void scaleChanged();

private:
    Routine moveTo(double target, double seconds);

    FrameLoop& m_loop;
    const int m_textLength;
    double m_scale = kEmpty;
    RoutineSlot m_move;
};

} // namespace lurova
