# SPDX-License-Identifier: GPL-3.0-or-later
# Fails naming every source file of the project whose head lacks the licence's
# SPDX line:
#   cmake -D ROOT=<source folder> -P check_licence.cmake
# Source files are the C++ (*.cpp, *.h), CMake (CMakeLists.txt, *.cmake) and
# shell (*.sh) files; the line is "// SPDX-License-Identifier: GPL-3.0-or-later"
# in C++ and the same after "# " in the others, the file's first line or the
# one after its "#!" line. Hidden and build* folders at the top are no source,
# nor are the checks' fault trees in tests/layers/faults/.
cmake_minimum_required(VERSION 3.25)
set(tag "SPDX-License-Identifier: GPL-3.0-or-later")

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${ROOT}
  ${ROOT}/*.cpp ${ROOT}/*.h ${ROOT}/*.sh ${ROOT}/*.cmake ${ROOT}/CMakeLists.txt)
list(FILTER files EXCLUDE REGEX "^(build|\\.)|^tests/layers/faults/")

set(missing FALSE)
foreach(file ${files})
  if(file MATCHES "\\.(cpp|h)$")
    set(line "// ${tag}")
  else()
    set(line "# ${tag}")
  endif()
  file(READ ${ROOT}/${file} head LIMIT 512)
  if(head MATCHES "^#![^\n]*\n")
    string(LENGTH "${CMAKE_MATCH_0}" skip)
    string(SUBSTRING "${head}" ${skip} -1 head)
  endif()
  string(FIND "${head}" "${line}\n" at)
  if(NOT at EQUAL 0)
    message("${file} lacks the line \"${line}\" at its head")
    set(missing TRUE)
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "Source files without the licence's SPDX line.")
endif()
