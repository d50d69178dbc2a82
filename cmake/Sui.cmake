# Shared build settings and helpers for every folder of the project.

add_library(sui_options INTERFACE)
target_compile_options(sui_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
if(SUI_WERROR)
  target_compile_options(sui_options INTERFACE -Werror)
endif()
if(SUI_SANITIZE)
  target_compile_options(sui_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                               -fno-sanitize-recover=undefined)
  target_link_options(sui_options INTERFACE -fsanitize=address,undefined)
endif()
if(SUI_TSAN)
  target_compile_options(sui_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(sui_options INTERFACE -fsanitize=thread)
endif()
if(SUI_BUILD_FUZZ AND NOT SUI_FUZZ_REPLAY)
  # Instrument every library for coverage-guided fuzzing; the fuzz targets add the driver. (With
  # the replaying main the libraries are built as for any other program.)
  target_compile_options(sui_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined)
  target_link_options(sui_options INTERFACE -fsanitize=address,undefined)
endif()
# Release programs start with less loader work: relative relocations packed (a few kB instead of
# a megabyte of tables, fewer pages touched at start-up; measured 1 MB less resident memory).
if(NOT SUI_SANITIZE AND NOT SUI_TSAN AND (NOT SUI_BUILD_FUZZ OR SUI_FUZZ_REPLAY))
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" SUI_HAS_PACKED_RELOCS)
  if(SUI_HAS_PACKED_RELOCS)
    target_link_options(sui_options INTERFACE
                        $<$<CONFIG:Release,RelWithDebInfo>:-Wl,-O1,-z,pack-relative-relocs>)
  endif()
endif()
target_include_directories(sui_options INTERFACE ${CMAKE_SOURCE_DIR})
# __FILE__ names a file from the source root, so a build in one folder and a clone in another
# compile the same text (and share ccache results); test and error reports stay readable.
target_compile_options(sui_options INTERFACE -fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=)

# sui_add_library(<name> SOURCES ... [DEPS ...])
# A static library of one folder; DEPS are the libraries below it.
function(sui_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    # A folder whose sources are still to come.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE sui_options ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC sui_options ${ARG_DEPS})
endfunction()

# sui_add_test(<name> LABEL <label> SOURCES ... [DEPS ...] [QT])
# One GoogleTest executable; each test case becomes a ctest test carrying the label, or, with
# SUI_WHOLE_TESTS, the executable runs whole as one ctest test (one process start instead of one
# per case). ctest shows the output of a failed executable: each failed case with its messages,
# and the case that was running when a crash or a time-out ended it.
# QT tests run on the offscreen platform, so no display is needed.
function(sui_add_test name)
  cmake_parse_arguments(ARG "QT" "LABEL" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE sui_options ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  # A build that compiles only some test programs (SUI_TEST_PROGRAMS) registers only those, so
  # its ctest runs every test it lists.
  if(SUI_TEST_PROGRAMS AND NOT name IN_LIST SUI_TEST_PROGRAMS)
    return()
  endif()
  if(SUI_WHOLE_TESTS)
    set(env "SUI_TEST=1")
    if(ARG_QT)
      list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABEL}" ENVIRONMENT "${env}"
                                            TIMEOUT 600)
    return()
  endif()
  # One variable only: the discovery script does not carry a list of them.
  set(env "SUI_TEST=1")
  if(ARG_QT)
    set(env "QT_QPA_PLATFORM=offscreen")
  endif()
  gtest_discover_tests(${name}
    PROPERTIES LABELS "${ARG_LABEL}" ENVIRONMENT "${env}" TIMEOUT 120
    DISCOVERY_TIMEOUT 60)
endfunction()
