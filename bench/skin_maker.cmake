# make_skins: draws the two built-in window skins and writes them as .skin files.
# Run it after changing the art:  build/native/bench/make_skins assets/skins
file(GLOB _skin_maker_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/skin_maker/*.cpp")
add_executable(make_skins ${_skin_maker_sources})
target_link_libraries(make_skins PRIVATE px_player_core px_imaging px_common)
