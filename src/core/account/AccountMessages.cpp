/*
 * Turns a refused request into one sentence for the user. A request that got no answer is sorted
 * out first; then an English interface gets the server's own words, and a Turkish one looks them
 * up in a table, tries a pattern for the one reason that carries a number, and ends at a general
 * sentence. An unknown reason is therefore shown as it came in English but replaced in Turkish.
 */
#include "core/account/AccountMessages.h"

#include "core/online/AuthClient.h"

#include <QRegularExpression>

#include <iterator>

namespace lurova {
namespace {

struct Translation {
    // Compared whole and case-sensitively with the trimmed reason, so it must repeat the server's
    // wording exactly, with no closing full stop. It is read as Latin-1.
    const char* english;
    // Decoded as UTF-8, since letters such as "ş" and "ğ" lie outside Latin-1.
    const char* turkish;
};

// The reasons our server gives for refusing an account request, as it words them.
constexpr Translation kReasons[] = {
    {"That is not an e-mail address", "Bu bir e-posta adresi değil."},
    {"An account with that e-mail exists already", "Bu e-posta adresiyle açılmış bir hesap zaten var."},
    {"The server cannot hash the password now", "Şifren şu an işlenemiyor. Biraz sonra tekrar dene."},
    {"Too many attempts; try again later", "Çok fazla deneme yapıldı. Biraz sonra tekrar dene."},
    {"No account matches that e-mail and password", "Bu e-posta ve şifreyle bir hesap bulunamadı."},
    {"The account has no e-mail", "Bu hesabın bir e-posta adresi yok."},
    {"Too many mails; try again later", "Çok fazla e-posta istendi. Biraz sonra tekrar dene."},
    {"The mail could not be sent", "E-posta gönderilemedi."},
    {"The link has expired or was used already", "Bu bağlantının süresi dolmuş ya da daha önce kullanılmış."},
    {"That is not a phone number", "Bu bir telefon numarası değil."},
    {"Too many codes; try again later", "Çok fazla kod istendi. Biraz sonra tekrar dene."},
    {"The code could not be sent", "Kod gönderilemedi."},
    {"Too many wrong codes; ask for a new one", "Çok fazla yanlış kod girildi. Yeni bir kod iste."},
    {"The code has expired; ask for a new one", "Kodun süresi doldu. Yeni bir kod iste."},
    {"The code is wrong", "Kod yanlış."},
    {"Another account has that phone number", "Bu telefon numarası başka bir hesaba bağlı."},
    {"The account has a password already", "Bu hesabın zaten bir şifresi var."},
    {"Another account has that e-mail", "Bu e-posta adresi başka bir hesaba bağlı."},
    {"This server does not accept that provider", "Bu sunucu bu giriş yolunu kabul etmiyor."},
    {"The credential is not valid", "Giriş bilgisi geçerli değil."},
    {"That credential belongs to another account", "Bu giriş yolu başka bir hesaba bağlı."},
    {"The account has no such provider", "Hesapta böyle bir giriş yolu yok."},
    {"The only provider of an account cannot be unlinked", "Hesabın tek giriş yolu kaldırılamaz."},
    {"The password is too long", "Şifren çok uzun."},
    {"The account is gone", "Bu hesap artık yok."},
    {"The token is not valid or has expired", "Oturumunun süresi doldu. Yeniden giriş yap."},
    {"Sign in first", "Önce giriş yap."},
    {"Permission denied", "Buna izin yok."},
};

} // namespace

QString refusalText(const AuthResult& result, bool turkish)
{
    // Checked before the reason, so with status 0 any reason is ignored.
    if (result.status == 0)
        return turkish
                   ? QStringLiteral("Sunucuya ulaşılamadı. Bağlantını kontrol edip tekrar dene.")
                   : QStringLiteral("The server could not be reached. Check your connection and try again.");
    const QString reason = result.reason.trimmed();
    // "The code is wrong" becomes "The code is wrong."; a reason that already ends in a full stop
    // is not given a second one. Past this point the interface is Turkish or the reason is empty.
    if (!reason.isEmpty() && !turkish)
        return reason.endsWith(u'.') ? reason : reason + u'.';
    for (const Translation& known : kReasons)
        if (reason == QLatin1String(known.english))
            return QString::fromUtf8(known.turkish);
    // Static, so the pattern is built once, at the first call that gets this far.
    static const QRegularExpression shortPassword(
        QStringLiteral("^The password needs at least (\\d+) characters$"));
    // With "The password needs at least 8 characters" the captured 8 goes into the Turkish
    // sentence, so the server can change its minimum without a change here.
    if (const auto match = shortPassword.match(reason); match.hasMatch())
        return QStringLiteral("Şifren en az %1 karakter olmalı.").arg(match.captured(1));
    // English gets here only with an empty reason, Turkish also with one that neither the table
    // nor the pattern knows.
    return turkish ? QStringLiteral("Bir hata meydana geldi!") : QStringLiteral("Something went wrong!");
}

} // namespace lurova
