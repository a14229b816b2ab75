#pragma once
#include "engine/core/Asset.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmo {

class TypeRegistry;
class Template;

// The store of named resources under content/Resources. A resource path is relative, uses "/", has no
// extension, and never leaves the folder: "..", absolute paths, backslashes and NULs are refused.
class Resources {
public:
    // Reads one file into an asset; returns null with `error` set when the file is bad.
    using Loader =
        std::function<std::shared_ptr<Asset>(const std::filesystem::path& file, std::string& error)>;

    Resources(std::filesystem::path root, const TypeRegistry& types);
    ~Resources();

    static bool IsSafePath(std::string_view path);
    const std::filesystem::path& Root() const { return root_; }

    // Claims files with this extension (".png"); ".json", ".txt" and ".csv" are built in.
    void RegisterLoader(const std::string& extension, Loader loader);

    // Null when missing (silently, as lookups by name may probe) or bad (logged, and in `error`).
    std::shared_ptr<Asset> LoadAsset(std::string_view path, std::string* error = nullptr);
    template <class T> std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadAsset(path));
    }
    std::shared_ptr<Template> LoadTemplate(std::string_view path);

    // Resource paths of every file below the folder (recursive), sorted by name.
    std::vector<std::string> List(std::string_view folder) const;
    template <class T> std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& p : List(folder))
            if (auto a = std::dynamic_pointer_cast<T>(LoadAsset(p))) out.push_back(std::move(a));
        return out;
    }

    void ClearCache() { cache_.clear(); }

private:
    std::shared_ptr<Asset> LoadJson(const std::filesystem::path& file, const std::string& path,
                                    std::string& error);
    std::filesystem::path FindFile(const std::string& path) const;

    std::filesystem::path root_;
    const TypeRegistry& types_;
    std::vector<std::pair<std::string, Loader>> loaders_;
    std::unordered_map<std::string, std::shared_ptr<Asset>> cache_;
};

} // namespace velmo
