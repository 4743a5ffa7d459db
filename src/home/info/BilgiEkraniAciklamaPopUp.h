// The explanation bubble of the profile summary: a short text about one field for this user, each variant
// shown once before any repeats, the remaining ones kept in a file across starts; it hides itself after 5 s.
#pragma once

#include "model/BilgiEkraniSettings.h"
#include "platform/Random.h"
#include "platform/Routine.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class ChatVariables;
class CurrentPlayerData;
class FrameLoop;
class LocalizationManagerLurova;
class Random;
class SaveData;

namespace BilgiEkraniAciklamaPopUpExtenstion {

using AciklamaPopUpData = BilgiEkraniSettings::AciklamaPopUpData;
using Aciklama = BilgiEkraniSettings::Aciklama;

// A copy that holds only the variants of the interface language; the other language's lists are empty.
AciklamaPopUpData Clone(const AciklamaPopUpData& data, Language language);
Array<Aciklama> CloneAciklamlar(const Array<Aciklama>& aciklamalar, Language language);

// Fisher–Yates in place; arrays shorter than 2 stay as they are.
template <class T>
void Shuffle(std::vector<T>& array, Random& random)
{
    random.shuffle(array);
}

} // namespace BilgiEkraniAciklamaPopUpExtenstion

class BilgiEkraniAciklamaPopUp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString currentKey READ currentKey NOTIFY changed)
    Q_PROPERTY(bool shown READ isActive NOTIFY changed)

public:
    static constexpr double kDuration = 5;
    static inline const QString kStateFile = QStringLiteral("bilgiEkraniAciklamaPopUp.lurova");

    BilgiEkraniAciklamaPopUp(const BilgiEkraniSettings& settings, const CurrentPlayerData& player,
                             const LocalizationManagerLurova& language, const ChatVariables& templates,
                             const SaveData& saves, FrameLoop& loop, Random& random);

    // Loads the remaining variants from the state file, or starts from the authored ones.
    void start();

    // A field's button: shows its explanation, or hides the bubble when that field is already shown.
    Q_INVOKABLE void SetActiveWithKey(const QString& aciklamaKey);
    void SetActive(bool active, const QString& aciklamaKey);
    Q_INVOKABLE void SetActive(bool active);

    QString text() const { return m_text; }
    QString currentKey() const { return m_currentKey; }
    bool isActive() const { return m_isActive; }
    const BilgiEkraniSettings::AciklamaPopUpData& data() const { return m_data; }

signals:
    void changed();

private:
    using Field = Array<BilgiEkraniSettings::Aciklama> BilgiEkraniSettings::AciklamaPopUpData::*;
    static Field fieldOf(const QString& key);
    bool isEmpty() const;
    void rebuild();
    // The explanation for this user among the field's remaining ones: one whose condition holds, else the
    // last unconditional one; null when neither is left.
    BilgiEkraniSettings::Aciklama* pick(Array<BilgiEkraniSettings::Aciklama>& field);
    Routine deactivateDelay();

    const BilgiEkraniSettings& m_settings;
    const CurrentPlayerData& m_player;
    const LocalizationManagerLurova& m_language;
    const ChatVariables& m_templates;
    const SaveData& m_saves;
    FrameLoop& m_loop;
    Random& m_random;
    BilgiEkraniSettings::AciklamaPopUpData m_data;
    QString m_text;
    QString m_currentKey;
    bool m_isActive = false;
    RoutineSlot m_deactivateDelay;
};

} // namespace lurova
