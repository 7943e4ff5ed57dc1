# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the layers of the code by its #include lines, following the quoted
# includes into the project's own headers:
#   cmake -D ROOT=<source folder> -D SOURCES=<manifest> -P check_includes.cmake
# The manifest (or -D) sets a list of source files per rule, relative to ROOT.
# What the sources reach, their headers' headers included:
#   evaluator  may include nothing of the project outside evaluator/ but the
#              decimal separator and the text literals;
#   qt_free    may include no Qt header;
#   plot       may include nothing of main/, bisection/ or listeditor/;
#   contracts  may include nothing of the project but contracts/, evaluator/
#              and platform/;
#   export     may include nothing of main/, bisection/, listeditor/ or
#              placement/, nor the graph window (plot/Unit2.h).
# Who may include a folder, whoever reaches it:
#   raster     raster/ is included only by raster/, the graph window
#              (plot/Unit2.*), export/, bench/ and the tests of these;
#   placement  placement/ is included only by placement/ and the four windows
#              (main/Unit1.*, plot/Unit2.*, bisection/Unit4.*,
#              listeditor/Unit3.*) and their folders' tests.
# Prints every include that breaks a rule and fails when there is one.
cmake_minimum_required(VERSION 3.25)
if(SOURCES)
  include(${SOURCES})
endif()

set(faults)

# breaks(OUT RULE FILE HEADER QUOTED): whether FILE's include of HEADER breaks RULE.
function(breaks out rule file header quoted)
  set(bad FALSE)
  if(rule STREQUAL "evaluator")
    if(quoted AND NOT header MATCHES "^evaluator/|^platform/(DecimalSeparator|Cp1252Literal)\\.h$")
      set(bad TRUE)
    endif()
  elseif(rule STREQUAL "qt_free")
    if(NOT quoted AND header MATCHES "^[Qq]")
      set(bad TRUE)
    endif()
  elseif(rule STREQUAL "plot")
    if(quoted AND header MATCHES "^(main|bisection|listeditor)/")
      set(bad TRUE)
    endif()
  elseif(rule STREQUAL "contracts")
    if(quoted AND NOT header MATCHES "^(contracts|evaluator|platform)/")
      set(bad TRUE)
    endif()
  elseif(rule STREQUAL "export")
    if(quoted AND (header MATCHES "^(main|bisection|listeditor|placement)/" OR header STREQUAL "plot/Unit2.h"))
      set(bad TRUE)
    endif()
  elseif(rule STREQUAL "raster")
    if(quoted AND header MATCHES "^raster/"
        AND NOT file MATCHES "^(tests/)?(raster|export|bench)/|^plot/Unit2\\.|^tests/plot/")
      set(bad TRUE)
    endif()
  elseif(rule STREQUAL "placement")
    if(quoted AND header MATCHES "^placement/" AND NOT file MATCHES
        "^placement/|^(main/Unit1|plot/Unit2|bisection/Unit4|listeditor/Unit3)\\.|^tests/(main|plot|bisection|listeditor)/")
      set(bad TRUE)
    endif()
  endif()
  set(${out} ${bad} PARENT_SCOPE)
endfunction()

# check(RULE SOURCE...): follows the includes of each source and notes those
# that RULE forbids; a header is read once, for the first source reaching it.
function(check rule)
  set(seen)
  foreach(source ${ARGN})
    set(todo ${source})
    while(todo)
      list(POP_FRONT todo file)
      if(file IN_LIST seen OR NOT EXISTS ${ROOT}/${file})
        continue()
      endif()
      list(APPEND seen ${file})
      file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include")
      foreach(line ${lines})
        if(NOT line MATCHES "include[ \t]*([<\"])([^>\"]+)")
          continue()
        endif()
        set(header ${CMAKE_MATCH_2})
        set(quoted FALSE)
        if(CMAKE_MATCH_1 STREQUAL "\"")
          set(quoted TRUE)
          list(APPEND todo ${header})
        endif()
        breaks(bad ${rule} ${file} ${header} ${quoted})
        if(bad)
          set(fault "${rule}: ${file} includes ${header}")
          if(NOT file STREQUAL source)
            string(APPEND fault " (reached from ${source})")
          endif()
          list(APPEND faults "${fault}")
        endif()
      endforeach()
    endwhile()
  endforeach()
  set(faults ${faults} PARENT_SCOPE)
endfunction()

foreach(rule evaluator qt_free plot contracts export raster placement)
  check(${rule} ${${rule}})
endforeach()

list(REMOVE_DUPLICATES faults)
foreach(fault ${faults})
  message("${fault}")
endforeach()
if(faults)
  message(FATAL_ERROR "Includes across the layers.")
endif()
