#include "engine/ui/OperationArgument.h"

#include "engine/core/FieldIO.h"

namespace velmo {

OpValue OperationArgument::Value() const {
    if (isObject) return Ref<Object>(object.Get());
    return literal;
}

void OperationArgument::ReadContent(const nlohmann::json& j, const FieldSite& s) {
    if (j.is_null()) {
        literal = std::monostate{};
    } else if (j.is_boolean()) {
        literal = j.get<bool>();
    } else if (j.is_number_integer() || j.is_number_unsigned()) {
        int v = 0;
        fieldio::Read(j, v, s);
        literal = v;
    } else if (j.is_number()) {
        float v = 0;
        fieldio::Read(j, v, s);
        literal = v;
    } else if (j.is_string()) {
        literal = j.get<std::string>();
    } else if (j.is_array()) {
        std::vector<float> v;
        fieldio::Read(j, v, s);
        literal = std::move(v);
    } else if (j.is_object() && j.contains("objectRef")) {
        isObject = true;
        fieldio::Read(j, object, s);
    } else if (j.is_object() && j.size() == 1 && j.contains("asset") && j["asset"].is_string()) {
        std::shared_ptr<Asset> a;
        fieldio::Read(j["asset"], a, s);
        literal = a;
    } else {
        s.Fail("expected a bool, number, string, list of numbers, {\"objectRef\": ...}, {\"asset\": ...} or "
               "null");
    }
}

} // namespace velmo
