// One run of the pipeline over one text: what every stage may read, and how it inserts values.
#pragma once

#include "platform/Clock.h"
#include "platform/Random.h"
#include "templates/ChatVariables.h"
#include "templates/TemplateText.h"

#include <QLoggingCategory>

#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcTemplates)

namespace lurova {

class Pass {
public:
    Pass(const ChatVariables& engine, int depth, bool barDocument)
        : m_engine(engine), m_depth(depth), m_barDocument(barDocument)
    {}

    const ChatVariables& engine() const { return m_engine; }
    const TemplateState& state() const { return m_engine.state(); }
    const TemplateDefaults& defaults() const { return m_engine.defaults(); }
    Language language() const { return m_engine.state().language(); }
    bool turkish() const { return language() == Language::Turkish; }
    QDateTime now() const { return m_engine.clock().now(); }
    Random& random() const { return m_engine.random(); }

    // The store's readers: the saved list, then the device-only list, then the defaults; "" for none.
    QString value(const QString& name) const;
    // Stored values title-cased; a default as authored.
    QString titled(const QString& name) const;
    int number(const QString& name) const { return toInt(value(name)); }
    bool isStored(const QString& name) const;

    QString lower(const QString& text) const { return toLower(text, language()); }
    QString upper(const QString& text) const { return toUpper(text, language()); }

    // A value taken from the player's data, as it goes into the text.
    QString inserted(const QString& value) const { return m_barDocument ? escapedForJson(value) : value; }
    // The whole pipeline again, for one condition name; past the nesting limit the text stays as it is.
    QString fillAgain(const QString& text) const;

private:
    const ChatVariables& m_engine;
    int m_depth;
    bool m_barDocument;
};

// One stage of the pipeline: its method name and what it does to the text.
struct Stage {
    const char* name;
    std::function<QString(const Pass&, const QString&)> run;
};

const std::vector<Stage>& pipeline();

} // namespace lurova
