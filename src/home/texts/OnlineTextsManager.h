// The home screens' texts that live in the online database: the ticker texts and the four lists of page
// messages, read in the interface language at every start event; and the publishing of the authored ones.
#pragma once

#include "model/BilgiEkraniSettings.h"
#include "model/TopBarSlideData.h"

#include <QObject>

#include <functional>
#include <vector>

namespace lurova {

class LocalizationManagerLurova;
class RealtimeDatabaseManager;

class OnlineTextsManager : public QObject {
    Q_OBJECT

public:
    OnlineTextsManager(RealtimeDatabaseManager& database, const LocalizationManagerLurova& language,
                       const BilgiEkraniSettings& bilgiEkraniSettings, TopBarSlideData slideData);

    // Starts the five reads; once the first five answers of the run are in, `onTextsReady` runs once.
    void GetDatas();
    bool allTextsReached() const { return reachedTextCount > 4; }
    // Publishes the authored ticker texts and page messages, ten nodes.
    void SendDatas();

    // Runs once per run, when the screens can be prepared from the texts.
    std::function<void()> onTextsReady;

    std::vector<QString> kayanYaziTexts;
    std::vector<QString> karsilamaTexts;
    std::vector<QString> gelenKutusuTexts;
    std::vector<QString> falHaklariTexts;
    std::vector<QString> duzenlemeTexts;
    int reachedTextCount = 0;
    bool isTextsSet = false;

signals:
    void kayanYaziTextsChanged();

private:
    void answered();

    RealtimeDatabaseManager& m_database;
    const LocalizationManagerLurova& m_language;
    const BilgiEkraniSettings& m_bilgiEkraniSettings;
    TopBarSlideData m_slideData;
};

} // namespace lurova
