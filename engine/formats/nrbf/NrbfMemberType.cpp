#include "engine/formats/nrbf/NrbfMemberType.h"

#include "engine/formats/nrbf/NrbfValue.h"

#include <utility>

namespace velmo::nrbf {

NrbfMemberType NrbfMemberType::Primitive(PrimitiveType type) {
    return {BinaryType::Primitive, type, {}, {}};
}
NrbfMemberType NrbfMemberType::String() {
    return {BinaryType::String, PrimitiveType::Null, {}, {}};
}
NrbfMemberType NrbfMemberType::Object() {
    return {BinaryType::Object, PrimitiveType::Null, {}, {}};
}
NrbfMemberType NrbfMemberType::SystemClass(std::string className) {
    return {BinaryType::SystemClass, PrimitiveType::Null, std::move(className), {}};
}
NrbfMemberType NrbfMemberType::Class(std::string className, std::string libraryName) {
    return {BinaryType::Class, PrimitiveType::Null, std::move(className), std::move(libraryName)};
}
NrbfMemberType NrbfMemberType::ObjectArray() {
    return {BinaryType::ObjectArray, PrimitiveType::Null, {}, {}};
}
NrbfMemberType NrbfMemberType::StringArray() {
    return {BinaryType::StringArray, PrimitiveType::Null, {}, {}};
}
NrbfMemberType NrbfMemberType::PrimitiveArray(PrimitiveType type) {
    return {BinaryType::PrimitiveArray, type, {}, {}};
}

bool NrbfMemberType::SameAs(const NrbfMemberType& other) const {
    if (binaryType != other.binaryType) return false;
    switch (binaryType) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
        return primitiveType == other.primitiveType;
    case BinaryType::SystemClass:
        return className == other.className;
    case BinaryType::Class:
        return className == other.className && libraryName == other.libraryName;
    default:
        return true;
    }
}

namespace {

// A one-dimensional array whose elements are declared as the given binary type.
bool IsVectorOf(const NrbfValue& v, BinaryType element) {
    if (v.kind != NrbfKind::Array || v.elementType.binaryType != element) return false;
    return v.arrayKind != ArrayRecordKind::Binary ||
           (v.binaryArrayType == BinaryArrayType::Single && v.lengths.size() == 1);
}

} // namespace

bool NrbfMemberType::Accepts(const NrbfValue& value) const {
    switch (binaryType) {
    case BinaryType::Primitive:
        return value.kind == NrbfKind::Primitive && value.primitive.Type() == primitiveType;
    case BinaryType::String:
        return value.kind == NrbfKind::String;
    case BinaryType::Object:
    case BinaryType::SystemClass:
    case BinaryType::Class:
        return true;
    case BinaryType::ObjectArray:
        return IsVectorOf(value, BinaryType::Object);
    case BinaryType::StringArray:
        return IsVectorOf(value, BinaryType::String);
    case BinaryType::PrimitiveArray:
        return IsVectorOf(value, BinaryType::Primitive) && value.elementType.primitiveType == primitiveType;
    }
    return false;
}

} // namespace velmo::nrbf
