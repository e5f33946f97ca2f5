# WebAssembly with Emscripten: the program as rk4.js for node and as the page rk4.html. Runs
# under node. Found through em-config, as Debian's emscripten package and the emsdk both
# install it. A tool that is missing is named with its Debian package, from araclar.tsv.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/araclar.tsv rk4_araclar REGEX "^[^#]")
function(rk4_gerekir ad yol)
  if(NOT ${yol})
    foreach(satir IN LISTS rk4_araclar)
      if(satir MATCHES "^${ad}\t(npm .*)$")
        message(FATAL_ERROR "rk4: no ${ad} (${CMAKE_MATCH_1})")
      elseif(satir MATCHES "^${ad}\t(.*)$")
        message(FATAL_ERROR "rk4: no ${ad} (Debian package ${CMAKE_MATCH_1})")
      endif()
    endforeach()
    message(FATAL_ERROR "rk4: no ${ad}")
  endif()
endfunction()

find_program(RK4_EM_CONFIG em-config)
rk4_gerekir(em-config RK4_EM_CONFIG)
execute_process(COMMAND ${RK4_EM_CONFIG} EMSCRIPTEN_ROOT
  OUTPUT_VARIABLE rk4_emscripten OUTPUT_STRIP_TRAILING_WHITESPACE)

find_program(RK4_NODE NAMES node nodejs)
rk4_gerekir(node RK4_NODE)
# node itself, without the options some Emscripten releases add, which node 20 refuses.
set(CMAKE_CROSSCOMPILING_EMULATOR ${RK4_NODE})

# The page's modules are bundled and minified with Debian's esbuild, with fflate's inflater,
# which `npm ci --prefix web` installs from web/package-lock.json.
find_program(RK4_ESBUILD esbuild)
rk4_gerekir(esbuild RK4_ESBUILD)
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/../web/node_modules/fflate/package.json)
  set(RK4_FFLATE ON)
endif()
rk4_gerekir(web/node_modules/fflate/package.json RK4_FFLATE)

# Emscripten's optimiser needs node's acorn module, which Debian installs where a node other
# than Debian's own may not look for it.
execute_process(COMMAND ${RK4_NODE} -e "require('acorn')" RESULT_VARIABLE rk4_acorn_yok
  OUTPUT_QUIET ERROR_QUIET)
if(rk4_acorn_yok AND EXISTS /usr/share/nodejs/acorn)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()

include(${rk4_emscripten}/cmake/Modules/Platform/Emscripten.cmake)
