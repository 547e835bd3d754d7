#pragma once

#include "bridge/binding/serialized_component.h"
#include "game/names.h"

namespace VemorGame::CameraSystems {

class FollowerCamSerialized final : public SerializedComponent {
public:
    bool lookWhereTargetsLooks = false;

    void Describe(Fields& fields) override;
    void AddComponent(Entity entity, World& world) override;
};

class FollowerCamTargetSerialized final : public SerializedComponent {
public:
    void AddComponent(Entity entity, World& world) override;
};

/// Its object needs a Camera, and one without a `frame`, which would place the eye itself.
class CamPosAdjustSerialized final : public SerializedComponent {
public:
    /// Each a test of the view against every box.
    static constexpr int MostSteps = 1000;

    int nSteps = 50; // distances tried; none leaves the camera where it is
    float maxOffset = 10.0f;

    void Describe(Fields& fields) override;
    void OnValidate() override;
    void AddComponent(Entity entity, World& world) override;
};

/// A box about the object's position that must be in view at the start.
class CamPosAdjustTargetSerialized final : public SerializedComponent {
public:
    Vec3 boxSize{10.0f, 3.0f, 10.0f}; // along the world's axes

    void Describe(Fields& fields) override;
    void AddComponent(Entity entity, World& world) override;
    void OnDrawGizmos() override;
};

} // namespace VemorGame::CameraSystems
