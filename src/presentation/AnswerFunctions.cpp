/*
 * Maps an answer's special-function key to an action, through a table of rows built once in the
 * constructor. continues and run resolve a key through the same find, so whether the chat goes on
 * and what the tap does come from one row. Most rows hand their key to the stage, open a link from
 * the settings or start a photo pick. A pick ends later, in a callback that feeds the path to the
 * photo reading.
 */
#include "presentation/AnswerFunctions.h"

#include "platform/Desktop.h"
#include "platform/Settings.h"
#include "presentation/AnswerBubble.h"
#include "presentation/ChatStage.h"

#include <QDebug>
#include <QPointer>

namespace lurova {

namespace {

// The invitation that sharing sends.
constexpr const char* kShareText = "Lurova ile falına bak, yıldızların sana ne söylediğini dinle:";
constexpr const char* kShareTextEn = "Ask Lurova for your fortune and hear what the stars tell you:";

} // namespace

// `photos` may be null here and set later through setPhotoReading: the rows read m_photos when
// they run, not when the table is built. They also capture this object's address, so a copy of the
// object would carry rows that still act on the first one.
AnswerFunctions::AnswerFunctions(ChatStage& stage, Desktop& desktop, const Settings& settings,
                                 PhotoReadingLink* photos)
    : m_stage(stage), m_desktop(desktop), m_settings(settings), m_photos(photos)
{
    // The key is captured by value because the stored function outlives this constructor call.
    const auto engine = [this](const QString& key) {
        return [this, key](AnswerBubble&) { m_stage.OzelFonksiyonlar(key); };
    };
    const auto gallery = [this](const QString& word) {
        return [this, word](AnswerBubble& bubble) { FotografSec(bubble, word); };
    };
    // Keys with no action of their own still need a row where the tap must stop, since an unknown
    // key lets the chat go on.
    const auto nothing = [](AnswerBubble&) {};
    // Each row reads name, contained, continues, run.
    m_keys = {
        {"uygulamayı değerlendir", false, true, [this](AnswerBubble&) { openLink("links.store"); }},
        {"uygulamadn çık", false, true, [this](AnswerBubble&) { m_desktop.quit(); }},
        {"ilk geliş tamamlandı", false, true, engine("ilk geliş tamamlandı")},
        {"fotoğraf seç kahve", false, false, gallery("kahve")},
        {"fotoğraf seç yüz", false, false, gallery("yuz")},
        {"fotoğraf seç el", false, false, gallery("el")},
        {"online fotoğraf seç kahve", false, false, gallery("online kahve")},
        {"kahve fali video", false, true, engine("kahve fali video")},
        {"yuz fali profil fotografi", false, false,
         [this](AnswerBubble&) {
             if (m_photos)
                 m_photos->readProfilePhoto();
             // m_shown is an empty function until setShownAnswers is called, and calling an empty
             // one would throw.
             if (m_shown)
                 for (AnswerBubble* shown : m_shown())
                     shown->disableTap();
         }},
        {"bilgi ekranina git", false, false, engine("bilgi ekranina git")},
        {"hizlandir", true, true,
         [this](AnswerBubble& bubble) { m_stage.OzelFonksiyonlar(bubble.answer()->ozelFonksiyon); }},
        {"gunluk hak sifirla", false, true, engine("gunluk hak sifirla")},
        {"gelen kutusuna git", false, false, engine("gelen kutusuna git")},
        {"fal haklarina git", false, false, engine("fal haklarina git")},
        {"tivratris kayitli oyun kontrol", false, true, nothing},
        {"store", false, false,
         [this](AnswerBubble&) {
             m_stage.OzelFonksiyonlar("store");
             m_stage.setOtomatikOdak(true);
         }},
        {"chat wallpaper ayarla", false, true,
         [this](AnswerBubble&) {
             // Any value other than "video", an unset one included, becomes "video". The switch
             // comes before the stage call so that the new value is already in place during it.
             m_stage.setVariable("wallpaper tipi",
                                 m_stage.variable("wallpaper tipi") == "video" ? "gyro" : "video");
             m_stage.OzelFonksiyonlar("chat wallpaper ayarla");
         }},
        {"paylas", false, true,
         [this](AnswerBubble&) {
             const QString link = m_settings.value("links.store");
             m_desktop.share({"Lurova", m_stage.isTurkish() ? kShareText : kShareTextEn, link});
         }},
        {"takip et facebook", false, true, [this](AnswerBubble&) { openLink("links.facebook"); }},
        {"takip et twitter", false, true, [this](AnswerBubble&) { openLink("links.twitter"); }},
        {"takip et instagram", false, true, [this](AnswerBubble&) { openLink("links.instagram"); }},
        {"takip et tiktok", false, true, [this](AnswerBubble&) { openLink("links.tiktok"); }},
        {"satranc aramayi durdur", false, false, nothing},
    };
}

const AnswerFunctions::Key* AnswerFunctions::find(const QString& key) const
{
    if (key.isEmpty())
        return nullptr;
    // Rows are tried in table order and the first match wins. A contained row accepts longer keys:
    // "hizlandir 30" finds "hizlandir", which is why that row passes on the answer's full key
    // instead of its own name.
    for (const Key& entry : m_keys)
        if (entry.contained ? key.contains(entry.name) : key == entry.name)
            return &entry;
    return nullptr;
}

bool AnswerFunctions::continues(const QString& key) const
{
    const Key* entry = find(key);
    return !entry || entry->continues;
}

void AnswerFunctions::run(const QString& key, AnswerBubble& bubble)
{
    if (const Key* entry = find(key))
        entry->run(bubble);
}

void AnswerFunctions::openLink(const QString& setting)
{
    const QString address = m_settings.value(setting);
    // An empty address is logged without reaching openUrl.
    if (address.isEmpty() || !m_desktop.openUrl(address))
        qWarning().noquote() << "No page to open for" << setting;
}

void AnswerFunctions::FotografSec(AnswerBubble& bubble, const QString& word)
{
    if (!m_photos || !m_photos->canClickOpenFilePicker())
        return;
    qInfo().noquote() << "Permission result: " + m_photos->galleryPermission();
    // The bubble may be destroyed before the picker answers; QPointer then turns null and the pick
    // is dropped.
    m_photos->pickImage([this, target = QPointer<AnswerBubble>(&bubble), word](const QString& path) {
        if (!target)
            return;
        if (path.isEmpty()) {
            qInfo().noquote() << "Operation cancelled";
            return;
        }
        qInfo().noquote() << "Picked file:" << path;
        // No current path means the tile has no photo yet, so the mode is set first and the photo
        // is added under it. Otherwise the old path tells the reading which photo to swap.
        if (target->currentImagePath().isEmpty()) {
            m_photos->setMode(word);
            m_photos->addPhoto(path);
            return;
        }
        // The reading puts the new photo into the tile it frees.
        m_photos->replacePhoto(target->currentImagePath(), path);
    });
}

} // namespace lurova
