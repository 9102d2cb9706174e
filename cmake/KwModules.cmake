# Helpers that give every module of the project the same shape.

include(GenerateExportHeader)

# The generated export headers of all modules, one folder per module below
# it (<grid/export.h>, <frame/export.h>, ...); hosts add it to their include
# path beside the modules' own include folders.
set(KW_EXPORT_INCLUDE_DIR "${CMAKE_BINARY_DIR}/include")

# kw_export_header(<target> MACRO <name>_API DEFINE <build define> HEADER <path>)
# Generates the header (HEADER below KW_EXPORT_INCLUDE_DIR) that defines the
# marking macro of a module's exported names: dllexport while <target> is
# compiled (it gets <build define>), empty in a program that links the
# module's objects straight in (it defines <name>_STATIC_DEFINE), and
# dllimport everywhere else.
function(kw_export_header target)
  cmake_parse_arguments(ARG "" "MACRO;DEFINE;HEADER" "" ${ARGN})
  string(REGEX REPLACE "_API$" "" base "${ARG_MACRO}")
  set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "${ARG_DEFINE}")
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "OBJECT_LIBRARY")
    # Only shared libraries get their DEFINE_SYMBOL from CMake.
    target_compile_definitions(${target} PRIVATE "${ARG_DEFINE}")
  endif()
  generate_export_header(${target} BASE_NAME "${base}" EXPORT_MACRO_NAME "${ARG_MACRO}"
                         EXPORT_FILE_NAME "${KW_EXPORT_INCLUDE_DIR}/${ARG_HEADER}")
  target_include_directories(${target} PUBLIC "${KW_EXPORT_INCLUDE_DIR}")
endfunction()

# kw_add_module(<target> OUTPUT <dll name without .dll> EXPORT_MACRO <name>_API
#               EXPORT_DEFINE <build define> SOURCES ... [INCLUDE <public include dir>] [LINKS ...])
# A DLL whose exported names are marked by EXPORT_MACRO, defined in the
# generated <folder>/export.h (the folder of the module's list, such as grid).
function(kw_add_module target)
  cmake_parse_arguments(ARG "" "OUTPUT;EXPORT_MACRO;EXPORT_DEFINE;INCLUDE" "SOURCES;LINKS" ${ARGN})
  add_library(${target} SHARED ${ARG_SOURCES})
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME "${ARG_OUTPUT}" IMPORT_PREFIX "lib")
  get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  kw_export_header(${target} MACRO ${ARG_EXPORT_MACRO} DEFINE ${ARG_EXPORT_DEFINE} HEADER ${folder}/export.h)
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
  target_link_libraries(${name} PRIVATE kw_test_main ${ARG_LINKS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 120)
endfunction()
