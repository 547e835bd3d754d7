#include "ecs/sample_components.h"
#include "ecs/system.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <new>

namespace {

int allocations = 0;

} // namespace

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size > 0 ? size : 1);
}

void* operator new(std::size_t size) {
    void* memory = operator new(size, std::nothrow);
    return memory ? memory : throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}

namespace Vemor::Ecs {
namespace {

/// Replaces all its entities in every frame, and keeps a delayed call and an event going.
struct BusySystem final : System {
    Injected<Filter<A, Tag>> filter{this};

    void Update() override {
        for (int i : *filter) {
            filter->GetEntity(i).Destroy();
        }
        for (int i = 0; i < 200; ++i) {
            const Entity entity = world->NewEntity();
            entity.AddComponent<A>();
            entity.AddComponent<Tag>();
        }
        CallLater(0.0f, [this] { SendEvent(B()); });
    }
};

TEST(Allocation, ASteadyFrameMakesNone) {
    World world;
    SystemManager manager(world);
    manager.AddSystem<BusySystem>(0);
    manager.Awake();
    const auto allocationsInFiveFrames = [&] {
        const int before = allocations;
        for (int frame = 0; frame < 5; ++frame) {
            manager.FixedUpdate();
            manager.Update();
            manager.LateUpdate();
        }
        return allocations - before;
    };
    EXPECT_GT(allocationsInFiveFrames(), 0);
    EXPECT_EQ(allocationsInFiveFrames(), 0);
}

} // namespace
} // namespace Vemor::Ecs
