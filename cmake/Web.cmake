# The web build: Emscripten, over the libraries scripts/web-deps builds from Debian's own sources
# (CMAKE_PREFIX_PATH names its folder). The game links twice: `loneturret`, the command line run
# by node on the real file system (play scripts, tests, benchmarks alike), and `loneturret-web`,
# the game of the page, with its assets in the page's file system.
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
set(LT_SDL_LIBRARIES SDL2::SDL2-static SDL2_image::SDL2_image-static SDL2_ttf::SDL2_ttf-static)
# No fontconfig in a browser: the page brings its own fonts.
set(LT_SDL_EXCLUDE SdlSystemFonts.cpp)
# The line breaker's ICU data: whole for the programs node runs; the page's leave out the Japanese
# dictionary, which it fetches with the CJK font into ICU's data folder.
find_library(LT_ICU_PAGE_DATA icudata-page REQUIRED)
find_file(LT_ICU_DICTIONARY cjdict.dict PATH_SUFFIXES share/icu REQUIRED)
set(LT_ICU_DATA "$<IF:$<BOOL:$<TARGET_PROPERTY:LT_WEB_PAGE>>,${LT_ICU_PAGE_DATA},ICU::data>")

# Its libc++ names the coroutine library std::experimental, which its clang still accepts.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1 -sTOTAL_STACK=1048576)
# The browser's vector instructions make the battle's frame a twentieth faster; every browser
# with WebGL 2 has them. (Optimising at link time gains little more and makes each program's
# link take a minute.)
add_compile_options(-msimd128)
# A float turns into an integer in one instruction rather than a guarded sequence, which every
# browser with WebGL 2 runs too: the battle's frame a hundredth faster.
add_compile_options(-mnontrapping-fptoint)
# Every program but the page runs under node, on the real file system, with the real environment.
set(lt_on_node "$<NOT:$<BOOL:$<TARGET_PROPERTY:LT_WEB_PAGE>>>")
add_link_options("$<${lt_on_node}:-sENVIRONMENT=node>" "$<${lt_on_node}:-sNODERAWFS=1>"
  "$<${lt_on_node}:-sEXIT_RUNTIME=1>" "$<${lt_on_node}:--pre-js=${CMAKE_SOURCE_DIR}/web/node-environment.js>")

set(LT_WEB_FONT /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf CACHE FILEPATH
  "The page's font for Latin and Vietnamese texts, loaded with the game")
set(LT_WEB_CJK_FONT /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc CACHE FILEPATH
  "The page's font for Chinese, Japanese and Korean texts, fetched when first shown")

# SDL's own JavaScript asks for these; without the library port nothing else pulls them in. A
# file, as a shell would read the dollars.
set(lt_page_library_funcs ${CMAKE_BINARY_DIR}/page-library-funcs.txt)
file(WRITE ${lt_page_library_funcs} "$autoResumeAudioContext\n$dynCall\n")
string(CONCAT lt_page_exports "['_main','_lt_page_set_hidden','_lt_page_dump','_lt_page_locate','_lt_page_resume',"
  "'_lt_page_hand_save_file','_lt_page_tell_keeping','_lt_page_play_frames']")

# The page's file system keeps the content here; the game's default content folder names it.
set(lt_page_assets /assets)
# ICU's data folder in the page's file system, where the page puts the dictionary it fetches.
set(lt_icu_folder /icu)

function(lt_web_page)
  target_compile_definitions(lt_app PRIVATE LT_ASSETS_FOLDER="${lt_page_assets}")
  add_executable(loneturret-web src/app/PageMain.cpp)
  target_link_libraries(loneturret-web PRIVATE lt_app)
  lt_warnings(loneturret-web)
  set_target_properties(loneturret-web PROPERTIES LT_WEB_PAGE ON)
  string(REGEX MATCH "^[0-9]+" icu_major "${ICU_VERSION}")
  set(lt_icu_dictionary ${lt_icu_folder}/icudt${icu_major}l/brkitr/cjdict.dict)
  set(environment ${CMAKE_BINARY_DIR}/page-environment.js)
  configure_file(${CMAKE_SOURCE_DIR}/web/page-environment.js.in ${environment} @ONLY)
  target_link_options(loneturret-web PRIVATE --pre-js=${environment}
    -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js -sMIN_WEBGL_VERSION=2
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${lt_page_library_funcs}"
    "-sEXPORTED_FUNCTIONS=${lt_page_exports}" "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','ccall']"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@${lt_page_assets}"
    "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/assets/GameConfig.json"
    "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/assets/localization"
    "SHELL:--preload-file ${LT_WEB_FONT}@/fonts/latin.ttf")
  # The page's files together in one folder, served as they are.
  set(site ${CMAKE_BINARY_DIR}/site)
  add_custom_target(web-site ALL
    COMMAND node ${CMAKE_SOURCE_DIR}/web/tools/make-site.mjs --page ${CMAKE_SOURCE_DIR}/web
      --game $<TARGET_FILE_DIR:loneturret-web> --cjk-font ${LT_WEB_CJK_FONT}
      --cjk-dictionary ${LT_ICU_DICTIONARY} --cjk-dictionary-at ${lt_icu_dictionary} --out ${site}
    DEPENDS loneturret-web
    COMMENT "Assembling the page in ${site}")
endfunction()
