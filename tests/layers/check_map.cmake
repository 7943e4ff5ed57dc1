# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the folder map of ARCHITECTURE.md, a table with a row
# "| `name/` | ... |" per top-level folder, from the bottom up, against the tree:
#   cmake -D ROOT=<source folder> -P check_map.cmake
#   folders  every top-level folder has a row; hidden folders and those the
#            top .gitignore leaves out ("/name/" lines, "*" as a wildcard),
#            such as build folders, are no part of the map;
#   order    a file includes only headers of its own folder and of folders
#            above it on the map; tests/<folder>/ stands where <folder> does
#            and also reaches tests/ of folders above it, the rest of tests/
#            stands where tests/ does; every test reaches tests/support/;
#   names    a C++ file is named in CamelCase after what it holds, starting
#            with a capital; in tests/, bench/ and fuzz/ programs are named in
#            snake_case; a program's main() is in main.cpp; a stem the map
#            names in backquotes keeps its spelling;
#   words    no file speaks of Schaubild as of a copy.
# Prints every finding and fails when there is one.
cmake_minimum_required(VERSION 3.25)
file(READ ${ROOT}/ARCHITECTURE.md map)

set(findings)

# The rows of the map, in order.
string(REGEX MATCHALL "\n\\| `[^`/]+/` \\|" rows "${map}")
set(folders)
foreach(row ${rows})
  string(REGEX REPLACE "^\n\\| `([^`/]+)/` \\|$" "\\1" folder "${row}")
  list(APPEND folders ${folder})
endforeach()

set(ignored)
if(EXISTS ${ROOT}/.gitignore)
  file(STRINGS ${ROOT}/.gitignore lines REGEX "^/[^/]+/$")
  foreach(line ${lines})
    string(REGEX REPLACE "^/(.*)/$" "\\1" pattern "${line}")
    string(REPLACE "." "\\." pattern "${pattern}")
    string(REPLACE "*" ".*" pattern "${pattern}")
    list(APPEND ignored "^${pattern}(/|$)")
  endforeach()
endif()

# folders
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
  if(NOT left_out AND NOT entry IN_LIST folders)
    list(APPEND findings "folders: ${entry}/ is missing from ARCHITECTURE.md")
  endif()
endforeach()

# The files of the tree, without build folders and this check's own faults.
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/*)
list(FILTER files EXCLUDE REGEX "^\\.|/\\.|^tests/layers/faults/")
foreach(pattern ${ignored})
  list(FILTER files EXCLUDE REGEX "${pattern}")
endforeach()

# level(OUT PATH): where a path stands on the map, and the folder of tests it
# belongs to; -1 when not on it.
function(level out tests_of path)
  set(at -1)
  set(of "")
  if(path MATCHES "^tests/([^/]+)/")
    list(FIND folders ${CMAKE_MATCH_1} at)
    set(of ${CMAKE_MATCH_1})
    if(at EQUAL -1)
      list(FIND folders tests at)
      set(of "")
    endif()
  elseif(path MATCHES "^([^/]+)/")
    list(FIND folders ${CMAKE_MATCH_1} at)
  endif()
  set(${out} ${at} PARENT_SCOPE)
  set(${tests_of} "${of}" PARENT_SCOPE)
endfunction()

set(code ${files})
list(FILTER code INCLUDE REGEX "\\.(h|cpp)$")
foreach(file ${code})
  # order
  level(own own_tests ${file})
  file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
  foreach(line ${lines})
    string(REGEX REPLACE ".*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    level(used used_tests ${header})
    if(used EQUAL -1 OR own EQUAL -1 OR (used_tests AND used_tests STREQUAL own_tests)
        OR (file MATCHES "^tests/" AND header MATCHES "^tests/support/"))
      continue()
    endif()
    if(used GREATER own)
      list(APPEND findings
        "order: ${file} includes ${header}, which the map lists below it")
    endif()
  endforeach()
  # names
  cmake_path(GET file STEM LAST_ONLY stem)
  cmake_path(GET file FILENAME name)
  set(program_folder FALSE)
  if(file MATCHES "^(tests|bench|fuzz)/")
    set(program_folder TRUE)
  endif()
  if(NOT stem MATCHES "^[A-Z][A-Za-z0-9]*$" AND NOT name STREQUAL "main.cpp"
      AND NOT (program_folder AND name MATCHES "^[a-z0-9_]+\\.cpp$"))
    string(FIND "${map}" "`${stem}`" named)
    if(named EQUAL -1)
      list(APPEND findings "names: ${file} is not named as the map says")
    endif()
  endif()
endforeach()

# words; the licence's text is the Free Software Foundation's, not ours.
set(copy "the orig")
string(APPEND copy "inal")
foreach(file ${files})
  if(file STREQUAL "LICENSE")
    continue()
  endif()
  file(STRINGS ${ROOT}/${file} lines REGEX "[Tt][Hh][Ee][ \t]+[Oo][Rr][Ii][Gg]")
  foreach(line ${lines})
    string(TOLOWER "${line}" line)
    string(FIND "${line}" "${copy}" at)
    if(NOT at EQUAL -1)
      list(APPEND findings "words: ${file} speaks of ${copy}")
      break()
    endif()
  endforeach()
endforeach()

foreach(finding ${findings})
  message("${finding}")
endforeach()
if(findings)
  message(FATAL_ERROR "The map of ARCHITECTURE.md does not hold.")
endif()
