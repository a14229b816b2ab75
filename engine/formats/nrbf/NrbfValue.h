#pragma once
#include "engine/formats/nrbf/NrbfEnums.h"
#include "engine/formats/nrbf/NrbfMember.h"
#include "engine/formats/nrbf/NrbfMemberType.h"
#include "engine/formats/nrbf/NrbfPrimitive.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmo::nrbf {

class NrbfValue;
using NrbfValuePtr = std::shared_ptr<NrbfValue>;

// A node of the object graph. Which fields count depends on kind. Nodes are shared: two members holding the
// same pointer are one object in the stream (written once, referenced after). Null is an empty pointer.
// Graphs must be acyclic; the reader never builds a cycle and the writer refuses one.
class NrbfValue {
public:
    NrbfKind kind = NrbfKind::String;

    // Primitive: a boxed value (an Object-typed member or element); class members of primitive type also
    // hold one of these.
    NrbfPrimitive primitive;

    // String.
    std::string text;

    // Class. An empty library means a system class (the core library).
    std::string className;
    std::string libraryName;
    std::vector<NrbfMember> members;

    // Array. elementType is always filled (String for string arrays, Object for object arrays).
    ArrayRecordKind arrayKind = ArrayRecordKind::SingleObject;
    NrbfMemberType elementType;
    // Binary arrays only: the shape and one length per dimension; elements are stored flat, row-major.
    BinaryArrayType binaryArrayType = BinaryArrayType::Single;
    std::vector<int32_t> lengths;
    // Elements of non-primitive arrays (null entries are empty pointers), or of primitive ones.
    std::vector<NrbfValuePtr> elements;
    std::vector<NrbfPrimitive> primitives;

    static NrbfValuePtr MakePrimitive(NrbfPrimitive value);
    static NrbfValuePtr MakeString(std::string text);
    static NrbfValuePtr MakeClass(std::string className, std::string libraryName);
    static NrbfValuePtr MakeStringArray(std::vector<NrbfValuePtr> elements);
    static NrbfValuePtr MakeObjectArray(std::vector<NrbfValuePtr> elements);
    static NrbfValuePtr MakePrimitiveArray(PrimitiveType type, std::vector<NrbfPrimitive> values);
    // A one-dimensional general array record, e.g. of a class type (elementType Class).
    static NrbfValuePtr MakeBinaryArray(NrbfMemberType elementType, std::vector<NrbfValuePtr> elements);

    // Class builders; each returns *this so members can be chained in declaration order.
    NrbfValue& Add(std::string name, NrbfMemberType type, NrbfValuePtr value);
    NrbfValue& AddPrimitive(std::string name, NrbfPrimitive value);
    // A string member; nullopt writes null.
    NrbfValue& AddString(std::string name, std::optional<std::string> value);

    // The first member of that name, or nullptr.
    const NrbfMember* FindMember(std::string_view name) const;
    // The member's value when it is there and not null.
    const NrbfValue* MemberValue(std::string_view name) const;
    // The member's primitive or string when present with that kind.
    std::optional<NrbfPrimitive> PrimitiveMember(std::string_view name) const;
    std::optional<std::string> StringMember(std::string_view name) const;
};

} // namespace velmo::nrbf
