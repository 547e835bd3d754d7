/*
 * Checks that tuning a system manager collects the fields a marked system describes into one list
 * per type, each entry tied to its live field and system.
 */
#include "lib/mono/tune_mono.h"

#include "ecs/system.h"
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

namespace VemorLib::Tune {
namespace {

using testing::SizeIs;

// Has no TuneAttribute, so it stands for the systems that offer nothing to tune.
struct PlainSystem final : Vemor::Ecs::System {};

struct WindSystem final : Vemor::Ecs::System, TuneAttribute {
    float strength = 0.0f;
    int gusts = 0;
    bool calm = false;
    std::string name;

    void DescribeTunable(Fields& fields) override {
        // A string belongs in none of the three lists checked below, so each must still hold
        // exactly one entry.
        fields("name", name);
        fields("calm", calm);
        fields("gusts", gusts);
        fields("strength", strength);
    }
};

TEST(TuneMono, SortsTheMarkedFieldsByType) {
    Scene scene;
    Vemor::Ecs::World world;
    Vemor::Ecs::SystemManager manager(world);
    manager.AddSystem<PlainSystem>(0);
    WindSystem& wind = manager.AddSystem<WindSystem>(0);

    const Ref<TuneMono> tuner = TuneMono::Tune(manager);
    EXPECT_EQ(tuner->Owner().Name(), "--- TUNE ---");
    // Asserted, not expected, as indexing an empty list below would be undefined.
    ASSERT_THAT(tuner->floatValues, SizeIs(1));
    ASSERT_THAT(tuner->intValues, SizeIs(1));
    ASSERT_THAT(tuner->boolValues, SizeIs(1));
    // Compares addresses, so an entry that held a copy of the field would fail.
    EXPECT_EQ(tuner->floatValues[0].fieldInfo.As<float>(), &wind.strength);
    EXPECT_EQ(tuner->intValues[0].fieldInfo.Name(), "gusts");
    EXPECT_EQ(tuner->boolValues[0].system, &wind);
}

} // namespace
} // namespace VemorLib::Tune
