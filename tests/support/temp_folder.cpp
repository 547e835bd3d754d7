/*
 * Makes a uniquely named folder under the system's temporary directory and reads and writes whole
 * files in it as raw bytes.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Testing {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "causeway-test-XXXXXX";
    // mkdtemp replaces the X characters in place, so afterwards the pattern holds the real path.
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The overload with an error code does not throw for file system errors, which a destructor
    // must not let out.
    std::filesystem::remove_all(path, ignored);
}

void TempFolder::Write(const std::filesystem::path& file, std::string_view bytes) const {
    std::filesystem::create_directories((path / file).parent_path());
    std::ofstream(path / file, std::ios::binary) << bytes;
}

std::string TempFolder::Read(const std::filesystem::path& file) const {
    std::ostringstream bytes;
    // A file that cannot be opened reads as an empty string.
    bytes << std::ifstream(path / file, std::ios::binary).rdbuf();
    return bytes.str();
}

} // namespace Testing
