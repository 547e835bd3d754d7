# Every third-party library, as an imported target. scripts/packages.sh names their packages.
find_package(PkgConfig REQUIRED)

find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11) # for what SDL leaves to Xlib
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)

# Imports libraries that ship without a usable package description.
function(causeway_import_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "HEADER;SUBFOLDER" "LIBRARIES")
    find_path(${target}_INCLUDE_DIR ${arg_HEADER} PATH_SUFFIXES ${arg_SUBFOLDER} REQUIRED)
    add_library(${target} INTERFACE IMPORTED)
    target_include_directories(${target} INTERFACE "${${target}_INCLUDE_DIR}")
    foreach(library IN LISTS arg_LIBRARIES)
        find_library(${library}_LIBRARY ${library} REQUIRED)
        target_link_libraries(${target} INTERFACE "${${library}_LIBRARY}")
    endforeach()
endfunction()

causeway_import_library(RecastDetour HEADER Recast.h SUBFOLDER recastnavigation
                        LIBRARIES Recast Detour)
causeway_import_library(TinyGltf HEADER tiny_gltf.h LIBRARIES tinygltf)
