# Flags that every target shares, so that one precompiled header serves them all.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ 12 destroys temporaries inside co_await twice. Use clang++-19, as the presets do.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

set(ZELVO_SANITIZERS "" CACHE STRING "Comma-separated sanitizers, as for -fsanitize")

find_program(CCACHE ccache)
if(CCACHE)
    # A base folder would hand the compiler relative paths, which the prefix map below does not match, and ccache
    # leaves that map out of its key.
    set(CMAKE_CXX_COMPILER_LAUNCHER env -u CCACHE_BASEDIR CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

add_compile_options(
    -pthread -Wall -Wextra -Wshadow -Wno-missing-field-initializers
    -Wno-deprecated-declarations # libstdc++ 12 trips it in its own stable_sort
    -ffp-contract=off # the same float results on every processor
    -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/src=/Assets # the paths that the log's folder filter sees
    "SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_link_options(-pthread -fuse-ld=mold)

if(ZELVO_SANITIZERS)
    add_compile_options(-fsanitize=${ZELVO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${ZELVO_SANITIZERS})
endif()

find_package(PkgConfig REQUIRED)
