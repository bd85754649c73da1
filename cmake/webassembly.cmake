# The core built for WebAssembly with emscripten: for the page in web/ and
# for running the core's tests under node.
include_guard(GLOBAL)

# The core reports failures as C++ exceptions; emscripten turns them off
# unless told.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# An optimised link runs emscripten's JavaScript optimiser, which needs
# Debian's acorn from the folder where Debian keeps Node.js modules; a
# Node.js from elsewhere does not look there.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# Programs built here run under node. Node 20's own fetch makes the loader
# of this emscripten take the WebAssembly file for a web address.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
