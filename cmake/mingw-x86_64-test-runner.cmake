# The end-to-end test program: x86_64 with the POSIX thread model, which GoogleTest needs.
# It is never shipped; the programs it tests are built with the Win32 thread model.
include("${CMAKE_CURRENT_LIST_DIR}/mingw-x86_64.cmake")
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
