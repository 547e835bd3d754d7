#pragma once

// Private to engine/assets.

#include "engine/assets/asset_files.h"
#include "engine/assets/json_source.h"
#include "engine/assets/model.h"
#include "engine/assets/picture.h"
#include "engine/scene/asset.h"

namespace Engine {

/// Everything that has been loaded, by path, and the way to load what has not. A failure is an
/// AssetError and is not remembered.
class AssetCache {
public:
    explicit AssetCache(std::filesystem::path root) : files(std::move(root)) {}

    const AssetFiles& Files() const { return files; }
    /// The links of a file that can point at nothing but assets.
    const Links& AssetLinks() const { return assetLinks; }

    std::shared_ptr<const void> Load(const std::type_info& type, std::string_view path);
    /// A new asset from a record.
    std::shared_ptr<const void> ReadInPlace(const std::type_info& type, const JsonSource& source);

    /// Read anew each time.
    JsonFile ReadJson(std::string_view path) const;
    /// The content of a template file, or a model's nodes in the same form.
    const JsonFile& TemplateFile(std::string_view path);

    /// The finished drafts, by normalized path. Clearing the scene expires them.
    std::map<std::string, Template> templates;

private:
    std::shared_ptr<const void> LoadFile(const std::type_info& type, const std::string& path);
    /// Decoded once for every sprite, material and record that names the file.
    Asset<Picture> LoadPicture(std::string_view path);
    std::shared_ptr<const void> FindPart(const std::type_info& type, std::string_view modelPath,
                                         std::string_view name);
    const Model& LoadModel(const std::string& path);

    AssetFiles files;
    Links assetLinks{*this};
    AssetTable assets;
    std::map<std::string, JsonFile> templateFiles;
    std::map<std::string, Model> models;
};

} // namespace Engine
