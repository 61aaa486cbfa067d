# One folder, one module, one static library. Sources are globbed so a new file
# needs no build edit; CONFIGURE_DEPENDS makes the build notice it.

set(QUINTAR_APP_LIBS "" CACHE INTERNAL "")

macro(quintar_add_module_dir dir)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  endif()
endmacro()

# quintar_module(<target> [DEPS <targets>...])
# Builds lib <target> from every .cpp below the calling folder; headers are
# included from the repository root ("engine/GameObject.h").
function(quintar_module target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # A subfolder with its own CMakeLists.txt is a module of its own (engine/render).
  file(GLOB_RECURSE child_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(child_list ${child_lists})
    get_filename_component(child_dir ${child_list} DIRECTORY)
    set(kept "")
    foreach(source ${sources})
      string(FIND "${source}" "${child_dir}/" at)
      if(NOT at EQUAL 0)
        list(APPEND kept ${source})
      endif()
    endforeach()
    set(sources ${kept})
  endforeach()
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
endfunction()

# Adds every direct subfolder that has a CMakeLists.txt (large modules split
# into areas, each its own library, so one area builds without the others).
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
