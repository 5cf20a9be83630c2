# The desktop game as installed: the programs, their assets (cmake/package.cmake), an icon and a menu
# entry, and a Debian package of all that (cpack -G DEB in the build folder).
install(TARGETS pizza-kitchen pizza-replay RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
install(FILES hosts/desktop/pizza-kitchen.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES assets/pizza-kitchen-icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME pizza-kitchen.png COMPONENT game)
install(FILES assets/@2x/pizza-kitchen-icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/512x512/apps
        RENAME pizza-kitchen.png COMPONENT game)
install(FILES CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pizza-kitchen COMPONENT game)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pizza-kitchen RENAME copyright COMPONENT game)

# The player's package holds the game only; the headers and libraries are for host-app builds.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};PizzaKitchen;game;/")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pizza-kitchen)
set(CPACK_PACKAGE_VENDOR "Pizza Kitchen maintainers")
set(CPACK_PACKAGE_CONTACT "Pizza Kitchen maintainers <maintainers@users.noreply.c-seed-b8500b58.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Touch cooking game for children aged 3 to 7: make a pizza")
set(CPACK_PACKAGE_INSTALL_DIRECTORY pizza-kitchen)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries the programs link (SDL2 and its image, font and mixer libraries) become the
# package's dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
