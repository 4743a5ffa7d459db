#include "platform/StoredSettings.h"

#include "platform/Files.h"
#include "platform/Text.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

namespace lurova {

StoredSettings::StoredSettings(QString path) : m_path(std::move(path))
{
    const QJsonObject stored = QJsonDocument::fromJson(readFile(m_path).value_or("")).object();
    for (auto entry = stored.begin(); entry != stored.end(); ++entry)
        m_values.insert(entry.key(), entry->toString());
}

QString StoredSettings::text(const QString& key, const QString& fallback) const
{
    return m_values.value(key, fallback);
}

int StoredSettings::number(const QString& key, int fallback) const
{
    return parseInt(text(key)).value_or(fallback);
}

void StoredSettings::set(const QString& key, const QString& value)
{
    if (contains(key) && text(key) == value)
        return;
    m_values.insert(key, value);
    write();
}

void StoredSettings::remove(const QString& key)
{
    if (m_values.remove(key) > 0)
        write();
}

void StoredSettings::clear()
{
    m_values.clear();
    write();
    emit cleared();
}

void StoredSettings::write() const
{
    QJsonObject stored;
    for (auto entry = m_values.begin(); entry != m_values.end(); ++entry)
        stored.insert(entry.key(), entry.value());
    if (!writeAtomically(m_path, QJsonDocument(stored).toJson()))
        qWarning().noquote() << "Cannot write" << m_path;
}

} // namespace lurova
