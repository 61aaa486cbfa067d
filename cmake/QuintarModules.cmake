# One folder, one module, one static library. Sources are globbed so a new file
# needs no build edit; CONFIGURE_DEPENDS makes the build notice it.
#
# A folder is one of two kinds:
# - a module, quintar_module(<target>): one library from every .cpp below the folder;
# - a group, quintar_module_group(<target>): it only adds its areas (the folders below
#   it with a CMakeLists.txt, each a module or a group) and links them as <target>.
# A subfolder of a module that has a CMakeLists.txt of its own is a module of its own:
# the parent's library leaves its files out and quintar_module adds it right after
# the parent's library (so it may use it). No source is compiled into two libraries.

set(QUINTAR_APP_LIBS "" CACHE INTERNAL "")

macro(quintar_add_module_dir dir)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  endif()
endmacro()

# The paths that lie below none of the folders `dirs`.
function(_quintar_outside out paths dirs)
  set(kept "")
  foreach(path ${paths})
    set(inside FALSE)
    foreach(dir ${dirs})
      string(FIND "${path}/" "${dir}/" at)
      if(at EQUAL 0)
        set(inside TRUE)
      endif()
    endforeach()
    if(NOT inside)
      list(APPEND kept ${path})
    endif()
  endforeach()
  set(${out} ${kept} PARENT_SCOPE)
endfunction()

# The outermost folders below the calling one that have a CMakeLists.txt of their own.
function(_quintar_child_modules out)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt)
  set(dirs "")
  foreach(list_file ${lists})
    get_filename_component(dir ${list_file} DIRECTORY)
    if(NOT dir STREQUAL CMAKE_CURRENT_SOURCE_DIR)
      list(APPEND dirs ${dir})
    endif()
  endforeach()
  list(SORT dirs)
  set(outermost "")
  foreach(dir ${dirs})
    _quintar_outside(outer "${dir}" "${outermost}")
    list(APPEND outermost ${outer})
  endforeach()
  set(${out} ${outermost} PARENT_SCOPE)
endfunction()

# The .cpp files below the calling folder that no child module's folder holds.
function(_quintar_own_sources out child_modules)
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  _quintar_outside(sources "${all_sources}" "${child_modules}")
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# quintar_module(<target> [DEPS <targets>...])
# Builds lib <target> from every .cpp below the calling folder, child modules' folders
# excepted; headers are included from the repository root ("engine/GameObject.h").
function(quintar_module target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  _quintar_child_modules(child_modules)
  _quintar_own_sources(sources "${child_modules}")
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  set(QUINTAR_APP_LIBS ${QUINTAR_APP_LIBS} ${target} CACHE INTERNAL "")
  foreach(child ${child_modules})
    add_subdirectory(${child})
  endforeach()
endfunction()

# quintar_module_group(<target>)
# For a folder that only holds areas: adds each of them and makes <target> an interface
# library linking every library they define, so a user can take the whole group or one area.
function(quintar_module_group target)
  _quintar_child_modules(areas_dirs)
  _quintar_own_sources(stray "${areas_dirs}")
  if(stray)
    list(JOIN stray "\n  " stray_text)
    message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR} only groups areas (quintar_module_group), so no "
                        "library would build these sources; move them into an area folder:\n  ${stray_text}")
  endif()
  list(LENGTH QUINTAR_APP_LIBS first)
  foreach(area ${areas_dirs})
    add_subdirectory(${area})
  endforeach()
  list(LENGTH QUINTAR_APP_LIBS last)
  set(areas "")
  if(last GREATER first)
    list(SUBLIST QUINTAR_APP_LIBS ${first} -1 areas)
  endif()
  add_library(${target} INTERFACE)
  target_link_libraries(${target} INTERFACE ${areas})
endfunction()

# Adds every direct subfolder that has a CMakeLists.txt (test folders mirroring areas).
macro(quintar_add_subdirs)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endmacro()

# quintar_tests(<label> [NAME <exe-stem>] [STANDALONE] [DEPS <targets>...])
# One gtest executable <exe-stem>_tests (default <label>_tests) from every .cpp in
# the calling folder; every discovered test carries <label> as its ctest label
# (ctest -L <label>). STANDALONE links only DEPS and GoogleTest, not the shared
# engine-backed fixtures, for libraries that must build and test alone.
function(quintar_tests label)
  cmake_parse_arguments(ARG "STANDALONE" "NAME" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  if(ARG_NAME)
    set(exe ${ARG_NAME}_tests)
  else()
    set(exe ${label}_tests)
  endif()
  add_executable(${exe} ${sources})
  if(ARG_STANDALONE)
    target_link_libraries(${exe} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  else()
    target_link_libraries(${exe} PRIVATE ${ARG_DEPS} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  endif()
  # gtest_discover_tests keeps only the first label, so labels go on through an include file.
  gtest_discover_tests(${exe}
    TEST_LIST ${exe}_TESTS
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300)
  set(label_file ${CMAKE_CURRENT_BINARY_DIR}/${exe}_labels.cmake)
  file(WRITE ${label_file}
    "if(${exe}_TESTS)\n  set_tests_properties(\${${exe}_TESTS} PROPERTIES LABELS \"${label}\")\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${label_file})
endfunction()
