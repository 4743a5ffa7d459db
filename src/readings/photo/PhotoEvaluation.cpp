/*
 * Turns the labels of a photo's classifier into a chat mode and two display flags.
 * evaluatePhotoLabels() picks the path by mode word: coffee() counts the labels and weighs the
 * most frequent one, while walk() takes face and hand labels in order through a table. Both find
 * modes with lookUp(), whose null result leads to a fallback mode. The functions share nothing but
 * constant tables, so the result depends only on the arguments.
 */
#include "readings/photo/PhotoEvaluation.h"

#include <QDebug>

#include <algorithm>
#include <utility>

namespace lurova {
namespace {

using Table = std::vector<std::pair<const char*, const char*>>;

// The cup and saucer labels are missing from coffeeModes() because coffee() settles them before it
// looks there.
const QString kCup = QStringLiteral("TrKahveFincan");
const QString kSaucer = QStringLiteral("TrKahveTabak");

// A coffee winner seen at least this often names the reading.
constexpr int kCertainCount = 2;

const Table& coffeeModes()
{
    static const Table table{
        {"BoşTrKahveFincan", "kahve falı boş fincan değerlendirme"},
        {"BoşTrKahveTabak", "kahve falı boş tabak değerlendirme"},
        {"Ayak", "kahve falı ayak değerlendirme"},
        {"El", "kahve falı el değerlendirme"},
        {"Yüz", "kahve falı yüz değerlendirme"},
    };
    return table;
}

const Table& faceModes()
{
    static const Table table{
        {"insan", "yüz falı insan değerlendirme"},  {"fincan", "yüz falı fincan değerlendirme"},
        {"ayak", "yüz falı ayak değerlendirme"},    {"manzara", "yüz falı manzara değerlendirme"},
        {"el", "yüz falı el değerlendirme"},        {"diger", "yüz falı diğer değerlendirme"},
        {"evici", "yüz falı ev içi değerlendirme"}, {"kus", "yüz falı kuş değerlendirme"},
        {"kedi", "yüz falı kedi değerlendirme"},    {"kopek", "yüz falı köpek değerlendirme"},
        {"balik", "yüz falı balık değerlendirme"},  {"hayvan", "yüz falı hayvan değerlendirme"},
        {"araba", "yüz falı araba değerlendirme"},
    };
    return table;
}

const Table& handModes()
{
    static const Table table{
        {"solel", "el falı sol el değerlendirme"},    {"sagel", "el falı sağ el değerlendirme"},
        {"elustu", "el falı sağ el değerlendirme"},   {"yumruk", "el falı yumruk değerlendirme"},
        {"hareket", "el falı hareket değerlendirme"}, {"eldegil", "el falı el değil değerlendirme"},
    };
    return table;
}

// Finds the mode by exact, case-sensitive match and returns null for an unknown label. The names
// hold Turkish letters, so they are decoded as UTF-8 before comparing. The returned pointer is to
// a string literal and needs no owner.
const char* lookUp(const Table& table, const QString& label)
{
    for (const auto& [name, mode] : table)
        if (label == QString::fromUtf8(name))
            return mode;
    return nullptr;
}

// One cup or saucer label is enough to take the cup branch, even when another label wins the
// count. Without labels the winner is {"", 0} and the result is the "diğer" mode. Neither flag is
// set for coffee.
PhotoEvaluation coffee(const std::vector<QString>& labels)
{
    const std::vector<ClassifierPhotoLabel> counted = countLabels(labels);
    const ClassifierPhotoLabel winner = winnerOf(counted);
    const auto holds = [&labels](const QString& label) {
        return std::find(labels.begin(), labels.end(), label) != labels.end();
    };
    PhotoEvaluation result;
    if (holds(kCup) || holds(kSaucer)) {
        qInfo().noquote() << "Kazanan etiket:" << winner.labelName;
        const bool winnerIsCup = winner.labelName == kCup || winner.labelName == kSaucer;
        // Certain means a cup or saucer label won with two or more, or both were seen. Two cups
        // and one "El" are certain, and so are one cup and one saucer. One cup and two "El" are
        // not: "El" wins, and the saucer is missing.
        const bool certain =
            (winner.count >= kCertainCount && winnerIsCup) || (holds(kCup) && holds(kSaucer));
        result.mode =
            certain ? "kahve falı fincan değerlendirme" : "kahve falı fincan değerlendirme emin değil";
        return result;
    }
    // A winner seen once is too weak to name a mode, so a lone "El" gives "diğer" while two give
    // the "el" mode. A frequent label that the table lacks also ends in "diğer".
    const char* mode = winner.count >= kCertainCount ? lookUp(coffeeModes(), winner.labelName) : nullptr;
    result.mode = QString::fromUtf8(mode ? mode : "kahve falı diğer değerlendirme");
    qInfo().noquote() << "Kazanan etiket:" << winner.labelName;
    return result;
}

// Each label of the table writes its mode, so the last one decides; the first label outside it ends the walk.
PhotoEvaluation walk(const Table& table, const char* outside, const std::vector<QString>& labels, bool face)
{
    // Without labels the loop never runs, and the mode stays empty with both flags false.
    PhotoEvaluation result;
    for (const QString& label : labels) {
        const char* mode = lookUp(table, label);
        if (!mode) {
            result.mode = QString::fromUtf8(outside);
            return result;
        }
        // For a face, "insan" then "kedi" ends in the cat mode, yet person stays true and the
        // photo is shown.
        result.mode = QString::fromUtf8(mode);
        if (face) {
            // The person step asks the attributes and shows the photo; a later label changes only the mode.
            result.person = result.person || label == u"insan";
        } else {
            // The back of the hand is read as the right hand, and the photo examined is the one just read.
            result.showsPhoto = label == u"solel" || label == u"sagel" || label == u"elustu";
        }
    }
    if (face)
        result.showsPhoto = result.person;
    return result;
}

} // namespace

std::vector<ClassifierPhotoLabel> countLabels(const std::vector<QString>& labels)
{
    // Entries keep the order of first appearance, which winnerOf() relies on for ties: El, Ayak,
    // El becomes El 2, Ayak 1.
    std::vector<ClassifierPhotoLabel> counted;
    for (const QString& label : labels) {
        const auto known =
            std::find_if(counted.begin(), counted.end(),
                         [&label](const ClassifierPhotoLabel& entry) { return entry.labelName == label; });
        if (known == counted.end())
            counted.push_back({label, 1});
        else
            ++known->count;
    }
    return counted;
}

ClassifierPhotoLabel winnerOf(const std::vector<ClassifierPhotoLabel>& counted)
{
    // Starts from a count of 0 and replaces only on a strictly higher one, so with El 2 and Ayak 2
    // the entry listed first stays.
    ClassifierPhotoLabel winner;
    for (const ClassifierPhotoLabel& entry : counted)
        if (entry.count > winner.count)
            winner = entry;
    return winner;
}

PhotoEvaluation evaluatePhotoLabels(const QString& word, const std::vector<QString>& labels)
{
    if (word == u"kahve")
        return coffee(labels);
    if (word == u"yuz")
        return walk(faceModes(), "yüz falı diğer değerlendirme", labels, true);
    if (word == u"el")
        return walk(handModes(), "el falı el değil değerlendirme", labels, false);
    // An unknown word gives an empty mode with both flags false.
    return {};
}

const std::vector<FaceAttribute>& faceAttributes()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<FaceAttribute> attributes{
        {"sacRengi", "yuz fali sac rengi"}, {"sapka", "yuz fali sapka"},
        {"moral", "yuz fali moral"},        {"kupe", "yuz fali kupe"},
        {"gozluk", "yuz fali gozluk"},      {"sacBoyu", "yuz fali sac boyu"},
        {"sakal", "yuz fali sakal"},        {"gozRengi", "yuz fali goz rengi"},
    };
    return attributes;
}

QString noInternetMode(const QString& word)
{
    // Known words are appended, so "yuz" gives "internet yok yuz"; another word gets the plain
    // mode.
    if (word == u"kahve" || word == u"yuz" || word == u"el")
        return "internet yok " + word;
    return QStringLiteral("internet yok");
}

} // namespace lurova
