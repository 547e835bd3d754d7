#pragma once

// Private to engine/assets.

#include "engine/assets/gltf_accessor_use.h"
#include "engine/math/matrix.h"

#include <tiny_gltf.h>

#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class AssetFiles;

/// A parsed glTF file, and checked ways into it: the parser trusts the file's indices and lengths,
/// so nothing else may. Every failure is an AssetError that names the entry being read.
class GltfDocument {
public:
    GltfDocument(const AssetFiles& files, std::string path);

    const std::string& Path() const { return path; }
    const tinygltf::Model& Content() const { return content; }

    /// Names the entry, such as "meshes[2]", that failures are laid to from here on.
    void Enter(std::string_view list, std::size_t index);
    std::string Place() const;
    void Require(bool holds, std::string_view problem) const;

    /// `index` as a place in a list of `count` things of a kind.
    std::size_t CheckIndex(int index, std::size_t count, std::string_view kind) const;

    template <class T>
    const T& Pick(const std::vector<T>& list, int index, std::string_view kind) const {
        return list[CheckIndex(index, list.size(), kind)];
    }

    /// An accessor's elements, each a float, a vector or a matrix. All numbers are finite, and
    /// they are stored as the format allows for `use`.
    template <class T>
    std::vector<T> Read(int accessor, const AccessorUse& use) {
        const std::vector<float> numbers = ReadNumbers(accessor, sizeof(T) / sizeof(float), use);
        std::vector<T> elements(numbers.size() * sizeof(float) / sizeof(T));
        std::memcpy(static_cast<void*>(elements.data()), numbers.data(),
                    numbers.size() * sizeof(float));
        return elements;
    }

    /// A list of numbers from the file as a vector or matrix, or `fallback` for an empty one.
    template <class T>
    T Convert(const std::vector<double>& numbers, T fallback) const {
        ConvertNumbers(numbers, {reinterpret_cast<float*>(&fallback), sizeof(T) / sizeof(float)});
        return fallback;
    }

    /// The encoded bytes of a picture.
    std::string_view ImageBytes(int image) const;

    /// Counts memory that the import is about to take. A file can name the same data over and
    /// over, so its own size is no bound.
    void Spend(std::uint64_t bytes);

private:
    /// Where a run of elements lies.
    struct Layout {
        int view;
        std::uint64_t offset; // bytes into the view
        int componentType;
        std::size_t count;
        std::size_t width; // numbers to an element
        bool normalized;
    };

    struct Container;

    Container CheckBeforeParsing(std::string_view bytes);
    void Parse(const AssetFiles& files, std::string_view bytes, const Container& container);
    std::string RunParser(const AssetFiles& files, std::string_view bytes, tinygltf::Model& model);
    void CheckVersion() const;
    void CheckExtensions() const;

    std::vector<float> ReadNumbers(int accessor, std::size_t width, const AccessorUse& use);
    void CheckEncoding(int accessor, int componentType, bool normalized,
                       const AccessorUse& use) const;
    bool IsUsed(std::string_view extension) const;
    std::vector<float> Decode(const Layout& layout) const;
    void ApplySparse(int index, const tinygltf::Accessor& accessor, Layout dense,
                     std::vector<float>& numbers) const;
    std::string_view ViewBytes(int view) const;
    void ConvertNumbers(std::span<const double> numbers, std::span<float> result) const;

    std::string path;
    std::string entry;
    tinygltf::Model content;
    std::uint64_t spent = 0;
};

} // namespace Engine
