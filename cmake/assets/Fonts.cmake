# Copies the fonts from the system's packages to assets/fonts.
foreach(font Vollkorn-Black Lato-Semibold Lato-Bold Lato-Black)
    find_file(FONT_${font} ${font}.ttf PATHS /usr/share/fonts/truetype PATH_SUFFIXES vollkorn lato REQUIRED)
    set(copy "${GENERATED_ASSETS}/fonts/${font}.ttf")
    add_custom_command(
        OUTPUT "${copy}"
        COMMAND "${CMAKE_COMMAND}" -E copy "${FONT_${font}}" "${copy}"
        DEPENDS "${FONT_${font}}"
        COMMENT "Copying the font ${font}")
    list(APPEND CONTENT_OUTPUTS "${copy}")
endforeach()
