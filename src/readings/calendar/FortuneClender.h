// The fortune calendar: this month as a grid of days and, for the chosen day and one of five categories, a
// reading that the chat writes. Choosing a day hands the calendar's mode back to the chat with the day in
// chat variables; the text of the chat it picks is caught, revealed letter by letter and kept for the rest of
// the month, so a day read once comes back without asking the chat again. It stays open while the chat is in
// its mode and gives way to the exit mode as soon as the chat leaves it.
#pragma once

#include "chat/Activity.h"
#include "model/PlayerData.h"
#include "readings/calendar/FortuneClenderData.h"

#include <QDate>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace lurova {

class FrameLoop;

class FortuneClender : public QObject, public Activity {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(QString title READ title NOTIFY menuChanged)
    Q_PROPERTY(int currentMenu READ currentMenu NOTIFY menuChanged)
    Q_PROPERTY(QString fortuneText READ fortuneText NOTIFY textChanged)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY textChanged)
    Q_PROPERTY(bool dimmed READ dimmed NOTIFY textChanged)
    Q_PROPERTY(QVariantList cells READ cellsForView NOTIFY cellsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY cellsChanged)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY cellsChanged)

public:
    struct Links {
        std::function<QString(const QString& name)> variable;
        std::function<void(const QString& name, const QString& value)> setVariable;
        std::function<void(const QString& mod)> ClickVirtualButton;
        std::function<void(const QString& mod)> setLastScreenShiftedMod;
        // The template pipeline's common stage.
        std::function<QString(const QString& text)> templates;
        // Today by the server's clock.
        std::function<QDate()> today;
        // The cache in the saved record.
        std::function<PlayerData&()> record;
        // Whether a chat's text is the engine's "no chat found" answer, which is never kept.
        std::function<bool(const QString& text)> isNotFound;
        std::function<bool()> turkish;
    };

    // One category: the key it writes to "takvimMod" and its titles.
    struct Category {
        const char* key;
        const char* titleTr;
        const char* titleEn;
    };
    static constexpr int kCategories = 5;
    static const Category kCategoryTable[kCategories];

    static const QString loadingStr;
    static constexpr double textUpdateSpan = 0.013;

    FortuneClender(FrameLoop& loop, FortuneClenderData data, Links links, QObject* parent = nullptr);
    ~FortuneClender() override;

    bool claims(const QString& mod) const override { return m_data.IsClenderMod(mod); }
    void open(const OnlineSohbetData& chat) override;

    // Opens with the first text of the chat that opened it.
    void Init(const QString& text);
    // The first text of every chat the engine picks while the calendar is open.
    void SetText(const QString& text);
    // A category button, 0 to 4; the first may be forced through while a text is loading.
    Q_INVOKABLE void ClickButton(int category, bool forceClick = false);
    // A tap on a cell of the grid; nothing while a text is loading or revealing, or on a greyed cell.
    Q_INVOKABLE void tapCell(int cell);
    Q_INVOKABLE void ClickExitButton();
    void ClickClenderButton(int day);
    void ChangeSelectedIndex(int cell);
    void ChangeCurrentMenu(int category);

    bool IsLoading() const;
    bool isOpen() const { return m_open; }
    QString title() const;
    int currentMenu() const { return m_currentMenu; }
    QString fortuneText() const { return m_shownText; }
    const QString& realFortuneText() const { return m_realFortuneText; }
    bool dimmed() const { return m_dimmed; }
    int selectedIndex() const { return m_selectedIndex; }
    int currentDay() const { return m_currentDay; }
    QString monthTitle() const;
    QVariantList cellsForView() const;

    // A cell of the grid: the day it shows, whether it lies in this month, and whether it is today.
    struct Cell {
        QDate date;
        bool inMonth = false;
        bool today = false;
    };
    const std::vector<Cell>& cells() const { return m_cells; }
    // The cache slot of a category and day index.
    QString& slot(int category, int day);

signals:
    void openChanged();
    void menuChanged();
    void textChanged();
    void cellsChanged();

private:
    void tick(double deltaTime);
    void reveal(int count);
    void show(const QString& text, bool keep);
    void clickCell(int cell, bool force);
    void close();
    PlayerData::FortuneClenderSave& cache();

    FrameLoop& m_loop;
    const FortuneClenderData m_data;
    Links m_links;
    QMetaObject::Connection m_tick;

    bool m_open = false;
    bool m_firstFrame = false;
    QString m_realFortuneText;
    QString m_shownText;
    int m_currentDay = 0;
    double m_textUpdateTimer = 0;
    int m_currentMenu = 0;
    int m_selectedIndex = -1;
    int m_currentButton = 0;
    bool m_dimmed = false;
    QDate m_today;
    std::vector<Cell> m_cells;
};

} // namespace lurova
