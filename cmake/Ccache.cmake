# Compiling through ccache.
# SUI_CCACHE: ON uses it when installed; IF_FILLED (what CI asks for) only when its cache already
# holds something, because on a clean machine every call is a miss that costs more than a plain
# compile; OFF never. The choice is made once, at the first configure, so that a cache filled
# later does not change every compile command and rebuild the tree.
# The launcher makes the source tree the base directory and leaves the build folder out of the
# hash, so a clone in another folder hits what a build of the same sources put in the cache. The
# unity sources that CMake writes name their files by absolute path, so in another folder they
# miss in ccache's direct mode and hit in its preprocessed mode, which rewrites those paths:
# both modes stay on (ccache's default).
set(SUI_CCACHE ON CACHE STRING "Compile through ccache: ON, IF_FILLED or OFF")
set_property(CACHE SUI_CCACHE PROPERTY STRINGS ON IF_FILLED OFF)
find_program(CCACHE_PROGRAM ccache)

if(NOT DEFINED SUI_CCACHE_IN_USE)
  set(use OFF)
  if(CCACHE_PROGRAM AND SUI_CCACHE STREQUAL "ON")
    set(use ON)
  elseif(CCACHE_PROGRAM AND SUI_CCACHE STREQUAL "IF_FILLED")
    execute_process(COMMAND ${CCACHE_PROGRAM} --print-stats OUTPUT_VARIABLE stats
                    ERROR_QUIET RESULT_VARIABLE failed)
    if(NOT failed AND stats MATCHES "files_in_cache\t([0-9]+)" AND CMAKE_MATCH_1 GREATER 0)
      set(use ON)
    endif()
  endif()
  set(SUI_CCACHE_IN_USE ${use} CACHE INTERNAL "ccache chosen at the first configure")
  message(STATUS "ccache: ${use}")
endif()

if(SUI_CCACHE_IN_USE)
  set(launcher ${CMAKE_BINARY_DIR}/ccache-launch)
  file(CONFIGURE OUTPUT ${launcher} @ONLY CONTENT [[#!/bin/sh
CCACHE_BASEDIR='@CMAKE_SOURCE_DIR@' CCACHE_NOHASHDIR=true exec '@CCACHE_PROGRAM@' "$@"
]])
  file(CHMOD ${launcher} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
       GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()
