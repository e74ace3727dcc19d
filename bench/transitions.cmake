# Drawing time of every transition against its wait budget at 1024 x 768.
add_executable(transitions_bench "${CMAKE_CURRENT_LIST_DIR}/transitions/transitions_bench.cpp")
target_link_libraries(transitions_bench PRIVATE px_player_core)
