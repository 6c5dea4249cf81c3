# Tests and benchmarks: programs linked against the shared library, as a host is.

find_package(Qt5 REQUIRED COMPONENTS Test)

add_library(zcl_program_settings INTERFACE)
target_link_libraries(zcl_program_settings INTERFACE zcl_warnings ${ZCL_QT_TARGETS} Qt5::Test)
zcl_add_precompiled_header(zcl_program_pch <QtWidgets> <QtTest> <algorithm> <cmath> <functional> <memory> <vector>)
target_link_libraries(zcl_program_pch PRIVATE zcl_program_settings)

function(zcl_use_program_settings target)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
    target_link_libraries(${target} PRIVATE zcl_program_settings)
    target_precompile_headers(${target} REUSE_FROM zcl_program_pch)
    # Qt Test defines QT_TESTCASE_BUILDDIR as an absolute path, which would keep checkouts from sharing a cache.
    get_target_property(definitions Qt5::Test INTERFACE_COMPILE_DEFINITIONS)
    list(FILTER definitions EXCLUDE REGEX QT_TESTCASE_BUILDDIR)
    set_property(TARGET Qt5::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS ${definitions})
endfunction()

# zcl_add_test(<name> [X11] [SOURCES <file>...] [LIBRARIES <target>...] [FUNCTIONS <function>...])
# Builds tst_<name> from tst_<name>.cpp and the further sources. It runs in its source folder, with a home and a
# temporary folder of its own, offscreen or, with X11, on an X server of its own under a window manager; with
# FUNCTIONS, only those test functions run.
function(zcl_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg X11 "" "SOURCES;LIBRARIES;FUNCTIONS")
    add_executable(tst_${name} tst_${name}.cpp ${arg_SOURCES})
    zcl_use_program_settings(tst_${name})
    target_link_libraries(tst_${name} PRIVATE ZCLGui zcl_test_support ${arg_LIBRARIES})
    if(arg_X11)
        set(display --x11)
    endif()
    add_test(NAME ${name}
        COMMAND ${PROJECT_SOURCE_DIR}/tests/support/isolated ${display} $<TARGET_FILE:tst_${name}> ${arg_FUNCTIONS}
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600 ENVIRONMENT ZCL_PYTHON=${ZCL_PYTHON})
    # Real input races with the window manager and with Qt's focus timers when the machine is busy.
    set_tests_properties(${name} PROPERTIES RUN_SERIAL ${arg_X11})
endfunction()

# zcl_add_benchmark(<name> <source>...): builds bench_<name>, which `./dev bench <name>` runs.
function(zcl_add_benchmark name)
    add_executable(bench_${name} ${ARGN})
    zcl_use_program_settings(bench_${name})
    target_link_libraries(bench_${name} PRIVATE ZCLGui)
    add_dependencies(benchmarks bench_${name})
endfunction()
