// The world's cities for the birth place: every city of more than 15,000 people in the system's GeoNames
// tables (credit: GeoNames, geonames.org, CC BY 4.0), larger cities first, every field as text.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace lurova {

struct CountryCityDatabase {
    struct City {
        QString city;
        QString cityAscii;
        QString lat;
        QString lng;
        QString country;
        QString iso2;
        QString iso3;
        QString adminName;
        // "primary" for a country's capital, "admin" for a province's seat, "minor" for a district's, else
        // "".
        QString capital;
        QString population;
        QString id;

        bool operator==(const City&) const = default;
    };

    std::vector<City> cities;

    // The folder that holds cities15000.txt, countryInfo.txt and admin1Codes.txt.
    static QString systemFolder();
    // Empty when the city table cannot be read; a missing country or region name leaves that field empty.
    static CountryCityDatabase load(const QString& folder = systemFolder());
    // The system's list, read once for the whole run of the program, by the first that asks.
    static std::shared_ptr<const CountryCityDatabase> shared();
    // The listed city nearest to a point, or none for an empty list.
    const City* nearest(double latitude, double longitude) const;
};

// How the list's users hold it: asked for where it is needed, off the main thread, so that nothing waits for
// it to be read before the user looks for a city.
using CitySource = std::function<std::shared_ptr<const CountryCityDatabase>()>;

} // namespace lurova
