/*
 * Steps through UTF-8 by matching each lead byte against a table of well-formed sequences.
 * CharacterCount advances by what CharacterLength reports, and by one byte where that is 0.
 */
#include "engine/core/character_count.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr unsigned char FirstNonAscii = 0x80;
constexpr unsigned char ContinuationMask = 0xc0;

// The 0 given past the end is neither a valid second byte nor a continuation, so a character cut
// off by the end of the text fails the ordinary checks.
unsigned char At(std::string_view text, std::size_t i) {
    return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
}

} // namespace

std::size_t CharacterLength(std::string_view text, std::size_t i) {
    if (i >= text.size()) {
        return 0;
    }
    const unsigned char lead = At(text, i);
    if (lead < FirstNonAscii) {
        return 1;
    }
    // The second byte's range, which rules out overlong forms, surrogates and what lies past
    // U+10FFFF; the others only continue.
    struct Form {
        unsigned char firstLead, lastLead, secondFrom, secondTo;
        std::size_t length;
    };
    // The lead ranges do not overlap, so the first match decides. For e2 82 ac the third row
    // applies: 82 lies in 80 to bf, ac continues, and the length is 3. Leads 80 to c1 and f5 to ff
    // match no row.
    constexpr Form Forms[] = {
        {0xc2, 0xdf, 0x80, 0xbf, 2}, {0xe0, 0xe0, 0xa0, 0xbf, 3}, {0xe1, 0xec, 0x80, 0xbf, 3},
        {0xed, 0xed, 0x80, 0x9f, 3}, {0xee, 0xef, 0x80, 0xbf, 3}, {0xf0, 0xf0, 0x90, 0xbf, 4},
        {0xf1, 0xf3, 0x80, 0xbf, 4}, {0xf4, 0xf4, 0x80, 0x8f, 4},
    };
    for (const Form& form : Forms) {
        if (lead < form.firstLead || lead > form.lastLead) {
            continue;
        }
        const unsigned char second = At(text, i + 1);
        if (second < form.secondFrom || second > form.secondTo) {
            return 0;
        }
        for (std::size_t next = 2; next < form.length; ++next) {
            if ((At(text, i + next) & ContinuationMask) != FirstNonAscii) {
                return 0;
            }
        }
        return form.length;
    }
    return 0;
}

std::size_t CharacterCount(std::string_view utf8) {
    std::size_t characters = 0;
    // The minimum of 1 keeps the loop moving over a malformed byte: "a", ff, "b" counts as 3.
    for (std::size_t i = 0; i < utf8.size();
         i += std::max<std::size_t>(1, CharacterLength(utf8, i))) {
        ++characters;
    }
    return characters;
}

} // namespace Engine
