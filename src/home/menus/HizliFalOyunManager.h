// The quick fortune and game menu: a grid of quick-menu cells in four tabs, each cell priced in gold and
// diamonds, greyed out without a mode or once its daily quota is used up.
#pragma once

#include "home/menus/NavigationBars.h"
#include "model/BilgiEkraniSettings.h"
#include "model/PreferencesObject.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class CurrentPlayerData;
class EnergyManager;
class FrameLoop;
class HomeChat;
class LocalizationManagerLurova;
class WelcomeScreen;

class HizliFalOyunManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // For each cell: title, icon, energy, kons, clickable.
    Q_PROPERTY(QVariantList cells READ cells NOTIFY updateUI)
    Q_PROPERTY(QString state READ state NOTIFY updateUI)
    Q_PROPERTY(QString frameColor READ frameColor NOTIFY updateUI)
    Q_PROPERTY(QString energyText READ energyText NOTIFY updateUI)
    Q_PROPERTY(QString konsText READ konsText NOTIFY updateUI)
    Q_PROPERTY(bool shown READ shown WRITE SetActive NOTIFY shownChanged)
    // The tab bar: the lit tab, and the indicator that glides under it.
    Q_PROPERTY(lurova::FolderNavigationButtonsManager* tabs READ tabs CONSTANT)
    Q_PROPERTY(lurova::SliderNavigationButtonManager* indicator READ indicator CONSTANT)

public:
    // Three rows of three cells.
    static constexpr int kCellCount = 9;
    static inline const QStringList kTabs = {"fallar", "oyunlar", "motivasyon", "astroloji"};

    HizliFalOyunManager(const BilgiEkraniSettings& settings, const PreferencesObject& preferences,
                        CurrentPlayerData& player, const LocalizationManagerLurova& language,
                        EnergyManager& gold, EnergyManager& diamonds, WelcomeScreen& home, FrameLoop& loop);

    void setChat(HomeChat* chat) { m_chat = chat; }

    void SetActive(bool shown);
    // Another tab; a key other than the four changes nothing.
    Q_INVOKABLE void SetSubMenuState(const QString& state);
    Q_INVOKABLE void ClickButton(int index);
    Q_INVOKABLE void UpdateUI() { emit updateUI(); }

    // The element of a cell: the tab's elements, each after its placeholders; the default past their end.
    const BilgiEkraniSettings::HizliFalOyun::Element& element(int index) const;
    bool clickable(int index) const;
    QVariantList cells() const;
    QString state() const { return m_state; }
    QString frameColor() const { return m_frameColor; }
    QString energyText() const;
    QString konsText() const;
    bool shown() const { return m_shown; }
    FolderNavigationButtonsManager* tabs() { return &m_tabs; }
    SliderNavigationButtonManager* indicator() { return &m_indicator; }

    std::vector<BilgiEkraniSettings::HizliFalOyun::Element> elements;

signals:
    void updateUI();
    void shownChanged();

private:
    const BilgiEkraniSettings& m_settings;
    const PreferencesObject& m_preferences;
    CurrentPlayerData& m_player;
    const LocalizationManagerLurova& m_language;
    EnergyManager& m_gold;
    EnergyManager& m_diamonds;
    WelcomeScreen& m_home;
    HomeChat* m_chat = nullptr;
    QString m_state;
    QString m_frameColor;
    bool m_shown = false;
    FolderNavigationButtonsManager m_tabs{static_cast<int>(kTabs.size())};
    SliderNavigationButtonManager m_indicator;
};

} // namespace lurova
