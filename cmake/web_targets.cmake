# The two WebAssembly programs, linked from the same objects as the native one:
# - catdays (build tree): the game under node, on the machine's own files, for headless runs (the play scripts);
# - catdays_page: the game in a browser page, written into CATDAYS_SITE_DIR with the page (web/), its data package
#   (the assets, a cut of the CJK font, ICU's line-breaking data) and the sizes the loader's progress bar needs.
set(CATDAYS_SITE_DIR "${CMAKE_SOURCE_DIR}/build-web" CACHE PATH "Where the page's static files go")
set(web_common -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB)

target_sources(catdays PRIVATE web_page.cpp)
target_link_options(catdays PRIVATE ${web_common} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
                    --pre-js ${CMAKE_SOURCE_DIR}/web/node_env.js)
set_property(TARGET catdays APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/node_env.js)

add_executable(catdays_page main.cpp web_page.cpp)
target_link_libraries(catdays_page PRIVATE catdays_app catdays_glue game engine engine_sdl)
target_link_options(catdays_page PRIVATE ${web_common} -sENVIRONMENT=web -sFORCE_FILESYSTEM=1
                    "-sEXPORTED_FUNCTIONS=_main,_malloc,_free,_catdays_pointer,_catdays_key,_catdays_resize,_catdays_where,_catdays_pref,_catdays_background,_catdays_project_page"
                    "-sEXPORTED_RUNTIME_METHODS=FS,ENV,ccall,getValue,UTF8ToString,addRunDependency,removeRunDependency"
                    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_BINARY_DIR}/page-library-functions.json")
# SDL's audio calls back into the module through dynCall, as Emscripten's own SDL2 port links it (a file: the names'
# dollar signs go through no shell).
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/page-library-functions.json "[\"$dynCall\", \"$autoResumeAudioContext\"]\n")
set_target_properties(catdays_page PROPERTIES OUTPUT_NAME catdays RUNTIME_OUTPUT_DIRECTORY ${CATDAYS_SITE_DIR})

# The data package: what the game reads, at the paths the page gives it (web/loader.js).
find_program(FILE_PACKAGER NAMES file_packager file_packager.py PATHS /usr/share/emscripten/tools NO_DEFAULT_PATH)
if(NOT FILE_PACKAGER)
  message(FATAL_ERROR "Emscripten's file_packager is missing")
endif()
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set(font_cut ${CMAKE_BINARY_DIR}/web-data/fonts/catdays-cjk.ttf)
set(icu_data ${CATDAYS_WEB_DEPS}/share/icu)
add_custom_command(
  OUTPUT ${font_cut}
  COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tools/font_subset.py --out ${font_cut} ${CMAKE_SOURCE_DIR}/assets
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/font_subset.py ${CMAKE_SOURCE_DIR}/assets/text/textChinese.txt
          ${CMAKE_SOURCE_DIR}/assets/text/textEnglish.txt
  COMMENT "Cutting the CJK font down to the game's characters")
add_custom_command(
  OUTPUT ${CATDAYS_SITE_DIR}/catdays.data ${CATDAYS_SITE_DIR}/catdays-data.js
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CATDAYS_SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${FILE_PACKAGER} ${CATDAYS_SITE_DIR}/catdays.data
          --preload ${CMAKE_SOURCE_DIR}/assets@/assets ${CMAKE_BINARY_DIR}/web-data/fonts@/fonts ${icu_data}@/icu
          --exclude "*.md" --js-output=${CATDAYS_SITE_DIR}/catdays-data.js --no-heap-copy
  DEPENDS ${asset_files} ${font_cut}
  COMMENT "Packing the game's data for the page")
# The installed page's icons, drawn from the window's icon by the game's own rasteriser: a small program for this
# machine (tools/web_icons.c, over the desktop's SDL_image).
find_program(HOST_CC NAMES cc gcc NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(HOST_PKG_CONFIG pkg-config NO_CMAKE_FIND_ROOT_PATH REQUIRED)
execute_process(COMMAND env -u PKG_CONFIG_LIBDIR -u PKG_CONFIG_PATH -u PKG_CONFIG_SYSROOT_DIR ${HOST_PKG_CONFIG}
                        --cflags --libs sdl2 SDL2_image
                OUTPUT_VARIABLE host_sdl OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(host_sdl UNIX_COMMAND "${host_sdl}")
set(web_icons ${CMAKE_BINARY_DIR}/host/web_icons)
add_custom_command(
  OUTPUT ${web_icons}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
  COMMAND ${HOST_CC} -O2 -Wall -Wextra -Werror -o ${web_icons} ${CMAKE_SOURCE_DIR}/tools/web_icons.c ${host_sdl} -lm
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web_icons.c
  COMMENT "The icon drawer (for this machine)")
set(icon_svg ${CMAKE_SOURCE_DIR}/assets/sprites/ui/app_icon.svg)
set(icons ${CATDAYS_SITE_DIR}/icon-192.png ${CATDAYS_SITE_DIR}/icon-512.png ${CATDAYS_SITE_DIR}/icon-maskable-512.png
          ${CATDAYS_SITE_DIR}/apple-touch-icon.png)
add_custom_command(
  OUTPUT ${icons}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CATDAYS_SITE_DIR}
  COMMAND ${web_icons} ${CATDAYS_SITE_DIR} ${icon_svg}
  DEPENDS ${web_icons} ${icon_svg}
  COMMENT "Drawing the page's icons")

# Then the page's own files, the manifests, the build's version and file list (into sw.js too) and the compressed
# copies (tools/web_site.py).
file(GLOB page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/page/*)
add_custom_target(catdays_site ALL
  COMMAND ${CMAKE_COMMAND} -E copy ${page_files} ${CATDAYS_SITE_DIR}/
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-wqy-microhei/copyright
          ${CATDAYS_SITE_DIR}/catdays-cjk-font-LICENSE.txt
  COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tools/web_site.py ${CATDAYS_SITE_DIR} --texts ${CMAKE_SOURCE_DIR}/assets/text
  DEPENDS catdays_page ${CATDAYS_SITE_DIR}/catdays.data ${icons} ${page_files}
  COMMENT "The page in ${CATDAYS_SITE_DIR}")

# The node program as a command, as the play-script runner calls the native one.
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/catdays-node
     CONTENT "#!/bin/sh\n# node 20's own fetch would take the program's file path for an address.\nICU_DATA=${icu_data} exec node --no-experimental-fetch $<TARGET_FILE:catdays> \"$@\"\n"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
