#include "content/Commands.h"

#include "content/Render.h"

#include <QTextStream>

namespace lurova::content {

int runCommand(const QStringList& arguments)
{
    if (arguments.value(1) == u"render") {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return runRender(arguments.mid(2), out, err);
    }
    QTextStream err(stderr);
    err << "usage: " << arguments.value(0) << " build|check|dump|render\n";
    return 2;
}

} // namespace lurova::content
