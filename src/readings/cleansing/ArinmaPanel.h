// The cleansing panel: a pair of eyes wanders and follows the finger; the user holds the screen while five
// rings grow around the finger, and after 2.5 s the panel draws a share for each authored item, stores each
// as a chat variable, hands the reading's mode back and counts the shares up on screen before it shows the
// reading. When a share is above half, a further tap offers a cleansing: a healing sound, a healing text, a
// talisman or a shake of the phone (the pointer's shake where the device has no sensor). A last tap closes
// the panel with the exit mode of the path taken. The chat sets the pause when it opens the panel; the panel
// clears it once the scan is over.
#pragma once

#include "chat/Activity.h"
#include "model/ArinmaPanelData.h"
#include "platform/Routine.h"
#include "readings/cleansing/PointerShake.h"
#include "readings/panels/FixedTicker.h"
#include "readings/panels/PanelSession.h"

#include <QObject>
#include <QPointF>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>
#include <memory>

namespace lurova {

class AudioPlayer;
class FrameLoop;
class Random;

class ArinmaPanel : public QObject, public Activity {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(QString eyeFrame READ eyeFrame CONSTANT)
    Q_PROPERTY(QString eyeBall READ eyeBall CONSTANT)
    Q_PROPERTY(QPointF eyeFramePosition READ eyeFramePosition CONSTANT)
    Q_PROPERTY(QPointF eyeBallPosition READ eyeBallPosition CONSTANT)
    Q_PROPERTY(QPointF eyeLook READ eyeLook NOTIFY moved)
    Q_PROPERTY(QPointF ringCentre READ ringCentre NOTIFY moved)
    Q_PROPERTY(QVariantList rings READ rings NOTIFY moved)
    Q_PROPERTY(bool holding READ holding NOTIFY changed)
    Q_PROPERTY(bool descriptionShown READ descriptionShown NOTIFY changed)
    Q_PROPERTY(QVariant firstPanel READ firstPanel NOTIFY moved)
    Q_PROPERTY(QVariant falPanel READ falPanel NOTIFY moved)
    Q_PROPERTY(QVariant askPanel READ askPanel NOTIFY moved)
    Q_PROPERTY(QVariant choicePanel READ choicePanel NOTIFY moved)
    Q_PROPERTY(QVariant gyroPanel READ gyroPanel NOTIFY moved)
    Q_PROPERTY(QVariant photoPanel READ photoPanel NOTIFY moved)
    Q_PROPERTY(QVariant lastPanel READ lastPanel NOTIFY moved)

public:
    // What the panel needs besides the chat's variables, pause and hand-back.
    struct Links {
        // The chat shown now, and how many chats have been picked so far.
        std::function<SharedChat()> shownChat;
        std::function<int()> picks;
        std::function<bool()> isSearching;
        std::function<QString(const QString&)> templates;
        std::function<bool()> isTurkish;
        // A shipped sound by name; null when there is none.
        std::function<std::unique_ptr<AudioPlayer>(const QString& name)> openSound;
    };

    // The chat canvas's width, which the percentage bubble keeps inside.
    static constexpr double kCanvasWidth = 500;
    static constexpr double kFirstPanelWidth = 260;
    static constexpr double kEdgeMargin = 25;
    // Where the eyes sit on the canvas: the point between them.
    static constexpr QPointF kEyesCentre{250, 300};
    static constexpr double SingleFillTime = 1.0;
    static constexpr double scaleAmount = 0.75;
    static constexpr double _eyeBallFollowMagnitude = 20;
    static constexpr int kRings = 5;
    // The shake that counts, in units of gravity.
    static constexpr double kShakeThreshold = 1.5;

    ArinmaPanel(FrameLoop& loop, Random& random, ArinmaPanelData data, PanelChat chat, Links links,
                QObject* parent = nullptr);
    ~ArinmaPanel() override;

    bool claims(const QString& mod) const override { return !mod.isEmpty() && mod == _arinmaData.mod; }
    void open(const OnlineSohbetData& chat) override;

    // Pointer input on the canvas, y down.
    Q_INVOKABLE void pointerDown(double x, double y);
    Q_INVOKABLE void pointerUp(double x, double y);
    Q_INVOKABLE void pointerMoved(double x, double y);

    Q_INVOKABLE void OnClickFalAldi();
    Q_INVOKABLE void OpenArinmaAskPanel();
    Q_INVOKABLE void OpenArinmaChoicePanel();
    Q_INVOKABLE void OpenPhotoPanel(const QString& id);
    Q_INVOKABLE void ClosePanel();

    bool isOpen() const { return m_open; }
    QString eyeFrame() const { return _arinmaData.eyeFrame; }
    QString eyeBall() const { return _arinmaData.eyeBall; }
    QPointF eyeFramePosition() const;
    QPointF eyeBallPosition() const;
    QPointF eyeLook() const { return m_eyeLook; }
    QPointF ringCentre() const { return m_ringCentre; }
    QVariantList rings() const;
    bool holding() const { return _isPointerDown; }
    bool descriptionShown() const { return m_description; }
    QVariant firstPanel() const;
    QVariant falPanel() const { return m_fal.map(); }
    QVariant askPanel() const { return m_ask.map(); }
    QVariant choicePanel() const { return m_choice.map(); }
    QVariant gyroPanel() const { return m_gyro.map(); }
    QVariant photoPanel() const { return m_photo.map(); }
    QVariant lastPanel() const { return m_last.map(); }

    struct Ring {
        double scale = 0;
        double alpha = 0;
    };
    // A sub-panel: whether it is shown, its scale and what it says or shows.
    struct Pane {
        bool shown = false;
        double scale = 1;
        QString text;
        QVariantMap map() const;
    };

    const std::array<Ring, kRings>& ringStates() const { return m_rings; }
    const Pane& first() const { return m_first; }
    QPointF firstPanelPosition() const { return m_firstPosition; }
    const Pane& fal() const { return m_fal; }
    const Pane& ask() const { return m_ask; }
    const Pane& choice() const { return m_choice; }
    const Pane& gyro() const { return m_gyro; }
    const Pane& photo() const { return m_photo; }
    const Pane& last() const { return m_last; }

    const ArinmaPanelData _arinmaData;
    bool _isPointerDown = false;
    double _pointerDownTimer = 0;
    bool _falAldi = false;
    bool _askedBefore = false;
    std::vector<double> _variableValues;
    QString _cikisModu;

signals:
    void changed();
    void moved();

private:
    void step();
    Routine eyeIdle();
    Routine moveEyes(QPointF to);
    Routine fadeRing(int ring);
    Routine collapse();
    Routine scanResult();
    Routine cleanse(QString id);
    Routine shake();
    Routine scaleTo(Pane* pane, double to, bool backIn);
    Routine showPane(Pane* pane, QString text);
    Routine waitForPick(int before);
    // The first text of the chat shown now, filled.
    QString shownText() const;
    QString line(const ArinmaPanelData::VariableData& item, double share) const;
    void closed();

    FrameLoop& m_loop;
    Random& m_random;
    Links m_links;
    PanelSession m_session;
    FixedTicker m_ticker;
    PointerShake m_shake;

    bool m_open = false;
    bool m_description = true;
    QPointF m_eyeLook;
    QPointF m_pointer;
    QPointF m_ringCentre;
    std::array<Ring, kRings> m_rings{};
    int m_row = 0;
    Pane m_first;
    QPointF m_firstPosition;
    Pane m_fal;
    Pane m_ask;
    Pane m_choice;
    Pane m_gyro;
    Pane m_photo;
    QString m_photoPicture;
    Pane m_last;
    bool m_cleansing = false;
    std::unique_ptr<AudioPlayer> m_sound;

    RoutineSlot m_eyeMove;
    RoutineSlot m_collapse;
    RoutineGroup m_ringFades;
    RoutineSlot m_panes;
    RoutineSlot m_scan;
    RoutineSlot m_cleanse;
    RoutineSlot m_eyes;
};

} // namespace lurova
