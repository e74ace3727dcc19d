# The MPEG audio command-line decoder and the speed comparison with libmpg123.
if(TARGET px_audio)
  add_executable(mp3decode ${CMAKE_CURRENT_LIST_DIR}/audio/mp3decode.cpp)
  target_link_libraries(mp3decode PRIVATE px_audio)
endif()
