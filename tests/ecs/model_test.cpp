/*
 * Runs random operations on a world and on a plain map-based model side by side, and compares the
 * watched filters with the model. Step picks one operation and applies it to both; Walk runs more
 * steps while iterating a filter, so changes arrive under a lock; Verify expects either frozen
 * rows or the model's current answer. The constructor seeds the generator first, so that a run can
 * be repeated, and registers the filters before any entity exists.
 */
#include "ecs/filter.h"
#include "ecs/sample_components.h"
#include "engine/math/random.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>

namespace Vemor::Ecs {
namespace {

using Engine::Random::Range;

/// What an entity should have: the value of each component, by its letter.
using Components = std::map<char, int>;

struct ModelEntity {
    Entity handle;
    Components components;
};

/// A filter, the letters that it should select by, and a way to read the values of a row.
struct WatchedFilter {
    FilterBase* filter = nullptr;
    std::string included;
    std::string excluded;
    std::function<std::vector<int>(int row)> readRow;
    // Walks of this filter now in progress; above zero, the filter must still show rowsWhenLocked.
    int openWalks = 0;
    std::vector<Entity> rowsWhenLocked;

    bool Matches(const Components& components) const {
        const auto has = [&](char letter) { return components.contains(letter); };
        return std::ranges::all_of(included, has) && std::ranges::none_of(excluded, has);
    }
};

/// Calls `visit` with a value of the component type that the letter stands for.
template <class Visitor>
void WithType(char letter, Visitor visit) {
    switch (letter) {
    case 'A':
        return visit(A());
    case 'B':
        return visit(B());
    case 'C':
        return visit(C());
    case 'D':
        return visit(D());
    default:
        return visit(Tag());
    }
}

/// Does the same random things to a world and to a naive model of it.
class ModelTest : public testing::TestWithParam<unsigned> {
protected:
    ModelTest() {
        Engine::Random::Seed(GetParam());
        Watch<Filter<A>, 1>("A");
        Watch<Filter<A, B>, 2>("AB");
        Watch<Filter<B, A>, 2>("BA");
        Watch<Filter<C, C>, 2>("CC");
        // No entity can satisfy this one, so it has to stay empty.
        Watch<Filter<A>::Exclude<A>, 1>("A", "A");
        Watch<Filter<A>::Exclude<Tag>, 1>("A", "T");
        Watch<Filter<B, Tag>::Exclude<C, D>, 2>("BT", "CD");
        Watch<Filter<D, Tag, A>::Exclude<B>, 3>("DTA", "B");
        Watch<Filter<A, B, C, D>, 4>("ABCD");
        Watch<Filter<Tag, D, C, B, A>, 5>("TDCBA");
    }

    void Step(int depth) {
        const int roll = Range(0, 100);
        // Range leaves out its upper bound, so a roll is 0 to 99. An empty model forces a
        // creation, since Pick needs a list with something in it.
        if (model.empty() || roll < 12) {
            model.push_back({world.NewEntity(), {}});
        } else if (roll < 70) {
            Add(Pick(model), Pick(Letters));
        } else if (roll < 83) {
            Remove(Pick(model), Pick(Letters));
        } else if (roll < 84) {
            // The entity stays in the model without components, so later steps may add to it
            // again.
            ModelEntity& entity = Pick(model);
            entity.handle.RemoveAllComponents();
            entity.components.clear();
        } else if (roll < 92) {
            const auto doomed = model.begin() + Range(0, Engine::Count(model));
            doomed->handle.Destroy();
            model.erase(doomed);
        } else if (depth < MaxDepth) {
            Walk(Pick(watched), depth + 1);
        }
        for (const WatchedFilter& each : watched) {
            Verify(each);
        }
    }

private:
    struct Interruption {};

    static constexpr std::string_view Letters = "ABCDT";
    // A step at this depth starts no further walk; a roll for one changes nothing.
    static constexpr int MaxDepth = 3;
    static constexpr int MaxStepsPerWalk = 10;

    template <class List>
    static auto Pick(List& list) -> decltype(list[0]) {
        return list[Range(0, Engine::Count(list))];
    }

    template <class FilterType, int Columns>
    void Watch(std::string included, std::string excluded = "") {
        FilterType& filter = world.GetFilter<FilterType>();
        const auto readRow = [&filter](int row) {
            std::vector<int> values{filter.Get1(row).value};
            // if constexpr drops the accessors past Columns, so a narrower filter need not have
            // them.
            if constexpr (Columns >= 2) {
                values.push_back(filter.Get2(row).value);
            }
            if constexpr (Columns >= 3) {
                values.push_back(filter.Get3(row).value);
            }
            if constexpr (Columns >= 4) {
                values.push_back(filter.Get4(row).value);
            }
            if constexpr (Columns >= 5) {
                values.push_back(filter.Get5(row).value);
            }
            return values;
        };
        watched.push_back({&filter, std::move(included), std::move(excluded), readRow});
    }

    void Add(ModelEntity& entity, char letter) {
        WithType(letter, [&]<class T>(T) {
            // Must run before components[letter] below, which inserts a missing letter with value
            // 0.
            EXPECT_EQ(entity.handle.HasComponent<T>(), entity.components.contains(letter));
            int& value = entity.handle.AddComponent<T>().value;
            int& expected = entity.components[letter];
            // Holds in both cases: a new component is 0 like the new map entry, and one already
            // there keeps its last value.
            EXPECT_EQ(value, expected);
            // A fresh number for each write exposes values read from the wrong entity; tags share
            // one instance, so theirs stays 0.
            value = expected = std::is_same_v<T, Tag> ? 0 : ++lastValue;
            EXPECT_EQ(&entity.handle.GetComponent<T>().value, &value);
        });
    }

    static void Remove(ModelEntity& entity, char letter) {
        WithType(letter, [&]<class T>(T) { entity.handle.RemoveComponent<T>(); });
        entity.components.erase(letter);
    }

    /// Takes further steps inside a walk, which may run out, break off or throw.
    void Walk(WatchedFilter& walked, int depth) {
        // Only the outermost walk of a filter takes the snapshot; inner walks of it see rows that
        // are already locked.
        if (walked.openWalks++ == 0) {
            walked.rowsWhenLocked = Rows(*walked.filter);
        }
        const int stepsToTake = Range(1, MaxStepsPerWalk + 1);
        int visited = 0;
        try {
            for (int i : *walked.filter) {
                EXPECT_EQ(i, visited);
                Step(depth);
                if (++visited == stepsToTake) {
                    // Breaking off and throwing both end the loop early, and both must release the
                    // enumerator's lock.
                    if (Range(0, 2) == 0) {
                        throw Interruption();
                    }
                    break;
                }
            }
        } catch (const Interruption&) {
            // The loop's enumerator is gone by now, so the count has to drop before a rethrow;
            // otherwise Verify would go on expecting frozen rows.
            --walked.openWalks;
            // At depth 1 no other walk encloses this one, and the exception would leave the test
            // body.
            if (depth > 1 && Range(0, 2) == 0) {
                throw; // through the enclosing walk as well
            }
            return;
        }
        --walked.openWalks;
        // With 3 rows and 7 steps to take, the loop runs out after 3; with 10 rows it stops at 7.
        EXPECT_EQ(visited, std::min(stepsToTake, Engine::Count(walked.rowsWhenLocked)));
    }

    void Verify(const WatchedFilter& each) const {
        if (each.openWalks > 0) {
            // Under a lock even the order of the rows must hold.
            ASSERT_EQ(Rows(*each.filter), each.rowsWhenLocked);
            return;
        }
        // A row is its entity's index and generation, followed by its values.
        std::vector<std::vector<int>> expected;
        for (const auto& [handle, components] : model) {
            if (each.Matches(components)) {
                auto& row = expected.emplace_back(std::vector{handle.idx, handle.generationId});
                for (const char letter : each.included) {
                    row.push_back(components.at(letter));
                }
            }
        }
        std::vector<std::vector<int>> actual;
        for (int i = 0; i < each.filter->NumberOfEntities(); ++i) {
            const Entity handle = each.filter->GetEntity(i);
            auto& row = actual.emplace_back(std::vector{handle.idx, handle.generationId});
            std::ranges::copy(each.readRow(i), std::back_inserter(row));
        }
        // Row order depends on past removals, which move the last row into a gap, so both sides
        // are sorted.
        std::ranges::sort(expected);
        std::ranges::sort(actual);
        ASSERT_EQ(actual, expected) << "filter " << each.included << " without " << each.excluded;
    }

    World world;
    std::vector<ModelEntity> model;
    // Filled in the constructor only. Walk keeps a reference to an element across nested steps, so
    // the list must not grow later.
    std::vector<WatchedFilter> watched;
    int lastValue = 0;
};

TEST_P(ModelTest, EveryFilterHoldsTheModelsEntitiesAfterEveryStep) {
    // A failed ASSERT leaves only Verify, so the loop itself has to stop at the first failure.
    for (int step = 0; step < 2500 && !HasFailure(); ++step) {
        Step(0);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ModelTest, testing::Values(1u, 2u, 3u));

} // namespace
} // namespace Vemor::Ecs
