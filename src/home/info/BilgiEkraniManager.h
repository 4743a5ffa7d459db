// The info screen: the page messages at the top of the home screen, drawn without repetition, the inbox dot,
// the administrators' status icons, the edit-mode switch and the three ring charts of the birth chart.
#pragma once

#include "core/kit/AdvancedGraph.h"
#include "home/astrology/AstrologyLookups.h"
#include "model/BilgiEkraniSettings.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class ChatVariables;
class Clock;
class CurrentPlayerData;
class LocalizationManagerLurova;
class OnlineTextsManager;
class Random;
class RealtimeDatabaseManager;

class BilgiEkraniManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString karsilamaMetni READ karsilamaMetni NOTIFY karsilamaMetniChanged)
    Q_PROPERTY(QString currentKarsilamaMetniType READ currentKarsilamaMetniType NOTIFY karsilamaMetniChanged)
    // The edit page's message without its tags, for the edit view's plain subtitle.
    Q_PROPERTY(QString editMessage READ editMessage NOTIFY karsilamaMetniChanged)
    Q_PROPERTY(bool inboxNotification READ inboxNotification NOTIFY inboxNotificationChanged)
    Q_PROPERTY(bool isEditMode READ isEditMode NOTIFY editModeChanged)
    Q_PROPERTY(bool kontrolPaneliButonu READ kontrolPaneliButonu NOTIFY adminIconsChanged)
    Q_PROPERTY(bool onlineFalMevcutIcon READ onlineFalMevcutIcon NOTIFY adminIconsChanged)
    Q_PROPERTY(bool gptErrorIcon READ gptErrorIcon NOTIFY adminIconsChanged)
    Q_PROPERTY(lurova::AdvancedGraph* polarityGraph READ polarityGraph CONSTANT)
    Q_PROPERTY(lurova::AdvancedGraph* modalityGraph READ modalityGraph CONSTANT)
    Q_PROPERTY(lurova::AdvancedGraph* elementGraph READ elementGraph CONSTANT)

public:
    BilgiEkraniManager(CurrentPlayerData& player, const LocalizationManagerLurova& language,
                       const ChatVariables& templates, const OnlineTextsManager& texts,
                       RealtimeDatabaseManager& database, const Clock& clock, Random& random,
                       FrameLoop& loop);

    // Lights the inbox dot at the first entry that is unread, or whose ready time has come since it was
    // opened; the result says whether it is lit.
    Q_INVOKABLE bool CheckInboxNotificationState();
    // Prepares the page messages: with `justFirst` only the greeting, shown nowhere yet; otherwise all four,
    // and the greeting is shown.
    void KarsilamaMetniAyarla(bool justFirst);
    // Shows the prepared message of a page: "karsilama", "duzenleme", "gelenKutusu" or "falHaklari".
    Q_INVOKABLE void KarsilamaMetniAyarla(const QString& type);
    // A new greeting, only while the summary page's message is shown.
    Q_INVOKABLE void KarsilamaMetniGuncelle();

    // Administrators only: whether online readings wait for an answer, and whether the AI service reported
    // errors (which are then cleared).
    void OnlineFalVarMiKontrol();
    void CheckGptError();
    void setKontrolPaneliButonu(bool shown);

    Q_INVOKABLE void EditModeSwitch();
    Q_INVOKABLE void OnEditMod();
    Q_INVOKABLE void EndEditMod();
    Q_INVOKABLE void SaveEdits();

    // Asks the astrology service for the birth chart's shares, then shows and stores them.
    void AstrologyGraphsRequest(int day, int month, int year, int hour, int min, float lat, float lon);
    // A reply's shares in per cent: the polarity normalised to a whole, the others as they are; the nine
    // chat variables keep them as whole numbers.
    void applyAstrologyGraphs(const AstrologyLookups::AstrologyGraphs& graphs);
    void setAstrology(AstrologyLookups* astrology) { m_astrology = astrology; }

    // The three charts from their shares, 0 to 1, and an animated redraw in the order polarity, modality,
    // element.
    void setGraphs(const QList<double>& polarity, const QList<double>& modality,
                   const QList<double>& elements);

    QString karsilamaMetni() const { return m_karsilamaMetni; }
    QString currentKarsilamaMetniType() const { return m_currentKarsilamaMetniType; }
    bool inboxNotification() const { return m_inboxNotification; }
    QString editMessage() const;
    bool isEditMode() const { return m_isEditMode; }
    bool kontrolPaneliButonu() const { return m_kontrolPaneliButonu; }
    bool onlineFalMevcutIcon() const { return m_onlineFalMevcutIcon; }
    bool gptErrorIcon() const { return m_gptErrorIcon; }
    AdvancedGraph* polarityGraph() { return &m_polarityGraph; }
    AdvancedGraph* modalityGraph() { return &m_modalityGraph; }
    AdvancedGraph* elementGraph() { return &m_elementGraph; }

    QString karsilamaMesaji;
    QString duzenlemeMesaji;
    QString gelenKutusuMesaji;
    QString falHaklariMesaji;

signals:
    void karsilamaMetniChanged();
    void inboxNotificationChanged();
    void editModeChanged();
    void adminIconsChanged();
    void onEditModStart();
    void onEditModEnd();
    void onSaveEdits();

private:
    void setInboxNotification(bool lit);
    void setEditMode(bool on);

    CurrentPlayerData& m_player;
    const LocalizationManagerLurova& m_language;
    const ChatVariables& m_templates;
    const OnlineTextsManager& m_texts;
    RealtimeDatabaseManager& m_database;
    const Clock& m_clock;
    Random& m_random;
    AstrologyLookups* m_astrology = nullptr;
    AdvancedGraph m_polarityGraph;
    AdvancedGraph m_modalityGraph;
    AdvancedGraph m_elementGraph;
    QString m_karsilamaMetni;
    QString m_currentKarsilamaMetniType;
    bool m_inboxNotification = false;
    bool m_isEditMode = false;
    bool m_kontrolPaneliButonu = false;
    bool m_onlineFalMevcutIcon = false;
    bool m_gptErrorIcon = false;
};

} // namespace lurova
