# The browser build: the engine, the game and the browser front end compiled to WebAssembly by
# Debian's emscripten, into one page (index.html with its .js and .wasm). The header-only
# libraries come from their Debian packages, each through a folder of its own so that no other
# system header can reach the browser build. SQLite and SDL have no part in it: the save is a
# snapshot store in the browser's local storage, and the page draws on a 2D canvas.

foreach(lib fmt glm nlohmann)
  find_path(TENFOLD_WEB_${lib} NAMES ${lib} PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT TENFOLD_WEB_${lib})
    message(FATAL_ERROR "The browser build needs the headers of ${lib}: run scripts/deps.sh.")
  endif()
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/include)
  file(CREATE_LINK ${TENFOLD_WEB_${lib}}/${lib} ${CMAKE_BINARY_DIR}/include/${lib} SYMBOLIC)
endforeach()

set(WEB_FONT_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "Where the page's font files are")

file(GLOB_RECURSE WEB_PLATFORM CONFIGURE_DEPENDS src/platform/*.cpp)
list(FILTER WEB_PLATFORM EXCLUDE REGEX ".*/(SqliteStore|DesktopNative)\\.cpp$")
file(GLOB_RECURSE WEB_GAME CONFIGURE_DEPENDS src/game/*.cpp)
list(FILTER WEB_GAME EXCLUDE REGEX ".*/SaveFilesOpen\\.cpp$")
file(GLOB_RECURSE WEB_FRONTEND CONFIGURE_DEPENDS src/frontend/art/*.cpp src/frontend/web/*.cpp)
file(GLOB WEB_APP CONFIGURE_DEPENDS src/app/Web*.cpp)
list(APPEND WEB_APP src/app/GameSession.cpp)

add_executable(tenfold_web ${WEB_PLATFORM} ${WEB_GAME} ${WEB_FRONTEND} ${WEB_APP})
set_target_properties(tenfold_web PROPERTIES OUTPUT_NAME tenfold SUFFIX ".js")
target_include_directories(tenfold_web PRIVATE src)
target_include_directories(tenfold_web SYSTEM PRIVATE ${CMAKE_BINARY_DIR}/include)  # not our warnings
target_compile_definitions(tenfold_web PRIVATE FMT_HEADER_ONLY
  TENFOLD_STORE_URL="${TENFOLD_STORE_URL}" TENFOLD_SOCIAL_URL="${TENFOLD_SOCIAL_URL}"
  TENFOLD_ADS_APP_ID="${TENFOLD_ADS_APP_ID}" TENFOLD_ADS_INTERSTITIAL="${TENFOLD_ADS_INTERSTITIAL}"
  TENFOLD_ADS_REWARDED="${TENFOLD_ADS_REWARDED}" TENFOLD_VERSION="${PROJECT_VERSION}")
target_compile_options(tenfold_web PRIVATE -fexceptions)
target_link_options(tenfold_web PRIVATE -fexceptions -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,stringToUTF8,lengthBytesUTF8,addRunDependency,removeRunDependency)

# The page and its fonts beside the program.
add_custom_command(TARGET tenfold_web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/src/frontend/web/index.html ${CMAKE_BINARY_DIR}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${WEB_FONT_DIR}/DejaVuSans.ttf ${CMAKE_BINARY_DIR}/DejaVuSans.ttf
  COMMAND ${CMAKE_COMMAND} -E copy ${WEB_FONT_DIR}/DejaVuSans-Bold.ttf ${CMAKE_BINARY_DIR}/DejaVuSans-Bold.ttf
  VERBATIM)
