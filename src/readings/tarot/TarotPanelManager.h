// The tarot card picker: a fan of face-down cards under the chat that turns with the finger and keeps turning
// after a fling, cards pulled out of it and dropped into their slots, where they turn over and the persona
// comments on each. Once every slot is filled the spread is read out. The gestures and every timing live
// here; the view only draws the properties.
#pragma once

#include "chat/Activity.h"
#include "chat/SpecialFunctions.h"
#include "platform/Routine.h"

#include <QObject>
#include <QPointF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace lurova {

class FrameLoop;
class Random;

class TarotPanelManager : public QObject, public Activity {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(int cardCount READ cardCount CONSTANT)
    Q_PROPERTY(double fanAngle READ fanAngle NOTIFY fanChanged)
    Q_PROPERTY(double fanEntry READ fanEntry NOTIFY fanChanged)
    Q_PROPERTY(QVariantList cards READ cardsForView NOTIFY fanChanged)
    Q_PROPERTY(QVariantList slots READ slotsForView NOTIFY slotsChanged)
    Q_PROPERTY(bool pulling READ pulling NOTIFY pullChanged)
    Q_PROPERTY(QPointF pullPosition READ pullPosition NOTIFY pullChanged)
    Q_PROPERTY(double pullAngle READ pullAngle NOTIFY pullChanged)
    Q_PROPERTY(bool inputEnabled READ inputEnabled NOTIFY openChanged)

public:
    // What the picker needs of the chat engine.
    struct Chat {
        std::function<const SpecialFunctions::TarotModes&()> modes;
        std::function<QString(const QString& name)> variable;
        // The drawn card chats, in the order past, present, future.
        std::function<ChatCollection&()> drawn;
        std::function<QString(const OnlineSohbetData& card)> face;
        std::function<void(const QString& mod)> ClickVirtualButton;
    };

    // The panel's own space: the canvas width and the room the column makes above it.
    static constexpr double kWidth = 500;
    static constexpr double kHeight = 620;
    static constexpr double kCardWidth = 96;
    static constexpr double kCardHeight = 150;
    static constexpr int kFanCards = 22;

    // One slot of the spread.
    struct CardMoveArea {
        QPointF position;
        QString text;
        int cardIndex = 0;
        bool isUsed = false;
        // The card laid in it: its face once turned, its turn about the vertical axis and its scale.
        bool holdsCard = false;
        QString face;
        double turn = 0;
        double cardScale = 1;
        // The lines around the slot.
        double lineAlpha = 1;
        bool linesSelected = false;
        // The reading at the end: the card darkened, the loading circle and the picture it turns into.
        double brightness = 1;
        bool circleShown = false;
        double circleTurn = 0;
        double circleScale = 1;
        bool loaded = false;
    };

    TarotPanelManager(FrameLoop& loop, Random& random, Chat chat, QObject* parent = nullptr);
    ~TarotPanelManager() override;

    bool claims(const QString& mod) const override;
    void open(const OnlineSohbetData& chat) override;

    // Pointer input in the panel's space. A press on a card reports the later moves as drags of that card,
    // a press elsewhere as drags of the fan.
    Q_INVOKABLE void dragStarted(double x, double y);
    Q_INVOKABLE void dragMoved(double x, double y);
    Q_INVOKABLE void dragEnded(double x, double y);
    Q_INVOKABLE double cardAngle(int index) const;

    // Lays a copy of a fan card into the first slot without a hand-back; the card counts as chosen.
    void SelectThisCard(int card);
    void OnDragCard(int card);
    void OnDragMain();

    bool isOpen() const { return m_open; }
    bool inputEnabled() const { return m_userCanInput; }
    int cardCount() const { return kFanCards; }
    double fanAngle() const { return m_fanAngle; }
    double fanEntry() const { return m_fanEntry; }
    bool pulling() const { return m_followingCard.has_value() || m_placing.has_value(); }
    QPointF pullPosition() const { return m_placing ? m_placing->first : m_followPosition; }
    double pullAngle() const { return m_placing ? m_placing->second : m_followAngle; }
    QVariantList cardsForView() const;
    QVariantList slotsForView() const;

    const std::vector<CardMoveArea>& cardMoveAreas() const { return m_areas; }
    int selectingCount() const { return m_selectingCount; }
    bool isUsed(int card) const { return m_used[card]; }
    bool isDestroyed() const { return m_isDestroyed; }
    double speed() const { return m_speed; }
    // The fan's limits in degrees.
    double firstLimit() const { return m_firstLimit; }
    double lastLimit() const { return m_lastLimit; }
    // Where a fan card stands, in the panel's space, and how far it is turned.
    QPointF cardPosition(int card) const;
    double cardTurn(int card) const;

    // Tuning that the template gives.
    double rotateAmount = 36;
    double dragSensivity = 0.03;
    double deceleration = 60;
    double maxSpeed = 100;

signals:
    void openChanged();
    void fanChanged();
    void slotsChanged();
    void pullChanged();

private:
    void tick(double deltaTime);
    void setSpeed(double speed);
    void setFanAngle(double angle);
    int cardAt(QPointF point) const;
    void giveUpPull();
    Routine OpenPanel();
    Routine FollowingCardDestroyDelay(double delay, int target);
    Routine moveCopy(QPointF to, double angle);
    Routine lightUp(int area);
    Routine turnFaceUp(int area, double scale);
    void SetCardPositions();
    void SetCardsPivotRotation();
    void SetCardsPivotRotationWithSpeed();
    // The reading at the end, which hands the mode back; without a mode the panel goes quietly.
    Routine ClosePanelWithDelay(QString mod);
    Routine ClosePanelWithDelay();
    Routine spinCircle(int area, double duration, double turns);
    void close();

    FrameLoop& m_loop;
    Random& m_random;
    Chat m_chat;
    QMetaObject::Connection m_tick;

    bool m_open = false;
    bool m_isDestroyed = false;
    bool m_userCanInput = false;
    bool m_canDrag = false;
    int m_direction = 0;
    int m_selectingCount = 0;
    std::vector<CardMoveArea> m_areas;
    std::vector<bool> m_used;
    std::vector<QString> m_cardSprites;
    std::vector<double> m_dropOffsets;

    double m_fanAngle = 0;
    double m_fanEntry = 1;
    double m_firstLimit = 0;
    double m_lastLimit = 0;
    double m_speed = 0;
    double m_speedDirection = 1;

    QPointF m_pointer;
    QPointF m_beginDragPos;
    double m_beginFanAngle = 0;
    std::vector<QPointF> m_lastDragPositions;
    int m_pressedCard = -1;

    std::optional<int> m_followingCard;
    QPointF m_followPosition;
    double m_followAngle = 0;
    bool m_settling = false;
    // A card on its way into the first slot by SelectThisCard.
    std::optional<std::pair<QPointF, double>> m_placing;

    RoutineGroup m_animations;
    RoutineSlot m_copyMove;
    RoutineSlot m_settle;
    RoutineSlot m_lifetime;
};

} // namespace lurova
