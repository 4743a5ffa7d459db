/*
 * Decides, from the time since the player's record last went online, whether a focus change or a
 * quit should act. Both handlers measure that one age with secondsSinceUpload and compare it with
 * their own limit. Losing focus or quitting uploads once the age reaches the limit, while
 * regaining focus after a long age restarts the app and uploads nothing.
 */
#include "core/FocusSaving.h"

#include "core/CurrentPlayerData.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"

#include <QDebug>

namespace lurova {

FocusSaving::FocusSaving(Desktop& desktop, const Clock& clock, const CurrentPlayerData& player,
                         RecordUpload& upload)
    : m_desktop(desktop), m_clock(clock), m_player(player), m_upload(upload)
{
    connect(&desktop, &Desktop::focusChanged, this, &FocusSaving::focusChanged);
    connect(&desktop, &Desktop::quitting, this, &FocusSaving::quitting);
}

void FocusSaving::focusChanged(bool hasFocus)
{
    const double elapsed = secondsSinceUpload();
    if (hasFocus) {
        // Whatever changed meanwhile is read afresh from the files and the online record.
        if (elapsed >= kRestartSeconds)
            m_desktop.restart();
        return;
    }
    // An age of 14.999 s is still skipped, and 15 s uploads.
    if (elapsed < kFocusLossSeconds) {
        qInfo().noquote() << "Son fokus kaybındaki kontrolün üzerinden yeterince zaman geçmediği için tekrar "
                             "kontrol edilmedi: " +
                                 QString::number(elapsed);
        return;
    }
    m_upload.SendDataOnline();
    logUpload(QStringLiteral("Odak kaybında"));
}

void FocusSaving::quitting()
{
    // The limit is shorter than on focus loss: quitting 10 s after an upload writes again, 3 s
    // after it does not.
    if (secondsSinceUpload() < kQuitSeconds) {
        qInfo().noquote() << "Kullanıcı kaydı kapanışta yeniden yazılmadı: odak kaybında az önce yazılmıştı.";
        return;
    }
    m_upload.SendDataOnline();
    logUpload(QStringLiteral("Kapanışta"));
}

// The upload writes nothing before the online record of this run is in place, and the log says so.
void FocusSaving::logUpload(const QString& moment) const
{
    if (m_player.isAbleToWriteDataOnline())
        qInfo().noquote() << moment + " kullanıcı kaydı çevrimiçi veritabanına yazıldı.";
    else
        qInfo().noquote() << moment +
                                 " kullanıcı kaydı yazılmadı: bu açılışın çevrimiçi kaydı henüz okunmadı.";
}

double FocusSaving::secondsSinceUpload() const
{
    // Dividing as double keeps the fraction. QDateTime::msecsTo gives 0 for an invalid date, which
    // reads as an upload just made.
    return double(m_player.lastOnlineSave.msecsTo(m_clock.now())) / 1000;
}

} // namespace lurova
