# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads, for std::thread and
# std::mutex). Used for Qt itself, libdeflate and the programs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VELMORA_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VELMORA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VELMORA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VELMORA_MINGW_TRIPLE}-windres)

# Headers and libraries for Windows come from the MinGW sysroot (zlib) and from the prefixes
# given in CMAKE_PREFIX_PATH (Qt and libdeflate in the cache); programs always from the host.
# VELMORA_WINDOWS_DEPS is the list of those prefixes.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${VELMORA_MINGW_TRIPLE} ${VELMORA_WINDOWS_DEPS})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELMORA_WINDOWS_DEPS)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config must not hand the host's libraries to the Windows build: it looks in the prefixes'
# pkgconfig folders only.
set(_velmora_pkgconfig "")
foreach(_prefix ${VELMORA_WINDOWS_DEPS})
  list(APPEND _velmora_pkgconfig ${_prefix}/lib/pkgconfig)
endforeach()
string(REPLACE ";" ":" _velmora_pkgconfig "${_velmora_pkgconfig}")
set(ENV{PKG_CONFIG_LIBDIR} "${_velmora_pkgconfig}")
set(ENV{PKG_CONFIG_PATH} "")
