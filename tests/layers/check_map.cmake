# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a top-level folder of the project is missing from the folder map
# of its ARCHITECTURE.md, a table with a row "| `name/` | ... |" per folder:
#   cmake -D ROOT=<source folder> -P check_map.cmake
# Hidden folders and those that the top .gitignore leaves out ("/name/"
# lines, "*" as a wildcard), such as build folders, are no part of the map.
cmake_minimum_required(VERSION 3.25)
file(READ ${ROOT}/ARCHITECTURE.md map)

set(ignored)
if(EXISTS ${ROOT}/.gitignore)
  file(STRINGS ${ROOT}/.gitignore lines REGEX "^/[^/]+/$")
  foreach(line ${lines})
    string(REGEX REPLACE "^/(.*)/$" "\\1" pattern "${line}")
    string(REPLACE "." "\\." pattern "${pattern}")
    string(REPLACE "*" ".*" pattern "${pattern}")
    list(APPEND ignored "^${pattern}$")
  endforeach()
endif()

set(missing FALSE)
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${ROOT} ${ROOT}/*)
foreach(entry ${entries})
  if(NOT IS_DIRECTORY ${ROOT}/${entry} OR entry MATCHES "^\\.")
    continue()
  endif()
  set(left_out FALSE)
  foreach(pattern ${ignored})
    if(entry MATCHES "${pattern}")
      set(left_out TRUE)
    endif()
  endforeach()
  string(FIND "${map}" "\n| `${entry}/` |" at)
  if(NOT left_out AND at EQUAL -1)
    message("${entry}/ is missing from ARCHITECTURE.md")
    set(missing TRUE)
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "The folder map is out of date.")
endif()
