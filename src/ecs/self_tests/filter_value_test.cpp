/*
 * Creates and destroys entities in bulk and compares the filters with separately kept lists of the
 * survivors. Check changes the two lists of the test system together with the world, and each
 * manager update makes the system compare its filters with them. The components carry numbers
 * derived from their entity's index, so a row that leads to another entity's component is noticed
 * as well.
 */
#include "ecs/self_tests/filter_value_test.h"

#include "ecs/self_tests/test_utils.h"
#include "ecs/system.h"

#include <algorithm>

namespace Vemor::Ecs::Tests {
namespace {

// Entity 7 gets 8 in its Comp1 and 9 in its Comp2, so the numbers tell apart both the entities and
// the types of one entity.
template <class... Comps>
void AddNumbered(Entity entity) {
    ((entity.AddComponent<Comps>() = Comps(entity.idx)), ...);
}

template <class... Comps>
bool HasOwnNumbers(Entity entity) {
    return (entity.GetComponent<Comps>().BelongsTo(entity.idx) && ...);
}

} // namespace

/// Compares each filter with the list of the entities that it should hold.
class FilterValueTest::TestSystem final : public System {
public:
    std::vector<Entity> withComps1To4;
    std::vector<Entity> withComp5;

    explicit TestSystem(Test& test) : test(test) {}

    void Update() override {
        CheckRows(*compFilter1, withComps1To4, &Filter1::Get1);
        // No entity has both Comp1 and Comp5, so the exclusion must not cost a single row.
        CheckRows(*compFilter1Exclude5, withComps1To4, &Filter1::Get1);
        CheckRows(*compFilter2, withComps1To4, &Filter2::Get1, &Filter2::Get2);
        CheckRows(*compFilter3, withComps1To4, &Filter3::Get1, &Filter3::Get2, &Filter3::Get3);
        CheckRows(*compFilter4, withComps1To4, &Filter4::Get1, &Filter4::Get2, &Filter4::Get3,
                  &Filter4::Get4);
        CheckRows(*compFilter5, withComp5, &Filter<Comp5>::Get1);
        // Nothing adds a Comp6. With no columns given, the fold in CheckRows is simply true.
        CheckRows(*compFilter6EmptyFilter, {});
    }

private:
    using Filter1 = Filter<Comp1>;
    using Filter2 = Filter<Comp1, Comp2>;
    using Filter3 = Filter<Comp1, Comp2, Comp3>;
    using Filter4 = Filter<Comp1, Comp2, Comp3, Comp4>;

    template <class FilterType, class... Accessors>
    void CheckRows(FilterType& filter, std::vector<Entity> expected, Accessors... columns) {
        // Collects the rows during the walk and compares them after it, so missing and surplus
        // entities are both found.
        std::vector<Entity> rows;
        for (int i : filter) {
            rows.push_back(filter.GetEntity(i));
            test.Assert(((filter.*columns)(i).BelongsTo(rows.back().idx) && ...),
                        "a row leads to the wrong component");
        }
        // Row order is not part of the check, so both lists are sorted by index; `expected` is a
        // copy, and the caller's list keeps its order.
        std::ranges::sort(rows, {}, &Entity::idx);
        std::ranges::sort(expected, {}, &Entity::idx);
        test.Assert(rows == expected, "a filter holds the wrong entities");
    }

    Test& test;
    Injected<Filter1> compFilter1{this};
    Injected<Filter2> compFilter2{this};
    Injected<Filter3> compFilter3{this};
    Injected<Filter4> compFilter4{this};
    Injected<Filter1::Exclude<Comp5>> compFilter1Exclude5{this};
    Injected<Filter<Comp5>> compFilter5{this};
    Injected<Filter<Comp6>> compFilter6EmptyFilter{this};
};

void FilterValueTest::Check() {
    constexpr int Rounds = 2; // the second one reuses the indices and slots freed by the first
    constexpr int ManyEntities = 1000;
    constexpr int FewEntities = 100;

    World world;
    SystemManager manager(world);
    TestSystem& system = manager.AddSystem(std::make_unique<TestSystem>(*this), 0);
    // Makes the filters while the world has no entities, so their rows all come from the additions
    // and removals below.
    manager.Awake();

    for (int round = 0; round < Rounds; ++round) {
        TestUtils::AddNewEntities(world, system.withComps1To4, ManyEntities,
                                  AddNumbered<Comp1, Comp2, Comp3, Comp4>);
        TestUtils::AddNewEntities(world, system.withComp5, FewEntities, AddNumbered<Comp5>);
        Assert(std::ranges::all_of(system.withComps1To4, HasOwnNumbers<Comp1, Comp2, Comp3, Comp4>),
               "an entity leads to the wrong component");
        manager.Update();

        // Half of a batch goes each round: the first list runs from 1000 to 500, then from 1500 to
        // 1000, so the second round mixes old and new entities.
        TestUtils::DestroyRandomEntity(system.withComps1To4, ManyEntities / 2);
        TestUtils::DestroyRandomEntity(system.withComp5, FewEntities / 2);
        manager.Update();
    }
    world.Destroy();
}

} // namespace Vemor::Ecs::Tests
