/*
 * Rewrites the short ways of writing a record into a plain map of its fields. The rules are
 * functions filed under a record class: expand runs the map rules of a class in place, fromText
 * turns a single text into a map, and isSpoken looks up the fields registered as spoken.
 * makeStandardForms files the rules for chats, answers, variables and built-in chats, and
 * standardForms shares that one table. The order of the steps inside a rule decides the order of
 * the conditions and settings it gathers.
 */
#include "content/Forms.h"

#include "content/Report.h"

#include <QRegularExpression>

#include <tuple>

namespace lurova::content {

// A class may have several map forms, as Sohbet has; the multimap keeps them in the order they
// were added, and expand runs them so.
void Forms::addMapForm(std::string className, MapForm form)
{
    m_mapForms.emplace(std::move(className), std::move(form));
}

// A class has one text form: adding another replaces the first.
void Forms::addTextForm(std::string className, TextForm form)
{
    m_textForms[std::move(className)] = std::move(form);
}

// Each form sees the map as the form before it left it; a class without forms leaves the map
// unchanged.
void Forms::expand(std::string_view className, Node& map, Report& report) const
{
    const auto [begin, end] = m_mapForms.equal_range(className);
    for (auto it = begin; it != end; ++it)
        it->second(map, report);
}

// Nothing comes back both for a class without a text form, which is not reported here, and for a
// text that its form refuses; hasTextForm tells the two apart.
std::optional<Node> Forms::fromText(std::string_view className, const Node& text, Report& report) const
{
    const auto it = m_textForms.find(className);
    return it == m_textForms.end() ? std::nullopt : it->second(text, report);
}

bool Forms::hasTextForm(std::string_view className) const
{
    return m_textForms.find(className) != m_textForms.end();
}

void Forms::addSpokenField(std::string className, std::string field)
{
    m_spoken.emplace(std::move(className), std::move(field));
}

bool Forms::isSpoken(std::string_view className, std::string_view field) const
{
    const auto [begin, end] = m_spoken.equal_range(className);
    for (auto it = begin; it != end; ++it) {
        if (it->second == field)
            return true;
    }
    return false;
}

namespace {

// Field names of one kind of variable record, and the value names of its operators by their written sign.
struct VariableShape {
    const char* name;
    const char* value;
    // Null when the record has no operator field; the names in signs are then not read and may be
    // null too.
    const char* operation;
    std::vector<std::pair<const char*, const char*>> signs;
};

const VariableShape kCondition{"degiskenAdi",
                               "degiskenDegeri",
                               "kontrol",
                               {{"!=", "esitDegil"},
                                {">=", "buyukEsit"},
                                {"<=", "kucukEsit"},
                                {"=", "esit"},
                                {">", "buyuk"},
                                {"<", "kucuk"}}};
// Copies the signs of kCondition, which must stay defined above it to be filled in by then.
const VariableShape kOperatorCondition{"degiskenAdi", "degiskenDegeri", "kontrolOperatoru", kCondition.signs};
const VariableShape kAssignment{
    "degiskenAdi",
    "degiskenDegeri",
    "islem",
    {{"+=", "toplama"}, {"-=", "cikartma"}, {"*=", "carpma"}, {"/=", "bolme"}, {"=", "esitleme"}}};
const VariableShape kPlainVariable{"degiskenAdi", "degiskenDegeri", nullptr, {{"=", nullptr}}};

// "gun farki >= 3" → {degiskenAdi: gun farki, degiskenDegeri: 3, kontrol: buyukEsit}. The name may hold
// spaces; the first sign that stands alone after it splits the text.
Forms::TextForm variableForm(const VariableShape& shape)
{
    // The lambda keeps a reference to the shape and uses its address as the cache key, so a shape
    // must live as long as the form; the ones above are globals.
    return [&shape](const Node& text, Report& report) -> std::optional<Node> {
        QStringList signs;
        // Signs such as += and *= hold characters with a meaning in a pattern, so they are
        // escaped.
        for (const auto& [sign, name] : shape.signs)
            signs << QRegularExpression::escape(sign);
        // Each thread compiles the pattern of a shape once and keeps its own copy, so the cache
        // needs no lock.
        static thread_local std::map<const VariableShape*, QRegularExpression> patterns;
        auto [it, added] = patterns.try_emplace(&shape);
        if (added)
            it->second =
                QRegularExpression(QString(R"(^\s*(.+?)\s+(%1)(?:\s+(.*?))?\s*$)").arg(signs.join(u'|')),
                                   QRegularExpression::DotMatchesEverythingOption);
        // In 'gun farki >= 3' the lazy name grows until a space and a sign follow, giving 'gun
        // farki', '>=' and '3'. Later signs belong to the value: 'a = b = c' sets a to 'b = c'.
        // The sign needs a space before it, and one after it unless the text ends there, so
        // 'yas>=18' does not match.
        const QRegularExpressionMatch match = it->second.match(text.text());
        if (!match.hasMatch()) {
            QStringList written;
            for (const auto& [sign, name] : shape.signs)
                written << QString::fromLatin1(sign);
            report.error(text.where(), QString("'%1' is not of the form 'name %2 value'")
                                           .arg(text.text(), written.join(QStringLiteral(" | "))));
            return std::nullopt;
        }
        Node map = Node::map(text.where());
        map.set(shape.name, Node::scalar(match.captured(1), text.where()), text.where());
        // The value is optional, so 'ad =' stores an empty text.
        map.set(shape.value, Node::scalar(match.captured(3), text.where()), text.where());
        if (shape.operation) {
            for (const auto& [sign, name] : shape.signs) {
                if (match.captured(2) == QLatin1String(sign))
                    map.set(shape.operation, Node::scalar(QString::fromLatin1(name), text.where()),
                            text.where());
            }
        }
        return map;
    };
}

// Moves a short key's value to the end of a list field, or into a field, reporting when both are written.
void appendTo(Node& map, std::string_view shortKey, const std::string& field, Report& report,
              const std::function<Node(const Node&)>& shape = {})
{
    const Node::Entry* entry = map.entry(shortKey);
    if (!entry)
        return;
    // Copied now, because take removes the entry that the pointer refers to.
    const Where keyWhere = entry->where;
    Node value = map.take(shortKey);
    Node* list = map.find(field);
    if (!list) {
        map.set(field, Node::sequence(keyWhere), keyWhere);
        list = map.find(field);
    } else if (!list->isSequence()) {
        // A field written as one value becomes a list that starts with it, and a null adds no
        // item. With 'yas >= 18' in the field and 'mod = tarot' under the short key, the list
        // holds both in that order.
        Node single = *list;
        *list = Node::sequence(single.where());
        if (!single.isNull())
            list->append(std::move(single));
    }
    for (Node& item : value.asList())
        list->append(shape ? shape(item) : std::move(item));
    (void)report;
}

void renameTo(Node& map, std::string_view shortKey, const std::string& field, Report& report)
{
    const Node::Entry* entry = map.entry(shortKey);
    if (!entry)
        return;
    const Where keyWhere = entry->where;
    if (map.find(field)) {
        // The field keeps its value, and what the short key held is dropped.
        report.error(keyWhere,
                     QString("'%1' and '%2' say the same thing; write one")
                         .arg(QString::fromStdString(std::string(shortKey)), QString::fromStdString(field)));
        map.take(shortKey);
        return;
    }
    map.set(field, map.take(shortKey), keyWhere);
}

// "mode: tarot" is the condition "mod = tarot"; on an answer it is the setting "mod = tarot".
Node modeVariable(const Node& mode, const char* operation, const char* equal)
{
    Node map = Node::map(mode.where());
    map.set("degiskenAdi", Node::scalar("mod", mode.where()), mode.where());
    map.set("degiskenDegeri", mode, mode.where());
    map.set(operation, Node::scalar(equal, mode.where()), mode.where());
    return map;
}

// An answer written as {tr: …, en: …} beside its other keys holds one text variation.
void answerTexts(Node& map, const std::string& field, Report& report)
{
    Node pair = Node::map(map.where());
    for (const char* language : {"tr", "en"}) {
        if (const Node::Entry* entry = map.entry(language)) {
            const Where where = entry->where;
            pair.set(language, map.take(language), where);
        }
    }
    if (pair.entries().empty())
        return;
    // 'say' is looked for too, because the answer form renames it only after this call. On a clash
    // the tr and en texts, already taken out of the map, are dropped.
    if (map.find(field) || map.find("say")) {
        report.error(pair.where(), "an answer's text is written twice");
        return;
    }
    // {tr: Evet, en: Yes} ends up as a list holding that one pair; a single language makes a pair
    // with one key.
    Node list = Node::sequence(pair.where());
    list.append(std::move(pair));
    map.set(field, std::move(list), map.where());
}

void price(Node& map, Report& report)
{
    // gold: 5 and diamonds: 2 become gerekenEnerjiKons: {enerji: 5, kons: 2}. The first key makes
    // the map if there is none, and the second joins it.
    for (const auto& [shortKey, field] : {std::pair{"gold", "enerji"}, std::pair{"diamonds", "kons"}}) {
        const Node::Entry* entry = map.entry(shortKey);
        if (!entry)
            continue;
        const Where where = entry->where;
        Node amount = map.take(shortKey);
        Node* cost = map.find("gerekenEnerjiKons");
        if (!cost) {
            map.set("gerekenEnerjiKons", Node::map(where), where);
            cost = map.find("gerekenEnerjiKons");
        }
        // The amount has left the map by now, so a clash keeps the price already there and drops
        // this one.
        if (!cost->isMap() || cost->find(field)) {
            report.error(where, "the price is written twice");
            continue;
        }
        cost->set(field, std::move(amount), where);
    }
}

// The same tree with the Turkish of each text written in both languages replaced by its English.
Node inEnglishOnly(const Node& node)
{
    // A text with Turkish only keeps it, and the en key stays beside a replaced tr.
    Node copy = node;
    if (node.isMap()) {
        // Keys named tr and en are always the two languages, also beside an answer's other keys.
        const bool pair = node.find("tr") && node.find("en");
        for (Node::Entry& entry : copy.entries())
            entry.value = inEnglishOnly(entry.value);
        if (pair) {
            if (const Node* english = copy.find("en")) {
                // A copy, because set changes the map that english points into.
                const Node replacement = *english;
                copy.set("tr", replacement, replacement.where());
            }
        }
    } else if (node.isSequence()) {
        for (Node& item : copy.items())
            item = inEnglishOnly(item);
    }
    return copy;
}

struct ChatShape {
    const char* className;
    const char* id;
    const char* texts;
    const char* answers;
};

struct AnswerShape {
    const char* className;
    const char* texts;
    const char* next;
};

Forms makeStandardForms()
{
    Forms forms;
    forms.addTextForm("Sohbet+GerekenDegisken", variableForm(kCondition));
    forms.addTextForm("Sohbet+AyarlanacakDegisken", variableForm(kAssignment));
    forms.addTextForm("ChatDegiskeni", variableForm(kOperatorCondition));
    forms.addTextForm("PlayerData+ChatDegiskeni", variableForm(kPlainVariable));
    forms.addTextForm("DefaultVariables+DefaultChatDegiskeni", variableForm(kPlainVariable));

    for (const ChatShape& chat : {ChatShape{"OnlineSohbetData", "ID", "aciklamalar", "cevaplar"},
                                  ChatShape{"Sohbet", "idIndex", "aciklama", "cevaplar"}}) {
        // Captured by value: the shape lives in a temporary list that ends with the loop.
        forms.addMapForm(chat.className, [chat](Node& map, Report& report) {
            // OnlineSohbetData already calls the field ID; renaming it to itself would find the
            // field present and report a clash.
            if (std::string_view(chat.id) != "ID")
                renameTo(map, "ID", chat.id, report);
            renameTo(map, "say", chat.texts, report);
            renameTo(map, "answers", chat.answers, report);
            // Mode conditions come first: the first one names the chat's mode in the statistics.
            if (const Node::Entry* entry = map.entry("mode")) {
                const Where where = entry->where;
                // With mode: [tarot, kahve], a condition a already in the field and a condition b
                // under if, the final order is mod = tarot, mod = kahve, a, b.
                Node modes = Node::sequence(where);
                for (const Node& mode : map.take("mode").asList())
                    modes.append(modeVariable(mode, "kontrol", "esit"));
                if (Node* conditions = map.find("gerekliDegiskenler"))
                    for (Node& condition : conditions->asList())
                        modes.append(std::move(condition));
                map.set("gerekliDegiskenler", std::move(modes), where);
            }
            appendTo(map, "if", "gerekliDegiskenler", report);
            appendTo(map, "set", "ayarlananDegiskenler", report);
        });
    }
    for (const AnswerShape& answer :
         {AnswerShape{"OnlineCevapSohbetData", "cevapVaryasyonlari", "sonrakiSohbetID"},
          AnswerShape{"CevapSohbet", "cevapVaryasyonlari", "sonrakiSohbetHavuzu"}}) {
        // The settings end up in this order: those already in the field, then the mode, then those
        // under set.
        forms.addMapForm(answer.className, [answer](Node& map, Report& report) {
            answerTexts(map, answer.texts, report);
            renameTo(map, "say", answer.texts, report);
            if (answer.next)
                renameTo(map, "next", answer.next, report);
            appendTo(map, "mode", "ayarlananDegiskenler", report,
                     [](const Node& mode) { return modeVariable(mode, "islem", "esitleme"); });
            appendTo(map, "if", "gerekliDegiskenler", report);
            appendTo(map, "set", "ayarlananDegiskenler", report);
            price(map, report);
        });
    }
    // An authored chat named where a chat is linked stands for the chat of that id.
    forms.addTextForm("Sohbet", [](const Node& text, Report&) -> std::optional<Node> {
        Node map = Node::map(text.where());
        map.set("idIndex", text, text.where());
        return map;
    });
    forms.addMapForm("Sohbet", [](Node& map, Report& report) {
        for (const auto& [shortKey, record, field] :
             {std::tuple{"image", "contentImage", "imageId"}, std::tuple{"sound", "soundData", "id"}}) {
            const Node::Entry* entry = map.entry(shortKey);
            if (!entry)
                continue;
            const Where where = entry->where;
            Node value = map.take(shortKey);
            Node* nested = map.find(record);
            // image: kart alone gives contentImage: {imageId: kart}; a contentImage map written
            // beside it keeps its other fields and only gains this one.
            if (!nested) {
                map.set(record, Node::map(where), where);
                nested = map.find(record);
            }
            if (!nested->isMap() || nested->find(field)) {
                report.error(where, QString("'%1' is written twice").arg(QString::fromLatin1(shortKey)));
                continue;
            }
            nested->set(field, std::move(value), where);
        }
    });
    // The chat-not-found chat is written once; its English asset holds the English texts in the Turkish
    // place, because the built-in conversion reads that place only.
    forms.addMapForm("BuiltInChats", [](Node& map, Report& report) {
        const Node::Entry* entry = map.entry("sohbetBulunamadi");
        if (!entry)
            return;
        const Where where = entry->where;
        Node chat = map.take("sohbetBulunamadi");
        // The short key is already removed, so on a clash its chat is dropped and the long fields
        // stay as written.
        if (map.find("sohbetBulunamadiSohbeti") || map.find("sohbetBulunamadiSohbetiEng")) {
            report.error(where, "the chat-not-found chat is written twice");
            return;
        }
        // The English copy is made before the next line moves the chat away.
        map.set("sohbetBulunamadiSohbetiEng", inEnglishOnly(chat), where);
        map.set("sohbetBulunamadiSohbeti", std::move(chat), where);
    });
    forms.addSpokenField("OnlineSohbetData", "aciklamalar");
    forms.addSpokenField("OnlineCevapSohbetData", "cevapVaryasyonlari");
    return forms;
}

} // namespace

const Forms& standardForms()
{
    // Built on the first call and constant afterwards, so callers may keep the reference.
    static const Forms forms = makeStandardForms();
    return forms;
}

} // namespace lurova::content
