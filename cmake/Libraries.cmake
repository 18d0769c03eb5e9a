find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(box2d REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(PLATFORM REQUIRED sdl2 glesv2 openal freetype2 stb)

# Recast ships no CMake or pkg-config file.
find_path(RECAST_INCLUDES Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
find_library(DETOUR_CROWD DetourCrowd REQUIRED)

# What all code sees.
add_library(velmora-settings INTERFACE)
target_include_directories(velmora-settings INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(velmora-settings INTERFACE GLM_FORCE_CTOR_INIT)
target_link_libraries(velmora-settings INTERFACE fmt::fmt glm::glm)

# What only the engine's .cpp files see.
set(VELMORA_ENGINE_INCLUDES ${PLATFORM_INCLUDE_DIRS} ${RECAST_INCLUDES})
set(VELMORA_ENGINE_LIBRARIES ${PLATFORM_LINK_LIBRARIES} box2d::box2d ${DETOUR_CROWD} ${DETOUR} ${RECAST})
