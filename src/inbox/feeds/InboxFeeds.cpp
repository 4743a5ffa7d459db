/*
 * Brings three online feeds into the player's inbox: answers to the user's readings, broadcasts,
 * and staff answers to reviewed chats. InboxOnlineUpdate reads the reading answers first and, once
 * that read has ended or failed, starts the other two side by side. Reading answers wait for the
 * player record, because they are written into it. The user's own answers are deleted online only
 * after an upload has succeeded, while broadcasts stay online and are remembered by ID in the
 * local player data. Waiting review notes whose online record is gone are dropped from the inbox.
 */
#include "inbox/feeds/InboxFeeds.h"

#include "core/CurrentPlayerData.h"
#include "core/DateTimeOperations.h"
#include "core/LocalizationManagerLurova.h"
#include "core/online/CloudStorage.h"
#include "core/online/RealtimeDatabaseManager.h"
#include "model/Inbox.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/SafeNames.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <nlohmann/json.hpp>

namespace lurova {
namespace {

using Json = nlohmann::ordered_json;

// An entry waits for staff while it has this mode; takeReviewAnswers moves it on to kReviewAnswer,
// which also takes it out of reach of CheckReviewNotes.
const QString kReviewNote = QStringLiteral("adminCevapHazirlaniyor");
const QString kReviewAnswer = QStringLiteral("adminCevap");
// One name for three places: the database node of the broadcasts, the storage folder of their
// pictures and the local cache folder. Changing it moves all three.
const QString kPictureFolder = QStringLiteral("SystemMessages");

// The children of a node in the order the database gives them, each as its raw JSON; empty when the node
// holds none.
std::vector<std::pair<QString, QString>> childrenOf(const QString& rawJson)
{
    std::vector<std::pair<QString, QString>> children;
    // With exceptions off, broken or empty text parses to a discarded value, which is no object
    // and so ends as an empty list.
    const Json node = Json::parse(rawJson.toStdString(), nullptr, false);
    if (!node.is_object())
        return children;
    for (const auto& [key, value] : node.items()) {
        if (!value.is_null())
            children.emplace_back(QString::fromStdString(key), QString::fromStdString(value.dump()));
    }
    return children;
}

// A text field of a record: absent or null reads as "", any other kind makes the record unreadable.
bool readText(const Json& object, const char* key, QString& into)
{
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return true;
    if (!found->is_string())
        return false;
    into = QString::fromStdString(found->get<std::string>());
    return true;
}

template <class Number>
bool readNumber(const Json& object, const char* key, Number& into)
{
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return true;
    if (!found->is_number_integer())
        return false;
    into = found->get<Number>();
    return true;
}

// The day part of a review's database path, in local time and without leading zeros: 5 March 2024
// gives 5-3-2024. Padded numbers, or UTC near midnight, would look under another key.
QString reviewDay(qint64 milliseconds)
{
    const QDate day = DateTimeOperations::UnixTimeStampToDateTime(milliseconds).toLocalTime().date();
    return QStringLiteral("%1-%2-%3").arg(day.day()).arg(day.month()).arg(day.year());
}

} // namespace

// One field of the wrong kind rejects the whole message, so takeBroadcasts does not work with a
// half-read one; a missing field does not reject it.
std::optional<InboxFeeds::OnlineMessage> InboxFeeds::OnlineMessage::read(const QString& rawJson)
{
    const Json data = Json::parse(rawJson.toStdString(), nullptr, false);
    if (!data.is_object())
        return std::nullopt;
    OnlineMessage message;
    if (!readText(data, "title", message.title) || !readText(data, "titleEn", message.titleEn) ||
        !readText(data, "message", message.message) || !readText(data, "messageEn", message.messageEn) ||
        !readText(data, "iD", message.iD) || !readText(data, "extension", message.extension) ||
        !readNumber(data, "destroyDate", message.destroyDate) || !readNumber(data, "type", message.type))
        return std::nullopt;
    return message;
}

std::optional<InboxFeeds::AdminAnswer> InboxFeeds::AdminAnswer::read(const QString& rawJson)
{
    const Json data = Json::parse(rawJson.toStdString(), nullptr, false);
    if (!data.is_object())
        return std::nullopt;
    AdminAnswer answer;
    if (!readText(data, "answer", answer.answer) || !readText(data, "id", answer.id) ||
        !readNumber(data, "type", answer.type))
        return std::nullopt;
    return answer;
}

// An unknown type gives an empty mode rather than an error, so its answer still reaches the inbox.
QString InboxFeeds::AdminAnswer::mod() const
{
    switch (type) {
    case onlineFal:
        return QStringLiteral("onlineFalYanit");
    case dertles:
        return QStringLiteral("dertlesYanit");
    case ruya:
        return QStringLiteral("ruyaYanit");
    default:
        return {};
    }
}

InboxFeeds::InboxFeeds(RealtimeDatabaseManager& database, CloudStorage& storage, CurrentPlayerData& player,
                       const LocalizationManagerLurova& language, const Clock& clock, Random& random,
                       const DataFolder& dataFolder, Links links)
    : m_database(database), m_storage(storage), m_player(player), m_language(language), m_clock(clock),
      m_random(random), m_dataFolder(dataFolder), m_links(std::move(links))
{
    // The record read at start replaces the whole player record: answers wait until it is in place.
    connect(&m_player, &CurrentPlayerData::onUserDataReached, this, [this] {
        // Set before the waiting calls run, so that a GetOnlineFal made from one of their
        // callbacks reads at once. The list is emptied as they are taken, so a second event does
        // not serve them again.
        m_recordReached = true;
        for (OnComplete& waiting : std::exchange(m_waitingForRecord, {}))
            readOnlineFal(std::move(waiting));
    });
}

// Each character is drawn on its own, so one can repeat within an ID. The alphabet leaves out both
// o and 0.
QString InboxFeeds::CreateID(Random& random)
{
    static const QString kAlphabet = QStringLiteral("acbdefhijklmnzxvwq123456789");
    QString id;
    for (int index = 0; index < kIdLength; ++index)
        id += kAlphabet[random.integer(0, kAlphabet.size())];
    return id;
}

Moment InboxFeeds::now() const
{
    return {m_clock.now(), m_language.language()};
}

// Until the record has arrived the call is only queued and onComplete stays uncalled, so
// InboxOnlineUpdate, which is chained on it, waits as well.
void InboxFeeds::GetOnlineFal(OnComplete onComplete)
{
    if (!m_recordReached) {
        m_waitingForRecord.push_back(std::move(onComplete));
        return;
    }
    readOnlineFal(std::move(onComplete));
}

void InboxFeeds::readOnlineFal(OnComplete onComplete)
{
    const QString uid = m_links.uid ? m_links.uid() : QString();
    // Without a uid there is no node to read, yet onComplete still runs so that the rest of the
    // update goes on.
    if (uid.isEmpty()) {
        onComplete();
        return;
    }
    const QString node = QStringLiteral("OnlineFalYanitlari/") + uid;
    m_database.GetData(
        node, this,
        [this, node, onComplete](const std::optional<QString>& raw) {
            QStringList taken;
            for (const auto& [key, value] : childrenOf(raw.value_or(QString()))) {
                const auto answer = AdminAnswer::read(value);
                if (!answer) {
                    qWarning().noquote() << "Okunamayan bir fal yanıtı atlandı:" << key;
                    // The key is left out of the taken ones, so this answer stays online and is
                    // tried again at the next update.
                    continue;
                }
                RenderedText* inbox = findInbox(m_player.datas());
                RenderedText::Entry target;
                // An answer without an id must not be matched: it would hit the first entry whose
                // own ID is empty.
                if (inbox && !answer->id.isEmpty()) {
                    for (const auto& entry : inbox->renderedTexts) {
                        if (entry && entry->ID == answer->id) {
                            target = entry;
                            break;
                        }
                    }
                }
                if (target) {
                    // The answer replaces the whole text, so reading it again before its online
                    // copy is deleted does not double it. The entry counts as unread again.
                    target->text = answer->answer;
                    target->mod = answer->mod();
                    target->isOpened = false;
                } else {
                    appendToInbox(m_player.datas(),
                                  RenderedText::Text(now(), answer->mod(), answer->answer, QString(),
                                                     QString(), RenderedText::Text::UIInformation()));
                }
                taken << key;
            }
            uploadThenDelete(node, taken);
            onComplete();
        },
        [onComplete](const QString&) { onComplete(); });
}

// onFinished follows the review answers alone, so broadcasts can still arrive after it. A failed
// broadcast read does nothing, which keeps the cached pictures; treating it as an empty node would
// delete them.
void InboxFeeds::GetOnlineSystemMessages(OnComplete onFinished)
{
    m_database.GetData(
        kPictureFolder, this,
        // An empty node is no failure: nothing is published, and every cached picture goes.
        [this](const std::optional<QString>& raw) { takeBroadcasts(raw.value_or(QString())); },
        [](const QString&) {});

    const QString uid = m_links.uid ? m_links.uid() : QString();
    if (uid.isEmpty()) {
        onFinished();
    } else {
        const QString node = QStringLiteral("SohbetIncelemeleri/Yanitlar/") + uid;
        m_database.GetData(
            node, this,
            [this, node, onFinished](const std::optional<QString>& raw) {
                takeReviewAnswers(raw.value_or(QString()), node);
                onFinished();
            },
            [onFinished](const QString&) { onFinished(); });
    }
    // Does not wait for the answers requested above; the reply handler looks at the note's mode
    // again to notice one that was answered first.
    CheckReviewNotes();
}

void InboxFeeds::InboxOnlineUpdate(OnComplete onFinished)
{
    GetOnlineFal([this, onFinished] { GetOnlineSystemMessages(onFinished); });
}

void InboxFeeds::InboxOnlineUpdateButton()
{
    InboxOnlineUpdate([this] {
        if (m_refreshInboxDot)
            m_refreshInboxDot();
    });
}

void InboxFeeds::takeBroadcasts(const QString& rawJson)
{
    std::vector<OnlineMessage> all;
    bool changed = false;
    const QDateTime localNow = m_clock.now();
    for (const auto& [key, value] : childrenOf(rawJson)) {
        auto read = OnlineMessage::read(value);
        if (!read) {
            qWarning().noquote() << "Okunamayan bir sistem mesajı atlandı:" << key;
            continue;
        }
        OnlineMessage message = *read;
        // A message without an id is known by its key, so that it is taken once.
        if (message.iD.isEmpty())
            message.iD = key;
        // Recorded before the filters below: an expired broadcast that is still online counts as
        // published, so the picture of an entry already in the inbox is kept.
        all.push_back(message);
        // destroyDate is in seconds, the conversion takes milliseconds. At 10:00 an end of 10:30
        // leaves 1800000 / 3600000 = 0.5 hours and the message is taken; an end of exactly now
        // leaves 0 and it is skipped.
        const QDateTime end =
            DateTimeOperations::UnixTimeStampToDateTime(message.destroyDate * 1000).toLocalTime();
        const double hoursLeft = double(localNow.msecsTo(end)) / 3600000.0;
        const bool forThisApp = message.type == OnlineMessage::both || message.type == OnlineMessage::lurova;
        if (!forThisApp || hoursLeft <= 0) {
            qInfo().noquote() << message.iD +
                                     " ID'sine sahip mesajın tarihi geçtiği için yoksayıldı. <b>DATE:</b> " +
                                     end.toString(Qt::ISODate) + "<b>TIMESTAMO:</b> " +
                                     QString::number(message.destroyDate);
            continue;
        }
        qInfo().noquote() << "<b>DATE:</b> " + end.toString(Qt::ISODate) + "<b>TIMESTAMP:</b> " +
                                 QString::number(message.destroyDate);
        auto& received = m_player.localPlayerDatas().alinanOnlineMesajlar;
        const bool hasInbox = findInbox(m_player.datas()) != nullptr;
        // The received list counts only while there is an inbox; without one, a message taken
        // before is added again.
        if (hasInbox && std::ranges::find(received, message.iD) != received.end()) {
            qInfo().noquote()
                << message.iD + " ID'sine sahip bir mesaj daha önce zaten alındığı için mesaj yoksayıldı.";
            continue;
        }
        // The language is chosen on arrival: the entry stores the title and text of that language
        // alone.
        const bool turkish = m_language.IsTurkish();
        // The picture's name comes from outside: only a plain file name is ever looked up or fetched.
        QString picture = message.extension.isEmpty() ? QString() : message.iD + message.extension;
        // A refused name costs only the picture; the message itself is still added.
        if (!picture.isEmpty() && !isPlainFileName(picture))
            picture.clear();
        appendToInbox(m_player.datas(),
                      RenderedText::Text(now(), QString(), turkish ? message.message : message.messageEn,
                                         QString(), message.iD,
                                         RenderedText::Text::UIInformation::broadcast(
                                             turkish ? message.title : message.titleEn, picture)));
        // Kept apart from the entry, so that a message whose entry later leaves the inbox is not
        // added again at the next update.
        received.push_back(message.iD);
        changed = true;
        if (!picture.isEmpty())
            fetchPicture(picture);
    }
    if (changed && m_links.inboxChanged)
        m_links.inboxChanged();

    // Comes after the loop, because a picture stays only if its entry is in the inbox: swept
    // earlier, an already cached picture of a message just being added would be deleted.
    const QDir folder(m_dataFolder.path(kPictureFolder));
    if (folder.exists()) {
        for (const QString& file : folder.entryList(QDir::Files))
            CheckOnlineMessagesCacheFile(file, all);
    }
}

void InboxFeeds::fetchPicture(const QString& fileName)
{
    QDir().mkpath(m_dataFolder.path(kPictureFolder));
    const QString local = m_dataFolder.path(kPictureFolder + QLatin1Char('/') + fileName);
    // The name is the only test, so a picture changed online needs a new name to be fetched while
    // the old one is cached.
    if (QFileInfo::exists(local))
        return;
    m_storage.download(kPictureFolder + QLatin1Char('/') + fileName, local, this, {},
                       [this](const QString& error) {
                           // The entry went in before its picture came, so the inbox has to be
                           // drawn again; a failed download leaves it as it is.
                           if (error.isEmpty() && m_links.inboxChanged)
                               m_links.inboxChanged();
                       });
}

void InboxFeeds::CheckOnlineMessagesCacheFile(const QString& file,
                                              const std::vector<OnlineMessage>& onlineMessages)
{
    // Drops the last suffix only: abc.v2.png gives abc.v2, so an ID with a dot in it still
    // matches.
    const QString id = QFileInfo(file).completeBaseName();
    const bool published =
        std::ranges::any_of(onlineMessages, [&](const OnlineMessage& m) { return m.iD == id; });
    bool inInbox = false;
    if (const RenderedText* inbox = findInbox(m_player.datas())) {
        inInbox = std::ranges::any_of(
            inbox->renderedTexts, [&](const RenderedText::Entry& entry) { return entry && entry->ID == id; });
    }
    // Both are needed: a picture goes when its message is withdrawn online, even if the entry
    // remains, and also when the entry is gone while the message is still published.
    if (published && inInbox)
        return;
    QFile::remove(m_dataFolder.path(kPictureFolder + QLatin1Char('/') + QFileInfo(file).fileName()));
    qInfo().noquote() << "Suresi gecen bir mesajin fotografi bulundugu icin fotogra silindi ID: " + id;
}

void InboxFeeds::takeReviewAnswers(const QString& rawJson, const QString& node)
{
    QStringList taken;
    for (const auto& [key, value] : childrenOf(rawJson)) {
        const auto answer = AdminAnswer::read(value);
        if (!answer) {
            qWarning().noquote() << "Okunamayan bir inceleme yanıtı atlandı:" << key;
            continue;
        }
        RenderedText::Entry target;
        if (RenderedText* inbox = findInbox(m_player.datas()); inbox && !answer->id.isEmpty()) {
            for (const auto& entry : inbox->renderedTexts) {
                if (entry && entry->ID == answer->id) {
                    target = entry;
                    break;
                }
            }
        }
        // Unlike a reading answer, this one goes below the text already there, under a heading.
        // The new mode ends the note's wait.
        if (target) {
            target->text += QStringLiteral("\n\n<b>CEVAP</b>\n") + answer->answer;
            target->mod = kReviewAnswer;
            target->isOpened = false;
        } else {
            appendToInbox(m_player.datas(),
                          RenderedText::Text(now(), kReviewAnswer, answer->answer, QString(), QString(),
                                             RenderedText::Text::UIInformation()));
        }
        taken << key;
    }
    uploadThenDelete(node, taken);
}

void InboxFeeds::uploadThenDelete(const QString& node, QStringList keys)
{
    if (keys.isEmpty())
        return;
    // Raised even when no upload is set; the keys then simply stay online.
    if (m_links.inboxChanged)
        m_links.inboxChanged();
    if (!m_upload)
        return;
    // An answer stays online until the record that holds it has reached the server.
    m_upload([this, node, keys](bool reached) {
        if (!reached)
            return;
        // Writing null removes a node from the database. Only the keys taken in are cleared, so an
        // unreadable answer, or one that arrived since the read, remains.
        for (const QString& key : keys)
            m_database.SetData(node + QLatin1Char('/') + key, QStringLiteral("null"));
    });
}

// Asks for the online record of each waiting note and drops the note when that record is gone. An
// ID that cannot be a database key is passed over, because it becomes the last part of the path.
void InboxFeeds::CheckReviewNotes()
{
    RenderedText* inbox = findInbox(m_player.datas());
    if (!inbox)
        return;
    for (const RenderedText::Entry& entry : inbox->renderedTexts) {
        if (!entry || entry->mod != kReviewNote || !isDatabaseKey(entry->ID))
            continue;
        qInfo().noquote() << "<color=yellow><b>Sohbet inceleme kontrol ediliyor!!!</b></color>";
        // The day comes from the entry's own first time stamp, not from today: a note of 5 March
        // 2024 with the ID abc is looked up under 5-3-2024/abc.
        const QString path = QStringLiteral("SohbetIncelemeleri/TariheGore/") +
                             reviewDay(entry->uIInformation.firstTimeStamp) + QLatin1Char('/') + entry->ID;
        // The entry is held weakly, since it can leave the inbox before the reply comes; the lock
        // then fails and nothing is done.
        m_database.GetData(
            path, this,
            [this, held = std::weak_ptr<RenderedText::Text>(entry)](const std::optional<QString>& raw) {
                const auto note = held.lock();
                // An absent record becomes empty text, which parses to no object: that is the sign
                // that the review was deleted.
                const Json record = Json::parse(raw.value_or(QString()).toStdString(), nullptr, false);
                // Only a note that still waits goes: one that an answer has reached in the meantime stays.
                if (!note || record.is_object() || note->mod != kReviewNote)
                    return;
                qInfo().noquote() << "Silinmis admin yaniti bulundu!: " + note->ID;
                // Looked up again rather than carried over from the loop, so the erase works on
                // the inbox as it is when the reply comes.
                if (RenderedText* list = findInbox(m_player.datas())) {
                    std::erase(list->renderedTexts, note);
                    if (m_links.inboxChanged)
                        m_links.inboxChanged();
                }
            },
            [](const QString&) {
                // A failed read says nothing about whether the record exists, so the note stays
                // and is checked again at the next update.
                qWarning().noquote()
                    << "Silinmis admin sohbet incelemeri kontrol edilirken hata meydana geldi";
            });
    }
}

} // namespace lurova
