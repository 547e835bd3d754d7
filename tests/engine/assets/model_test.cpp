/*
 * Loads glTF models as text and as binary files and checks the meshes, objects, skins and clips
 * that result, then the error for many kinds of damage. Puppet is the JSON part, and PuppetData
 * supplies the numbers that it addresses by byte offset, so the two must change together. Loading
 * mirrors x, which is why expected positions have the opposite sign to the source data. Damaged
 * models are made by replacing one piece of Puppet's text, and the last test loads the project's
 * own models.
 */
#include "engine/animation/animator.h"
#include "engine/assets/material.h"
#include "engine/assets/skin.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "support/authoring_test.h"

#include <limits>

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::IsNear;
using testing::StartsWith;

/// A triangle that faces +z, on a bone that stands at x = 1 and turns a quarter about z in 2 s.
/// The sign shows the same triangle twice, without a skin.
constexpr std::string_view Puppet = R"({
  "asset": {"version": "2.0"},
  "scenes": [{"nodes": [0, 2, 3]}],
  "nodes": [
    {"name": "Rig", "children": [1]},
    {"name": "Hips", "translation": [1, 0, 0]},
    {"name": "Cloth", "mesh": 0, "skin": 0},
    {"name": "Cloth", "mesh": 1, "matrix": [0,0,-2,0, 0,2,0,0, 2,0,0,0, 5,6,7,1]}],
  "meshes": [
    {"name": "Sail", "primitives": [
      {"attributes": {"POSITION": 0, "JOINTS_0": 2, "WEIGHTS_0": 3}, "indices": 1, "material": 0}]},
    {"name": "Sign", "primitives": [
      {"attributes": {"POSITION": 0}}, {"attributes": {"POSITION": 7, "COLOR_0": 0}}]}],
  "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0.2140, 0, 1, 1]}}],
  "skins": [{"joints": [1], "inverseBindMatrices": 4}],
  "animations": [{"name": "Wave",
    "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}}],
    "samplers": [{"input": 5, "output": 6}]},
    {"name": "Glide", "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}],
     "samplers": [{"input": 5, "output": 8, "interpolation": "CUBICSPLINE"}]}],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
    {"bufferView": 1, "componentType": 5121, "type": "SCALAR", "count": 3},
    {"bufferView": 1, "byteOffset": 4, "componentType": 5121, "type": "VEC4", "count": 3},
    {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "type": "VEC4", "count": 3},
    {"bufferView": 0, "byteOffset": 84, "componentType": 5126, "type": "MAT4", "count": 1},
    {"bufferView": 0, "byteOffset": 148, "componentType": 5126, "type": "SCALAR", "count": 2},
    {"bufferView": 0, "byteOffset": 156, "componentType": 5126, "type": "VEC4", "count": 2},
    {"componentType": 5126, "type": "VEC3", "count": 3, "sparse": {"count": 1,
      "indices": {"bufferView": 1, "byteOffset": 2, "componentType": 5121},
      "values": {"bufferView": 0, "byteOffset": 12}}},
    {"bufferView": 0, "byteOffset": 188, "componentType": 5126, "type": "VEC3", "count": 6}],
  "bufferViews": [{"buffer": 0, "byteLength": 264}, {"buffer": 0, "byteOffset": 264, "byteLength": 16}],
  "buffers": [{"uri": "puppet.bin", "byteLength": 280}]
})";

// The accessors count on this layout: positions at byte 0, weights at 36, the matrix at 84, times
// at 148, rotations at 156 and the spline at 188. The NaN at 260 belongs to no accessor and is
// read only when a damage case shifts the spline by 4 bytes. The byte view starts at 264, which
// makes 280 bytes in total.
std::string PuppetData() {
    // clang-format off
    const float numbers[]{
        1, 0, 0,  2, 0, 0,  1, 1, 0,                          // positions
        2, 0, 0, 0,  2, 0, 0, 0,  2, 0, 0, 0,                 // weights
        1, 0, 0, 0,  0, 1, 0, 0,  0, 0, 1, 0,  -1, 0, 0, 1,   // inverse bind matrix
        0, 2,                                                 // times
        0, 0, 0, 1,  0, 0, 0.70710678f, 0.70710678f,          // rotations
        0, 0, 0,  0, 0, 0,  0, 4, 0,  0, 0, 0,  2, 0, 0,  0, 0, 0, // a spline
        std::numeric_limits<float>::quiet_NaN()};
    // The indices take the first three bytes. The stray 3 lies beyond the last vertex, so shifting
    // the index accessor by one byte gives an invalid index. The remaining twelve are zero, so
    // each vertex hangs on joint 0.
    const char bytes[16]{0, 1, 2, 3}; // indices and a stray one, then joints
    // clang-format on
    return std::string(reinterpret_cast<const char*>(numbers), sizeof numbers) +
           std::string(bytes, sizeof bytes);
}

// Changes only the first occurrence, so a case must pick text whose first match is the place it
// means. If the text is not found, replace throws std::out_of_range, and a case that no longer
// matches Puppet cannot pass unnoticed.
std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    return std::string(text).replace(text.find(from), from.size(), to);
}

std::string AsBinaryFile(std::string json, const std::string& data) {
    // Copies the number as it lies in memory, which suits the little-endian format on a
    // little-endian machine.
    const auto word = [](std::size_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        return std::string(reinterpret_cast<const char*>(&bits), sizeof bits);
    };
    // The JSON chunk must fill whole 4-byte words, and spaces do not change its meaning. A length
    // of 5 becomes 8, and 8 stays 8.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // Each chunk is its length, a four-character type and its data. The explicit 4 takes in the
    // zero that ends "BIN", since the type needs four bytes.
    const std::string chunks =
        word(json.size()) + "JSON" + json + word(data.size()) + std::string("BIN", 4) + data;
    // The length in the header counts the whole file, including the header's own 12 bytes.
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

class ModelTest : public Testing::AuthoringTest {
protected:
    // Both files go into one folder because the buffer's uri is relative to the model, not to the
    // assets root.
    ModelTest() {
        tempAssets.Write("models/puppet.gltf", Puppet);
        tempAssets.Write("models/puppet.bin", PuppetData());
    }
};

TEST_F(ModelTest, MeshesAreMirroredAndStillFaceOutwards) {
    const Asset<Mesh> sail = store.Load<Mesh>("models/puppet.gltf#Sail");
    EXPECT_THAT(sail->positions, ElementsAre(Vec3(-1, 0, 0), Vec3(-2, 0, 0), Vec3(-1, 1, 0)));
    // Mirroring alone would turn the triangle inside out, so the last two indices change places.
    // The file has no normals, so this one is worked out from the triangle.
    EXPECT_THAT(sail->indices, ElementsAre(0, 2, 1));
    EXPECT_EQ(sail->normals[0], Axis::Forward);
    // The file gives a weight of 2, which loading scales so that the weights add up to 1.
    EXPECT_EQ(sail->weights[0], Vec4(1, 0, 0, 0));
    EXPECT_EQ(sail->bounds.Min(), Vec3(-2, 0, 0));

    const Asset<Mesh> sign = store.Load<Mesh>("models/puppet.gltf#Sign");
    // The second primitive is appended to the first, so its indices begin at 3. Neither lists any
    // indices, so the vertices are taken in order.
    EXPECT_THAT(sign->indices, ElementsAre(0, 2, 1, 3, 5, 4));
    // The sparse accessor starts as zeros. Its index is read from byte 2, which holds 2, and its
    // value is the second position, (2, 0, 0). That vertex is number 3 + 2 in the joined mesh.
    EXPECT_EQ(sign->positions[5], Vec3(-2, 0, 0)) << "the sparse accessor's one value";
    EXPECT_EQ(sign->colors[0], Colors::White);
    // The colours reuse the position accessor, whose first entry (1, 0, 0) reads as red. Vertices
    // of the primitive without colours are white.
    EXPECT_THAT(sign->colors[3], IsNear(Colors::Red));

    EXPECT_THAT(ErrorOf([&] { store.Load<Mesh>("models/puppet.gltf#Sale"); }),
                HasSubstr("there are #Sail #Sign"));
}

TEST_F(ModelTest, NodesBecomeObjectsWithRenderers) {
    ASSERT_TRUE(LoadObjects(R"({"template": "models/puppet.gltf"})"));

    const auto cloth = ObjectAt("puppet/Cloth").GetComponent<SkinnedMeshRenderer>();
    EXPECT_THAT(cloth->bones, ElementsAre(&ObjectAt("puppet/Rig/Hips").GetTransform()));
    // The file stores linear colour, and 0.2140 in linear light is about 0.5 in sRGB.
    EXPECT_THAT(cloth->material->color, IsNear(Color{0.5f, 0, 1, 1}, 1e-3f));

    // Two top-level nodes are called "Cloth". The second is found under its index as Node3, and
    // each primitive of its mesh becomes a part of its own.
    Object& part = ObjectAt("puppet/Node3/Part1");
    EXPECT_EQ(part.GetComponent<MeshRenderer>()->mesh,
              store.Load<Mesh>("models/puppet.gltf#Sign/1"));
    // The matrix is stored by columns: z maps to (2, 0, 0), and the offset is (5, 6, 7). The point
    // therefore lands at (7, 6, 7) in the file's space and at (-7, 6, 7) once mirrored.
    EXPECT_THAT(part.GetTransform().TransformPoint(Axis::Forward), IsNear(Vec3(-7, 6, 7)));
}

TEST_F(ModelTest, ClipsPoseTheSkin) {
    ASSERT_TRUE(LoadObjects(R"({"template": "models/puppet.gltf", "components": [
        {"type": "Animator", "speed": 0, "states": {"states": [
            {"name": "Wave", "clip": "models/puppet.gltf#Wave"},
            {"name": "Glide", "clip": "models/puppet.gltf#Glide"}]}}]})"));
    const auto animator = ObjectAt("puppet").GetComponent<Animator>();
    const auto cloth = ObjectAt("puppet/Cloth").GetComponent<SkinnedMeshRenderer>();
    // The inverse bind matrix cancels the bone's place at x = 1, so at rest the skin looks just
    // like the unskinned mesh.
    EXPECT_THAT(cloth->BakeMesh()->positions[1], IsNear(Vec3(-2, 0, 0)));
    EXPECT_EQ(animator->Hips(), cloth->bones[0]);

    animator->Play("Wave", 0, 1.0f / 3.0f); // 30 degrees
    RunFrames();
    // The vertex lies 1 from the bone at x = 1, so after 30 degrees it is at (1 + cos 30, sin 30)
    // = (1.866, 0.5), with x mirrored.
    EXPECT_THAT(cloth->BakeMesh()->positions[1], IsNear(Vec3(-1.866025f, 0.5f, 0)));

    animator->Play("Glide", 0, 0.5f);
    RunFrames();
    // A cubic spline stores an in-tangent, a value and an out-tangent for each key. Halfway
    // through the 2 s, the values give half of (2, 0, 0) and the first out-tangent gives 2 * 0.125
    // * (0, 4, 0), which makes (1, 1, 0) before mirroring.
    EXPECT_THAT(ObjectAt("puppet/Rig").GetTransform().Position(), IsNear(Vec3(-1, 1, 0)));
}

TEST_F(ModelTest, ABinaryFileLoadsUnlessItIsCutShort) {
    // A buffer without a uri refers to the binary chunk, so the uri has to go.
    const std::string file =
        AsBinaryFile(Replaced(Puppet, R"("uri": "puppet.bin",)", ""), PuppetData());
    tempAssets.Write("whole.glb", file);
    EXPECT_EQ(store.Load<Mesh>("whole.glb#Sail")->positions[1], Vec3(-2, 0, 0));

    tempAssets.Write("bad.glb",
                     AsBinaryFile(Replaced(Replaced(Puppet, R"("uri": "puppet.bin",)", ""),
                                           R"("MAT4", "count": 1)", R"("MAT4", "count": -1)"),
                                  PuppetData()));
    EXPECT_THAT(ErrorOf([&] { store.LoadTemplate("bad.glb"); }),
                StartsWith("bad.glb: accessors[4]: 'count' property"));

    // The three lengths end inside the header, inside the JSON and inside the binary chunk, and
    // each must give the same message.
    for (const std::size_t length : {std::size_t{6}, std::size_t{100}, file.size() - 4}) {
        tempAssets.Write("cut.glb", file.substr(0, length));
        EXPECT_EQ(ErrorOf([&] { store.LoadTemplate("cut.glb"); }),
                  "cut.glb: the file is cut short");
    }
}

TEST_F(ModelTest, DamageGivesAnErrorWithItsPlace) {
    // In each case "from" is replaced at its first occurrence: "count": 3 hits the positions of
    // Sail, and "VEC4", "count": 3 hits the joints. The deep nesting would exhaust the stack of a
    // parser that recurses without a limit. The base64 case decodes to 4000 / 4 * 3 = 3000 bytes,
    // one fewer than it declares.
    const struct {
        std::string from, to, message;
    } cases[]{
        {R"("2.0")", R"("2.0", "extras": )" + std::string(50'000, '[') + std::string(50'000, ']'),
         "nest"},
        {R"("scenes")", R"("extensionsRequired": ["X_zip"], "scenes")", "X_zip is not supported"},
        {"puppet.bin", "gone.bin", "models/gone.bin: no such file"},
        {"puppet.bin", "../../puppet.bin", "inside the assets folder"},
        {R"("byteLength": 16)", R"("byteLength": 17)", "meshes[0]: buffer view 1 reaches beyond"},
        {R"("count": 3)", R"("count": 23)", "meshes[0]: an accessor reaches beyond"},
        {R"("count": 3)", R"("count": 4000000000)", "meshes[0]: the model is too large"},
        {R"("VEC3", "count": 3)", R"("VEC2", "count": 3)", "elements of 3 numbers, VEC3, not VEC2"},
        {R"("VEC4", "count": 3)", R"("MAT2", "count": 3)", "JOINTS_0 should hold elements of 4"},
        {R"("2.0")", R"("1.0")", "asset: the version is \"1.0\", not 2.x"},
        {R"("2.0")", R"("2.0", "minVersion": "2.1")", "asset: the minimum version is \"2.1\""},
        {R"({"bufferView": 0, "componentType": 5126)", R"({"bufferView": 0, "componentType": 5120)",
         "meshes[0]: accessor 0: POSITION cannot be stored as signed bytes without KHR_mesh_q"},
        {R"({"bufferView": 1, "componentType": 5121)", R"({"bufferView": 1, "componentType": 5126)",
         "meshes[0]: accessor 1: indices cannot be stored as floats"},
        {R"(4, "componentType": 5121)", R"(4, "componentType": 5121, "normalized": true)",
         "accessor 2: JOINTS_0 cannot be stored as normalized unsigned bytes"},
        {R"(148, "componentType": 5126)", R"(148, "componentType": 5125)",
         "animations[0]: accessor 5: a sampler's input cannot be stored as unsigned ints"},
        {R"(2, "componentType": 5121)", R"(2, "componentType": 5126)",
         "meshes[1]: accessor 7: sparse indices cannot be stored as floats"},
        {R"("byteOffset": 188)", R"("byteOffset": 192)", "animations[1]: an accessor holds an unu"},
        {R"("byteOffset": 2,)", R"("byteOffset": 3,)", "meshes[1]: a sparse accessor's index"},
        {R"("POSITION": 0)", R"("POSITION": 90)", "meshes[0]: there is no accessor 90"},
        {R"({"attributes": {"POSITION": 0}})", "{}", "meshes[1]: 'attributes' property is missing"},
        {R"("MAT4", "count": 1)", R"("MAT4", "count": -1)",
         "accessors[4]: 'count' property is not"},
        {R"("byteOffset": 264)", R"("byteOffset": 264, "byteStride": 2)",
         "bufferViews[1]: Invalid `byteStride' value"},
        {R"("uri": "puppet.bin", "byteLength": 280)",
         R"("uri": "data:application/octet-stream;base64,)" + std::string(4000, 'A') +
             R"(", "byteLength": 3001)",
         "buffers[0]: Failed to decode 'uri' : data:application/octet-stream;base64,AAAA"},
        {R"(1, "componentType")", R"(1, "byteOffset": 1, "componentType")", "no vertex 3"},
        {R"("byteOffset": 4,)", "", "nodes[2]: there is no joint 3"},
        {R"("material": 0)", R"("material": 1)", "nodes[2]: there is no material 1"},
        {R"("joints": [1])", R"("joints": [9])", "nodes[2]: there is no node 9"},
        {R"("joints": [1])", R"("joints": [1, 0])", "skins[0]: a joint has no matrix"},
        {R"("name": "Hips")", R"("children": [0])", "nodes[0]: nodes form a cycle"},
        {R"("name": "Hips")", R"("children": [1])", "nodes[1]: node 1 has two parents"},
        {"[0, 2, 3]", "[0, 1]", "scenes[0]: node 1 cannot stand at the top"},
        {"[1, 0, 0]", "[1, 0]", "nodes[1]: expected 3 numbers"},
        {"[1, 0, 0]", "[1e300, 0, 0]", "nodes[1]: a number is too large"},
        {R"("output": 6)", R"("output": 3)", "animations[0]: a sampler's input and output differ"},
        {R"("byteOffset": 148)", R"("byteOffset": 152)", "animations[0]: times cannot"},
    };
    constexpr std::size_t MaxLength = 200; // a line that one can read
    for (const auto& [from, to, message] : cases) {
        tempAssets.Write("models/bad.gltf", Replaced(Puppet, from, to));
        const std::string error = ErrorOf([&] { store.LoadTemplate("models/bad.gltf"); });
        EXPECT_THAT(error, AllOf(StartsWith("models/bad.gltf: "), HasSubstr(message)));
        // A library's message may quote its input, as with the 4000-character data uri, so the
        // text must be shortened before it is reported.
        EXPECT_LE(error.size(), MaxLength) << error;
    }
}

TEST_F(ModelTest, QuantizedPositionsLoadWithTheirExtension) {
    const std::string quantized =
        Replaced(Replaced(Puppet, R"("scenes")", R"("extensionsRequired": ["KHR_mesh_quantization"],
                                                  "extensionsUsed": ["KHR_mesh_quantization"],
                                                  "scenes")"),
                 R"({"bufferView": 0, "componentType": 5126)",
                 R"({"bufferView": 0, "componentType": 5123, "normalized": true)");
    tempAssets.Write("models/quantized.gltf", quantized);
    // Only the count is checked, since the bytes are still those of floats and their values mean
    // nothing as 16-bit integers.
    EXPECT_EQ(store.Load<Mesh>("models/quantized.gltf#Sail")->positions.size(), 3);
}

using ProjectModelsTest = Testing::EngineTest;

TEST_F(ProjectModelsTest, EveryModelLoads) {
    AssetStore& store = AssetStore::Current();
    // A model added to the folder is covered without a change here. Each entry is loaded as a
    // template, so the folder can hold nothing that does not load as one.
    for (const auto& file : std::filesystem::directory_iterator(store.Root() / "models")) {
        const Template model = store.LoadTemplate("models/" + file.path().filename().string());
        // A model that loads but contains no renderer would show nothing, so that counts as a
        // failure too.
        EXPECT_TRUE(model->GetComponentInChildren<Renderer>()) << file.path();
    }
}

} // namespace
} // namespace Engine
