# Project-wide compile settings and the helper each folder uses to add its sources.

add_compile_options(-Wall -Wextra -Werror)
# GCC 12 at -O2 reports false -Wrestrict overlaps inside std::string's operator+ (GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()
if(STOPGO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# Adds every .cpp of the calling folder to TARGET, so parallel work never edits a shared list.
function(stopgo_add_folder_sources target)
  file(GLOB _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  target_sources(${target} PRIVATE ${_sources})
endfunction()

# Adds every child folder of the calling folder that has its own CMakeLists.txt.
function(stopgo_add_subdirectories)
  file(GLOB _children LIST_DIRECTORIES true "${CMAKE_CURRENT_SOURCE_DIR}/*")
  foreach(child ${_children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# A GoogleTest binary for one layer; its tests run through ctest, each test on its own.
function(stopgo_add_test_binary name)
  add_executable(${name})
  target_link_libraries(${name} PRIVATE stopgo_test_support GTest::gtest GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "STOPGO_ASSETS_DIR=${STOPGO_ASSETS_DIR};LC_ALL=C.UTF-8")
endfunction()
