# Decoding and fitting a large picture, against libjpeg-turbo's bare decode.
add_executable(bench_slide_decode ${CMAKE_CURRENT_LIST_DIR}/player/slide_decode_bench.cpp)
target_link_libraries(bench_slide_decode PRIVATE px_player_core benchmark::benchmark)
