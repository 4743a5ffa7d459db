/*
 * Builds the city list from three tab-separated tables. Country and region names are read into
 * hashes first, then each city row is joined with them by its codes, and the result is sorted by
 * population. The shared list is loaded from the default folder on first use and is const from
 * then on; the nearest-city search scans a finished list from end to end.
 */
#include "home/cities/CountryCityDatabase.h"

#include <QDebug>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lurova {
namespace {

// A file that cannot be opened gives no rows, just as an empty one does.
QList<QByteArray> rowsOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> rows = file.readAll().split('\n');
    rows.removeIf([](const QByteArray& row) { return row.isEmpty() || row.startsWith('#'); });
    return rows;
}

QString capitalOf(const QByteArray& featureCode)
{
    if (featureCode == "PPLC")
        return "primary";
    // The exact test has to come before the prefix test, or "PPLA" would count as "minor" too;
    // "PPLA2" falls through to that one.
    if (featureCode == "PPLA")
        return "admin";
    if (featureCode.startsWith("PPLA"))
        return "minor";
    return {};
}

} // namespace

QString CountryCityDatabase::systemFolder()
{
    return QStringLiteral("/usr/share/libtimezonemap/ui");
}

CountryCityDatabase CountryCityDatabase::load(const QString& folder)
{
    struct Country {
        QString name;
        QString iso3;
    };
    QHash<QByteArray, Country> countries;
    for (const QByteArray& row : rowsOf(folder + "/countryInfo.txt")) {
        const QList<QByteArray> columns = row.split('\t');
        if (columns.size() > 4)
            countries.insert(columns[0], {QString::fromUtf8(columns[4]), QString::fromUtf8(columns[1])});
    }
    // Keyed by the table's first column, which the city rows rebuild from country code, dot and
    // region code: "TR" and "34" ask for "TR.34".
    QHash<QByteArray, QString> regions;
    for (const QByteArray& row : rowsOf(folder + "/admin1Codes.txt")) {
        const QList<QByteArray> columns = row.split('\t');
        if (columns.size() > 1)
            regions.insert(columns[0], QString::fromUtf8(columns[1]));
    }

    // Keeps the population as a number for sorting, since City holds it as text, and as text
    // "900000" would rank above "1000000".
    struct Entry {
        qlonglong population;
        City city;
    };
    std::vector<Entry> entries;
    for (const QByteArray& row : rowsOf(folder + "/cities15000.txt")) {
        const QList<QByteArray> c = row.split('\t');
        // Column 14, the population, is the last one read below.
        if (c.size() < 15)
            continue;
        const Country country = countries.value(c[8]);
        entries.push_back({c[14].toLongLong(),
                           {QString::fromUtf8(c[1]), QString::fromUtf8(c[2]), QString::fromUtf8(c[4]),
                            QString::fromUtf8(c[5]), country.name, QString::fromUtf8(c[8]), country.iso3,
                            regions.value(c[8] + '.' + c[10]), capitalOf(c[7]), QString::fromUtf8(c[14]),
                            QString::fromUtf8(c[0])}});
    }
    if (entries.empty())
        qWarning().noquote() << "No world city table is readable in" << folder;
    // Stable, so cities of equal population keep their order in the file; a population that is not
    // a number counts as 0.
    std::ranges::stable_sort(entries, std::greater{}, &Entry::population);
    CountryCityDatabase database;
    database.cities.reserve(entries.size());
    for (Entry& entry : entries)
        database.cities.push_back(std::move(entry.city));
    return database;
}

std::shared_ptr<const CountryCityDatabase> CountryCityDatabase::shared()
{
    // Initialised by the first call; other threads that ask meanwhile wait until the list is
    // loaded.
    static const std::shared_ptr<const CountryCityDatabase> database =
        std::make_shared<const CountryCityDatabase>(load());
    return database;
}

// The result points into `cities`, so it is valid only while this list lives unchanged.
const CountryCityDatabase::City* CountryCityDatabase::nearest(double latitude, double longitude) const
{
    constexpr double radian = std::numbers::pi / 180;
    const City* best = nullptr;
    double bestDistance = 0;
    for (const City& city : cities) {
        const double lat = city.lat.toDouble();
        // Longitudes need no wrapping: 179 and -179 differ by 358, and half of that, 179 degrees,
        // has the same squared sine as 1 degree.
        const double lng = city.lng.toDouble();
        // The haversine of the central angle orders the cities as the angle does.
        const double distance = std::pow(std::sin((lat - latitude) * radian / 2), 2) +
                                std::cos(lat * radian) * std::cos(latitude * radian) *
                                    std::pow(std::sin((lng - longitude) * radian / 2), 2);
        // Strict, so of two equally distant cities the one earlier in the list stays.
        if (!best || distance < bestDistance) {
            best = &city;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace lurova
