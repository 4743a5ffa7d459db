// The problems found in the authored content, each tied to the file and line that holds it.
#pragma once

#include "content/Tree.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace lurova::content {

struct Problem {
    Where where;
    QString message;

    // "file:line: message", the form that editors jump to.
    QString text() const;
};

class Report {
public:
    void error(const Where& where, const QString& message);

    bool clean() const { return m_problems.empty(); }
    // Whether a problem was already found on that line, so that one fault is told once.
    bool hasProblemAt(const Where& where) const;
    const std::vector<Problem>& problems() const { return m_problems; }
    // Each problem once, in file and line order.
    QStringList lines() const;

private:
    std::vector<Problem> m_problems;
};

} // namespace lurova::content
