// The card deck: authored texts shown one card at a time over the whole screen. A swipe or a tap slides the
// card out to the left as the next comes in from the right; the swipe after the last card hands the deck's
// end mode back to the chat, which waits while the deck is open.
#pragma once

#include "chat/Activity.h"
#include "platform/Routine.h"
#include "readings/cardswipe/CardSwipeData.h"
#include "readings/panels/PanelSession.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class Audio;
class FrameLoop;

class CardSwipeMenu : public QObject, public Activity {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(QString text READ text NOTIFY cardsChanged)
    Q_PROPERTY(double cardX READ cardX NOTIFY cardsChanged)
    Q_PROPERTY(bool copyShown READ copyShown NOTIFY cardsChanged)
    Q_PROPERTY(QString copyText READ copyText NOTIFY cardsChanged)
    Q_PROPERTY(double copyX READ copyX NOTIFY cardsChanged)
    Q_PROPERTY(QString cardColor READ cardColor NOTIFY openChanged)
    Q_PROPERTY(QString textColor READ textColor NOTIFY openChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY cardsChanged)
    Q_PROPERTY(int count READ count NOTIFY openChanged)

public:
    // The panel's canvas and its card, whose widths set the slides.
    static constexpr double kCanvasWidth = 500;
    static constexpr double kCardWidth = 360;

    CardSwipeMenu(FrameLoop& loop, Audio& audio, PanelChat chat, CardSwipeData data,
                  QObject* parent = nullptr);
    ~CardSwipeMenu() override;

    bool claims(const QString& mod) const override { return m_data.IsSwipeMode(mod); }
    void open(const OnlineSohbetData& chat) override;

    // The swipe or tap on the card; nothing while a slide runs.
    Q_INVOKABLE void ChangeCard();

    bool isOpen() const { return m_session.isOpen(); }
    QString text() const { return m_text; }
    // Card positions are offsets of their centres from the canvas's centre.
    double cardX() const { return m_cardX; }
    bool copyShown() const { return m_copyShown; }
    QString copyText() const { return m_copyText; }
    double copyX() const { return m_copyX; }
    QString cardColor() const { return m_modData.cardColor; }
    QString textColor() const { return m_modData.textColor; }
    int currentIndex() const { return m_currentIndex; }
    int count() const { return static_cast<int>(m_modData.texts.size()); }
    bool isChanging() const { return m_isChanging; }
    const CardSwipeData::Data& variant() const { return m_modData; }

signals:
    void openChanged();
    void cardsChanged();

private:
    void UpdateCard();
    void GoToMod(const QString& mod);
    Routine change();
    Routine handBackEmptyDeck();

    FrameLoop& m_loop;
    Audio& m_audio;
    CardSwipeData m_data;
    CardSwipeData::Data m_modData;
    int m_currentIndex = 0;
    bool m_isChanging = false;
    QString m_text;
    double m_cardX = 0;
    bool m_copyShown = false;
    QString m_copyText;
    double m_copyX = 0;

    PanelSession m_session;
    RoutineSlot m_slide;
};

} // namespace lurova
