/*
 * Runs one scratch card at a time, from a chat's record to a closed panel. OpenPanel takes over
 * the settings and ties tick to the frame loop; tick then polls the surface's count on each frame.
 * From there the quiz ends either by scratching, through CardDoneDelay, or by an answer, through
 * CancelCard, cancelAfter and ClosePanel. Their waits sit in three slots that OpenPanel stops
 * first, so a wait begun for one quiz cannot act on the next.
 */
#include "readings/scratch/ScratchQuiz.h"

#include "platform/FrameLoop.h"

#include <QDebug>

namespace lurova {
namespace {

const QString kMod = QStringLiteral("mod");

// An animated picture's id goes into the service's path, so it may hold nothing that changes the path.
bool plainId(const QString& id)
{
    // Spelled-out ranges admit ASCII only: "a/b", "a.b" and "é" all fail. Empty text would pass,
    // so the caller tests for it first.
    return std::all_of(id.begin(), id.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               c == u'-' || c == u'_';
    });
}

} // namespace

ScratchQuiz::ScratchQuiz(FrameLoop& loop, Links links, QObject* parent)
    : QObject(parent), m_loop(loop), m_links(std::move(links)),
      m_surface(QSizeF(kWidth, kHeight), kBrushRadius)
{}

ScratchQuiz::~ScratchQuiz()
{
    // Ends the ticks while the members still exist; QObject's own disconnect comes only after they
    // are destroyed.
    disconnect(m_tick);
}

void ScratchQuiz::OpenPanel(const OnlineSohbetData& chat)
{
    // Whatever an earlier quiz still had to do belongs to it, not to this one.
    ++m_opening;
    m_done.stop();
    m_cancel.stop();
    m_closing.stop();

    const OnlineSohbetData::Scratch& record = chat.kazima;
    const QString& photoId = record.gifId;
    succesPercentage = record.kazimaOrani;
    m_mod = record.kazimaModu;
    m_sohbet = m_links.scratchChat ? m_links.scratchChat(chat) : nullptr;
    kazimaSonuBekleme = record.kazimaSonuBekleme;

    const auto registered = [this](const QString& name) {
        return m_links.picture && !name.isEmpty() ? m_links.picture(name) : QUrl();
    };
    m_picture = registered(record.imageId);
    m_gif.clear();
    // The emptiness test matters: without it a record with no id would match a link id that was
    // left unset.
    if (!photoId.isEmpty() && photoId == m_links.wheelChartId) {
        m_content = WheelChart;
    } else if (!photoId.isEmpty() && photoId == m_links.profilePhotoId) {
        m_content = ProfilePhoto;
    } else if (!photoId.isEmpty()) {
        m_content = Gif;
        if (m_picture.isEmpty())
            m_picture = registered(m_links.loadingPicture);
        if (!m_links.gifAddress.isEmpty() && plainId(photoId))
            m_gif =
                QUrl(m_links.gifAddress + QStringLiteral("/media/") + photoId + QStringLiteral("/giphy.gif"));
    } else {
        m_content = StoredPicture;
        if (m_picture.isEmpty()) {
            m_picture = registered(m_links.loadingPicture);
            if (!record.imageId.isEmpty())
                GetOnlineSprite(record.imageId);
        }
    }

    // An id that plainId refused leaves m_gif empty, so there is nothing to fit and
    // SetGifPhotoSize will do nothing.
    m_gifSizeSet = m_gif.isEmpty() ? 2 : 1;
    m_gifWidth = kWidth;
    emit gifSized();

    m_progressBar = 0;
    m_surface.ResetCard();
    m_surface.setScratchable(true);
    m_exit = false;
    m_cardState = Scratching;
    m_open = true;
    // Reopening while a quiz is still open would otherwise leave two connections and tick twice a
    // frame.
    disconnect(m_tick);
    m_tick = connect(&m_loop, &FrameLoop::ticked, this, &ScratchQuiz::tick);
    emit openChanged();
    emit stateChanged();
}

void ScratchQuiz::GetOnlineSprite(const QString& name)
{
    if (const QUrl cached = m_links.downloaded ? m_links.downloaded(name) : QUrl(); !cached.isEmpty()) {
        qInfo().noquote() << "Fotoğraf daha önce indirildiği için tekrar indirilmedi." << name;
        // No signal here: OpenPanel emits openChanged after this returns. A finished download has
        // to emit its own.
        m_picture = cached;
        return;
    }
    if (!m_links.fetch)
        return;
    qInfo().noquote() << "Image url is: Images/" + name;
    m_links.fetch(name, this, [this, opening = m_opening](const QUrl& picture) {
        if (opening != m_opening || picture.isEmpty())
            return;
        m_picture = picture;
        emit openChanged();
    });
}

void ScratchQuiz::tick(double)
{
    if (!m_open || m_cardState != Scratching)
        return;
    const double p = m_surface.progress();
    // Strictly more: at 50 percent, a share of exactly 0.5 still goes on. Leaving Scratching makes
    // this block run once per quiz.
    if (p > succesPercentage / 100.0) {
        m_surface.RevealAll();
        m_surface.setScratchable(false);
        m_done.start(CardDoneDelay(kazimaSonuBekleme));
        m_cardState = Scratched;
        if (m_links.disableAnswers)
            m_links.disableAnswers();
    }
    // RevealAll does not recount, so the bar keeps the share really scratched. The second test
    // reports the change of state even when the share stood still.
    if (p != m_progressBar || m_cardState != Scratching) {
        m_progressBar = p;
        emit stateChanged();
    }
}

Routine ScratchQuiz::CardDoneDelay(int wait)
{
    co_await m_loop.seconds(wait);
    // A quiz whose chat is not in the package goes on with its mode instead.
    if (!m_sohbet && m_links.setVariable)
        m_links.setVariable(kMod, m_mod);
    // With no chat found this passes null, after the mode has been stored above.
    if (m_links.ClickAnswerBubble)
        m_links.ClickAnswerBubble(m_sohbet);
}

void ScratchQuiz::CancelCard()
{
    if (!m_open || m_exit || m_cardState == Cancelled)
        return;
    m_cardState = Cancelled;
    m_surface.RevealAll();
    m_surface.setScratchable(false);
    emit stateChanged();
    // The wait is handed over by value, so takeKazimaSonuBekleme can zero the field without
    // shortening it.
    m_cancel.start(cancelAfter(kazimaSonuBekleme));
}

Routine ScratchQuiz::cancelAfter(int wait)
{
    co_await m_loop.seconds(wait);
    ClosePanel();
}

void ScratchQuiz::SetGifPhotoSize(int width, int height)
{
    // Only the first valid size counts. 200x200 gives 240 * 200 / 200 = 240 wide; 480x270 would
    // give about 427 and is held to 420.
    if (m_gifSizeSet != 1 || !m_open || width <= 0 || height <= 0)
        return;
    // As wide as the card's height gives it, and never wider than the card.
    m_gifWidth = std::min(kWidth, kHeight * double(width) / double(height));
    m_gifSizeSet = 2;
    qInfo().noquote() << QStringLiteral("Gif boyutu: %1x%2, kartta %3x%4")
                             .arg(width)
                             .arg(height)
                             .arg(m_gifWidth)
                             .arg(kHeight);
    emit gifSized();
}

int ScratchQuiz::takeKazimaSonuBekleme()
{
    return std::exchange(kazimaSonuBekleme, 0);
}

void ScratchQuiz::ClosePanel()
{
    if (!m_open || m_exit)
        return;
    // The panel stays open while it leaves; this flag turns away a second close, which would start
    // the exit time again.
    m_exit = true;
    emit openChanged();
    m_closing.start(m_loop.after(kExitSeconds, [this] {
        m_open = false;
        m_exit = false;
        disconnect(m_tick);
        m_surface.ResetCard();
        m_surface.ResetProgress();
        m_surface.CalcProgress();
        emit openChanged();
    }));
}

} // namespace lurova
