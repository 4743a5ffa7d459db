// When the player's record is uploaded and saved: as the app loses focus or quits, a short while after the
// last upload; and a long absence rebuilds the app from its files and the online record.
#pragma once

#include <QObject>

namespace lurova {

class Clock;
class CurrentPlayerData;
class Desktop;

// What these rules need of the online record: the upload of the whole record, which also saves both files and
// dates the last upload.
class RecordUpload {
public:
    virtual ~RecordUpload() = default;

    virtual void SendDataOnline() = 0;
};

class FocusSaving : public QObject {
    Q_OBJECT

public:
    static constexpr double kFocusLossSeconds = 15;
    static constexpr double kQuitSeconds = 5;
    static constexpr double kRestartSeconds = 15 * 60;

    FocusSaving(Desktop& desktop, const Clock& clock, const CurrentPlayerData& player, RecordUpload& upload);

private:
    void focusChanged(bool hasFocus);
    void quitting();
    double secondsSinceUpload() const;
    void logUpload(const QString& moment) const;

    Desktop& m_desktop;
    const Clock& m_clock;
    const CurrentPlayerData& m_player;
    RecordUpload& m_upload;
};

} // namespace lurova
