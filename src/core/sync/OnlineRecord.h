// The player record mirrored whole under the signed-in account: read once at start, uploaded as the app loses
// focus, quits or signs out. Its arrival is what the rest of the start waits for.
#pragma once

#include "core/FocusSaving.h"
#include "platform/Routine.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace lurova {

class AuthClient;
class Clock;
class CurrentPlayerData;
class Desktop;
class FrameLoop;
class RealtimeDatabaseManager;

class OnlineRecord : public QObject, public RecordUpload {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool panelCouldNotBeReached READ panelCouldNotBeReached NOTIFY panelChanged)

public:
    static constexpr double kAnswerSeconds = 30;
    // How long a quit or a sign-out waits for the uploads still on their way.
    static constexpr double kUploadWaitSeconds = 5;

    // What an awaited upload reports: whether a write was sent, and whether it reached the server.
    struct Outcome {
        bool sent = false;
        bool ok = false;
        QString error;
    };
    using Uploaded = std::function<void(const Outcome& outcome)>;

    OnlineRecord(FrameLoop& loop, const Clock& clock, Desktop& desktop, CurrentPlayerData& player,
                 RealtimeDatabaseManager& database, AuthClient& accounts);

    // Reads the account's record; gives up waiting after 30 s and lets the start go on with the local one.
    Routine GetUserDataOnline();
    void SendDataOnline() override;
    // The same, told when the write is answered; a skipped upload reports at once, unsent.
    void SendDataOnline(Uploaded uploaded);
    void GetAdminInformations();
    void DeleteAdminInfo();

    bool panelCouldNotBeReached() const { return m_couldNotBeReached; }
    Q_INVOKABLE void hideCouldNotBeReached();
    int uploadsInFlight() const { return m_inFlight; }

    // The administrator key of an e-mail address: without its at signs and full stops.
    static QString adminKey(const QString& email);

signals:
    void panelChanged();
    // The record of this run is in place: the release gates may be read.
    void recordReached();
    // The read failed: the player state's own timed rules stop.
    void readFailed();
    // The read has been asked for: the content package version may be read beside it.
    void readStarted();

private:
    void reached(const std::optional<QString>& rawJson);
    void failed(const QString& reason, bool logged);
    void setCouldNotBeReached(bool shown);
    Routine waitForUploadsAtQuit();

    FrameLoop& m_loop;
    const Clock& m_clock;
    Desktop& m_desktop;
    CurrentPlayerData& m_player;
    RealtimeDatabaseManager& m_database;
    AuthClient& m_accounts;
    bool m_couldNotBeReached = false;
    int m_inFlight = 0;
    RoutineGroup m_routines;
};

} // namespace lurova
