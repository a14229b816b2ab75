#pragma once
#include "engine/core/Object.h"

#include <memory>
#include <string>

namespace velmo {

struct LoadContext;
struct TypeInfo;

// A resource loaded from content/Resources: named by its path without extension, kept for the run.
class Asset : public Object {
public:
    const std::string& Path() const { return path_; }
    // The file name without folder or extension ("Interaction/Item/Key" -> "Key").
    const std::string& Name() const { return name_; }
    const std::string& TypeName() const;

    template <class V> void Fields(V&) {}
    // After its fields are read; throw ContentError to reject the asset.
    virtual void OnLoaded(LoadContext&) {}
    // A named part of this asset: the path "Sheets/Boy#walk_0" asks the asset "Sheets/Boy" for "walk_0".
    virtual std::shared_ptr<Asset> FindSubAsset(const std::string& /*name*/) { return nullptr; }

protected:
    // For copies made at run time (a renderer's private material keeps the name it was made from).
    void CopyIdentityFrom(const Asset& other) {
        path_ = other.path_;
        name_ = other.name_;
        typeInfo_ = other.typeInfo_;
    }

private:
    friend class Resources;
    std::string path_;
    std::string name_;
    const TypeInfo* typeInfo_ = nullptr;
};

// Plain text (.txt, .csv, .json without a type); the text as it stands in the file.
class TextAsset : public Asset {
public:
    std::string text;
};

} // namespace velmo
