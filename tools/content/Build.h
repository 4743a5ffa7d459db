// What `build` makes of the content: the four package files and one JSON file per settings asset.
#pragma once

#include "model/OnlineSohbetData.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace lurova::content {

class Content;

struct Package {
    QString fileName;
    Array<OnlineSohbetData> chats;
};

// The main packages hold every chat; the small ones the chats of the preferences' small-package modes and the
// chats that those link to, so that the first screens run before the main package arrives.
std::vector<Package> packagesOf(const Content& content);

// What a main package holds, as `check` reports it for each language.
struct PackageSummary {
    int chats = 0;
    int modes = 0;
    int words = 0;
};
// Modes are the distinct values of the chats' "mod" conditions; words are those of the messages and the
// answers the user reads, less the placeholders' keys and conditions.
PackageSummary summaryOf(const Array<OnlineSohbetData>& chats);

// Writes packages/<file> and settings/<asset>.json under the folder; false with a line on stderr when a file
// cannot be written.
bool writeBuild(const Content& content, const QString& folder);

} // namespace lurova::content
