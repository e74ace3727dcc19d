# Picture files: the picdecode tool and the decode and resample speed figures.
add_executable(picdecode ${CMAKE_CURRENT_LIST_DIR}/pictures/picdecode.cpp)
target_link_libraries(picdecode PRIVATE px_imaging)
