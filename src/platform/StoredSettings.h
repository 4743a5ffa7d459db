// Small values that the app keeps on this device between runs, such as a game's board.
#pragma once

#include <QMap>
#include <QObject>

namespace lurova {

// Every change is written at once.
class StoredSettings : public QObject {
    Q_OBJECT

public:
    explicit StoredSettings(QString path);

    bool contains(const QString& key) const { return m_values.contains(key); }
    QString text(const QString& key, const QString& fallback = {}) const;
    int number(const QString& key, int fallback = 0) const;

    void set(const QString& key, const QString& value);
    void set(const QString& key, int value) { set(key, QString::number(value)); }
    void remove(const QString& key);
    void clear();

signals:
    // Whoever holds a copy of a stored value drops it.
    void cleared();

private:
    void write() const;

    QString m_path;
    QMap<QString, QString> m_values;
};

} // namespace lurova
