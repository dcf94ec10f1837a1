# The browser build's libraries: those tools/web/libraries built for WebAssembly into BRENVIK_WEB_PREFIX,
# under the names the desktop build gets from pkg-config, so that the engine's targets link them alike.
# Static libraries, each before those it needs.
set(BRENVIK_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build/web-libraries/prefix" CACHE PATH
  "where tools/web/libraries installed the libraries built for WebAssembly")

function(brenvik_web_library name includes)
  set(files)
  foreach(library IN LISTS ARGN)
    set(file ${BRENVIK_WEB_PREFIX}/lib/lib${library}.a)
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "${file} is missing: run tools/web/libraries first.")
    endif()
    list(APPEND files ${file})
  endforeach()
  add_library(PkgConfig::${name} INTERFACE IMPORTED GLOBAL)
  # Plain include directories rather than system ones: emscripten's own SDL 1 headers are on its system
  # path, and ours must come first.
  set_target_properties(PkgConfig::${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${includes}"
    INTERFACE_LINK_LIBRARIES "${files}")
endfunction()

set(CMAKE_NO_SYSTEM_FROM_IMPORTED ON)
brenvik_web_library(SDL2 "${BRENVIK_WEB_PREFIX}/include/SDL2;${BRENVIK_WEB_PREFIX}/include"
  SDL2_ttf SDL2_mixer SDL2_image SDL2 harfbuzz freetype)
brenvik_web_library(PNG "${BRENVIK_WEB_PREFIX}/include/libpng16" png16 z)
brenvik_web_library(PUGIXML "${BRENVIK_WEB_PREFIX}/include" pugixml)
brenvik_web_library(MPG123 "${BRENVIK_WEB_PREFIX}/include" mpg123)
