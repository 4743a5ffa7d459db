// A button that grants a fixed amount of gold and diamonds once per user.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class EconomyState;
class EnergyManager;

class EarnEnergyButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
    Q_PROPERTY(int energyAmount READ energyAmount CONSTANT)
    Q_PROPERTY(int konsAmount READ konsAmount CONSTANT)

public:
    EarnEnergyButton(QString buttonId, int energyAmount, int konsAmount, EconomyState& state,
                     EnergyManager& energyManager, EnergyManager& konsManager);

    // Spends the button only when its grant is made: in a mode where the bars take no change it stays.
    Q_INVOKABLE void OnClick();
    // Enabled exactly while its id is not among the used ones; the view calls it whenever it shows.
    Q_INVOKABLE void CheckState();

    bool enabled() const { return m_enabled; }
    int energyAmount() const { return m_energyAmount; }
    int konsAmount() const { return m_konsAmount; }

signals:
    void enabledChanged();

private:
    QString m_buttonId;
    int m_energyAmount;
    int m_konsAmount;
    EconomyState& m_state;
    EnergyManager& m_energyManager;
    EnergyManager& m_konsManager;
    bool m_enabled = false;
};

} // namespace lurova
