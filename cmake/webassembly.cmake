# The core built for WebAssembly with emscripten: for the page in web/ and
# for running the core's tests under node.
include_guard(GLOBAL)

# The core reports failures as C++ exceptions; emscripten turns them off
# unless told.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The JavaScript optimiser of Debian's emscripten fails on what it gets from
# an optimised link; the WebAssembly itself is optimised all the same.
add_link_options(-O1)

# Programs built here run under node. Node 20's own fetch makes the loader
# of this emscripten take the WebAssembly file for a web address; and the
# tests read their case files straight from the source tree.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
