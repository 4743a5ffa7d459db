// The review of a message in the focus panel: one to five stars and a comment. Sending files the review
// twice online, under its day and under its chat, and leaves a note in the inbox where the staff's answer
// will arrive.
#pragma once

#include "core/kit/MenuContent.h"
#include "inbox/notify/InAppPopUp.h"
#include "model/FocusPanelData.h"

#include <QColor>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace lurova {

class Clock;
class CurrentPlayerData;
class DateTimeOperations;
class FrameLoop;
class LocalizationManagerLurova;
class Random;
class RealtimeDatabaseManager;

class InAppReview : public lurova::SlideMenuContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int currentGivenStars READ currentGivenStars NOTIFY changed)
    Q_PROPERTY(QList<QColor> starColors READ starColors NOTIFY changed)
    Q_PROPERTY(QString starReaction READ starReaction NOTIFY changed)
    Q_PROPERTY(QColor starReactionColor READ starReactionColor NOTIFY changed)
    Q_PROPERTY(QString comment READ comment WRITE setComment NOTIFY changed)
    Q_PROPERTY(bool sending READ sending NOTIFY changed)
    Q_PROPERTY(lurova::InAppPopUp* popUp READ popUp NOTIFY changed)

public:
    static constexpr int kStars = 5;
    static inline const QColor kFirstStarColor = QColor(0xF2, 0x87, 0x7B);
    static inline const QColor kLastStarColor = QColor(0xE8, 0xC1, 0x70);
    static inline const QString kAlphabet = QStringLiteral("abcdefghijlmnoprstuvyzwxq123456789");

    // The record written online, field by field in this order.
    struct SohbetInceleme {
        QString incelemeID;
        QString userID;
        QString userName;
        QString appVersion;
        QString platform;
        QString sohbetID;
        QString sohbetMetni;
        QString inceleme;
        int yildiz = 1;
        qint64 unixTimeStamp = 0;

        QByteArray toJson() const;
    };

    struct Services {
        RealtimeDatabaseManager& database;
        CurrentPlayerData& player;
        const LocalizationManagerLurova& language;
        const Clock& clock;
        const DateTimeOperations& dates;
        Random& random;
        FrameLoop& loop;
        std::function<QString(const QString&)> templates;
        std::function<QString()> uid;
        // The inbox has a new note.
        std::function<void()> inboxChanged;
    };

    using SlideMenuContent::SlideMenuContent;

    using Reactions = std::array<QString, 5>;

    // The message under review: its chat and its text; `reactions` are the texts of one to five stars.
    void Init(Services services, Reactions reactions, QString sohbetId, QString sohbetText);
    // One reaction for each number of stars, drawn from the authored lists of the language; drawn once, they
    // hold for the run.
    static Reactions drawReactions(const ZoomPanelData& reactions, bool turkish, Random& random,
                                   const std::function<QString(const QString&)>& templates);

    Q_INVOKABLE void ClickStar(int index);
    Q_INVOKABLE void SendReview();
    Q_INVOKABLE void ClearPanel();
    Q_INVOKABLE void ClosePanel() { Close(); }

    int currentGivenStars() const { return m_currentGivenStars; }
    QList<QColor> starColors() const { return m_starColors; }
    QString starReaction() const { return m_starReaction; }
    QColor starReactionColor() const { return m_starReactionColor; }
    QString comment() const { return m_comment; }
    void setComment(const QString& comment);
    bool sending() const { return m_sending; }
    InAppPopUp* popUp() const { return m_popUp.get(); }

    // Day, month and year without leading zeros or separators, then six characters of the alphabet.
    static QString reviewId(const QDate& day, Random& random);
    // The colour of each star when `chosen` of them are filled: a gradient of hue, white when empty.
    static QList<QColor> SetStarsColor(int chosen, int count = kStars);

signals:
    void changed();
    // Both copies of the review are filed.
    void sent(const QString& reviewId);

private:
    std::optional<Services> m_services;
    // A review that has not been filed whole yet: its id, its stamp, its record as sent, and whether the
    // copy under the day is in.
    struct Unfiled {
        QString id;
        qint64 stamp = 0;
        QString json;
        bool dayFiled = false;
    };
    std::optional<Unfiled> m_unfiled;
    std::unique_ptr<InAppPopUp> m_popUp;
    Reactions m_starReactions;
    QString m_sohbetId;
    QString m_sohbetText;
    int m_currentGivenStars = 0;
    QList<QColor> m_starColors = SetStarsColor(0);
    QString m_starReaction;
    QColor m_starReactionColor = Qt::white;
    QString m_comment;
    bool m_sending = false;
};

} // namespace lurova
