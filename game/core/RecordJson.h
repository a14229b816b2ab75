#pragma once
#include "engine/core/JsonFile.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace velmo {

// JSON of the saved records: keys are the field names in declaration order, nested records are objects, lists
// are arrays, enumerations their integer values, vectors {x, y(, z)}; optional fields are never written and
// stay empty when read. Reading is strict about types (a damaged file must not half-load) but missing keys
// keep their start values.
class RecordJson {
public:
    using Json = nlohmann::ordered_json;

    template <class T> static Json Write(T& record) {
        Writer w;
        record.Fields(w);
        return std::move(w.out);
    }
    template <class T> static std::string Dump(T& record, int indent = -1) {
        return Write(record).dump(indent, ' ', false, Json::error_handler_t::replace);
    }
    // False with `error` naming the field when the JSON does not fit the record; the record may be partly
    // filled then, so read into a fresh one.
    template <class T> static bool Read(const Json& j, T& record, std::string& error) {
        if (!j.is_object()) {
            error = "expected an object";
            return false;
        }
        Reader r{j, {}, {}};
        record.Fields(r);
        error = r.error;
        return error.empty();
    }
    template <class T> static bool Parse(const std::string& text, T& record, std::string& error) {
        if (!CheckJsonDepth(text, error)) return false;
        Json j = Json::parse(text, nullptr, false);
        if (j.is_discarded()) {
            error = "not valid JSON";
            return false;
        }
        return Read(j, record, error);
    }

    // A float32 written with the shortest text that reads back as the same float ("0.1", not 0.100000001).
    static double FloatForJson(float f) {
        if (!std::isfinite(f)) return 0.0;
        return std::stod(fmt::format("{}", f));
    }

    struct Writer {
        Json out = Json::object();
        template <class T> void operator()(const char* name, T& v) {
            if constexpr (!IsOptional<T>::value) out[name] = ToJson(v);
        }
    };

    struct Reader {
        const Json& in;
        std::string error;
        std::string prefix;
        template <class T> void operator()(const char* name, T& v) {
            if constexpr (IsOptional<T>::value) {
                return;
            } else {
                if (!error.empty()) return;
                auto it = in.find(name);
                if (it == in.end()) return;
                std::string e = FromJson(*it, v);
                if (!e.empty()) error = prefix + name + ": " + e;
            }
        }
    };

private:
    template <class T> struct IsOptional : std::false_type {};
    template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
    template <class T> struct IsVector : std::false_type {};
    template <class T> struct IsVector<std::vector<T>> : std::true_type {};

    template <class T> static Json ToJson(T& v) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, double>)
            return v;
        else if constexpr (std::is_same_v<T, float>)
            return FloatForJson(v);
        else if constexpr (std::is_enum_v<T>)
            return static_cast<int64_t>(v);
        else if constexpr (std::is_integral_v<T>)
            return v;
        else if constexpr (std::is_same_v<T, Vec2>)
            return Json{{"x", FloatForJson(v.x)}, {"y", FloatForJson(v.y)}};
        else if constexpr (std::is_same_v<T, Vec3>)
            return Json{{"x", FloatForJson(v.x)}, {"y", FloatForJson(v.y)}, {"z", FloatForJson(v.z)}};
        else if constexpr (IsVector<T>::value) {
            Json a = Json::array();
            for (auto&& e : v) {
                if constexpr (std::is_same_v<typename T::value_type, bool>)
                    a.push_back(static_cast<bool>(e));
                else
                    a.push_back(ToJson(e));
            }
            return a;
        } else {
            return Write(v);
        }
    }

    template <class T> static std::string FromJson(const Json& j, T& v) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) return "expected true or false";
            v = j.get<bool>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (j.is_null())
                v.clear(); // a field that had no value
            else if (!j.is_string())
                return "expected a string";
            else
                v = j.get<std::string>();
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!j.is_number()) return "expected a number";
            double d = j.get<double>();
            if (!std::isfinite(d)) return "number is not finite";
            if constexpr (std::is_same_v<T, float>)
                if (std::abs(d) > std::numeric_limits<float>::max()) return "number out of range";
            v = static_cast<T>(d);
        } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
            using I = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                                  std::type_identity<T>>::type;
            if (!j.is_number_integer()) return "expected an integer";
            if (j.is_number_unsigned()
                    ? j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<I>::max())
                    : (j.get<int64_t>() < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
                       j.get<int64_t>() > static_cast<int64_t>(std::numeric_limits<I>::max())))
                return "integer out of range";
            v = static_cast<T>(j.get<int64_t>());
        } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
            if (!j.is_object()) return "expected {x, y}";
            float* parts[] = {&v.x, &v.y, nullptr};
            if constexpr (std::is_same_v<T, Vec3>) parts[2] = &v.z;
            const char* names[] = {"x", "y", "z"};
            for (int i = 0; i < 3 && parts[i]; ++i)
                if (auto it = j.find(names[i]); it != j.end())
                    if (auto e = FromJson(*it, *parts[i]); !e.empty())
                        return std::string(names[i]) + ": " + e;
        } else if constexpr (IsVector<T>::value) {
            if (j.is_null()) {
                v.clear();
                return {};
            }
            if (!j.is_array()) return "expected a list";
            v.clear();
            v.reserve(j.size());
            for (size_t i = 0; i < j.size(); ++i) {
                typename T::value_type e{};
                if (auto err = FromJson(j[i], e); !err.empty()) return "[" + std::to_string(i) + "]: " + err;
                v.push_back(std::move(e));
            }
        } else {
            if (!j.is_object()) return "expected an object";
            Reader r{j, {}, {}};
            v.Fields(r);
            return r.error;
        }
        return {};
    }
};

} // namespace velmo
