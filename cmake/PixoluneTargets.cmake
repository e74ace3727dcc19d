# Helpers shared by the subsystem CMake files.

function(pixolune_optional_subdirectory dir)
  if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
    add_subdirectory(${dir})
  endif()
endfunction()

# A Windows program or library users get: lands in dist/<arch>/ under its deliverable name.
set(PIXOLUNE_DIST_DIR "${CMAKE_SOURCE_DIR}/dist/${PIXOLUNE_ARCH}" CACHE PATH "Where deliverables land")
function(pixolune_deliverable target file_name)
  get_filename_component(stem "${file_name}" NAME_WLE)
  get_filename_component(ext "${file_name}" LAST_EXT)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME "${stem}" SUFFIX "${ext}" PREFIX ""
    RUNTIME_OUTPUT_DIRECTORY "${PIXOLUNE_DIST_DIR}"
    LIBRARY_OUTPUT_DIRECTORY "${PIXOLUNE_DIST_DIR}")
endfunction()

# Windows programs are linked statically so that no runtime DLL has to travel with them,
# without the sections nothing refers to, and with the small run-time replacements.
function(pixolune_win32_program target)
  target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++ -mwindows -s
    -Wl,--gc-sections)
  target_link_libraries(${target} PRIVATE px_small_runtime)
endfunction()

# A console test program for Windows (run under wine in the end-to-end tests).
function(pixolune_win32_console target)
  target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++ -mconsole)
endfunction()

# A unit-test executable of the portable core, registered with CTest.
function(pixolune_unit_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE GTest::gtest_main GTest::gmock)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
endfunction()

# Sources whose loops lose measurably at -Os (the benchmarks show it: the MPEG audio decoder,
# the transitions) keep -O2 where the rest is built for size. Call it in the folder that
# adds the sources' target.
function(pixolune_compile_for_speed)
  if(PIXOLUNE_BUILD_FOR_SIZE)
    set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS -O2)
  endif()
endfunction()
