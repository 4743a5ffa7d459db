/*
 * Builds inbox entries and the lists that hold them. Every constructor that takes a Moment gets
 * its date through entryDate, so the date text is fixed once, in the language of that moment, and
 * does not follow a later change of language. The list constructors that take a Moment build a
 * Text first and hand it to the constructor that wraps it as the sole shared entry. UIInformation
 * is made separately, by one of its two factories, and moved in.
 */
#include "model/RenderedText.h"

namespace lurova {

qint64 Moment::unixSeconds() const
{
    const qint64 ms = local.toMSecsSinceEpoch();
    // Integer division drops the fraction towards zero, which would round times before 1970 up;
    // adding 999 to the positive amount first rounds them down. -1 ms gives -(1000 / 1000) = -1,
    // and -1000 ms gives -(1999 / 1000) = -1 as well.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

QString entryDate(const Moment& now)
{
    // AP turns h into a 12-hour clock, so 15:06:55 reads 3:06:55 PM; a language other than English
    // gets the 24-hour form.
    return now.local.toString(now.language == Language::English ? QStringLiteral("M/d/yyyy h:mm:ss AP")
                                                                : QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

RenderedText::Text::UIInformation RenderedText::Text::UIInformation::made(QString title, qint64 showTimeStamp,
                                                                          const Moment& now)
{
    UIInformation information;
    information.title = std::move(title);
    information.showTimeStamp = showTimeStamp;
    information.firstTimeStamp = now.unixSeconds();
    return information;
}

RenderedText::Text::UIInformation RenderedText::Text::UIInformation::broadcast(QString title,
                                                                               QString onlinePhotoID)
{
    UIInformation information;
    information.title = std::move(title);
    information.onlinePhotoID = std::move(onlinePhotoID);
    return information;
}

RenderedText::Text::Text(const Moment& now) : date(entryDate(now)) {}

// In each initialiser the inner name is the parameter, so the move takes from the argument and not
// from the member being built.
RenderedText::Text::Text(const Moment& now, QString mod, QString text)
    : mod(std::move(mod)), date(entryDate(now)), text(std::move(text))
{}

RenderedText::Text::Text(const Moment& now, QString mod, QString text, QString photoId, QString ID,
                         UIInformation uIInformation)
    : Text(now, std::move(mod), std::move(text), std::move(photoId), std::move(ID), false,
           std::move(uIInformation))
{}

RenderedText::Text::Text(const Moment& now, QString mod, QString text, QString photoId, QString ID,
                         bool isOpened, UIInformation uIInformation)
    : mod(std::move(mod)), date(entryDate(now)), text(std::move(text)), photoId(std::move(photoId)),
      ID(std::move(ID)), isOpened(isOpened), uIInformation(std::move(uIInformation))
{}

RenderedText::RenderedText(QString name, Text first) : name(std::move(name))
{
    renderedTexts.push_back(std::make_shared<Text>(std::move(first)));
}

RenderedText::RenderedText(const Moment& now, QString name, QString mod, QString renderedText,
                           QString photoId, QString ID, Text::UIInformation uIInformation)
    : RenderedText(std::move(name), Text(now, std::move(mod), std::move(renderedText), std::move(photoId),
                                         std::move(ID), std::move(uIInformation)))
{}

RenderedText::RenderedText(const Moment& now, QString name, QString mod, QString renderedText,
                           QString photoId, QString ID, bool isOpened, Text::UIInformation uIInformation)
    : RenderedText(std::move(name), Text(now, std::move(mod), std::move(renderedText), std::move(photoId),
                                         std::move(ID), isOpened, std::move(uIInformation)))
{}

} // namespace lurova
