#include "engine/formats/nrbf/NrbfPrimitive.h"

#include <bit>
#include <utility>

namespace velmo::nrbf {

NrbfPrimitive NrbfPrimitive::Boolean(bool v) {
    return {PrimitiveType::Boolean, v ? 1u : 0u};
}
NrbfPrimitive NrbfPrimitive::Byte(uint8_t v) {
    return {PrimitiveType::Byte, v};
}
NrbfPrimitive NrbfPrimitive::SByte(int8_t v) {
    return {PrimitiveType::SByte, static_cast<uint8_t>(v)};
}
NrbfPrimitive NrbfPrimitive::Char(char16_t v) {
    return {PrimitiveType::Char, v};
}
NrbfPrimitive NrbfPrimitive::Int16(int16_t v) {
    return {PrimitiveType::Int16, static_cast<uint16_t>(v)};
}
NrbfPrimitive NrbfPrimitive::UInt16(uint16_t v) {
    return {PrimitiveType::UInt16, v};
}
NrbfPrimitive NrbfPrimitive::Int32(int32_t v) {
    return {PrimitiveType::Int32, static_cast<uint32_t>(v)};
}
NrbfPrimitive NrbfPrimitive::UInt32(uint32_t v) {
    return {PrimitiveType::UInt32, v};
}
NrbfPrimitive NrbfPrimitive::Int64(int64_t v) {
    return {PrimitiveType::Int64, static_cast<uint64_t>(v)};
}
NrbfPrimitive NrbfPrimitive::UInt64(uint64_t v) {
    return {PrimitiveType::UInt64, v};
}
NrbfPrimitive NrbfPrimitive::Single(float v) {
    return {PrimitiveType::Single, std::bit_cast<uint32_t>(v)};
}
NrbfPrimitive NrbfPrimitive::Double(double v) {
    return {PrimitiveType::Double, std::bit_cast<uint64_t>(v)};
}
NrbfPrimitive NrbfPrimitive::TimeSpan(int64_t ticks) {
    return {PrimitiveType::TimeSpan, static_cast<uint64_t>(ticks)};
}
NrbfPrimitive NrbfPrimitive::DateTime(uint64_t raw) {
    return {PrimitiveType::DateTime, raw};
}

NrbfPrimitive NrbfPrimitive::Decimal(std::string text) {
    NrbfPrimitive p{PrimitiveType::Decimal, 0};
    p.text_ = std::move(text);
    return p;
}

NrbfPrimitive NrbfPrimitive::FromBits(PrimitiveType type, uint64_t bits) {
    int size = FixedSize(type);
    if (size > 0 && size < 8) bits &= (uint64_t{1} << (size * 8)) - 1;
    if (type == PrimitiveType::Boolean) bits = bits != 0 ? 1 : 0;
    return {type, bits};
}

std::optional<bool> NrbfPrimitive::AsBoolean() const {
    if (type_ != PrimitiveType::Boolean) return std::nullopt;
    return bits_ != 0;
}
std::optional<uint8_t> NrbfPrimitive::AsByte() const {
    if (type_ != PrimitiveType::Byte) return std::nullopt;
    return static_cast<uint8_t>(bits_);
}
std::optional<int8_t> NrbfPrimitive::AsSByte() const {
    if (type_ != PrimitiveType::SByte) return std::nullopt;
    return static_cast<int8_t>(static_cast<uint8_t>(bits_));
}
std::optional<char16_t> NrbfPrimitive::AsChar() const {
    if (type_ != PrimitiveType::Char) return std::nullopt;
    return static_cast<char16_t>(bits_);
}
std::optional<int16_t> NrbfPrimitive::AsInt16() const {
    if (type_ != PrimitiveType::Int16) return std::nullopt;
    return static_cast<int16_t>(static_cast<uint16_t>(bits_));
}
std::optional<uint16_t> NrbfPrimitive::AsUInt16() const {
    if (type_ != PrimitiveType::UInt16) return std::nullopt;
    return static_cast<uint16_t>(bits_);
}
std::optional<int32_t> NrbfPrimitive::AsInt32() const {
    if (type_ != PrimitiveType::Int32) return std::nullopt;
    return static_cast<int32_t>(static_cast<uint32_t>(bits_));
}
std::optional<uint32_t> NrbfPrimitive::AsUInt32() const {
    if (type_ != PrimitiveType::UInt32) return std::nullopt;
    return static_cast<uint32_t>(bits_);
}
std::optional<int64_t> NrbfPrimitive::AsInt64() const {
    if (type_ != PrimitiveType::Int64) return std::nullopt;
    return static_cast<int64_t>(bits_);
}
std::optional<uint64_t> NrbfPrimitive::AsUInt64() const {
    if (type_ != PrimitiveType::UInt64) return std::nullopt;
    return bits_;
}
std::optional<float> NrbfPrimitive::AsSingle() const {
    if (type_ != PrimitiveType::Single) return std::nullopt;
    return std::bit_cast<float>(static_cast<uint32_t>(bits_));
}
std::optional<double> NrbfPrimitive::AsDouble() const {
    if (type_ != PrimitiveType::Double) return std::nullopt;
    return std::bit_cast<double>(bits_);
}

int NrbfPrimitive::FixedSize(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
        return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
        return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
        return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
        return 8;
    default:
        return 0;
    }
}

int NrbfPrimitive::MinSize(PrimitiveType type) {
    if (type == PrimitiveType::Char) return 1;
    // A length byte and at least one digit.
    if (type == PrimitiveType::Decimal) return 2;
    return FixedSize(type);
}

bool NrbfPrimitive::IsValueType(uint8_t tag) {
    return tag >= 1 && tag <= 16 && tag != 4;
}

bool NrbfPrimitive::IsValidDecimalText(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i, ++digits;
    if (digits == 0) return false;
    if (i == text.size()) return true;
    if (text[i] != '.') return false;
    ++i;
    size_t fraction = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i, ++fraction;
    return fraction > 0 && i == text.size();
}

const char* NrbfPrimitive::Name(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean:
        return "Boolean";
    case PrimitiveType::Byte:
        return "Byte";
    case PrimitiveType::Char:
        return "Char";
    case PrimitiveType::Decimal:
        return "Decimal";
    case PrimitiveType::Double:
        return "Double";
    case PrimitiveType::Int16:
        return "Int16";
    case PrimitiveType::Int32:
        return "Int32";
    case PrimitiveType::Int64:
        return "Int64";
    case PrimitiveType::SByte:
        return "SByte";
    case PrimitiveType::Single:
        return "Single";
    case PrimitiveType::TimeSpan:
        return "TimeSpan";
    case PrimitiveType::DateTime:
        return "DateTime";
    case PrimitiveType::UInt16:
        return "UInt16";
    case PrimitiveType::UInt32:
        return "UInt32";
    case PrimitiveType::UInt64:
        return "UInt64";
    case PrimitiveType::Null:
        return "Null";
    case PrimitiveType::String:
        return "String";
    }
    return "unknown";
}

} // namespace velmo::nrbf
