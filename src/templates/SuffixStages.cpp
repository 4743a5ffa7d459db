// Turkish case endings after the user's name, city, birth city and sign, chosen by vowel harmony, and the
// polite forms of address.
#include "templates/Stages.h"

#include <array>

namespace lurova {
namespace {

// The harmony of the last vowel: the four-form columns of the ending table.
enum class Vowel { backUnrounded, backRounded, frontUnrounded, frontRounded };

std::optional<Vowel> classOf(QChar c)
{
    switch (c.unicode()) {
    case u'a':
    case u'ı':
        return Vowel::backUnrounded;
    case u'o':
    case u'u':
        return Vowel::backRounded;
    case u'e':
    case u'i':
        return Vowel::frontUnrounded;
    case u'ö':
    case u'ü':
        return Vowel::frontRounded;
    default:
        return std::nullopt;
    }
}

// Voiceless consonants, after which a suffix that starts with "d" takes "t" instead: "'den"
// becomes "'ten".
bool isHard(QChar c)
{
    return QStringView(u"fstkçşhp").contains(c);
}

// One family's endings: after a final vowel, after a hard consonant, after anything else (four harmony forms
// each), and when the value has no vowel at all.
struct Family {
    // Each array is indexed by Vowel, so its columns stand for a/ı, o/u, e/i and ö/ü in that
    // order. Reordering the enum would silently shift every ending.
    std::array<const char16_t*, 4> afterVowel;
    std::array<const char16_t*, 4> afterHard;
    std::array<const char16_t*, 4> otherwise;
    const char16_t* noVowel;
};

const Family& familyOf(Ending ending)
{
    // In the order of `Ending`; two-form families repeat their back form for o and u, their front one for ö.
    static const std::array<Family, 10> families{{
        {{u"'ya", u"'ya", u"'ye", u"'ye"}, {u"'a", u"'a", u"'e", u"'e"}, {u"'a", u"'a", u"'e", u"'e"}, u"'e"},
        {{u"'dan", u"'dan", u"'den", u"'den"},
         {u"'tan", u"'tan", u"'ten", u"'ten"},
         {u"'dan", u"'dan", u"'den", u"'den"},
         u"'den"},
        {{u"'da", u"'da", u"'de", u"'de"},
         {u"'ta", u"'ta", u"'te", u"'te"},
         {u"'da", u"'da", u"'de", u"'de"},
         u"'de"},
        {{u"'yı", u"'yu", u"'yi", u"'yü"}, {u"'ı", u"'u", u"'i", u"'ü"}, {u"'ı", u"'u", u"'i", u"'ü"}, u"'i"},
        {{u"'nın", u"'nun", u"'nin", u"'nün"},
         {u"'ın", u"'un", u"'in", u"'ün"},
         {u"'ın", u"'un", u"'in", u"'ün"},
         u"'in"},
        {{u"'ydın", u"'ydun", u"'ydin", u"'ydün"},
         {u"'tın", u"'tun", u"'tin", u"'tün"},
         {u"'dın", u"'dun", u"'din", u"'dün"},
         u"'din"},
        {{u"'sın", u"'sun", u"'sin", u"'sün"},
         {u"'sın", u"'sun", u"'sin", u"'sün"},
         {u"'sın", u"'sun", u"'sin", u"'sün"},
         u"sin"},
        {{u"cığım", u"cuğum", u"cigim", u"cüğüm"},
         {u"cığım", u"cuğum", u"cigim", u"cüğüm"},
         {u"cığım", u"cuğum", u"cigim", u"cüğüm"},
         u"ciğim"},
        {{u"lı", u"lu", u"li", u"lü"}, {u"lı", u"lu", u"li", u"lü"}, {u"lı", u"lu", u"li", u"lü"}, u"li"},
        {{u"lığını", u"luğunu", u"liğini", u"lüğünü"},
         {u"lığını", u"luğunu", u"liğini", u"lüğünü"},
         {u"lığını", u"luğunu", u"liğini", u"lüğünü"},
         u"liğini"},
    }};
    // The enumerator's number is the row and nothing checks it, so a new Ending needs its row at
    // the same position and a larger array size.
    return families[static_cast<size_t>(ending)];
}

// The last vowel picks the column and the last character picks the row. For the ablative, "Mehmet"
// has the vowel e and ends in the hard t, giving "'ten"; "İzmir" has i and ends in r, giving
// "'den". For the dative, "Ankara" ends in its vowel a, giving "'ya".
QString endingFor(const QString& value, Ending ending)
{
    const Family& family = familyOf(ending);
    for (qsizetype at = value.size() - 1; at >= 0; --at) {
        if (const auto vowel = classOf(value.at(at))) {
            // The scan runs backwards, so a vowel found at the last index means that the value
            // ends in a vowel; otherwise the final consonant decides between the other two rows.
            const auto& forms = at == value.size() - 1 ? family.afterVowel
                                : isHard(value.back()) ? family.afterHard
                                                       : family.otherwise;
            return QString::fromUtf16(forms[static_cast<size_t>(*vowel)]);
        }
    }
    // Reached when the scan matched no vowel, which includes an empty value: the dative then gives
    // "'e".
    return QString::fromUtf16(family.noVowel);
}

// The sign is taken as the pass gives it, while the name and the cities go through titled().
QString valueOf(const Pass& pass, Subject subject)
{
    switch (subject) {
    case Subject::name:
        return pass.titled("isim");
    case Subject::city:
        return pass.titled("kullanici sehri");
    case Subject::birthCity:
        return pass.titled("dogum sehri");
    case Subject::sign:
        return pass.value("burc");
    }
    return {};
}

} // namespace

StageRun suffixStage(QString key, Subject subject, Ending ending)
{
    // The key is captured by value because the returned stage runs after this call has ended.
    return [key, subject, ending](const Pass& pass, const QString& text) {
        // Leaves before any player value is read, so a text without the key costs one search.
        if (!text.contains(key))
            return text;
        const QString value = valueOf(pass, subject);
        // The key stands for the value and its ending together, and all its occurrences get the
        // same result.
        return QString(text).replace(key, pass.inserted(value + endingFor(value, ending)));
    };
}

StageRun addressStage(QString key)
{
    return [key](const Pass& pass, const QString& text) {
        if (!text.contains(key))
            return text;
        const QString name = pass.titled("isim");
        const QString gender = pass.value("cinsiyet");
        // The bare name stays when the gender is neither of the two exact lower-case words below,
        // for instance when it is empty.
        QString address = name;
        // The title follows the name in Turkish and precedes it otherwise: "Ayşe Hanım", but
        // "Ms.Ayşe".
        if (gender == u"erkek")
            address = pass.turkish() ? name + QStringLiteral(" Bey") : QStringLiteral("Mr.") + name;
        else if (gender == u"kadın")
            address = pass.turkish() ? name + QStringLiteral(" Hanım") : QStringLiteral("Ms.") + name;
        return QString(text).replace(key, pass.inserted(address));
    };
}

} // namespace lurova
