# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Thermalog developers
# Neither view builds on the other: the window's library reaches the command line's through no
# chain of links, and the command line's reaches neither the window nor Qt. Only the entry (main)
# links both. Run with -DTARGETS=a|b|... and -DLINKS_<target>=x|y|... (the target's own links),
# and -DWINDOW_SOURCES=<folder of the window's sources>.
cmake_minimum_required(VERSION 3.21)
string(REPLACE "|" ";" targets "${TARGETS}")

# Every target reached from `start` through links, itself left out.
function(reached start out)
  set(seen)
  set(queue ${start})
  while(queue)
    list(POP_FRONT queue current)
    string(REPLACE "|" ";" links "${LINKS_${current}}")
    foreach(link IN LISTS links)
      # A private link of an interface library reads $<LINK_ONLY:name>.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(link AND NOT link IN_LIST seen)
        list(APPEND seen ${link})
        if(link IN_LIST targets)
          list(APPEND queue ${link})
        endif()
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

set(faults)
reached(thermalog_qt window)
if(thermalog_cli IN_LIST window)
  list(APPEND faults "the window's library reaches the command line's")
endif()
reached(thermalog_cli commandLine)
foreach(link IN LISTS commandLine)
  if(link STREQUAL "thermalog_qt" OR link STREQUAL "thermalog_gui" OR link MATCHES "^Qt")
    list(APPEND faults "the command line's library links ${link}")
  endif()
endforeach()
# The window's own sources include nothing of the command line; the entry, which starts either,
# is not the window's.
file(GLOB sources "${WINDOW_SOURCES}/*.h" "${WINDOW_SOURCES}/*.cpp")
foreach(source IN LISTS sources)
  get_filename_component(name "${source}" NAME)
  if(NOT name STREQUAL "main.cpp")
    file(STRINGS "${source}" includes REGEX "^#include \"cli/")
    if(includes)
      list(APPEND faults "${name}: ${includes}")
    endif()
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " shown)
  message(FATAL_ERROR "views linked together:\n  ${shown}")
endif()
message(STATUS "the window and the command line are apart")
