# The game's content (configuration tables, text table, image archive, word
# lists and sounds) is built by the content pipeline, tools/contentgen, into the
# build's assets folder whenever content/ or the pipeline change.

find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
foreach(tool rsvg-convert pngtopam pnmtojpeg)
  find_program(DOVIK_TOOL_${tool} ${tool})
  if(NOT DOVIK_TOOL_${tool})
    message(FATAL_ERROR "The content pipeline needs ${tool}: install librsvg2-bin and netpbm (scripts/install-deps.sh).")
  endif()
endforeach()
set(DOVIK_SYSTEM_WORDS /usr/share/dict/american-english /usr/share/dict/american-english-small)
foreach(list ${DOVIK_SYSTEM_WORDS})
  if(NOT EXISTS ${list})
    message(FATAL_ERROR "The content pipeline needs ${list}: install wamerican and wamerican-small (scripts/install-deps.sh).")
  endif()
endforeach()

file(GLOB_RECURSE DOVIK_CONTENT_INPUTS CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/content/*
     ${CMAKE_SOURCE_DIR}/tools/contentgen/*.py)
set(DOVIK_CONTENTGEN ${CMAKE_SOURCE_DIR}/tools/contentgen/contentgen.py)
set(content_stamp ${CMAKE_BINARY_DIR}/contentgen.stamp)
# One WAV per line of content/sounds/sounds.tsv; keep the two in step.
set(DOVIK_SOUNDS button-click letter-selected word-correct word-extra word-invalid word-already-found
    hint-used coins-awarded shuffle bgm)
list(TRANSFORM DOVIK_SOUNDS PREPEND ${DOVIK_ASSETS_DIR}/sounds/ OUTPUT_VARIABLE DOVIK_SOUND_FILES)
list(TRANSFORM DOVIK_SOUND_FILES APPEND .wav)
add_custom_command(
  OUTPUT ${content_stamp}
  BYPRODUCTS ${DOVIK_ASSETS_DIR}/StreamingAssets/res.bin ${DOVIK_ASSETS_DIR}/xml/language.xml
             ${DOVIK_ASSETS_DIR}/settings.json
             ${DOVIK_ASSETS_DIR}/wordlists/words.txt ${DOVIK_ASSETS_DIR}/wordlists/words.count
             ${DOVIK_ASSETS_DIR}/sounds/sounds.tsv ${DOVIK_SOUND_FILES}
             ${DOVIK_ASSETS_DIR}/sky/presets.tsv
  COMMAND ${Python3_EXECUTABLE} -B ${DOVIK_CONTENTGEN} build --out ${DOVIK_ASSETS_DIR}
          --cache ${CMAKE_BINARY_DIR}/contentgen-cache
  COMMAND ${CMAKE_COMMAND} -E touch ${content_stamp}
  DEPENDS ${DOVIK_CONTENT_INPUTS} ${DOVIK_SYSTEM_WORDS}
  COMMENT "Building the game's content into the assets"
  VERBATIM)
# The level set has its own rule: it takes a few seconds and depends only on
# the word lists, the level plan and the builder.
file(GLOB_RECURSE DOVIK_LEVEL_INPUTS CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/content/levels/*
     ${CMAKE_SOURCE_DIR}/content/wordlists/*
     ${CMAKE_SOURCE_DIR}/content/tables/categoryItem.csv
     ${CMAKE_SOURCE_DIR}/tools/contentgen/levels/*.py)
list(FILTER DOVIK_LEVEL_INPUTS EXCLUDE REGEX "/tests/")
set(levels_stamp ${CMAKE_BINARY_DIR}/levels.stamp)
add_custom_command(
  OUTPUT ${levels_stamp}
  BYPRODUCTS ${DOVIK_ASSETS_DIR}/levels/manifest.json ${DOVIK_ASSETS_DIR}/levels/levels.pack
  COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_SOURCE_DIR}/tools/contentgen/levels --out ${DOVIK_ASSETS_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${levels_stamp}
  DEPENDS ${DOVIK_LEVEL_INPUTS} ${DOVIK_SYSTEM_WORDS}
  COMMENT "Building and checking the level set"
  VERBATIM)
add_custom_target(game_content DEPENDS ${content_stamp} ${levels_stamp})
add_dependencies(dovik game_content)

# The tests read the built assets; test_support is made later, in tests/.
function(dovik_content_before_tests)
  if(TARGET test_support)
    add_dependencies(test_support game_content)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL dovik_content_before_tests)

if(DOVIK_TESTS)
  enable_testing()
  # The pipeline's own tests, and a check of the authored content alone.
  # (-B: no bytecode folders in the source tree.)
  add_test(NAME contentgen.unit
           COMMAND ${Python3_EXECUTABLE} -B -m unittest discover -s ${CMAKE_SOURCE_DIR}/tests/tools/contentgen
                   -p "*_test.py")
  add_test(NAME contentgen.check COMMAND ${Python3_EXECUTABLE} -B ${DOVIK_CONTENTGEN} check)
  add_test(NAME contentgen.levels
           COMMAND ${Python3_EXECUTABLE} -B -m unittest discover -s tools/contentgen/levels/tests
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endif()
