// A profile value as a key of the online statistics: blanks as "_", accents dropped, nothing but ASCII
// letters, digits and "_" left.
#pragma once

#include <QString>

namespace lurova {

QString GetOnlineKey(const QString& value);

} // namespace lurova
