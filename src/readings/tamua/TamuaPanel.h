// The pointer board: a pointer inside a regular polygon bounces from edge to edge a random number of times,
// and the edge where it stops picks one of the board's result modes, which is handed back to the chat. Once
// the chat has picked the result chat, the board shows its text on a panel of its own with a character
// rising from below, and waits for its close button. The board holds the chat's pause from its opening to
// its close; everything moves on the frame loop, and the view only draws the properties.
#pragma once

#include "chat/Activity.h"
#include "model/TamuaData.h"
#include "platform/Routine.h"
#include "readings/panels/PanelSession.h"

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace lurova {

class FrameLoop;
class Random;

class TamuaPanel : public QObject, public Activity {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool open READ isOpen NOTIFY stateChanged)
    Q_PROPERTY(bool started READ started NOTIFY stateChanged)
    Q_PROPERTY(int edgeCount READ edgeCount CONSTANT)
    Q_PROPERTY(QPointF pointer READ pointer NOTIFY moved)
    Q_PROPERTY(double characterY READ characterY NOTIFY moved)
    Q_PROPERTY(double fadeAlpha READ fadeAlpha NOTIFY moved)
    Q_PROPERTY(bool fadeShown READ fadeShown NOTIFY moved)
    Q_PROPERTY(bool secondPanel READ secondPanel NOTIFY stateChanged)
    Q_PROPERTY(QString resultText READ resultText NOTIFY stateChanged)
    Q_PROPERTY(int textSize READ textSize NOTIFY stateChanged)
    Q_PROPERTY(double secondCharacterRise READ secondCharacterRise NOTIFY moved)
    Q_PROPERTY(int lastEdge READ lastEdge NOTIFY moved)

public:
    // The chat shown now; null while none is.
    using ShownChat = std::function<SharedChat()>;

    // The board's geometry in its own units, y up: the edges' points lie on this circle.
    static constexpr double kRadius = 140;
    static constexpr double kFirstAngle = 30;
    static constexpr double kMinimumJump = 210;
    static constexpr double kMinimumJumpAxis = 105;
    // The rising characters, in the same units.
    static constexpr double kCharacterHeight = 160;
    static constexpr double kSecondCharacterHeight = 180;
    // Texts longer than this are set smaller.
    static constexpr int kLongText = 65;
    static constexpr int kLongTextSize = 18;
    static constexpr int kTextSize = 22;

    TamuaPanel(FrameLoop& loop, Random& random, TamuaData data, PanelChat chat, ShownChat shownChat,
               QObject* parent = nullptr);
    ~TamuaPanel() override;

    bool claims(const QString& mod) const override { return mod == QLatin1String("tamua"); }
    void open(const OnlineSohbetData& chat) override;

    // The board's start control.
    Q_INVOKABLE void StartPanel();
    // The result panel's close control.
    Q_INVOKABLE void ClosePanelButton() { _closePanel = true; }

    // The point of an edge, y up.
    QPointF edgePoint(int edge) const;

    bool isOpen() const { return m_open; }
    bool started() const { return m_started; }
    int edgeCount() const { return _data.edgeCount; }
    QPointF pointer() const { return m_pointer; }
    // How far the character has risen: −its height below its area, 0 in it.
    double characterY() const { return m_characterY; }
    double fadeAlpha() const { return m_fadeAlpha; }
    bool fadeShown() const { return m_fadeShown; }
    bool secondPanel() const { return m_secondPanel; }
    QString resultText() const { return m_text; }
    int textSize() const { return m_textSize; }
    double secondCharacterRise() const { return m_secondRise; }
    int lastEdge() const { return m_lastEdge; }

    const TamuaData _data;
    QPointF pointA;
    QPointF pointB;
    double singMovementDuration = 2;
    bool _closePanel = false;
    // Plays a short shipped sound.
    std::function<void(const QString& name)> playEffect;

signals:
    void stateChanged();
    void moved();

private:
    Routine ShuffleInner();
    Routine MoveInEllipse();
    Routine riseCharacter();
    Routine fade(double to, double duration);
    void closed();

    FrameLoop& m_loop;
    Random& m_random;
    PanelSession m_session;
    ShownChat m_shownChat;

    bool m_open = false;
    bool m_started = false;
    QPointF m_pointer;
    double m_characterY = -kCharacterHeight;
    double m_fadeAlpha = 0;
    bool m_fadeShown = false;
    bool m_secondPanel = false;
    QString m_text;
    int m_textSize = kTextSize;
    double m_secondRise = 0;
    int m_lastEdge = 0;

    RoutineSlot m_character;
    RoutineSlot m_bounce;
};

} // namespace lurova
