// The quick menus' texts are authored once, in Turkish, and also key the daily quotas; an English interface
// shows them through the English pair table.
#pragma once

#include <QString>

namespace lurova {

class CurrentPlayerData;
class LocalizationManagerLurova;

QString menuTitle(const QString& title, const CurrentPlayerData& player,
                  const LocalizationManagerLurova& language);

} // namespace lurova
