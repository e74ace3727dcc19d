# Drawing time of every transition against its wait budget at 1024 x 768.
add_executable(bench_transitions "${CMAKE_CURRENT_LIST_DIR}/transitions/bench_transitions.cpp")
target_link_libraries(bench_transitions PRIVATE px_player_core)
