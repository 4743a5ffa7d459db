// The fortune-rights page: one row for each fortune kind with a daily quota, with the uses left today and a
// button that charges the kind's price and opens the chat in its mode.
#pragma once

#include "model/BilgiEkraniSettings.h"
#include "model/PreferencesObject.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace lurova {

class CurrentPlayerData;
class EnergyManager;
class LocalizationManagerLurova;
class WelcomeScreen;

class FalHakkiManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // For each row: title, icon, quota, remaining, enabled.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)

public:
    FalHakkiManager(const BilgiEkraniSettings& settings, const PreferencesObject& preferences,
                    CurrentPlayerData& player, const LocalizationManagerLurova& language, EnergyManager& gold,
                    EnergyManager& diamonds, WelcomeScreen& home);

    // The rows, built once from the authored quotas; every later call refreshes them.
    Q_INVOKABLE void updateUI();
    Q_INVOKABLE void FalAcButonu(int row);

    int remaeningCount(int row) const { return m_rows[row].remaeningCount; }
    bool enabled(int row) const;
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    QVariantList rows() const;

signals:
    void rowsChanged();

private:
    struct Row {
        PreferencesObject::BugunGelenMod gunlukMod;
        std::optional<BilgiEkraniSettings::HizliFalOyun::Element> hizliFalOyunElement;
        QString modOverride;
        int remaeningCount = 0;
    };
    void CreateElements();
    void refresh(Row& row) const;

    const BilgiEkraniSettings& m_settings;
    const PreferencesObject& m_preferences;
    CurrentPlayerData& m_player;
    const LocalizationManagerLurova& m_language;
    EnergyManager& m_gold;
    EnergyManager& m_diamonds;
    WelcomeScreen& m_home;
    std::vector<Row> m_rows;
    bool m_built = false;
};

} // namespace lurova
