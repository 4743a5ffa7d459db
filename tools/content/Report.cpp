#include "content/Report.h"

#include <algorithm>

namespace lurova::content {

QString Problem::text() const
{
    return where.text() + QStringLiteral(": ") + message;
}

void Report::error(const Where& where, const QString& message)
{
    m_problems.push_back({where, message});
}

QStringList Report::lines() const
{
    std::vector<Problem> sorted = m_problems;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Problem& a, const Problem& b) {
        const QString fileA = a.where.file ? *a.where.file : QString();
        const QString fileB = b.where.file ? *b.where.file : QString();
        return fileA != fileB ? fileA < fileB : a.where.line < b.where.line;
    });
    QStringList lines;
    for (const Problem& problem : sorted) {
        const QString line = problem.text();
        if (!lines.contains(line))
            lines << line;
    }
    return lines;
}

} // namespace lurova::content
