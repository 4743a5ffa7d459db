/*
 * Answers questions about an authored chat from its own fields: its id, its mode, whether an
 * answer opens the camera or a file picker, and which texts go into its run-time record. The mode
 * tests scan the answers with the free functions above them, while toOnlineData makes the record.
 * None of these methods changes the chat.
 */
#include "model/Sohbet.h"

#include "model/ChatBuilder.h"
#include "model/OnlineSohbetData.h"

#include <algorithm>

namespace lurova {
namespace {

constexpr std::array kFilePickerFunctions{u"fotoğraf seç kahve", u"online fotoğraf seç kahve",
                                          u"fotoğraf seç yüz", u"fotoğraf seç el"};

} // namespace

bool isPhotographFunction(const QString& ozelFonksiyon)
{
    return ozelFonksiyon == u"fotoğraf çek";
}

bool isFilePickerFunction(const QString& ozelFonksiyon)
{
    return std::ranges::any_of(kFilePickerFunctions,
                               [&](const char16_t* key) { return ozelFonksiyon == key; });
}

QString Sohbet::GetSohbetId() const
{
    return idIndex.isEmpty() ? QStringLiteral("-1") : idIndex;
}

QString Sohbet::Mod() const
{
    // The first match wins, and its kontrol is not looked at; the name must match exactly, case
    // included.
    const auto found =
        std::ranges::find(gerekliDegiskenler, QStringLiteral("mod"), &GerekenDegisken::degiskenAdi);
    return found == gerekliDegiskenler.end() ? QString() : found->degiskenDegeri;
}

bool Sohbet::IsPhotographMode() const
{
    return std::ranges::any_of(
        cevaplar, [](const CevapSohbet& answer) { return isPhotographFunction(answer.ozelFonksiyon); });
}

bool Sohbet::IsFilePickerMode() const
{
    return std::ranges::any_of(
        cevaplar, [](const CevapSohbet& answer) { return isFilePickerFunction(answer.ozelFonksiyon); });
}

OnlineSohbetData Sohbet::GetOnlineData() const
{
    return toOnlineData(*this, aciklama, Language::Turkish);
}

OnlineSohbetData Sohbet::GetOnlineData(Language language) const
{
    // Only the number of elements counts: an aciklamaEng that holds one empty string is still
    // taken as English.
    const bool english = language == Language::English && aciklamaEng && !aciklamaEng->empty();
    return toOnlineData(*this, english ? *aciklamaEng : aciklama, language);
}

QString GetGifIdFromUrl(const QString& url)
{
    // The id follows "embed/" and is at most 40 letters or digits long.
    constexpr qsizetype kMarker = 6;
    // Marker plus longest id, 6 + 40: with the marker at 18, the loop reads indexes 24 to 63 at
    // most.
    constexpr qsizetype kReach = 46;
    if (url.isEmpty()) {
        return url;
    }
    const qsizetype at = url.indexOf(u"embed/");
    if (at + kReach >= url.size()) {
        return url;
    }
    QString id;
    // Ends early at the first character that is neither letter nor digit, such as "?" or "/".
    for (qsizetype i = at + kMarker; i < at + kReach && url[i].isLetterOrNumber(); ++i) {
        id += url[i];
    }
    return id;
}

} // namespace lurova
