// A currency bar: shows one balance of the saved record, and is the way to change it, with a short pop-up.
#pragma once

#include "core/economy/EconomyState.h"
#include "platform/Routine.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class FrameLoop;

class EnergyManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)
    Q_PROPERTY(QString popUpText READ popUpText NOTIFY popUpChanged)
    Q_PROPERTY(bool popUpShown READ popUpShown NOTIFY popUpChanged)
    Q_PROPERTY(double popUpY READ popUpY NOTIFY popUpMoved)
    Q_PROPERTY(double popUpScale READ popUpScale NOTIFY popUpMoved)
    Q_PROPERTY(bool diamonds READ diamonds CONSTANT)
    // Set by the view and the screens around it.
    Q_PROPERTY(bool onScreen READ onScreen WRITE setOnScreen)
    Q_PROPERTY(bool promptShowing MEMBER m_promptShowing)
    Q_PROPERTY(bool inboxStripShown MEMBER m_inboxStripShown)

public:
    enum class BarType { energy = 0, konsantrasyon = 1 };

    // The daily top-up of the home screen raises gold below the ceiling by the step, up to the ceiling.
    static constexpr int maxDailyEnergy = 20;
    static constexpr int dailyEnergy = 10;

    EnergyManager(BarType barType, EconomyState& state, FrameLoop& loop);

    static QString energyName(Language language);
    static QString konsName(Language language);
    QString currencyName() const;

    // A change of this bar's balance (`amount` on the gold bar, `konsantrasyon` on the diamond bar), never
    // below 0. With `checkInboxMod`, nothing happens while the current mode is an inbox coin mode; the result
    // says whether the change was made.
    bool AddEnergy(float amount, float konsantrasyon, bool checkInboxMod);
    // The same with the caller's pop-up text and no inbox check.
    void AddEnergy(int amount, int konsantrasyon, const QString& text);
    Q_INVOKABLE void UpdateBars();
    void ShowNotification();

    BarType barType() const { return m_barType; }
    float balance() const;
    QString label() const { return m_label; }
    QString popUpText() const { return m_popUpText; }
    bool popUpShown() const { return m_popUpShown; }
    double popUpY() const { return m_popUpY; }
    double popUpScale() const { return m_popUpScale; }
    bool diamonds() const { return m_barType == BarType::konsantrasyon; }
    bool onScreen() const { return m_onScreen; }
    // A bar that comes back on screen pops up what changed while it was away, so that no charge or refund
    // goes unseen.
    void setOnScreen(bool shown);

signals:
    void labelChanged();
    void popUpChanged();
    void popUpMoved();
    // After every change of the balance through this bar.
    void balanceChanged(float before, float after);

private:
    std::optional<Currency> currency() const;
    void apply(float change);
    Routine popUp();
    Routine drop(double depth);
    void setPopUp(bool shown);

    BarType m_barType;
    EconomyState& m_state;
    FrameLoop& m_loop;
    QString m_label;
    QString m_popUpText;
    bool m_popUpShown = false;
    double m_popUpY = 0;
    double m_popUpScale = 1;
    bool m_onScreen = true;
    bool m_promptShowing = false;
    bool m_inboxStripShown = false;
    // What changed while the bar was off screen.
    float m_unseen = 0;
    RoutineGroup m_popUps;
    RoutineSlot m_punch;
};

} // namespace lurova
