# The game's font is a packaged open font (Debian's fonts-dejavu-core),
# found at configure time and copied into the assets.
find_file(DOVIK_FONT_REGULAR DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH)
find_file(DOVIK_FONT_BOLD DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH)
if(NOT DOVIK_FONT_REGULAR OR NOT DOVIK_FONT_BOLD)
  message(FATAL_ERROR "The DejaVu fonts are missing: install fonts-dejavu-core (scripts/install-deps.sh).")
endif()
set(font_out ${DOVIK_ASSETS_DIR}/fonts)
add_custom_command(
  OUTPUT ${font_out}/DejaVuSans.ttf ${font_out}/DejaVuSans-Bold.ttf
  COMMAND ${CMAKE_COMMAND} -E make_directory ${font_out}
  COMMAND ${CMAKE_COMMAND} -E copy ${DOVIK_FONT_REGULAR} ${font_out}/DejaVuSans.ttf
  COMMAND ${CMAKE_COMMAND} -E copy ${DOVIK_FONT_BOLD} ${font_out}/DejaVuSans-Bold.ttf
  DEPENDS ${DOVIK_FONT_REGULAR} ${DOVIK_FONT_BOLD}
  COMMENT "Copying the game's fonts into the assets")
add_custom_target(game_fonts DEPENDS ${font_out}/DejaVuSans.ttf ${font_out}/DejaVuSans-Bold.ttf)
