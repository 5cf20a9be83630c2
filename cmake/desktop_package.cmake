# The desktop game as installed: the programs with their man pages, their assets (cmake/package.cmake),
# icons and a menu entry; and two Debian packages of all that (cpack -G DEB in the build folder, or
# scripts/package): pizza-kitchen, the game for players, and pizza-kitchen-dev-tools, the replay tool.

# Who answers for the Debian packages: "Name <address>", written in their Maintainer field and
# changelog. cpack refuses to make them without it; scripts/package takes it from the environment's
# PIZZA_KITCHEN_MAINTAINER, else from git's user.name and user.email.
set(PIZZA_KITCHEN_MAINTAINER "" CACHE STRING "Maintainer of the Debian packages, as \"Name <address>\"")
# Debian puts games in /usr/games: scripts/package sets this to "games". The program finds its assets
# beside its folder (../share/pizza-kitchen/assets) either way.
set(PIZZA_KITCHEN_GAMEDIR ${CMAKE_INSTALL_BINDIR} CACHE STRING "Where the game's program is installed")

install(TARGETS pizza-kitchen RUNTIME DESTINATION ${PIZZA_KITCHEN_GAMEDIR} COMPONENT game)
install(TARGETS pizza-replay RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT dev_tools)
install(FILES hosts/desktop/pizza-kitchen.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
# Both programs carry stb's code (third_party/stb), so its notice goes with ours.
file(READ LICENSE PK_OUR_LICENSE)
file(READ third_party/stb/LICENSE PK_STB_LICENSE)
file(WRITE ${PROJECT_BINARY_DIR}/desktop-files/copyright
     "${PK_OUR_LICENSE}\nThe programs include stb_image, stb_image_write and stb_truetype (third_party/stb):\n\n${PK_STB_LICENSE}")
install(FILES ${PROJECT_BINARY_DIR}/desktop-files/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pizza-kitchen
        COMPONENT game)
install(FILES ${PROJECT_BINARY_DIR}/desktop-files/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pizza-kitchen-dev-tools COMPONENT dev_tools)

# Made by the build: the menu icons at every size from the icon's SVG, the man pages and the Debian
# changelog compressed as Debian wants them.
set(PK_DESKTOP_FILES ${PROJECT_BINARY_DIR}/desktop-files)
set(PK_ICON_SIZES 48 64 128 256 512)
set(PK_ICON_SVG ${PK_DESKTOP_FILES}/pizza-kitchen.svg)
add_custom_command(OUTPUT ${PK_ICON_SVG} COMMAND /usr/bin/python3 -m tools.art.gen_icon --svg ${PK_ICON_SVG}
                   WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                   DEPENDS ${PROJECT_SOURCE_DIR}/tools/art/gen_icon.py COMMENT "The desktop icon's SVG")
set(PK_DESKTOP_OUTPUTS ${PK_ICON_SVG})
foreach(size ${PK_ICON_SIZES})
  set(png ${PK_DESKTOP_FILES}/icon-${size}/pizza-kitchen.png)
  add_custom_command(OUTPUT ${png} COMMAND ${CMAKE_COMMAND} -E make_directory ${PK_DESKTOP_FILES}/icon-${size}
                     COMMAND rsvg-convert -w ${size} -h ${size} -o ${png} ${PK_ICON_SVG} DEPENDS ${PK_ICON_SVG})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps COMPONENT game)
  list(APPEND PK_DESKTOP_OUTPUTS ${png})
endforeach()
foreach(page pizza-kitchen.6 pizza-replay.1)
  set(gz ${PK_DESKTOP_FILES}/${page}.gz)
  add_custom_command(OUTPUT ${gz} COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/docs/man/${page} > ${gz}
                     DEPENDS ${PROJECT_SOURCE_DIR}/docs/man/${page})
  list(APPEND PK_DESKTOP_OUTPUTS ${gz})
endforeach()
install(FILES ${PK_DESKTOP_FILES}/pizza-kitchen.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
install(FILES ${PK_DESKTOP_FILES}/pizza-replay.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT dev_tools)
configure_file(cmake/debian-changelog.in ${PK_DESKTOP_FILES}/changelog)
add_custom_command(OUTPUT ${PK_DESKTOP_FILES}/changelog.gz COMMAND gzip -9nc ${PK_DESKTOP_FILES}/changelog >
                   ${PK_DESKTOP_FILES}/changelog.gz DEPENDS ${PK_DESKTOP_FILES}/changelog)
list(APPEND PK_DESKTOP_OUTPUTS ${PK_DESKTOP_FILES}/changelog.gz)
add_custom_target(desktop_files ALL DEPENDS ${PK_DESKTOP_OUTPUTS})

# What only the Debian packages hold (a plain install leaves them out): the changelog, and the font as a
# link to the system's copy (fonts-dejavu-core's /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf, from
# /usr/share/pizza-kitchen/assets), the very file the assets ship.
file(CREATE_LINK ../../fonts/truetype/dejavu/DejaVuSans.ttf ${PK_DESKTOP_FILES}/DejaVuSans.ttf SYMBOLIC)
install(FILES ${PK_DESKTOP_FILES}/DejaVuSans.ttf DESTINATION ${PK_INSTALL_ASSETSDIR} COMPONENT debian_game
        EXCLUDE_FROM_ALL)
install(FILES ${PK_DESKTOP_FILES}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pizza-kitchen
        COMPONENT debian_game EXCLUDE_FROM_ALL)
install(FILES ${PK_DESKTOP_FILES}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pizza-kitchen-dev-tools
        COMPONENT debian_dev_tools EXCLUDE_FROM_ALL)

# One package per group: the player's (the game, its assets but the font) and the developers' (the
# replay tool, which reads the game's assets). The headers and libraries are for host-app builds.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game debian_game dev_tools debian_dev_tools)
set(CPACK_PACKAGE_NAME pizza-kitchen)
set(CPACK_PACKAGE_VENDOR "Pizza Kitchen maintainers")
set(CPACK_PACKAGE_CONTACT "${PIZZA_KITCHEN_MAINTAINER}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY pizza-kitchen)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPackComponent)
cpack_add_component_group(player)
cpack_add_component_group(devtools)
cpack_add_component(game GROUP player)
cpack_add_component(debian_game GROUP player)
cpack_add_component(dev_tools GROUP devtools)
cpack_add_component(debian_dev_tools GROUP devtools)

set(CPACK_DEBIAN_PLAYER_PACKAGE_NAME pizza-kitchen)
set(CPACK_DEBIAN_PLAYER_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PLAYER_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PLAYER_DESCRIPTION
    "touch cooking game for children aged 3 to 7: make a pizza
A child makes a pizza at three stations: the dough (pour, stir, roll), the
sauce (pour, stir) and the assembly (paint the sauce, lay cheese and
vegetables, give the pizza a face, bake it, grate cheese over it and serve
it), each step shown by a tool that blinks until the child uses it.

It plays in a window with the mouse or on a touch screen with several
fingers, and keeps the photos of the last pizzas on the main menu's wall.
Nothing leaves the computer.")
set(CPACK_DEBIAN_DEVTOOLS_PACKAGE_NAME pizza-kitchen-dev-tools)
set(CPACK_DEBIAN_DEVTOOLS_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_DEVTOOLS_PACKAGE_DEPENDS "pizza-kitchen (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_DEVTOOLS_DESCRIPTION
    "replay tool for developers of the Pizza Kitchen game
pizza-replay plays the game of the pizza-kitchen package at full speed on a
virtual clock, from a script of taps, drags, waits and lifecycle events,
and prints what the game does as a trace: its scenes, log lines, sounds and
open-URL requests. It also saves screenshots and dumps the scene's nodes.

It is the developers' test bench and the way a bug report's recording,
made with pizza-kitchen --record, is played back.")
include(CPack)
