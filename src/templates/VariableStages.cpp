// The first stage (fixed keys and every stored chat variable), the balances, line breaks and the last stage,
// which capitalises sentence starts.
#include "templates/Calendar.h"
#include "templates/Stages.h"
#include "templates/zodiac/Burc.h"

#include <array>
#include <optional>

namespace lurova {
namespace {

const QString kOpen = QStringLiteral("{{");
const QString kClose = QStringLiteral("}}");

// The forms of a variable's key, in the order they are replaced; the bare name comes last.
enum class Form { titled, upper, lower };
struct KeyForm {
    const char16_t* suffix;
    Form form;
};
constexpr std::array<KeyForm, 7> kForms{{
    {u"_ilkharfbuyuk", Form::titled},
    {u"_ilkHarfBuyuk", Form::titled},
    {u"_buyuk", Form::upper},
    {u"_Buyuk", Form::upper},
    {u"_buyukharf", Form::upper},
    {u"_BuyukHarf", Form::upper},
    {u"", Form::lower},
}};

// A stored entry: which list (the saved one first) and where in it.
struct EntryAt {
    int list;
    int position;
    QString value;
    QString name;
    bool operator<(const EntryAt& other) const
    {
        return list != other.list ? list < other.list : position < other.position;
    }
};

std::optional<EntryAt> storedAfter(const Pass& pass, const QString& name, const std::optional<EntryAt>& after)
{
    std::optional<EntryAt> found;
    auto consider = [&](int list, const std::optional<StoredVariable>& variable) {
        if (!variable)
            return;
        EntryAt entry{list, variable->position, variable->value, name};
        if ((!after || *after < entry) && (!found || entry < *found))
            found = entry;
    };
    consider(0, pass.state().savedVariable(name));
    consider(1, pass.state().deviceVariable(name));
    return found;
}

// The first stored entry after `after` that one of the text's placeholders names. Each entry is replaced in
// store order, as if every entry of the store were tried in turn, but only the names that the text holds are
// looked up: the store may hold thousands.
std::optional<EntryAt> nextNamed(const Pass& pass, const QString& text, const std::optional<EntryAt>& after)
{
    std::optional<EntryAt> best;
    auto tryName = [&](const QString& name) {
        if (const auto entry = storedAfter(pass, name, after); entry && (!best || *entry < *best))
            best = entry;
    };
    for (qsizetype open = text.indexOf(kOpen); open >= 0; open = text.indexOf(kOpen, open + 1)) {
        const qsizetype close = text.indexOf(kClose, open + 2);
        if (close < 0)
            break;
        // A name that ends in "}" closes later than the first "}}": try each end within a run of braces.
        for (qsizetype end = close;; ++end) {
            const QString inner = text.mid(open + 2, end - open - 2);
            for (const KeyForm& form : kForms) {
                const QStringView suffix(form.suffix);
                if (inner.endsWith(suffix))
                    tryName(inner.chopped(suffix.size()));
            }
            if (end + 2 >= text.size() || text.at(end + 2) != u'}')
                break;
        }
    }
    return best;
}

QString replaceStored(const Pass& pass, QString text)
{
    std::optional<EntryAt> done;
    while (const auto entry = nextNamed(pass, text, done)) {
        for (const KeyForm& form : kForms) {
            const QString key = kOpen + entry->name + QString::fromUtf16(form.suffix) + kClose;
            if (!text.contains(key))
                continue;
            const QString value = form.form == Form::titled  ? pass.titled(entry->name)
                                  : form.form == Form::upper ? pass.upper(entry->value)
                                                             : pass.lower(entry->value);
            text.replace(key, pass.inserted(value));
        }
        done = entry;
    }
    return text;
}

int savedBirthPart(const Pass& pass, const char* name, int fallback)
{
    const auto saved = pass.state().savedVariable(QString::fromLatin1(name));
    const int value = saved ? toInt(saved->value) : 0;
    return value < 1 ? fallback : value;
}

void replaceIfPresent(QString& text, const QString& key, const std::function<QString()>& value)
{
    if (text.contains(key))
        text.replace(key, value());
}

} // namespace

QString changeTheVariablesInText(const Pass& pass, const QString& input)
{
    if (!input.contains(kOpen))
        return input;
    QString text = input;
    constexpr int kDefaultDay = 1;
    constexpr int kDefaultMonth = 1;
    constexpr int kDefaultYear = 1950;
    const int day = savedBirthPart(pass, "dogum gunu", kDefaultDay);
    const int month = savedBirthPart(pass, "dogum ayi", kDefaultMonth);
    const int year = savedBirthPart(pass, "dogum yili", kDefaultYear);

    const ChatVariables& engine = pass.engine();
    replaceIfPresent(text, "{{isim}}", [&] { return pass.inserted(pass.titled("isim")); });
    replaceIfPresent(text, "{{soyisim}}", [&] { return pass.inserted(pass.titled("soyisim")); });
    replaceIfPresent(text, "{{dogumgunu}}", [&] { return pass.inserted(pass.value("dogum gunu")); });
    replaceIfPresent(text, "{{dogumayi}}", [&] { return pass.inserted(pass.value("dogum ayi")); });
    replaceIfPresent(text, "{{dogumyili}}", [&] { return pass.inserted(pass.value("dogum yili")); });
    replaceIfPresent(text, "{{dogum ayi yazi}}", [&] { return engine.SayiyiAyaCevir(month); });
    replaceIfPresent(text, "{{altin}}", [&] { return formatNumber(pass.state().gold(), pass.language()); });
    replaceIfPresent(text, "{{elmas}}",
                     [&] { return formatNumber(pass.state().diamonds(), pass.language()); });

    if (!pass.turkish()) {
        for (const char* sign : {"burc", "ayburcu", "yukselen"}) {
            replaceIfPresent(text, kOpen + QLatin1String(sign) + kClose, [&] {
                // An unset sign has no English name, and one saved on an English interface already is one;
                // the translator's fallback would name a sign for both.
                const QString stored = pass.value(QString::fromLatin1(sign));
                if (stored.isEmpty() || Burc::TumBurclarListe(Language::English).contains(stored))
                    return pass.inserted(stored);
                return Burc::TranslateTrToEng(stored, Burc::BurcDili::eng);
            });
        }
    }
    replaceIfPresent(text, "{{dogum gunu yazi}}", [&] {
        return calendar::weekdayName(calendar::clamped(year, month, day), pass.language());
    });

    text = replaceStored(pass, text);

    if (text.contains(kOpen)) {
        for (const TemplateDefaults::Variable& variable : pass.defaults().variables)
            text.replace(kOpen + variable.name + kClose, pass.lower(variable.value));
    }
    return text;
}

StageRun balanceStage(QString key, Balance balance)
{
    return [key, balance](const Pass& pass, const QString& text) {
        if (!text.contains(key))
            return text;
        const float amount = balance == Balance::gold ? pass.state().gold() : pass.state().diamonds();
        return QString(text).replace(key, formatNumber(amount, pass.language()));
    };
}

QString altSatiraGec(const Pass&, const QString& text)
{
    const QString breakLine = QStringLiteral("\n\n");
    return QString(text)
        .replace(QStringLiteral("{{altsatir}}"), breakLine)
        .replace(QStringLiteral("{{alt satir}}"), breakLine);
}

QString buyukHarfKontrol(const Pass& pass, const QString& text)
{
    const qsizetype n = text.size();
    if (n == 0)
        return text;
    auto upper = [&](qsizetype at) { return pass.upper(QString(text.at(at))); };
    QString result = upper(0);
    result.reserve(n + 4);
    qsizetype i = 1;
    while (i <= n - 3) {
        const QChar c = text.at(i);
        if (c == u'.' || c == u'?' || c == u'!' || c == u'>') {
            result += c;
            result += text.at(i + 1);
            if (text.at(i + 1) == u' ') {
                result += upper(i + 2);
                i += 3;
            } else {
                i += 2;
            }
        } else {
            result += text.at(i - 1) == u'\n' ? upper(i) : QString(c);
            ++i;
        }
    }
    result += QStringView(text).mid(i);
    return result;
}

} // namespace lurova
