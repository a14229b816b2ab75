#pragma once
#include "engine/formats/nrbf/NrbfLimits.h"
#include "engine/formats/nrbf/NrbfValue.h"
#include "engine/formats/nrbf/NrbfWriteResult.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace velmo::nrbf {

// Encodes an object graph the way the standard serializer lays it out: the root gets id 1, ids come from one
// counter shared with libraries, a library record precedes the first record that needs it, strings are
// written inline where first met, and every other nested object is a reference whose record follows later,
// breadth first. The first object of a class carries the member names and types; later objects with the
// same layout reuse them. Null runs inside arrays are folded.
//
// The output is a pure function of the graph (including which nodes are shared), so reading a stream this
// writer made and writing the result again gives the same bytes. Graphs the reader would refuse (cycles,
// type mismatches, bad UTF-8, values over the limits) are refused here too.
class NrbfWriter {
public:
    explicit NrbfWriter(NrbfLimits limits = {}) : limits_(limits) {}

    // Never throws; on failure the result holds no bytes and the error says what was wrong. One instance per
    // thread, as with the reader.
    NrbfWriteResult Write(const NrbfValue& root) noexcept;

private:
    [[noreturn]] void Fail(const std::string& message) const;
    void PutU8(uint8_t v) { out_.push_back(v); }
    void PutI32(int32_t v);
    void PutString(const std::string& text);
    void PutPrimitive(const NrbfPrimitive& value);
    void PutMemberTypeInfo(const NrbfMemberType& type);
    int32_t NextId();
    int32_t ObjectId(const NrbfValue& node);
    void EnsureLibrary(const std::string& name);
    void CheckType(const NrbfMemberType& type, const std::string& where) const;

    void WriteObject(const NrbfValue& node);
    void WriteClass(const NrbfValue& node, int32_t id);
    void WriteArray(const NrbfValue& node, int32_t id);
    void WriteSlot(const NrbfMemberType& declared, const NrbfValuePtr& value, const std::string& where);
    void WriteNulls(size_t count);

    NrbfLimits limits_;
    std::vector<uint8_t> out_;
    int32_t nextId_ = 1;
    size_t objectCount_ = 0;
    uint64_t totalElements_ = 0;
    uint64_t totalMembers_ = 0;
    std::unordered_map<const NrbfValue*, int32_t> ids_;
    std::unordered_map<std::string, int32_t> libraries_;
    // Class objects written with their own layout, by class name and library.
    std::unordered_map<std::string, std::vector<std::pair<const NrbfValue*, int32_t>>> layouts_;
    std::deque<const NrbfValue*> pending_;
};

} // namespace velmo::nrbf
