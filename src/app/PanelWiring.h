// The activity panels: wheels, dice, cups, swipes, stacking, cleansing, affirmations and the book.
#pragma once

#include "readings/cardswipe/CardSwipeMenu.h"
#include "readings/cups/CupPanel.h"
#include "readings/dice/DiceManager.h"
#include "readings/picker/WheelModSelector.h"
#include "readings/stacking/BuildingGame.h"
#include "readings/wheel/LurovaSpinWheelManager.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace lurova {

struct Platform;
class ChatWiring;
class InboxWiring;
class PresentationWiring;
class ServiceWiring;
class StateWiring;

class PanelWiring : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(lurova::DiceManager* dice READ dice CONSTANT)
    Q_PROPERTY(lurova::CupPanel* cups READ cups CONSTANT)
    Q_PROPERTY(lurova::CardSwipeMenu* cardSwipe READ cardSwipe CONSTANT)
    Q_PROPERTY(lurova::BuildingGame* stacking READ stacking CONSTANT)
    Q_PROPERTY(lurova::LurovaSpinWheelManager* wheel READ wheel CONSTANT)
    Q_PROPERTY(lurova::WheelModSelector* modePicker READ modePicker CONSTANT)

public:
    PanelWiring(const Platform& platform, StateWiring& state, ServiceWiring& services, ChatWiring& chat,
                PresentationWiring& presentation, InboxWiring& inbox);
    ~PanelWiring() override;

    DiceManager* dice() const { return m_dice.get(); }
    CupPanel* cups() const { return m_cups.get(); }
    CardSwipeMenu* cardSwipe() const { return m_cardSwipe.get(); }
    BuildingGame* stacking() const { return m_stacking.get(); }
    LurovaSpinWheelManager* wheel() const { return m_wheel.get(); }
    WheelModSelector* modePicker() const { return m_modePicker.get(); }

private:
    std::unique_ptr<DiceManager> m_dice;
    std::unique_ptr<CupPanel> m_cups;
    std::unique_ptr<CardSwipeMenu> m_cardSwipe;
    std::unique_ptr<BuildingGame> m_stacking;
    std::unique_ptr<LurovaSpinWheelManager> m_wheel;
    std::unique_ptr<WheelModSelector> m_modePicker;
};

} // namespace lurova
