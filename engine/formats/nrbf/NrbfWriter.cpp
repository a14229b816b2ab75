#include "engine/formats/nrbf/NrbfWriter.h"

#include "engine/formats/nrbf/NrbfGraph.h"
#include "engine/formats/nrbf/NrbfText.h"

#include <limits>
#include <new>
#include <stdexcept>
#include <unordered_set>

namespace velmo::nrbf {

namespace {

bool SameLayout(const NrbfValue& a, const NrbfValue& b) {
    if (a.members.size() != b.members.size()) return false;
    for (size_t i = 0; i < a.members.size(); ++i)
        if (a.members[i].name != b.members[i].name || !a.members[i].type.SameAs(b.members[i].type))
            return false;
    return true;
}

} // namespace

NrbfWriteResult NrbfWriter::Write(const NrbfValue& root) noexcept {
    NrbfWriteResult result;
    out_.clear();
    nextId_ = 1;
    objectCount_ = 0;
    totalElements_ = 0;
    totalMembers_ = 0;
    ids_.clear();
    libraries_.clear();
    layouts_.clear();
    pending_.clear();
    try {
        if (root.kind == NrbfKind::Primitive)
            Fail("the root must be a class, array or string, not a primitive");
        std::unordered_set<const NrbfValue*> reached;
        std::string problem = NrbfGraph::Check(root, limits_.maxDepth, reached, nullptr);
        if (!problem.empty()) Fail(problem);

        int32_t rootId = ObjectId(root);
        PutU8(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
        PutI32(rootId);
        PutI32(-1);
        PutI32(1);
        PutI32(0);
        pending_.push_back(&root);
        while (!pending_.empty()) {
            const NrbfValue* node = pending_.front();
            pending_.pop_front();
            WriteObject(*node);
            if (out_.size() > limits_.maxStreamBytes)
                Fail("stream exceeds the limit of " + std::to_string(limits_.maxStreamBytes) + " bytes");
        }
        PutU8(static_cast<uint8_t>(RecordType::MessageEnd));
        result.bytes = std::move(out_);
    } catch (const std::runtime_error& e) {
        result.error = e.what();
    } catch (const std::bad_alloc&) {
        result.error = "out of memory while writing";
    } catch (...) {
        result.error = "unexpected failure while writing";
    }
    if (!result.error.empty()) result.bytes.clear();
    out_.clear();
    ids_.clear();
    layouts_.clear();
    pending_.clear();
    return result;
}

void NrbfWriter::Fail(const std::string& message) const {
    throw std::runtime_error(message);
}

void NrbfWriter::PutI32(int32_t v) {
    auto u = static_cast<uint32_t>(v);
    for (int k = 0; k < 4; ++k)
        PutU8(static_cast<uint8_t>(u >> (8 * k)));
}

void NrbfWriter::PutString(const std::string& text) {
    if (text.size() > limits_.maxStringBytes)
        Fail("string of " + std::to_string(text.size()) + " bytes exceeds the limit of " +
             std::to_string(limits_.maxStringBytes));
    if (!NrbfText::IsValidUtf8(text)) Fail("string is not valid UTF-8: '" + text.substr(0, 40) + "'");
    auto length = static_cast<uint32_t>(text.size());
    while (length >= 0x80) {
        PutU8(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    PutU8(static_cast<uint8_t>(length));
    out_.insert(out_.end(), text.begin(), text.end());
}

void NrbfWriter::PutPrimitive(const NrbfPrimitive& value) {
    PrimitiveType type = value.Type();
    if (!NrbfPrimitive::IsValueType(static_cast<uint8_t>(type)))
        Fail(std::string("primitive of type ") + NrbfPrimitive::Name(type) + " has no stored form");
    if (type == PrimitiveType::Char) {
        auto c = static_cast<char16_t>(value.Bits());
        if (!NrbfText::IsValidChar(c)) Fail("char value is a lone surrogate");
        std::string bytes;
        NrbfText::AppendChar(bytes, c);
        out_.insert(out_.end(), bytes.begin(), bytes.end());
        return;
    }
    if (type == PrimitiveType::Decimal) {
        if (!NrbfPrimitive::IsValidDecimalText(value.DecimalText()))
            Fail("'" + value.DecimalText() + "' is not a decimal number");
        PutString(value.DecimalText());
        return;
    }
    int size = NrbfPrimitive::FixedSize(type);
    for (int k = 0; k < size; ++k)
        PutU8(static_cast<uint8_t>(value.Bits() >> (8 * k)));
}

int32_t NrbfWriter::NextId() {
    if (nextId_ == std::numeric_limits<int32_t>::max()) Fail("ran out of object ids");
    return nextId_++;
}

int32_t NrbfWriter::ObjectId(const NrbfValue& node) {
    if (++objectCount_ > limits_.maxObjects)
        Fail("graph holds more than " + std::to_string(limits_.maxObjects) + " objects");
    int32_t id = NextId();
    ids_.emplace(&node, id);
    return id;
}

void NrbfWriter::EnsureLibrary(const std::string& name) {
    if (name.empty()) Fail("a class declared outside the core library has an empty library name");
    if (libraries_.count(name) != 0) return;
    if (libraries_.size() >= limits_.maxLibraries)
        Fail("graph uses more than " + std::to_string(limits_.maxLibraries) + " libraries");
    int32_t id = NextId();
    libraries_.emplace(name, id);
    PutU8(static_cast<uint8_t>(RecordType::BinaryLibrary));
    PutI32(id);
    PutString(name);
}

void NrbfWriter::CheckType(const NrbfMemberType& type, const std::string& where) const {
    switch (type.binaryType) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
        if (!NrbfPrimitive::IsValueType(static_cast<uint8_t>(type.primitiveType)))
            Fail(where + " is declared with primitive type " + NrbfPrimitive::Name(type.primitiveType));
        return;
    case BinaryType::SystemClass:
    case BinaryType::Class:
        if (type.className.empty()) Fail(where + " is declared with an empty class name");
        if (type.binaryType == BinaryType::Class && type.libraryName.empty())
            Fail(where + " is declared as class '" + type.className + "' without a library");
        return;
    case BinaryType::String:
    case BinaryType::Object:
    case BinaryType::ObjectArray:
    case BinaryType::StringArray:
        return;
    }
    Fail(where + " has an unknown binary type");
}

void NrbfWriter::PutMemberTypeInfo(const NrbfMemberType& type) {
    switch (type.binaryType) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
        PutU8(static_cast<uint8_t>(type.primitiveType));
        break;
    case BinaryType::SystemClass:
        PutString(type.className);
        break;
    case BinaryType::Class:
        PutString(type.className);
        PutI32(libraries_.at(type.libraryName));
        break;
    default:
        break;
    }
}

void NrbfWriter::WriteObject(const NrbfValue& node) {
    int32_t id = ids_.at(&node);
    switch (node.kind) {
    case NrbfKind::String:
        PutU8(static_cast<uint8_t>(RecordType::BinaryObjectString));
        PutI32(id);
        PutString(node.text);
        return;
    case NrbfKind::Class:
        WriteClass(node, id);
        return;
    case NrbfKind::Array:
        WriteArray(node, id);
        return;
    case NrbfKind::Primitive:
        break;
    }
    Fail("a primitive cannot be written as an object record");
}

void NrbfWriter::WriteClass(const NrbfValue& node, int32_t id) {
    const std::string& name = node.className;
    if (name.empty()) Fail("a class object has no class name");
    if (node.members.size() > limits_.maxMembers)
        Fail("class '" + name + "' has more than " + std::to_string(limits_.maxMembers) + " members");
    totalMembers_ += node.members.size();
    if (totalMembers_ > limits_.maxTotalMembers)
        Fail("class objects hold more than " + std::to_string(limits_.maxTotalMembers) + " members in all");
    for (const auto& m : node.members) {
        CheckType(m.type, "member '" + m.name + "' of class '" + name + "'");
        if (m.type.binaryType == BinaryType::Class) EnsureLibrary(m.type.libraryName);
    }
    bool system = node.libraryName.empty();
    if (!system) EnsureLibrary(node.libraryName);

    auto& sameName = layouts_[name + '\n' + node.libraryName];
    const std::pair<const NrbfValue*, int32_t>* earlier = nullptr;
    for (const auto& candidate : sameName)
        if (SameLayout(*candidate.first, node)) {
            earlier = &candidate;
            break;
        }
    if (earlier != nullptr) {
        PutU8(static_cast<uint8_t>(RecordType::ClassWithId));
        PutI32(id);
        PutI32(earlier->second);
    } else {
        sameName.push_back({&node, id});
        PutU8(static_cast<uint8_t>(system ? RecordType::SystemClassWithMembersAndTypes
                                          : RecordType::ClassWithMembersAndTypes));
        PutI32(id);
        PutString(name);
        PutI32(static_cast<int32_t>(node.members.size()));
        for (const auto& m : node.members)
            PutString(m.name);
        for (const auto& m : node.members)
            PutU8(static_cast<uint8_t>(m.type.binaryType));
        for (const auto& m : node.members)
            PutMemberTypeInfo(m.type);
        if (!system) PutI32(libraries_.at(node.libraryName));
    }
    for (const auto& m : node.members)
        WriteSlot(m.type, m.value, "member '" + m.name + "' of class '" + name + "'");
}

void NrbfWriter::WriteArray(const NrbfValue& node, int32_t id) {
    const NrbfMemberType& element = node.elementType;
    CheckType(element, "array element");
    bool primitive = element.binaryType == BinaryType::Primitive;
    size_t count = primitive ? node.primitives.size() : node.elements.size();
    if ((primitive ? node.elements.size() : node.primitives.size()) != 0)
        Fail("array fills the element list that does not match its element type");
    if (count > limits_.maxArrayLength)
        Fail("array of " + std::to_string(count) + " elements exceeds the limit of " +
             std::to_string(limits_.maxArrayLength));
    totalElements_ += count;
    if (totalElements_ > limits_.maxTotalElements)
        Fail("arrays hold more than " + std::to_string(limits_.maxTotalElements) + " elements in all");

    switch (node.arrayKind) {
    case ArrayRecordKind::SingleString:
    case ArrayRecordKind::SingleObject:
    case ArrayRecordKind::SinglePrimitive: {
        BinaryType expected = node.arrayKind == ArrayRecordKind::SingleString   ? BinaryType::String
                              : node.arrayKind == ArrayRecordKind::SingleObject ? BinaryType::Object
                                                                                : BinaryType::Primitive;
        if (element.binaryType != expected)
            Fail("single-dimension array record does not match its element type");
        RecordType record = node.arrayKind == ArrayRecordKind::SingleString ? RecordType::ArraySingleString
                            : node.arrayKind == ArrayRecordKind::SingleObject
                                ? RecordType::ArraySingleObject
                                : RecordType::ArraySinglePrimitive;
        PutU8(static_cast<uint8_t>(record));
        PutI32(id);
        PutI32(static_cast<int32_t>(count));
        if (primitive) PutU8(static_cast<uint8_t>(element.primitiveType));
        break;
    }
    case ArrayRecordKind::Binary: {
        BinaryArrayType shape = node.binaryArrayType;
        if (shape != BinaryArrayType::Single && shape != BinaryArrayType::Jagged &&
            shape != BinaryArrayType::Rectangular)
            Fail("arrays with lower bounds are not supported");
        size_t rank = node.lengths.size();
        if (rank < 1 || rank > 32 || (shape != BinaryArrayType::Rectangular && rank != 1))
            Fail("array rank " + std::to_string(rank) + " does not fit its shape");
        uint64_t product = 1;
        for (int32_t length : node.lengths) {
            if (length < 0) Fail("array has a negative length");
            product *= static_cast<uint64_t>(length);
            if (product > limits_.maxArrayLength) Fail("array dimensions exceed the element limit");
        }
        if (product != count)
            Fail("array dimensions give " + std::to_string(product) + " elements but it holds " +
                 std::to_string(count));
        if (element.binaryType == BinaryType::Class) EnsureLibrary(element.libraryName);
        PutU8(static_cast<uint8_t>(RecordType::BinaryArray));
        PutI32(id);
        PutU8(static_cast<uint8_t>(shape));
        PutI32(static_cast<int32_t>(rank));
        for (int32_t length : node.lengths)
            PutI32(length);
        PutU8(static_cast<uint8_t>(element.binaryType));
        PutMemberTypeInfo(element);
        break;
    }
    }

    if (primitive) {
        for (const auto& p : node.primitives) {
            if (p.Type() != element.primitiveType)
                Fail(std::string("a ") + NrbfPrimitive::Name(p.Type()) + " value sits in an array of " +
                     NrbfPrimitive::Name(element.primitiveType));
            PutPrimitive(p);
        }
        return;
    }
    for (size_t i = 0; i < count;) {
        size_t run = 0;
        while (i + run < count && node.elements[i + run] == nullptr)
            ++run;
        if (run > 0) {
            WriteNulls(run);
            i += run;
            continue;
        }
        WriteSlot(element, node.elements[i], "element " + std::to_string(i) + " of an array");
        ++i;
    }
}

void NrbfWriter::WriteNulls(size_t count) {
    if (count == 1) {
        PutU8(static_cast<uint8_t>(RecordType::ObjectNull));
    } else if (count < 256) {
        PutU8(static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
        PutU8(static_cast<uint8_t>(count));
    } else {
        PutU8(static_cast<uint8_t>(RecordType::ObjectNullMultiple));
        PutI32(static_cast<int32_t>(count));
    }
}

void NrbfWriter::WriteSlot(const NrbfMemberType& declared, const NrbfValuePtr& value,
                           const std::string& where) {
    if (declared.binaryType == BinaryType::Primitive) {
        if (value == nullptr || !declared.Accepts(*value))
            Fail(where + " must hold a " + NrbfPrimitive::Name(declared.primitiveType) + " primitive");
        PutPrimitive(value->primitive);
        return;
    }
    if (value == nullptr) {
        PutU8(static_cast<uint8_t>(RecordType::ObjectNull));
        return;
    }
    if (!declared.Accepts(*value)) Fail(where + " holds a value its declared type does not allow");
    if (value->kind == NrbfKind::Primitive) {
        PutU8(static_cast<uint8_t>(RecordType::MemberPrimitiveTyped));
        PutU8(static_cast<uint8_t>(value->primitive.Type()));
        PutPrimitive(value->primitive);
        return;
    }
    auto known = ids_.find(value.get());
    if (known != ids_.end()) {
        PutU8(static_cast<uint8_t>(RecordType::MemberReference));
        PutI32(known->second);
        return;
    }
    int32_t id = ObjectId(*value);
    if (value->kind == NrbfKind::String) {
        PutU8(static_cast<uint8_t>(RecordType::BinaryObjectString));
        PutI32(id);
        PutString(value->text);
        return;
    }
    pending_.push_back(value.get());
    PutU8(static_cast<uint8_t>(RecordType::MemberReference));
    PutI32(id);
}

} // namespace velmo::nrbf
