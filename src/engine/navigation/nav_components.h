#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <span>

namespace Engine {

template <class E>
struct EnumName;

/// A level, walkable rectangle around its object, at the object's height. Areas that touch or
/// overlap are joined.
class NavArea final : public Component {
public:
    static constexpr int TypeCount = 16;

    Vec2 size{10.0f}; // along the object's x and z
    int areaType = 0; // its bit in a query's area mask

    void Describe(Fields& fields) override;
    void OnValidate() override;
};

/// Takes its footprint out of every area, at whatever height it stands.
class NavObstacle final : public Component {
public:
    enum class Form { Cylinder, Box };

    Form shape = Form::Cylinder;
    float radius = 0.5f;     // of a cylinder
    Vec2 size{1.0f};         // of a box, along the object's x and z
    float clearance = 0.25f; // how far paths keep away, in world units

    void Describe(Fields& fields) override;
};

std::span<const EnumName<NavObstacle::Form>> NamesOf(NavObstacle::Form);

/// Marks an object as one that finds its way over the navigation mesh. It moves nothing itself.
class NavAgent final : public Component {};

} // namespace Engine
