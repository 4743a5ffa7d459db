#include "content/Dump.h"

#include "model/OnlineSohbetData.h"
#include "model/PlayerData.h"
#include "model/RecordNrbf.h"
#include "platform/nrbf/NrbfJson.h"

namespace lurova::content {

std::optional<nlohmann::ordered_json> dumpStream(const QByteArray& bytes, QString& problem)
{
    // The classes of a package and of a save file; a stream that names any other is refused.
    static const nrbf::ClassSet known = [] {
        nrbf::ClassSet classes = nrbf::nrbfClasses<Array<OnlineSohbetData>>();
        const nrbf::ClassSet& save = nrbf::nrbfClasses<PlayerData>();
        classes.insert(save.begin(), save.end());
        return classes;
    }();
    auto document = nrbf::Document::read(bytes, known);
    if (!document) {
        problem = document.error().toString();
        return std::nullopt;
    }
    auto json = nrbf::toJson(*document);
    if (!json) {
        problem = json.error().toString();
        return std::nullopt;
    }
    return std::move(*json);
}

} // namespace lurova::content
