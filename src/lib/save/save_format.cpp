/*
 * Turns a store into the bytes of a save file and back. Encode makes the JSON and has Wrap put the
 * fixed header, a length prefix and the end record around it; Decode has Unwrap check and strip
 * these before the JSON is read. The reading helpers share one view, and each cuts what it has
 * read from the front, so they must be called in the order of the stream.
 */
#include "lib/save/save_format.h"

#include "lib/save/damaged_save_error.h"

namespace VemorLib::DataManagement::SaveFormat {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view Header = "\x00"                // record type SerializedStreamHeader
                                    "\x01\x00\x00\x00"    // root object id
                                    "\xFF\xFF\xFF\xFF"    // header id: none
                                    "\x01\x00\x00\x00"    // major version
                                    "\x00\x00\x00\x00"    // minor version
                                    "\x06"                // record type BinaryObjectString
                                    "\x01\x00\x00\x00"sv; // object id
constexpr std::string_view MessageEnd = "\x0B";

// The text's length comes in groups of seven bits, lowest first.
constexpr int GroupBits = 7;
constexpr int MaxGroups = 5;
constexpr unsigned GroupMask = 0x7F;
constexpr unsigned MoreGroups = 0x80;

// Each byte but the last has its top bit set. A length of 300 gives 0xAC (the low seven bits, 44,
// with that bit) and then 0x02 (300 >> 7).
void AppendLength(std::string& bytes, std::size_t length) {
    for (; length > GroupMask; length >>= GroupBits) {
        bytes += static_cast<char>((length & GroupMask) | MoreGroups);
    }
    bytes += static_cast<char>(length);
}

// The count is compared at its full 64 bits before it is narrowed, so a huge length from a damaged
// file cannot wrap round to a small one.
std::string_view Take(std::string_view& bytes, std::uint64_t count) {
    if (count > bytes.size()) {
        throw DamagedSaveError("it is cut short");
    }
    const std::string_view taken = bytes.substr(0, static_cast<std::size_t>(count));
    bytes.remove_prefix(taken.size());
    return taken;
}

void Skip(std::string_view& bytes, std::string_view expected) {
    if (Take(bytes, expected.size()) != expected) {
        throw DamagedSaveError("it is not a stream of one string");
    }
}

// Reverses AppendLength: 0xAC 0x02 gives 44 | 2 << 7, which is 300. Five groups make 35 bits at
// the most, hence the 64-bit sum.
std::uint64_t TakeLength(std::string_view& bytes) {
    std::uint64_t length = 0;
    for (int group = 0; group < MaxGroups; ++group) {
        const auto byte = static_cast<unsigned char>(Take(bytes, 1).front());
        length |= std::uint64_t{byte & GroupMask} << (group * GroupBits);
        if (!(byte & MoreGroups)) {
            return length;
        }
    }
    throw DamagedSaveError("its length prefix does not end");
}

} // namespace

// ToReadableJson, unlike ToJson, throws when the store exceeds what a load accepts.
std::string Encode(const Data& data) {
    return Wrap(data.Serialize().ToReadableJson());
}

Data Decode(std::string_view bytes) {
    return Data(SerializableData::FromJson(Unwrap(bytes)));
}

std::string Wrap(std::string_view text) {
    std::string bytes(Header);
    AppendLength(bytes, text.size());
    bytes.append(text).append(MessageEnd);
    return bytes;
}

std::string_view Unwrap(std::string_view bytes) {
    Skip(bytes, Header);
    // `bytes` goes by reference, so the prefix is already cut off when Take measures what is left.
    const std::string_view text = Take(bytes, TakeLength(bytes));
    Skip(bytes, MessageEnd);
    return text;
}

} // namespace VemorLib::DataManagement::SaveFormat
