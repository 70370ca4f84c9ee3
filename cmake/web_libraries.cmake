# The libraries of the WebAssembly build, from the prefix scripts/web_deps.sh builds (CATDAYS_WEB_DEPS), under the
# names the native build gets from pkg-config. nlohmann-json and xxHash are used from their headers alone: copies of
# the system's headers, so that no other system header reaches the WebAssembly compiler.
if(NOT CATDAYS_WEB_DEPS OR NOT EXISTS "${CATDAYS_WEB_DEPS}/.complete")
  message(FATAL_ERROR "CATDAYS_WEB_DEPS must name the prefix scripts/web_deps.sh built")
endif()
set(deps "${CATDAYS_WEB_DEPS}")

function(catdays_web_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  cmake_parse_arguments(L "" "" "INCLUDE;LIBS" ${ARGN})
  list(TRANSFORM L_INCLUDE PREPEND "${deps}/include")
  list(TRANSFORM L_LIBS PREPEND "${deps}/lib/")
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${L_INCLUDE}" INTERFACE_LINK_LIBRARIES
                                           "${L_LIBS}")
endfunction()

catdays_web_library(PkgConfig::SDL2 INCLUDE / /SDL2 LIBS libSDL2.a)
catdays_web_library(PkgConfig::PIXMAN INCLUDE /pixman-1 LIBS libpixman-1.a)
catdays_web_library(PkgConfig::SDL2MEDIA INCLUDE /SDL2 /freetype2
                    LIBS libSDL2_image.a libSDL2_ttf.a libSDL2_mixer.a libfreetype.a libpng16.a libz.a)
catdays_web_library(PkgConfig::ICU INCLUDE / LIBS libicuuc.a libicudata.a)
set(SDL2MEDIA_INCLUDE_DIRS "${deps}/include/SDL2" "${deps}/include/freetype2")
set(ICU_INCLUDE_DIRS "${deps}/include")

set(header_copies "${CMAKE_BINARY_DIR}/system-headers")
file(COPY /usr/include/nlohmann DESTINATION "${header_copies}")
file(COPY /usr/include/xxhash.h DESTINATION "${header_copies}")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${header_copies}")
set(XXHASH_INCLUDE_DIR "${header_copies}" CACHE PATH "" FORCE)

# The scene reader catches the JSON library's exceptions; exceptions are off in Emscripten unless asked for.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
