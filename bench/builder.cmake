# Building a package of large JPEG pictures against copying the same bytes into a new file.
add_executable(bench_builder "${CMAKE_CURRENT_LIST_DIR}/builder/bench_builder.cpp")
target_link_libraries(bench_builder PRIVATE px_builder)
