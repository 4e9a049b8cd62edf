# The browser build (emscripten, no ports): the desktop's libraries that have
# no browser build in Debian get stand-ins, and the scenario comes prepared
# (BMP pictures, unpacked fonts; see scripts/build_web.sh).
#   GIF::GIF              nothing: the GIF reader is left out (web.cmake)
#   ZLIB::ZLIB            src/platform/web/zlib_subset: CRC-32 and plain reads
#   nlohmann_json         Debian's header-only library, its headers alone
#   SHA-256               src/platform/web/sha256_web.cpp: the browser's own
#   Asio                  none: network play (src/net) stays out (web.cmake)
set(OSTREL_SDL OFF)
set(OSTREL_TESTS OFF)
set(OSTREL_BENCH OFF)
set(OSTREL_FUZZ OFF)
set(OSTREL_FONT_DIR "/fonts")

add_library(GIF::GIF INTERFACE IMPORTED)

set(web_src ${CMAKE_SOURCE_DIR}/src/platform/web)
add_library(ostrel_zlib_subset STATIC ${web_src}/zlib_subset/zlib_subset.cpp)
target_include_directories(ostrel_zlib_subset PUBLIC ${web_src}/zlib_subset)
add_library(ZLIB::ZLIB ALIAS ostrel_zlib_subset)

add_library(ostrel_sha256_web STATIC ${web_src}/sha256_web.cpp)
target_include_directories(ostrel_sha256_web PUBLIC ${CMAKE_SOURCE_DIR}/src)
set(OSTREL_SHA256_LIB ostrel_sha256_web)
set(ASIO_INCLUDE_DIR ${CMAKE_BINARY_DIR}/no_asio CACHE PATH "No network play in the page")

# Only the nlohmann folder of /usr/include: the rest of the system's headers
# are not for this compiler.
set(web_json_include ${CMAKE_BINARY_DIR}/json_include)
file(MAKE_DIRECTORY ${web_json_include})
file(CREATE_LINK /usr/include/nlohmann ${web_json_include}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${web_json_include})

# Debian's node finds the JavaScript modules emscripten's linker runs only
# with this, also when the build is run without scripts/build_web.sh.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
