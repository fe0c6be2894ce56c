# The program finds its content from its own place, so the installed tree may be moved.
install(TARGETS treat-corner DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets DESTINATION share/treat-corner PATTERN fixtures EXCLUDE PATTERN .baked EXCLUDE)
install(FILES packaging/treat-corner.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/assets/pictures/app/icon/icon.png DESTINATION share/pixmaps RENAME treat-corner.png)
