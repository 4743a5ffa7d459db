// lurova-server's commands: serve, and the operator's work on the same data without the network.
#pragma once

#include <QStringList>

namespace lurova::server {

// The arguments without the program's name. Gives the exit code.
int runCommandLine(const QStringList& arguments);

} // namespace lurova::server
