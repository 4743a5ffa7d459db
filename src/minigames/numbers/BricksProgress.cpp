/*
 * Keeps the bricks' progress and board records as JSON text in the stored settings. Progress is
 * one object, parsed on first use into m_progress; the setters change that copy, and save() writes
 * it whole and emits progressUpdate. Boards live apart in m_records, each stored under its game
 * id: setGameState() changes memory and saveGameState() writes it out. A bad value in the progress
 * falls back to a default, while a bad field voids its whole board record.
 */
#include "minigames/numbers/BricksProgress.h"

#include "platform/OutsideJson.h"
#include "platform/StoredSettings.h"

#include <nlohmann/json.hpp>

#include <QDebug>

#include <algorithm>

namespace lurova::numbers {
namespace {

using Json = nlohmann::ordered_json;

const QString kProgressKey = QStringLiteral("UserProgress");
const QString kSfxKey = QStringLiteral("Sfx");
// A stored board larger than any field of ours is damage.
constexpr size_t kMaxCells = 16 * 16;

std::optional<Json> parse(const QString& text)
{
    Json json = parseOutsideJson<Json>(text.toStdString());
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    return json;
}

QString string(const Json& json, const char* key)
{
    const auto found = json.find(key);
    return found != json.end() && found->is_string() ? QString::fromStdString(found->get<std::string>())
                                                     : QString();
}

// Takes JSON integers and nothing else: 3.5 or "3" gives the fallback, as a missing key does.
template <class T>
T number(const Json& json, const char* key, T fallback = 0)
{
    const auto found = json.find(key);
    return found != json.end() && found->is_number_integer() ? found->get<T>() : fallback;
}

} // namespace

QString toJson(const BoardRecord& record)
{
    Json json;
    json["score"] = record.score;
    json["topScore"] = record.topScore;
    json["field"] = record.field;
    json["isGameOver"] = record.isGameOver;
    json["themeId"] = record.themeId.toStdString();
    json["currentBrick"] = {{"x", record.currentBrick.x}, {"y", record.currentBrick.y}};
    json["nextBrick"] = record.nextBrick;
    return QString::fromStdString(json.dump());
}

std::optional<BoardRecord> boardFromJson(const QString& text)
{
    const std::optional<Json> json = parse(text);
    if (!json)
        return std::nullopt;
    BoardRecord record;
    record.score = std::clamp(number<int>(*json, "score"), 0, kMaxScore);
    // The lower bound is the score just read, so a stored score of 500 with a topScore of 300
    // reads as 500 and 500. Clamping the score first keeps that bound within kMaxScore, as
    // std::clamp needs.
    record.topScore = std::clamp(number<int>(*json, "topScore"), record.score, kMaxScore);
    // A missing field leaves the record without cells; one that is no array, is too long or holds
    // a non-integer voids the record. Whether the numbers are bricks and fit the board is checked
    // by NumberBricks::restore().
    if (const auto field = json->find("field"); field != json->end()) {
        if (!field->is_array() || field->size() > kMaxCells)
            return std::nullopt;
        for (const Json& cell : *field) {
            if (!cell.is_number_integer())
                return std::nullopt;
            record.field.push_back(cell.get<qint64>());
        }
    }
    const auto over = json->find("isGameOver");
    record.isGameOver = over != json->end() && over->is_boolean() && over->get<bool>();
    record.themeId = string(*json, "themeId");
    if (const auto brick = json->find("currentBrick"); brick != json->end() && brick->is_object())
        record.currentBrick = {number<int>(*brick, "x"), number<int>(*brick, "y")};
    record.nextBrick = number<qint64>(*json, "nextBrick", 2);
    return record;
}

BricksProgress::BricksProgress(StoredSettings& stored, QObject* parent) : QObject(parent), m_stored(stored)
{
    connect(&m_stored, &StoredSettings::cleared, this, [this] {
        // Both copies go before the signal, so a listener that asks again from its slot gets
        // values read anew.
        m_progress.reset();
        m_records.clear();
        emit progressUpdate();
    });
}

const BricksProgress::Progress& BricksProgress::progress() const
{
    if (m_progress)
        return *m_progress;
    const QString text = m_stored.text(kProgressKey, "{}");
    qInfo().noquote() << "UserProgress :" << text;
    Progress read;
    if (const std::optional<Json> json = parse(text)) {
        read.coins = number<int>(*json, "coins");
        if (const auto items = json->find("purchasedItems"); items != json->end() && items->is_array())
            for (const Json& item : *items)
                if (item.is_string() && !read.purchasedItems.contains(QString::fromStdString(item)))
                    read.purchasedItems << QString::fromStdString(item.get<std::string>());
        if (const auto list = json->find("purchaseInProgress"); list != json->end() && list->is_array())
            for (const Json& entry : *list)
                if (entry.is_object())
                    read.purchaseInProgress.push_back({string(entry, "item"), number<int>(entry, "value")});
        read.currentGameId = string(*json, "currentGameId");
    }
    // Kept even when the text could not be parsed: the defaults then stand, and the next save()
    // writes them over the stored text.
    m_progress = std::move(read);
    return *m_progress;
}

BricksProgress::Progress& BricksProgress::progress()
{
    // The cast picks the const overload, which loads the copy; without it this would call itself
    // endlessly. Changes made through the returned reference stay in memory until save().
    static_cast<const BricksProgress*>(this)->progress();
    return *m_progress;
}

void BricksProgress::save()
{
    const Progress& current = progress();
    Json json;
    json["coins"] = current.coins;
    // Starting from an empty array stores an empty list as [] instead of leaving the key out.
    json["purchasedItems"] = Json::array();
    for (const QString& item : current.purchasedItems)
        json["purchasedItems"].push_back(item.toStdString());
    json["purchaseInProgress"] = Json::array();
    for (const PurchaseProgress& entry : current.purchaseInProgress)
        json["purchaseInProgress"].push_back({{"item", entry.item.toStdString()}, {"value", entry.value}});
    json["currentGameId"] = current.currentGameId.toStdString();
    m_stored.set(kProgressKey, QString::fromStdString(json.dump()));
    emit progressUpdate();
}

int BricksProgress::coins() const
{
    return progress().coins;
}

void BricksProgress::setCoins(int coins)
{
    progress().coins = coins;
    save();
}

QString BricksProgress::currentGameId() const
{
    return progress().currentGameId;
}

void BricksProgress::setCurrentGameId(const QString& id)
{
    progress().currentGameId = id;
    save();
}

bool BricksProgress::isItemPurchased(const QString& item) const
{
    return progress().purchasedItems.contains(item);
}

void BricksProgress::onItemPurchased(const QString& item)
{
    if (!isItemPurchased(item))
        progress().purchasedItems << item;
    save();
}

int BricksProgress::itemPurchaseProgress(const QString& item) const
{
    for (const PurchaseProgress& entry : progress().purchaseInProgress)
        if (entry.item == item)
            return entry.value;
    return 0;
}

// The pointer leads into m_records: it stays good while other records are added, but not past a
// clearing of the settings. A missing or unreadable record is not remembered, so the next call
// looks in the store again. The id is itself the settings key, so it must differ from
// "UserProgress" and "Sfx".
BoardRecord* BricksProgress::gameState(const QString& id)
{
    if (id.isEmpty())
        return nullptr;
    if (const auto found = m_records.find(id); found != m_records.end())
        return &found->second;
    if (!m_stored.contains(id))
        return nullptr;
    std::optional<BoardRecord> record = boardFromJson(m_stored.text(id));
    if (!record)
        return nullptr;
    return &(m_records[id] = std::move(*record));
}

void BricksProgress::setGameState(const QString& id, BoardRecord record)
{
    m_records[id] = std::move(record);
}

void BricksProgress::saveGameState(const QString& id)
{
    if (const auto found = m_records.find(id); found != m_records.end())
        m_stored.set(id, toJson(found->second));
}

QString BricksProgress::currentThemeId()
{
    const BoardRecord* record = gameState(currentGameId());
    return record ? record->themeId : QString();
}

void BricksProgress::setCurrentThemeId(const QString& theme)
{
    BoardRecord* record = gameState(currentGameId());
    if (!record)
        return;
    record->themeId = theme;
    // This writes the record without a signal; the save() after it is what tells listeners of the
    // new theme.
    saveGameState(currentGameId());
    save();
}

bool BricksProgress::soundOn() const
{
    // Sound is on when nothing is stored. A number other than 1 counts as off, and toggling then
    // stores 1.
    return m_stored.number(kSfxKey, 1) == 1;
}

void BricksProgress::toggleSound()
{
    m_stored.set(kSfxKey, soundOn() ? 0 : 1);
    emit progressUpdate();
}

} // namespace lurova::numbers
