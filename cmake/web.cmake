# The browser build: the game as ostrel.js + ostrel.wasm, the scenario packed
# as ostrel.data, and the page, all in ${OSTREL_WEB_SITE}, a folder for any
# static web host. scripts/build_web.sh prepares OSTREL_WEB_DATA (the scenario
# with BMP pictures, the unpacked fonts) and runs this build.
set(OSTREL_WEB_DATA "" CACHE PATH "The prepared folder packed with the page (game/, fonts/)")
set(OSTREL_WEB_SITE ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the page is put together")
if(NOT IS_DIRECTORY "${OSTREL_WEB_DATA}/game")
  message(FATAL_ERROR "OSTREL_WEB_DATA (${OSTREL_WEB_DATA}) has no game/: scripts/build_web.sh prepares it")
endif()

# No GIF reader: the scenario's pictures come as BMP.
get_target_property(platform_srcs ostrel_platform SOURCES)
list(FILTER platform_srcs EXCLUDE REGEX "/gif_decode\\.cpp$")
set_property(TARGET ostrel_platform PROPERTY SOURCES ${platform_srcs} ${web_src}/gif_absent.cpp)

# No network play: the game without src/net.
get_target_property(app_links ostrel_app INTERFACE_LINK_LIBRARIES)
list(REMOVE_ITEM app_links ostrel_net)
set_property(TARGET ostrel_app PROPERTY INTERFACE_LINK_LIBRARIES ${app_links})
set_property(TARGET ostrel_app PROPERTY LINK_LIBRARIES ${app_links})
set_property(TARGET ostrel_net PROPERTY EXCLUDE_FROM_ALL TRUE)

add_library(ostrel_web_backend STATIC ${web_src}/web_backend.cpp ${web_src}/web_input.cpp
            ${OSTREL_SRC}/platform/sdl/sdl_cursor.cpp)
target_link_libraries(ostrel_web_backend PUBLIC ostrel_platform)

add_executable(ostrel_web ${OSTREL_SRC}/app/web/web_main.cpp)
target_link_libraries(ostrel_web PRIVATE ostrel_app ostrel_web_backend)
set_target_properties(ostrel_web PROPERTIES OUTPUT_NAME ostrel SUFFIX ".js"
                      RUNTIME_OUTPUT_DIRECTORY ${OSTREL_WEB_SITE})
file(GLOB_RECURSE web_data_files CONFIGURE_DEPENDS ${OSTREL_WEB_DATA}/*)
set_property(TARGET ostrel_web APPEND PROPERTY LINK_DEPENDS ${web_data_files})
# Exceptions are caught in ostrel_web_run alone (the end of the program):
# catching everywhere would route the game's calls through JavaScript.
set(web_catching "-sEXCEPTION_CATCHING_ALLOWED=['ostrel_web_run']")
target_compile_options(ostrel_web PRIVATE ${web_catching})
target_link_options(ostrel_web PRIVATE ${web_catching}
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=262144
  -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=67108864
  -sENVIRONMENT=web -sFORCE_FILESYSTEM -lidbfs.js
  "-sEXPORTED_FUNCTIONS=['_main','_free','_ostrel_web_state','_ostrel_web_time_redraw']"
  "-sEXPORTED_RUNTIME_METHODS=['FS','UTF8ToString','addRunDependency','removeRunDependency']"
  --preload-file ${OSTREL_WEB_DATA}@/)

# The page around the program.
file(GLOB web_page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
foreach(f ${web_page_files})
  get_filename_component(name ${f} NAME)
  configure_file(${f} ${OSTREL_WEB_SITE}/${name} COPYONLY)
endforeach()
