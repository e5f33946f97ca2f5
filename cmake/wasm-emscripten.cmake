# WebAssembly with Emscripten: the program as rk4.js for node and as the page rk4.html. Runs
# under node. Found through em-config, as Debian's emscripten package and the emsdk both
# install it.
find_program(RK4_EM_CONFIG em-config)
if(NOT RK4_EM_CONFIG)
  message(FATAL_ERROR "rk4: no em-config: Emscripten is not installed (Debian package emscripten)")
endif()
execute_process(COMMAND ${RK4_EM_CONFIG} EMSCRIPTEN_ROOT
  OUTPUT_VARIABLE rk4_emscripten OUTPUT_STRIP_TRAILING_WHITESPACE)

find_program(RK4_NODE NAMES node nodejs)
if(NOT RK4_NODE)
  message(FATAL_ERROR "rk4: no node to run the program with (Debian package nodejs)")
endif()
# node itself, without the options some Emscripten releases add, which node 20 refuses.
set(CMAKE_CROSSCOMPILING_EMULATOR ${RK4_NODE})

# Emscripten's optimiser needs node's acorn module, which Debian installs where node 20 does
# not look for it by default.
execute_process(COMMAND ${RK4_NODE} -e "require('acorn')" RESULT_VARIABLE rk4_acorn_yok
  OUTPUT_QUIET ERROR_QUIET)
if(rk4_acorn_yok AND EXISTS /usr/share/nodejs/acorn)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()

include(${rk4_emscripten}/cmake/Modules/Platform/Emscripten.cmake)
