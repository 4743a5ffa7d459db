/*
 * Takes a note, and for coffee readings the photos, from opening to stored record. The panel opens
 * from a chat mode or once enough photos have come in, and `mod` then decides its title, its texts
 * and the way it sends. SendOnlineFal either passes the note to the AI service or writes a record
 * and uploads the photos, whose callbacks share one PendingSend. The last callback runs
 * finishSend, which shows the outcome and, on success, adds the inbox entry. Closing empties the
 * panel but leaves a send in progress untouched, since that works on its own copies.
 */
#include "readings/online/OnlineFalPanel.h"

#include "model/Json.h"
#include "platform/Random.h"
#include "readings/online/OnlineFalData.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDebug>

namespace lurova {

// One send on its way: the record is written, then each photo is stored; it succeeds only when all of them
// do.
struct PendingSend {
    // Shared by the callbacks of the write and of each upload, so it lives until the last of them
    // is gone.
    OnlineFalData record;
    int outstanding = 0;
    bool failed = false;
    // The kind of the reading when it was sent; the texts follow it even if the panel moved on.
    QString mod;
};

namespace {

// A null image cannot be saved and gives an empty array; the result of the save is not passed on.
QByteArray jpegOf(const QImage& photo, int quality)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPEG", quality);
    return jpeg;
}

QUrl pictureOf(const QImage& photo)
{
    // Only the preview is shrunk, so a 1920 by 1080 photo is shown at 480 by 270 while the upload
    // uses the full image. Narrower photos are not enlarged.
    const QImage shown = photo.width() > 480 ? photo.scaledToWidth(480, Qt::SmoothTransformation) : photo;
    return QUrl("data:image/jpeg;base64," + QString::fromLatin1(jpegOf(shown, 85).toBase64()));
}

struct Waiting {
    const char* mode;
    const char* turkish;
    const char* english;
};

const Waiting& waitingFor(OnlineFalData::Type type)
{
    // The entries stand in the order of the enum Type, because the value is used as the index:
    // ruya is 2 and picks the third. A new type needs its entry at the same position.
    static const Waiting kinds[] = {
        {"onlineFalHazirlaniyor", "Gönderdiğin fal özenle yorumlanıyor...",
         "The fortune you send is interpreted with care..."},
        {"dertlesHazirlaniyor", "Gönderdiğin konuyu özenle inceliyorum...",
         "I am carefully examining the issue you sent..."},
        {"ruyaHazirlaniyor", "Anlattığın rüyanı yorumluyorum...",
         "I am interpreting the dream you told me..."},
    };
    return kinds[static_cast<int>(type)];
}

bool isProblem(const QString& mod)
{
    return mod == u"online dertles" || mod == u"online dertles gpt";
}

bool isDream(const QString& mod)
{
    return mod == u"online ruya" || mod == u"online ruya gpt";
}

} // namespace

OnlineFalPanel::OnlineFalPanel(Services services, Random& random, BilgiEkraniSettings texts, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_random(random), m_texts(std::move(texts))
{}

bool OnlineFalPanel::claims(const QString& mod) const
{
    // Coffee readings are not claimed here; they open through OnlineFalPhotoProcess once their
    // photos are in.
    return isProblem(mod) || isDream(mod);
}

void OnlineFalPanel::open(const OnlineSohbetData&)
{
    // `mod` must be set before the title and the description, as both are chosen by it.
    mod = m_services.variable(QStringLiteral("mod"));
    const bool turkish = m_services.isTurkish();
    if (isProblem(mod))
        m_title = turkish ? "DERDİNİ ANLAT" : "TELL YOUR PROBLEM";
    else if (mod == u"online ruya")
        m_title = turkish ? "ÖZEL RÜYA YORUMU" : "SPECIAL DREAM INTERPRETATION";
    else
        m_title = turkish ? "RÜYANI ANLAT" : "TELL YOUR DREAM";
    m_photosShown = false;
    m_note.clear();
    m_open = true;
    // Reset per opening, so that Leave hands back "vazgeç" until this opening has sent something.
    m_sentThisOpening = false;
    m_services.setOtomatikOdak(true);
    drawDescription(Outcome::opening);
    emit changed();
}

void OnlineFalPanel::clearPhotos()
{
    m_photos.clear();
    m_photoPictures.clear();
    emit changed();
}

void OnlineFalPanel::dropPhoto(int index)
{
    if (index < 0 || index >= int(m_photos.size()))
        return;
    // The images and their preview URLs are parallel lists, so both lose the same index.
    m_photos.erase(m_photos.begin() + index);
    m_photoPictures.removeAt(index);
    emit changed();
}

void OnlineFalPanel::OnlineFalPhotoProcess(const QImage& photo, bool fromCamera, int photosNeeded)
{
    m_photos.push_back(photo);
    m_photoPictures << pictureOf(photo);
    if (fromCamera && cameraEndOfRequest)
        cameraEndOfRequest();
    // The mode and title change with the first photo, even though the panel may not open yet.
    mod = QStringLiteral("online kahve");
    m_title = m_services.isTurkish() ? "ÖZEL FAL GÖNDERİMİ" : "SPECIAL FORTUNE";
    m_photosShown = true;
    // With photosNeeded at 3, the first two calls stop here and only refresh the pictures; the
    // third goes on to open the panel with an empty note.
    if (int(m_photos.size()) < photosNeeded) {
        emit changed();
        return;
    }
    m_note.clear();
    m_services.setOtomatikOdak(true);
    m_open = true;
    m_sentThisOpening = false;
    drawDescription(Outcome::opening);
    emit changed();
}

void OnlineFalPanel::OpenDertlesMenu()
{
    // Unlike open, this keeps the mode, title, description and note as they stand.
    m_services.setOtomatikOdak(true);
    m_open = true;
    m_sentThisOpening = false;
    m_photosShown = false;
    emit changed();
}

void OnlineFalPanel::CheckOnlineFalUzunluk(const QString& text)
{
    // The limit counts UTF-16 units, so an emoji outside the basic plane takes two. A text of 1005
    // units is cut to 1000.
    QString note = text.left(kMaxOnlineFalUzunlugu);
    // A cut note is told even when what is kept stays the same, so that the field drops what was cut.
    if (note == m_note && note.size() == text.size())
        return;
    m_note = std::move(note);
    emit changed();
}

const std::vector<QString>& OnlineFalPanel::textsFor(Outcome outcome) const
{
    // The returned reference points into m_texts, so no list is copied. The problem and dream
    // switches return for each outcome; any other mode falls through to the coffee texts.
    const bool english = !m_services.isTurkish();
    const BilgiEkraniSettings& t = m_texts;
    if (isProblem(mod)) {
        switch (outcome) {
        case Outcome::opening:
            return english ? t.dertlesAciklamaEn : t.dertlesAciklama;
        case Outcome::success:
            return english ? t.dertlesBasariliAciklamaEn : t.dertlesBasariliAciklama;
        case Outcome::failure:
            return english ? t.dertlesBasarisizAciklamaEn : t.dertlesBasarisizAciklama;
        }
    }
    if (isDream(mod)) {
        switch (outcome) {
        case Outcome::opening:
            return english ? t.onlineRuyaAciklamaEn : t.onlineRuyaAciklama;
        case Outcome::success:
            return english ? t.onlineRuyaBasariliAciklamaEn : t.onlineRuyaBasariliAciklama;
        case Outcome::failure:
            return english ? t.onlineRuyaBasarisizAciklamaEn : t.onlineRuyaBasarisizAciklama;
        }
    }
    switch (outcome) {
    case Outcome::opening:
        return english ? t.onlineFalAciklamaEn : t.onlineFalAciklama;
    case Outcome::success:
        return english ? t.onlineFalBasariliAciklamaEn : t.onlineFalBasariliAciklama;
    case Outcome::failure:
        break;
    }
    return english ? t.onlineFalBasarisizAciklamaEn : t.onlineFalBasarisizAciklama;
}

void OnlineFalPanel::drawDescription(Outcome outcome)
{
    const std::vector<QString>& texts = textsFor(outcome);
    // An empty list has no index to draw, so the earlier description stays.
    if (texts.empty())
        return;
    // The upper bound is exclusive: three texts give an index from 0 to 2.
    m_description = texts[size_t(m_random.integer(0, qint64(texts.size())))];
    emit changed();
}

void OnlineFalPanel::SendOnlineFal()
{
    if (m_note.isEmpty())
        return;
    // Set before the outcome is known, so Leave hands back "kapat" even when the send later fails.
    m_sentThisOpening = true;
    if (mod == u"online ruya gpt" || mod == u"online dertles gpt") {
        // The AI kinds store no record and upload nothing here, and the success text appears at
        // once without waiting for an answer.
        m_services.requestGpt(m_note, mod == u"online ruya gpt" ? 0 : 1);
        drawDescription(Outcome::success);
        return;
    }
    auto pending = std::make_shared<PendingSend>();
    pending->mod = mod;
    OnlineFalData& record = pending->record;
    record.fal = m_note;
    record.ID = OnlineFalData::CreateID(m_random);
    record.userID = m_services.userId();
    if (mod == u"online kahve") {
        record.type = OnlineFalData::Type::premium;
        // At most three photos are sent: five in the list still give a count of 3, and the upload
        // loop follows this count. The other kinds keep 0, even if photos are left in the list.
        record.fotoCount = std::min(3, int(m_photos.size()));
    } else if (mod == u"online dertles") {
        record.type = OnlineFalData::Type::dertles;
    } else if (mod == u"online ruya") {
        record.type = OnlineFalData::Type::ruya;
    }
    record.fillProfile(m_services.variable);
    // For user u1 and id abc123 the record goes to "OnlineFallar/u1/abc123" and its first photo to
    // "OnlineFallar/u1/abc123/0.jpg".
    const QString folder = "OnlineFallar/" + record.userID + "/" + record.ID;
    // The full count, 4 for a record with three photos, is set before the first request. Counting
    // up along the way would let an early callback reach zero and finish too soon.
    pending->outstanding = 1 + record.fotoCount;
    // A counter and not a flag, because a second send may start before the first ends; `sending`
    // stays true until both are done.
    ++m_sending;
    emit changed();
    // One failure marks the whole send as failed but does not stop the others. finishSend runs
    // once, when the last answer has come.
    const auto settle = [this, pending](const QString& error) {
        if (!error.isEmpty()) {
            qWarning().noquote() << "<color=red>basarisiz</color> " + error;
            pending->failed = true;
        }
        if (--pending->outstanding == 0)
            finishSend(pending);
    };
    m_services.write(folder, toJsonText(record), this, settle);
    for (int i = 0; i < record.fotoCount; ++i) {
        const QByteArray jpeg = jpegOf(m_photos[size_t(i)], kJpegQuality);
        m_services.upload(
            folder + "/" + QString::number(i) + ".jpg", jpeg, this, [settle, i, jpeg](const QString& error) {
                if (error.isEmpty()) {
                    qInfo().noquote() << "Finished uploading..." << i;
                    // The store keeps the bytes as sent.
                    qInfo().noquote()
                        << "md5 hash = " + QCryptographicHash::hash(jpeg, QCryptographicHash::Md5).toHex();
                }
                // Failed uploads must settle too, or the count would never reach zero and
                // `sending` would stay true.
                settle(error);
            });
    }
}

void OnlineFalPanel::finishSend(const std::shared_ptr<PendingSend>& pending)
{
    --m_sending;
    // textsFor reads `mod`, so the sent kind is put in place while the outcome text is drawn and
    // the current one is restored after it. A coffee reading that ends while a dream panel is open
    // thus gets the coffee texts.
    const QString shownMod = mod;
    mod = pending->mod;
    if (pending->failed) {
        drawDescription(Outcome::failure);
    } else {
        qInfo().noquote() << "<color=green>basarili</color>";
        const Waiting& waiting = waitingFor(pending->record.type);
        RenderedText::Text::UIInformation presentation;
        presentation.firstTimeStamp = m_services.serverSeconds();
        const bool turkish = m_services.isTurkish();
        // The entry carries the record's ID, which ties the waiting message to the stored reading.
        m_services.addToInbox(RenderedText::Text(m_services.now(), waiting.mode,
                                                 turkish ? waiting.turkish : waiting.english, "",
                                                 pending->record.ID, true, presentation));
        drawDescription(Outcome::success);
    }
    mod = shownMod;
    emit changed();
}

void OnlineFalPanel::CloseOnileFalPanel(const QString& argument)
{
    // Built before anything is reset, as the mode and the argument joined by a space, for example
    // "online ruya kapat".
    const QString handBack = mod + " " + argument;
    m_open = false;
    m_services.setOtomatikOdak(false);
    m_photos.clear();
    m_photoPictures.clear();
    m_note.clear();
    if (readingReset)
        readingReset();
    emit changed();
    // Comes last, so that whatever the chat starts in answer finds the panel closed, emptied and
    // no longer pausing.
    m_services.ClickVirtualButton(handBack);
}

void OnlineFalPanel::Leave()
{
    CloseOnileFalPanel(m_sentThisOpening ? QStringLiteral("kapat") : QStringLiteral("vazgeç"));
}

QString OnlineFalPanel::kind() const
{
    if (isProblem(mod))
        return QStringLiteral("problem");
    if (isDream(mod))
        return QStringLiteral("dream");
    return QStringLiteral("coffee");
}

} // namespace lurova
