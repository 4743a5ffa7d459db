/*
 * Gathers problems in the order they are found; sorting and dropping repeats wait until lines(),
 * which works on a copy.
 */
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

bool Report::hasProblemAt(const Where& where) const
{
    // A place without a file matches nothing, not even another such place.
    return std::any_of(m_problems.begin(), m_problems.end(), [&](const Problem& problem) {
        return problem.where.line == where.line && problem.where.file && where.file &&
               *problem.where.file == *where.file;
    });
}

QStringList Report::lines() const
{
    std::vector<Problem> sorted = m_problems;
    // Problems without a file sort first, under an empty name; those on the same line keep the
    // order they were found in.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Problem& a, const Problem& b) {
        const QString fileA = a.where.file ? *a.where.file : QString();
        const QString fileB = b.where.file ? *b.where.file : QString();
        return fileA != fileB ? fileA < fileB : a.where.line < b.where.line;
    });
    QStringList lines;
    for (const Problem& problem : sorted) {
        const QString line = problem.text();
        // Whole texts are compared, so different messages on one line all stay.
        if (!lines.contains(line))
            lines << line;
    }
    return lines;
}

} // namespace lurova::content
