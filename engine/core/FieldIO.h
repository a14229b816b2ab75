#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/ContentError.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Vec3.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace velmo {

class FieldReader;
class FieldWriter;

template <class T>
concept HasFields = requires(T& t, FieldReader& r) {
    t.Fields(r);
};

// Where a value sits, for error messages.
struct FieldSite {
    LoadContext& ctx;
    std::string where;
    [[noreturn]] void Fail(const std::string& what) const { throw ContentError(where + ": " + what); }
};

namespace fieldio {

using Json = nlohmann::json;

inline const char* KindOf(const Json& j) {
    return j.type_name();
}

inline void Read(const Json& j, bool& v, const FieldSite& s) {
    if (!j.is_boolean()) s.Fail(std::string("expected true or false, got ") + KindOf(j));
    v = j.get<bool>();
}

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) void Read(const Json& j, T& v,
                                                                      const FieldSite& s) {
    // nlohmann's get<int> truncates and wraps silently, so check the kind and the range ourselves.
    if (j.is_number_unsigned()) {
        auto u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) s.Fail("integer out of range");
        v = static_cast<T>(u);
    } else if (j.is_number_integer()) {
        auto i = j.get<int64_t>();
        if (i < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            (i > 0 && static_cast<uint64_t>(i) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
            s.Fail("integer out of range");
        v = static_cast<T>(i);
    } else {
        s.Fail(std::string("expected an integer, got ") + KindOf(j));
    }
}

template <class T>
requires std::is_floating_point_v<T>
void Read(const Json& j, T& v, const FieldSite& s) {
    if (!j.is_number()) s.Fail(std::string("expected a number, got ") + KindOf(j));
    double d = j.get<double>();
    if (!std::isfinite(d)) s.Fail("number is not finite");
    v = static_cast<T>(d);
}

inline void Read(const Json& j, std::string& v, const FieldSite& s) {
    if (!j.is_string()) s.Fail(std::string("expected a string, got ") + KindOf(j));
    v = j.get<std::string>();
}

inline float Num(const Json& j, const FieldSite& s) {
    float f = 0;
    Read(j, f, s);
    return f;
}

inline void Read(const Json& j, Vec2& v, const FieldSite& s) {
    if (j.is_array() && j.size() == 2) {
        v = {Num(j[0], s), Num(j[1], s)};
    } else if (j.is_object() && j.contains("x") && j.contains("y") && j.size() == 2) {
        v = {Num(j["x"], s), Num(j["y"], s)};
    } else {
        s.Fail("expected [x, y]");
    }
}

inline void Read(const Json& j, Vec3& v, const FieldSite& s) {
    if (j.is_array() && (j.size() == 2 || j.size() == 3)) {
        v = {Num(j[0], s), Num(j[1], s), j.size() == 3 ? Num(j[2], s) : 0.0f};
    } else {
        s.Fail("expected [x, y] or [x, y, z]");
    }
}

inline void Read(const Json& j, Color& v, const FieldSite& s) {
    if (j.is_string()) {
        auto c = Color::FromHex(j.get<std::string>());
        if (!c) s.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        v = *c;
    } else if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        v = {Num(j[0], s), Num(j[1], s), Num(j[2], s), j.size() == 4 ? Num(j[3], s) : 1.0f};
    } else {
        s.Fail("expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
    }
}

template <class E>
requires std::is_enum_v<E>
void Read(const Json& j, E& v, const FieldSite& s) {
    using U = std::underlying_type_t<E>;
    if constexpr (NamedEnum<E>) {
        if (j.is_string()) {
            if (!EnumFromName(j.get<std::string>(), v)) {
                std::string names;
                for (auto& [val, n] : EnumInfo<E>::values)
                    names += std::string(names.empty() ? "" : ", ") + n;
                s.Fail("unknown value '" + j.get<std::string>() + "' (one of: " + names + ")");
            }
            return;
        }
        U u{};
        Read(j, u, s);
        for (auto& [val, n] : EnumInfo<E>::values)
            if (static_cast<U>(val) == u) {
                v = val;
                return;
            }
        s.Fail("enum value " + std::to_string(u) + " out of range");
    } else {
        U u{};
        Read(j, u, s);
        v = static_cast<E>(u);
    }
}

template <class T> void Read(const Json& j, Ref<T>& v, const FieldSite& s) {
    if (j.is_null()) {
        v.Reset();
        return;
    }
    if (!j.is_object() || j.size() != 1 || !j.contains("objectRef") || !j["objectRef"].is_string())
        s.Fail("expected {\"objectRef\": \"name or path\"} or null");
    PendingRef p;
    p.path = j["objectRef"].get<std::string>();
    p.where = s.where;
    p.scopeRoot = s.ctx.scopeRoot;
    if constexpr (std::is_same_v<T, GameObject>) {
        p.wantType = "GameObject";
        p.assign = [&v](GameObject* go) {
            v = Ref<GameObject>(go);
            return true;
        };
    } else {
        static_assert(std::is_base_of_v<velmo::Component, T>,
                      "Ref fields point at game objects or components");
        p.wantType = "component of the field's type";
        p.assign = [&v](GameObject* go) {
            T* c = go->GetComponent<T>();
            if (!c) return false;
            v = Ref<T>(c);
            return true;
        };
    }
    s.ctx.refs.push_back(std::move(p));
}

template <class T>
requires std::is_base_of_v<Asset, T>
void Read(const Json& j, std::shared_ptr<T>& v, const FieldSite& s) {
    if (j.is_null()) {
        v.reset();
        return;
    }
    if (!j.is_string()) s.Fail("expected a resource path");
    if (!s.ctx.resources) s.Fail("resources are not available here");
    std::string error;
    auto asset = s.ctx.resources->LoadAsset(j.get<std::string>(), &error);
    if (!asset) s.Fail(error.empty() ? "resource '" + j.get<std::string>() + "' not found" : error);
    v = std::dynamic_pointer_cast<T>(asset);
    if (!v)
        s.Fail("resource '" + j.get<std::string>() + "' is a " + asset->TypeName() +
               ", not the expected type");
}

// Types that read their own JSON (a literal or a variable name, a list of typed commands) declare
// `void ReadContent(const nlohmann::json&, const FieldSite&)`.
template <class T>
concept ReadsContent = requires(T& t, const Json& j, const FieldSite& s) {
    t.ReadContent(j, s);
};

template <class T>
requires ReadsContent<T>
void Read(const Json& j, T& v, const FieldSite& s) {
    v.ReadContent(j, s);
}

template <class T> void Read(const Json& j, std::vector<T>& v, const FieldSite& s);
template <class T> void Read(const Json& j, std::map<std::string, T>& v, const FieldSite& s);
template <class T> void Read(const Json& j, std::optional<T>& v, const FieldSite& s);
template <class T>
requires HasFields<T> &&
    (!std::is_base_of_v<Object, T>)&&(!ReadsContent<T>)void Read(const Json& j, T& v, const FieldSite& s);

template <class T> void Read(const Json& j, std::vector<T>& v, const FieldSite& s) {
    if (!j.is_array()) s.Fail(std::string("expected a list, got ") + KindOf(j));
    v.clear();
    // Items must not move once a reference field inside them is pending.
    v.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        v.emplace_back();
        Read(j[i], v.back(), FieldSite{s.ctx, s.where + "[" + std::to_string(i) + "]"});
    }
}

template <class T> void Read(const Json& j, std::map<std::string, T>& v, const FieldSite& s) {
    if (!j.is_object()) s.Fail(std::string("expected an object, got ") + KindOf(j));
    v.clear();
    for (auto it = j.begin(); it != j.end(); ++it)
        Read(it.value(), v[it.key()], FieldSite{s.ctx, s.where + "." + it.key()});
}

template <class T> void Read(const Json& j, std::optional<T>& v, const FieldSite& s) {
    if (j.is_null()) {
        v.reset();
        return;
    }
    v.emplace();
    Read(j, *v, s);
}

} // namespace fieldio

// Reads declared fields from one JSON object; every key must be a declared field (or allowed).
class FieldReader {
public:
    FieldReader(const nlohmann::json& object, LoadContext& ctx, std::string where)
        : object_(object), ctx_(ctx), where_(std::move(where)) {
        if (!object_.is_object()) throw ContentError(where_ + ": expected an object");
    }

    template <class T> void operator()(const char* name, T& value) {
        seen_.push_back(name);
        auto it = object_.find(name);
        if (it == object_.end()) return;
        fieldio::Read(*it, value, FieldSite{ctx_, where_ + ": field '" + name + "'"});
    }
    void Allow(const char* name) { seen_.push_back(name); }
    // Throws on the first key no field claimed.
    void Finish() const {
        for (auto it = object_.begin(); it != object_.end(); ++it) {
            bool known = false;
            for (const char* n : seen_)
                if (it.key() == n) {
                    known = true;
                    break;
                }
            if (!known) throw ContentError(where_ + ": unknown field '" + it.key() + "'");
        }
    }
    LoadContext& Context() const { return ctx_; }
    const std::string& Where() const { return where_; }

private:
    const nlohmann::json& object_;
    LoadContext& ctx_;
    std::string where_;
    std::vector<const char*> seen_;
};

namespace fieldio {
template <class T>
requires HasFields<T> &&
    (!std::is_base_of_v<Object, T>)&&(!ReadsContent<T>)void Read(const Json& j, T& v, const FieldSite& s) {
    FieldReader r(j, s.ctx, s.where);
    v.Fields(r);
    r.Finish();
}
} // namespace fieldio

} // namespace velmo
