/*
 * Turns the names and ids that chats and answers carry into pictures, other chats and package file
 * names. The picture getters share one helper that accepts a null registry. The chat lookups all
 * go through `findChat` and differ only in the id they pass and the collection the caller hands
 * in. Nothing is remembered between calls, so each lookup searches again.
 */
#include "model/OnlineSohbetData.h"

#include <algorithm>

namespace lurova {
namespace {

// 0 chooses Turkish, 1 English, and any other number the device's own language.
bool wantsTurkish(const QString& languageVariable, Language deviceLanguage)
{
    switch (toInt(languageVariable)) {
    case 0:
        return true;
    case 1:
        return false;
    default:
        return deviceLanguage == Language::Turkish;
    }
}

QUrl pictureOf(const QString& name, const PictureLookup* registry)
{
    return registry ? registry->GetSprite(name) : QUrl();
}

} // namespace

QUrl GetImage(const OnlineSohbetData& chat, const PictureLookup* registry)
{
    return pictureOf(chat.imageID, registry);
}

QUrl GetBubblePhotoSprite(const OnlineSohbetData& chat, const PictureLookup* registry)
{
    return pictureOf(chat.bubblePhotoId, registry);
}

QUrl GetScratchImage(const OnlineSohbetData& chat, const PictureLookup* registry)
{
    return pictureOf(chat.kazima.imageId, registry);
}

QUrl GetImage(const OnlineCevapSohbetData& answer, const PictureLookup* registry)
{
    return pictureOf(answer.imageID, registry);
}

bool OnlineSohbetData::IsPhotographMode() const
{
    // One matching answer is enough; a chat without answers gives false.
    return std::ranges::any_of(cevaplar, [](const OnlineCevapSohbetData& answer) {
        return isPhotographFunction(answer.ozelFonksiyon);
    });
}

bool OnlineSohbetData::IsFilePickerMode() const
{
    return std::ranges::any_of(cevaplar, [](const OnlineCevapSohbetData& answer) {
        return isFilePickerFunction(answer.ozelFonksiyon);
    });
}

SharedChat findChat(const ChatCollection& chats, const QString& id)
{
    // Scans in stored order, so the earliest of several equal ids wins. The null test must come
    // first, since the comparison dereferences the pointer. An empty `id` gets no special
    // treatment: it matches a chat whose own ID is empty.
    const auto found =
        std::ranges::find_if(chats, [&](const SharedChat& chat) { return chat && chat->ID == id; });
    // The caller becomes a co-owner: the chat outlives its removal from the collection, and
    // changes made through the result show in every list holding it.
    return found == chats.end() ? nullptr : *found;
}

SharedChat CurrentSayacSohbeti(const OnlineSohbetData& chat, const ChatCollection& cache)
{
    return findChat(cache, chat.sayacSohbetiID);
}

SharedChat CurrentSonrakiSohbetHavuzu(const OnlineCevapSohbetData& answer, const ChatCollection& cache)
{
    return findChat(cache, answer.sonrakiSohbetID);
}

SharedChat GetKazimaSohbet(const OnlineSohbetData& chat, const ChatCollection& candidates)
{
    return findChat(candidates, chat.kazima.kazimaSohbeti);
}

SharedChat GetYokSayilmaSohbet(const OnlineSohbetData& chat, const ChatCollection& candidates)
{
    return findChat(candidates, chat.yoksayilmaSohbetiID);
}

QString GetOnlineDataPackageNameByLanguage(const QString& languageVariable, Language deviceLanguage)
{
    return wantsTurkish(languageVariable, deviceLanguage) ? QStringLiteral("online.lurova")
                                                          : QStringLiteral("onlineEng.lurova");
}

QString GetOnlineSmallDataPackageNameByLanguage(const QString& languageVariable, Language deviceLanguage)
{
    // Shares the language choice with the main package, so equal arguments always name a matching
    // pair.
    return wantsTurkish(languageVariable, deviceLanguage) ? QStringLiteral("smallOnline.lurova")
                                                          : QStringLiteral("smallOnlineEng.lurova");
}

} // namespace lurova
