// What the player state needs of the templates to name today's season.
#pragma once

#include <QString>

namespace lurova {

class SeasonNames {
public:
    virtual ~SeasonNames() = default;

    // The season of a Turkish month name, in the interface language; " " for a name it does not know.
    // `mod` "lower" keeps it in lower case.
    virtual QString AyiMevsimeCevir(const QString& ay, const QString& mod) const = 0;
};

} // namespace lurova
