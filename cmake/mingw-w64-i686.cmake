# Cross-build for 32-bit Windows with MinGW-w64: what ships (Windows 2000 to 7, beside the
# adapter maker's 32-bit driver libraries).
set(CMAKE_SYSTEM_PROCESSOR i686)
set(TOOLCHAIN_PREFIX i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
