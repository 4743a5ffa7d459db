// The tool's three commands: build, check and dump.
#pragma once

#include <QStringList>

namespace lurova::content {

// Runs the command named by the arguments (the program's own name first) and gives the exit code.
int runCommand(const QStringList& arguments);

} // namespace lurova::content
