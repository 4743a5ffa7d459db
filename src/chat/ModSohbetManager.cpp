/*
 * Sorts chats into numbered buckets per mode and hands the picker the highest-numbered bucket that
 * still holds some. ChooseSohbetList gives out a copy of that bucket, and the examined chats come
 * back through MoveForwardChoosenSohbetler, which marks their places as taken and adds them to the
 * second pass. Taken places stay in a list until it is compacted, so code that walks the chats
 * themselves compacts first, while counts go through size(). Package reads run in the background,
 * and a result that is applied rebuilds the lists from nothing, so the division into fresh and
 * used chats starts over.
 */
#include "chat/ModSohbetManager.h"

#include "core/CurrentPlayerData.h"
#include "core/SaveData.h"
#include "platform/Async.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace lurova {
namespace {

const QString kModCondition = QStringLiteral("mod");
const QString kLoadedLog =
    QStringLiteral("<color=green><b>Online fallari olusturma islemi tamamlandi!</b></color>");

using Priority = Sohbet::SohbetOnceligi;

// Counts every condition, the "mod" one included, so a chat that AddMods places has a count of at
// least 1.
int conditionCount(const OnlineSohbetData& chat)
{
    return static_cast<int>(chat.gerekliDegiskenler.size());
}

// Keeps the pass free of empty buckets at its end; false once no bucket is left.
bool trimEmptyBuckets(ModSohbetManager::ModSohbetRepetitions& pass)
{
    // Only the tail is cut. An empty bucket in the middle has to stay, because removing it would
    // shift the index, and so the number, of those above it.
    while (!pass.modSohbetler.empty() && pass.modSohbetler.back().empty())
        pass.modSohbetler.pop_back();
    return !pass.modSohbetler.empty();
}

void compactEntry(ModSohbetManager::ModSohbetMods& entry)
{
    for (auto& pass : entry.passes)
        for (auto& bucket : pass.modSohbetler)
            bucket.compact();
}

} // namespace

bool ModSohbetManager::ModSohbet::take(const OnlineSohbetData* chat, int position)
{
    // The flags are sized on demand: compact() clears them and append() does not touch them, so
    // they can be shorter than the list when a take begins.
    if (m_taken.size() != sohbetler.size())
        m_taken.resize(sohbetler.size(), false);
    const auto at = static_cast<size_t>(position);
    // The sign is tested before the index is used, since a negative position turns into a huge
    // size_t. The pointer comparison makes sure the place still holds the same record.
    if (position >= 0 && at < sohbetler.size() && !m_taken[at] && sohbetler[at].get() == chat) {
        m_taken[at] = true;
        ++m_moved;
        return true;
    }
    // The list changed since the picker copied it: the record itself tells its place.
    for (size_t i = 0; i < sohbetler.size(); ++i)
        if (!m_taken[i] && sohbetler[i].get() == chat) {
            m_taken[i] = true;
            ++m_moved;
            return true;
        }
    // A chat whose places are all taken ends up here, so reporting it twice in one batch moves it
    // once if the bucket holds it once.
    return false;
}

void ModSohbetManager::ModSohbet::compact()
{
    if (m_moved == 0)
        return;
    ChatCollection kept;
    // size() already leaves out the taken places, so this is exactly the number of chats that
    // remain.
    kept.reserve(size());
    for (size_t i = 0; i < sohbetler.size(); ++i)
        if (!m_taken[i])
            kept.push_back(std::move(sohbetler[i]));
    sohbetler = std::move(kept);
    // The flags belong to the old positions and must go together with the old list; otherwise they
    // would hide chats that slid into those places.
    m_taken.clear();
    m_moved = 0;
}

const std::vector<ModSohbetManager::ModSohbetMods>& ModSohbetManager::mods()
{
    for (auto& entry : m_mods)
        compactEntry(entry);
    return m_mods;
}

ModSohbetManager::ModSohbetManager(CurrentPlayerData& playerData, ChatFlow& flow, Files files)
    : m_playerData(playerData), m_flow(flow), m_files(std::move(files))
{}

int ModSohbetManager::bucketAtLoad(const OnlineSohbetData& chat)
{
    // With 2 conditions the result is 205 for ilk_1, 105 for ilk_2, 5 for normal and 0 for son.
    // More conditions mean a higher bucket within a class, and the classes stay apart as long as a
    // chat has fewer than 100 conditions.
    const int n = conditionCount(chat);
    switch (chat.oncelik) {
    case Priority::ilk_1:
        return n + 2 * maxVariableCount + 3;
    case Priority::ilk_2:
        return n + maxVariableCount + 3;
    case Priority::normal:
        return n + 3;
    case Priority::son:
        return 0;
    }
    return n + 3;
}

int ModSohbetManager::bucketOnMove(const OnlineSohbetData& chat)
{
    // Only the son class changes its number on the move: with 2 conditions it goes from bucket 0
    // to bucket 2 of the used pass. The other classes keep the number they had at load.
    return chat.oncelik == Priority::son ? conditionCount(chat) : bucketAtLoad(chat);
}

void ModSohbetManager::AddMods(const ChatCollection& tumSohbetler)
{
    for (const SharedChat& chat : tumSohbetler) {
        if (!chat)
            continue;
        // The loop goes on after a match, so a chat with conditions for two modes is placed in
        // both entries, which share the one record.
        for (const auto& condition : chat->gerekliDegiskenler) {
            if (condition.degiskenAdi != kModCondition)
                continue;
            auto entry = std::find_if(m_mods.begin(), m_mods.end(), [&](const ModSohbetMods& mods) {
                return mods.mod == condition.degiskenDegeri;
            });
            if (entry == m_mods.end()) {
                m_mods.push_back({condition.degiskenDegeri, {ModSohbetRepetitions{}}});
                entry = std::prev(m_mods.end());
            }
            if (entry->passes.empty())
                entry->passes.emplace_back();
            auto& buckets = entry->passes.front().modSohbetler;
            const auto bucket = static_cast<size_t>(bucketAtLoad(*chat));
            // Buckets are made up to the number needed, so lower ones may be empty. The bucket
            // just filled is never an empty tail.
            if (buckets.size() < bucket + 1)
                buckets.resize(bucket + 1);
            buckets[bucket].append(chat);
        }
    }
}

void ModSohbetManager::replaceMods(const ChatCollection& tumSohbetler)
{
    m_onlineSohbetCache = tumSohbetler;
    // AddMods only appends. Without the clear, a second load would place every chat again beside
    // its first copy.
    m_mods.clear();
    AddMods(tumSohbetler);
}

ModSohbetManager::ModSohbetMods* ModSohbetManager::currentEntry()
{
    const QString mod = m_playerData.Mod();
    // AddMods merges by mode, so at most one entry matches. The pointer returned leads into m_mods
    // and does not outlive a call that adds entries or clears them.
    const auto entry = std::find_if(m_mods.begin(), m_mods.end(),
                                    [&](const ModSohbetMods& mods) { return mods.mod == mod; });
    return entry == m_mods.end() ? nullptr : &*entry;
}

const ModSohbetManager::ModSohbetMods* ModSohbetManager::currentEntry() const
{
    return const_cast<ModSohbetManager*>(this)->currentEntry();
}

ChatCollection ModSohbetManager::ChooseSohbetList()
{
    ModSohbetMods* entry = currentEntry();
    if (!entry || entry->passes.empty())
        return {};
    auto& fresh = entry->passes.front();
    if (fresh.modSohbetler.empty() || fresh.modSohbetler.back().empty()) {
        // When the whole fresh pass is used up, erasing it moves the used pass to the front, and
        // the same call goes on to draw from it.
        if (!trimEmptyBuckets(fresh))
            entry->passes.erase(entry->passes.begin());
    }
    if (entry->passes.empty() || entry->passes.front().modSohbetler.empty())
        return {};
    ModSohbet& current = entry->passes.front().modSohbetler.back();
    // Compacting before the copy makes positions in the copy equal to positions in the bucket,
    // which lets take() find a chat at the first try.
    current.compact();
    return current.sohbetler;
}

int ModSohbetManager::TotalSohbetElementCount() const
{
    const ModSohbetMods* entry = currentEntry();
    if (!entry)
        return 0;
    int buckets = 0;
    int chats = 0;
    // Just the fresh and the used pass count; a further pass would not enter the budget.
    const size_t passes = std::min<size_t>(entry->passes.size(), 2);
    for (size_t pass = 0; pass < passes; ++pass)
        for (const ModSohbet& bucket : entry->passes[pass].modSohbetler)
            if (!bucket.empty()) {
                ++buckets;
                chats += static_cast<int>(bucket.size());
            }
    const int budget = 2 * buckets;
    // For example, 5 buckets with 80 chats give 10, 5 buckets with 120 chats give 200, and 110
    // buckets with 120 chats give 220.
    return chats > 100 && budget < 200 ? 200 : budget;
}

void ModSohbetManager::MoveForwardChoosenSohbetler(const std::vector<Examined>& examined)
{
    ModSohbetMods* entry = currentEntry();
    if (!entry || entry->passes.empty() || entry->passes.front().modSohbetler.empty() || examined.empty())
        return;
    // This reference stays valid when a pass is added below: the passes may be relocated, but the
    // inner vector keeps its storage when it is moved.
    ModSohbet& current = entry->passes.front().modSohbetler.back();
    for (const auto& [chat, position] : examined) {
        if (!chat || current.empty() || !current.take(chat.get(), position))
            continue;
        if (entry->passes.size() < 2)
            entry->passes.emplace_back();
        auto& used = entry->passes[1].modSohbetler;
        const auto bucket = static_cast<size_t>(bucketOnMove(*chat));
        if (used.size() < bucket + 1)
            used.resize(bucket + 1);
        used[bucket].append(chat);
        // This happens at most once per call, because an empty bucket makes the loop skip the
        // remaining chats.
        if (current.empty())
            --m_flow.modListSohbetCount;
    }
    // The pass is looked up again because adding the used pass may have relocated the passes. One
    // bucket at most is dropped here; empty ones below it are trimmed by the next
    // ChooseSohbetList.
    auto& fresh = entry->passes.front();
    if (fresh.modSohbetler.back().empty()) {
        fresh.modSohbetler.pop_back();
        if (fresh.modSohbetler.empty())
            entry->passes.erase(entry->passes.begin());
    }
}

int ModSohbetManager::TekrarDegiskenleriniSifirla()
{
    const QString mod = m_playerData.Mod();
    ModSohbetMods* entry = currentEntry();
    // A mode name with a capital letter in it is left alone and reports 0.
    if (!entry || mod != mod.toLower())
        return 0;
    // A moved chat stands in both passes until its old place is dropped, so without this step it
    // would be visited twice.
    compactEntry(*entry);
    auto& seen = m_playerData.localPlayerDatas().dahaOnceGelenSohbetler;
    int forgotten = 0;
    for (const auto& pass : entry->passes)
        for (const auto& bucket : pass.modSohbetler)
            for (const SharedChat& chat : bucket.sohbetler)
                if (const auto found = std::find(seen.begin(), seen.end(), chat->ID); found != seen.end()) {
                    seen.erase(found);
                    ++forgotten;
                }
    return forgotten;
}

void ModSohbetManager::CombineSohbetCategory()
{
    const QString mod = m_playerData.Mod();
    ModSohbetMods* entry = currentEntry();
    if (!entry || mod != mod.toLower() || entry->passes.empty())
        return;
    // Buckets are moved over whole, so the taken places are dropped beforehand.
    compactEntry(*entry);
    auto& first = entry->passes.front().modSohbetler;
    for (size_t pass = 1; pass < entry->passes.size(); ++pass) {
        auto& buckets = entry->passes[pass].modSohbetler;
        // The later buckets go behind the first pass's own and are therefore drawn first: with 6
        // buckets in front, bucket 5 of the second pass lands at index 11.
        first.insert(first.end(), std::make_move_iterator(buckets.begin()),
                     std::make_move_iterator(buckets.end()));
        buckets.clear();
    }
    // The second pass stays, now empty, and takes the examined chats again.
    while (entry->passes.size() >= 3)
        entry->passes.pop_back();
}

void ModSohbetManager::OnlineFallariYukle(bool callBack, bool skipSmallPackage, bool skipMainPackage)
{
    // Both paths are settled before any background work starts, and each worker gets its path by
    // value and uses no member of this object.
    const QString mainPath = m_files.path(m_files.mainName());
    const QString smallPath = m_files.path(m_files.smallName());

    auto readMain = [this, callBack, skipSmallPackage, skipMainPackage, mainPath] {
        if (callBack)
            emit m_playerData.onlineDatabaseLoadEvent();
        // The announcement above has gone out by now even if the main package is skipped; loaded()
        // is not emitted on this way.
        if (skipMainPackage) {
            qInfo().noquote() << kLoadedLog;
            return;
        }
        runInBackground([mainPath] { return SaveData::LoadOnlineSohbets(mainPath); }, this,
                        [this, mainPath](ChatCollection chats) { applyMain(chats, mainPath); });
        Q_UNUSED(skipSmallPackage);
    };

    if (skipSmallPackage) {
        readMain();
        return;
    }
    runInBackground([smallPath] { return SaveData::LoadOnlineSohbets(smallPath); }, this,
                    [this, readMain](ChatCollection chats) {
                        // The main package already holds everything the small one has.
                        // A second read of the small package, which the start-up may ask for before the
                        // first main one is in, replaces the first rather than placing its chats twice.
                        if (!m_mainApplied) {
                            replaceMods(chats);
                            emit loaded();
                        }
                        readMain();
                    });
}

void ModSohbetManager::applyMain(const ChatCollection& chats, const QString& path)
{
    if (chats.empty()) {
        // An unreadable package would leave every mode without chats: keep what the small one gave. A
        // downloaded file is dropped, so that it is fetched again, and the one that ships with the app stands
        // in meanwhile; the shipped file itself is never touched.
        qWarning().noquote() << "<color=red><b>Online fallar okunamadi:</b></color>"
                             << QFileInfo(path).fileName();
        // The retry comes back with the shipped path itself, so the comparison below ends the
        // chain after one fallback even if that file gives no chats either.
        const QString shipped = m_files.shippedPath ? m_files.shippedPath(m_files.mainName()) : QString();
        if (shipped.isEmpty() || QFileInfo(shipped) == QFileInfo(path))
            return;
        QFile::remove(path);
        runInBackground([shipped] { return SaveData::LoadOnlineSohbets(shipped); }, this,
                        [this, shipped](ChatCollection fallback) { applyMain(fallback, shipped); });
        return;
    }
    // The flags and the lists are set before the signals, so a directly connected slot sees the
    // finished state. The downloaded flag is also set when the chats came from the shipped file.
    m_mainApplied = true;
    m_playerData.isMainOnlineDataDownloaded = true;
    replaceMods(chats);
    qInfo().noquote() << kLoadedLog;
    emit loaded();
    emit m_playerData.contentStateChanged();
}

void ModSohbetManager::OnlineFallariYukle(const ChatCollection& cache)
{
    // The lists are not cleared here, so these chats join whatever is already placed, and
    // m_mainApplied keeps its value.
    m_onlineSohbetCache = cache;
    AddMods(cache);
    emit m_playerData.onlineDatabaseLoadEvent();
    qInfo().noquote()
        << "<color=yellow><b>Online fallar yerel cache dosyasindan basari ile yuklandi!</b></color>";
    emit loaded();
}

} // namespace lurova
