/*
 * Makes random tokens and codes and turns secrets into text that can be stored or compared, all
 * with libsodium. The functions that draw random bytes or hash call prepareSodium first, so
 * callers need no setup. Random secrets get a fast digest that is the same each time and can be
 * looked up; passwords get a slow, salted hash that has to be verified instead.
 */
#include "server/Secrets.h"

#include <sodium.h>

#include <mutex>

namespace lurova::server {
namespace {

// May be called from several threads at once: call_once lets one initialize while the others wait.
// A failure ends the process.
void prepareSodium()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (sodium_init() < 0)
            qFatal("libsodium cannot start");
    });
}

QString hexOf(const unsigned char* bytes, std::size_t size)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(size)).toHex());
}

} // namespace

// 32 bytes give 43 characters of Base64 without padding.
QString randomToken()
{
    prepareSodium();
    QByteArray bytes(32, Qt::Uninitialized);
    randombytes_buf(bytes.data(), std::size_t(bytes.size()));
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString randomDigits(int digits)
{
    prepareSodium();
    QString code;
    // randombytes_uniform favours no digit, as a plain remainder could. Leading zeros count, so a
    // code has to stay text: "004217" is not 4217.
    for (int index = 0; index < digits; ++index)
        code += QChar(u'0' + randombytes_uniform(10));
    return code;
}

QString secretDigest(const QString& secret)
{
    prepareSodium();
    const QByteArray bytes = secret.toUtf8();
    unsigned char digest[crypto_generichash_BYTES];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(bytes.constData()),
                       std::size_t(bytes.size()), nullptr, 0);
    return hexOf(digest, sizeof digest);
}

QString hashPassword(const QString& password)
{
    prepareSodium();
    const QByteArray bytes = password.toUtf8();
    // Holds the salt and the cost settings beside the hash, ending in a zero byte. Hashing one
    // password twice therefore gives two different texts.
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, bytes.constData(), std::size_t(bytes.size()),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};
    return QString::fromLatin1(hash);
}

bool passwordMatches(const QString& password, const QString& hash)
{
    prepareSodium();
    const QByteArray bytes = password.toUtf8();
    const QByteArray stored = hash.toLatin1();
    // The costs are read from the stored text, so raising them in hashPassword leaves older hashes
    // valid. An empty hash, as hashPassword gives on failure, matches no password.
    return !stored.isEmpty() &&
           crypto_pwhash_str_verify(stored.constData(), bytes.constData(), std::size_t(bytes.size())) == 0;
}

QString keyedDigest(const QByteArray& key, const QString& message)
{
    prepareSodium();
    // The HMAC takes a key of fixed size, so a key of whatever length is first hashed down to it.
    unsigned char fullKey[crypto_auth_hmacsha256_KEYBYTES] = {};
    crypto_generichash(fullKey, sizeof fullKey, reinterpret_cast<const unsigned char*>(key.constData()),
                       std::size_t(key.size()), nullptr, 0);
    const QByteArray bytes = message.toUtf8();
    unsigned char digest[crypto_auth_hmacsha256_BYTES];
    crypto_auth_hmacsha256(digest, reinterpret_cast<const unsigned char*>(bytes.constData()),
                           std::size_t(bytes.size()), fullKey);
    return hexOf(digest, sizeof digest);
}

bool sameSecret(const QString& left, const QString& right)
{
    const QByteArray a = left.toUtf8();
    const QByteArray b = right.toUtf8();
    // sodium_memcmp needs equal lengths, so these are compared first. Two empty texts count as the
    // same.
    return a.size() == b.size() && sodium_memcmp(a.constData(), b.constData(), std::size_t(a.size())) == 0;
}

} // namespace lurova::server
