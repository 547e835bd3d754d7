/*
 * Turns one glTF animation into an AnimationClip, with at most one track for each channel.
 * ReadGltfClip finds a channel's sampler and object, ReadTrack picks the field and the kind of
 * value, and ReadKeys reads and checks the times and values, flattening a spline into straight
 * steps. Only then does ReadTrack bring the keys into the engine's space. Faulty input throws
 * through the document's Require, and what grows beyond the numbers read is charged with its
 * Spend.
 */
#include "engine/assets/gltf_clip_reader.h"

#include "engine/assets/gltf_space.h"

#include <algorithm>

namespace Engine {
namespace {

using Kind = AnimationTrack::Kind;

/// A spline has an in-tangent, a value and an out-tangent for each key.
constexpr std::size_t SplineValuesPerKey = 3;
// Three spline keys have two spans, so they become 1 + 2 * 8 = 17 keys.
constexpr int StepsPerSplineSpan = 8;

// Widens vectors with a zero w, so that both kinds share one type of key.
std::vector<Vec4> ReadValues(GltfDocument& document, int accessor, const AccessorUse& use,
                             Kind kind) {
    if (kind == Kind::Quaternion) {
        return document.Read<Vec4>(accessor, use);
    }
    std::vector<Vec4> values;
    for (const Vec3& value : document.Read<Vec3>(accessor, use)) {
        values.emplace_back(value, 0.0f);
    }
    return values;
}

/// Straight steps that follow a cubic Hermite spline.
std::vector<AnimationKey> FlattenSpline(std::span<const float> times,
                                        std::span<const Vec4> values) {
    // The first key's value comes after its in-tangent. There must be at least one key.
    std::vector<AnimationKey> keys{{times[0], values[1]}};
    for (std::size_t i = 1; i < times.size(); ++i) {
        const float length = times[i] - times[i - 1];
        // Starts at the earlier key's value, so that four neighbours describe the span: for i = 2
        // they are values 4 to 7.
        const std::span<const Vec4> span = values.subspan((i - 1) * SplineValuesPerKey + 1);
        const Vec4 &from = span[0], &leaving = span[1], &arriving = span[2], &to = span[3];
        for (int step = 1; step <= StepsPerSplineSpan; ++step) {
            const float t = static_cast<float>(step) / StepsPerSplineSpan;
            // Together with the smoothstep below this is the Hermite formula. Tangents are per
            // second, hence the length; the bulge is zero at t = 1, so the last step lands on the
            // key itself.
            const Vec4 bulge = (leaving * (1.0f - t) - arriving * t) * (t * (1.0f - t) * length);
            keys.push_back({std::lerp(times[i - 1], times[i], t),
                            glm::mix(from, to, glm::smoothstep(0.0f, 1.0f, t)) + bulge});
        }
    }
    return keys;
}

std::vector<AnimationKey> ReadKeys(GltfDocument& document,
                                   const tinygltf::AnimationSampler& sampler,
                                   const AccessorUse& use, Kind kind) {
    const std::vector<float> times = document.Read<float>(sampler.input, AccessorUses::Times);
    const std::vector<Vec4> values = ReadValues(document, sampler.output, use, kind);
    const bool isSpline = sampler.interpolation == "CUBICSPLINE";
    // As the times are sorted, the first stands for all in the test for negatives. Equal times
    // pass.
    document.Require(times.front() >= 0.0f && std::ranges::is_sorted(times),
                     "times cannot be negative or go backwards");
    document.Require(values.size() == times.size() * (isSpline ? SplineValuesPerKey : 1),
                     "a sampler's input and output differ in length");
    if (isSpline) {
        // Charged before the steps are made, because they take far more memory than the keys that
        // were read.
        document.Spend(std::uint64_t{times.size()} * StepsPerSplineSpan * sizeof(AnimationKey));
        return FlattenSpline(times, values);
    }

    // Whatever is neither a spline nor "STEP" counts as linear.
    const KeyEase ease = sampler.interpolation == "STEP" ? KeyEase::Step : KeyEase::Linear;
    std::vector<AnimationKey> keys;
    for (std::size_t i = 0; i < times.size(); ++i) {
        keys.push_back({times[i], values[i], ease});
    }
    return keys;
}

AnimationTrack ReadTrack(GltfDocument& document, const tinygltf::AnimationSampler& sampler,
                         const std::string& object, const std::string& property) {
    const bool moves = property == "translation";
    const bool turns = property == "rotation";
    document.Require(moves || turns || property == "scale", "a channel has an unknown path");
    // Charged for each channel, so many channels that name one long path add up.
    document.Spend(object.size());

    AnimationTrack track{.object = object,
                         .field = moves ? "position" : property,
                         .kind = turns ? Kind::Quaternion : Kind::Vector3};
    const AccessorUse& use = moves   ? AccessorUses::Translation
                             : turns ? AccessorUses::Rotation
                                     : AccessorUses::Scale;
    track.keys = ReadKeys(document, sampler, use, track.kind);
    // Conversion comes after flattening, so tangents need none of their own. Scale stays as it was
    // read.
    for (AnimationKey& key : track.keys) {
        if (moves) {
            key.value = Vec4(FromGltf::Vector(key.value), 0.0f);
        } else if (turns) {
            key.value = ToVec4(FromGltf::Rotation(key.value));
        }
    }
    return track;
}

} // namespace

AnimationClip ReadGltfClip(GltfDocument& document, const tinygltf::Animation& animation,
                           const std::vector<std::string>& nodePaths) {
    AnimationClip clip;
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        const auto& sampler = document.Pick(animation.samplers, channel.sampler, "sampler");
        const std::string& object = document.Pick(nodePaths, channel.target_node, "node");
        // Weights have no kind of track here, and ReadTrack would refuse them as an unknown path.
        if (!object.empty() && channel.target_path != "weights") {
            clip.Add(ReadTrack(document, sampler, object, channel.target_path));
        }
    }
    return clip;
}

} // namespace Engine
