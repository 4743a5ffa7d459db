/*
 * Fills a text through the same engine that players get, from nothing but the given settings. The
 * settings become a player state and a fixed clock, and the engine runs once over them with a
 * seeded random source, so equal settings draw from the same random sequence. Nothing is kept
 * between calls.
 */
#include "templates/TemplatePreview.h"

#include "platform/Clock.h"
#include "platform/Random.h"
#include "templates/ChatVariables.h"

#include <QHash>

namespace lurova {
namespace {

class PreviewState final : public TemplateState {
public:
    explicit PreviewState(const PreviewSettings& settings) : m_language(settings.language)
    {
        for (const auto& [name, value] : settings.variables) {
            const QString stored = toLower(value, m_language);
            // A repeated name takes the new value but keeps its first position: a=1, b=2, a=3
            // leaves a=3 at 0 and b=2 at 1.
            if (const auto found = m_positions.constFind(name); found != m_positions.cend()) {
                m_values[*found] = stored;
            } else {
                // The size before the append is the index that the new value will get.
                m_positions.insert(name, int(m_values.size()));
                m_values.append(stored);
            }
        }
    }

    std::optional<StoredVariable> savedVariable(const QString& name) const override
    {
        const auto found = m_positions.constFind(name);
        return found == m_positions.cend() ? std::nullopt
                                           : std::optional(StoredVariable{*found, m_values[*found]});
    }
    std::optional<StoredVariable> deviceVariable(const QString&) const override { return std::nullopt; }
    Language language() const override { return m_language; }
    float gold() const override { return 0; }
    float diamonds() const override { return 0; }
    std::optional<std::vector<SavedText>> savedTexts(const QString&) const override { return std::nullopt; }

private:
    Language m_language;
    QHash<QString, int> m_positions;
    QStringList m_values;
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime now) : m_now(std::move(now)) {}
    QDateTime now() const override { return m_now; }

private:
    QDateTime m_now;
};

} // namespace

QString previewTemplate(const QString& text, const PreviewSettings& settings)
{
    const PreviewState state(settings);
    // Left empty, so there are no random lists and rastgeleButonlar leaves their keys as written.
    const TemplateDefaults defaults;
    const FixedClock clock(settings.now);
    SeededRandom random(settings.seed);
    return ChatVariables(state, defaults, clock, random).OrtakButonlar(text);
}

} // namespace lurova
