/*
 * Loads a glTF model, text or binary, through tinygltf and hands out its numbers and bytes once
 * they are checked. The constructor checks the container before the parser sees it, then parses,
 * then checks version and extensions; a complaint of the parser's is traced to an entry by parsing
 * reduced copies. Later reads go from ReadNumbers through CheckEncoding and Decode to ViewBytes.
 * Two pieces of state are shared: `spent`, the memory charged so far against one limit, and
 * `entry`, the place that messages name. Failed checks end in Require, which throws AssetError.
 */
#include "engine/assets/gltf_document.h"

#include "engine/assets/asset_files.h"
#include "engine/assets/json_file.h"
#include "engine/core/escaped.h"
#include "engine/core/shortened.h"
#include "engine/scene/asset.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>

namespace Engine {
namespace {

// 268,435,456 bytes for one document in total. Nothing is given back when a buffer is freed.
constexpr std::uint64_t MaxImportBytes = 256 << 20;

/// Keeps sums and squares of a model's numbers finite.
constexpr float MaxMagnitude = 1e12f;

// A binary file is a header and chunks; a chunk is its length, its type and its bytes.
constexpr std::string_view BinarySignature = "glTF";
constexpr std::uint32_t BinaryVersion = 2;
// Signature, version and total length, of four bytes each; a chunk's header is its length and its
// type.
constexpr std::size_t BinaryHeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;

/// Bytes of a complaint of the parser's, which may quote a whole buffer.
constexpr std::size_t MaxComplaintLength = 120;

// Copies, because a number in a file may lie at an address that its type does not allow. No bytes
// are swapped, so this relies on a little-endian machine, as glTF is little-endian.
template <class T>
T LoadAs(const char* bytes) {
    T value{};
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Normalized, an unsigned byte of 255 gives 1. A signed byte of -128 would give -128 / 127, just
// below -1, hence the clamp.
template <class T>
float DecodeInteger(const char* bytes, bool normalized) {
    const auto value = static_cast<float>(LoadAs<T>(bytes));
    const auto largest = static_cast<float>(std::numeric_limits<T>::max());
    return normalized ? std::max(value / largest, -1.0f) : value;
}

float DecodeNumber(const char* bytes, int componentType, bool normalized) {
    switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
        return DecodeInteger<std::int8_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return DecodeInteger<std::uint8_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
        return DecodeInteger<std::int16_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return DecodeInteger<std::uint16_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return DecodeInteger<std::uint32_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return LoadAs<float>(bytes);
    default:
        // Decode refuses this, since a comparison with NaN is false.
        return std::numeric_limits<float>::quiet_NaN();
    }
}

/// Gives the parser the files beside a model, and none outside the assets folder.
struct NeighborFiles {
    const AssetFiles& files;
    GltfDocument& document;

    // The parser takes plain functions, so this one is static and gets its object back through
    // `self`.
    static bool Read(std::vector<unsigned char>* bytes, std::string*, const std::string& name,
                     void* self) {
        const auto& [files, document] = *static_cast<NeighborFiles*>(self);
        // For the model "models/car.gltf", the name "car.bin" becomes "models/car.bin".
        const std::filesystem::path path =
            std::filesystem::path(document.Path()).replace_filename(name);
        std::string text;
        try {
            text = files.Read(path.generic_string());
        } catch (const AssetError& failure) {
            // Throws again with the model's place in front, so the message tells which model
            // wanted the file.
            document.Require(false, failure.what());
        }
        document.Spend(text.size());
        bytes->assign(text.begin(), text.end());
        return true;
    }

    tinygltf::FsCallbacks Callbacks() {
        // Claims that every file exists, so a missing one fails in Read, with the reason that
        // AssetFiles gives.
        return {.FileExists = [](const std::string&, void*) { return true; },
                .ExpandFilePath = [](const std::string& name, void*) { return name; },
                .ReadWholeFile = Read,
                .user_data = this};
    }
};

/// The lists that the parser reads, in its order. It reads each entry in turn, and gives up at the
/// first one that it cannot read.
constexpr std::array<const char*, 13> ParsedLists{
    "buffers", "bufferViews", "accessors",  "meshes", "nodes",    "scenes", "materials",
    "images",  "textures",    "animations", "skins",  "samplers", "cameras"};

/// The entry, such as "meshes[2]", that a complaint is about: the first one that still gives it
/// once all that the parser reads after it is left out. Empty if the complaint is about no entry.
std::string FindComplaint(const Json& whole, const std::function<bool(const Json&)>& complains) {
    // Erasing by key, as below, throws on JSON that is not an object.
    if (!whole.is_object()) {
        return {};
    }
    Json cut = whole;
    for (const char* list : ParsedLists) {
        cut.erase(list);
    }
    // The complaint comes even without any list, so no entry is to blame.
    if (complains(cut)) {
        return {};
    }
    for (const char* list : ParsedLists) {
        const auto given = whole.find(list);
        if (given == whole.end()) {
            continue;
        }
        // Lists that do not give the complaint stay in, since the parser has to get past them to
        // reach the later ones.
        cut[list] = *given;
        if (!complains(cut)) {
            continue;
        }
        if (!given->is_array() || given->empty()) {
            return list;
        }
        std::size_t fewest = 1; // entries that may give the complaint
        std::size_t most = given->size();
        // Halves the range: the first `most` entries give the complaint, and the first `fewest -
        // 1` do not. With the fault in entry 2 of 5, three entries complain and two do not, so
        // `fewest` ends at 3 and the entry is 3 - 1 = 2. This works because entries after the
        // faulty one change nothing.
        while (fewest < most) {
            const std::size_t middle = fewest + (most - fewest) / 2;
            cut[list] = Json(given->begin(), given->begin() + static_cast<std::ptrdiff_t>(middle));
            if (complains(cut)) {
                most = middle;
            } else {
                fewest = middle + 1;
            }
        }
        return fmt::format("{}[{}]", list, fewest - 1);
    }
    return {};
}

/// Leaves a picture encoded. Bytes in a buffer view are not touched: their range is unchecked.
bool KeepImageBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                    const unsigned char* bytes, int size, void*) {
    // For a picture in a buffer view, ImageBytes goes to the view later, and ViewBytes checks the
    // range then.
    if (image->bufferView == -1) {
        image->image.assign(bytes, bytes + size);
    }
    return true;
}

/// The parser drops some faulty entries with a complaint but still reports success, and complains
/// of one thing that the format allows.
std::string FirstComplaint(const std::string& complaints) {
    std::istringstream lines(complaints);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && !line.starts_with("'inverseBindMatrices' property is missing")) {
            return line;
        }
    }
    return {};
}

std::string_view ElementTypeName(int type) {
    switch (type) {
    case TINYGLTF_TYPE_SCALAR:
        return "SCALAR";
    case TINYGLTF_TYPE_VEC2:
        return "VEC2";
    case TINYGLTF_TYPE_VEC3:
        return "VEC3";
    case TINYGLTF_TYPE_VEC4:
        return "VEC4";
    case TINYGLTF_TYPE_MAT2:
        return "MAT2";
    case TINYGLTF_TYPE_MAT3:
        return "MAT3";
    case TINYGLTF_TYPE_MAT4:
        return "MAT4";
    default:
        return "an unknown type";
    }
}

/// The type of an element of `width` numbers that the importer reads: a number, vector or matrix.
int ElementType(std::size_t width) {
    constexpr std::size_t MatrixWidth = 16;
    if (width == 1) {
        return TINYGLTF_TYPE_SCALAR;
    }
    // tinygltf numbers VEC2 to VEC4 as 2 to 4, so these widths are their own types. A width of 4
    // thus means a vector and never a MAT2.
    return width == MatrixWidth ? TINYGLTF_TYPE_MAT4 : static_cast<int>(width);
}

std::string EncodingName(int componentType, bool normalized) {
    const std::string_view numbers = [componentType] {
        switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return "signed bytes";
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return "unsigned bytes";
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return "signed shorts";
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return "unsigned shorts";
        case TINYGLTF_COMPONENT_TYPE_INT:
            return "signed ints";
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return "unsigned ints";
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return "floats";
        default:
            return "doubles";
        }
    }();
    return fmt::format("{}{}", normalized ? "normalized " : "", numbers);
}

/// "2." and a minor version: those add to the format without changing what it had.
bool IsVersionTwo(std::string_view version) {
    constexpr std::string_view Major = "2.";
    // The minimum keeps substr from throwing on a version shorter than "2.". So "2.0" and "2.13"
    // pass, while "2", "2." and "2.0b" do not.
    const std::string_view minor = version.substr(std::min(Major.size(), version.size()));
    return version.starts_with(Major) && !minor.empty() &&
           std::ranges::all_of(minor, [](char c) { return c >= '0' && c <= '9'; });
}

// The view lasts only as long as the vector is left unchanged.
std::string_view AsText(const std::vector<unsigned char>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace

/// What the parser reads: a file's JSON, and in a binary file its data.
struct GltfDocument::Container {
    Json json;
    // Points into the bytes that the constructor holds, so a container must not outlive them. A
    // binary file without a data chunk has an empty view here, which still tells With to write a
    // binary file.
    std::optional<std::string_view> data; // none in a text file

    /// A file like this one, with other JSON.
    std::string With(const Json& other) const {
        std::string text = other.dump();
        if (!data) {
            return text;
        }
        // Spaces are harmless after JSON: 13 bytes become 16, which makes a chunk of 24 and,
        // without data, a file of 36.
        text.resize((text.size() + 3) / 4 * 4, ' '); // a chunk's length is a multiple of 4
        std::string chunks = Chunk(text, "JSON");
        if (!data->empty()) {
            // A chunk's type has four bytes; the length of 4 takes in the zero that ends the
            // literal.
            chunks += Chunk(*data, std::string("BIN", 4));
        }
        return std::string(BinarySignature) + Word(BinaryVersion) +
               Word(BinaryHeaderSize + chunks.size()) + chunks;
    }

    static std::string Word(std::size_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        return {reinterpret_cast<const char*>(&bits), sizeof bits};
    }

    static std::string Chunk(std::string_view bytes, std::string_view type) {
        return Word(bytes.size()) + std::string(type) + std::string(bytes);
    }
};

// The order matters: the parser must not run before the first check, and the last two checks read
// `content`, which Parse fills. `bytes` has to live through Parse, because the container points
// into it.
GltfDocument::GltfDocument(const AssetFiles& files, std::string filePath)
    : path(std::move(filePath)) {
    const std::string bytes = files.Read(path);
    const Container container = CheckBeforeParsing(bytes);
    Parse(files, bytes, container);
    CheckVersion();
    CheckExtensions();
}

/// Looks for what would make the parser read past the end, recurse for ever or fill the memory.
GltfDocument::Container GltfDocument::CheckBeforeParsing(std::string_view bytes) {
    std::vector<std::string_view> chunks;
    if (bytes.starts_with(BinarySignature)) {
        for (std::size_t at = BinaryHeaderSize; at + ChunkHeaderSize <= bytes.size();) {
            const auto length = LoadAs<std::uint32_t>(bytes.data() + at);
            at += ChunkHeaderSize;
            // Subtracting cannot wrap, as the loop's condition left room for the chunk's header,
            // and it avoids a sum that might.
            Require(length <= bytes.size() - at, "the file is cut short");
            chunks.push_back(bytes.substr(at, length));
            at += length;
        }
        // Reached by a file that has the signature but is too short for one chunk's header, so
        // under 20 bytes.
        Require(!chunks.empty(), "the file is cut short");
    }

    Container container{JsonFile::Parse(path, chunks.empty() ? bytes : chunks.front()).content};
    // Ten buffers with a data chunk of 30 MiB would come to 300 MiB, and are refused before the
    // parser copies anything.
    if (chunks.size() > 1 && container.json.contains("buffers")) { // each may copy the data chunk
        Spend(std::uint64_t{container.json["buffers"].size()} * chunks[1].size());
    }
    if (!chunks.empty()) {
        container.data = chunks.size() > 1 ? chunks[1] : std::string_view();
    }
    return container;
}

// Parses into `content`. On a complaint it runs the parser again on reduced copies of the JSON to
// find the entry at fault, which costs about ten more runs for a list of 1000 entries, but only
// for a model that fails anyway.
void GltfDocument::Parse(const AssetFiles& files, std::string_view bytes,
                         const Container& container) {
    const std::uint64_t spentBefore = spent;
    const std::string complaint = RunParser(files, bytes, content);
    if (complaint.empty()) {
        return;
    }
    // Few of the parser's complaints say where they arise, so the parser is asked again.
    const auto complains = [&](const Json& json) {
        spent = spentBefore; // each time, it reads no more than it did at first
        tinygltf::Model ignored;
        try {
            return RunParser(files, container.With(json), ignored) == complaint;
        } catch (const AssetError&) {
            // An AssetError in the first run would have left Parse at once, so this is some other
            // failure than the complaint sought.
            return false;
        }
    };
    // Set before Require, which puts it in the message. Shortening comes after escaping, so the
    // limit holds for the text as shown.
    entry = FindComplaint(container.json, complains);
    Require(false, Shortened(Escaped(complaint), MaxComplaintLength));
}

/// The parser's first complaint, or none once `model` holds the file.
std::string GltfDocument::RunParser(const AssetFiles& files, std::string_view bytes,
                                    tinygltf::Model& model) {
    // The parser keeps a pointer to this, so it has to outlive the parser.
    NeighborFiles neighbors{files, *this};
    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks(neighbors.Callbacks());
    parser.SetImageLoader(KeepImageBytes, nullptr);

    std::string complaints;
    std::string warnings;
    const auto size = static_cast<unsigned>(bytes.size());
    bool parsed = false;
    try {
        parsed = bytes.starts_with(BinarySignature)
                     ? parser.LoadBinaryFromMemory(
                           &model, &complaints, &warnings,
                           reinterpret_cast<const unsigned char*>(bytes.data()), size)
                     : parser.LoadASCIIFromString(&model, &complaints, &warnings, bytes.data(),
                                                  size, "");
    } catch (const AssetError&) {
        // Comes from NeighborFiles and already names its place. It must get past the wider clause
        // below, which could turn it into a complaint to search for.
        throw;
    } catch (const std::exception& failure) {
        complaints = failure.what();
    }
    const std::string complaint = FirstComplaint(complaints);
    // Catches both halves: a complaint despite success, and a failure that gives no reason.
    return complaint.empty() && !parsed ? "not a glTF model" : complaint;
}

void GltfDocument::CheckVersion() const {
    constexpr std::string_view Readable = "2.0"; // the newest version that this importer knows
    const tinygltf::Asset& asset = content.asset;
    // A file of version 2.1 is accepted here, and refused below only if it says that a reader
    // needs 2.1 as well.
    Require(IsVersionTwo(asset.version),
            fmt::format("asset: the version is \"{}\", not 2.x",
                        Escaped(fmt::format("{:.20}", asset.version))));
    Require(asset.minVersion.empty() || asset.minVersion == Readable,
            fmt::format("asset: the minimum version is \"{}\", and only {} can be read",
                        Escaped(fmt::format("{:.20}", asset.minVersion)), Readable));
}

void GltfDocument::CheckExtensions() const {
    // Looks only at what the file requires. An extension that it merely uses never stops the
    // import.
    for (const std::string& name : content.extensionsRequired) {
        Require(name.starts_with("KHR_materials_") || name == "KHR_lights_punctual" ||
                    name == "KHR_mesh_quantization",
                fmt::format("the extension {} is not supported", Escaped(name)));
    }
}

// The entry stays in every later message until the next call.
void GltfDocument::Enter(std::string_view list, std::size_t index) {
    entry = fmt::format("{}[{}]", list, index);
}

std::string GltfDocument::Place() const {
    const std::string shown = Escaped(path);
    return entry.empty() ? shown : shown + ": " + entry;
}

// Callers build `problem` even when the check holds, so a costly text on a busy path wants a test
// of its own, as in CheckIndex.
void GltfDocument::Require(bool holds, std::string_view problem) const {
    if (!holds) {
        throw AssetError(fmt::format("{}: {}", Place(), problem));
    }
}

std::size_t GltfDocument::CheckIndex(int index, std::size_t count, std::string_view kind) const {
    if (index < 0 || static_cast<std::size_t>(index) >= count) {
        Require(false, fmt::format("there is no {} {}", kind, index));
    }
    return static_cast<std::size_t>(index);
}

// `spent` never exceeds the limit, so the subtraction cannot wrap, and even a huge `bytes` is
// compared without overflow. With 200 MiB spent, 56 MiB are left.
void GltfDocument::Spend(std::uint64_t bytes) {
    Require(bytes <= MaxImportBytes - spent, "the model is too large");
    spent += bytes;
}

// Gives all elements in one row, `width` numbers to each, whatever way the file stores them. The
// checks and the charge come before anything is allocated.
std::vector<float> GltfDocument::ReadNumbers(int index, std::size_t width, const AccessorUse& use) {
    const tinygltf::Accessor& accessor = Pick(content.accessors, index, "accessor");
    const int type = ElementType(width);
    Require(accessor.type == type,
            fmt::format("accessor {}: {} should hold elements of {} numbers, {}, not {}", index,
                        use.name, width, ElementTypeName(type), ElementTypeName(accessor.type)));
    Require(accessor.count > 0, fmt::format("accessor {} is empty", index));
    CheckEncoding(index, accessor.componentType, accessor.normalized, use);
    // The count is the file's word and may be enormous. Capped at 2^28, times 16 numbers of 4
    // bytes, it gives 2^34 at most, which cannot overflow and is still refused. A hundred elements
    // of three numbers cost 1200 bytes.
    Spend(std::min<std::uint64_t>(accessor.count, MaxImportBytes) * width * sizeof(float));

    const Layout layout{
        accessor.bufferView, accessor.byteOffset, accessor.componentType, accessor.count, width,
        accessor.normalized};
    // Without a buffer view the numbers start as zeros, on which the sparse values are then laid.
    std::vector<float> numbers =
        accessor.bufferView == -1 ? std::vector<float>(accessor.count * width) : Decode(layout);
    if (accessor.sparse.isSparse) {
        ApplySparse(index, accessor, layout, numbers);
    }
    return numbers;
}

void GltfDocument::CheckEncoding(int index, int componentType, bool normalized,
                                 const AccessorUse& use) const {
    constexpr std::string_view Quantization = "KHR_mesh_quantization";
    const NumberEncodings given = Encoding(componentType, normalized);
    const bool isPlain = (use.encodings & given) != 0;
    const bool isQuantized = (use.quantizedEncodings & given) != 0;
    // A position in normalized shorts passes only if the file uses the extension. Joints in
    // unsigned ints fail either way, as does an unknown component type, whose encoding is 0 and so
    // in no set.
    Require(isPlain || (isQuantized && IsUsed(Quantization)),
            fmt::format("accessor {}: {} cannot be stored as {}{}", index, use.name,
                        EncodingName(componentType, normalized),
                        isQuantized ? fmt::format(" without {}", Quantization) : ""));
}

bool GltfDocument::IsUsed(std::string_view extension) const {
    return std::ranges::count(content.extensionsUsed, extension) > 0 ||
           std::ranges::count(content.extensionsRequired, extension) > 0;
}

std::vector<float> GltfDocument::Decode(const Layout& layout) const {
    const std::string_view bytes = ViewBytes(layout.view);
    const int componentSize =
        tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(layout.componentType));
    // The size is negative for an unknown type, so this must come before the cast to an unsigned
    // one.
    Require(componentSize > 0, "an accessor has an unknown component type");
    const auto numberSize = static_cast<std::size_t>(componentSize);
    const std::size_t elementSize = numberSize * layout.width;
    // A stride of 0 means that elements lie side by side, so the element's size takes over.
    // Vectors of three floats take 12 bytes, or 32 if the view says so.
    const std::size_t stride =
        std::max(elementSize, Pick(content.bufferViews, layout.view, "buffer view").byteStride);
    // The last element needs no full stride: three of 12 bytes, 32 apart, reach 2 * 32 + 12 = 76
    // bytes. The count must be at least 1, or count - 1 would wrap; ReadNumbers and ApplySparse
    // see to that.
    Require(layout.offset <= bytes.size() &&
                std::uint64_t{stride} * (layout.count - 1) + elementSize <=
                    bytes.size() - layout.offset,
            fmt::format("an accessor reaches beyond buffer view {}", layout.view));

    std::vector<float> numbers(layout.count * layout.width);
    // Counts numbers rather than elements: with a width of 3, number 7 is the second one of
    // element 2.
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const char* at = bytes.data() + layout.offset + i / layout.width * stride +
                         i % layout.width * numberSize;
        numbers[i] = DecodeNumber(at, layout.componentType, layout.normalized);
        // NaN and infinity fail this comparison too.
        Require(std::abs(numbers[i]) <= MaxMagnitude, "an accessor holds an unusable number");
    }
    return numbers;
}

// Replaces single elements of `numbers`, which already holds the whole accessor. The new values
// have the component type, width and normalization of `dense`, but lie in a buffer view of their
// own.
void GltfDocument::ApplySparse(int index, const tinygltf::Accessor& accessor, Layout dense,
                               std::vector<float>& numbers) const {
    const auto& sparse = accessor.sparse;
    const auto count = static_cast<std::size_t>(sparse.count);
    // A negative count has become huge in the cast, so it fails here as well.
    Require(count > 0 && count <= dense.count, "a sparse accessor has a wrong count");
    CheckEncoding(index, sparse.indices.componentType, false, AccessorUses::SparseIndices);
    const std::vector<float> places =
        Decode({sparse.indices.bufferView, static_cast<std::uint64_t>(sparse.indices.byteOffset),
                sparse.indices.componentType, count, 1, false});
    const std::vector<float> values =
        Decode({sparse.values.bufferView, static_cast<std::uint64_t>(sparse.values.byteOffset),
                dense.componentType, count, dense.width, dense.normalized});
    for (std::size_t i = 0; i < count; ++i) {
        // Compared as doubles, so that the count is not rounded to a float first.
        Require(places[i] >= 0.0f && double{places[i]} < static_cast<double>(dense.count),
                "a sparse accessor's index is out of range");
        // With a width of 3, place 5 overwrites numbers 15 to 17. If a place comes twice, the
        // later value stays.
        std::copy_n(&values[i * dense.width], dense.width,
                    &numbers[static_cast<std::size_t>(places[i]) * dense.width]);
    }
}

std::string_view GltfDocument::ViewBytes(int index) const {
    const tinygltf::BufferView& view = Pick(content.bufferViews, index, "buffer view");
    const std::string_view buffer = AsText(Pick(content.buffers, view.buffer, "buffer").data);
    // Two steps instead of a sum that could wrap: in a buffer of 100 bytes, an offset of 90 leaves
    // 10, so a length of 20 is refused.
    Require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
            fmt::format("buffer view {} reaches beyond its buffer", index));
    return buffer.substr(view.byteOffset, view.byteLength);
}

// The picture is still encoded. Its bytes belong to `content`, so the view must not outlive the
// document.
std::string_view GltfDocument::ImageBytes(int index) const {
    const tinygltf::Image& image = Pick(content.images, index, "image");
    return image.bufferView == -1 ? AsText(image.image) : ViewBytes(image.bufferView);
}

void GltfDocument::ConvertNumbers(std::span<const double> numbers, std::span<float> result) const {
    // An empty list means that the file gave none; `result` then keeps what the caller put there.
    Require(numbers.empty() || numbers.size() == result.size(),
            fmt::format("expected {} numbers, not {}", result.size(), numbers.size()));
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        Require(std::abs(numbers[i]) <= MaxMagnitude, "a number is too large");
        result[i] = static_cast<float>(numbers[i]);
    }
}

} // namespace Engine
