// The inbox entries that come from the online database: staff broadcasts, staff answers to reviews and to
// online readings. Answers are taken into the record, the record is uploaded, and only then is each answer
// that was taken deleted online, so that none is lost between the two.
#pragma once

#include "model/RenderedText.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace lurova {

class Clock;
class CloudStorage;
class CurrentPlayerData;
class DataFolder;
class LocalizationManagerLurova;
class Random;
class RealtimeDatabaseManager;

class InboxFeeds : public QObject {
    Q_OBJECT

public:
    using OnComplete = std::function<void()>;

    // One broadcast, as staff publish it under "SystemMessages".
    struct OnlineMessage {
        enum AppType { both = 0, lurova = 1, quillora = 2, tesmari = 3 };

        QString title;
        QString titleEn;
        QString message;
        QString messageEn;
        QString iD;
        QString extension;
        qint64 destroyDate = 0;
        int type = both;

        // Nothing when the child is not a broadcast record.
        static std::optional<OnlineMessage> read(const QString& rawJson);
    };

    // One staff answer: to a review note or to an online reading.
    struct AdminAnswer {
        enum Type { onlineFal = 0, dertles = 1, ruya = 2 };

        QString answer;
        QString id;
        int type = onlineFal;

        static std::optional<AdminAnswer> read(const QString& rawJson);
        // The inbox mode of an online-reading answer; "" for an unknown type.
        QString mod() const;
    };

    struct Links {
        // The signed-in user's id; "" when nobody is.
        std::function<QString()> uid;
        // The inbox changed and should be saved and drawn again.
        std::function<void()> inboxChanged;
    };

    static constexpr int kIdLength = 8;

    InboxFeeds(RealtimeDatabaseManager& database, CloudStorage& storage, CurrentPlayerData& player,
               const LocalizationManagerLurova& language, const Clock& clock, Random& random,
               const DataFolder& dataFolder, Links links);

    // Staff answers to online readings. Applied only to the record of this run: a call made before it
    // arrived waits for it.
    void GetOnlineFal(OnComplete onComplete);
    // Broadcasts and staff answers to reviews; checks the review notes and cleans the picture folder.
    // `onFinished` runs once the review answers are handled.
    void GetOnlineSystemMessages(OnComplete onFinished);
    void InboxOnlineUpdate(OnComplete onFinished);
    Q_INVOKABLE void InboxOnlineUpdateButton();
    // Keeps a broadcast picture while its message is published and its entry is in the inbox.
    void CheckOnlineMessagesCacheFile(const QString& file, const std::vector<OnlineMessage>& onlineMessages);

    // Uploads the record and tells whether it reached the server. Without it nothing is deleted online.
    using Upload = std::function<void(std::function<void(bool reached)>)>;
    void setUpload(Upload upload) { m_upload = std::move(upload); }
    // Lights or clears the info screen's inbox dot, after the refresh button's update.
    void setInboxDot(std::function<void()> refresh) { m_refreshInboxDot = std::move(refresh); }

    // 8 characters of "acbdefhijklmnzxvwq123456789".
    static QString CreateID(Random& random);

    // Downloads a broadcast picture into the picture folder unless it is there already.
    void fetchPicture(const QString& fileName);

private:
    void readOnlineFal(OnComplete onComplete);
    void takeBroadcasts(const QString& rawJson);
    void takeReviewAnswers(const QString& rawJson, const QString& node);
    void CheckReviewNotes();
    // Uploads the record, then deletes the answers taken from `node`.
    void uploadThenDelete(const QString& node, QStringList keys);
    Moment now() const;

    RealtimeDatabaseManager& m_database;
    CloudStorage& m_storage;
    CurrentPlayerData& m_player;
    const LocalizationManagerLurova& m_language;
    const Clock& m_clock;
    Random& m_random;
    const DataFolder& m_dataFolder;
    const Links m_links;
    Upload m_upload;
    std::function<void()> m_refreshInboxDot;
    bool m_recordReached = false;
    std::vector<OnComplete> m_waitingForRecord;
};

} // namespace lurova
