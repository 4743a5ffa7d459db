// How authored chats become run-time records: the built-in conversion, the package builder and new chat ids.
#pragma once

#include "model/OnlineSohbetData.h"
#include "model/Sohbet.h"

#include <QDateTime>

#include <vector>

namespace lurova {

class Random;

// The run-time record of an authored chat with the given message texts. Answers take their English variations
// on an English interface when they have some.
OnlineSohbetData toOnlineData(const Sohbet& chat, const std::vector<QString>& texts, Language answerLanguage);

// The records of one package file, in input order. A chat without texts in the language is left out, and so
// is one whose last answer has none.
Array<OnlineSohbetData> GetSohbetDatas(const std::vector<Sohbet>& sohbets, Language language);

// A new chat id: year, month, day, minute and second, "AA", then 11 random digits.
QString CreateID(const QDateTime& now, Random& random);

} // namespace lurova
