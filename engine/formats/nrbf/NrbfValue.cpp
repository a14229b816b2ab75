#include "engine/formats/nrbf/NrbfValue.h"

#include <utility>

namespace velmo::nrbf {

NrbfValuePtr NrbfValue::MakePrimitive(NrbfPrimitive value) {
    auto node = std::make_shared<NrbfValue>();
    node->kind = NrbfKind::Primitive;
    node->primitive = std::move(value);
    return node;
}

NrbfValuePtr NrbfValue::MakeString(std::string text) {
    auto node = std::make_shared<NrbfValue>();
    node->kind = NrbfKind::String;
    node->text = std::move(text);
    return node;
}

NrbfValuePtr NrbfValue::MakeClass(std::string className, std::string libraryName) {
    auto node = std::make_shared<NrbfValue>();
    node->kind = NrbfKind::Class;
    node->className = std::move(className);
    node->libraryName = std::move(libraryName);
    return node;
}

NrbfValuePtr NrbfValue::MakeStringArray(std::vector<NrbfValuePtr> elements) {
    auto node = std::make_shared<NrbfValue>();
    node->kind = NrbfKind::Array;
    node->arrayKind = ArrayRecordKind::SingleString;
    node->elementType = NrbfMemberType::String();
    node->elements = std::move(elements);
    return node;
}

NrbfValuePtr NrbfValue::MakeObjectArray(std::vector<NrbfValuePtr> elements) {
    auto node = std::make_shared<NrbfValue>();
    node->kind = NrbfKind::Array;
    node->arrayKind = ArrayRecordKind::SingleObject;
    node->elementType = NrbfMemberType::Object();
    node->elements = std::move(elements);
    return node;
}

NrbfValuePtr NrbfValue::MakePrimitiveArray(PrimitiveType type, std::vector<NrbfPrimitive> values) {
    auto node = std::make_shared<NrbfValue>();
    node->kind = NrbfKind::Array;
    node->arrayKind = ArrayRecordKind::SinglePrimitive;
    node->elementType = NrbfMemberType::Primitive(type);
    node->primitives = std::move(values);
    return node;
}

NrbfValuePtr NrbfValue::MakeBinaryArray(NrbfMemberType elementType, std::vector<NrbfValuePtr> elements) {
    auto node = std::make_shared<NrbfValue>();
    node->kind = NrbfKind::Array;
    node->arrayKind = ArrayRecordKind::Binary;
    node->elementType = std::move(elementType);
    node->binaryArrayType = BinaryArrayType::Single;
    node->lengths = {static_cast<int32_t>(elements.size())};
    node->elements = std::move(elements);
    return node;
}

NrbfValue& NrbfValue::Add(std::string name, NrbfMemberType type, NrbfValuePtr value) {
    members.push_back({std::move(name), std::move(type), std::move(value)});
    return *this;
}

NrbfValue& NrbfValue::AddPrimitive(std::string name, NrbfPrimitive value) {
    auto type = NrbfMemberType::Primitive(value.Type());
    return Add(std::move(name), std::move(type), MakePrimitive(std::move(value)));
}

NrbfValue& NrbfValue::AddString(std::string name, std::optional<std::string> value) {
    return Add(std::move(name), NrbfMemberType::String(), value ? MakeString(std::move(*value)) : nullptr);
}

const NrbfMember* NrbfValue::FindMember(std::string_view name) const {
    for (const auto& m : members)
        if (m.name == name) return &m;
    return nullptr;
}

const NrbfValue* NrbfValue::MemberValue(std::string_view name) const {
    const NrbfMember* m = FindMember(name);
    return m != nullptr ? m->value.get() : nullptr;
}

std::optional<NrbfPrimitive> NrbfValue::PrimitiveMember(std::string_view name) const {
    const NrbfValue* v = MemberValue(name);
    if (v == nullptr || v->kind != NrbfKind::Primitive) return std::nullopt;
    return v->primitive;
}

std::optional<std::string> NrbfValue::StringMember(std::string_view name) const {
    const NrbfValue* v = MemberValue(name);
    if (v == nullptr || v->kind != NrbfKind::String) return std::nullopt;
    return v->text;
}

} // namespace velmo::nrbf
