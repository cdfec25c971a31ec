# corvex_layer(<layer> [BELOW <layer>...] ROOTS <path>...)
# One layer of the program: the INTERFACE target corvex_layer_<layer>, whose include root
# <build>/layers/<layer> holds a symlink for each of the layer's folders or headers below src/
# (<build>/layers/model/core/model -> src/core/model). Includes keep their form
# "core/model/PcBuffers.h". A layer's target sees its own root and those of the layers below it
# only, so an upward include does not compile. The property CORVEX_ROOTS lists those roots.
function(corvex_layer layer)
    cmake_parse_arguments(ARG "" "" "BELOW;ROOTS" ${ARGN})
    set(root ${PROJECT_BINARY_DIR}/layers/${layer})
    # Made anew at each configure, so a folder that moved between layers leaves no stale link
    # (the removal takes the links themselves, never what they point to).
    file(REMOVE_RECURSE ${root})
    foreach(path ${ARG_ROOTS})
        get_filename_component(parent ${root}/${path} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${path} ${root}/${path} SYMBOLIC)
    endforeach()
    add_library(corvex_layer_${layer} INTERFACE)
    target_include_directories(corvex_layer_${layer} INTERFACE ${root})
    set(roots ${root})
    foreach(below ${ARG_BELOW})
        target_link_libraries(corvex_layer_${layer} INTERFACE corvex_layer_${below})
        get_target_property(below_roots corvex_layer_${below} CORVEX_ROOTS)
        list(APPEND roots ${below_roots})
    endforeach()
    list(REMOVE_DUPLICATES roots)
    set_target_properties(corvex_layer_${layer} PROPERTIES CORVEX_ROOTS "${roots}")
endfunction()

# corvex_library(<name> LAYER <layer> FOLDERS <folder>... [DEPS <targets>...])
# A static library of every .cpp below the given folders of src/, named corvex_<name> with the
# alias corvex::<name>. It sees the headers of its layer and of the layers below it.
function(corvex_library name)
    cmake_parse_arguments(ARG "" "LAYER" "FOLDERS;DEPS" ${ARGN})
    set(sources)
    foreach(folder ${ARG_FOLDERS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        # A library whose folder has no code yet still links, so the group stays stable.
        set(sources ${PROJECT_BINARY_DIR}/corvex_empty.cpp)
        if(NOT EXISTS ${sources})
            file(WRITE ${sources} "")
        endif()
    endif()
    add_library(corvex_${name} STATIC ${sources})
    add_library(corvex::${name} ALIAS corvex_${name})
    target_compile_options(corvex_${name} PRIVATE -Wall -Wextra)
    target_link_libraries(corvex_${name} PUBLIC corvex_layer_${ARG_LAYER} ${ARG_DEPS})
endfunction()

# corvex_test(<name> <folder> [DEPS <targets>...])
# One GoogleTest program of every .cpp below tests/<folder>, registered with ctest. It sees the
# headers of the layers its DEPS see, tests/ (support/...) and the project root (sim/...).
function(corvex_test name folder)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(test_${name} ${sources})
    target_compile_options(test_${name} PRIVATE -Wall -Wextra)
    target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR})
    target_compile_definitions(test_${name} PRIVATE
        CORVEX_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
        CORVEX_DATA="${PROJECT_SOURCE_DIR}/data"
        CORVEX_BINARY_DIR="${PROJECT_BINARY_DIR}")
    target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# corvex_layer_check(<name> <layer> <header> COMPILES|FAILS)
# A ctest case that compiles a file holding only `#include "<header>"` with the include roots of
# <layer>. FAILS passes only when the compiler reports that very header as not found.
function(corvex_layer_check name layer header expect)
    set(source ${PROJECT_BINARY_DIR}/layer-checks/${name}.cpp)
    file(WRITE ${source} "#include \"${header}\"\n")
    get_target_property(roots corvex_layer_${layer} CORVEX_ROOTS)
    list(TRANSFORM roots PREPEND "-I")
    add_test(NAME layers.${name}
        COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only ${roots} ${source})
    if(expect STREQUAL "FAILS")
        string(REPLACE "." "\\." pattern ${header})
        set_tests_properties(layers.${name} PROPERTIES
            PASS_REGULAR_EXPRESSION "${pattern}'?:? (No such file|file not found)")
    endif()
endfunction()
