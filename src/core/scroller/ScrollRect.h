// The chat's scroll view: the content follows the finger one to one, a release flings it on and slows
// down, vertical drags hide and show the top bar, and a quick sideways swipe presses a bottom mode button.
#pragma once

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

#include <deque>

namespace lurova {

class FrameLoop;

// What the scroller moves around it: the main screen's top bar and the chat's bottom mode buttons.
class ChatChrome {
public:
    virtual ~ChatChrome() = default;

    virtual bool topBarShown() const = 0;
    virtual void setTopBarShown(bool shown) = 0;
    // Whether the second and third bottom buttons both show, and pressing one of them (2 or 3).
    virtual bool sideButtonsShown() const = 0;
    virtual void pressBottomButton(int number) = 0;
};

// Positions are canvas units with y downwards, as the view gives them; the screen scale turns them into
// the screen's pixels, in which the fling is measured.
class ScrollRect : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // The content's top, relative to the view's.
    Q_PROPERTY(double contentY READ contentY NOTIFY contentYChanged)
    Q_PROPERTY(double viewHeight READ viewHeight WRITE setViewHeight NOTIFY limitsChanged)
    Q_PROPERTY(double contentHeight READ contentHeight WRITE setContentHeight NOTIFY limitsChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    static constexpr double acceleration = 0.25;
    // Screen units per frame lost per second.
    static constexpr double deceleration = 100;
    static constexpr double maxSpeed = 100;
    static constexpr int kRecentPositions = 5;

    explicit ScrollRect(FrameLoop& loop);

    void setChrome(ChatChrome* chrome) { m_chrome = chrome; }
    // Screen pixels per canvas unit, and the screen's width in pixels.
    void setScreen(double scale, double width);

    Q_INVOKABLE void beginDrag(QPointF position);
    Q_INVOKABLE void drag(QPointF position);
    Q_INVOKABLE void endDrag(QPointF position);
    // Puts the newest end of the content in view.
    Q_INVOKABLE void scrollToEnd();
    // The mouse wheel: canvas units, positive towards the older bubbles.
    Q_INVOKABLE void scrollBy(double units);

    double speed() const { return m_speed; }
    void setSpeed(double speed);
    double contentY() const;
    double viewHeight() const { return m_viewHeight; }
    void setViewHeight(double height);
    double contentHeight() const { return m_contentHeight; }
    void setContentHeight(double height);
    bool enabled() const { return m_enabled; }
    // Switching it on stops a fling and forgets the drag's points.
    void setEnabled(bool enabled);

signals:
    void contentYChanged();
    void limitsChanged();
    void enabledChanged();

private:
    void frame(double deltaTime);
    // The content's centre below the view's, in screen units, within the movement limits.
    void moveTo(double offset);
    double limit() const;
    bool nearTheEnd() const;
    void setTopBar(bool shown);

    FrameLoop& m_loop;
    ChatChrome* m_chrome = nullptr;
    double m_scale = 1;
    double m_screenWidth = 1080;
    double m_viewHeight = 0;
    double m_contentHeight = 0;
    double m_offset = 0;
    bool m_enabled = true;

    std::deque<QPointF> m_lastDragPositions;
    QPointF m_pointer;
    bool m_canDrag = false;
    double m_speed = 0;
    double m_speedDirection = 0;
    double m_touchOffset = 0;
    QPointF m_beginDragPos;
    double m_beginDragTime = 0;
    bool m_isSwipped = false;
};

} // namespace lurova
