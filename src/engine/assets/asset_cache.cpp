/*
 * Turns a type and a path into a shared asset and keeps what it made. A model path leads to the
 * parts of an imported model, and another path to a picture or a JSON record; the results rest in
 * maps keyed by normalized path. Template files, and the nodes of models in the same form, are
 * remembered in the same way. Loading one asset may put others into the same map.
 */
#include "engine/assets/asset_cache.h"

#include "engine/assets/animator_states.h"
#include "engine/assets/clip_reader.h"
#include "engine/assets/material.h"
#include "engine/assets/sprite_reader.h"
#include "engine/core/escaped.h"
#include "engine/core/type_name.h"

#include <fmt/format.h>

namespace Engine {
namespace {

bool IsModel(std::string_view path) {
    return path.ends_with(".gltf") || path.ends_with(".glb");
}

template <class T>
std::shared_ptr<const void> Share(T asset) {
    return std::make_shared<const T>(std::move(asset));
}

/// The entry under `key`, which `make` gives if there is none yet.
template <class Map, class Make>
const auto& Remembered(Map& map, const typename Map::key_type& key, const Make& make) {
    // `make` runs before anything is inserted, so a throw leaves no entry behind. It may itself
    // add to `map`, as a sprite does with its picture: a std::map keeps references to its earlier
    // entries valid through that.
    const auto found = map.find(key);
    return (found != map.end() ? found : map.emplace(key, make()).first)->second;
}

} // namespace

std::shared_ptr<const void> AssetCache::Load(const std::type_info& type, std::string_view path) {
    // In "models/x.gltf#Name" the mark is at 13, so the file is the first 13 characters and the
    // part is "Name". Without a mark, substr takes the whole path. In the path of any other file a
    // '#' is an ordinary character.
    const std::size_t mark = path.rfind('#');
    if (const std::string_view file = path.substr(0, mark); IsModel(file)) {
        return FindPart(type, file, mark == path.npos ? "" : path.substr(mark + 1));
    }
    const std::string normal = AssetFiles::Normalize(path);
    return Remembered(assets, {type, normal}, [&] { return LoadFile(type, normal); });
}

std::shared_ptr<const void> AssetCache::LoadFile(const std::type_info& type,
                                                 const std::string& path) {
    if (type == typeid(Sprite) && !path.ends_with(".json")) {
        return Share(Sprite{LoadPicture(path)});
    }
    const JsonFile file = ReadJson(path);
    return ReadInPlace(type, JsonSource(file, assetLinks));
}

std::shared_ptr<const void> AssetCache::ReadInPlace(const std::type_info& type,
                                                    const JsonSource& source) {
    if (type == typeid(Material)) {
        return Share(source.As<Material>());
    }
    if (type == typeid(Sprite)) {
        return Share(
            ReadSprite(source, [this](const std::string& path) { return LoadPicture(path); }));
    }
    if (type == typeid(AnimationClip)) {
        return Share(ReadClip(source));
    }
    if (type == typeid(AnimatorStates)) {
        auto states = source.As<AnimatorStates>();
        // Runs before the states are shared, so that no table which breaks its rules gets into the
        // cache.
        source.Blame([&] { states.Validate(); });
        return Share(std::move(states));
    }
    source.Fail(fmt::format("a {} cannot be written in JSON", TypeName(type)));
}

Asset<Picture> AssetCache::LoadPicture(std::string_view path) {
    const std::string normal = AssetFiles::Normalize(path);
    // Entries under the type Picture are stored here alone, which is what makes the cast right.
    return std::static_pointer_cast<const Picture>(
        Remembered(assets, {typeid(Picture), normal},
                   [&] { return Share(DecodePicture(files.Read(normal), Escaped(normal))); }));
}

std::shared_ptr<const void> AssetCache::FindPart(const std::type_info& type,
                                                 std::string_view modelPath,
                                                 std::string_view name) {
    const AssetTable& parts = LoadModel(AssetFiles::Normalize(modelPath)).parts;
    if (const auto found = parts.find({type, std::string(name)}); found != parts.end()) {
        return found->second;
    }
    // Lists just the names of the wanted type, so that the message ends as in "there are #Body
    // #Head".
    std::string choices;
    for (const auto& [key, part] : parts) {
        if (key.first == type) {
            choices += " #" + Escaped(key.second);
        }
    }
    throw AssetError(fmt::format("{}: no {} is named \"{}\"; there are{}", Escaped(modelPath),
                                 TypeName(type), Escaped(name),
                                 choices.empty() ? " none" : choices));
}

JsonFile AssetCache::ReadJson(std::string_view path) const {
    return JsonFile::Parse(std::string(path), files.Read(path));
}

const JsonFile& AssetCache::TemplateFile(std::string_view path) {
    const std::string normal = AssetFiles::Normalize(path);
    if (IsModel(normal)) {
        return LoadModel(normal).hierarchy;
    }
    return Remembered(templateFiles, normal, [&] { return ReadJson(normal); });
}

// `path` must be normalized already, or a model would be imported again for each spelling. Its
// parts and its hierarchy come from the same import.
const Model& AssetCache::LoadModel(const std::string& path) {
    return Remembered(models, path, [&] { return Model::Import(files, path); });
}

} // namespace Engine
