// lurova-content render: a text filled as the app would fill it, for its author to read.
#pragma once

#include <QStringList>
#include <QTextStream>

namespace lurova::content {

// render --lang tr|en --now 2026-06-17T16:42:00 [--var NAME=VALUE]... TEXT
int runRender(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace lurova::content
