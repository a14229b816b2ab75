#pragma once
#include "engine/formats/nrbf/NrbfEnums.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmo::nrbf {

// One primitive value with its exact on-disk type. The payload is kept as raw bits so floats (NaN payloads
// included) survive a read and write unchanged.
class NrbfPrimitive {
public:
    NrbfPrimitive() = default;

    static NrbfPrimitive Boolean(bool v);
    static NrbfPrimitive Byte(uint8_t v);
    static NrbfPrimitive SByte(int8_t v);
    // A UTF-16 code unit outside the surrogate range; stored on disk as 1 to 3 UTF-8 bytes.
    static NrbfPrimitive Char(char16_t v);
    static NrbfPrimitive Int16(int16_t v);
    static NrbfPrimitive UInt16(uint16_t v);
    static NrbfPrimitive Int32(int32_t v);
    static NrbfPrimitive UInt32(uint32_t v);
    static NrbfPrimitive Int64(int64_t v);
    static NrbfPrimitive UInt64(uint64_t v);
    static NrbfPrimitive Single(float v);
    static NrbfPrimitive Double(double v);
    static NrbfPrimitive TimeSpan(int64_t ticks);
    // Ticks in the low 62 bits, the date kind in the top two, as stored.
    static NrbfPrimitive DateTime(uint64_t raw);
    // Decimal travels as its invariant text, e.g. "-12.50".
    static NrbfPrimitive Decimal(std::string text);
    // Any fixed-size type from its little-endian payload; not for Char or Decimal.
    static NrbfPrimitive FromBits(PrimitiveType type, uint64_t bits);

    PrimitiveType Type() const { return type_; }
    // The payload zero-extended to 64 bits (Char: the code unit; Decimal: 0).
    uint64_t Bits() const { return bits_; }
    const std::string& DecimalText() const { return text_; }

    // Each returns the value only when the type matches exactly.
    std::optional<bool> AsBoolean() const;
    std::optional<uint8_t> AsByte() const;
    std::optional<int8_t> AsSByte() const;
    std::optional<char16_t> AsChar() const;
    std::optional<int16_t> AsInt16() const;
    std::optional<uint16_t> AsUInt16() const;
    std::optional<int32_t> AsInt32() const;
    std::optional<uint32_t> AsUInt32() const;
    std::optional<int64_t> AsInt64() const;
    std::optional<uint64_t> AsUInt64() const;
    std::optional<float> AsSingle() const;
    std::optional<double> AsDouble() const;

    bool operator==(const NrbfPrimitive&) const = default;

    // Bytes a fixed-size type takes on disk; 0 for the variable ones (Char, Decimal) and for non-value tags.
    static int FixedSize(PrimitiveType type);
    // Smallest number of bytes any value of the type takes; 0 when the tag is not a storable value type.
    static int MinSize(PrimitiveType type);
    static bool IsValueType(uint8_t tag);
    static bool IsValidDecimalText(std::string_view text);
    static const char* Name(PrimitiveType type);

private:
    NrbfPrimitive(PrimitiveType type, uint64_t bits) : type_(type), bits_(bits) {}

    PrimitiveType type_ = PrimitiveType::Boolean;
    uint64_t bits_ = 0;
    std::string text_;
};

} // namespace velmo::nrbf
