// What the user reads when an account request is refused: the server's reason in the interface language, or
// a plain sentence when no reason came.
#pragma once

#include <QString>

namespace lurova {

struct AuthResult;

// A sentence for the toast; the server speaks English, so a Turkish interface reads its reasons translated.
QString refusalText(const AuthResult& result, bool turkish);

} // namespace lurova
