// Filling a message costs the same whether the store holds fifty chat variables or five thousand.
#include "Bench.h"
#include "PlayerOnFakes.h"

namespace lurova::bench {
namespace {

// A persona message of about 300 characters, with the placeholders that messages usually carry.
const QString kMessage = QStringLiteral(
    "{{isim}}, bugün {{simdiki ay}} ayının {{gunsayi_0}}. günü ve {{mevsim_0}} havası var. "
    "{{dogum sehrinden}} gelen enerjin {{renk}} bir ışık gibi; {{data, burc=koç, ateşin yanıyor | "
    "sakin kal}}. {{kelime, Kahveni | Çayını}} al, {{isimcigim}}. Şansın {{sabit_sayi,1,9}} ile "
    "gelecek ve {{degisken 7}} seni bekliyor. {{ruhsayisi}} sayın da bunu söylüyor. {{tam saat}} oldu.");

// What one store size yields: the text of the last fill, and the figure that fastestSeconds gives
// for a batch of 200 fills, not for a single one.
struct Filled {
    QString text;
    double seconds;
};

Filled fillWith(int stored)
{
    PlayerOnFakes player(7);
    CurrentPlayerData& store = player.store;
    store.AddElementToChatVariableList("isim", "ayşe");
    store.AddElementToChatVariableList("dogum sehri", "bursa");
    store.AddElementToChatVariableList("burc", "koç");
    store.AddElementToChatVariableList("renk", "mor");
    // The four named entries are in already, so stored counts them too: 50 adds "degisken 0" to
    // "degisken 45", and 5000 adds up to "degisken 4995". Both stores thus hold the "degisken 7"
    // that the message asks for.
    for (int i = 0; i < stored - 4; ++i)
        store.AddElementToChatVariableList(QString("degisken %1").arg(i), i % 2 ? "cihazda" : "kayıtlı",
                                           i % 2 == 0);
    const ChatVariables& engine = player.templates;

    constexpr int kRuns = 9;
    constexpr int kFills = 200;
    Filled filled;
    filled.seconds = fastestSeconds(kRuns, [&] {
        for (int i = 0; i < kFills; ++i) {
            // Reseeded before each fill, so that the random picks start from the same point in
            // both stores and the two texts can be compared.
            player.random = test::FakeRandom(7);
            filled.text = engine.OrtakButonlar(kMessage);
        }
    });
    return filled;
}

const Benchmark registered("templates", [](Report& report) {
    const Filled few = fillWith(50);
    const Filled many = fillWith(5000);
    report.atMost("templates: a 300-character message, 5,000 stored variables to 50",
                  many.seconds / few.seconds, 2);
    // The difference is reported as 0 or 1 against a limit of 0, so one differing text is a miss.
    report.atMost("templates: results that differ between the two stores", few.text == many.text ? 0 : 1, 0);
});

} // namespace
} // namespace lurova::bench
