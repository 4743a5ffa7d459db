/*
 * Turns authored chats into the flat records of an online package and makes ids for them. The
 * package function picks each chat's texts by language, skips chats that lack them, and has the
 * rest converted field by field, answers included. Chats that an authored chat points to are not
 * converted along with it: the record keeps just their ids. The id function stands apart and
 * depends only on the time and the random source it is given.
 */
#include "model/ChatBuilder.h"

#include "platform/Random.h"

namespace lurova {
namespace {

constexpr int kRandomDigits = 11;

// A link that is not set becomes an empty id, so callers need no null check of their own.
QString idOf(const std::shared_ptr<Sohbet>& chat)
{
    return chat ? chat->GetSohbetId() : QString();
}

OnlineCevapSohbetData toOnlineAnswer(const CevapSohbet& answer, Language language)
{
    OnlineCevapSohbetData result;
    // Answers fall back to the default variations when the English list is empty, so an English
    // package can carry answers in the other language.
    const bool english = language == Language::English && !answer.cevapVaryasyonlariEng.empty();
    result.cevapVaryasyonlari = english ? answer.cevapVaryasyonlariEng : answer.cevapVaryasyonlari;
    // The explicit image id wins; the image field stands in only when that id is empty.
    result.imageID =
        answer.contentImage.imageId.isEmpty() ? answer.contentImage.image : answer.contentImage.imageId;
    result.bubblePhotoId = answer.contentImage.bubblePhoto;
    result.gifID = answer.contentImage.gifId;
    result.fotografKonum = answer.fotografKonum;
    result.frameColor = answer.frameColor;
    result.hasShadow = answer.hasShadow;
    result.textOnTop = answer.textOnTop;
    result.gerekenEnerjiKons = answer.gerekenEnerjiKons;
    result.reklamGoster = answer.reklamGoster;
    result.showRewarded = answer.showRewarded;
    result.ayarlananDegiskenler = answer.ayarlananDegiskenler;
    result.gerekliDegiskenler = answer.gerekliDegiskenler;
    result.ozelFonksiyon = answer.ozelFonksiyon;
    // Only the id of the following chat is kept, which also ends the conversion here: chats that
    // link to each other in a ring cannot make it recurse.
    result.sonrakiSohbetID = idOf(answer.sonrakiSohbetHavuzu);
    return result;
}

} // namespace

// The caller chooses the description texts; the language given here decides only the variations of
// the answers. Fields that exist in both languages, such as the bottom button texts, are copied in
// both whatever the language.
OnlineSohbetData toOnlineData(const Sohbet& chat, const std::vector<QString>& texts, Language answerLanguage)
{
    OnlineSohbetData result;
    result.ID = chat.GetSohbetId();
    result.oncelik = chat.oncelik;

    const auto& images = chat.contentImage;
    result.imageID = images.imageId.isEmpty() ? images.image : images.imageId;
    result.bubblePhotoId = images.bubblePhoto;
    result.additionalImages = images.additionalImages;
    result.gifID = images.gifId;

    result.soundData = chat.soundData;
    result.videoDataName = chat.videoDataName;
    result.reklam = chat.reklam;
    result.fotografKonum = chat.fotografKonum;
    result.ozelFonksiyon = chat.ozelFonksiyon;
    result.aciklamaBalonuYok = chat.aciklamaBalonuYok;
    result.yeniFocusPaneliKullan = chat.yeniFocusPaneliKullan;
    result.parlamaRengi = chat.parlamaRengi;
    result.parlamaSuresi = chat.parlamaSuresi;
    result.birlestirilecekModlar = chat.birlestirilecekModlar;
    result.aciklamalar = texts;

    // The order of the answers is kept, and the package function relies on it when it looks at the
    // last one.
    for (const auto& answer : chat.cevaplar) {
        result.cevaplar.push_back(toOnlineAnswer(answer, answerLanguage));
    }

    result.tepkiBalonuYok = chat.tepkiBalonuYok;
    result.balonTipi = chat.balonTipi;
    result.ayarlananDegiskenler = chat.ayarlananDegiskenler;
    result.gerekliDegiskenler = chat.gerekliDegiskenler;
    result.sohbetHakkiMod = chat.sohbetHakkiMod;
    result.sohbetHakki = chat.sohbetHakki;
    result.yokSayDegiskeni = chat.yokSayDegiskeni;
    // The chat for being ignored, the one for the counter and the one for the scratch area are
    // links as well, so each is reduced to its id.
    result.yoksayilmaSohbetiID = idOf(chat.yokSayilmaSohbeti);
    result.sayac = chat.sayac;
    result.sayaSonuAnaMenuyeGit = chat.sayaSonuAnaMenuyeGit;
    result.sayacModu = chat.sayacModu;
    result.sayacSohbetiID = idOf(chat.sayacSohbeti);
    result.sayacTipi = chat.sayacTipi;
    result.tekrarlama = chat.tekrarlama;
    result.bubbleColor = chat.bubbleColor;
    result.sohbetBitimModu = chat.sohbetBitimModu;
    result.sohbetBititmindeAnamenuyeDon = chat.sohbetBititmindeAnamenuyeDon;
    result.anaMenuyeGitButonuOlustur = chat.anaMenuyeGitButonuOlustur;
    result.sohbetEnerjisi = chat.sohbetEnerjisi;
    result.sohbetKonsantrasyonu = chat.sohbetKonsantrasyonu;
    result.bottomButtonActive = chat.bottomButtonActive;
    result.bottomButtonMod = chat.bottomButtonMod;
    result.bottomButtonText = chat.bottomButtonText;
    result.bottomButtonTextEng = chat.bottomButtonTextEng;
    result.bottomButtonIcon = chat.bottomButtonIcon;
    result.bottomButtonReverse = chat.bottomButtonReverse;
    result.bottomButtonMod2 = chat.bottomButtonMod2;
    result.bottomButtonText2 = chat.bottomButtonText2;
    result.bottomButtonTextEng2 = chat.bottomButtonTextEng2;
    result.bottomButtonIcon2 = chat.bottomButtonIcon2;
    result.bottomButtonReverse2 = chat.bottomButtonReverse2;
    result.bottomButtonMod3 = chat.bottomButtonMod3;
    result.bottomButtonText3 = chat.bottomButtonText3;
    result.bottomButtonTextEng3 = chat.bottomButtonTextEng3;
    result.bottomButtonIcon3 = chat.bottomButtonIcon3;
    result.bottomButtonReverse3 = chat.bottomButtonReverse3;
    result.bottomButtonGlowColor = chat.bottomButtonGlowColor;
    result.bottomButtonGlowDuration = chat.bottomButtonGlowDuration;
    result.otomatikOdak = chat.otomatikOdak;
    result.metniKaydet = chat.metniKaydet;

    // The scratch part is copied member by member because its linked chat has to become an id. Its
    // image id is taken as it is, without the fallback used for the chat's own image.
    const auto& scratch = chat.kazima;
    result.kazima.kazimaTipi = scratch.kazimaTipi;
    result.kazima.imageId = scratch.imageId;
    result.kazima.gifId = scratch.gifId;
    result.kazima.kazimaOrani = scratch.kazimaOrani;
    result.kazima.kazimaSonuBekleme = scratch.kazimaSonuBekleme;
    result.kazima.kazimaModu = scratch.kazimaModu;
    result.kazima.kazimaSohbeti = idOf(scratch.kazimaSohbeti);
    return result;
}

Array<OnlineSohbetData> GetSohbetDatas(const std::vector<Sohbet>& sohbets, Language language)
{
    Array<OnlineSohbetData> package;
    for (const auto& chat : sohbets) {
        // A named empty list gives the reference below something to bind to when a chat has no
        // English texts; it lives as long as this pass of the loop.
        const std::vector<QString> noTexts;
        const auto& texts =
            language == Language::English ? (chat.aciklamaEng ? *chat.aciklamaEng : noTexts) : chat.aciklama;
        // Unlike answers, descriptions have no fallback: a chat without English texts is left out
        // of an English package.
        if (texts.empty()) {
            continue;
        }
        auto record = toOnlineData(chat, texts, language);
        // The last answer decides: if it has no variations even after the language fallback, the
        // chat is dropped. A chat with no answers at all stays in.
        if (!record.cevaplar.empty() && record.cevaplar.back().cevapVaryasyonlari.empty()) {
            continue;
        }
        package.push_back(std::move(record));
    }
    return package;
}

QString CreateID(const QDateTime& now, Random& random)
{
    const QDate day = now.date();
    const QTime time = now.time();
    // The parts are not padded, so the length varies and the id cannot be split back into a time:
    // month 3, day 5, minute 7 and second 9 add "3579" after the year. The hour is not included.
    QString id = QString::number(day.year()) + QString::number(day.month()) + QString::number(day.day()) +
                 QString::number(time.minute()) + QString::number(time.second()) + QStringLiteral("AA");
    // The random tail tells apart ids made within the same second.
    for (int i = 0; i < kRandomDigits; ++i) {
        id += QChar(u'0' + random.integer(0, 10));
    }
    return id;
}

} // namespace lurova
