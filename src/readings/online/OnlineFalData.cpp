/*
 * Builds the record of one online reading: CreateID draws its id, and fillProfile copies the
 * user's profile from the chat variables through a lookup passed in by the caller. Neither sets
 * the note, type, user id or photo count; those are left to the caller.
 */
#include "readings/online/OnlineFalData.h"

#include "platform/Random.h"

namespace lurova {
namespace {

// These 32 characters match the bound 32 in CreateID, so both must change together. Six draws give
// 32^6, about 1.07 billion, possible ids.
constexpr char kAlphabet[] = "abcdefghijklmnouprstvyz123456789";
constexpr int kIdLength = 6;

} // namespace

QString OnlineFalData::CreateID(Random& random)
{
    QString id;
    for (int i = 0; i < kIdLength; ++i)
        id += QChar::fromLatin1(kAlphabet[random.integer(0, 32)]);
    return id;
}

void OnlineFalData::fillProfile(const std::function<QString(const QString& name)>& variable)
{
    // Some names hold Turkish letters, such as "tutulantakım", so the literals are decoded as
    // UTF-8.
    const auto v = [&variable](const char* name) { return variable(QString::fromUtf8(name)); };
    kullaniciAdi = v("isim");
    kullaniciSoyadi = v("soyisim");
    kullaniciCinsiyet = v("cinsiyet");
    kullaniciYas = v("yas");
    kullaniciMeslek = v("meslek");
    kullaniciMedeniDurum = v("medeni durum");
    // The parts are joined as they come, without padding: 5, 3 and 1990 give "5/3/1990", and three
    // empty parts still give "//".
    kullaniciDogumTarihi = v("dogum gunu") + "/" + v("dogum ayi") + "/" + v("dogum yili");
    kullaniciDogumSaati = v("dogum saati") + ":" + v("dogum dakikasi");
    kullaniciDogumYeri = v("dogum sehri");
    kullaniciBurc = v("burc");
    kullaniciYukselen = v("yukselen");
    kullaniciAyBurcu = v("ayburcu");
    kullaniciYasadigiSehir = v("kullanici sehri");
    kullaniciMeslekMemnun = v("meslektenmemnun");
    kullaniciTakim = v("tutulantakım");
    kullaniciTelefonSecim = v("telefonseçim");
    kullaniciKacKardes = v("kaçkardeş");
    kullaniciKacCocuk = v("kaççocuk");
    kullaniciBirCocukCins = v("birçocukcins");
    kullaniciIkiCocukCins = v("ikiçocukcins");
    kullaniciUcCocukCins = v("üççocukcins");
    kullaniciEgitimde = v("eğitimde");
    kullaniciGozRengi = v("gözrengisoru");
    kullaniciHayatta = v("hayatta");
    kullaniciMood = v("mood");
    kullaniciSaglikDurumu = v("sağlıkdurumu");
    kullaniciAskHayati = v("aşkhayatı");
    kullaniciKariyer = v("kariyer");
    kullaniciSaglikYakini = v("sağlıkyakını");
    kullaniciBenSeniTanisam = v("bensenitanısam");
    kullaniciPlatonik = v("platonikkim");
    kullaniciEsleAra = v("eşleara");
    kullaniciKimleYasiyor = v("kimleyaşıyor");
    kullaniciMaddiDurum = v("maddidurum");
    kullaniciEvlilikSuresi = v("evliliksüresi");
    kullaniciAyrilikNeKadar = v("ayrılalınekadar");
    kullaniciNeOgrencisi = v("neöğrencisi");
}

int FortuneRawData::GetActiveVariableCount() const
{
    // mod and fortuneType stay out of the count: a fresh record gives 9, and one with only job and
    // city filled gives 7.
    int empty = 0;
    for (const QString* field : {&job, &relationship, &gender, &year, &month, &day, &hour, &minute, &city})
        if (field->isEmpty())
            ++empty;
    return empty;
}

} // namespace lurova
