# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 toolchain.
# FLURRYDALE_WIN_PREFIX names the folder that holds the static libraries
# built for the target (scripts/build-windows makes it); it is searched
# before the toolchain's own root.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(TOOLCHAIN_TRIPLE x86_64-w64-mingw32)

# The POSIX-thread flavour of the compilers: its C++ library has std::mutex
# and std::thread (GoogleTest needs them); winpthreads is linked in
# statically like everything else.
set(CMAKE_C_COMPILER ${TOOLCHAIN_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOOLCHAIN_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TOOLCHAIN_TRIPLE}-windres)
set(CMAKE_AR ${TOOLCHAIN_TRIPLE}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${TOOLCHAIN_TRIPLE}-ranlib CACHE FILEPATH "")

if(DEFINED ENV{FLURRYDALE_WIN_PREFIX} AND NOT FLURRYDALE_WIN_PREFIX)
  set(FLURRYDALE_WIN_PREFIX $ENV{FLURRYDALE_WIN_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH ${FLURRYDALE_WIN_PREFIX} /usr/${TOOLCHAIN_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Try-compiles (and the libraries' own configure steps) see the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES FLURRYDALE_WIN_PREFIX)
