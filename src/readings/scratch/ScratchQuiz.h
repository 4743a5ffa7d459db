// The picture scratch quiz: a picture under a foil while the chat offers its answers. Scratch far enough and
// the answers are withdrawn and the chat goes on by itself with the chat or mode of the quiz; tap an answer
// first and the picture shows itself and the quiz closes.
#pragma once

#include "chat/Activity.h"
#include "model/OnlineSohbetData.h"
#include "platform/Routine.h"
#include "readings/scratch/ScratchSurface.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace lurova {

class FrameLoop;

class ScratchQuiz : public QObject, public Activity {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(bool exiting READ exiting NOTIFY openChanged)
    Q_PROPERTY(int cardState READ cardState NOTIFY stateChanged)
    Q_PROPERTY(double progressBar READ progressBar NOTIFY stateChanged)
    Q_PROPERTY(double successShare READ successShare NOTIFY openChanged)
    Q_PROPERTY(int content READ content NOTIFY openChanged)
    Q_PROPERTY(QUrl picture READ picture NOTIFY openChanged)
    Q_PROPERTY(QUrl gif READ gif NOTIFY openChanged)
    Q_PROPERTY(double gifWidth READ gifWidth NOTIFY gifSized)
    Q_PROPERTY(lurova::ScratchSurface* surface READ surface CONSTANT)

public:
    // What lies under the foil.
    enum Content { StoredPicture, WheelChart, ProfilePhoto, Gif };
    Q_ENUM(Content)
    // Scratching, revealed by scratching, revealed because an answer was chosen.
    enum CardState { Scratching = 0, Scratched = 1, Cancelled = 2 };

    struct Links {
        std::function<void(const QString& name, const QString& value)> setVariable;
        std::function<void(SharedChat next)> ClickAnswerBubble;
        // Withdraws the answers the chat shows.
        std::function<void()> disableAnswers;
        // The chat that the scratch record names, in the loaded package; null when there is none.
        std::function<SharedChat(const OnlineSohbetData& chat)> scratchChat;
        // A picture that ships with the app, by name; empty when none does.
        std::function<QUrl(const QString& name)> picture;
        // A picture downloaded earlier in this run, by name; empty when there is none.
        std::function<QUrl(const QString& name)> downloaded;
        // Downloads storage "Images/" + name into the registry; `done` gets the picture, and is not called
        // when the download fails or `owner` is gone.
        std::function<void(const QString& name, QObject* owner, std::function<void(const QUrl&)> done)> fetch;
        // The ids that stand for the birth chart and the profile photo.
        QString wheelChartId;
        QString profilePhotoId;
        // Shown until a picture is there.
        QString loadingPicture;
        // The animated-picture service: the server's own, unless another is set.
        QString gifAddress;
    };

    static constexpr double kWidth = 420;
    static constexpr double kHeight = 240;
    static constexpr double kBrushRadius = 22;
    static constexpr double kExitSeconds = 0.5;

    ScratchQuiz(FrameLoop& loop, Links links, QObject* parent = nullptr);
    ~ScratchQuiz() override;

    // Its row of the end of a chat is chosen by the chat's scratch record, not by a mode, and only makes
    // room under the column: the quiz opened already with the chat's bubbles.
    bool claims(const QString&) const override { return false; }
    void open(const OnlineSohbetData&) override {}

    // Opens over the scratch record of the chat.
    void OpenPanel(const OnlineSohbetData& chat);
    // Shows the picture, waits and closes: an answer was chosen. A quiz opened meanwhile is left alone.
    void CancelCard();
    void ClosePanel();
    // The first frame of the animated picture has come, this many pixels wide and high: it is fitted once,
    // at its own proportions, into the height of the card.
    Q_INVOKABLE void SetGifPhotoSize(int width, int height);
    // The wait that the end of the next chat adds; read once.
    int takeKazimaSonuBekleme();

    bool isOpen() const { return m_open; }
    bool exiting() const { return m_exit; }
    int cardState() const { return m_cardState; }
    double progressBar() const { return m_progressBar; }
    double successShare() const { return succesPercentage / 100.0; }
    int content() const { return m_content; }
    QUrl picture() const { return m_picture; }
    QUrl gif() const { return m_gif; }
    // The animated picture's width on the card; the card's own until it is fitted.
    double gifWidth() const { return m_gifWidth; }
    // 1 while an animated picture has still to be fitted, 2 when there is nothing to fit.
    int gifSizeSet() const { return m_gifSizeSet; }
    ScratchSurface* surface() { return &m_surface; }
    const SharedChat& sohbet() const { return m_sohbet; }
    const QString& mod() const { return m_mod; }

    int succesPercentage = 50;
    int kazimaSonuBekleme = 0;

signals:
    void openChanged();
    void stateChanged();
    void gifSized();

private:
    void tick(double deltaTime);
    // The stored picture that does not ship: from this run's downloads, or else from storage.
    void GetOnlineSprite(const QString& name);
    Routine CardDoneDelay(int wait);
    Routine cancelAfter(int wait);

    FrameLoop& m_loop;
    Links m_links;
    QMetaObject::Connection m_tick;
    ScratchSurface m_surface;
    bool m_open = false;
    bool m_exit = false;
    int m_cardState = Scratching;
    double m_progressBar = 0;
    int m_content = StoredPicture;
    QUrl m_picture;
    QUrl m_gif;
    double m_gifWidth = kWidth;
    int m_gifSizeSet = 2;
    SharedChat m_sohbet;
    QString m_mod;
    // Counts the openings, so that a download for an earlier quiz does not land on a later one.
    quint64 m_opening = 0;

    RoutineSlot m_done;
    RoutineSlot m_cancel;
    RoutineSlot m_closing;
};

} // namespace lurova
