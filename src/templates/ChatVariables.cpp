#include "templates/ChatVariables.h"

#include "templates/Pass.h"

Q_LOGGING_CATEGORY(lcTemplates, "lurova.templates")

namespace lurova {

ChatVariables::ChatVariables(const TemplateState& state, const TemplateDefaults& defaults, const Clock& clock,
                             Random& random)
    : m_state(state), m_defaults(defaults), m_clock(clock), m_random(random)
{}

QString ChatVariables::OrtakButonlar(const QString& text) const
{
    return fill(text, 0);
}

QString ChatVariables::fill(const QString& text, int depth) const
{
    const Pass pass(*this, depth, text.contains(QStringLiteral("{{barmenu}}")));
    QString result = text;
    for (const Stage& stage : pipeline())
        result = stage.run(pass, result);
    return result;
}

QString ChatVariables::runStage(const char* name, const QString& text) const
{
    const Pass pass(*this, 0, text.contains(QStringLiteral("{{barmenu}}")));
    for (const Stage& stage : pipeline()) {
        if (qstrcmp(stage.name, name) == 0)
            return stage.run(pass, text);
    }
    return text;
}

QStringList ChatVariables::stageNames()
{
    QStringList names;
    for (const Stage& stage : pipeline())
        names << QString::fromLatin1(stage.name);
    return names;
}

QString ChatVariables::GetFullName() const
{
    const Pass pass(*this, 0, false);
    return pass.value(QStringLiteral("isim")) + pass.value(QStringLiteral("soyisim"));
}

QString Pass::value(const QString& name) const
{
    if (const auto saved = state().savedVariable(name))
        return saved->value;
    if (const auto device = state().deviceVariable(name))
        return device->value;
    if (const QString* fallback = defaults().variable(name))
        return *fallback;
    return {};
}

QString Pass::titled(const QString& name) const
{
    if (const auto saved = state().savedVariable(name))
        return titleCase(saved->value, language());
    if (const auto device = state().deviceVariable(name))
        return titleCase(device->value, language());
    if (const QString* fallback = defaults().variable(name))
        return *fallback;
    return {};
}

bool Pass::isStored(const QString& name) const
{
    return state().savedVariable(name) || state().deviceVariable(name);
}

QString Pass::fillAgain(const QString& text) const
{
    // A stored value may itself hold a conditional block that asks for the same name again.
    if (m_depth >= ChatVariables::kMaxNesting)
        return text;
    return m_engine.fill(text, m_depth + 1);
}

} // namespace lurova
