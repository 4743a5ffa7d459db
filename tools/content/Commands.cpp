#include "content/Commands.h"

#include "content/Render.h"

#include <QTextStream>

namespace lurova::content {

int runCommand(const QStringList& arguments)
{
    if (arguments.value(1) == u"render")
        return runRender(arguments.mid(2));
    QTextStream err(stderr);
    err << "usage: " << arguments.value(0) << " build|check|dump|render\n";
    return 2;
}

} // namespace lurova::content
