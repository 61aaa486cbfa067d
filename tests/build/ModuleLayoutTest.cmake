# Configures scratch projects on cmake/QuintarModules.cmake and checks where each source is
# compiled: a module's child module keeps its files to itself, a group only adds its areas
# (and links them), and a group holding sources of its own is refused.
#   cmake -DMODULES=<QuintarModules.cmake> -DWORK=<scratch dir> -P ModuleLayoutTest.cmake

function(write path text)
  file(WRITE ${WORK}/src/${path} "${text}\n")
endfunction()

function(fail text)
  message(FATAL_ERROR "${text}")
endfunction()

file(REMOVE_RECURSE ${WORK})
write(CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(Scratch LANGUAGES CXX)
include(${MODULES})
quintar_add_module_dir(outer)
quintar_add_module_dir(group)
if(WITH_STRAY)
  quintar_add_module_dir(stray)
endif()
get_target_property(links group INTERFACE_LINK_LIBRARIES)
file(WRITE \${CMAKE_BINARY_DIR}/group_links.txt \"\${links}\")
file(WRITE \${CMAKE_BINARY_DIR}/app_libs.txt \"\${QUINTAR_APP_LIBS}\")")
# A module with a plain subfolder (part of it) and a child module (a library of its own).
write(outer/CMakeLists.txt "quintar_module(outer)")
write(outer/outer.cpp "int Outer() { return 1; }")
write(outer/plain/plain.cpp "int Plain() { return 2; }")
write(outer/inner/CMakeLists.txt "quintar_module(outer_inner DEPS outer)")
write(outer/inner/inner.cpp "int Inner() { return 3; }")
write(outer/inner/deep/deep.cpp "int Deep() { return 4; }")
# A group: one area beside it, one nested group with an area.
write(group/CMakeLists.txt "quintar_module_group(group)")
write(group/a/CMakeLists.txt "quintar_module(group_a)")
write(group/a/a.cpp "int A() { return 5; }")
write(group/b/CMakeLists.txt "quintar_module_group(group_b)")
write(group/b/core/CMakeLists.txt "quintar_module(group_b_core)")
write(group/b/core/core.cpp "int Core() { return 6; }")
# A group with a source that no area holds.
write(stray/CMakeLists.txt "quintar_module_group(stray)")
write(stray/lost/lost.cpp "int Lost() { return 7; }")
write(stray/area/CMakeLists.txt "quintar_module(stray_area)")
write(stray/area/area.cpp "int Area() { return 8; }")

function(configure build)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${WORK}/src -B ${WORK}/${build} -DCMAKE_EXPORT_COMPILE_COMMANDS=ON ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(result ${result} PARENT_SCOPE)
  set(output "${out}${err}" PARENT_SCOPE)
endfunction()

configure(good)
if(NOT result EQUAL 0)
  fail("the scratch project did not configure:\n${output}")
endif()

# Each source, with the targets that compile it.
file(READ ${WORK}/good/compile_commands.json commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON file GET "${commands}" ${i} file)
  string(JSON command GET "${commands}" ${i} command)
  get_filename_component(name ${file} NAME_WE)
  string(REGEX MATCH "CMakeFiles/([^/]+)\\.dir/" _ "${command}")
  list(APPEND compiled_${name} ${CMAKE_MATCH_1})
endforeach()
set(expected outer:outer plain:outer inner:outer_inner deep:outer_inner a:group_a core:group_b_core)
foreach(pair ${expected})
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 name)
  list(GET pair 1 target)
  if(NOT "${compiled_${name}}" STREQUAL "${target}")
    fail("${name}.cpp should be compiled once, into ${target}; it is compiled into: '${compiled_${name}}'")
  endif()
endforeach()

file(READ ${WORK}/good/group_links.txt links)
if(NOT links STREQUAL "group_a;group_b_core")
  fail("the group should link its areas' libraries (nested ones included), it links '${links}'")
endif()
file(READ ${WORK}/good/app_libs.txt libs)
if(NOT libs STREQUAL "outer;outer_inner;group_a;group_b_core")
  fail("the library list should hold the modules in order and no group, it holds '${libs}'")
endif()

configure(stray -DWITH_STRAY=ON)
if(result EQUAL 0)
  fail("a group holding a source outside its areas should not configure")
endif()
# CMake wraps the message: compare with the line breaks folded.
string(REGEX REPLACE "[ \n]+" " " output "${output}")
if(NOT output MATCHES "only groups areas" OR NOT output MATCHES "lost/lost\\.cpp")
  fail("the refusal should name the group's rule and the stray source:\n${output}")
endif()
message(STATUS "module layout: every source compiled once, groups link their areas")
