# The MPEG audio command-line decoder and the speed comparison with libmpg123.
if(TARGET px_audio)
  add_executable(mp3decode ${CMAKE_CURRENT_LIST_DIR}/audio/mp3decode.cpp)
  target_link_libraries(mp3decode PRIVATE px_audio)
  # Started once per file in the whole-process comparison: without the sanitizers it links
  # the C++ runtime in, as the shipped programs do, so that no time goes to loading it.
  if(NOT PIXOLUNE_SANITIZE AND NOT WIN32)
    target_link_options(mp3decode PRIVATE -static-libstdc++ -static-libgcc)
  endif()

  # The speed comparison compiles the decoder again, optimised and without the sanitizers
  # of the native test build, so that the figure means the same in every build type.
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET libmpg123)
  file(GLOB _px_audio_sources "${CMAKE_SOURCE_DIR}/audio/*.cpp")
  add_executable(bench_mp3 ${CMAKE_CURRENT_LIST_DIR}/audio/bench_mp3.cpp ${_px_audio_sources}
                 ${CMAKE_SOURCE_DIR}/common/byte_source.cpp
                 ${CMAKE_SOURCE_DIR}/common/platform/threading_std.cpp)
  target_compile_options(bench_mp3 PRIVATE -O3 -fno-sanitize=all)
  target_link_options(bench_mp3 PRIVATE -fno-sanitize=all)
  target_link_libraries(bench_mp3 PRIVATE PkgConfig::MPG123 Threads::Threads)
endif()
