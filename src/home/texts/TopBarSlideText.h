// The ticker of the top bar: the online ticker texts one after another, each filled by the templates and
// scrolled from the start to beyond the left edge, none repeated before all have been shown.
#pragma once

#include "platform/Routine.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class ChatVariables;
class FrameLoop;
class OnlineTextsManager;
class Random;

class TopBarSlideText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(double x READ x NOTIFY xChanged)
    // Set by the view: the width of the shown text, and of the canvas it crosses.
    Q_PROPERTY(double textWidth MEMBER textWidth)
    Q_PROPERTY(double canvasWidth MEMBER canvasWidth)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    // Seconds that a text of the reference width takes to cross.
    static constexpr double kDuration = 14;
    static constexpr double kDefaultWidth = 250;

    TopBarSlideText(const OnlineTextsManager& texts, const ChatVariables& templates, FrameLoop& loop,
                    Random& random);

    bool active() const { return m_active; }
    void setActive(bool active);
    QString text() const { return m_text; }
    double x() const { return m_x; }

    double textWidth = 0;
    double canvasWidth = 500;
    double duration = kDuration;
    double defaultWidth = kDefaultWidth;
    // The texts not shown yet in this cycle.
    std::vector<QString> texts;

signals:
    void textChanged();
    void xChanged();
    void activeChanged();

private:
    Routine playAnimation();
    void setX(double x);

    const OnlineTextsManager& m_texts;
    const ChatVariables& m_templates;
    FrameLoop& m_loop;
    Random& m_random;
    QString m_text;
    double m_x = 0;
    bool m_active = false;
    RoutineSlot m_playAnimation;
};

} // namespace lurova
