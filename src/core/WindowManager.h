// A simple window whose contents a button shows and hides, and which the app can hide for a while.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class WindowManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isActive READ isActive NOTIFY changed)
    Q_PROPERTY(bool contentsVisible READ contentsVisible NOTIFY changed)

public:
    explicit WindowManager(bool isActive) : m_isActive(isActive), m_contentsVisible(isActive) {}

    bool isActive() const { return m_isActive; }
    bool contentsVisible() const { return m_contentsVisible; }

    // The window's own button: flips whether it is open.
    Q_INVOKABLE void WindowAcivityButton() { show(m_isActive = !m_isActive); }
    // Shows or hides the contents without changing whether the window counts as open.
    Q_INVOKABLE void WindowAcivityButton(bool state) { show(state); }

signals:
    void changed();

private:
    void show(bool visible)
    {
        m_contentsVisible = visible;
        emit changed();
    }

    bool m_isActive;
    bool m_contentsVisible;
};

} // namespace lurova
