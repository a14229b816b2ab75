#pragma once
#include "engine/formats/nrbf/NrbfEnums.h"

#include <string>

namespace velmo::nrbf {

class NrbfValue;

// The declared type of a class member or array element, with the extra information its binary type carries.
struct NrbfMemberType {
    BinaryType binaryType = BinaryType::Object;
    // Primitive and PrimitiveArray only.
    PrimitiveType primitiveType = PrimitiveType::Null;
    // SystemClass and Class only.
    std::string className;
    // Class only: the full library name, e.g. "Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null".
    std::string libraryName;

    static NrbfMemberType Primitive(PrimitiveType type);
    static NrbfMemberType String();
    static NrbfMemberType Object();
    static NrbfMemberType SystemClass(std::string className);
    static NrbfMemberType Class(std::string className, std::string libraryName);
    static NrbfMemberType ObjectArray();
    static NrbfMemberType StringArray();
    static NrbfMemberType PrimitiveArray(PrimitiveType type);

    // Equal as far as the stream can tell: fields a binary type does not carry are ignored.
    bool SameAs(const NrbfMemberType& other) const;
    // Whether a (non-null) value may be stored under this declaration. Class declarations accept any object:
    // a member may hold a derived class, and the stream does not say how classes relate.
    bool Accepts(const NrbfValue& value) const;
};

} // namespace velmo::nrbf
