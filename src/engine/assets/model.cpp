/*
 * Converts a glTF document into a table of parts and a JSON hierarchy that refers to them by path.
 * The importer proves that the nodes form trees, gives each node of the scene a unique path,
 * imports materials, meshes, skins and clips, and finally describes the nodes. The later steps
 * look up what the earlier ones left in the name lists and in `model.parts`, so their order
 * matters. The document checks indices and is told the place being read and the sizes being spent.
 */
#include "engine/assets/model.h"

#include "engine/assets/gltf_clip_reader.h"
#include "engine/assets/gltf_mesh_reader.h"
#include "engine/assets/gltf_space.h"
#include "engine/assets/material.h"
#include "engine/assets/skin.h"
#include "engine/assets/sprite_reader.h"
#include "engine/scene/object.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace Engine {
namespace {

/// Hands out names that are distinct and can stand in a path.
class NameSet {
public:
    // Two siblings "Arm" with indices 4 and 7 become "Arm" and "Node7"; if "Node7" is taken too,
    // it becomes "Node7_". The replaced characters are separators: '/' between the steps of a
    // path, '#' between file and part.
    std::string Add(std::string wanted, std::string_view kind, std::size_t index) {
        std::ranges::replace(wanted, '/', '_');
        std::ranges::replace(wanted, '#', '_');
        if (taken.contains(wanted)) {
            wanted = fmt::format("{}{}", kind, index);
        }
        while (!taken.insert(wanted).second) {
            wanted += '_';
        }
        return wanted;
    }

private:
    // An empty name, "." and ".." count as taken because a path walk gives them a meaning of their
    // own.
    std::set<std::string> taken{"", ".", ".."};
};

// NameNodes reserves these names and DescribeNode uses them, so both must get them from here.
std::string PartName(std::size_t primitive) {
    return fmt::format("Part{}", primitive);
}

Json ToJson(const Vec3& v) {
    return {v.x, v.y, v.z};
}

Json ToJson(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}

/// An OBJECT's pose from a matrix without shear.
Json Decompose(const Mat4& matrix) {
    glm::mat3 axes(matrix);
    Vec3 scale{glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    // A quaternion cannot mirror, so a mirroring matrix gets a negative x scale and a flipped x
    // axis. For a diagonal of 2, 3, -4 the scale becomes -2, 3, 4 and the rotation a half turn
    // about y, which together give the same matrix.
    if (glm::determinant(axes) < 0.0f) {
        scale.x = -scale.x;
        axes[0] = -axes[0];
    }
    const Quat rotation =
        glm::quat_cast(glm::mat3(Normalized(axes[0]), Normalized(axes[1]), Normalized(axes[2])));
    return {{"position", ToJson(Vec3(matrix[3]))},
            {"rotation", ToJson(rotation)},
            {"scale", ToJson(scale)}};
}

class Importer {
public:
    Importer(const AssetFiles& files, const std::string& path) : document(files, path) {}

    // Callable only on a temporary, as it moves the model out and leaves the importer spent.
    Model Import() && {
        // Must come first: the recursion in NameNodes and DescribeNodes ends, and may index nodes
        // unchecked, only because the links have been verified here.
        const std::vector<int> roots = FindRoots();
        // Nodes outside the chosen scene keep an empty path, by which DescribeBones recognises
        // them.
        nodePaths.resize(gltf.nodes.size());
        NameNodes(roots, "", {});

        materials = ImportAll(gltf.materials, "materials", "Material", &Importer::ReadMaterial);
        meshes = ImportAll(gltf.meshes, "meshes", "Mesh", &Importer::ReadMesh);
        skins = ImportAll(gltf.skins, "skins", "Skin", &Importer::ReadSkin);
        // The names are dropped because the hierarchy does not refer to clips. Reading them needs
        // the finished `nodePaths`.
        ImportAll(gltf.animations, "animations", "Clip", &Importer::ReadClip);

        Json top = {{"children", DescribeNodes(roots)}};
        // The size is that of the compact text, measured before `top` is moved away. The handler
        // skips invalid UTF-8 in names, where the default one would throw.
        const std::size_t size = top.dump(-1, ' ', false, Json::error_handler_t::ignore).size();
        model.hierarchy = {document.Path(), std::move(top), size};
        return std::move(model);
    }

private:
    /// The top nodes of the model's scene, once all nodes are known to form trees.
    std::vector<int> FindRoots() {
        constexpr int NoParent = -1;
        std::vector<int> parents(gltf.nodes.size(), NoParent);
        for (std::size_t i = 0; i < gltf.nodes.size(); ++i) {
            document.Enter("nodes", i);
            for (const int child : gltf.nodes[i].children) {
                int& parent = parents[document.CheckIndex(child, parents.size(), "node")];
                // This also catches a child that is listed twice under the same node.
                document.Require(parent == NoParent, fmt::format("node {} has two parents", child));
                parent = static_cast<int>(i);
            }
        }

        std::vector<int> parentless;
        for (std::size_t i = 0; i < parents.size(); ++i) {
            document.Enter("nodes", i);
            int depth = 0;
            // Climbs to the top from each node. Nodes 0 and 1 that are each other's child have one
            // parent each and pass the loop above, but the climb never meets NoParent and stops at
            // the nesting limit.
            for (int above = parents[i]; above != NoParent;
                 above = document.Pick(parents, above, "node")) {
                document.Require(++depth < MaxNesting, "nodes form a cycle or nest too deep");
            }
            if (depth == 0) {
                parentless.push_back(static_cast<int>(i));
            }
        }
        return gltf.scenes.empty() ? parentless : SceneRoots(parentless);
    }

    std::vector<int> SceneRoots(const std::vector<int>& parentless) {
        // The default scene is -1 when the file names none; the first scene is taken then.
        const int scene = std::max(gltf.defaultScene, 0);
        document.Enter("scenes", static_cast<std::size_t>(scene));
        const std::vector<int>& roots = document.Pick(gltf.scenes, scene, "scene").nodes;
        std::set<int> unused(parentless.begin(), parentless.end());
        for (const int root : roots) {
            // Erasing succeeds once for each parentless node, so this rejects nodes that have a
            // parent, unknown indices and roots listed twice.
            document.Require(unused.erase(root) == 1,
                             fmt::format("node {} cannot stand at the top", root));
        }
        return roots;
    }

    // `names` holds what is already taken among these siblings, and is passed by value so that
    // each family has its own set.
    void NameNodes(const std::vector<int>& siblings, const std::string& prefix, NameSet names) {
        for (const int sibling : siblings) {
            const auto index = static_cast<std::size_t>(sibling);
            const tinygltf::Node& node = gltf.nodes[index];
            document.Enter("nodes", index);
            nodePaths[index] = prefix + names.Add(node.name, "Node", index);
            document.Spend(nodePaths[index].size());

            // Parts become children beside the node's own, so their names are reserved first: a
            // child node called "Part0" has to take another name. This happens even for a single
            // primitive, which gets no child object.
            NameSet childNames;
            for (std::size_t i = 0; i < Primitives(node).size(); ++i) {
                document.Spend(sizeof(Object));
                childNames.Add(PartName(i), "Part", i);
            }
            NameNodes(node.children, nodePaths[index] + '/', std::move(childNames));
        }
    }

    std::span<const tinygltf::Primitive> Primitives(const tinygltf::Node& node) const {
        // In the glTF structures an index of -1 means that there is no reference.
        if (node.mesh == -1) {
            return {};
        }
        return document.Pick(gltf.meshes, node.mesh, "mesh").primitives;
    }

    /// Makes each entry of one of the file's lists a part of the model, and gives their names.
    template <class Entry, class Part>
    std::vector<std::string> ImportAll(const std::vector<Entry>& entries, std::string_view list,
                                       std::string_view kind,
                                       Part (Importer::*read)(const Entry&, const std::string&)) {
        // Names are distinct within one list only. A mesh and a material may share one, since the
        // key in `model.parts` includes the type. The result is in file order, so an index from
        // the file finds its name.
        NameSet taken;
        std::vector<std::string> names;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            document.Enter(list, i);
            names.push_back(taken.Add(entries[i].name, kind, i));
            AddPart(names.back(), (this->*read)(entries[i], names.back()));
        }
        return names;
    }

    // The exact type `Part` is the key and the pointer is stored without a type, so a lookup must
    // use the same type for its key and for its cast.
    template <class Part>
    void AddPart(const std::string& name, Part part) {
        document.Spend(name.size());
        model.parts[{typeid(Part), name}] = std::make_shared<const Part>(std::move(part));
    }

    // Metalness and roughness are not carried over; gloss keeps its default of 0.
    Material ReadMaterial(const tinygltf::Material& given, const std::string&) {
        const tinygltf::PbrMetallicRoughness& surface = given.pbrMetallicRoughness;
        Material material;
        if (given.extensions.contains("KHR_materials_unlit")) {
            material.shading = Shading::Unlit;
        }
        material.color =
            FromGltf::LinearColor(document.Convert(surface.baseColorFactor, Vec4(1.0f)));
        if (const int texture = surface.baseColorTexture.index; texture != -1) {
            material.texture = ReadImage(document.Pick(gltf.textures, texture, "texture").source);
        }
        // glTF's "MASK" has no counterpart in Blend, so it becomes Alpha just as "BLEND" does.
        material.blend = given.alphaMode == "OPAQUE" ? Blend::Opaque : Blend::Alpha;
        material.doubleSided = given.doubleSided;
        return material;
    }

    // Materials that use the same image share one sprite, which is decoded and spent only once.
    Asset<Sprite> ReadImage(int index) {
        Asset<Sprite>& image = images[index];
        if (!image) {
            image = std::make_shared<const Sprite>(Sprite{std::make_shared<const Picture>(
                DecodePicture(document.ImageBytes(index), document.Place()))});
            document.Spend(image->picture->pixels.size());
        }
        return image;
    }

    Mesh ReadMesh(const tinygltf::Mesh& given, const std::string& name) {
        Mesh whole;
        for (std::size_t i = 0; i < given.primitives.size(); ++i) {
            Mesh primitive = ReadGltfPrimitive(document, given.primitives[i]);
            whole.Append(primitive);
            // A lone primitive equals the whole mesh and gets no part of its own; DescribeRenderer
            // follows the same rule. Since names from NameSet contain no '/', "Body/0" cannot
            // clash with another mesh. The move must follow Append, which still reads the
            // primitive.
            if (given.primitives.size() > 1) {
                AddPart(fmt::format("{}/{}", name, i), std::move(primitive));
            }
        }
        // Append leaves the bounds alone, so they are fitted once at the end.
        whole.RecalculateBounds();
        return whole;
    }

    Skin ReadSkin(const tinygltf::Skin& given, const std::string&) {
        // Without matrices in the file each joint keeps the identity. Surplus matrices are
        // ignored, but too few are an error.
        Skin skin{std::vector(given.joints.size(), Mat4(1.0f))};
        if (given.inverseBindMatrices != -1) {
            const std::vector<Mat4> matrices =
                document.Read<Mat4>(given.inverseBindMatrices, AccessorUses::InverseBindMatrices);
            document.Require(matrices.size() >= given.joints.size(), "a joint has no matrix");
            for (std::size_t i = 0; i < given.joints.size(); ++i) {
                skin.inverseBindMatrices[i] = FromGltf::Matrix(matrices[i]);
            }
        }
        return skin;
    }

    AnimationClip ReadClip(const tinygltf::Animation& given, const std::string&) {
        return ReadGltfClip(document, given, nodePaths);
    }

    Json DescribeNodes(const std::vector<int>& siblings) {
        Json objects = Json::array();
        for (const int sibling : siblings) {
            objects.push_back(DescribeNode(static_cast<std::size_t>(sibling)));
        }
        return objects;
    }

    Json DescribeNode(std::size_t index) {
        const tinygltf::Node& node = gltf.nodes[index];
        Json children = DescribeNodes(node.children);
        // Entered after the children, whose own calls would otherwise leave the document's place
        // at a descendant.
        document.Enter("nodes", index);

        Json object = DescribePose(node);
        const std::string& path = nodePaths[index];
        // Names contain no '/', so this is the last step of the path. For a top node rfind gives
        // npos, and adding 1 wraps to 0, which takes the whole path.
        object["name"] = path.substr(path.rfind('/') + 1);
        const std::size_t primitiveCount = Primitives(node).size();
        for (std::size_t i = 0; i < primitiveCount; ++i) {
            // A single primitive is drawn by the node's object itself; several get a child each.
            // The reference lasts only until the next emplace_back, so it is used at once.
            Json& holder =
                primitiveCount == 1 ? object : children.emplace_back(Json{{"name", PartName(i)}});
            holder["components"].push_back(DescribeRenderer(node, i));
        }
        object["children"] = std::move(children);
        return object;
    }

    Json DescribePose(const tinygltf::Node& node) const {
        // A matrix takes precedence over separate position, rotation and scale.
        if (!node.matrix.empty()) {
            return Decompose(FromGltf::Matrix(document.Convert(node.matrix, Mat4(1.0f))));
        }
        const Vec3 position = document.Convert(node.translation, Vec3{});
        const Vec4 rotation = document.Convert(node.rotation, ToVec4(NoRotation));
        return {{"position", ToJson(FromGltf::Vector(position))},
                {"rotation", ToJson(FromGltf::Rotation(rotation))},
                {"scale", ToJson(document.Convert(node.scale, Vec3(1.0f)))}};
    }

    Json DescribeRenderer(const tinygltf::Node& node, std::size_t primitive) {
        std::string meshName = document.Pick(meshes, node.mesh, "mesh");
        if (Primitives(node).size() > 1) {
            meshName += fmt::format("/{}", primitive);
        }
        const int material = Primitives(node)[primitive].material;
        Json renderer = {{"type", "MeshRenderer"},
                         {"mesh", PartPath(meshName)},
                         {"material", material == -1 ? Json::object()
                                                     : PartPath(document.Pick(materials, material,
                                                                              "material"))}};

        // Relies on ReadMesh having stored a part under exactly this name, as a missing key would
        // give a null pointer here.
        const auto& mesh = *static_cast<const Mesh*>(model.parts[{typeid(Mesh), meshName}].get());
        // Decided for each primitive: one without joints stays a plain MeshRenderer even if its
        // node has a skin.
        if (node.skin != -1 && !mesh.joints.empty()) {
            renderer["type"] = "SkinnedMeshRenderer";
            renderer["skin"] = PartPath(document.Pick(skins, node.skin, "skin"));
            renderer["bones"] = DescribeBones(document.Pick(gltf.skins, node.skin, "skin"), mesh);
        }
        return renderer;
    }

    Json DescribeBones(const tinygltf::Skin& skin, const Mesh& mesh) {
        // Checks the highest joint that a vertex uses: if that is 5, CountJoints gives 6 and the
        // skin must have more than 5 joints. The caller has ruled out a mesh without joints, for
        // which this would be -1.
        document.CheckIndex(mesh.CountJoints() - 1, skin.joints.size(), "joint");
        Json bones = Json::array();
        // The bones keep the skin's order, which the vertices' joints and the inverse bind
        // matrices share.
        for (const int joint : skin.joints) {
            const std::string& path = document.Pick(nodePaths, joint, "node");
            document.Require(!path.empty(), "a joint of the skin is not in the scene");
            // The leading '/' makes the walk start at the template's root, wherever the renderer
            // sits.
            bones.push_back(Text('/' + path));
        }
        return bones;
    }

    Json PartPath(const std::string& name) { return Text(document.Path() + '#' + name); }

    // Each written path is spent anew, because every renderer repeats the whole bone list of its
    // skin.
    Json Text(std::string text) {
        document.Spend(sizeof(Json) + sizeof text + text.size());
        return text;
    }

    // Must be declared before `gltf`, whose initialiser calls it.
    GltfDocument document;
    const tinygltf::Model& gltf = document.Content();
    Model model;

    // The names of what has been imported, by its index in the file.
    std::vector<std::string> nodePaths;
    std::vector<std::string> materials;
    std::vector<std::string> meshes;
    std::vector<std::string> skins;
    std::map<int, Asset<Sprite>> images;
};

} // namespace

Model Model::Import(const AssetFiles& files, const std::string& path) {
    return Importer(files, path).Import();
}

} // namespace Engine
