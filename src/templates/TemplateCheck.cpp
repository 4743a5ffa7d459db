/*
 * Finds problems in an authored text by running the real pipeline stages on its placeholders
 * instead of keeping a second list of keys. The text is split into brace-matched spans, each span
 * is tried alone with its nested ones flattened to plain words, and the number of the first stage
 * that changes it is kept. Those numbers tell which placeholders nothing fills and, in a second
 * pass, which nested ones are filled too late for the block around them. For first-stage
 * placeholders, a player without saved variables shows whether the text depends on one. The text
 * itself is never changed.
 */
#include "templates/TemplateCheck.h"

#include "platform/Clock.h"
#include "platform/Random.h"
#include "templates/ChatVariables.h"

#include <QHash>

namespace lurova {
namespace {

const QString kOpen = QStringLiteral("{{");
const QString kClose = QStringLiteral("}}");

// Markers that the pipeline leaves for others, and the stage they count as: after every stage.
constexpr int kAfterAll = 1000;
const QStringList kMarkers{"{{gpt4o, ", "{{gpt4, ", "{{gpt3, ", "{{askGpt, ", "{{barmenu}}"};

// A player who has every variable of the content, so that whatever can be filled is filled.
class ProbeState final : public TemplateState {
public:
    ProbeState(QSet<QString> names, Language language) : m_language(language)
    {
        // Positions follow the set's iteration order, which is arbitrary; they are merely
        // distinct.
        int position = 0;
        for (const QString& name : names)
            m_saved.insert(name, position++);
    }
    std::optional<StoredVariable> savedVariable(const QString& name) const override
    {
        const auto found = m_saved.find(name);
        return found == m_saved.end() ? std::nullopt : std::optional(StoredVariable{*found, "değer"});
    }
    std::optional<StoredVariable> deviceVariable(const QString&) const override { return std::nullopt; }
    Language language() const override { return m_language; }
    float gold() const override { return 0; }
    float diamonds() const override { return 0; }
    // With no lists, getRenderedText puts its not-found text in place of a recall block. That
    // still differs from the block, so the block counts as filled.
    std::optional<std::vector<SavedText>> savedTexts(const QString&) const override { return std::nullopt; }

private:
    QHash<QString, int> m_saved;
    Language m_language;
};

// The variables that the stages read themselves; the application stores them all.
QSet<QString> engineReads()
{
    return {"isim",       "soyisim",   "kullanici sehri", "dogum sehri", "burc",     "cinsiyet",
            "dogum gunu", "dogum ayi", "dogum yili",      "yas",         "gun farki"};
}

// Two engines share the defaults, the clock and the random source and differ in the player alone:
// one has every variable, the other none.
class Probe {
public:
    explicit Probe(const TemplateVocabulary& vocabulary)
        : m_full(vocabulary.variables + engineReads(), vocabulary.language), m_empty({}, vocabulary.language),
          m_fullEngine(m_full, m_defaults, m_clock, m_random),
          m_emptyEngine(m_empty, m_defaults, m_clock, m_random)
    {
        // The vocabulary carries names without values, so each gets one arbitrary word, enough for
        // a stage to change the text.
        for (const QString& name : vocabulary.defaults)
            m_defaults.variables.push_back({name, "değer"});
        for (const QString& name : vocabulary.randomLists)
            m_defaults.randomLists.push_back({name, {"seçenek"}});
    }

    // The 1-based stage that fills the placeholder, or 0 when none does.
    int stageOf(const QString& placeholder) const
    {
        for (const QString& marker : kMarkers) {
            if (placeholder.startsWith(marker))
                return kAfterAll;
        }
        const QStringList names = ChatVariables::stageNames();
        // The capitals stage changes any text, so it tells nothing.
        for (int stage = 0; stage + 1 < names.size(); ++stage) {
            // Held in a local because constData() points into it and must stay valid during the
            // call.
            const QByteArray name = names[stage].toLatin1();
            // A stage counts as filling the placeholder when its output differs from its input.
            // The first such stage wins, and index 0 is returned as 1 because 0 means none.
            if (m_fullEngine.runStage(name.constData(), placeholder) != placeholder)
                return stage + 1;
        }
        return 0;
    }

    // Whether the first stage fills it from a stored variable rather than as a fixed key.
    bool needsVariable(const QString& placeholder) const
    {
        return m_emptyEngine.runStage("ChangeTheVariablesInText", placeholder) == placeholder;
    }

private:
    // A fixed moment and a fixed seed keep stages that depend on date or chance from varying
    // between runs.
    class StillClock final : public Clock {
    public:
        QDateTime now() const override { return QDateTime(QDate(2026, 6, 17), QTime(12, 0)); }
    };

    // Members are initialised in the order declared here, so the engines must stay below the
    // states, defaults, clock and random source that they are built from.
    TemplateDefaults m_defaults;
    StillClock m_clock;
    SeededRandom m_random{1};
    ProbeState m_full;
    ProbeState m_empty;
    ChatVariables m_fullEngine;
    ChatVariables m_emptyEngine;
};

// In "{{a {{b}} c}}" the outer span has open 0, close 13 and depth 0; the inner one has open 4,
// close 9 and depth 1.
struct Span {
    qsizetype open;
    qsizetype close; // just past the closing braces
    int depth;
};

// Every placeholder with its nested ones, matched brace to brace as the author meant them.
std::vector<Span> spansOf(const QString& text)
{
    std::vector<Span> spans;
    // A stack of openings still waiting for their braces: a "}}" closes the latest one. An opening
    // that is never closed yields no span, and a "}}" with nothing open is passed over as text.
    std::vector<qsizetype> open;
    for (qsizetype at = 0; at + 1 < text.size();) {
        if (text.at(at) == u'{' && text.at(at + 1) == u'{') {
            open.push_back(at);
            at += 2;
        } else if (text.at(at) == u'}' && text.at(at + 1) == u'}' && !open.empty()) {
            spans.push_back({open.back(), at + 2, int(open.size()) - 1});
            open.pop_back();
            at += 2;
        } else {
            ++at;
        }
    }
    // Spans were added as they closed, inner before outer. Sorting by opening puts an enclosing
    // span before its nested ones, which flattened() and the second pass of checkTemplate rely on.
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.open < b.open; });
    return spans;
}

// The placeholder with the ones nested in it written as plain words, as earlier stages would leave them.
QString flattened(const QString& text, const Span& span, const std::vector<Span>& spans)
{
    QString result;
    qsizetype at = span.open;
    for (const Span& inner : spans) {
        // Takes direct children only; deeper spans vanish with the child that holds them. "{{a
        // {{b}} c}}" becomes "{{a değer c}}".
        if (inner.open <= span.open || inner.close > span.close || inner.depth != span.depth + 1)
            continue;
        result.append(QStringView(text).mid(at, inner.open - at)).append(u"değer");
        at = inner.close;
    }
    return result.append(QStringView(text).mid(at, span.close - at));
}

QString variableNameOf(const QString& placeholder, const TemplateVocabulary& vocabulary)
{
    const QString inner = placeholder.mid(2, placeholder.size() - 4);
    // The empty suffix comes last, so the whole inner text is tried as a name after the capital
    // forms. With "sehir" in the vocabulary, "{{sehir_buyuk}}" gives "sehir".
    for (const char* suffix :
         {"_ilkharfbuyuk", "_ilkHarfBuyuk", "_buyuk", "_Buyuk", "_buyukharf", "_BuyukHarf", ""}) {
        const QString name =
            inner.endsWith(QLatin1String(suffix)) ? inner.chopped(qsizetype(qstrlen(suffix))) : inner;
        if (vocabulary.variables.contains(name))
            return name;
    }
    return {};
}

} // namespace

QList<TemplateProblem> checkTemplate(const QString& text, const TemplateVocabulary& vocabulary)
{
    if (!text.contains(kOpen))
        return {};
    const Probe probe(vocabulary);
    const std::vector<Span> spans = spansOf(text);
    std::vector<int> stages;
    QList<TemplateProblem> problems;
    for (const Span& span : spans) {
        const QString written = text.mid(span.open, span.close - span.open);
        const int stage = probe.stageOf(flattened(text, span, spans));
        // Pushed before the `continue` below, so that stages[i] belongs to spans[i] in the second
        // pass.
        stages.push_back(stage);
        if (stage == 0) {
            problems.append({written, "nothing fills " + written});
            continue;
        }
        if (stage == 1 && probe.needsVariable(written)) {
            const QString name = variableNameOf(written, vocabulary);
            // An empty name means that no known variable matched, and nothing is reported.
            if (!name.isEmpty() && !vocabulary.alwaysSet.contains(name) &&
                !vocabulary.defaults.contains(name))
                problems.append({written, written + " prints the chat variable \"" + name +
                                              "\", which may be unset and has no default"});
        }
    }
    for (size_t outer = 0; outer < spans.size(); ++outer) {
        // The spans are sorted by opening, so the first one that opens past the outer's end
        // finishes the search.
        for (size_t inner = outer + 1; inner < spans.size() && spans[inner].open < spans[outer].close;
             ++inner) {
            // Stage 0 was reported above. An outer block of stage 5 may hold a placeholder of
            // stage 3, but one of stage 5 or 9 is reported, as is any marker, whose 1000 is never
            // below the outer's number.
            if (spans[inner].depth != spans[outer].depth + 1 || stages[inner] == 0 ||
                stages[inner] < stages[outer])
                continue;
            const QString written = text.mid(spans[inner].open, spans[inner].close - spans[inner].open);
            problems.append({written, text.mid(spans[outer].open, spans[outer].close - spans[outer].open) +
                                          " holds " + written +
                                          ", which is filled later: its braces end the block early"});
        }
    }
    return problems;
}

} // namespace lurova
