# Compiles `file` into `target` as the std::string_view Engine::Embedded::<name>. A change to the
# file is picked up by the next build.
function(causeway_embed target name file)
    file(READ "${file}" bytes HEX)
    string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${bytes}")
    set(source "${CMAKE_CURRENT_BINARY_DIR}/embedded/${name}.cpp")
    file(CONFIGURE OUTPUT "${source}" @ONLY CONTENT [[
#include "engine/render/embedded.h"
using namespace std::string_view_literals;
constinit const std::string_view Engine::Embedded::@name@ = "@bytes@"sv;
]])
    target_sources(${target} PRIVATE "${source}")
    set_source_files_properties("${source}" PROPERTIES COMPILE_OPTIONS -Wno-overlength-strings)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
endfunction()
