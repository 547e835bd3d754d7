/*
 * Exercises the view pool, the state machine, the random bucket and the serialized containers,
 * each on its own. The first three are driven directly through their methods. The last is loaded
 * from a JSON asset and then cloned, to show that entries changed after loading are carried along.
 */
#include "engine/assets/asset_store.h"
#include "lib/containers/mono_pool.h"
#include "lib/containers/simple_state_machine.h"
#include "lib/containers/vem_bucket.h"
#include "lib/containers/vem_serialized_dictionary.h"
#include "lib/core/scene_reference.h"
#include "lib/math/vector2i.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

#include <set>

namespace VemorLib::DataStructures {
namespace {

using namespace testing;
using Engine::Ref;

class Tile final : public Behaviour {};

TEST(MonoPool, ReusesTheViewReleasedLast) {
    Scene scene;
    Object& prefab = scene.CreateDraft("Tile");
    prefab.AddComponent<Tile>();
    Transform& shelf = scene.CreateObject()->GetTransform();
    Transform& elsewhere = scene.CreateObject()->GetTransform();
    elsewhere.SetPosition({9, 9, 9});

    MonoPool<Tile> pool(prefab, shelf);
    // The pool makes one inactive view at once. The first request uses it, and the second adds
    // another to the shelf.
    ASSERT_THAT(shelf.Children(), SizeIs(1));
    EXPECT_FALSE(shelf.Children()[0]->Owner().IsActive());
    const Ref<Tile> first = pool.GetView();
    const Ref<Tile> second = pool.GetView();
    EXPECT_THAT(shelf.Children(), SizeIs(2));
    EXPECT_TRUE(first->IsLive() && second->IsLive());

    // Keeping its local pose puts this view at (9, 9, 9), so finding it at the origin later shows
    // that release returned it to the shelf.
    first->GetTransform().SetParent(elsewhere, Transform::Keep::LocalPose);
    second->GetTransform().SetParent(elsewhere);
    pool.ReleaseView(first);
    // Takes back the view still in use but, unlike ReleaseView, leaves it under its current
    // parent.
    pool.ResetViews();
    EXPECT_FALSE(first->IsLive() || second->IsLive());
    EXPECT_EQ(first->GetTransform().Position(), Vec3{});
    EXPECT_THAT(elsewhere.Children(), ElementsAre(&second->GetTransform()));

    // Views come back in reverse order of release: the reset released the second one last. With
    // both out again, the next request needs a new view.
    EXPECT_EQ(pool.GetView(), second);
    EXPECT_EQ(pool.GetView(), first);
    EXPECT_THAT(pool.GetView(), Not(AnyOf(first, second)));
    EXPECT_TRUE(GameObjectPool(prefab, shelf).GetView()->IsActive());
}

// Gone is never added as a state, so a transition from it must be refused.
enum class Door { Shut, Open, Broken, Gone };

TEST(SimpleStateMachine, FollowsKnownActionsOnly) {
    SimpleStateMachine<Door, std::string> door;
    for (const Door state : {Door::Shut, Door::Open, Door::Broken}) {
        door.AddState(state);
    }
    door.AddTransition(Door::Shut, Door::Open, "push");
    // The callback runs before the state changes, so it still sees Open. It also adds a transition
    // while an action is under way, which is why "pull" fails before the kick and works after it.
    door.AddTransitionFromAnyState(Door::Broken, "kick", [&](Door from, Door to) {
        EXPECT_EQ(std::tuple(from, to, door.currentState),
                  std::tuple(Door::Open, Door::Broken, Door::Open));
        door.AddTransition(from, Door::Shut, "pull");
    });
    EXPECT_THROW(door.AddState(Door::Open), DuplicateKeyError);
    // "kick" already leads out of every known state, so Shut cannot have a second transition under
    // that name.
    EXPECT_THROW(door.AddTransition(Door::Shut, Door::Open, "kick"), DuplicateKeyError);
    EXPECT_THROW(door.AddTransition(Door::Gone, Door::Open, "push"), MissingKeyError);

    EXPECT_TRUE(door.Action("push"));
    EXPECT_FALSE(door.Action("pull"));
    EXPECT_TRUE(door.Action("kick"));
    // The door is already Broken, and the any-state transition does not lead from its target to
    // itself.
    EXPECT_FALSE(door.Action("kick"));
    EXPECT_EQ(door.currentState, Door::Broken);

    door.currentState = Door::Open;
    EXPECT_TRUE(door.Action("pull"));
}

TEST(VemBucket, EveryCycleHandsOutTheFullCounts) {
    VemBucket<char> bucket;
    bucket.Add('z', 0);
    EXPECT_THROW(bucket.PickRandom(), IndexError);
    bucket.Add('a', 2);
    bucket.Add('b', 1);
    // A count of -4 still yields one 'c' per cycle, whereas the 0 above yields no 'z'. A cycle is
    // therefore 2 + 1 + 1 = 4 draws.
    bucket.Add('c', -4);
    bucket.PickRandom();
    // Discards the cycle begun by the draw above; otherwise each group of four would straddle two
    // cycles.
    bucket.Reset();

    std::set<std::string> orders;
    for (int cycle = 0; cycle < 50; ++cycle) {
        std::string drawn;
        while (drawn.size() < 4) {
            const char next = bucket.Peek();
            ASSERT_EQ(bucket.Peek(), next);
            drawn += bucket.PickRandom();
            ASSERT_EQ(drawn.back(), next);
        }
        ASSERT_THAT(drawn, UnorderedElementsAre('a', 'a', 'b', 'c'));
        orders.insert(drawn);
    }
    // Two a's, a b and a c have 12 distinct orders, so 50 shuffled cycles practically never all
    // agree.
    EXPECT_GT(orders.size(), 1u);
}

class Atlas final : public Behaviour {
public:
    struct Cells : VemSerializedDictionary<std::string, Vector2i> {};

    Cells cells;
    Utils::SceneReference home;

    // These names are the keys under which the JSON below supplies the values.
    void Describe(Fields& fields) override {
        fields("cells", cells);
        fields("home", home);
    }
};

class AuthoredContainers : public Testing::EngineTest {
protected:
    // The type must be registered before the template is loaded, because the asset refers to it by
    // name.
    AuthoredContainers() : EngineTest(Assets::Temporary) { runtime.Components().Add<Atlas>(); }
};

TEST_F(AuthoredContainers, LoadAndCloneWithTheirCurrentEntries) {
    // Keys and values pair up by position. The second "a" overrides the first, giving (3, 0) with
    // the absent y as 0, and "surplus" has no value and is dropped.
    tempAssets.Write("atlas.json", R"({"components": [{"type": "Atlas",
        "home": {"scenePath": "scenes/home.json"},
        "cells": {"keyData": ["a", "b", "a", "surplus"],
                  "valueData": [{"x": 1}, {"y": 2}, {"x": 3}]}}]})");
    const Ref<Object> loaded = scene.Instantiate(AssetStore::Current().LoadTemplate("atlas.json"));
    // Added after loading, so the clone can have this entry only by copying the live object
    // instead of the asset.
    loaded->GetComponent<Atlas>()->cells["c"] = {4, 4};

    const Ref<Atlas> clone = scene.Instantiate(loaded)->GetComponent<Atlas>();
    EXPECT_THAT(clone->cells,
                UnorderedElementsAre(Pair("a", Vector2i(3, 0)), Pair("b", Vector2i(0, 2)),
                                     Pair("c", Vector2i(4, 4))));
    EXPECT_EQ(std::string(clone->home), "scenes/home.json");
}

} // namespace
} // namespace VemorLib::DataStructures
