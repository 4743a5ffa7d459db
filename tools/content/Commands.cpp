#include "content/Commands.h"

#include <QTextStream>

namespace lurova::content {

int runCommand(const QStringList& arguments)
{
    QTextStream err(stderr);
    err << "usage: " << arguments.value(0) << " build|check|dump\n";
    return 2;
}

} // namespace lurova::content
