// The profile's edit view: the fields and choices filled from the chat variables, checked and saved back,
// and the rising and moon signs asked again when the birth really changed.
#pragma once

#include "home/widgets/DropdownSizeHandler.h"

#include <QObject>
#include <QPointF>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace lurova {

class BirthLookups;
struct BirthValues;
class BilgiEkraniManager;
class Clock;
class CurrentPlayerData;
class InputFieldSuggestion;
class LocalizationManagerLurova;
class ProfilePhoto;
class WelcomeScreen;
struct BilgiEkraniSettings;
struct PreferencesObject;

class ProfileEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool editMode READ editMode NOTIFY editModeChanged)
    Q_PROPERTY(QString name MEMBER name NOTIFY fieldsChanged)
    Q_PROPERTY(QString surname MEMBER surname NOTIFY fieldsChanged)
    Q_PROPERTY(QString day MEMBER day NOTIFY fieldsChanged)
    Q_PROPERTY(QString year MEMBER year NOTIFY fieldsChanged)
    Q_PROPERTY(QString hour MEMBER hour NOTIFY fieldsChanged)
    Q_PROPERTY(QString minute MEMBER minute NOTIFY fieldsChanged)
    Q_PROPERTY(QString city MEMBER city NOTIFY fieldsChanged)
    // For each choice: key, label, options (as shown) and the index chosen.
    Q_PROPERTY(QVariantList choices READ choices NOTIFY fieldsChanged)
    // The choice whose dropdown list is open, -1 for none, and the handler that widens and moves it.
    Q_PROPERTY(int openChoice READ openChoice NOTIFY dropdownChanged)
    Q_PROPERTY(lurova::DropdownSizeHandler* dropdown READ dropdown CONSTANT)

public:
    // The choices, by key; each stored value in Turkish.
    enum Choice { gender, maritalStatus, profession, month, sign, moonSign, rising, kChoiceCount };
    // The three signs, which the birth data decides.
    static bool isWorkedOut(int choice) { return choice == sign || choice == moonSign || choice == rising; }
    Q_ENUM(Choice)

    ProfileEditor(CurrentPlayerData& player, const LocalizationManagerLurova& language,
                  const BilgiEkraniSettings& settings, const PreferencesObject& preferences,
                  WelcomeScreen& home, BilgiEkraniManager& info, BirthLookups& signs,
                  InputFieldSuggestion& citySuggestions, const Clock& clock);

    // The picture that the edit view shows and whose preset number a save stores.
    void setPhoto(ProfilePhoto* photo) { m_photo = photo; }

    Q_INVOKABLE void EditModeOn();
    Q_INVOKABLE void EditModeOff();
    Q_INVOKABLE void EditModeOkButton() { CheckInputItems(); }
    // Checks the edit and saves it; true when saved.
    bool CheckInputItems();
    Q_INVOKABLE void EditModeCancelButton();
    // The fields and choices from the stored values.
    void SetTextsOfInputObjects();
    // Chooses an option, and closes the list it was chosen from.
    Q_INVOKABLE void choose(int choice, int option);
    // Opens a choice's list from its field, whose centre and size are given in the coordinates in which
    // `canvasCentre` is the centre of the canvas.
    Q_INVOKABLE void openDropdown(int choice, double x, double y, double width, double height,
                                  QPointF canvasCentre);
    Q_INVOKABLE void closeDropdown();
    void setDropdown(DropdownSizeHandler* dropdown) { m_dropdown = dropdown; }
    DropdownSizeHandler* dropdown() const { return m_dropdown; }
    int openChoice() const { return m_openChoice; }
    // The choices' options are shown in the interface language: after a change of it, they are read again.
    void TranslateAllDropDowns() { emit fieldsChanged(); }
    // The stored value of a choice, "" when none is chosen.
    QString chosen(Choice choice) const;
    void setChosen(Choice choice, const QString& storedValue);

    // Ascendant, moon sign and the chart's shares again; a failure after a real change of the birth clears
    // the old signs so that the next start asks again.
    void SendAstrologyApiRequestIfDatasChanged(const QString& dogumYili, const QString& dogumAyi,
                                               const QString& dogumGunu, const QString& dogumSaati,
                                               const QString& dogumDakikasi, const QString& lat,
                                               const QString& lon);
    // The same for a birth already read. `birthChanged` says whether it differs from the stored one: when
    // the home screen's start asks for a missing sign, or the user asks to work the signs out again, a
    // failure keeps the signs that are there.
    void SendAstrologyApiRequestIfDatasChanged(const BirthValues& birth, bool birthChanged);

    bool editMode() const { return m_editMode; }
    QVariantList choices() const;

    QString name, surname, day, year, hour, minute, city;

signals:
    void editModeChanged();
    void fieldsChanged();
    void dropdownChanged();
    // A saved birth asked the astrology service again, and it answered.
    void signsRefreshed();

private:
    bool refuse(const char* warning);
    DropdownSizeHandler* m_dropdown = nullptr;
    int m_openChoice = -1;
    ProfilePhoto* m_photo = nullptr;
    QString shown(const QString& storedValue) const;

    CurrentPlayerData& m_player;
    const LocalizationManagerLurova& m_language;
    const BilgiEkraniSettings& m_settings;
    const PreferencesObject& m_preferences;
    WelcomeScreen& m_home;
    BilgiEkraniManager& m_info;
    BirthLookups& m_signs;
    InputFieldSuggestion& m_cities;
    const Clock& m_clock;
    bool m_editMode = false;
    int m_chosen[kChoiceCount] = {-1, -1, -1, -1, -1, -1, -1};
    // The page message shown before the edit view took its own.
    QString m_messageBeforeEdit;
};

} // namespace lurova
