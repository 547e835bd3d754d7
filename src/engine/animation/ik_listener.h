#pragma once

namespace Engine {

/// Inherited by a behaviour that adjusts the pose of the Animator on its own object.
class IkListener {
public:
    /// Each frame, right after the animator has posed its objects.
    virtual void OnAnimatorIk(int layer) = 0;

protected:
    ~IkListener() = default;
};

} // namespace Engine
