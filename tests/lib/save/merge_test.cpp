/*
 * Tests MergeSaved, which joins this copy's data with what has since been saved to the file.
 * Holding and Held turn short lists of int pairs into a Data and back, so that the first test can
 * run a table of cases and compare the results, order included. The second test looks at what the
 * table cannot show: values change in place, so references taken before the merge go on working,
 * and lists, NaN and removed keys have rules of their own.
 */
#include "lib/save/merge.h"

#include <gmock/gmock.h>

#include <cmath>
#include <utility>
#include <vector>

namespace VemorLib::DataManagement {
namespace {

using namespace testing;
using Values = std::vector<std::pair<std::string, int>>;

// GetVal stores the value it is given when the key is missing, so an empty Data can be filled with
// it.
Data Holding(const Values& values) {
    Data data;
    for (const auto& [key, value] : values) {
        data.intTable.GetVal(key, value);
    }
    return data;
}

Values Held(const Data& data) {
    Values values;
    for (const auto& [key, value] : data.intTable.Entries()) {
        values.emplace_back(key, value);
    }
    return values;
}

TEST(MergeSaved, KeepsThisCopysChangesAndTakesTheRestFromTheFile) {
    // A key counts as changed when `mine` differs from `base`, or from `defaults` if `base` lacks
    // it. A floor marks how far a value was only raised: with base 0, mine 2 and floor 2, their 3
    // wins, while their 1 gives 2. But mine 5 over a floor of 2 is a change of its own and beats
    // their 3.
    const struct {
        const char* what;
        Values base, defaults, mine, theirs, merged;
        Values floors = {};
    } cases[] = {
        {"a change of theirs", {{"a", 1}}, {}, {{"a", 1}}, {{"a", 2}}, {{"a", 2}}},
        {"a change of mine", {{"a", 1}}, {}, {{"a", 3}}, {{"a", 1}}, {{"a", 3}}},
        {"both changed it", {{"a", 1}}, {}, {{"a", 3}}, {{"a", 2}}, {{"a", 3}}},
        {"set back to what was read", {{"a", 1}}, {}, {{"a", 1}}, {{"a", 2}}, {{"a", 2}}},
        {"a key of mine", {}, {}, {{"a", 3}}, {{"a", 2}}, {{"a", 3}}},
        {"a default that they saved", {}, {{"a", 0}}, {{"a", 0}}, {{"a", 2}}, {{"a", 2}}},
        {"a default that they lack", {}, {{"a", 0}}, {{"a", 0}}, {}, {{"a", 0}}},
        {"a default set since", {}, {{"a", 0}}, {{"a", 4}}, {{"a", 2}}, {{"a", 4}}},
        {"a key they removed",
         {{"a", 1}, {"b", 1}},
         {},
         {{"a", 1}, {"b", 1}},
         {{"b", 1}},
         {{"b", 1}}},
        {"a key they removed that I changed", {{"a", 1}}, {}, {{"a", 5}}, {}, {{"a", 5}}},
        {"keys of theirs come last, in their order",
         {{"a", 1}},
         {},
         {{"a", 1}, {"m", 1}},
         {{"y", 1}, {"a", 1}, {"x", 1}},
         {{"a", 1}, {"m", 1}, {"y", 1}, {"x", 1}}},
        {"raised, and they saved higher",
         {{"a", 0}},
         {},
         {{"a", 2}},
         {{"a", 3}},
         {{"a", 3}},
         {{"a", 2}}},
        {"raised, and they saved lower",
         {{"a", 0}},
         {},
         {{"a", 2}},
         {{"a", 1}},
         {{"a", 2}},
         {{"a", 2}}},
        {"raised above a default", {}, {{"a", 0}}, {{"a", 2}}, {{"a", 3}}, {{"a", 3}}, {{"a", 2}}},
        {"raised, a key of mine", {}, {}, {{"a", 2}}, {{"a", 3}}, {{"a", 3}}, {{"a", 2}}},
        {"raised, and they removed it", {{"a", 0}}, {}, {{"a", 2}}, {}, {{"a", 2}}, {{"a", 2}}},
        {"raised below the value read, and they saved higher",
         {{"a", 10}},
         {},
         {{"a", 10}},
         {{"a", 11}},
         {{"a", 11}},
         {{"a", 4}}},
        {"raised below a change of mine",
         {{"a", 0}},
         {},
         {{"a", 5}},
         {{"a", 3}},
         {{"a", 5}},
         {{"a", 2}}},
    };
    for (const auto& [what, base, defaults, mine, theirs, merged, floors] : cases) {
        SCOPED_TRACE(what);
        Data data = Holding(mine);
        // A named variable, because MergeSaved can write to the defaults, as the next test shows.
        Data defaultsHeld = Holding(defaults);
        MergeSaved(data, Holding(base), defaultsHeld, Holding(floors), Holding(theirs));
        EXPECT_EQ(Held(data), merged);
    }
}

TEST(MergeSaved, ChangesValuesInPlaceAndTellsAnUntouchedNanFromAChange) {
    Data base;
    base.intListTable.GetVal("list", {1});
    base.intListTable.GetVal("gone", {1});
    base.intTable.GetVal("gone", 1);
    // NaN does not equal itself, so a plain == would take this untouched value for a change and
    // keep it instead of their 2.0.
    base.floatTable.GetVal("nan", NAN);
    Data mine = base;
    std::vector<int>& list = *mine.intListTable.Find("list");
    std::vector<int>& goneList = *mine.intListTable.Find("gone");
    int& gone = *mine.intTable.Find("gone");
    Data theirs;
    theirs.intListTable.GetVal("list", {1, 2});
    theirs.floatTable.GetVal("nan", 2.0f);

    Data defaults;
    MergeSaved(mine, base, defaults, {}, theirs);
    EXPECT_THAT(list, ElementsAre(1, 2));
    EXPECT_EQ(*mine.floatTable.Find("nan"), 2.0f);
    // A list stays the store's, emptied, and is no change of this copy's.
    EXPECT_EQ(mine.intListTable.Find("gone"), &goneList);
    EXPECT_THAT(goneList, IsEmpty());
    EXPECT_THAT(defaults.intListTable.Find("gone"), Pointee(IsEmpty()));
    // Any other value is removed, and still there for whoever holds it.
    EXPECT_EQ(mine.intTable.Find("gone"), nullptr);
    EXPECT_EQ(gone, 0);

    mine.intTable.GetVal("gone", 7); // stored anew, as the last key
    // The old reference sees the 7, so the new value went into the same storage that the removal
    // had set to 0.
    EXPECT_EQ(gone, 7);
    EXPECT_EQ(mine.intTable.Entries().back().key, "gone");
}

} // namespace
} // namespace VemorLib::DataManagement
