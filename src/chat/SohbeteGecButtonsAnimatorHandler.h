// The animation state of the home screen's go-to-chat buttons. The view's pointer events set it; large
// buttons play the same states under negative numbers. Becoming enabled shows the resting state without
// forgetting the state last asked for, so asking for that one again changes nothing.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class SohbeteGecButtonsAnimatorHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // The number the buttons' animation plays: 0 at rest.
    Q_PROPERTY(int animatorState READ animatorState NOTIFY animatorStateChanged)
    Q_PROPERTY(bool largeButtons READ largeButtons WRITE setLargeButtons NOTIFY largeButtonsChanged)

public:
    explicit SohbeteGecButtonsAnimatorHandler(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE void SetAnimatorState(int state);
    // The buttons became enabled.
    Q_INVOKABLE void OnEnable();

    int animatorState() const { return m_animatorState; }
    int state() const { return m_state; }
    bool largeButtons() const { return m_largeButtons; }
    void setLargeButtons(bool large);

signals:
    void animatorStateChanged();
    void largeButtonsChanged();

private:
    void setAnimatorState(int value);

    bool m_largeButtons = false;
    // The state last asked for.
    int m_state = 0;
    int m_animatorState = 0;
};

} // namespace lurova
