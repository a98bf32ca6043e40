# Cross-compiling for 32-bit ARM Linux with hardware floating point (Debian's
# armhf, as on a Raspberry Pi) with Debian's cross compiler
# (g++-arm-linux-gnueabihf).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_FIND_ROOT_PATH /usr/arm-linux-gnueabihf)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(ORVANTIDE_DEBIAN_ARCHITECTURE armhf)
# A 64-bit time_t and file offsets, as Debian's armhf has them since 2024:
# with the 32-bit ones the clock fails from 19 January 2038 on.
set(CMAKE_CXX_FLAGS_INIT "-D_TIME_BITS=64 -D_FILE_OFFSET_BITS=64")
