// The focus panel: a whole persona message at once, its pieces joined, with its photo or tarot cards, a mini
// video with captions, and a plainer large-text form with three text sizes. Opened by a tap on a bubble, by
// the chat engine for a finished message, and by the inbox for a saved reading.
#pragma once

#include "model/FocusPanelData.h"
#include "model/OnlineSohbetData.h"
#include "model/RenderedText.h"
#include "platform/Routine.h"
#include "presentation/PinchToZoomPanel.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class ChatStage;
class FrameLoop;
class SpeechBubbleLeft;

class PanelShowWholeTextManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QUrl photo READ photo NOTIFY changed)
    Q_PROPERTY(QList<QUrl> cards READ cards NOTIFY changed)
    Q_PROPERTY(double panelHeight READ panelHeight NOTIFY changed)
    Q_PROPERTY(bool scrollable READ scrollable NOTIFY changed)
    Q_PROPERTY(bool askGptShown READ askGptShown NOTIFY changed)
    Q_PROPERTY(QUrl miniVideo READ miniVideo NOTIFY changed)
    Q_PROPERTY(bool simplePanelActive READ simplePanelActive WRITE setSimplePanelActive NOTIFY changed)
    Q_PROPERTY(int simpleTextSize READ simpleTextSize NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(QUrl background READ background NOTIFY changed)
    Q_PROPERTY(QString chatId READ chatId NOTIFY changed)
    Q_PROPERTY(bool infoShown READ infoShown NOTIFY infoChanged)
    Q_PROPERTY(QString infoText READ infoText NOTIFY infoChanged)
    Q_PROPERTY(bool infoAvailable READ infoAvailable CONSTANT)
    Q_PROPERTY(QString caption READ caption NOTIFY captionChanged)
    Q_PROPERTY(double captionX READ captionX NOTIFY captionChanged)
    Q_PROPERTY(double captionOpacity READ captionOpacity NOTIFY captionChanged)
    Q_PROPERTY(bool locked READ locked NOTIFY changed)
    // The mode's video over the message, while it plays once; empty otherwise.
    Q_PROPERTY(QUrl modeVideo READ modeVideo NOTIFY videoChanged)
    // A birth-chart message: its photo is the wheel chart, shown large with its video for a while.
    Q_PROPERTY(bool wheelChartMode READ wheelChartMode NOTIFY changed)
    Q_PROPERTY(bool zoomPhotoShown READ zoomPhotoShown NOTIFY videoChanged)
    Q_PROPERTY(QUrl wheelChartVideo READ wheelChartVideo NOTIFY videoChanged)
    // The message's photo alone, full screen, to zoom into; opened by a tap on it.
    Q_PROPERTY(lurova::PinchToZoomPanel* photoView READ photoView CONSTANT)

public:
    static constexpr int minPanelHeight = 200;
    static constexpr int maxPanelHeightWithPhoto = 500;
    static constexpr int maxPanelHeightWithoutPhoto = 750;
    static constexpr int textAreaOffset = 120;
    static constexpr double kTextWidth = 400;
    static constexpr int kTextSize = 17;
    static constexpr int kSimpleSizes[] = {18, 21, 26};
    static constexpr const char* kDefaultIcon = "logo";
    // Captions slide this far in from the left and out to the right.
    static constexpr double kCaptionTravel = 100;
    static constexpr double kCaptionMove = 0.25;
    // The wheel chart's video starts this long after the panel opens.
    static constexpr double kWheelChartStart = 0.1;

    // `developerCode` opens the developer info; empty turns it off.
    PanelShowWholeTextManager(ChatStage& stage, FrameLoop& loop, FocusPanelData miniVideos,
                              ZoomPanelData captions, QString developerCode,
                              std::function<QUrl(const QString&)> media);

    // The message of these bubbles, in order.
    void OpenPanel(const QList<SpeechBubbleLeft*>& bubbles, SharedChat sohbet, bool askGpt,
                   const QString& icon = {});
    // A saved reading: shown, then marked opened.
    void OpenPanel(const QList<SpeechBubbleLeft*>& bubbles, SharedChat sohbet, bool askGpt,
                   RenderedText::Entry reading, const QString& icon = {});
    // A tarot message with its card pictures.
    void OpenPanel(const QList<SpeechBubbleLeft*>& bubbles, SharedChat sohbet, bool askGpt, QList<QUrl> cards,
                   const QString& icon = {});
    // A saved text without bubbles, as the inbox opens it.
    void OpenText(const QString& text, const QUrl& photo, SharedChat sohbet, bool askGpt,
                  RenderedText::Entry reading = {});
    // The same, behind the lock when the opener asks for it, the reading is unread and its kind is locked;
    // with the three cards of a tarot reading, and the icon of its kind.
    void OpenText(const QString& text, const QUrl& photo, SharedChat sohbet, bool askGpt,
                  RenderedText::Entry reading, bool isLockPanelActive, QList<QUrl> cards = {},
                  const QString& icon = {});
    // A picture that arrived after the panel opened: the photo (0) or one of the cards.
    void ShowPicture(int index, const QUrl& picture);

    // Puts the lock over an unread reading when asked and its mode is locked; false when it opens freely.
    std::function<bool(bool isLockPanelActive, const QString& mod, const RenderedText::Entry& entry,
                       std::function<void()> unlocked, std::function<void()> dismissed)>
        lock;

    // The mode's video has played to its end.
    Q_INVOKABLE void modeVideoEnded();
    // The chat paused for the message now shown; closing the panel lets it go on.
    void holdChat() { m_holdsChat = true; }
    Q_INVOKABLE void ClosePanel();
    Q_INVOKABLE void GoToAskGPTPanel();
    Q_INVOKABLE void IncreaseSimplePanelTextSize();
    Q_INVOKABLE void DecreaseSimplePanelTextSize();
    // Shows the developer info when the code is the configured one; hides it otherwise.
    Q_INVOKABLE void SetInfoTextActive(bool shown, const QString& typedCode = {});
    // The rate button: the review of this message.
    Q_INVOKABLE void rate();
    void SetBackgroundImage(bool shown, const QUrl& picture);

    // The panel's height for a text of height `textHeight`.
    static double panelHeightFor(double textHeight, bool withPhoto, bool* scrolls = nullptr);
    // The pieces' texts joined; blank pieces (or, for tarot, "" and " ") are left out.
    static QString joinPieces(const QStringList& pieces, bool tarot);
    static double measure(const QString& text, double width, int pixelSize);

    bool isOpen() const { return m_open; }
    QString text() const { return m_text; }
    QUrl photo() const { return m_photo; }
    QList<QUrl> cards() const { return m_cards; }
    double panelHeight() const { return m_panelHeight; }
    bool scrollable() const { return m_scrollable; }
    bool askGptShown() const { return m_askGpt; }
    QUrl miniVideo() const { return m_miniVideo; }
    bool simplePanelActive() const { return m_simplePanelActive; }
    void setSimplePanelActive(bool active);
    int simpleTextSize() const { return m_simpleTextSize; }
    int simplePanelCurrentSize() const { return m_simplePanelCurrentSize; }
    QString icon() const { return m_icon; }
    QUrl background() const { return m_background; }
    QString chatId() const { return m_sohbet ? m_sohbet->ID : QString(); }
    bool infoShown() const { return m_infoShown; }
    QString infoText() const { return m_infoText; }
    bool infoAvailable() const { return !m_developerCode.isEmpty(); }
    QString caption() const { return m_caption; }
    double captionX() const { return m_captionX; }
    double captionOpacity() const { return m_captionOpacity; }
    bool locked() const { return m_locked; }
    PinchToZoomPanel* photoView() { return &m_photoView; }
    QUrl modeVideo() const { return m_modeVideo; }
    bool wheelChartMode() const;
    bool zoomPhotoShown() const { return m_zoomPhotoShown; }
    QUrl wheelChartVideo() const;
    const RenderedText::Entry& renderedText() const { return m_renderedText; }

signals:
    void changed();
    void infoChanged();
    void captionChanged();
    // The ask-the-AI menu takes this reading; the chat then goes to "ask to gpt".
    void askGptRequested(const QString& currentFortune);
    void rateRequested(const QString& chatId, const QString& text);
    void inboxChanged();
    void videoChanged();

private:
    void begin(SharedChat sohbet, bool askGpt, const QString& icon);
    void layOut(bool withPhoto);
    void SetSohbetInfoText();
    void startCaptions();
    Routine captions(std::vector<ZoomPanelData::VideoText::Text> texts);
    Routine askGpt();
    // The mode's video and, for a birth-chart message with a photo, the large wheel chart.
    void startModeVideo(bool tarot);
    Routine wheelChart();

    ChatStage& m_stage;
    FrameLoop& m_loop;
    FocusPanelData m_miniVideos;
    ZoomPanelData m_captions;
    QString m_developerCode;
    std::function<QUrl(const QString&)> m_media;
    SharedChat m_sohbet;
    QString m_mod;
    bool m_open = false;
    QString m_text;
    QUrl m_photo;
    QList<QUrl> m_cards;
    double m_panelHeight = minPanelHeight;
    bool m_scrollable = false;
    bool m_askGpt = false;
    QUrl m_miniVideo;
    bool m_simplePanelActive = false;
    int m_simplePanelCurrentSize = 1;
    int m_simpleTextSize = kSimpleSizes[1];
    QString m_icon = kDefaultIcon;
    QUrl m_background;
    bool m_infoShown = false;
    QString m_infoText;
    QString m_caption;
    double m_captionX = -kCaptionTravel;
    double m_captionOpacity = 0;
    RenderedText::Entry m_renderedText;
    bool m_locked = false;
    bool m_holdsChat = false;
    QUrl m_modeVideo;
    bool m_zoomPhotoShown = false;
    bool m_wheelChartPlaying = false;
    PinchToZoomPanel m_photoView;
    RoutineSlot m_captionRoutine;
    RoutineSlot m_askRoutine;
    RoutineSlot m_wheelChartRoutine;
};

} // namespace lurova
