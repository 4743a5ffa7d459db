// What makes a test run alike on every machine.
#pragma once

#include <QString>

namespace lurova::test {

// Call before Qt starts: fixes the time zone to Istanbul, and chooses a real display or none.
void prepareEnvironment(bool withWindow);

// A file under tests/, such as "platform/fixtures/stream.bin".
QString fixturePath(const QString& relative);
// One of the programs that were built, such as "lurova-server".
QString programPath(const QString& name);

} // namespace lurova::test
