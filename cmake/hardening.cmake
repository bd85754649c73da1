# For every program and library of the build, what Debian 12's
# dpkg-buildflags gives with hardening=+all (stack protector, fortified C
# library calls, position-independent executables, a relocation table that
# is read-only once the program has started) and what later Debian releases
# add to it (stack-clash and control-flow protection, checked standard
# containers).
# WebAssembly has none of these: its engine checks every indirect call's
# type and keeps return addresses out of the program's memory.
if(EMSCRIPTEN)
    return()
endif()
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -fstack-clash-protection)
# Control-flow protection is the processor's: CET on x86, pointer
# authentication and branch targets on arm64, as Debian builds them.
if(KALVEX_X86)
    add_compile_options(-fcf-protection)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
    add_compile_options(-mbranch-protection=standard)
endif()
add_compile_definitions(_GLIBCXX_ASSERTIONS)
# The fortified calls need the optimiser; an unoptimised build only warns.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)
