#pragma once

namespace Vemor::Ecs {

struct ComponentPoolIdxCounter {
    /// The pool index that the next new component type receives.
    static inline int componentCounter = 0;
};

/// Numbers component types densely, in order of first use. A type's number is its bit in every
/// mask and the key of its pool in every world. It may differ from run to run: never store it.
template <class T>
class ComponentPoolIdx {
public:
    static int PoolIdx() {
        if (poolIdx < 0) [[unlikely]] {
            poolIdx = ComponentPoolIdxCounter::componentCounter++;
        }
        return poolIdx;
    }

private:
    static inline int poolIdx = -1;
};

} // namespace Vemor::Ecs
