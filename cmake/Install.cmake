# The program looks for share/quorvel/assets beside its own folder.
install(TARGETS quorvel DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION share/quorvel/assets PATTERN ".*" EXCLUDE)
install(FILES packaging/quorvel.desktop DESTINATION share/applications)
install(FILES content/Interface/Icons/Wai.svg DESTINATION share/icons/hicolor/scalable/apps RENAME quorvel.svg)
install(FILES /usr/share/doc/fonts-quicksand/copyright DESTINATION share/doc/quorvel RENAME Quicksand-licence.txt)
