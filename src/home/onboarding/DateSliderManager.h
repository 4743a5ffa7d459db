// The strip of the twelve signs and their dates above the birth-date wheels: while it is dragged it follows
// the pointer sideways, and otherwise it stays where it was left.
#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class LocalizationManagerLurova;

class DateSliderManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // How far the strip's content lies left of its start, as a negative x.
    Q_PROPERTY(double offset READ offset NOTIFY offsetChanged)
    Q_PROPERTY(QStringList labels READ labels NOTIFY labelsChanged)

public:
    explicit DateSliderManager(const LocalizationManagerLurova& language);

    // The visible width and the content's width: the strip never slides past either end.
    Q_INVOKABLE void setExtent(double viewWidth, double contentWidth);
    Q_INVOKABLE void OnBeginDrag(double pointerX);
    Q_INVOKABLE void OnDrag(double pointerX);
    Q_INVOKABLE void OnEndDrag();
    // The strip's entry that holds the day of the month, counted from 1.
    Q_INVOKABLE int entryOf(int day, int month) const;

    double offset() const { return m_offset; }
    // "Kova · 20 Oca – 18 Şub": each sign with its first and last day, in calendar order from January.
    QStringList labels() const;
    // The interface language changed.
    void refreshLanguage() { emit labelsChanged(); }

signals:
    void offsetChanged();
    void labelsChanged();

private:
    struct Span {
        int firstDay, firstMonth, lastDay, lastMonth;
    };
    void setOffset(double offset);

    const LocalizationManagerLurova& m_language;
    std::vector<Span> m_spans;
    double m_minOffset = 0;
    double m_offset = 0;
    double m_pressX = 0;
    double m_pressOffset = 0;
    bool m_dragging = false;
};

} // namespace lurova
