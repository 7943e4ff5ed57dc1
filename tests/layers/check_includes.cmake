# Checks the layers of the code by its #include lines, following the quoted
# includes into the project's own headers:
#   cmake -D ROOT=<source folder> -D SOURCES=<manifest> -P check_includes.cmake
# The manifest (or -D) sets three lists of source files, relative to ROOT:
#   evaluator  may include nothing of the project outside evaluator/ but the
#              decimal separator;
#   qt_free    may include no Qt header;
#   plot       may include nothing of main/, bisection/ or listeditor/.
# Prints every include that breaks a rule and fails when there is one.
cmake_minimum_required(VERSION 3.25)
if(SOURCES)
  include(${SOURCES})
endif()

set(faults)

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
        set(bad FALSE)
        if(rule STREQUAL "evaluator")
          if(quoted AND NOT header MATCHES "^evaluator/" AND NOT header STREQUAL "platform/DecimalSeparator.h")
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
        endif()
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

check(evaluator ${evaluator})
check(qt_free ${qt_free})
check(plot ${plot})

list(REMOVE_DUPLICATES faults)
foreach(fault ${faults})
  message("${fault}")
endforeach()
if(faults)
  message(FATAL_ERROR "Includes across the layers.")
endif()
