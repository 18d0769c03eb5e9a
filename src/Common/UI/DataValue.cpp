/*
 * Reads a stored value as a truth value, as label text or as the name of its kind, choosing by the
 * variant's current alternative.
 */
#include "Common/UI/DataValue.h"

#include "Engine/Content/Asset.h"
#include "Engine/Localization/Format.h"

namespace Velmora::Common {

bool DataValue::IsTrue() const {
    // As gives null for every other kind, so the number 1 and the text "True" are not true.
    const bool* truth = As<bool>();
    return truth && *truth;
}

std::string DataValue::ToText() const {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool value) const { return value ? "True" : "False"; }
        std::string operator()(std::int32_t value) const { return std::to_string(value); }
        std::string operator()(float value) const { return FormatArgument(value).ToText(); }
        std::string operator()(const std::string& value) const { return value; }
        std::string operator()(const std::vector<std::string>& pages) const {
            std::string joined;
            // The break goes in front of a page once there is text: "a", "b" gives "a\nb", with
            // none at the end.
            for (const std::string& page : pages)
                joined += (joined.empty() ? "" : "\n") + page;
            return joined;
        }
        std::string operator()(Sprite* value) const { return value ? "Sprite" : ""; }
        std::string operator()(const Asset* value) const { return value ? value->Name() : ""; }
    };
    return std::visit(Visitor{}, value_);
}

std::string DataValue::TypeName() const {
    // Indexed by the variant's alternative, so the names must keep the order of Value: a list of
    // pages has index 5, "string[]".
    static constexpr const char* names[] = {"none", "bool", "int", "float", "string", "string[]", "Sprite", "Asset"};
    return names[value_.index()];
}

} // namespace Velmora::Common
