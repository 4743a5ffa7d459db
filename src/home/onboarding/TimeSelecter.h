// The birth-time selector: an hour and a minute column of five numbers each, with plus and minus buttons that
// step once on a tap and repeat while held.
#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace lurova {

class FrameLoop;

class TimeSelecter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList hourTexts READ hourTexts NOTIFY changed)
    Q_PROPERTY(QStringList minuteTexts READ minuteTexts NOTIFY changed)
    Q_PROPERTY(int hour READ hour NOTIFY changed)
    Q_PROPERTY(int minute READ minute NOTIFY changed)

public:
    // How long a button is held before it repeats, and how fast it repeats then.
    static constexpr double kHoldDelay = 0.5;
    static constexpr double kRepeatInterval = 0.08;

    explicit TimeSelecter(FrameLoop& loop);

    Q_INVOKABLE void IncreaseHourButton();
    Q_INVOKABLE void DecreaseHourButton();
    Q_INVOKABLE void IncreaseMinuteButton();
    Q_INVOKABLE void DecreaseMinuteButton();
    Q_INVOKABLE void SetIncreaseHourButtonActivity(bool held) { m_hour.increase = held; }
    Q_INVOKABLE void SetDecreaseHourButtonActivity(bool held) { m_hour.decrease = held; }
    Q_INVOKABLE void SetIncreaseMinuteButtonActivity(bool held) { m_minute.increase = held; }
    Q_INVOKABLE void SetDecreaseMinuteButtonActivity(bool held) { m_minute.decrease = held; }
    void setTime(int hour, int minute);

    // The five numbers around `value` in [0, maximum], wrapped, with a leading zero below 10.
    static QStringList SetTexts(int value, int maximum);

    QStringList hourTexts() const { return SetTexts(m_hourValue, 23); }
    QStringList minuteTexts() const { return SetTexts(m_minuteValue, 59); }
    int hour() const { return m_hourValue; }
    int minute() const { return m_minuteValue; }

signals:
    void changed();

private:
    struct Hold {
        bool increase = false;
        bool decrease = false;
        double timer = kHoldDelay;
        double fastTimer = -1;
    };
    void tick(double deltaTime);
    static void advance(Hold& hold, double deltaTime, const std::function<void(int)>& step);

    int m_hourValue = 0;
    int m_minuteValue = 0;
    Hold m_hour;
    Hold m_minute;
};

} // namespace lurova
