// The activity panels: wheels, dice, cups, swipes, stacking, cleansing, affirmations and the book.
#pragma once

#include "readings/affirmation/OlumlamaPanel.h"
#include "readings/background/BackgroundMovingController.h"
#include "readings/background/GyroCamera.h"
#include "readings/book/BookManager.h"
#include "readings/cardswipe/CardSwipeMenu.h"
#include "readings/cleansing/ArinmaPanel.h"
#include "readings/cups/CupPanel.h"
#include "readings/dice/DiceManager.h"
#include "readings/fingerswipe/SwipeFingerPanel.h"
#include "readings/picker/WheelModSelector.h"
#include "readings/stacking/BuildingGame.h"
#include "readings/tamua/TamuaPanel.h"
#include "readings/wheel/LurovaSpinWheelManager.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace lurova {

struct Platform;
class ChatManager;
class ChatWiring;
class CurrentPlayerData;
class InboxWiring;
class IntroManager;
class PresentationWiring;
class ServiceWiring;
class StateWiring;

// Owns the panels and offers them to QML as constant properties. That holds because each pointer
// is set in the constructor and never replaced, so a binding needs no change signal. The panels
// keep callbacks into the chat engine, the adverts, the inbox and the language, so the wirings
// that own those have to outlive this object.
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
    Q_PROPERTY(lurova::OlumlamaPanel* affirmation READ affirmation CONSTANT)
    Q_PROPERTY(lurova::TamuaPanel* tamua READ tamua CONSTANT)
    Q_PROPERTY(lurova::ArinmaPanel* cleansing READ cleansing CONSTANT)
    Q_PROPERTY(lurova::SwipeFingerPanel* fingerSwipe READ fingerSwipe CONSTANT)
    Q_PROPERTY(lurova::BookManager* book READ book CONSTANT)
    Q_PROPERTY(lurova::GyroCamera* gyro READ gyro CONSTANT)

public:
    // The other wirings must be fully built by now, since the constructor takes the engine, the
    // templates, the adverts and the player's data out of them straight away.
    PanelWiring(const Platform& platform, StateWiring& state, ServiceWiring& services, ChatWiring& chat,
                PresentationWiring& presentation, InboxWiring& inbox);
    ~PanelWiring() override;

    // This and the other accessors lend the pointer; ownership stays with the unique_ptr members.
    DiceManager* dice() const { return m_dice.get(); }
    CupPanel* cups() const { return m_cups.get(); }
    CardSwipeMenu* cardSwipe() const { return m_cardSwipe.get(); }
    BuildingGame* stacking() const { return m_stacking.get(); }
    LurovaSpinWheelManager* wheel() const { return m_wheel.get(); }
    WheelModSelector* modePicker() const { return m_modePicker.get(); }

    // The tilting wallpaper is on while start-up shows the gyroscope scene, which the chat brings up.
    void followWallpaper(IntroManager& intro, ChatManager& chat);

    OlumlamaPanel* affirmation() const { return m_affirmation.get(); }
    TamuaPanel* tamua() const { return m_tamua.get(); }
    ArinmaPanel* cleansing() const { return m_cleansing.get(); }
    SwipeFingerPanel* fingerSwipe() const { return m_fingerSwipe.get(); }
    BookManager* book() const { return m_book.get(); }
    GyroCamera* gyro() const { return m_gyro.get(); }

private:
    std::unique_ptr<DiceManager> m_dice;
    std::unique_ptr<CupPanel> m_cups;
    std::unique_ptr<CardSwipeMenu> m_cardSwipe;
    std::unique_ptr<BuildingGame> m_stacking;
    std::unique_ptr<LurovaSpinWheelManager> m_wheel;
    std::unique_ptr<WheelModSelector> m_modePicker;
    std::unique_ptr<OlumlamaPanel> m_affirmation;
    std::unique_ptr<TamuaPanel> m_tamua;
    std::unique_ptr<ArinmaPanel> m_cleansing;
    std::unique_ptr<SwipeFingerPanel> m_fingerSwipe;
    std::unique_ptr<BookManager> m_book;
    // Declared above m_gyro on purpose: members are destroyed in reverse order, so the camera goes
    // before the controller it was built on.
    std::unique_ptr<BackgroundMovingController> m_background;
    std::unique_ptr<GyroCamera> m_gyro;
    // Borrowed from StateWiring and null until the end of the constructor. followWallpaper uses it
    // without a check.
    CurrentPlayerData* m_player = nullptr;
    // Counts the engine's onSohbetChanged signals for the cleansing panel. Only differences mean
    // anything: a value of 4 that later reads 5 says one chat was picked in between.
    int m_picks = 0;
};

} // namespace lurova
