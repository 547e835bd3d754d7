/*
 * Turns one glTF primitive into an engine Mesh, taking its attributes through the document's
 * checked reads and converting them to the engine's space on the way. Positions come first,
 * because the vertex indices and the other attributes are checked against their count. Triangles
 * come before normals, which may have to be computed from them. A failure is laid to whatever
 * entry the document was last told to enter, so callers choose that entry beforehand.
 */
#include "engine/assets/gltf_mesh_reader.h"

#include "engine/assets/gltf_space.h"

#include <fmt/core.h>

#include <limits>
#include <numeric>

namespace Engine {
namespace {

class PrimitiveReader {
public:
    PrimitiveReader(GltfDocument& document, const tinygltf::Primitive& primitive)
        : document(document), primitive(primitive) {}

    // Callable only on an expiring reader, because it moves the mesh out and leaves nothing to
    // read twice.
    Mesh Read() && {
        ReadPositions();
        ReadTriangles();
        ReadNormals();
        ReadColors();
        ReadJoints();
        mesh.uvs = Attribute<Vec2>(AccessorUses::TexCoord);
        // Without texture coordinates the list is empty and every vertex gets zeros. Otherwise
        // Attribute has already matched the length and this changes nothing.
        mesh.uvs.resize(mesh.positions.size(), Vec2{});
        mesh.RecalculateBounds();
        return std::move(mesh);
    }

private:
    void ReadPositions() {
        const AccessorUse& use = AccessorUses::Position;
        const auto given = primitive.attributes.find(std::string(use.name));
        document.Require(given != primitive.attributes.end(), "POSITION is missing");
        for (const Vec3& position : document.Read<Vec3>(given->second, use)) {
            mesh.positions.push_back(FromGltf::Vector(position));
        }
    }

    void ReadTriangles() {
        document.Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "only triangles are supported");
        // An index of -1 means that the primitive has no index list, so the vertices form
        // triangles in the order they are stored: 0, 1, 2, then 3, 4, 5.
        if (primitive.indices == -1) {
            mesh.indices.resize(mesh.positions.size());
            std::iota(mesh.indices.begin(), mesh.indices.end(), 0u);
        } else {
            for (const float index :
                 document.Read<float>(primitive.indices, AccessorUses::VertexIndices)) {
                mesh.indices.push_back(CheckedIndex(index, mesh.positions.size(), "vertex"));
            }
        }
        // The loop below touches i + 1 and i + 2, so a count such as 7 would take it past the end.
        document.Require(mesh.indices.size() % 3 == 0, "the last triangle is incomplete");
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            // Triangle 0, 1, 2 becomes 0, 2, 1. This has to be done before ReadNormals, which may
            // compute normals from these triangles.
            std::swap(mesh.indices[i + 1], mesh.indices[i + 2]); // mirroring turned it inside out
        }
    }

    void ReadNormals() {
        for (const Vec3& normal : Attribute<Vec3>(AccessorUses::Normal)) {
            mesh.normals.push_back(Normalized(FromGltf::Vector(normal)));
        }
        if (mesh.normals.empty()) {
            mesh.RecalculateNormals();
        }
    }

    void ReadColors() {
        const auto given = primitive.attributes.find(std::string(AccessorUses::Color.name));
        if (given == primitive.attributes.end()) {
            return;
        }
        // The element type has to be known before reading, since the type given to Attribute fixes
        // how many numbers make up an element. Three-number colours get an alpha of 1.
        const auto& accessor =
            document.Pick(document.Content().accessors, given->second, "accessor");
        if (accessor.type == TINYGLTF_TYPE_VEC3) {
            for (const Vec3& rgb : Attribute<Vec3>(AccessorUses::Color)) {
                mesh.colors.push_back(FromGltf::LinearColor(Vec4(rgb, 1.0f)));
            }
        } else {
            for (const Vec4& rgba : Attribute<Vec4>(AccessorUses::Color)) {
                mesh.colors.push_back(FromGltf::LinearColor(rgba));
            }
        }
    }

    void ReadJoints() {
        // CheckedIndex excludes its bound, so the largest value of the joint type is itself
        // refused.
        constexpr std::size_t JointLimit = std::numeric_limits<Mesh::Joints::value_type>::max();
        for (const Vec4& given : Attribute<Vec4>(AccessorUses::Joints)) {
            Mesh::Joints& joints = mesh.joints.emplace_back();
            for (int i = 0; i < Mesh::JointsPerVertex; ++i) {
                joints[static_cast<std::size_t>(i)] =
                    static_cast<std::uint16_t>(CheckedIndex(given[i], JointLimit, "joint"));
            }
        }
        for (const Vec4& given : Attribute<Vec4>(AccessorUses::Weights)) {
            // Checked before summing, as weights like 1, -1, 0, 0 would otherwise cancel out and
            // pass for a vertex without weights.
            document.Require(!glm::any(glm::lessThan(given, Vec4{})), "a weight is negative");
            const float sum = glm::dot(given, Vec4(1.0f));
            // Weights are scaled to add up to 1: 2, 1, 1, 0 becomes 0.5, 0.25, 0.25, 0. If all are
            // zero, the first joint gets the full weight, which also avoids dividing by zero.
            mesh.weights.push_back(sum > 0.0f ? given / sum : Vec4(1.0f, 0.0f, 0.0f, 0.0f));
        }
        // Each list is either empty or as long as the positions, so differing sizes mean that one
        // attribute was given without the other.
        document.Require(mesh.joints.size() == mesh.weights.size(),
                         "JOINTS_0 and WEIGHTS_0 come together");
    }

    /// One value for each vertex, or none.
    template <class T>
    std::vector<T> Attribute(const AccessorUse& use) {
        const auto given = primitive.attributes.find(std::string(use.name));
        if (given == primitive.attributes.end()) {
            return {};
        }
        std::vector<T> values = document.Read<T>(given->second, use);
        // Compares with the positions already in the mesh, so ReadPositions must have run.
        document.Require(values.size() == mesh.positions.size(),
                         fmt::format("{} and POSITION differ in length", use.name));
        return values;
    }

    // The range is checked before the cast, because converting a negative or too large number to
    // an unsigned integer is undefined. NaN would slip through both comparisons, so this relies on
    // Read giving finite numbers only. A fraction is dropped: 2.5 becomes 2.
    std::uint32_t CheckedIndex(double index, std::size_t count, std::string_view kind) const {
        if (index < 0.0 || index >= static_cast<double>(count)) {
            // The message is built only on failure, as this runs for every index.
            document.Require(false, fmt::format("there is no {} {}", kind, index));
        }
        return static_cast<std::uint32_t>(index);
    }

    GltfDocument& document;
    const tinygltf::Primitive& primitive;
    Mesh mesh;
};

} // namespace

Mesh ReadGltfPrimitive(GltfDocument& document, const tinygltf::Primitive& primitive) {
    return PrimitiveReader(document, primitive).Read();
}

} // namespace Engine
