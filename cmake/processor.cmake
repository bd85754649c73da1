# An x86 processor has the x87 unit, which the number code computes with
# by default and the hardening flags protect differently. Emscripten's
# toolchain calls its WebAssembly machine "x86", which has no such unit.
include_guard(GLOBAL)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86|x86)$" AND NOT EMSCRIPTEN)
    set(KALVEX_X86 ON)
else()
    set(KALVEX_X86 OFF)
endif()
