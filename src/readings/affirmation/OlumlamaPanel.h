// The affirmation panel: one affirmation or quote at a time over a full-screen background. Swiping up shows
// the next text, and on the last one asks the chat for a further text; swiping down goes back. Every tenth
// request (by default) shows an interstitial advert. The panel closes when the chat leaves its two modes, or
// by its close button, which hands back the exit mode. Its movements are tweens on the frame loop; the view
// only draws the properties.
#pragma once

#include "chat/Activity.h"
#include "model/OlumlamaData.h"
#include "platform/Routine.h"
#include "readings/panels/PanelSession.h"

#include <QObject>
#include <QPointF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace lurova {

class FrameLoop;
class Random;

class OlumlamaPanel : public QObject, public Activity {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QString backgroundImage READ backgroundImage NOTIFY textChanged)
    Q_PROPERTY(QString logoImage READ logoImage NOTIFY shownChanged)
    Q_PROPERTY(bool quote READ quote NOTIFY shownChanged)
    Q_PROPERTY(double backgroundY READ backgroundY NOTIFY movedChanged)
    Q_PROPERTY(double backgroundScale READ backgroundScale NOTIFY movedChanged)
    Q_PROPERTY(double backgroundLight READ backgroundLight NOTIFY movedChanged)
    Q_PROPERTY(double logoAlpha READ logoAlpha NOTIFY movedChanged)
    Q_PROPERTY(double textAlpha READ textAlpha NOTIFY movedChanged)
    Q_PROPERTY(double flareAlpha READ flareAlpha NOTIFY movedChanged)
    Q_PROPERTY(bool flareNext READ flareNext NOTIFY movedChanged)
    Q_PROPERTY(double shakeX READ shakeX NOTIFY movedChanged)
    Q_PROPERTY(double shakeY READ shakeY NOTIFY movedChanged)
    Q_PROPERTY(bool waiting READ waiting NOTIFY textChanged)
    Q_PROPERTY(int position READ position NOTIFY textChanged)
    Q_PROPERTY(int count READ count NOTIFY textChanged)

public:
    // What the panel needs besides the chat's variables, pause and hand-back.
    struct Links {
        std::function<QString(const QString&)> templates;
        std::function<void()> showInterstitial;
        // Asks the AI service for the text of a chat that holds a marker; `done` gets the finished text,
        // always once. False when the text asks nothing.
        std::function<bool(const QString& text, SharedChat chat, std::function<void(const QString&)> done)>
            askAi;
    };

    static constexpr double animationDuration = 0.7;
    // A drag shorter than this, up or down, is no swipe.
    static constexpr double kSwipeDistance = 50;

    OlumlamaPanel(FrameLoop& loop, Random& random, OlumlamaData data, PanelChat chat, Links links,
                  QObject* parent = nullptr);
    ~OlumlamaPanel() override;

    bool claims(const QString& mod) const override { return olumlamaData.IsOlumlamaMod(mod); }
    // The chat's end-of-chat step: the panel is shown and the chat's first text goes onto its list.
    void open(const OnlineSohbetData& chat) override;
    // Before the step waits for AI answers: a first text with a marker is sent as written. The answer takes
    // the marker's place in the chat's text, which the panel then receives.
    void askForText(const SharedChat& chat);

    void SetActivePanel();
    // Appends a finished text and shows it when the index points at it.
    void addText(const QString& text);
    Q_INVOKABLE void ClosePanel(bool click);
    void SwipeUp();
    void SwipeDown();
    // A drag in canvas units, y down as on the screen.
    Q_INVOKABLE void dragStarted(double x, double y);
    Q_INVOKABLE void dragEnded(double x, double y);

    bool shown() const { return m_shown; }
    QString text() const { return m_text; }
    QString backgroundImage() const { return m_background; }
    QString logoImage() const { return m_logo; }
    bool quote() const { return panelMod != olumlamaData.olumlamaMod; }
    double backgroundY() const { return m_backgroundY; }
    double backgroundScale() const { return m_backgroundScale; }
    double backgroundLight() const { return m_backgroundLight; }
    double logoAlpha() const { return m_logoAlpha; }
    double textAlpha() const { return m_textAlpha; }
    double flareAlpha() const { return m_flareAlpha; }
    bool flareNext() const { return m_flareNext; }
    double shakeX() const { return m_shake.x(); }
    double shakeY() const { return m_shake.y(); }
    // The index points past the texts received: the next one is on its way.
    bool waiting() const { return m_shown && currentIndex >= textString.size(); }
    int position() const { return currentIndex; }
    int count() const { return int(textString.size()); }

    const OlumlamaData olumlamaData;
    QStringList textString;
    int currentIndex = 0;
    bool updateText = false;
    bool inAnimation = false;
    int freeSwipes = 0;
    QString panelMod;
    // Plays a short shipped sound.
    std::function<void(const QString& name)> playEffect;

signals:
    void shownChanged();
    void textChanged();
    void movedChanged();

private:
    void tick();
    void hidden();
    void ChangeBackgroundImage();
    Routine showText();
    Routine StartAnimation(bool changeAfter, double swipeAmount, bool next);
    Routine ShakePanel();

    FrameLoop& m_loop;
    Random& m_random;
    Links m_links;
    PanelSession m_session;
    QMetaObject::Connection m_tick;

    bool m_shown = false;
    QString m_text;
    QString m_background;
    QString m_logo;
    double m_backgroundY = 0;
    double m_backgroundScale = 1;
    double m_backgroundLight = 1;
    double m_logoAlpha = 1;
    double m_textAlpha = 0;
    double m_flareAlpha = 0;
    bool m_flareNext = true;
    QPointF m_shake;
    QPointF m_beginDragPos;
    bool m_dragging = false;
    // AI answers still to come, and the places on the list that wait for them: a chat that saves its text
    // goes on without waiting, and its text comes in once it is written.
    int m_pendingAnswers = 0;
    int m_heldPlaces = 0;

    RoutineSlot m_textMove;
    RoutineSlot m_leave;
    RoutineSlot m_shakeMove;
};

} // namespace lurova
