// The suggestions strip of the home screen: cells that propose a fortune or a game, drawn by weight, never
// the same twice and never one whose daily quota is used up; drawn anew when shown five minutes after the
// last draw.
#pragma once

#include "model/BilgiEkraniSettings.h"
#include "model/PreferencesObject.h"
#include "platform/Routine.h"

#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class Clock;
class CurrentPlayerData;
class EnergyManager;
class FrameLoop;
class HomeChat;
class LocalizationManagerLurova;
class Random;
class WelcomeScreen;

class FalOyunOner : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // For each cell: title, icon, energy, kons, clickable, fortune (a fortune rather than a game).
    Q_PROPERTY(QVariantList cells READ cells NOTIFY cellsChanged)

public:
    static constexpr int kCellCount = 6;
    // Minutes after the last draw that showing the strip draws anew.
    static constexpr int kRedrawMinutes = 5;
    // Seconds between two draws of the developer's duplicate check.
    static constexpr double kDuplicateCheckSeconds = 0.1;

    FalOyunOner(const BilgiEkraniSettings& settings, const PreferencesObject& preferences,
                CurrentPlayerData& player, const LocalizationManagerLurova& language, EnergyManager& gold,
                EnergyManager& diamonds, WelcomeScreen& home, const Clock& clock, Random& random);

    void setChat(HomeChat* chat) { m_chat = chat; }

    // A new draw of every cell, in order.
    void updateUI();
    // The strip came into view.
    Q_INVOKABLE void enable();
    Q_INVOKABLE void ClickButton(int index);
    // A check for the developer: draws the strip again and again, and logs the first two cells that show
    // the same text.
    void startDuplicateCheck(FrameLoop& loop);

    const BilgiEkraniSettings::HizliFalOyun::Element& element(int index) const
    {
        return m_cells[index].element;
    }
    bool clickable(int index) const { return m_cells[index].clickable; }
    QVariantList cells() const;

    int falSecmeYuzdesi = 70;
    QDateTime sonOneriDate;

signals:
    void cellsChanged();

private:
    struct Cell {
        BilgiEkraniSettings::HizliFalOyun::Element element;
        bool clickable = false;
        bool fortune = true;
    };
    void draw(int index);
    QString cellText(int index) const;
    Routine duplicateCheck(FrameLoop& loop);

    const BilgiEkraniSettings& m_settings;
    const PreferencesObject& m_preferences;
    CurrentPlayerData& m_player;
    const LocalizationManagerLurova& m_language;
    EnergyManager& m_gold;
    EnergyManager& m_diamonds;
    WelcomeScreen& m_home;
    const Clock& m_clock;
    Random& m_random;
    HomeChat* m_chat = nullptr;
    std::vector<Cell> m_cells{kCellCount};
    RoutineSlot m_duplicateCheck;
};

} // namespace lurova
