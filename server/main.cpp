// lurova-server: the accounts, database and files of Lurova, and the operator's commands on them.
#include "platform/Desktop.h"
#include "server/Operator.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("lurova-server");
    QCoreApplication::setApplicationVersion(lurova::Desktop::version());
    return lurova::server::runCommandLine(QCoreApplication::arguments().mid(1));
}
