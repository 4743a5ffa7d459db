// A birth-city field: while the user types, the world city list is searched off the main thread and the
// first two matches are offered. A choice fills the field; during the first run it also goes to the
// interview and into the eleven birth-city variables.
#pragma once

#include "home/cities/CountryCityDatabase.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace lurova {

class CurrentPlayerData;

class InputFieldSuggestion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QStringList labels READ labels NOTIFY suggestionsChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY suggestionsChanged)
    Q_PROPERTY(QString selectedName READ selectedName NOTIFY selectedChanged)
    Q_PROPERTY(lurova::InputFieldSuggestion::DefaultPosition defaultPosition MEMBER defaultPosition CONSTANT)

public:
    enum class DefaultPosition { alt = 0, ust = 1 };
    Q_ENUM(DefaultPosition)

    using City = CountryCityDatabase::City;

    InputFieldSuggestion(CitySource countryCityDatabase, CurrentPlayerData& player,
                         QObject* parent = nullptr);
    InputFieldSuggestion(std::shared_ptr<const CountryCityDatabase> countryCityDatabase,
                         CurrentPlayerData& player, QObject* parent = nullptr);

    QString text() const { return m_text; }
    // "TR, Şanlıurfa": the country code and the name of each offered city, quotes kept.
    QStringList labels() const;
    // Offered only for a text with more than spaces, while suggestions are allowed.
    bool shown() const;
    QString selectedName() const;

    // The user typed: search for the text.
    Q_INVOKABLE void ValueChanged(const QString& text);
    Q_INVOKABLE void ClickSuggestionButton(int index);
    // The app has focus again: a tap that the on-screen keyboard swallowed still chooses the suggestion
    // whose rectangle holds the last pointer position, the first before the second. All three are in one
    // coordinate space.
    Q_INVOKABLE void focusReturned(const QRectF& first, const QRectF& second, QPointF pointer);
    Q_INVOKABLE void SaveButton();
    Q_INVOKABLE void EditButton();
    Q_INVOKABLE void ChageSuggetsState(bool value);
    // The field came on screen: during the first run a chosen city goes to the interview again, otherwise
    // the stored birth city is put in and searched.
    Q_INVOKABLE void activated();

    // A prefix test, after both texts are lower-cased; false for an empty text or one longer than `mainText`.
    static bool Contains(const QString& mainText, const QString& text);
    // The city name as the search compares it: no spaces or quotes, lower case, Turkish letters plain.
    static QString foldCity(const QString& name);
    static QString foldTyped(const QString& text);
    // The first two cities with a name that `typed` begins, in list order.
    static std::vector<City> Search(const CountryCityDatabase& database, const QString& typed);

    const std::vector<City>& cities() const { return m_cities; }
    const std::optional<City>& selectedCity() const { return m_selectedCity; }
    bool suggest() const { return m_suggest; }
    // While it is off screen, a finished search does not choose an exact match.
    void setActiveOnScreen(bool active) { m_activeOnScreen = active; }

    static constexpr float GetKeyboardHeightRatio() { return 0.55F; }
    DefaultPosition defaultPosition = DefaultPosition::alt;

signals:
    void textChanged();
    void suggestionsChanged();
    void selectedChanged();
    // During the first run: the chosen city's name as the list holds it, the interview's pending answer.
    void cityForInterview(const QString& name);
    // A search finished and its result applied.
    void searched();

private:
    void apply(std::vector<City> found, const QString& typed);
    void choose(const City& city);
    bool isFirstRun() const;

    CitySource m_database;
    CurrentPlayerData& m_player;
    QString m_text;
    std::vector<City> m_cities;
    std::optional<City> m_selectedCity;
    bool m_suggest = true;
    bool m_isSuggestionActive = true;
    bool m_activeOnScreen = true;
    // Searches finish in any order; only the newest one's result is applied.
    quint64 m_searchesStarted = 0;
};

} // namespace lurova
