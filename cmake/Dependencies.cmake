# Every third-party library the build uses is found here and nowhere else.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(glm REQUIRED CONFIG)
find_package(nlohmann_json 3 REQUIRED CONFIG)
find_package(CLI11 REQUIRED CONFIG)
find_package(fmt REQUIRED CONFIG)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
# Bullet's own CMake config gives relative paths; pkg-config is reliable.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
add_library(gf_bullet INTERFACE)
target_link_libraries(gf_bullet INTERFACE PkgConfig::BULLET)
# Bullet's headers are not warning-clean; keep them out of our -Werror view.
target_include_directories(gf_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
find_library(DETOUR_CROWD_LIB DetourCrowd REQUIRED)
add_library(gf_recast INTERFACE)
target_include_directories(gf_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(gf_recast INTERFACE ${DETOUR_CROWD_LIB} ${DETOUR_LIB} ${RECAST_LIB})

# SDL_mixer is loaded when a sound device is first opened
# (src/platform/audio/MixerLibrary.cpp), not linked: it links every decoder it
# knows and those their own dozens of libraries, which a start would otherwise
# load and search through even with no device. Its headers at build time; at
# run time the name of its file, which all of SDL_mixer 2 shares.
add_library(gf_mixer_api INTERFACE)
get_target_property(GF_MIXER_INCLUDE_DIRS SDL2_mixer::SDL2_mixer INTERFACE_INCLUDE_DIRECTORIES)
target_include_directories(gf_mixer_api SYSTEM INTERFACE ${GF_MIXER_INCLUDE_DIRS})
target_compile_definitions(gf_mixer_api INTERFACE GF_MIXER_LIBRARY="libSDL2_mixer-2.0.so.0")
target_link_libraries(gf_mixer_api INTERFACE SDL2::SDL2 ${CMAKE_DL_LIBS})

find_path(STB_INCLUDE_DIR stb_truetype.h PATH_SUFFIXES stb REQUIRED)
add_library(gf_stb INTERFACE)
target_include_directories(gf_stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})
