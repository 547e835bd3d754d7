#pragma once

// A component is a plain value record that reads as `T{}` when it is added. It changes that by
// deriving from these markers; a hook function without its marker is not a hook.

namespace Vemor::Ecs {

/// Makes the type a tag: only its presence counts, and all its entities share one value.
struct IComponentIgnoreData {};

/// T has `static void CustomCreate(T& comp)`, which runs once, when the pool makes a new slot.
template <class T>
struct IComponentCustomCreate {};

/// T has `static void CustomReset(T& comp)`, which runs in place of `comp = T{}` whenever a slot
/// is given back. The next owner gets what it leaves, so a cleared list keeps its storage. The
/// hook may create, change and destroy entities, its own included; World::DestroyEntity tells
/// what it may do to its own while that is being destroyed.
template <class T>
struct IComponentCustomReset {};

} // namespace Vemor::Ecs
