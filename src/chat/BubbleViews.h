// What draws the chat's bubbles. The engine decides when a bubble is made, shown, lifted and removed; the
// screen above it makes the bubble itself (its text, picture, size, glow, countdown and tap) and draws it.
// A bubble is an object of the screen's own, which the engine only hands back.
#pragma once

#include "model/OnlineSohbetData.h"

#include <QObject>

#include <vector>

namespace lurova {

class BubbleViews {
public:
    virtual ~BubbleViews() = default;

    // A persona bubble for piece `contentIndex` of text variation `variation`, the photo piece being the one
    // after the last text piece; not shown yet. Its glow flashes `glowDelay` seconds from now. It asks the
    // AI service itself when its own piece holds a marker, and the first piece takes the chat's sound.
    virtual QObject* createPersona(const SharedChat& chat, int variation, int contentIndex,
                                   double glowDelay) = 0;
    // The user's reply to answer `answer` (1-based) in text variation `variation`.
    virtual QObject* createReply(const SharedChat& chat, int answer, int variation, bool followUp) = 0;
    // Answer `answer` (1-based; one above the chat's answers is the change-topic bubble), at the 1-based
    // `position` among the `count` offered.
    virtual QObject* createAnswer(const SharedChat& chat, int answer, int position, int count,
                                  bool followUp) = 0;
    // The pieces of one message, in order: each knows the others.
    virtual void relate(const std::vector<QObject*>& message) = 0;
    // The whole text of a persona bubble, placeholders filled, before a long one is cut; and another in its
    // place.
    virtual QString textOf(const QObject* bubble) const = 0;
    // The whole texts of the pieces of the message that `bubble` belongs to, in order.
    virtual QStringList messageTextsOf(const QObject* bubble) const { return {textOf(bubble)}; }
    virtual void setText(QObject* bubble, const QString& text) = 0;
    // The bubble's height in canvas units, as it is laid out now.
    virtual double heightOf(const QObject* bubble) const = 0;
    // `rise`: canvas units below its place from which the bubble rises into it, 0 for the usual arrival.
    virtual void show(QObject* bubble, double rise) = 0;
    // The bubble leaves the screen for good.
    virtual void remove(QObject* bubble) = 0;
    virtual void setAnswersEnabled(bool enabled) = 0;
    // The main screen's top bar slides away when it shows, to leave the answers the room.
    virtual void hideTopBar() = 0;
    // The bottom mode buttons follow the chat whose bubbles start.
    virtual void updateButtons(const SharedChat& chat) = 0;
    // The whole message of `last`'s bubbles over the chat, with the cards' chats of a tarot reading; a
    // message with pictures of its own opens them in its pager instead. True when something opened, which
    // lets the paused chat go on when it closes.
    virtual bool openWholeMessage(QObject* last, const std::vector<SharedChat>& cards) = 0;
};

} // namespace lurova
