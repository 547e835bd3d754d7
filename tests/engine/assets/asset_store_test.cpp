/*
 * Loads materials, sprites, resources and layer lists from files that each test writes first, and
 * checks sharing, path handling and the wording of errors. A tiny valid PNG serves as the picture,
 * small enough to compare pixel by pixel. The last test reads the project's own layers and checks
 * which of them meet.
 */
#include "engine/assets/material.h"
#include "engine/scene/layers.h"
#include "support/authoring_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using namespace std::string_view_literals;

/// One pixel wide and two high: red above half-transparent blue.
constexpr std::string_view TinyPng =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00"
    "\x00\x02\x08\x06\x00\x00\x00\x99\x81\xb6\x27\x00\x00\x00\x10\x49\x44\x41\x54\x78\x9c\x63"
    "\xf8\xcf\xc0\x00\x44\x0c\xff\x1b\x00\x11\x79\x03\x7e\xda\x0f\x18\xc8\x00\x00\x00\x00\x49"
    "\x45\x4e\x44\xae\x42\x60\x82"sv;

struct Menu {
    std::vector<std::string> dishes;
    Template plate;

    // Ties the JSON keys to the members, which is what lets LoadRecord fill a Menu.
    void Describe(Fields& fields) {
        fields("dishes", dishes);
        fields("plate", plate);
    }
};

using AssetStoreTest = Testing::AuthoringTest;

TEST_F(AssetStoreTest, LoadsAMaterialOnceWithItsPicture) {
    // The picture contains zero bytes. Its sv literal carries the full length, so they are written
    // too.
    tempAssets.Write("dot.png", TinyPng);
    tempAssets.Write("sea.json", R"({"shading": "water", "blend": "alpha", "texture": "dot.png"})");

    const Asset<Material> sea = store.Load<Material>("sea.json");
    // Another spelling of the same path must yield the same asset, not a second copy.
    EXPECT_EQ(sea, store.Load<Material>("./sea.json"));
    EXPECT_EQ(sea->shading, Shading::Water);
    EXPECT_EQ(sea->blend, Blend::Alpha);
    EXPECT_EQ(sea->texture->picture->height, 2);
    EXPECT_THAT(sea->texture->picture->pixels, ElementsAre(255, 0, 0, 255, 0, 0, 255, 128));
}

TEST_F(AssetStoreTest, ASpriteNeedsAWholePictureAndABorderThatFitsIt) {
    tempAssets.Write("dot.png", TinyPng);
    // Enough of the start remains for the file to pass as a PNG, so the error is "damaged" and not
    // "not a PNG".
    tempAssets.Write("cut.png", TinyPng.substr(0, 50));
    // Opposite borders may use up the picture but not exceed it. On this 1 by 2 picture, 0 + 1
    // fits the width and 1.5 + 0.5 the height, while the next file asks for 1 + 1 across a width
    // of 1.
    tempAssets.Write("fits.json", R"({"image": "dot.png", "border": [0, 1.5, 1, 0.5]})");
    tempAssets.Write("wide.json", R"({"image": "dot.png", "border": [1, 0, 1, 0]})");
    // An image has to be a PNG, so a sprite that names itself ends in an error instead of loading
    // itself without end.
    tempAssets.Write("self.json", R"({"image": "self.json"})");

    EXPECT_EQ(store.Load<Sprite>("fits.json")->border, (Sprite::Border{0, 1.5f, 1, 0.5f}));
    EXPECT_THAT(ErrorOf([&] { store.Load<Sprite>("wide.json"); }), HasSubstr("wide.json: border"));
    EXPECT_THAT(ErrorOf([&] { store.Load<Sprite>("self.json"); }), HasSubstr("not a PNG"));
    EXPECT_EQ(ErrorOf([&] { store.Load<Sprite>("cut.png"); }), "cut.png: the picture is damaged");
}

TEST_F(AssetStoreTest, SpritesOfOnePictureShareItsPixelsAndKeepTheirOwnBorders) {
    tempAssets.Write("dot.png", TinyPng);
    tempAssets.Write("plain.json", R"({"texture": {"image": "dot.png"}})");
    tempAssets.Write("framed.json",
                     R"({"texture": {"image": "./dot.png", "border": [0, 1, 0, 0]}})");

    const Asset<Sprite> plain = store.Load<Material>("plain.json")->texture;
    const Asset<Sprite> framed = store.Load<Material>("framed.json")->texture;
    // The pixels are shared per picture file, while the border belongs to each sprite. Caching
    // whole sprites by image path would give both the same border.
    EXPECT_EQ(plain->picture, framed->picture);
    EXPECT_EQ(plain->picture, store.Load<Sprite>("dot.png")->picture);
    EXPECT_FALSE(plain->IsSliced());
    EXPECT_EQ(framed->border, (Sprite::Border{0, 1, 0, 0}));
}

TEST_F(AssetStoreTest, FindsNamedResources) {
    tempAssets.Write("resources/Plate.json", "{}");
    tempAssets.Write("resources/Menu.json",
                     R"({"dishes": ["soup", "pie"], "plate": "resources/Plate.json"})");

    const auto menu = store.LoadRecord<Menu>("Menu");
    EXPECT_THAT(menu.dishes, ElementsAre("soup", "pie"));
    EXPECT_EQ(menu.plate->Name(), "Plate");
    EXPECT_EQ(store.FindResource("Plate"), menu.plate);
    // A missing resource gives an empty result from FindResource, but LoadRecord throws and names
    // the full path it tried.
    EXPECT_FALSE(store.FindResource("Cup"));
    EXPECT_EQ(ErrorOf([&] { store.LoadRecord<Menu>("Cup"); }), "resources/Cup.json: no such file");
}

TEST_F(AssetStoreTest, AFaultyLayerListChangesNothing) {
    tempAssets.Write("layers.json", R"({"layers": [{"name": "Ground", "meets": ["Sky"]}]})");
    EXPECT_EQ(ErrorOf([&] { store.LoadLayers(); }),
              "layers.json: layers[0].meets[0]: unknown layer \"Sky\"");
    // The first entry alone would have renamed layer 0, so the list must be resolved completely
    // before it replaces the current layers.
    EXPECT_EQ(Layers::Current().Name(0), "Default");
}

using ProjectLayersTest = Testing::EngineTest;

TEST_F(ProjectLayersTest, HumansMeetOnlyGatesAndTowersMeetNothing) {
    const Layers& layers = Layers::Current();
    const auto metBy = [&](std::string_view name) { return layers.MetBy(layers.Find(name)).bits; };

    EXPECT_EQ(metBy("Player"), layers.Mask({"HumanListener"}).bits);
    EXPECT_EQ(metBy("Enemy"), layers.Mask({"HumanListener"}).bits);
    EXPECT_EQ(metBy("HumanListener"), layers.Mask({"Player", "Enemy"}).bits);
    EXPECT_EQ(metBy("HumanGenerator"), 0u);
    // Masking with two layers limits the check to them: Default meets Ragdoll and does not meet
    // Player.
    EXPECT_EQ(metBy("Default") & layers.Mask({"Ragdoll", "Player"}).bits,
              layers.Mask({"Ragdoll"}).bits);
}

} // namespace
} // namespace Engine
