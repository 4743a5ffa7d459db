// A named list of saved texts in the player record; the list named "son5Metin" is the inbox.
#pragma once

#include "model/Record.h"
#include "platform/Text.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

namespace lurova {

// What kind of reading an AI request was for, so that it can be asked again.
enum class FortuneType { ruya, dertles };

// The moment a record is made: the local time and the interface language it writes its date in.
struct Moment {
    QDateTime local;
    Language language = Language::Turkish;

    // Whole seconds since 1970 UTC, rounded down.
    qint64 unixSeconds() const;
};

struct RenderedText {
    struct Text {
        struct UIInformation {
            UIInformation() = default;
            // An entry made from its mode's settings: ready at `showTimeStamp` (0 at once), created now.
            static UIInformation made(QString title, qint64 showTimeStamp, const Moment& now);
            // A broadcast: its title and image file, with no times.
            static UIInformation broadcast(QString title, QString onlinePhotoID);

            QString title;
            QString onlinePhotoID;
            qint64 showTimeStamp = 0;
            qint64 firstTimeStamp = 0;
        };

        // A new empty entry, dated in Turkish when no moment is known yet.
        Text() = default;
        explicit Text(const Moment& now);
        Text(const Moment& now, QString mod, QString text);
        Text(const Moment& now, QString mod, QString text, QString photoId, QString ID,
             UIInformation uIInformation);
        Text(const Moment& now, QString mod, QString text, QString photoId, QString ID, bool isOpened,
             UIInformation uIInformation);

        QString mod;
        QString date;
        QString text;
        QString photoId;
        QString ID;
        bool isOpened = false;
        int speedUpTimes = 0;
        int priority = 0;
        bool askGptAgain = false;
        QString gptMessage;
        QString gptRequestType;
        FortuneType gptFortuneType = FortuneType::ruya;
        UIInformation uIInformation;
    };

    // An entry is shared: whoever fills it in later (an AI answer) holds it while the inbox changes.
    using Entry = std::shared_ptr<Text>;

    RenderedText() = default;
    explicit RenderedText(QString name) : name(std::move(name)) {}
    RenderedText(QString name, Text first);
    RenderedText(const Moment& now, QString name, QString mod, QString renderedText, QString photoId,
                 QString ID, Text::UIInformation uIInformation);
    RenderedText(const Moment& now, QString name, QString mod, QString renderedText, QString photoId,
                 QString ID, bool isOpened, Text::UIInformation uIInformation);

    QString name;
    // Null only in a damaged record; every reader skips a null entry.
    std::vector<Entry> renderedTexts;
};

// The creation time of an entry as the interface language writes a date and time: "29.12.2026 03:06:55".
QString entryDate(const Moment& now);

} // namespace lurova

LUROVA_ENUM(lurova::FortuneType, "ChatGptManager+FortuneType", ruya, dertles)
LUROVA_RECORD(lurova::RenderedText::Text::UIInformation, "RenderedText+Text+UIInformation", title,
              onlinePhotoID, showTimeStamp, firstTimeStamp)
LUROVA_RECORD(lurova::RenderedText::Text, "RenderedText+Text", mod, date, text, photoId, ID, isOpened,
              speedUpTimes, priority, askGptAgain, gptMessage, gptRequestType, gptFortuneType, uIInformation)
LUROVA_RECORD(lurova::RenderedText, "RenderedText", name, renderedTexts)
