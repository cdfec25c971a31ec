# corvex_library(<name> <folder> [DEPS <targets>...])
# A static library of every .cpp below <folder>, named corvex_<name> with the alias corvex::<name>.
# Headers are included from src/ ("platform/Clock.h") and from the project root ("sim/Board.h").
function(corvex_library name folder)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    if(NOT sources)
        # A library whose folder has no code yet still links, so the group stays stable.
        set(sources ${PROJECT_BINARY_DIR}/corvex_empty.cpp)
        if(NOT EXISTS ${sources})
            file(WRITE ${sources} "")
        endif()
    endif()
    add_library(corvex_${name} STATIC ${sources})
    add_library(corvex::${name} ALIAS corvex_${name})
    target_include_directories(corvex_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(corvex_${name} PRIVATE -Wall -Wextra)
    if(ARG_DEPS)
        target_link_libraries(corvex_${name} PUBLIC ${ARG_DEPS})
    endif()
endfunction()

# corvex_test(<name> <folder> [DEPS <targets>...])
# One GoogleTest program of every .cpp below tests/<folder>, registered with ctest.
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
