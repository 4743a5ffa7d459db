/*
 * Turns checked content into the files the app loads. The chats become four packages, a full and a
 * small one in each of two languages, and each settings asset becomes a JSON file. The small
 * selection starts from the chats of certain modes and follows their links until no new chat turns
 * up. A separate count of chats, modes and words works on a finished package, so it measures one
 * language at a time.
 */
#include "content/Build.h"

#include "content/Content.h"
#include "model/ChatBuilder.h"
#include "model/RecordNrbf.h"
#include "platform/Files.h"

#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <algorithm>

#include <deque>

namespace lurova::content {
namespace {

// One selection of chats and the two files it is written to, one for each language.
struct PackageFiles {
    const char* turkish;
    const char* english;
    bool small;
};
const PackageFiles kPackages[] = {{"online.lurova", "onlineEng.lurova", false},
                                  {"smallOnline.lurova", "smallOnlineEng.lurova", true}};

// The ids of the chats that this one can lead to, through its own links and those of its answers.
// Unset links are skipped; an id may occur twice, which the caller tolerates.
std::vector<QString> linkedIds(const Sohbet& chat)
{
    std::vector<QString> ids;
    for (const auto* link : {&chat.yokSayilmaSohbeti, &chat.sayacSohbeti, &chat.kazima.kazimaSohbeti}) {
        if (*link)
            ids.push_back((*link)->GetSohbetId());
    }
    for (const CevapSohbet& answer : chat.cevaplar) {
        if (answer.sonrakiSohbetHavuzu)
            ids.push_back(answer.sonrakiSohbetHavuzu->GetSohbetId());
    }
    return ids;
}

// A breadth-first walk over indexes into content.chats(). The seeds are chats with a "mod"
// condition whose value is among the preferences' small-package modes; with no such chat the
// result is empty.
std::vector<Sohbet> smallPackageChats(const Content& content)
{
    const auto& modes = content.preferences().smallPackageMods;
    const auto& chats = content.chats();
    std::vector<bool> chosen(chats.size(), false);
    std::deque<std::size_t> pending;
    for (std::size_t index = 0; index < chats.size(); ++index) {
        for (const auto& condition : chats[index]->chat.gerekliDegiskenler) {
            // A chat may have several matching conditions; testing chosen keeps it from being
            // queued twice.
            if (condition.degiskenAdi == QLatin1String("mod") &&
                std::find(modes.begin(), modes.end(), condition.degiskenDegeri) != modes.end() &&
                !chosen[index]) {
                chosen[index] = true;
                pending.push_back(index);
            }
        }
    }
    // The chats named by a chosen one come along, so that no link of the small package is broken.
    while (!pending.empty()) {
        const Sohbet& chat = chats[pending.front()]->chat;
        pending.pop_front();
        for (const QString& id : linkedIds(chat)) {
            for (std::size_t index = 0; index < chats.size(); ++index) {
                if (!chosen[index] && chats[index]->chat.GetSohbetId() == id) {
                    // Marked when queued, not when visited, so chats that link to each other in a
                    // circle cannot keep the loop running.
                    chosen[index] = true;
                    pending.push_back(index);
                    // The first chat with the id is taken. An id that matches none is passed over
                    // here.
                    break;
                }
            }
        }
    }
    std::vector<Sohbet> small;
    // Collects by index, so the small package keeps the order of the content rather than the order
    // in which links were found.
    for (std::size_t index = 0; index < chats.size(); ++index) {
        if (chosen[index])
            small.push_back(chats[index]->chat);
    }
    return small;
}

} // namespace

// Both languages are made from the same list, so a Turkish package and its English partner cover
// the same chats.
std::vector<Package> packagesOf(const Content& content)
{
    std::vector<Sohbet> all;
    for (const auto& authored : content.chats())
        all.push_back(authored->chat);
    const std::vector<Sohbet> small = smallPackageChats(content);

    std::vector<Package> packages;
    for (const PackageFiles& files : kPackages) {
        const std::vector<Sohbet>& chats = files.small ? small : all;
        packages.push_back({files.turkish, GetSohbetDatas(chats, Language::Turkish)});
        packages.push_back({files.english, GetSohbetDatas(chats, Language::English)});
    }
    return packages;
}

PackageSummary summaryOf(const Array<OnlineSohbetData>& chats)
{
    static const QRegularExpression marker(QStringLiteral("\\|[^| ]*\\|"));
    static const QRegularExpression blank(QStringLiteral("\\s+"));
    const auto words = [&](QString text) {
        // A space takes the marker's place so that its neighbours stay apart: "a|x|b" counts as
        // two words, not one.
        text.replace(marker, QStringLiteral(" "));
        int count = 0;
        for (const QString& word : text.split(blank, Qt::SkipEmptyParts)) {
            // The keys and conditions of placeholders are not read; what they print is.
            const bool markup = word.contains(QLatin1String("{{")) || word.contains(u'=');
            // A piece with no letter or digit, such as a lone dash, is not a word: "Hello
            // {{name=x}} !" counts as one.
            if (!markup &&
                std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetterOrNumber(); }))
                ++count;
        }
        return count;
    };
    PackageSummary summary;
    QSet<QString> modes;
    // Modes are gathered in a set, since many chats may share one; the sizes of the other two
    // counts simply add up.
    for (const OnlineSohbetData& chat : chats) {
        ++summary.chats;
        for (const auto& condition : chat.gerekliDegiskenler) {
            if (condition.degiskenAdi == QLatin1String("mod"))
                modes.insert(condition.degiskenDegeri);
        }
        for (const QString& text : chat.aciklamalar)
            summary.words += words(text);
        for (const OnlineCevapSohbetData& answer : chat.cevaplar) {
            for (const QString& text : answer.cevapVaryasyonlari)
                summary.words += words(text);
        }
    }
    summary.modes = static_cast<int>(modes.size());
    return summary;
}

// A failed file does not stop the rest. Each write stands before "&& written", because the other
// order would skip the remaining files after the first failure.
bool writeBuild(const Content& content, const QString& folder)
{
    QTextStream err(stderr);
    const auto write = [&](const QString& path, const QByteArray& bytes) {
        if (writeAtomically(path, bytes))
            return true;
        err << path << ": cannot be written\n";
        return false;
    };
    bool written = true;
    for (const Package& package : packagesOf(content))
        written = write(folder + "/packages/" + package.fileName, nrbf::writeNrbf(package.chats)) && written;
    for (const auto& asset : content.assets()) {
        const std::string json = asset->json().dump(2) + '\n';
        written =
            write(folder + "/settings/" + asset->name + ".json", QByteArray::fromStdString(json)) && written;
    }
    return written;
}

} // namespace lurova::content
