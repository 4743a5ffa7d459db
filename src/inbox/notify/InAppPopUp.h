// A short message that closes itself: a log line, a warning, an error or a success, each in its style.
#pragma once

#include "platform/Routine.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class FrameLoop;

class InAppPopUp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(lurova::InAppPopUp::Style style READ style NOTIFY changed)

public:
    enum class Style { Log, Warning, Error, Success };
    Q_ENUM(Style)

    static constexpr double kDefaultDuration = 5;

    explicit InAppPopUp(FrameLoop& loop);

    QString text() const { return m_text; }
    bool shown() const { return m_shown; }
    Style style() const { return m_style; }
    // 0 keeps the toast until it is closed.
    void setDuration(double seconds) { m_duration = seconds; }

    Q_INVOKABLE void Log(const QString& text) { show(Style::Log, text); }
    Q_INVOKABLE void LogWarning(const QString& text) { show(Style::Warning, text); }
    Q_INVOKABLE void LogError(const QString& text) { show(Style::Error, text); }
    Q_INVOKABLE void LogSuccess(const QString& text) { show(Style::Success, text); }
    Q_INVOKABLE void ClosePopUp();
    // Shows or hides the box only; a running countdown still ends in the end event.
    Q_INVOKABLE void SetActive(bool value);

signals:
    void changed();
    void startEvent();
    void endEvent();

private:
    void show(Style style, const QString& text);
    Routine countDown(double seconds);

    FrameLoop& m_loop;
    QString m_text;
    bool m_shown = false;
    Style m_style = Style::Log;
    double m_duration = kDefaultDuration;
    RoutineSlot m_timer;
};

} // namespace lurova
