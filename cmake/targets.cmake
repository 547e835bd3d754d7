# Every source in and below the current folder.
function(causeway_collect_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "*.cpp" "*.h")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Makes the current folder the static library causeway_<layer>. The remaining arguments are its
# PUBLIC and PRIVATE dependencies.
function(causeway_add_layer layer)
    causeway_collect_sources(sources)
    add_library(causeway_${layer} STATIC ${sources})
    target_include_directories(causeway_${layer} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(causeway_${layer} ${ARGN})
endfunction()

# Makes the current folder the test program causeway_<layer>_tests. The remaining arguments are
# further libraries to link. CTest runs each test in a process of its own.
function(causeway_add_tests layer)
    causeway_collect_sources(sources)
    add_executable(causeway_${layer}_tests ${sources})
    target_link_libraries(causeway_${layer}_tests
        PRIVATE $<TARGET_NAME_IF_EXISTS:causeway_${layer}> causeway_test_support GTest::gmock_main
                ${ARGN})
    gtest_discover_tests(causeway_${layer}_tests
        TEST_PREFIX "${layer}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES)
endfunction()
