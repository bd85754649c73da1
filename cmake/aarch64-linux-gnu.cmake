# Cross-compiles for 64-bit ARM Linux with Debian's cross compiler
# (g++-aarch64-linux-gnu) and runs what it builds, tests included, under
# qemu's user-mode emulator (qemu-user) with Debian's arm64 C library.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# The programs carry pointer authentication (Debian's hardening on arm64);
# qemu's default emulation of its signatures is exact but five times slower
# than everything else together, so the emulated processor signs with its
# own cheap algorithm instead.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -cpu max,pauth-impdef=on -L /usr/aarch64-linux-gnu)

set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Header-only packages such as nlohmann-json3-dev are the same for every
# processor: Debian keeps them outside the arm64 root, where the cross
# compiler finds their headers too (it reads /usr/include last).
set(nlohmann_json_DIR /usr/share/cmake/nlohmann_json)
