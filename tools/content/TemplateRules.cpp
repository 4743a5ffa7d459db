/*
 * Checks the template texts of every chat in the content, descriptions and answer variations in
 * Turkish and English, and reports each problem at the place of the text that holds it. First it
 * gathers one vocabulary from the whole content: the two name tables, the variables that chats and
 * answers set, and the default variables. Then it walks the same chats again and hands each text
 * to checkTemplate with the vocabulary of its language. The walk works on pointers into the
 * content, and places are found by address, so the content must stay alive and unmoved while the
 * rule runs.
 */
#include "content/TemplateRules.h"

#include "content/Content.h"
#include "model/DefaultVariables.h"
#include "templates/TemplateCheck.h"

namespace lurova::content {
namespace {

// What the application itself stores, whatever the content does: every user has these before the first chat.
const char* const kAlwaysSet[] = {"mod",
                                  "language",
                                  "gun",
                                  "ay",
                                  "mevsim",
                                  "gun farki",
                                  "bugun",
                                  "kac gun tanisma",
                                  "oturumAcilisTarihi",
                                  "oturum sayisi",
                                  "odul reklami",
                                  "gecis reklami",
                                  "isim",
                                  "soyisim",
                                  "dogum gunu",
                                  "dogum ayi",
                                  "dogum yili",
                                  "dogum saati",
                                  "dogum dakikasi",
                                  "dogum sehri",
                                  "burc",
                                  "yukselen",
                                  "ayburcu",
                                  "yas",
                                  "ifadesayisi",
                                  "ifadesayisibugun",
                                  "ifadesayisiyil",
                                  "ruhsayisi",
                                  "ruhsayisibugun",
                                  "ruhsayisiyil",
                                  "sessizbenliksayisi",
                                  "sessizbenliksayisibugun",
                                  "sessizbenliksayisiyil",
                                  "yasamyolusayisi",
                                  "yasamyolusayisibugun",
                                  "yasamyolusayisiyil",
                                  "olgunluksayisi",
                                  "olgunluksayisibugun",
                                  "olgunluksayisiyil",
                                  "dogumgunusayisi",
                                  "dogumgunusayisibugun",
                                  "dogumgunusayisiyil",
                                  "karmikborcsayisi",
                                  "karmikborcsayisibugun",
                                  "karmikborcsayisiyil"};

// What the application stores only after something happened: a profile field filled, a game played, the
// planets of the birth chart come.
const char* const kSometimesSet[] = {"cinsiyet",
                                     "harita gunes burcu",
                                     "harita gunes evi",
                                     "harita ay burcu",
                                     "harita ay evi",
                                     "harita merkur burcu",
                                     "harita merkur evi",
                                     "harita venus burcu",
                                     "harita venus evi",
                                     "harita mars burcu",
                                     "harita mars evi",
                                     "harita jupiter burcu",
                                     "harita jupiter evi",
                                     "harita saturn burcu",
                                     "harita saturn evi",
                                     "harita uranus burcu",
                                     "harita uranus evi",
                                     "harita neptun burcu",
                                     "harita neptun evi",
                                     "harita pluton burcu",
                                     "harita pluton evi",
                                     "medeni durum",
                                     "meslek",
                                     "kullanici sehri",
                                     "havadurumu main",
                                     "havadurumu id",
                                     "havadurumu sicaklik",
                                     "havadurumu hissedilen",
                                     "havadurumu en dusuk",
                                     "havadurumu en yuksek",
                                     "havadurumu nem",
                                     "havadurumu ruzgar",
                                     "arkaplan",
                                     "background id",
                                     "ozel profil foto",
                                     "mod counter",
                                     "introtipi",
                                     "kalite",
                                     "wallpaper tipi",
                                     "gps izin",
                                     "wheel mod",
                                     "takvimMod",
                                     "takvimGun",
                                     "takvimAy",
                                     "takvimYil",
                                     "zar mod",
                                     "bardak mod",
                                     "building game mod",
                                     "card swipe mod",
                                     "kaydirma mod",
                                     "tarot modu",
                                     "tivratris son skor",
                                     "tivratris en yuksek skor",
                                     "tivrambers son skor",
                                     "tivrambers en yuksek skor",
                                     "tivraflow son skor",
                                     "tivraflow en yuksek skor",
                                     "tivradots son skor",
                                     "tivradots en yuksek skor"};

// Works for any list whose elements have a degiskenAdi, so chats, answers and the defaults share
// it. The target is a set, so a name that several chats set is kept once.
template <class Settings>
void addNames(QSet<QString>& names, const Settings& settings)
{
    for (const auto& setting : settings)
        names.insert(setting.degiskenAdi);
}

// The pointers are borrowed from the content, not copies, and stay usable only as long as the
// chats they point to. Authored chats come first, then those held by assets, and errors are
// reported in that order.
std::vector<const Sohbet*> everyChat(const Content& content)
{
    std::vector<const Sohbet*> chats;
    for (const auto& authored : content.chats())
        chats.push_back(&authored->chat);
    for (const auto& asset : content.assets()) {
        for (const Sohbet* chat : asset->chats())
            chats.push_back(chat);
    }
    return chats;
}

// Finds the chat by identity, not by equal contents: a copy of a chat matches nothing here and
// ends at the chats folder. Pass the very object that everyChat handed out. The search is linear
// over the content and runs once for each chat checked.
Where whereOf(const Content& content, const Sohbet& chat)
{
    for (const auto& authored : content.chats()) {
        if (&authored->chat == &chat)
            return authored->where;
    }
    for (const auto& asset : content.assets()) {
        // The list is taken once because begin and end must belong to the same vector.
        const std::vector<const Sohbet*> chats = asset->chats();
        // This relies on the asset giving the same chat addresses on every call. The place of the
        // asset goes along as the wider place around the chat.
        if (std::find(chats.begin(), chats.end(), &chat) != chats.end())
            return content.where(chat, asset->where);
    }
    return content.chatsFolder();
}

// Builds sets that nest: what is in alwaysSet or defaults is also in variables. For example "isim"
// ends up in both alwaysSet and variables, while "meslek" gets into variables but not into
// alwaysSet, since a user may not have it yet.
TemplateVocabulary vocabularyOf(const Content& content)
{
    TemplateVocabulary vocabulary;
    // Names go in exactly as spelled, with case and spaces: "gun farki" and "gunfarki" would be
    // two entries of the set.
    for (const char* name : kAlwaysSet)
        vocabulary.alwaysSet.insert(QString::fromUtf8(name));
    vocabulary.variables = vocabulary.alwaysSet;
    for (const char* name : kSometimesSet)
        vocabulary.variables.insert(QString::fromUtf8(name));
    // Names are gathered from all chats before any text is checked, so a variable set only in the
    // last chat is already known when the first is checked. Being in variables thus says that
    // something sets the name, not that it is set by then; these names do not enter alwaysSet.
    for (const Sohbet* chat : everyChat(content)) {
        addNames(vocabulary.variables, chat->ayarlananDegiskenler);
        for (const CevapSohbet& answer : chat->cevaplar) {
            addNames(vocabulary.variables, answer.ayarlananDegiskenler);
            // An answer has two lists of variables, and a name in either one counts as known.
            addNames(vocabulary.variables, answer.ayarlanacakDegiskenler);
        }
    }
    // Without this asset, defaults and randomLists get no entries and the rest still works.
    if (const Asset* asset = content.asset("DefaultVariables")) {
        // The cast is not checked at run time, so the asset under this name must hold a
        // DefaultVariables record.
        const auto& defaults = *static_cast<const DefaultVariables*>(asset->record());
        addNames(vocabulary.defaults, defaults.degiskenler);
        // The random lists are kept in a set of their own; their names are not added to variables.
        for (const auto& list : defaults.randomButtonlar)
            vocabulary.randomLists.insert(list.butonAdi);
    }
    // Must come after the block above, which fills defaults; merged earlier, the default names
    // would be absent from variables.
    vocabulary.variables += vocabulary.defaults;
    return vocabulary;
}

} // namespace

void templatesAreFilled(const Content& content, Report& report)
{
    TemplateVocabulary turkish = vocabularyOf(content);
    // Copied once the sets are complete, so both languages know the same names and differ only in
    // the language set below.
    TemplateVocabulary english = turkish;
    english.language = Language::English;
    // One text can give several errors, all at the same place; a text without problems reports
    // nothing.
    const auto check = [&](const QString& text, const TemplateVocabulary& vocabulary, const Where& where) {
        for (const TemplateProblem& problem : checkTemplate(text, vocabulary))
            report.error(where, problem.message);
    };
    for (const Sohbet* chat : everyChat(content)) {
        const Where chatWhere = whereOf(content, *chat);
        for (const QString& text : chat->aciklama)
            check(text, turkish, content.where(text, chatWhere));
        // The English description is optional and is skipped when absent. The English answer
        // variations below need no such test, since an empty list simply gives no rounds.
        if (chat->aciklamaEng) {
            for (const QString& text : *chat->aciklamaEng)
                check(text, english, content.where(text, chatWhere));
        }
        for (const CevapSohbet& answer : chat->cevaplar) {
            // Places go from wide to narrow: the chat's place is handed on for the answer, and the
            // answer's place for each of its texts.
            const Where answerWhere = content.where(answer, chatWhere);
            for (const QString& text : answer.cevapVaryasyonlari)
                check(text, turkish, content.where(text, answerWhere));
            for (const QString& text : answer.cevapVaryasyonlariEng)
                check(text, english, content.where(text, answerWhere));
        }
    }
}

} // namespace lurova::content
