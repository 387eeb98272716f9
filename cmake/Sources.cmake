# Sources are gathered per folder so that a new file in a subsystem folder
# needs no edit here.

function(dovik_glob_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(dovik_glob_game_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  list(FILTER found EXCLUDE REGEX "/src/engine/")
  list(FILTER found EXCLUDE REGEX "/src/app/main\\.cpp$")
  set(${out} ${found} PARENT_SCOPE)
endfunction()
