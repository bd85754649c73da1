# The protections Debian builds its packages with (dpkg-buildflags with
# hardening=+all), for every program and library of the build: stack
# protector, fortified C library calls, checked standard containers,
# control-flow protection, position-independent executables, and a
# relocation table that is read-only once the program has started.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
# The fortified calls need the optimiser; an unoptimised build only warns.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)
