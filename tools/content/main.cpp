// lurova-content: builds the packages and settings assets from the authored YAML, checks it, and dumps a
// package or save file as JSON.
#include "content/Commands.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    return lurova::content::runCommand(QCoreApplication::arguments());
}
