cmake_minimum_required(VERSION 3.25)
# Writes one library's list of component types: a function that registers
# every class declared with GF_COMPONENT(...) in the library's headers, after
# registering the types of the libraries it links. Run at build time by the
# step gf_component_types() in Targets.cmake adds:
#
#   cmake -DGF_HEADERS=<file naming the library's headers, one a line>
#         -DGF_DIR=src/game -DGF_SRC_ROOT=<absolute src/> -DGF_FUNCTION=registerGameTypes
#         -DGF_HEADER=game/ComponentTypes.h -DGF_DEPS=<header=function,...> -DGF_OUT=<.cpp>
#         -P ComponentTypes.cmake
#
# The file is rewritten only when its text changes. A class this script cannot
# name from another file (a nested class, one in an anonymous namespace) stops
# the build with its name; classes declared in a .cpp are not listed (no other
# file can name them) and register only through their own static initialiser.

foreach(var GF_HEADERS GF_DIR GF_SRC_ROOT GF_FUNCTION GF_HEADER GF_OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "ComponentTypes.cmake: ${var} is not set")
  endif()
endforeach()

# gf_component_classes(FILE OUT): OUT gets "qualified-name|name" for every
# GF_COMPONENT(name, ...) in FILE. Comments, string and character literals and
# preprocessor lines are skipped; braces are counted to know the namespace.
function(gf_component_classes file out)
  file(READ "${file}" text)
  string(REPLACE "\r" "" text "${text}")
  string(REGEX REPLACE "\\\\\n" " " text "${text}")  # continued lines
  # Characters that would split or group CMake list items.
  string(REPLACE ";" " " text "${text}")
  string(REPLACE "[" " " text "${text}")
  string(REPLACE "]" " " text "${text}")
  # Escapes, so that literals end at their closing quote.
  string(REPLACE "\\\\" "" text "${text}")
  string(REPLACE "\\\"" "" text "${text}")
  string(REPLACE "\\'" "" text "${text}")
  set(text "\n${text}")

  set(id "[A-Za-z_][A-Za-z_0-9]*")
  set(ws "[ \t\n]*")
  set(token_re "/\\*([^*]|\\*+[^*/])*\\*+/") # block comment
  string(APPEND token_re "|//[^\n]*") # line comment
  string(APPEND token_re "|\"[^\"\n]*\"") # string literal
  string(APPEND token_re "|'[^'\n]*'") # character literal
  string(APPEND token_re "|\n[ \t]*#[^\n]*") # preprocessor line
  string(APPEND token_re "|namespace${ws}[A-Za-z_0-9:]*${ws}{")
  string(APPEND token_re "|GF_COMPONENT${ws}\\(${ws}${id}")
  string(APPEND token_re "|[{}]")
  string(REGEX MATCHALL "${token_re}" tokens "${text}")

  set(stack)  # "ns:NAME" for a namespace, "{" for any other brace
  set(found)
  foreach(tok IN LISTS tokens)
    if(tok STREQUAL "{")
      list(APPEND stack "{")
    elseif(tok STREQUAL "}")
      list(LENGTH stack depth)
      if(depth EQUAL 0)
        message(FATAL_ERROR "${file}: unbalanced '}' (cannot list its component types)")
      endif()
      list(POP_BACK stack)
    elseif(tok MATCHES "^namespace${ws}([A-Za-z_0-9:]*)${ws}{$")
      if(CMAKE_MATCH_1 STREQUAL "")
        list(APPEND stack "ns:(anonymous)")
      else()
        list(APPEND stack "ns:${CMAKE_MATCH_1}")
      endif()
    elseif(tok MATCHES "^GF_COMPONENT${ws}\\(${ws}(${id})$")
      set(name "${CMAKE_MATCH_1}")
      # Expected: namespaces, then the class body.
      list(LENGTH stack depth)
      set(qualified "")
      set(ok FALSE)
      if(depth GREATER 0)
        list(GET stack -1 body)
        list(POP_BACK stack)  # restored below
        set(ok TRUE)
        foreach(entry IN LISTS stack)
          if(entry STREQUAL "{" OR entry STREQUAL "ns:(anonymous)")
            set(ok FALSE)
          else()
            string(SUBSTRING "${entry}" 3 -1 ns)
            string(APPEND qualified "::${ns}")
          endif()
        endforeach()
        list(APPEND stack "${body}")
        if(NOT body STREQUAL "{")
          set(ok FALSE)
        endif()
      endif()
      if(NOT ok)
        message(FATAL_ERROR "${file}: component type ${name} cannot be named from another file "
                            "(declare it at namespace scope, outside any anonymous namespace)")
      endif()
      list(APPEND found "${qualified}::${name}|${name}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

file(STRINGS "${GF_HEADERS}" headers)

set(includes)
set(calls)
set(seen)
foreach(header IN LISTS headers)
  gf_component_classes("${header}" classes)
  if(NOT classes)
    continue()
  endif()
  file(RELATIVE_PATH rel "${GF_SRC_ROOT}" "${header}")
  string(APPEND includes "#include \"${rel}\"\n")
  foreach(entry IN LISTS classes)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 qualified)
    list(GET parts 1 name)
    if(name IN_LIST seen)
      message(FATAL_ERROR "${header}: component type ${name} is declared twice in ${GF_DIR}/")
    endif()
    list(APPEND seen "${name}")
    string(APPEND calls "    TypeRegistry::addLazy(\"${name}\", &${qualified}::staticType);\n")
  endforeach()
endforeach()

set(dep_includes)
set(dep_calls)
string(REPLACE "," ";" deps "${GF_DEPS}")
foreach(dep IN LISTS deps)
  string(REPLACE "=" ";" parts "${dep}")
  list(GET parts 0 dep_header)
  list(GET parts 1 dep_function)
  string(APPEND dep_includes "#include \"${dep_header}\"\n")
  string(APPEND dep_calls "    ${dep_function}();\n")
endforeach()

set(content "// Generated by cmake/ComponentTypes.cmake from the headers of ${GF_DIR}/
// that declare GF_COMPONENT(...); rebuilt when one of them changes. Do not edit.
#include \"${GF_HEADER}\"

${dep_includes}
#include \"platform/core/Reflect.h\"

${includes}
namespace gf {

void ${GF_FUNCTION}() {
  static const bool done = [] {
${dep_calls}${calls}    return true;
  }();
  (void)done;
}

}  // namespace gf
")

if(EXISTS "${GF_OUT}")
  file(READ "${GF_OUT}" old)
  if(old STREQUAL content)
    return()
  endif()
endif()
file(WRITE "${GF_OUT}" "${content}")
