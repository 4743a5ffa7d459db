#include "platform/nrbf/NrbfFormat.h"

namespace lurova::nrbf {

std::string plainTypeName(std::string_view name)
{
    std::string plain;
    plain.reserve(name.size());
    int depth = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // A comma that neither separates generic arguments ("],[") nor counts dimensions ("[,]") starts an
        // assembly name, which runs to the bracket that closes the argument.
        const bool startsAssembly = c == ',' && i + 1 < name.size() && name[i + 1] != '[' &&
                                    name[i + 1] != ']' && name[i + 1] != ',' && !plain.empty() &&
                                    plain.back() != '[' && plain.back() != ',';
        if (startsAssembly) {
            if (depth == 0)
                break;
            int inner = 0;
            while (i + 1 < name.size() && !(name[i + 1] == ']' && inner == 0)) {
                ++i;
                inner += name[i] == '[' ? 1 : name[i] == ']' ? -1 : 0;
            }
            continue;
        }
        depth += c == '[' ? 1 : c == ']' ? -1 : 0;
        plain += c;
    }
    while (!plain.empty() && plain.back() == ' ')
        plain.pop_back();
    return plain;
}

QString Error::toString() const
{
    return offset < 0 ? message : QStringLiteral("%1 (at byte %2)").arg(message).arg(offset);
}

} // namespace lurova::nrbf
