// Random secrets and their hashes: tokens, codes and passwords never rest in the clear.
#pragma once

#include <QByteArray>
#include <QString>

namespace lurova::server {

// 32 random bytes, as URL-safe text.
QString randomToken();
// A code of `digits` random decimal digits.
QString randomDigits(int digits);
// A one-way digest for secrets that are random already (tokens, codes with their id).
QString secretDigest(const QString& secret);
// Argon2id, with a salt of its own; empty when the machine lacks the memory.
QString hashPassword(const QString& password);
bool passwordMatches(const QString& password, const QString& hash);
// A keyed digest, for the credentials that only the process holding the key can make.
QString keyedDigest(const QByteArray& key, const QString& message);
// Compares without telling by its timing where two texts differ.
bool sameSecret(const QString& left, const QString& right);

} // namespace lurova::server
