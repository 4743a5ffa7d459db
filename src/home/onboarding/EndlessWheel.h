// A vertical wheel of text items that the user drags: a few item views are recycled while the list scrolls
// round without end, the nearest item snaps into the middle on release, and the middle item is the selection.
// It makes no sound of its own. `FiniteWheel` stops at the first and the last entry and leaves the views
// beyond them empty.
#pragma once

#include "platform/Routine.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class FrameLoop;

class EndlessWheel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList items READ itemsForView NOTIFY itemsChanged)
    Q_PROPERTY(double contentY READ contentY NOTIFY itemsChanged)
    Q_PROPERTY(double templateHeight READ templateHeight CONSTANT)
    Q_PROPERTY(int itemCount READ itemCount CONSTANT)
    Q_PROPERTY(QString currentValue READ CurrentValue NOTIFY ValueChange)
    Q_PROPERTY(int selectedItem READ SelectedItem NOTIFY ValueChange)

public:
    struct WheelItem {
        QString ItemText;
        // Into the list; -1 for an empty view.
        int ItemIndex = -1;
        // Local position in the container, y down.
        double y = 0;
    };

    static constexpr double kSnapTime = 0.5;
    // Below this speed, in units a second, the wheel stops coasting and snaps.
    static constexpr double kSnapSpeed = 50;
    // The share of its speed that a coasting wheel keeps each second.
    static constexpr double kCoastKeep = 0.02;

    EndlessWheel(FrameLoop& loop, double templateHeight, int itemCount = 5);

    void Init(const QStringList& choices);
    virtual void SetData(const QStringList& choices);
    void Select(int index);
    void Select(const WheelItem& item);
    int SelectedItem() const { return m_curSelection; }
    QString CurrentValue() const { return m_itemData.value(m_curSelection); }
    const QStringList& itemData() const { return m_itemData; }
    const std::vector<WheelItem>& items() const { return m_items; }

    // The pointer's input: a touch stops a snap, a drag moves the container, a release coasts and snaps.
    Q_INVOKABLE void CancelBrake();
    Q_INVOKABLE void drag(double dy);
    Q_INVOKABLE void Brake(double speed = 0);
    // One step up or down, for the mouse wheel and the keys.
    Q_INVOKABLE void stepBy(int steps);

    double contentY() const { return m_contentY; }
    double templateHeight() const { return m_templateHeight; }
    int itemCount() const { return m_itemCount; }
    bool braking() const { return m_braking; }

signals:
    void ValueChange(int index, const QString& text);
    void itemsChanged();

protected:
    int getDataIndex(int i) const;
    // Whether the views may shift to show later (or earlier) entries.
    virtual bool mayShift(bool later) const;
    virtual WheelItem entryAt(int index) const;
    void fill();
    void UpdateContent();
    void raise(bool click);

    QStringList m_itemData;
    std::vector<WheelItem> m_items;
    int m_curSelection = 0;

private:
    Routine snap(double speed);
    QVariantList itemsForView() const;

    FrameLoop& m_loop;
    const double m_templateHeight;
    int m_itemCount;
    double m_contentY = 0;
    bool m_braking = false;
    RoutineSlot m_snap;
};

class FiniteWheel : public EndlessWheel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using EndlessWheel::EndlessWheel;

protected:
    bool mayShift(bool later) const override;
    WheelItem entryAt(int index) const override;
};

} // namespace lurova
