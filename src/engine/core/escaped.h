#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// `text` as a message may quote it: each control character, NUL, DEL and those of C1 among them,
/// each character that changes how a line reads (the bidirectional marks, embeddings, overrides
/// and isolates, and the line and paragraph separators), and each byte that is not part of
/// well-formed UTF-8, as `\xNN` per byte, and each backslash as `\\`. So a file or a name can
/// neither drive the terminal, nor make the message read otherwise, nor cut it short at a NUL, and
/// no escape is mistaken for text. Other characters of UTF-8 stay.
std::string Escaped(std::string_view text);

/// A whole line of the log as a terminal may show it: as Escaped, but with its backslashes, tabs
/// and line breaks as they are, since the quotes in it are escaped already.
std::string ControlsEscaped(std::string_view line);

} // namespace Engine
