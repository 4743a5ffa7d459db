// Reading flows that a closed or crashed app cut off: each is remembered from the mode that starts it to one
// that ends it, in the saved record; one still open at the next start is refunded and explained.
#pragma once

#include "model/CrashHandleData.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class CurrentPlayerData;
class EnergyManager;
class LocalizationManagerLurova;

class CrashManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool crashPanel READ crashPanel NOTIFY changed)
    Q_PROPERTY(QString explanationText READ explanationText NOTIFY changed)

public:
    CrashManager(CrashHandleData data, CurrentPlayerData& player, const LocalizationManagerLurova& language,
                 EnergyManager& goldBar, EnergyManager& diamondBar);

    void OnModeChange(const QString& mod);
    void CheckPreviousCrash();

    bool crashPanel() const { return m_panel; }
    QString explanationText() const { return m_explanation; }
    Q_INVOKABLE void closePanel();

signals:
    void changed();

private:
    const CrashHandleData m_data;
    CurrentPlayerData& m_player;
    const LocalizationManagerLurova& m_language;
    EnergyManager& m_goldBar;
    EnergyManager& m_diamondBar;
    bool m_panel = false;
    QString m_explanation;
};

} // namespace lurova
