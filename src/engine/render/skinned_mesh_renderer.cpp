/*
 * Bends a copy of the mesh on the processor, mixing for each vertex the matrices of its joints by
 * weight. Drawing poses into a member that is reused, baking into a new mesh, and both refresh the
 * joint matrices first.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/assets/skin.h"
#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"

#include <algorithm>

namespace Engine {

Asset<Mesh> SkinnedMeshRenderer::BakeMesh() {
    if (!mesh) {
        throw NullReferenceError("there is no mesh to bake");
    }
    auto baked = std::make_shared<Mesh>();
    Pose(*baked);
    return baked;
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (mesh) {
        Pose(posed);
        // The list gets the address of `posed`, which therefore has to stay alive and unchanged
        // until the list is drawn.
        list.shapes.push_back({&posed, material.get(), GetTransform().LocalToWorld()});
    }
}

void SkinnedMeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", mesh);
    fields("skin", skin);
    fields("bones", bones);
}

void SkinnedMeshRenderer::Pose(Mesh& result) {
    UpdateJointMatrices();
    result = *mesh;
    for (std::size_t i = 0; i < mesh->joints.size(); ++i) {
        Mat4 blend{};
        for (int j = 0; j < Mesh::JointsPerVertex; ++j) {
            blend += jointMatrices[mesh->joints[i][j]] * mesh->weights[i][j];
        }
        result.positions[i] = TransformPoint(blend, mesh->positions[i]);
        result.normals[i] = Normalized(glm::mat3(blend) * mesh->normals[i]);
    }
    // The bending is now in the positions themselves, so the joints are dropped and the result is
    // a rigid mesh.
    result.joints.clear();
    result.weights.clear();
    result.RecalculateBounds();
}

void SkinnedMeshRenderer::UpdateJointMatrices() {
    jointMatrices.assign(static_cast<std::size_t>(mesh->CountJoints()), Mat4(1.0f));
    const Mat4 localToWorld = GetTransform().LocalToWorld();
    // An object scaled to zero has no inverse, so its joints keep the identity.
    if (!skin || !std::isnormal(glm::determinant(localToWorld))) {
        return;
    }
    const Mat4 worldToLocal = glm::inverse(localToWorld);
    const std::size_t count =
        std::min({jointMatrices.size(), bones.size(), skin->inverseBindMatrices.size()});
    for (std::size_t i = 0; i < count; ++i) {
        if (const Transform* bone = bones[i].Get()) {
            // Going back to the object's space avoids applying its placement twice, as Submit
            // passes LocalToWorld along with the mesh.
            jointMatrices[i] = worldToLocal * bone->LocalToWorld() * skin->inverseBindMatrices[i];
        }
    }
}

} // namespace Engine
