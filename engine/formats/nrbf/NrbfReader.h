#pragma once
#include "engine/formats/nrbf/NrbfLimits.h"
#include "engine/formats/nrbf/NrbfReadResult.h"
#include "engine/formats/nrbf/NrbfValue.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velmo::nrbf {

// Decodes one whole stream into an object graph. Files are untrusted, so it is strict: every length, count,
// id and reference is checked, and anything outside the supported records is refused rather than skipped.
//
// Accepted: stream header (version 1.0), library records, class records with member types (full or reusing
// an earlier class's layout), strings, member references, nulls and null runs (runs inside arrays only),
// boxed primitives, the three single-dimension array records, and general arrays without lower bounds.
// Refused: any other record, a second definition of an object or library id, a reference to an id that
// the stream never defines, a library id used before its record, cycles, objects the root does not reach,
// and any byte after the end-of-message record (a save file is one stream and nothing else).
class NrbfReader {
public:
    explicit NrbfReader(NrbfLimits limits = {}) : limits_(limits) {}

    // Never throws; on failure the result holds no graph and the error names the byte offset. An instance
    // keeps its working state between calls, so use one per thread.
    NrbfReadResult Read(std::span<const uint8_t> bytes) noexcept;

private:
    // A member or element slot whose reference is filled once the whole stream is read.
    struct Fixup {
        NrbfValue* holder;
        size_t index;
        int32_t id;
        size_t offset;
    };

    NrbfValuePtr Parse();
    void Release(bool failed) noexcept;

    [[noreturn]] void Fail(size_t offset, const std::string& message) const;
    [[noreturn]] void FailRecord(size_t offset, uint8_t tag, const char* where) const;
    size_t Remaining() const { return data_.size() - pos_; }
    void Need(size_t count) const;
    uint8_t ReadU8();
    int32_t ReadI32();
    uint64_t ReadLittleEndian(size_t size);
    std::string ReadString();
    int32_t ReadObjectId(bool mustBePositive);
    int32_t ReadLength(const char* what);
    PrimitiveType ReadPrimitiveTag();
    BinaryType ReadBinaryType();
    void ReadAdditionalInfo(NrbfMemberType& type);
    NrbfPrimitive ReadPrimitiveValue(PrimitiveType type);

    void ReadLibrary();
    NrbfValuePtr ReadObject(uint8_t tag, size_t start);
    NrbfValuePtr ReadClass(bool hasLibrary, size_t start);
    NrbfValuePtr ReadClassWithId(size_t start);
    NrbfValuePtr ReadSingleArray(uint8_t tag, size_t start);
    NrbfValuePtr ReadBinaryArray(size_t start);
    void Register(int32_t id, const NrbfValuePtr& node, size_t start, size_t idOffset);
    void ChargeElements(uint64_t count, size_t offset);
    void ChargeMembers(size_t count, size_t offset);
    void ReadMemberValues(NrbfValue& node);
    void ReadElements(NrbfValue& node, size_t count);
    void ReadPrimitiveElements(NrbfValue& node, size_t count);
    size_t ReadSlot(NrbfValue& holder, size_t index, size_t room);
    void ResolveFixups();
    void CheckGraph(const NrbfValue& root);
    std::string Where(const NrbfValue& holder, size_t index) const;

    NrbfLimits limits_;
    std::span<const uint8_t> data_;
    size_t pos_ = 0;
    size_t depth_ = 0;
    uint64_t totalElements_ = 0;
    uint64_t totalMembers_ = 0;
    std::unordered_map<int32_t, NrbfValuePtr> objects_;
    // Id and record offset of every object, for messages about the graph as a whole.
    std::unordered_map<const NrbfValue*, std::pair<int32_t, size_t>> origin_;
    // Objects whose record carried member names and types that later records may reuse.
    std::unordered_set<int32_t> layouts_;
    std::unordered_map<int32_t, std::string> libraries_;
    std::vector<Fixup> fixups_;
};

} // namespace velmo::nrbf
