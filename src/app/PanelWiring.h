// The activity panels: wheels, dice, cups, swipes, stacking, cleansing, affirmations and the book.
#pragma once

#include "readings/cardswipe/CardSwipeMenu.h"
#include "readings/cups/CupPanel.h"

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
    Q_PROPERTY(lurova::CupPanel* cups READ cups CONSTANT)
    Q_PROPERTY(lurova::CardSwipeMenu* cardSwipe READ cardSwipe CONSTANT)

public:
    PanelWiring(const Platform& platform, StateWiring& state, ServiceWiring& services, ChatWiring& chat,
                PresentationWiring& presentation, InboxWiring& inbox);
    ~PanelWiring() override;

    CupPanel* cups() const { return m_cups.get(); }
    CardSwipeMenu* cardSwipe() const { return m_cardSwipe.get(); }

private:
    std::unique_ptr<CupPanel> m_cups;
    std::unique_ptr<CardSwipeMenu> m_cardSwipe;
};

} // namespace lurova
