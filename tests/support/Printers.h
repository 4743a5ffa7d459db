// GoogleTest, with Qt's texts printed readably in its failure messages.
#pragma once

#include <QDateTime>
#include <QString>
#include <gmock/gmock.h>

// GoogleTest finds these overloads through the argument's namespace, so they stand in the global
// one, beside Qt's types. The quotes make empty texts and outer spaces visible.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.toStdString() << '"';
}

inline void PrintTo(const QDateTime& time, std::ostream* out)
{
    *out << time.toString(Qt::ISODate).toStdString();
}

// Lets a text be streamed into an assertion's message, without quotes.
inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}
