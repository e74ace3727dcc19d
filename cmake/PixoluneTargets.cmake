# Helpers shared by the subsystem CMake files.

function(pixolune_optional_subdirectory dir)
  if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
    add_subdirectory(${dir})
  endif()
endfunction()

# The Windows trees but the end-to-end test program's build as the programs ship.
if(WIN32 AND NOT PIXOLUNE_E2E_RUNNER)
  set(PIXOLUNE_SHIPPED_TREE ON)
else()
  set(PIXOLUNE_SHIPPED_TREE OFF)
endif()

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

# Exceptions serve the Windows programs for one thing: a file, picture or package too large
# for memory is refused with a message rather than ending the program. They stay in the code
# that catches them and in the code that allocates as much as it reads or writes (the file,
# settings, skin and package readers and writers, the picture codecs, the builder, the
# authoring program, the viewer, the installer). The rest of what a player is made of (its
# windows, show, dialogs, music, picture tools, the Win32 layer, the small records, names and
# texts) catches nothing, and runs beneath no catch or allocates small blocks only there: it
# is built without exceptions and, for 32-bit Windows, without unwind tables, which takes a
# tenth off every player (there a file's unwind table also keeps all of its functions in the
# program; 64-bit Windows unwinds every frame through its own tables, so they stay). An
# allocation that fails there ends the program, as the exception nobody caught did; beneath
# a catch, a small one does too. A native tree configured with PIXOLUNE_SHIPPED_EXCEPTION_FLAGS
# compiles the same code with the same flags, so that its unit tests run that code as it
# ships (the tests themselves keep exceptions).
#   pixolune_without_exceptions(TARGET t [EXCEPT sources...])  a target, but for some sources
#   pixolune_without_exceptions(SOURCES sources...)             some sources of a target
option(PIXOLUNE_SHIPPED_EXCEPTION_FLAGS "Build the players' own code without exceptions" ${PIXOLUNE_SHIPPED_TREE})
function(pixolune_without_exceptions)
  cmake_parse_arguments(arg "" "TARGET" "SOURCES;EXCEPT" ${ARGN})
  if(NOT PIXOLUNE_SHIPPED_EXCEPTION_FLAGS)
    return()
  endif()
  # Its string growth functions come from code built with exceptions (common/shared_growth_code.h).
  set(flags -fno-exceptions "$<$<COMPILE_LANGUAGE:CXX>:-include${CMAKE_SOURCE_DIR}/common/shared_growth_code.h>")
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    list(APPEND flags -fno-asynchronous-unwind-tables)
  endif()
  if(arg_TARGET)
    target_compile_options(${arg_TARGET} PRIVATE ${flags})
  endif()
  if(arg_SOURCES)
    set_property(SOURCE ${arg_SOURCES} APPEND PROPERTY COMPILE_OPTIONS ${flags})
  endif()
  if(arg_EXCEPT)
    set_property(SOURCE ${arg_EXCEPT} APPEND PROPERTY COMPILE_OPTIONS -fexceptions -fasynchronous-unwind-tables)
  endif()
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

# Every library and program of this folder and the folders below it.
function(pixolune_built_targets dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  set(built)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$")
      list(APPEND built ${t})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    pixolune_built_targets("${sub}" sub_built)
    list(APPEND built ${sub_built})
  endforeach()
  set(${out} ${built} PARENT_SCOPE)
endfunction()

# Once everything is built, no object built without exceptions may define a shared copy of
# a function that grows a std::vector<uint8_t> or a std::string: the link could keep that
# copy, and a bad_alloc from it would then pass by the catches of the code that reads whole
# files and pictures (cmake/check_no_exception_objects.py).
function(pixolune_check_no_exception_objects)
  if(NOT PIXOLUNE_SHIPPED_EXCEPTION_FLAGS)
    return()
  endif()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  pixolune_built_targets("${CMAKE_SOURCE_DIR}" targets)
  set(script "${CMAKE_SOURCE_DIR}/cmake/check_no_exception_objects.py")
  set(stamp "${CMAKE_BINARY_DIR}/no_exception_objects.stamp")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND Python3::Interpreter "${script}" "${CMAKE_NM}" "${CMAKE_BINARY_DIR}/compile_commands.json"
    COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
    DEPENDS "${script}" ${targets}
    COMMENT "Checking the objects built without exceptions for growth functions")
  add_custom_target(no_exception_objects ALL DEPENDS "${stamp}")
endfunction()
