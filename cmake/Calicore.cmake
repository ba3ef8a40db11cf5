# Declarations shared by every library of the platform and of the system.
#
#   calicore_platform_library(Name NAMESPACE ns SOURCES ... [LINKS ...] [SQL ...] [SQL_REVISION n] [ADDON])
#   calicore_library(Name NAMESPACE ns SOURCES ... [LINKS ...] [SQL ...] [SQL_REVISION n] [NO_ADDON])
#   calicore_test(Name SOURCES ... LINKS ...)
#
# Libraries that the host loads are written to the manifest in declaration order, which is
# their dependency order. NO_ADDON marks a library that exports no _TaskBuilderAddOn_ (a
# resource library): it is in the manifest all the same, and the loader runs only its start-up.

set_property(GLOBAL PROPERTY CALICORE_MANIFEST "")
set(CALICORE_FRAMEWORK tbgeneric tboledb tbgenlib tbges tbwoormviewer)

function(_calicore_embed_sql target namespace revision)
  set(sql_files ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_sql.cpp)
  set(body "")
  foreach(f IN LISTS sql_files)
    get_filename_component(abs ${f} ABSOLUTE)
    get_filename_component(fname ${f} NAME)
    file(READ ${abs} text)
    string(APPEND body "    {\"${fname}\", R\"__sql__(${text})__sql__\"},\n")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${abs})
  endforeach()
  file(CONFIGURE OUTPUT ${out} CONTENT
"// Generated from the library's sql/ folder.
#include \"tboledb/SqlScripts.h\"

namespace {
const SqlScriptsRegistrar kScripts(\"${namespace}\", ${revision}, {
${body}});
}
")
  target_sources(${target} PRIVATE ${out})
endfunction()

function(_calicore_common target namespace)
  target_compile_definitions(${target} PRIVATE TB_LIBRARY_NAMESPACE="${namespace}")
endfunction()

function(_calicore_add_to_manifest target namespace)
  set_property(GLOBAL APPEND PROPERTY CALICORE_MANIFEST
    "${target}\t$<TARGET_FILE_NAME:${target}>\t${namespace}")
endfunction()

function(calicore_platform_library name)
  cmake_parse_arguments(A "ADDON" "NAMESPACE;SQL_REVISION" "SOURCES;LINKS;SQL" ${ARGN})
  add_library(${name} SHARED ${A_SOURCES})
  _calicore_common(${name} ${A_NAMESPACE})
  target_link_libraries(${name} PUBLIC ${A_LINKS})
  if(A_SQL)
    if(NOT A_SQL_REVISION)
      set(A_SQL_REVISION 1)
    endif()
    _calicore_embed_sql(${name} ${A_NAMESPACE} ${A_SQL_REVISION} ${A_SQL})
  endif()
  if(A_ADDON)
    _calicore_add_to_manifest(${name} ${A_NAMESPACE})
  endif()
endfunction()

function(calicore_library name)
  cmake_parse_arguments(A "NO_ADDON" "NAMESPACE;SQL_REVISION" "SOURCES;LINKS;SQL" ${ARGN})
  # The manifest follows declaration order, so a library comes after those it links.
  foreach(dep IN LISTS A_LINKS)
    if(NOT TARGET ${dep})
      message(FATAL_ERROR "${name} links ${dep}: declare ${dep} first")
    endif()
  endforeach()
  add_library(${name} SHARED ${A_SOURCES})
  _calicore_common(${name} ${A_NAMESPACE})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${name} PUBLIC ${A_LINKS} ${CALICORE_FRAMEWORK})
  if(A_SQL)
    if(NOT A_SQL_REVISION)
      set(A_SQL_REVISION 1)
    endif()
    _calicore_embed_sql(${name} ${A_NAMESPACE} ${A_SQL_REVISION} ${A_SQL})
  endif()
  _calicore_add_to_manifest(${name} ${A_NAMESPACE})
endfunction()

function(calicore_test name)
  cmake_parse_arguments(A "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_definitions(${name} PRIVATE TB_LIBRARY_NAMESPACE="Test.${name}")
  target_link_libraries(${name} PRIVATE ${A_LINKS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${name}."
    PROPERTIES ENVIRONMENT "CALICORE_LIB_DIR=${CMAKE_BINARY_DIR}/lib")
endfunction()

function(calicore_write_manifest)
  get_property(lines GLOBAL PROPERTY CALICORE_MANIFEST)
  list(JOIN lines "\n" content)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/lib/calicore.manifest CONTENT "${content}\n")
endfunction()
