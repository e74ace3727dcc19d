# The picture tools of the Filter, Adjust and Rotate dialogs on a large photo
# (scripts/bench.sh runs bench_picture_tools from a build without sanitizers).
add_executable(bench_picture_tools ${CMAKE_CURRENT_LIST_DIR}/picture_tools/bench_picture_tools.cpp)
target_link_libraries(bench_picture_tools PRIVATE px_imaging)
