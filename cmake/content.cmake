# The programs look for "assets" and "fonts" beside themselves, then under ../share/strandix.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
install(DIRECTORY assets DESTINATION share/strandix)

foreach(weight Medium Bold)
    find_file(QUICKSAND_${weight} Quicksand-${weight}.ttf REQUIRED
              PATHS /usr/share/fonts /usr/local/share/fonts
              PATH_SUFFIXES truetype/quicksand quicksand TTF)
    configure_file(${QUICKSAND_${weight}} ${PROJECT_BINARY_DIR}/fonts/Quicksand-${weight}.ttf COPYONLY)
endforeach()
install(DIRECTORY ${PROJECT_BINARY_DIR}/fonts DESTINATION share/strandix)

# The entry names the program by its full path, which is known only once the prefix has been chosen.
install(CODE "configure_file(\"${PROJECT_SOURCE_DIR}/cmake/strandix.desktop.in\"
                             \"${PROJECT_BINARY_DIR}/strandix.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/strandix.desktop DESTINATION share/applications)
install(FILES assets/Art/Brand/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME strandix.svg)
