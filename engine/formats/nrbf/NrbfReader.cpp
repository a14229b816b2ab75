#include "engine/formats/nrbf/NrbfReader.h"

#include "engine/formats/nrbf/NrbfGraph.h"
#include "engine/formats/nrbf/NrbfText.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

namespace velmo::nrbf {

namespace {

const char* RecordName(uint8_t tag) {
    switch (static_cast<RecordType>(tag)) {
    case RecordType::SerializedStreamHeader:
        return "SerializedStreamHeader";
    case RecordType::ClassWithId:
        return "ClassWithId";
    case RecordType::SystemClassWithMembers:
        return "SystemClassWithMembers";
    case RecordType::ClassWithMembers:
        return "ClassWithMembers";
    case RecordType::SystemClassWithMembersAndTypes:
        return "SystemClassWithMembersAndTypes";
    case RecordType::ClassWithMembersAndTypes:
        return "ClassWithMembersAndTypes";
    case RecordType::BinaryObjectString:
        return "BinaryObjectString";
    case RecordType::BinaryArray:
        return "BinaryArray";
    case RecordType::MemberPrimitiveTyped:
        return "MemberPrimitiveTyped";
    case RecordType::MemberReference:
        return "MemberReference";
    case RecordType::ObjectNull:
        return "ObjectNull";
    case RecordType::MessageEnd:
        return "MessageEnd";
    case RecordType::BinaryLibrary:
        return "BinaryLibrary";
    case RecordType::ObjectNullMultiple256:
        return "ObjectNullMultiple256";
    case RecordType::ObjectNullMultiple:
        return "ObjectNullMultiple";
    case RecordType::ArraySinglePrimitive:
        return "ArraySinglePrimitive";
    case RecordType::ArraySingleObject:
        return "ArraySingleObject";
    case RecordType::ArraySingleString:
        return "ArraySingleString";
    case RecordType::MethodCall:
        return "MethodCall";
    case RecordType::MethodReturn:
        return "MethodReturn";
    }
    return nullptr;
}

bool IsObjectRecord(uint8_t tag) {
    switch (static_cast<RecordType>(tag)) {
    case RecordType::ClassWithId:
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes:
    case RecordType::BinaryObjectString:
    case RecordType::BinaryArray:
    case RecordType::ArraySinglePrimitive:
    case RecordType::ArraySingleObject:
    case RecordType::ArraySingleString:
        return true;
    default:
        return false;
    }
}

std::string DescribeType(const NrbfMemberType& t) {
    switch (t.binaryType) {
    case BinaryType::Primitive:
        return std::string("primitive ") + NrbfPrimitive::Name(t.primitiveType);
    case BinaryType::String:
        return "string";
    case BinaryType::Object:
        return "object";
    case BinaryType::SystemClass:
        return "system class '" + t.className + "'";
    case BinaryType::Class:
        return "class '" + t.className + "'";
    case BinaryType::ObjectArray:
        return "object array";
    case BinaryType::StringArray:
        return "string array";
    case BinaryType::PrimitiveArray:
        return std::string(NrbfPrimitive::Name(t.primitiveType)) + " array";
    }
    return "unknown";
}

std::string DescribeValue(const NrbfValue& v) {
    switch (v.kind) {
    case NrbfKind::Primitive:
        return std::string("a boxed ") + NrbfPrimitive::Name(v.primitive.Type());
    case NrbfKind::String:
        return "a string";
    case NrbfKind::Class:
        return "an object of class '" + v.className + "'";
    case NrbfKind::Array:
        return "an array of " + DescribeType(v.elementType);
    }
    return "something";
}

NrbfMemberType& DeclaredType(NrbfValue& holder, size_t index) {
    return holder.kind == NrbfKind::Class ? holder.members[index].type : holder.elementType;
}

} // namespace

NrbfReadResult NrbfReader::Read(std::span<const uint8_t> bytes) noexcept {
    NrbfReadResult result;
    data_ = bytes;
    pos_ = 0;
    depth_ = 0;
    totalElements_ = 0;
    totalMembers_ = 0;
    try {
        result.root = Parse();
    } catch (const std::runtime_error& e) {
        result.error = e.what();
    } catch (const std::bad_alloc&) {
        result.error = "out of memory at byte " + std::to_string(pos_);
    } catch (...) {
        result.error = "unexpected failure at byte " + std::to_string(pos_);
    }
    if (!result.error.empty()) result.root.reset();
    Release(!result.Ok());
    return result;
}

void NrbfReader::Release(bool failed) noexcept {
    // A rejected graph may hold cycles or very long chains; cut every link first so nothing leaks and
    // destruction never recurses deeply.
    if (failed)
        for (auto& entry : objects_) {
            entry.second->members.clear();
            entry.second->elements.clear();
        }
    objects_.clear();
    origin_.clear();
    layouts_.clear();
    libraries_.clear();
    fixups_.clear();
    data_ = {};
}

void NrbfReader::Fail(size_t offset, const std::string& message) const {
    throw std::runtime_error("at byte " + std::to_string(offset) + ": " + message);
}

void NrbfReader::FailRecord(size_t offset, uint8_t tag, const char* where) const {
    const char* name = RecordName(tag);
    if (name == nullptr) Fail(offset, "unknown record type " + std::to_string(tag));
    auto type = static_cast<RecordType>(tag);
    bool supported = type != RecordType::SystemClassWithMembers && type != RecordType::ClassWithMembers &&
                     type != RecordType::MethodCall && type != RecordType::MethodReturn;
    if (!supported)
        Fail(offset, std::string("record type ") + std::to_string(tag) + " (" + name + ") is not supported");
    Fail(offset,
         std::string("record type ") + std::to_string(tag) + " (" + name + ") is not allowed " + where);
}

void NrbfReader::Need(size_t count) const {
    if (count > Remaining())
        Fail(pos_, "stream is truncated: " + std::to_string(count) + " more bytes needed, " +
                       std::to_string(Remaining()) + " left");
}

uint8_t NrbfReader::ReadU8() {
    Need(1);
    return data_[pos_++];
}

uint64_t NrbfReader::ReadLittleEndian(size_t size) {
    Need(size);
    uint64_t v = 0;
    for (size_t k = 0; k < size; ++k)
        v |= uint64_t{data_[pos_ + k]} << (8 * k);
    pos_ += size;
    return v;
}

int32_t NrbfReader::ReadI32() {
    return static_cast<int32_t>(static_cast<uint32_t>(ReadLittleEndian(4)));
}

std::string NrbfReader::ReadString() {
    size_t start = pos_;
    uint32_t length = 0;
    for (int i = 0;; ++i) {
        uint8_t b = ReadU8();
        // Five groups of seven bits; the last may only carry the top bits of a 31-bit length.
        if (i == 4 && b > 0x07) Fail(start, "string length prefix is out of range");
        length |= uint32_t{b & 0x7Fu} << (7 * i);
        if ((b & 0x80) == 0) {
            if (i > 0 && b == 0) Fail(start, "string length prefix is not in its shortest form");
            break;
        }
    }
    if (length > limits_.maxStringBytes)
        Fail(start, "string of " + std::to_string(length) + " bytes exceeds the limit of " +
                        std::to_string(limits_.maxStringBytes));
    if (length > Remaining())
        Fail(start, "string of " + std::to_string(length) + " bytes runs past the end of the stream (" +
                        std::to_string(Remaining()) + " bytes left)");
    std::string text(reinterpret_cast<const char*>(data_.data() + pos_), length);
    if (!NrbfText::IsValidUtf8(text)) Fail(start, "string is not valid UTF-8");
    pos_ += length;
    return text;
}

int32_t NrbfReader::ReadObjectId(bool mustBePositive) {
    size_t at = pos_;
    int32_t id = ReadI32();
    // Inline value-type objects may carry negative ids; zero is never an id.
    if (id == 0 || (mustBePositive && id < 0)) Fail(at, "invalid object id " + std::to_string(id));
    return id;
}

int32_t NrbfReader::ReadLength(const char* what) {
    size_t at = pos_;
    int32_t v = ReadI32();
    if (v < 0) Fail(at, std::string("negative ") + what + " " + std::to_string(v));
    if (static_cast<size_t>(v) > limits_.maxArrayLength)
        Fail(at, std::string(what) + " " + std::to_string(v) + " exceeds the limit of " +
                     std::to_string(limits_.maxArrayLength));
    return v;
}

PrimitiveType NrbfReader::ReadPrimitiveTag() {
    size_t at = pos_;
    uint8_t tag = ReadU8();
    if (!NrbfPrimitive::IsValueType(tag)) Fail(at, "invalid primitive type " + std::to_string(tag));
    return static_cast<PrimitiveType>(tag);
}

BinaryType NrbfReader::ReadBinaryType() {
    size_t at = pos_;
    uint8_t tag = ReadU8();
    if (tag > static_cast<uint8_t>(BinaryType::PrimitiveArray))
        Fail(at, "unknown binary type " + std::to_string(tag));
    return static_cast<BinaryType>(tag);
}

void NrbfReader::ReadAdditionalInfo(NrbfMemberType& type) {
    switch (type.binaryType) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
        type.primitiveType = ReadPrimitiveTag();
        break;
    case BinaryType::SystemClass:
    case BinaryType::Class: {
        size_t at = pos_;
        type.className = ReadString();
        if (type.className.empty()) Fail(at, "member type has an empty class name");
        if (type.binaryType == BinaryType::SystemClass) break;
        at = pos_;
        int32_t library = ReadI32();
        auto it = libraries_.find(library);
        if (it == libraries_.end())
            Fail(at, "member type '" + type.className + "' names library id " + std::to_string(library) +
                         ", which is not defined before it");
        type.libraryName = it->second;
        break;
    }
    default:
        break;
    }
}

NrbfPrimitive NrbfReader::ReadPrimitiveValue(PrimitiveType type) {
    size_t at = pos_;
    switch (type) {
    case PrimitiveType::Boolean: {
        uint8_t b = ReadU8();
        if (b > 1) Fail(at, "boolean byte " + std::to_string(b) + " is neither 0 nor 1");
        return NrbfPrimitive::Boolean(b == 1);
    }
    case PrimitiveType::Char: {
        Need(1);
        size_t length = NrbfText::SequenceLength(data_[pos_]);
        if (length == 0 || length > 3) Fail(at, "char is not a valid UTF-8 sequence");
        Need(length);
        char16_t c = 0;
        std::string_view bytes(reinterpret_cast<const char*>(data_.data() + pos_), length);
        if (!NrbfText::DecodeChar(bytes, c)) Fail(at, "char is not a valid UTF-8 sequence");
        pos_ += length;
        return NrbfPrimitive::Char(c);
    }
    case PrimitiveType::Decimal: {
        std::string text = ReadString();
        if (!NrbfPrimitive::IsValidDecimalText(text)) Fail(at, "'" + text + "' is not a decimal number");
        return NrbfPrimitive::Decimal(std::move(text));
    }
    default: {
        int size = NrbfPrimitive::FixedSize(type);
        if (size == 0) Fail(at, std::string("type ") + NrbfPrimitive::Name(type) + " has no stored value");
        return NrbfPrimitive::FromBits(type, ReadLittleEndian(static_cast<size_t>(size)));
    }
    }
}

NrbfValuePtr NrbfReader::Parse() {
    if (data_.size() > limits_.maxStreamBytes)
        Fail(0, "stream of " + std::to_string(data_.size()) + " bytes exceeds the limit of " +
                    std::to_string(limits_.maxStreamBytes));
    uint8_t first = ReadU8();
    if (first != static_cast<uint8_t>(RecordType::SerializedStreamHeader))
        Fail(0, "not a serialized object stream: first record type is " + std::to_string(first));
    int32_t rootId = ReadI32();
    ReadI32(); // header id: only used by remoting calls, which are refused anyway
    int32_t major = ReadI32();
    int32_t minor = ReadI32();
    if (major != 1 || minor != 0)
        Fail(9, "unsupported format version " + std::to_string(major) + "." + std::to_string(minor));

    for (;;) {
        size_t start = pos_;
        uint8_t tag = ReadU8();
        if (tag == static_cast<uint8_t>(RecordType::MessageEnd)) break;
        if (tag == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
            ReadLibrary();
        } else if (IsObjectRecord(tag)) {
            ReadObject(tag, start);
        } else {
            FailRecord(start, tag, "at the top level");
        }
    }
    if (Remaining() > 0) Fail(pos_, std::to_string(Remaining()) + " bytes follow the end of the message");

    ResolveFixups();
    auto root = objects_.find(rootId);
    if (root == objects_.end())
        Fail(1, "header names root object " + std::to_string(rootId) + ", which the stream never defines");
    CheckGraph(*root->second);
    return root->second;
}

void NrbfReader::ReadLibrary() {
    size_t at = pos_;
    int32_t id = ReadI32();
    if (id <= 0) Fail(at, "invalid library id " + std::to_string(id));
    if (libraries_.count(id) != 0) Fail(at, "library id " + std::to_string(id) + " is defined twice");
    if (libraries_.size() >= limits_.maxLibraries)
        Fail(at, "more than " + std::to_string(limits_.maxLibraries) + " libraries");
    size_t nameAt = pos_;
    std::string name = ReadString();
    if (name.empty()) Fail(nameAt, "library " + std::to_string(id) + " has an empty name");
    libraries_.emplace(id, std::move(name));
}

void NrbfReader::Register(int32_t id, const NrbfValuePtr& node, size_t start, size_t idOffset) {
    if (objects_.size() >= limits_.maxObjects)
        Fail(start, "more than " + std::to_string(limits_.maxObjects) + " objects");
    if (!objects_.emplace(id, node).second)
        Fail(idOffset, "object id " + std::to_string(id) + " is defined twice");
    origin_[node.get()] = {id, start};
}

void NrbfReader::ChargeElements(uint64_t count, size_t offset) {
    totalElements_ += count;
    if (totalElements_ > limits_.maxTotalElements)
        Fail(offset,
             "arrays hold more than " + std::to_string(limits_.maxTotalElements) + " elements in all");
}

void NrbfReader::ChargeMembers(size_t count, size_t offset) {
    totalMembers_ += count;
    if (totalMembers_ > limits_.maxTotalMembers)
        Fail(offset,
             "class objects hold more than " + std::to_string(limits_.maxTotalMembers) + " members in all");
}

NrbfValuePtr NrbfReader::ReadObject(uint8_t tag, size_t start) {
    switch (static_cast<RecordType>(tag)) {
    case RecordType::BinaryObjectString: {
        size_t idAt = pos_;
        int32_t id = ReadObjectId(true);
        auto node = NrbfValue::MakeString(ReadString());
        Register(id, node, start, idAt);
        return node;
    }
    case RecordType::ClassWithId:
        return ReadClassWithId(start);
    case RecordType::SystemClassWithMembersAndTypes:
        return ReadClass(false, start);
    case RecordType::ClassWithMembersAndTypes:
        return ReadClass(true, start);
    case RecordType::BinaryArray:
        return ReadBinaryArray(start);
    default:
        return ReadSingleArray(tag, start);
    }
}

NrbfValuePtr NrbfReader::ReadClass(bool hasLibrary, size_t start) {
    size_t idAt = pos_;
    int32_t id = ReadObjectId(false);
    size_t at = pos_;
    std::string name = ReadString();
    if (name.empty()) Fail(at, "class name is empty");
    at = pos_;
    int32_t count = ReadI32();
    if (count < 0) Fail(at, "negative member count " + std::to_string(count));
    auto members = static_cast<size_t>(count);
    if (members > limits_.maxMembers)
        Fail(at, "member count " + std::to_string(count) + " exceeds the limit of " +
                     std::to_string(limits_.maxMembers));
    // Each member takes at least a name length and a type byte.
    if (members * 2 > Remaining())
        Fail(at, "member count " + std::to_string(count) + " does not fit in the " +
                     std::to_string(Remaining()) + " bytes left");

    ChargeMembers(members, at);
    auto node = NrbfValue::MakeClass(std::move(name), {});
    node->members.resize(members);
    for (auto& m : node->members)
        m.name = ReadString();
    for (auto& m : node->members)
        m.type.binaryType = ReadBinaryType();
    for (auto& m : node->members)
        ReadAdditionalInfo(m.type);
    if (hasLibrary) {
        at = pos_;
        int32_t library = ReadI32();
        auto it = libraries_.find(library);
        if (it == libraries_.end())
            Fail(at, "class '" + node->className + "' names library id " + std::to_string(library) +
                         ", which is not defined before it");
        node->libraryName = it->second;
    }
    Register(id, node, start, idAt);
    layouts_.insert(id);
    ReadMemberValues(*node);
    return node;
}

NrbfValuePtr NrbfReader::ReadClassWithId(size_t start) {
    size_t idAt = pos_;
    int32_t id = ReadObjectId(false);
    size_t at = pos_;
    int32_t metadata = ReadI32();
    if (layouts_.count(metadata) == 0)
        Fail(at, "class record reuses the layout of object " + std::to_string(metadata) +
                     ", which is not a class record read before it");
    const NrbfValue& layout = *objects_.at(metadata);
    ChargeMembers(layout.members.size(), start);
    auto node = NrbfValue::MakeClass(layout.className, layout.libraryName);
    node->members.reserve(layout.members.size());
    for (const auto& m : layout.members)
        node->members.push_back({m.name, m.type, nullptr});
    Register(id, node, start, idAt);
    ReadMemberValues(*node);
    return node;
}

NrbfValuePtr NrbfReader::ReadSingleArray(uint8_t tag, size_t start) {
    auto type = static_cast<RecordType>(tag);
    size_t idAt = pos_;
    int32_t id = ReadObjectId(true);
    size_t at = pos_;
    auto length = static_cast<size_t>(ReadLength("array length"));
    NrbfValuePtr node;
    if (type == RecordType::ArraySinglePrimitive)
        node = NrbfValue::MakePrimitiveArray(ReadPrimitiveTag(), {});
    else if (type == RecordType::ArraySingleString)
        node = NrbfValue::MakeStringArray({});
    else
        node = NrbfValue::MakeObjectArray({});
    Register(id, node, start, idAt);
    ChargeElements(length, at);
    if (type == RecordType::ArraySinglePrimitive)
        ReadPrimitiveElements(*node, length);
    else
        ReadElements(*node, length);
    return node;
}

NrbfValuePtr NrbfReader::ReadBinaryArray(size_t start) {
    size_t idAt = pos_;
    int32_t id = ReadObjectId(true);
    size_t at = pos_;
    uint8_t shapeTag = ReadU8();
    if (shapeTag > static_cast<uint8_t>(BinaryArrayType::RectangularOffset))
        Fail(at, "unknown array shape " + std::to_string(shapeTag));
    auto shape = static_cast<BinaryArrayType>(shapeTag);
    if (shape != BinaryArrayType::Single && shape != BinaryArrayType::Jagged &&
        shape != BinaryArrayType::Rectangular)
        Fail(at, "arrays with lower bounds are not supported");
    at = pos_;
    int32_t rank = ReadI32();
    if (rank < 1 || rank > 32) Fail(at, "array rank " + std::to_string(rank) + " is out of range");
    if (shape != BinaryArrayType::Rectangular && rank != 1)
        Fail(at, "a single or jagged array must have rank 1, not " + std::to_string(rank));
    std::vector<int32_t> lengths;
    uint64_t count = 1;
    for (int32_t r = 0; r < rank; ++r) {
        at = pos_;
        lengths.push_back(ReadLength("array length"));
        count *= static_cast<uint64_t>(lengths.back());
        if (count > limits_.maxArrayLength)
            Fail(at, "array of " + std::to_string(count) + " elements exceeds the limit of " +
                         std::to_string(limits_.maxArrayLength));
    }
    auto node = std::make_shared<NrbfValue>();
    node->kind = NrbfKind::Array;
    node->arrayKind = ArrayRecordKind::Binary;
    node->binaryArrayType = shape;
    node->lengths = std::move(lengths);
    node->elementType.binaryType = ReadBinaryType();
    ReadAdditionalInfo(node->elementType);
    Register(id, node, start, idAt);
    ChargeElements(count, start);
    if (node->elementType.binaryType == BinaryType::Primitive)
        ReadPrimitiveElements(*node, count);
    else
        ReadElements(*node, count);
    return node;
}

void NrbfReader::ReadMemberValues(NrbfValue& node) {
    for (size_t i = 0; i < node.members.size(); ++i) {
        NrbfMember& m = node.members[i];
        if (m.type.binaryType == BinaryType::Primitive)
            m.value = NrbfValue::MakePrimitive(ReadPrimitiveValue(m.type.primitiveType));
        else
            ReadSlot(node, i, 1);
    }
}

void NrbfReader::ReadElements(NrbfValue& node, size_t count) {
    // Every element record takes at least one byte, except inside a null run, which is just a count.
    node.elements.reserve(std::min(count, Remaining()));
    size_t filled = 0;
    while (filled < count)
        filled += ReadSlot(node, filled, count - filled);
}

void NrbfReader::ReadPrimitiveElements(NrbfValue& node, size_t count) {
    PrimitiveType type = node.elementType.primitiveType;
    auto least = static_cast<size_t>(NrbfPrimitive::MinSize(type));
    if (count > Remaining() / least)
        Fail(pos_, "array of " + std::to_string(count) + " " + NrbfPrimitive::Name(type) +
                       " values does not fit in the " + std::to_string(Remaining()) + " bytes left");
    node.primitives.reserve(count);
    for (size_t i = 0; i < count; ++i)
        node.primitives.push_back(ReadPrimitiveValue(type));
}

std::string NrbfReader::Where(const NrbfValue& holder, size_t index) const {
    if (holder.kind == NrbfKind::Class)
        return "member '" + holder.members[index].name + "' of class '" + holder.className + "'";
    return "element " + std::to_string(index) + " of an array";
}

size_t NrbfReader::ReadSlot(NrbfValue& holder, size_t index, size_t room) {
    bool inArray = holder.kind == NrbfKind::Array;
    auto place = [&](NrbfValuePtr value) {
        if (inArray)
            holder.elements.push_back(std::move(value));
        else
            holder.members[index].value = std::move(value);
    };
    size_t start = pos_;
    uint8_t tag = ReadU8();
    // A library record may come just before the first record that uses it.
    while (tag == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
        ReadLibrary();
        start = pos_;
        tag = ReadU8();
    }
    const NrbfMemberType& declared = DeclaredType(holder, index);
    switch (static_cast<RecordType>(tag)) {
    case RecordType::ObjectNull:
        place(nullptr);
        return 1;
    case RecordType::ObjectNullMultiple256:
    case RecordType::ObjectNullMultiple: {
        if (!inArray)
            Fail(start, "a run of nulls stands for " + Where(holder, index) + ", outside any array");
        int64_t run = tag == static_cast<uint8_t>(RecordType::ObjectNullMultiple) ? ReadI32() : ReadU8();
        if (run < 1) Fail(start, "null run of " + std::to_string(run));
        if (static_cast<uint64_t>(run) > room)
            Fail(start, "null run of " + std::to_string(run) + " overruns the array (" +
                            std::to_string(room) + " elements left)");
        for (int64_t k = 0; k < run; ++k)
            place(nullptr);
        return static_cast<size_t>(run);
    }
    case RecordType::MemberReference: {
        int32_t id = ReadObjectId(false);
        place(nullptr);
        fixups_.push_back({&holder, index, id, start});
        return 1;
    }
    case RecordType::MemberPrimitiveTyped: {
        if (declared.binaryType != BinaryType::Object && declared.binaryType != BinaryType::SystemClass &&
            declared.binaryType != BinaryType::Class)
            Fail(start, "a boxed primitive stands for " + Where(holder, index) + ", declared as " +
                            DescribeType(declared));
        PrimitiveType type = ReadPrimitiveTag();
        place(NrbfValue::MakePrimitive(ReadPrimitiveValue(type)));
        return 1;
    }
    default:
        break;
    }
    if (!IsObjectRecord(tag)) FailRecord(start, tag, "as a value");
    if (depth_ + 1 >= limits_.maxDepth)
        Fail(start, "records are nested deeper than " + std::to_string(limits_.maxDepth) + " levels");
    ++depth_;
    NrbfValuePtr node = ReadObject(tag, start);
    --depth_;
    if (!declared.Accepts(*node))
        Fail(start, DescribeValue(*node) + " stands for " + Where(holder, index) + ", declared as " +
                        DescribeType(declared));
    place(std::move(node));
    return 1;
}

void NrbfReader::ResolveFixups() {
    for (const Fixup& f : fixups_) {
        auto it = objects_.find(f.id);
        if (it == objects_.end())
            Fail(f.offset,
                 "reference to object " + std::to_string(f.id) + ", which the stream never defines");
        const NrbfMemberType& declared = DeclaredType(*f.holder, f.index);
        if (!declared.Accepts(*it->second))
            Fail(f.offset, "reference to " + DescribeValue(*it->second) + " stands for " +
                               Where(*f.holder, f.index) + ", declared as " + DescribeType(declared));
        if (f.holder->kind == NrbfKind::Class)
            f.holder->members[f.index].value = it->second;
        else
            f.holder->elements[f.index] = it->second;
    }
}

void NrbfReader::CheckGraph(const NrbfValue& root) {
    std::unordered_set<const NrbfValue*> reached;
    const NrbfValue* culprit = &root;
    std::string problem = NrbfGraph::Check(root, limits_.maxDepth, reached, &culprit);
    if (!problem.empty()) {
        auto [id, offset] = origin_.at(culprit);
        Fail(offset, problem + " (at object " + std::to_string(id) + ")");
    }
    if (reached.size() == objects_.size()) return;
    // Name the first stray object in stream order so the message does not depend on hashing.
    size_t first = data_.size();
    int32_t firstId = 0;
    for (const auto& [node, where] : origin_)
        if (reached.count(node) == 0 && where.second < first) {
            first = where.second;
            firstId = where.first;
        }
    Fail(first, "object " + std::to_string(firstId) + " is not reachable from the root");
}

} // namespace velmo::nrbf
