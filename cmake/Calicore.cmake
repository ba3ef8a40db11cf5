# Declarations shared by every library of the platform and of the system.
#
#   calicore_platform_library(Name NAMESPACE ns SOURCES ... [LINKS ...] [SQL ...] [SQL_REVISION n] [ADDON])
#   calicore_library(Name NAMESPACE ns SOURCES ... [LINKS ...] [SQL ...] [SQL_REVISION n] [NO_ADDON])
#   calicore_test(Name SOURCES ... LINKS ... [PRECOMPILE header...])
#   calicore_build_settings(Target LIBRARY|PLATFORM|TEST|PROGRAM [PRECOMPILE header...])
#
#   calicore_write_manifest(LOAD_ORDER library...)
#
# Libraries that the host loads are written to the manifest: the platform's in declaration
# order, then the system's in the load order the top CMakeLists.txt gives, which is also the
# order their client documents attach to a host document; each library comes after those it
# links. NO_ADDON marks a library that exports no _TaskBuilderAddOn_ (a resource library): it is
# in the manifest all the same, and the loader runs only its start-up.

set_property(GLOBAL PROPERTY CALICORE_MANIFEST "")
set_property(GLOBAL PROPERTY CALICORE_SYSTEM_LIBRARIES "")

# --- Build time -----------------------------------------------------------------------------
# Most of a unit's time goes into parsing the standard headers (and, in tests, GoogleTest and
# GoogleMock), not our own code. Two things keep that down as the project grows:
#
# - Unity builds: the .cpp files of each target are compiled in batches, so the headers are
#   parsed once per batch. A change to one file rebuilds its batch only. The files stay one
#   class per file; file-local helpers of one target must therefore have distinct names.
# - Precompiled headers, shared: the standard headers (and GoogleTest/GoogleMock for tests)
#   are compiled once per kind of target by a small target of its own, and reused by every
#   target of that kind. GCC accepts a precompiled header only when the flags that shape the
#   code match (optimisation level, -fPIC or -fPIE, and the same value for every macro both
#   define), so there is one per kind: platform libraries, system libraries, test programs.
#   The donor targets define no TB_LIBRARY_NAMESPACE, so each library keeps its own.
#
# ccache caches both (the top CMakeLists.txt sets its sloppiness). CALICORE_UNITY_BUILD=OFF
# builds file by file, for finding a missing include.
option(CALICORE_UNITY_BUILD "Compile each target's sources in batches" ON)
if(NOT CALICORE_UNITY_BATCH_SIZE)
  set(CALICORE_UNITY_BATCH_SIZE 16)  # at most this many source files per batch
endif()

# The batches are written here rather than by CMake's UNITY_BUILD, which includes each file
# by its absolute path: a batch that names "qvserver/dbl/TRVuoti.cpp" reads the same in
# every clone, so ccache serves a clone in another folder too. Generated sources (in the
# build folder) are compiled on their own.
function(_calicore_unity target)
  if(NOT CALICORE_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(batched "")
  set(includes "")
  foreach(src IN LISTS sources)
    get_filename_component(abs "${src}" ABSOLUTE)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${abs})
    string(FIND "${abs}" "${CMAKE_BINARY_DIR}/" in_build)
    if(NOT abs MATCHES "\\.cpp$" OR rel MATCHES "^\\.\\./" OR in_build EQUAL 0)
      continue()
    endif()
    list(APPEND batched ${abs})
    list(APPEND includes "#include \"${rel}\"")
  endforeach()
  # As few batches as the size allows, of even sizes.
  list(LENGTH includes total)
  if(total EQUAL 0)
    return()
  endif()
  math(EXPR count "(${total} + ${CALICORE_UNITY_BATCH_SIZE} - 1) / ${CALICORE_UNITY_BATCH_SIZE}")
  set(batches "")
  foreach(n RANGE 1 ${count})
    math(EXPR first "${total} * (${n} - 1) / ${count}")
    math(EXPR size "${total} * ${n} / ${count} - ${first}")
    list(SUBLIST includes ${first} ${size} batch)
    list(JOIN batch "\n" body)
    math(EXPR index "${n} - 1")
    set(out ${CMAKE_CURRENT_BINARY_DIR}/unity/${target}_${index}.cpp)
    file(CONFIGURE OUTPUT ${out} CONTENT "// Generated: a unity batch of ${target}.\n${body}\n")
    list(APPEND batches ${out})
  endforeach()
  set_source_files_properties(${batched} PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${batches})
endfunction()

# Test programs: fast enough at -Og, and much cheaper to compile than at -O2. Under the
# sanitizers everything is built at -O1, which the sanitizers' checks need to stay quick.
if(CALICORE_SANITIZE)
  set(CALICORE_TEST_OPTIMIZE -O1)
else()
  set(CALICORE_TEST_OPTIMIZE -Og)
endif()


set(CALICORE_PCH_HEADERS
  <algorithm> <cstddef> <cstdint> <functional> <initializer_list> <map> <memory> <optional>
  <set> <stdexcept> <string> <string_view> <utility> <variant> <vector>)
set(CALICORE_TEST_PCH_HEADERS ${CALICORE_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

# The target that compiles one kind's precompiled header, from an empty source.
function(_calicore_pch_donor kind)
  set(name calicore_pch_${kind})
  set(src ${CMAKE_BINARY_DIR}/calicore_pch/${kind}.cpp)
  file(CONFIGURE OUTPUT ${src} CONTENT "// Holds the precompiled header of the ${kind} targets.\n")
  add_library(${name} OBJECT ${src})
  if(kind STREQUAL "test")
    # Test programs are executables: -fPIE, as CMake gives them.
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${name} PRIVATE -fPIE ${CALICORE_TEST_OPTIMIZE})
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock)
    target_precompile_headers(${name} PRIVATE ${CALICORE_TEST_PCH_HEADERS})
  else()
    if(kind STREQUAL "library")
      set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden
                                               VISIBILITY_INLINES_HIDDEN ON)
    endif()
    target_precompile_headers(${name} PRIVATE ${CALICORE_PCH_HEADERS})
  endif()
endfunction()

foreach(kind IN ITEMS platform library test)
  _calicore_pch_donor(${kind})
endforeach()

# The build settings of a target of one kind: PLATFORM (a platform shared library), LIBRARY
# (a system library: hidden visibility), TEST (a test program) or PROGRAM (an executable of
# its own). PRECOMPILE adds headers that only this target uses much (a JSON library, say):
# the target then compiles a precompiled header of its own instead of sharing one.
function(calicore_build_settings target kind)
  cmake_parse_arguments(A "" "" "PRECOMPILE" ${ARGN})
  _calicore_unity(${target})
  if(kind STREQUAL "LIBRARY")
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden
                                                VISIBILITY_INLINES_HIDDEN ON)
  endif()
  if(kind STREQUAL "TEST")
    target_compile_options(${target} PRIVATE ${CALICORE_TEST_OPTIMIZE})
    set(headers ${CALICORE_TEST_PCH_HEADERS})
  else()
    set(headers ${CALICORE_PCH_HEADERS})
  endif()
  if(A_PRECOMPILE OR kind STREQUAL "PROGRAM")
    target_precompile_headers(${target} PRIVATE ${headers} ${A_PRECOMPILE})
  else()
    string(TOLOWER ${kind} donor)
    target_precompile_headers(${target} REUSE_FROM calicore_pch_${donor})
  endif()
endfunction()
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

# The bitmaps res/ID.bmp of the current folder, built into a generated source as the library's
# resources; its path goes to `out_var`, for the library's SOURCES.
function(calicore_embed_bitmaps out_var name)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${name}Resources.cpp)
  set(body "")
  foreach(id IN LISTS ARGN)
    set(file ${CMAKE_CURRENT_SOURCE_DIR}/res/${id}.bmp)
    file(READ ${file} hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(APPEND body "const unsigned char kBitmap${id}[] = {${bytes}};\n"
      "const LibraryBitmapRegistrar kRegistrar${id}(TB_LIBRARY_NAMESPACE, ${id}, kBitmap${id});\n")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  endforeach()
  file(CONFIGURE OUTPUT ${out} CONTENT
"// Generated from the bitmaps of res/: the library's resources.
#include \"tbgenlib/LibraryBitmaps.h\"

namespace {
${body}}
")
  set(${out_var} ${out} PARENT_SCOPE)
endfunction()

function(_calicore_common target namespace)
  target_compile_definitions(${target} PRIVATE TB_LIBRARY_NAMESPACE="${namespace}")
endfunction()

function(_calicore_add_to_manifest target namespace)
  set_property(GLOBAL APPEND PROPERTY CALICORE_MANIFEST ${target})
  set_property(GLOBAL PROPERTY CALICORE_MANIFEST_LINE_${target}
    "${target}\t$<TARGET_FILE_NAME:${target}>\t${namespace}")
endfunction()

function(calicore_platform_library name)
  cmake_parse_arguments(A "ADDON" "NAMESPACE;SQL_REVISION" "SOURCES;LINKS;SQL" ${ARGN})
  add_library(${name} SHARED ${A_SOURCES})
  _calicore_common(${name} ${A_NAMESPACE})
  calicore_build_settings(${name} PLATFORM)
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
  # What it links is checked against the load order once every library is declared.
  set_property(GLOBAL APPEND PROPERTY CALICORE_SYSTEM_LIBRARIES ${name})
  set_property(GLOBAL PROPERTY CALICORE_LINKS_${name} "${A_LINKS}")
  add_library(${name} SHARED ${A_SOURCES})
  _calicore_common(${name} ${A_NAMESPACE})
  calicore_build_settings(${name} LIBRARY)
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
  cmake_parse_arguments(A "" "" "SOURCES;LINKS;PRECOMPILE" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_definitions(${name} PRIVATE TB_LIBRARY_NAMESPACE="Test.${name}")
  calicore_build_settings(${name} TEST PRECOMPILE ${A_PRECOMPILE})
  target_link_libraries(${name} PRIVATE ${A_LINKS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${name}."
    PROPERTIES ENVIRONMENT "CALICORE_LIB_DIR=${CMAKE_BINARY_DIR}/lib")
endfunction()

function(calicore_write_manifest)
  cmake_parse_arguments(A "" "" "LOAD_ORDER" ${ARGN})
  get_property(declared GLOBAL PROPERTY CALICORE_MANIFEST)
  get_property(system GLOBAL PROPERTY CALICORE_SYSTEM_LIBRARIES)
  set(order "")
  foreach(library IN LISTS declared)
    if(NOT library IN_LIST system)
      list(APPEND order ${library})
    elseif(NOT library IN_LIST A_LOAD_ORDER)
      message(FATAL_ERROR "${library} is missing from the load order")
    endif()
  endforeach()
  foreach(library IN LISTS A_LOAD_ORDER)
    if(NOT library IN_LIST system)
      message(FATAL_ERROR "${library} of the load order is no library of the system")
    endif()
    get_property(links GLOBAL PROPERTY CALICORE_LINKS_${library})
    foreach(dep IN LISTS links)
      if(NOT TARGET ${dep})
        message(FATAL_ERROR "${library} links ${dep}, which is declared nowhere")
      elseif(dep IN_LIST declared AND NOT dep IN_LIST order)
        message(FATAL_ERROR "${library} links ${dep}: load ${dep} first")
      endif()
    endforeach()
    list(APPEND order ${library})
  endforeach()
  set(lines "")
  foreach(library IN LISTS order)
    get_property(line GLOBAL PROPERTY CALICORE_MANIFEST_LINE_${library})
    list(APPEND lines "${line}")
  endforeach()
  list(JOIN lines "\n" content)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/lib/calicore.manifest CONTENT "${content}\n")
endfunction()
