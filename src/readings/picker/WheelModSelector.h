// The mode picker under the chat: a picture wheel turned by dragging and confirmed with its button, or a
// slider of picture cards that is tapped. A choice writes the option's chat variable and hands its mode back;
// the picker goes as soon as "mod" is no longer the mode that opened it. The chat goes on meanwhile.
//
// Angles are in degrees, counter-clockwise, with 0 at the top; the option under the marker at the bottom is
// the one chosen.
#pragma once

#include "chat/Activity.h"
#include "platform/Routine.h"
#include "readings/panels/FixedTicker.h"
#include "readings/panels/PanelSession.h"
#include "readings/picker/WheelModSelectorData.h"

#include <QObject>
#include <QPointF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace lurova {

class Audio;
class FrameLoop;

class WheelModSelector : public QObject, public Activity {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool wheelShown READ wheelShown NOTIFY shownChanged)
    Q_PROPERTY(bool sliderShown READ sliderShown NOTIFY shownChanged)
    Q_PROPERTY(bool exiting READ exiting NOTIFY shownChanged)
    Q_PROPERTY(QString wheelPhoto READ wheelPhoto NOTIFY shownChanged)
    Q_PROPERTY(int optionCount READ optionCount NOTIFY shownChanged)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY cardsChanged)
    Q_PROPERTY(double wheelAngle READ wheelAngle NOTIFY turned)
    Q_PROPERTY(double markerAngle READ markerAngle NOTIFY turned)
    Q_PROPERTY(double highlightAngle READ highlightAngle NOTIFY turned)
    Q_PROPERTY(int CurrentItemIndex READ CurrentItemIndex NOTIFY turned)
    Q_PROPERTY(QString currentTitle READ currentTitle NOTIFY turned)
    Q_PROPERTY(double panelHeight READ panelHeight CONSTANT)

public:
    static constexpr double kHeight = 550;
    // How long the exit plays before the picker hides.
    static constexpr double kHideDelay = 2;

    WheelModSelector(FrameLoop& loop, Audio& audio, PanelChat chat, WheelModSelectorData data,
                     QObject* parent = nullptr);
    ~WheelModSelector() override;

    bool claims(const QString& mod) const override { return m_data.find(mod) != nullptr; }
    void open(const OnlineSohbetData& chat) override;

    void SetActive(bool value);
    void SetActive(bool value, const QString& wheelSprite);
    void SetActive(bool value, const WheelModSelectorData::WheelData& data);

    // The picture wheel's button, and a tap on a card of the slider.
    Q_INVOKABLE void OnClickOkButton();
    Q_INVOKABLE void chooseCard(int option);

    // Pointer input on the wheel, in screen units (y down), with the wheel's centre.
    Q_INVOKABLE void OnBeginDrag(double x, double y);
    Q_INVOKABLE void OnDrag(double x, double y, double centreX, double centreY);
    Q_INVOKABLE void OnEndDrag() {}

    int CurrentItemIndex() const { return m_currentItemIndex; }
    void setCurrentItemIndex(int index);

    bool shown() const { return m_session.isOpen(); }
    bool wheelShown() const { return m_wheelShown; }
    bool sliderShown() const { return m_sliderShown; }
    bool exiting() const { return m_exiting; }
    QString wheelPhoto() const { return m_wheelPhoto; }
    int optionCount() const { return static_cast<int>(m_currentData.items.size()); }
    QVariantList cards() const;
    int cardCount() const { return static_cast<int>(m_cards.size()); }
    double wheelAngle() const { return m_wheelAngle; }
    double markerAngle() const { return m_markerAngle; }
    // The highlight's angle on the wheel, measured clockwise: the picture lays its options out clockwise from
    // the bottom, so the highlight lands on the option under the marker.
    double highlightAngle() const { return m_highlightAngle; }
    QString currentTitle() const;
    double panelHeight() const { return kHeight; }
    const WheelModSelectorData::WheelData& currentData() const { return m_currentData; }

signals:
    void shownChanged();
    void cardsChanged();
    void turned();

private:
    void show();
    void enableWheel();
    void choose(int option);
    void step(double seconds);
    Routine hideLater();
    double sliceAngle() const;

    FrameLoop& m_loop;
    Audio& m_audio;
    WheelModSelectorData m_data;
    WheelModSelectorData::WheelData m_currentData;
    bool m_wheelShown = false;
    bool m_sliderShown = false;
    bool m_exiting = false;
    QString m_wheelPhoto;
    std::vector<WheelModSelectorData::WheelData::Item> m_cards;
    double m_wheelAngle = 0;
    double m_markerAngle = 180;
    double m_highlightAngle = 180;
    int m_currentItemIndex = 0;
    QPointF m_firstMousePos;
    PointerSteps m_pointer;
    QPointF m_centre;

    PanelSession m_session;
    FixedTicker m_ticker;
    RoutineSlot m_hide;
};

} // namespace lurova
