// The interview's pickers made of wheels: a birth date (day, month, year), a time (hour, minute) and one list
// of choices in the interface language. Each says when its value changed.
#pragma once

#include "home/onboarding/EndlessWheel.h"

#include <QDate>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class LocalizationManagerLurova;

class WheelDatePicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(lurova::EndlessWheel* day READ dayWheel CONSTANT)
    Q_PROPERTY(lurova::EndlessWheel* month READ monthWheel CONSTANT)
    Q_PROPERTY(lurova::EndlessWheel* year READ yearWheel CONSTANT)

public:
    static constexpr int kStartYear = 1990;

    // Years from `minYear` up to, not including, `maxYear`.
    WheelDatePicker(FrameLoop& loop, const LocalizationManagerLurova& language, int minYear, int maxYear,
                    double itemHeight);

    QDate date() const { return m_date; }
    void setDate(const QDate& date);
    // The month names follow the interface language.
    void refreshLanguage();

    EndlessWheel* dayWheel() { return &day; }
    EndlessWheel* monthWheel() { return &month; }
    EndlessWheel* yearWheel() { return &year; }

    EndlessWheel day;
    EndlessWheel month;
    FiniteWheel year;

signals:
    void ValueChange();

private:
    void update();
    void monthChanged();

    const LocalizationManagerLurova& m_language;
    QDate m_date;
    const int m_minYear;
    const int m_maxYear;
    bool m_updatingPicker = false;
};

class WheelTimePicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(lurova::EndlessWheel* hour READ hourWheel CONSTANT)
    Q_PROPERTY(lurova::EndlessWheel* minute READ minuteWheel CONSTANT)

public:
    WheelTimePicker(FrameLoop& loop, double itemHeight);

    // Minutes since midnight.
    int time() const { return m_time; }
    void setTime(int minutes);

    EndlessWheel* hourWheel() { return &hour; }
    EndlessWheel* minuteWheel() { return &minute; }

    EndlessWheel hour;
    EndlessWheel minute;

signals:
    void ValueChange();

private:
    void update();

    int m_time = 0;
    bool m_updatingPicker = false;
};

class WheelStringListPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(lurova::EndlessWheel* wheel READ listWheel CONSTANT)

public:
    WheelStringListPicker(FrameLoop& loop, double itemHeight);

    // The list of the page shown, with the choice that it starts on.
    void setValues(const QStringList& values, int selected = 0);
    EndlessWheel* listWheel() { return &wheel; }

    FiniteWheel wheel;

signals:
    void ValueChange();

private:
    bool m_updatingPicker = false;
};

} // namespace lurova
