# Picture files: the picdecode tool and the decode and resample speed figures
# (scripts/bench.sh runs bench_pictures from a build without sanitizers).
add_executable(picdecode ${CMAKE_CURRENT_LIST_DIR}/pictures/picdecode.cpp)
target_link_libraries(picdecode PRIVATE px_imaging)

add_executable(bench_pictures ${CMAKE_CURRENT_LIST_DIR}/pictures/bench_pictures.cpp)
target_link_libraries(bench_pictures PRIVATE px_imaging)
