# Picture files: the picdecode tool and the decode and resample speed figures.
add_executable(picdecode ${CMAKE_CURRENT_LIST_DIR}/pictures/picdecode.cpp)
target_link_libraries(picdecode PRIVATE px_imaging)

# The speed figures come from a copy of the imaging code built without the sanitizers that
# the native build turns on for the tests, so the numbers mean what they say.
file(GLOB_RECURSE _bench_imaging_sources CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/imaging/*.cpp" "${CMAKE_SOURCE_DIR}/common/*.cpp")
add_library(px_imaging_unsanitized STATIC ${_bench_imaging_sources})
target_compile_options(px_imaging_unsanitized PRIVATE -fno-sanitize=all -O2)
target_link_libraries(px_imaging_unsanitized PUBLIC px::jpeg px::png px::tiff px::gif px::zlib)

add_executable(bench_pictures ${CMAKE_CURRENT_LIST_DIR}/pictures/bench_pictures.cpp)
target_compile_options(bench_pictures PRIVATE -fno-sanitize=all -O2)
target_link_options(bench_pictures PRIVATE -fno-sanitize=all)
target_link_libraries(bench_pictures PRIVATE px_imaging_unsanitized)
