# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(-Wall -Wextra -Werror -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual)
# Designated initialisers leave members out on purpose; GCC 12 raises the other three inside its own library.
add_compile_options(-Wno-missing-field-initializers -Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow)
# A seeded run repeats exactly, whichever preset built it.
add_compile_options(-ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL)
add_link_options(-fuse-ld=mold -Wl,--as-needed)

set(LEDGELINE_SANITIZERS "" CACHE STRING "What -fsanitize is given")
if(LEDGELINE_SANITIZERS)
    add_compile_options(-fsanitize=${LEDGELINE_SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${LEDGELINE_SANITIZERS})
endif()

# With relative paths and a precompiled header of system headers only, checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

set(PRECOMPILED_HEADERS
    <algorithm> <array> <atomic> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

find_package(PkgConfig REQUIRED)

# Gives a target the headers and libraries of pkg-config packages, but not their definitions, which would keep it from
# sharing the precompiled header.
function(use_packages target)
    if(ARGN)
        pkg_check_modules(${target}_packages REQUIRED QUIET ${ARGN})
        target_include_directories(${target} SYSTEM PRIVATE ${${target}_packages_INCLUDE_DIRS})
        target_link_libraries(${target} PUBLIC ${${target}_packages_LIBRARIES})
    endif()
endfunction()

# add_module(NAME FOLDER [PACKAGE...]): the sources below a folder. They are linked as objects, not as an archive, since
# nothing but its Registration refers to most components.
function(add_module name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    use_packages(${name} ${ARGN})
    if(name STREQUAL "core")
        target_precompile_headers(core PRIVATE ${PRECOMPILED_HEADERS})
    else()
        target_precompile_headers(${name} REUSE_FROM core)
    endif()
    set_property(GLOBAL APPEND PROPERTY MODULES ${name})
endfunction()
