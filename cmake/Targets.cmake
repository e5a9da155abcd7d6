# One folder, one target. Each function takes every source file under the folder that calls it.

# Adds each folder here that has a CMakeLists.txt. Those named come first, since the rest reuse their precompiled header.
function(zelvo_add_subdirectories)
    file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    list(TRANSFORM folders REPLACE "/CMakeLists.txt" "")
    list(PREPEND folders ${ARGN})
    list(REMOVE_DUPLICATES folders)
    foreach(folder ${folders})
        add_subdirectory(${folder})
    endforeach()
endfunction()

function(zelvo_configure target)
    cmake_parse_arguments(ARG "" "" "USES;PACKAGES" ${ARGN})
    target_link_libraries(${target} PUBLIC ${ARG_USES})
    foreach(package ${ARG_PACKAGES})
        pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
        target_link_libraries(${target} PRIVATE PkgConfig::${package})
    endforeach()
endfunction()

# zelvo_library(<name> [BELOW_ENGINE] USES <our libraries> PACKAGES <pkg-config names>)
# Packages are private: their headers stay behind this library. A main.cpp is left to zelvo_program.
function(zelvo_library name)
    cmake_parse_arguments(ARG "BELOW_ENGINE" "" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    zelvo_configure(${name} ${ARG_UNPARSED_ARGUMENTS})
    if(NOT ARG_BELOW_ENGINE)
        target_precompile_headers(${name} REUSE_FROM engine_scene)
    endif()
endfunction()

# zelvo_program(<name> USES ... PACKAGES ...) builds the folder's main.cpp.
function(zelvo_program name)
    add_executable(${name} main.cpp)
    target_compile_definitions(${name} PRIVATE ZELVO_VERSION="${PROJECT_VERSION}")
    zelvo_configure(${name} ${ARGN})
endfunction()

# zelvo_share(<name> <folder>) makes a content folder `share/zelvo/<name>` of the build, where the programs look for it.
function(zelvo_share name folder)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/share/zelvo)
    file(RELATIVE_PATH target ${PROJECT_BINARY_DIR}/share/zelvo ${folder})
    file(CREATE_LINK ${target} ${PROJECT_BINARY_DIR}/share/zelvo/${name} SYMBOLIC)
endfunction()

# zelvo_tests(<name> [BELOW_ENGINE] [LABEL <label>] USES ... PACKAGES ...) builds <name>_tests.
# The CTest label is <name> unless one is given.
function(zelvo_tests name)
    cmake_parse_arguments(ARG "BELOW_ENGINE" "LABEL" "" ${ARGN})
    if(NOT ARG_LABEL)
        set(ARG_LABEL ${name})
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}_tests ${sources})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_tests PUBLIC GTest::gmock_main)
    zelvo_configure(${name}_tests ${ARG_UNPARSED_ARGUMENTS})
    if(NOT ARG_BELOW_ENGINE)
        target_link_libraries(${name}_tests PUBLIC test_support)
        target_precompile_headers(${name}_tests REUSE_FROM test_support)
    endif()
    gtest_discover_tests(${name}_tests
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 240)
endfunction()

# zelvo_bench(<name> USES ... PACKAGES ...) builds <name>_bench, which scripts/bench runs.
function(zelvo_bench name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}_bench ${sources})
    target_link_libraries(${name}_bench PUBLIC bench_support)
    zelvo_configure(${name}_bench ${ARGN})
endfunction()
