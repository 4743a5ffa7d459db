// The template engine: turns an authored text into display text by a fixed pipeline of placeholder stages
// over the chat variables, the balances, the clock, fixed tables and random choices. It keeps nothing between
// calls and writes nothing.
#pragma once

#include "templates/TemplateState.h"

#include <QString>

namespace lurova {

class Clock;
class Random;

class ChatVariables {
public:
    ChatVariables(const TemplateState& state, const TemplateDefaults& defaults, const Clock& clock,
                  Random& random);

    // Every stage, in order, each on the result of the one before.
    QString OrtakButonlar(const QString& text) const;

    // One stage alone, by its method name ("IfadeSayi", "AltSatiraGec" …); the text unchanged for an unknown
    // one.
    QString runStage(const char* name, const QString& text) const;
    static QStringList stageNames();

    QString AltSatiraGec(const QString& text) const { return runStage("AltSatiraGec", text); }
    QString DatayaGoreKelimeGrubuSec(const QString& text) const
    {
        return runStage("DatayaGoreKelimeGrubuSec", text);
    }
    QString GetRenderedText(const QString& text) const { return runStage("GetRenderedText", text); }
    QString IfadeSayi(const QString& text) const { return runStage("IfadeSayi", text); }
    QString RuhSayi(const QString& text) const { return runStage("RuhSayi", text); }
    QString SessizBenlikSayi(const QString& text) const { return runStage("SessizBenlikSayi", text); }
    QString YasamYoluSayi(const QString& text) const { return runStage("YasamYoluSayi", text); }
    QString OlgunlukSayi(const QString& text) const { return runStage("OlgunlukSayi", text); }
    QString DogumYiliSayi(const QString& text) const { return runStage("DogumYiliSayi", text); }
    QString KarmikBorcSayi(const QString& text) const { return runStage("KarmikBorcSayi", text); }

    // Recall blocks, for the chat's image look-up.
    static bool IfTextContainsRenderedTextKey(const QString& text);
    // The photo ids of the entry that the text's first resolvable recall block names; "" when none resolves.
    QString GetRenderedTextSpriteId(const QString& text) const;

    // The name of the full name ("isim" directly followed by "soyisim").
    QString GetFullName() const;

    // Month and hour words in the interface language.
    QString SayiyiAyaCevir(int sayi) const;
    QString SaatiYaziyaCevir(int saat) const;
    static int AyiSayiyaCevir(const QString& ay);
    // The season of a Turkish month name: "lower", "upper" or, for anything else, with a capital first
    // letter.
    QString AyiMevsimeCevir(const QString& ay, const QString& mod) const;

    // Bubble markers, read in the raw text before it is filled.
    static int GetBubbleCount(const QString& text);
    static QString NewBubble(const QString& text, int index);
    static int GetNewBubbleDelayCount(const QString& text, int index);
    static bool IsBubbleSlint(const QString& text);
    static bool CheckForceMultipleLine(const QString& text);

    const TemplateState& state() const { return m_state; }
    const TemplateDefaults& defaults() const { return m_defaults; }
    const Clock& clock() const { return m_clock; }
    Random& random() const { return m_random; }

    // How deep the conditional stage may fill a condition name through the whole pipeline again.
    static constexpr int kMaxNesting = 2;

private:
    friend class Pass;
    QString fill(const QString& text, int depth) const;

    const TemplateState& m_state;
    const TemplateDefaults& m_defaults;
    const Clock& m_clock;
    Random& m_random;
};

} // namespace lurova
