/*
 * Turns typed text into at most two offered cities, and one of those into the field's choice. Each
 * ValueChanged() starts a numbered background search whose result goes to apply(), which may
 * choose an exact match without a tap. Taps and the pointer position after a return of focus reach
 * choose() by the same way, through ClickSuggestionButton(). During the first run a choice is
 * saved at once; otherwise it is stored only when SaveButton() is called.
 */
#include "home/cities/InputFieldSuggestion.h"

#include "core/CurrentPlayerData.h"
#include "platform/Async.h"
#include "platform/Text.h"

#include <QDebug>

namespace lurova {
namespace {

QString withoutQuotes(QString text)
{
    return text.remove(u'"');
}

// Knows small letters only, so the text has to be lowered first: "Şanlıurfa" becomes "şanlıurfa"
// and then "sanliurfa".
QString plainLetters(QString text)
{
    return text.replace(u'ı', u'i')
        .replace(u'ü', u'u')
        .replace(u'ö', u'o')
        .replace(u'ş', u's')
        .replace(u'ç', u'c')
        .replace(u'ğ', u'g');
}

// English rules, so that "Istanbul" keeps its dotted i and "İzmir" loses only the dot; ı stays ı.
QString lowered(const QString& text)
{
    return toLower(text, Language::English);
}

// Stricter than the search: only ı is made plain, so a typed "ısparta" equals "Isparta", while
// "canakkale" finds "Çanakkale" but does not count as an exact match.
QString exactForm(const QString& text)
{
    return lowered(text).replace(u'ı', u'i');
}

} // namespace

InputFieldSuggestion::InputFieldSuggestion(CitySource countryCityDatabase, CurrentPlayerData& player,
                                           QObject* parent)
    : QObject(parent), m_database(std::move(countryCityDatabase)), m_player(player)
{}

InputFieldSuggestion::InputFieldSuggestion(std::shared_ptr<const CountryCityDatabase> countryCityDatabase,
                                           CurrentPlayerData& player, QObject* parent)
    : InputFieldSuggestion([countryCityDatabase] { return countryCityDatabase; }, player, parent)
{}

QString InputFieldSuggestion::foldCity(const QString& name)
{
    QString text = name;
    return plainLetters(lowered(text.remove(u' ').remove(u'"')));
}

QString InputFieldSuggestion::foldTyped(const QString& text)
{
    QString typed = text;
    return plainLetters(lowered(typed.remove(u' ')));
}

bool InputFieldSuggestion::Contains(const QString& mainText, const QString& text)
{
    if (text.isEmpty() || text.size() > mainText.size())
        return false;
    return lowered(mainText).startsWith(lowered(text));
}

std::vector<InputFieldSuggestion::City> InputFieldSuggestion::Search(const CountryCityDatabase& database,
                                                                     const QString& typed)
{
    const QString folded = foldTyped(typed);
    std::vector<City> found;
    for (const City& city : database.cities) {
        // An empty text skips the test and takes the first cities of the list. A text of spaces is
        // not empty but folds to nothing, which Contains() refuses, so it finds none.
        if (!typed.isEmpty() && !Contains(foldCity(city.city), folded))
            continue;
        // A list made by load() runs from larger to smaller cities, so the two kept are the
        // largest matches.
        if (found.size() == 2)
            break;
        if (QString(city.city).remove(u' ').isEmpty())
            continue;
        found.push_back(city);
    }
    return found;
}

QStringList InputFieldSuggestion::labels() const
{
    QStringList labels;
    for (const City& city : m_cities)
        labels << city.iso2 + ", " + city.city;
    return labels;
}

bool InputFieldSuggestion::shown() const
{
    return !QString(m_text).remove(u' ').isEmpty() && m_suggest && m_isSuggestionActive && !m_cities.empty();
}

QString InputFieldSuggestion::selectedName() const
{
    return m_selectedCity ? withoutQuotes(m_selectedCity->city) : QString();
}

void InputFieldSuggestion::ValueChanged(const QString& text)
{
    if (m_text != text) {
        m_text = text;
        emit textChanged();
    }
    // Typing "iz" and then "izm" starts searches 1 and 2; if 1 finishes last, the counter already
    // stands at 2 and its result is dropped, without a searched() signal.
    const quint64 search = ++m_searchesStarted;
    // The city source is called inside the background task, because its first call may have to
    // read the tables. The task works on its own copies of the source and the text and does not
    // touch this object.
    runInBackground([database = m_database, text] { return Search(*database(), text); }, this,
                    [this, search, text](std::vector<City> found) {
                        if (search == m_searchesStarted)
                            apply(std::move(found), text);
                    });
}

void InputFieldSuggestion::apply(std::vector<City> found, const QString& typed)
{
    m_cities = std::move(found);
    // Allowed again before an exact match is chosen, so that the choice hides them as a tap would.
    m_suggest = true;
    if (m_activeOnScreen) {
        const QString wanted = exactForm(typed);
        // The first exact match wins, so of two cities with the same name the one earlier in the
        // list is chosen.
        for (size_t index = 0; index < m_cities.size(); ++index)
            if (exactForm(withoutQuotes(m_cities[index].city)) == wanted) {
                ClickSuggestionButton(static_cast<int>(index));
                break;
            }
    }
    emit suggestionsChanged();
    emit searched();
}

// With two cities offered, each index other than 0 means the second; with one, each index means
// that one.
void InputFieldSuggestion::ClickSuggestionButton(int index)
{
    if (m_cities.empty())
        return;
    // The city at the tapped place itself, so that the second of two same-named cities is the one kept.
    const size_t at = index == 0 || m_cities.size() < 2 ? 0 : 1;
    choose(m_cities[at]);
}

void InputFieldSuggestion::choose(const City& city)
{
    // Set here rather than through ValueChanged(), which would start another search.
    m_text = withoutQuotes(city.city);
    // A copy, so the choice outlives the next search, which replaces m_cities. It has to be set
    // before SaveButton() below, which reads it.
    m_selectedCity = city;
    emit textChanged();
    emit selectedChanged();
    ChageSuggetsState(false);
    if (isFirstRun()) {
        emit cityForInterview(city.city);
        SaveButton();
    }
}

void InputFieldSuggestion::focusReturned(const QRectF& first, const QRectF& second, QPointF pointer)
{
    // Zero while the suggestions are hidden, so a pointer inside a rectangle chooses nothing then.
    const qsizetype offered = shown() ? labels().size() : 0;
    if (offered > 0 && first.contains(pointer))
        ClickSuggestionButton(0);
    else if (offered > 1 && second.contains(pointer))
        ClickSuggestionButton(1);
    else
        qInfo().noquote() << "Pointer:" << pointer.x() << pointer.y();
}

// Does nothing before a city is chosen. Values are stored without quotes and in lower case, the
// codes too: "TR" is saved as "tr".
void InputFieldSuggestion::SaveButton()
{
    if (!m_selectedCity)
        return;
    const City& city = *m_selectedCity;
    // The names are the keys the values are stored under; activated() reads "dogum sehri" back, so
    // that key has to stay the same in both places.
    const std::pair<const char*, const QString*> fields[] = {
        {"dogum sehri", &city.city},
        {"dogum sehri ascii", &city.cityAscii},
        {"dogum sehri enlem", &city.lat},
        {"dogum sehri boylam", &city.lng},
        {"dogum ulkesi", &city.country},
        {"dogum ulkesi iso2", &city.iso2},
        {"dogum ulkesi iso3", &city.iso3},
        {"dogum sehri admin city", &city.adminName},
        {"dogum sehri capital", &city.capital},
        {"dogum sehri population", &city.population},
        {"dogum sehri id", &city.id},
    };
    // Names of places are never taken for English words that have a Turkish pair.
    for (const auto& [name, value] : fields)
        m_player.CreateDataOrSaveOnCurrentOne(name, lowered(withoutQuotes(*value)));
}

// The text and the found cities stay; the suggestions are hidden until the next applied search
// allows them again.
void InputFieldSuggestion::EditButton()
{
    m_selectedCity.reset();
    m_suggest = false;
    emit selectedChanged();
    emit suggestionsChanged();
}

void InputFieldSuggestion::ChageSuggetsState(bool value)
{
    if (m_suggest == value)
        return;
    m_suggest = value;
    emit suggestionsChanged();
}

void InputFieldSuggestion::activated()
{
    if (isFirstRun() && m_selectedCity) {
        emit cityForInterview(m_selectedCity->city);
        return;
    }
    // A name saved by SaveButton() already lacks quotes and capitals, so this search can end in
    // choosing the city again as an exact match. An empty value still finds cities, but shown()
    // keeps them hidden.
    ValueChanged(m_player.GetChatVariableValue("dogum sehri"));
}

// Asked anew at each use, so the field changes its behaviour as soon as the flag does.
bool InputFieldSuggestion::isFirstRun() const
{
    return !m_player.datas().dahaOnceGeldi;
}

} // namespace lurova
