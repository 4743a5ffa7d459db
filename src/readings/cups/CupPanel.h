// The shell game: three cups are lifted to show a ring under the first, lowered and swapped round with a
// touch of depth, and the user taps the cup that hides it. A right guess and a wrong one hand back modes of
// their own. The panel takes the whole screen and holds the chat until the guess is handed back.
#pragma once

#include "chat/Activity.h"
#include "platform/Routine.h"
#include "readings/cups/CupPanelData.h"
#include "readings/panels/PanelSession.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace lurova {

class Audio;
class FrameLoop;
class Random;

class CupPanel : public QObject, public Activity {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(QVariantList cups READ cupsForView NOTIFY cupsChanged)
    Q_PROPERTY(double objectX READ objectX NOTIFY cupsChanged)
    Q_PROPERTY(QString instruction READ instruction NOTIFY instructionChanged)
    Q_PROPERTY(QString cupSprite READ cupSprite NOTIFY openChanged)
    Q_PROPERTY(QString objectSprite READ objectSprite NOTIFY openChanged)
    Q_PROPERTY(bool acceptsTaps READ acceptsTaps NOTIFY acceptsTapsChanged)

public:
    // How high a cup stands when lifted, in the panel's units (y up, from the table).
    static constexpr double kLiftedY = 50;
    // The slots' centres across the canvas.
    static constexpr std::array<double, 3> kSlotX{105, 250, 395};

    struct Cup {
        double x = 0;
        double y = 0;
        double scale = 1;
        // Which of the siblings draws in front: 3 before 1.
        int order = 2;
    };

    CupPanel(FrameLoop& loop, Random& random, Audio& audio, PanelChat chat, CupPanelData data,
             QObject* parent = nullptr);
    ~CupPanel() override;

    bool claims(const QString& mod) const override { return m_data.IsCupMod(mod); }
    void open(const OnlineSohbetData& chat) override;

    // The tap on a cup, 0 to 2; cup 0 always holds the ring.
    Q_INVOKABLE void Choose(int index);

    // The slots of cup 0, cup 1 and cup 2 in an arrangement: the six orders in lexicographic order.
    static std::array<int, 3> GetCombination(int index);

    bool isOpen() const { return m_session.isOpen(); }
    bool acceptsTaps() const { return m_isDone; }
    const std::array<Cup, 3>& cups() const { return m_cups; }
    double objectX() const { return m_objectX; }
    QString instruction() const { return m_instruction; }
    QString cupSprite() const { return m_cupMod.cupSprite; }
    QString objectSprite() const { return m_cupMod.objectSprite; }
    int currentIndex() const { return m_currentIndex; }
    int swapCount() const { return m_swapCount; }
    const CupPanelData::CupMod& variant() const { return m_cupMod; }
    QVariantList cupsForView() const;

signals:
    void openChanged();
    void cupsChanged();
    void instructionChanged();
    void acceptsTapsChanged();

private:
    Routine shuffle();
    Routine reveal(int tapped);
    Routine moveCup(int cup, double toX, double toY, double duration);
    Routine scaleCup(int cup, double to, double duration);
    void setDone(bool done);
    void setInstruction(const QString& text);

    FrameLoop& m_loop;
    Random& m_random;
    Audio& m_audio;
    CupPanelData m_data;
    CupPanelData::CupMod m_cupMod;
    std::array<Cup, 3> m_cups;
    double m_objectX = kSlotX[0];
    QString m_instruction;
    bool m_isDone = false;
    int m_currentIndex = 0;
    int m_swapCount = 0;

    PanelSession m_session;
    RoutineGroup m_tweens;
    RoutineSlot m_play;
};

} // namespace lurova
