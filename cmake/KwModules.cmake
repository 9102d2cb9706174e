# Helpers that give every module of the project the same shape.

# kw_add_module(<target> OUTPUT <dll name without .dll> EXPORT_DEFINE <macro>
#               SOURCES ... [INCLUDE <public include dir>] [LINKS ...])
# A DLL whose exported classes are marked by <macro> while it is built.
function(kw_add_module target)
  cmake_parse_arguments(ARG "" "OUTPUT;EXPORT_DEFINE;INCLUDE" "SOURCES;LINKS" ${ARGN})
  add_library(${target} SHARED ${ARG_SOURCES})
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME "${ARG_OUTPUT}" IMPORT_PREFIX "lib")
  target_compile_definitions(${target} PRIVATE ${ARG_EXPORT_DEFINE})
  if(ARG_INCLUDE)
    target_include_directories(${target} PUBLIC "${ARG_INCLUDE}")
  endif()
  if(ARG_LINKS)
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  endif()
endfunction()

# kw_add_test(<name> SOURCES ... [LINKS ...])
# A GoogleTest program run by CTest under Wine.
function(kw_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE kw_test_support ${ARG_LINKS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 120)
endfunction()
