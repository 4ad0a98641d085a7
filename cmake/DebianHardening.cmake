# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Thermalog developers
# The release build compiles and links as Debian builds its packages: fortified functions, the
# strong stack protector, a read-only relocation table bound at start (relro, bind-now) and a
# position-independent executable. The flags come from dpkg-buildflags (with every hardening
# feature on), else from the same list written out for systems without dpkg. Optimisation and
# debug flags stay the build type's.
#
# The build's own folders are mapped out of the debug information, so that the program built in
# one folder is byte for byte the program built in another (the stripped program keeps a build id
# computed over that information).
#
# Not for the sanitizer and fuzz builds (they bring their own instrumentation and Debug has no
# optimisation for fortify), nor for cross builds (MinGW has no such linker options).

set(_thermalog_release_types Release RelWithDebInfo MinSizeRel)
if(CMAKE_BUILD_TYPE IN_LIST _thermalog_release_types
   AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CROSSCOMPILING
   AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang"
   AND NOT THERMALOG_SANITIZE AND NOT THERMALOG_FUZZ)
  set(_thermalog_hardening_default ON)
else()
  set(_thermalog_hardening_default OFF)
endif()
option(THERMALOG_HARDENING
       "Build with Debian's hardening flags (dpkg-buildflags) and build folders mapped out of the program"
       ${_thermalog_hardening_default})

if(NOT THERMALOG_HARDENING)
  return()
endif()
if(THERMALOG_SANITIZE OR THERMALOG_FUZZ)
  message(FATAL_ERROR "THERMALOG_HARDENING does not go with THERMALOG_SANITIZE or THERMALOG_FUZZ")
endif()

find_program(THERMALOG_DPKG_BUILDFLAGS dpkg-buildflags)
mark_as_advanced(THERMALOG_DPKG_BUILDFLAGS)

function(_thermalog_buildflags kind out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${THERMALOG_DPKG_BUILDFLAGS} --get ${kind}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

if(THERMALOG_DPKG_BUILDFLAGS)
  _thermalog_buildflags(CPPFLAGS _cpp)
  _thermalog_buildflags(CXXFLAGS _cxx)
  _thermalog_buildflags(LDFLAGS _ld)
else()
  # What dpkg-buildflags gives on Debian 12 with hardening=+all.
  set(_cpp -Wdate-time -D_FORTIFY_SOURCE=2)
  set(_cxx -fstack-protector-strong -Wformat -Werror=format-security)
  set(_ld -Wl,-z,relro -Wl,-z,now)
endif()
# The build type chooses optimisation and debug information; dpkg-buildflags maps the folder it
# was run in, which is the wrong one here: the build's folders are mapped below.
list(FILTER _cxx EXCLUDE REGEX "^(-O[0-9sgz]*|-g[0-9]*|-ffile-prefix-map=.*|-fdebug-prefix-map=.*)$")
set(THERMALOG_HARDENING_COMPILE_OPTIONS ${_cpp} ${_cxx})
set(THERMALOG_HARDENING_LINK_OPTIONS ${_ld})
message(STATUS "Hardening: ${THERMALOG_HARDENING_COMPILE_OPTIONS} ${THERMALOG_HARDENING_LINK_OPTIONS}")

# Fortify needs optimisation: a Debug build of a folder configured for release goes without.
foreach(flag IN LISTS THERMALOG_HARDENING_COMPILE_OPTIONS)
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:${flag}>")
endforeach()
add_link_options(${THERMALOG_HARDENING_LINK_OPTIONS})
# The sources become ./src/..., the build folder ".", and files generated in it keep their path
# inside it, whether the compiler sees absolute paths or, through ccache's base_dir, paths made
# relative to the build folder. GCC checks the maps last given first: the build folder's, often
# inside the source folder, win. ccache leaves these options out of its hash: after changing them,
# build once with CCACHE_RECACHE=1, or objects cached with the old maps come back.
file(RELATIVE_PATH _thermalog_sources_from_build "${PROJECT_BINARY_DIR}" "${PROJECT_SOURCE_DIR}")
string(REGEX REPLACE "/$" "" _thermalog_sources_from_build "${_thermalog_sources_from_build}")
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.")
if(_thermalog_sources_from_build)
  add_compile_options("-ffile-prefix-map=${_thermalog_sources_from_build}=.")
endif()
add_compile_options("-ffile-prefix-map=${PROJECT_BINARY_DIR}=."
                    "-ffile-prefix-map=${PROJECT_BINARY_DIR}/=")

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
