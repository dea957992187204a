# Test and benchmark executables, one to a folder. Both calls take the arguments of velvora_library.

find_package(GTest REQUIRED)
include(GoogleTest)

set(gtest_headers gtest/gtest.h gmock/gmock.h)
velvora_precompiled_header(pch_core_tests LINKS Qt6::Core GTest::gmock HEADERS ${VELVORA_CORE_HEADERS} ${gtest_headers})
velvora_precompiled_header(pch_widgets_tests LINKS Qt6::Widgets GTest::gmock
    HEADERS ${VELVORA_CORE_HEADERS} ${VELVORA_WIDGET_HEADERS} ${gtest_headers})

# The sanitizers make every program several times slower, and the longest tests with them.
set(VELVORA_TEST_TIMEOUT 300 CACHE STRING "Seconds that one test may take")

# tests/dfe/nfe becomes dfe_nfe_tests, carries the label "dfe" and is built by the target tests_of_dfe.
# It links only what it names, so a library that leans on something it does not declare fails here.
function(velvora_tests)
    cmake_parse_arguments(arg "WIDGETS" "" "" ${ARGN})
    velvora_identify_folder()
    velvora_program(${name}_tests ${ARGN})
    if(arg_WIDGETS)
        target_link_libraries(${name}_tests PRIVATE support_main_widgets)
    else()
        target_link_libraries(${name}_tests PRIVATE support_main)
    endif()
    gtest_discover_tests(${name}_tests TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES PROPERTIES LABELS ${area} TIMEOUT ${VELVORA_TEST_TIMEOUT})
    if(NOT TARGET tests_of_${area})
        add_custom_target(tests_of_${area})
    endif()
    add_dependencies(tests_of_${area} ${name}_tests)
endfunction()

# bench/sped becomes bench_sped.
function(velvora_benchmarks)
    velvora_identify_folder()
    velvora_program(bench_${name} ${ARGN})
    target_link_libraries(bench_${name} PRIVATE bench_support)
endfunction()
