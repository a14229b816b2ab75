#include "engine/core/Resources.h"

#include "engine/core/ContentError.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldIO.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/SceneBuilder.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <system_error>
#include <typeindex>

namespace velmo {

namespace fs = std::filesystem;

namespace {
std::shared_ptr<Asset> LoadText(const fs::path& file, std::string& error) {
    std::string text;
    if (!ReadTextFile(file, text, error)) return nullptr;
    auto asset = std::make_shared<TextAsset>();
    asset->text = std::move(text);
    return asset;
}
} // namespace

Resources::Resources(fs::path root, const TypeRegistry& types) : root_(std::move(root)), types_(types) {
    loaders_.emplace_back(".json", nullptr); // handled by LoadJson
    loaders_.emplace_back(".txt", LoadText);
    loaders_.emplace_back(".csv", LoadText);
}

Resources::~Resources() = default;

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    if (path.size() >= 2 && path[1] == ':') return false; // drive letters
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

void Resources::RegisterLoader(const std::string& extension, Loader loader) {
    for (auto& [ext, l] : loaders_)
        if (ext == extension) {
            l = std::move(loader);
            return;
        }
    loaders_.emplace_back(extension, std::move(loader));
}

fs::path Resources::FindFile(const std::string& path) const {
    std::error_code ec;
    for (auto& [ext, _] : loaders_) {
        fs::path candidate = root_ / (path + ext);
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

std::shared_ptr<Asset> Resources::LoadAsset(std::string_view pathView, std::string* errorOut) {
    std::string path(pathView);
    std::string error;
    auto fail = [&](std::string msg) -> std::shared_ptr<Asset> {
        Log::Error("{}", msg);
        if (errorOut) *errorOut = std::move(msg);
        return nullptr;
    };
    if (!IsSafePath(path)) return fail("Refused resource path '" + path + "'");
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;

    if (auto hash = path.find('#'); hash != std::string::npos) {
        const std::string part = path.substr(hash + 1);
        auto whole = LoadAsset(std::string_view(path).substr(0, hash), errorOut);
        if (!whole) return nullptr;
        auto sub = part.empty() ? nullptr : whole->FindSubAsset(part);
        if (!sub) return fail("Resource '" + path.substr(0, hash) + "' has no part '" + part + "'");
        if (sub->path_.empty()) {
            sub->path_ = path;
            sub->name_ = part;
        }
        if (!sub->typeInfo_) {
            const Asset& a = *sub;
            sub->typeInfo_ = types_.Find(std::type_index(typeid(a)));
        }
        cache_[path] = sub;
        return sub;
    }

    fs::path file = FindFile(path);
    if (file.empty()) {
        if (errorOut) *errorOut = "resource '" + path + "' not found";
        return nullptr;
    }
    std::shared_ptr<Asset> asset;
    std::string ext = file.extension().string();
    if (ext == ".json") {
        asset = LoadJson(file, path, error);
    } else {
        for (auto& [e, loader] : loaders_)
            if (e == ext && loader) asset = loader(file, error);
    }
    if (!asset) {
        // The file is there but broken: content the game cannot run on.
        std::string msg = "Resource '" + path + "': " + (error.empty() ? "could not be loaded" : error);
        if (Engine* engine = Engine::TryGet(); engine && &engine->GetResources() == this) {
            engine->ReportFatal(msg);
            if (errorOut) *errorOut = std::move(msg);
            return nullptr;
        }
        return fail(std::move(msg));
    }
    asset->path_ = path;
    asset->name_ = fs::path(path).filename().string();
    if (!asset->typeInfo_) {
        const Asset& a = *asset;
        asset->typeInfo_ = types_.Find(std::type_index(typeid(a)));
    }
    cache_[path] = asset;
    return asset;
}

std::shared_ptr<Asset> Resources::LoadJson(const fs::path& file, const std::string& path,
                                           std::string& error) {
    nlohmann::json j;
    if (!ReadJsonFile(file, j, error)) return nullptr;
    if (!j.is_object() || !j.contains("type")) {
        // Untyped JSON is plain text to whoever loads it.
        std::string text;
        if (!ReadTextFile(file, text, error)) return nullptr;
        auto t = std::make_shared<TextAsset>();
        t->text = std::move(text);
        return t;
    }
    const std::string where = "file 'Resources/" + path + ".json'";
    try {
        if (!j["type"].is_string()) throw ContentError(where + ": field 'type' must be a string");
        std::string type = j["type"].get<std::string>();
        LoadContext ctx;
        ctx.file = "Resources/" + path + ".json";
        ctx.resources = this;
        if (type == "Template") {
            auto t = std::make_shared<Template>();
            for (auto it = j.begin(); it != j.end(); ++it)
                if (it.key() != "type" && it.key() != "object" && it.key() != "format")
                    throw ContentError(where + ": unknown field '" + it.key() + "'");
            if (!j.contains("object")) throw ContentError(where + ": a template needs an \"object\"");
            t->object = j["object"];
            SceneBuilder(types_, *this).Validate(t->object, ctx);
            return t;
        }
        const TypeInfo* info = nullptr;
        auto asset = types_.Create<Asset>(type, &info);
        if (!asset) {
            if (types_.Find(type)) throw ContentError(where + ": type '" + type + "' is not an asset type");
            throw ContentError(where + ": unknown asset type '" + type + "'");
        }
        asset->typeInfo_ = info;
        FieldReader reader(j, ctx, where + ": asset '" + type + "'");
        reader.Allow("type");
        reader.Allow("format");
        info->read(*asset, reader);
        reader.Finish();
        if (!ctx.refs.empty())
            throw ContentError(ctx.refs.front().where + ": assets cannot refer to scene objects");
        asset->OnLoaded(ctx);
        return std::shared_ptr<Asset>(std::move(asset));
    } catch (const ContentError& e) {
        error = e.what();
        return nullptr;
    }
}

std::shared_ptr<Template> Resources::LoadTemplate(std::string_view path) {
    std::string error;
    auto asset = LoadAsset(path, &error);
    auto t = std::dynamic_pointer_cast<Template>(asset);
    if (asset && !t) Log::Error("Resource '{}' is not a template", path);
    return t;
}

std::vector<std::string> Resources::List(std::string_view folderView) const {
    std::string folder(folderView);
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    std::vector<std::string> out;
    if (!folder.empty() && !IsSafePath(folder)) {
        Log::Error("Refused resource path '{}'", folder);
        return out;
    }
    std::error_code ec;
    fs::path dir = folder.empty() ? root_ : root_ / folder;
    if (!fs::is_directory(dir, ec)) return out;
    std::vector<std::pair<std::string, std::string>> found; // name, path
    for (auto it = fs::recursive_directory_iterator(dir, fs::directory_options::none, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
        std::string ext = it->path().extension().string();
        bool known = std::any_of(loaders_.begin(), loaders_.end(), [&](auto& l) { return l.first == ext; });
        if (!known) continue;
        fs::path rel = fs::relative(it->path(), root_, ec);
        std::string p = rel.replace_extension().generic_string();
        if (std::none_of(found.begin(), found.end(), [&](auto& f) { return f.second == p; }))
            found.emplace_back(it->path().stem().string(), p);
    }
    std::sort(found.begin(), found.end());
    for (auto& f : found)
        out.push_back(f.second);
    return out;
}

} // namespace velmo
