// Puts the shipped content into a database: the release list, the maintenance flag, the content packages
// and their version, and the online texts, daily mode data, prompts, pictures and sounds under online/.
// What a user wrote or an operator changed since the last seed stays as it is.
#pragma once

#include <QString>
#include <QStringList>

namespace lurova::server {

class Api;

struct SeedReport {
    QStringList written;
    // Changed or deleted since the last seed, so left alone.
    QStringList kept;
    bool nothingChanged = false;
};

// `shared` is the folder of the shipped files (share/lurova).
SeedReport seed(Api& api, const QString& shared, const QString& appVersion);

} // namespace lurova::server
