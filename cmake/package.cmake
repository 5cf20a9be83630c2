# The engine and the game as a CMake package: find_package(PizzaKitchen 1.0 CONFIG) gives
# PizzaKitchen::engine, PizzaKitchen::game and PizzaKitchen::replay, and PizzaKitchen_ASSETS_DIR.
include(CMakePackageConfigHelpers)

set(PK_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/PizzaKitchen)

install(TARGETS engine game EXPORT PizzaKitchenTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        COMPONENT development)
# Only the headers a host includes: the host API (pizza-kitchen/host/), the engine's API, the start hook,
# the replay script language.
install(DIRECTORY include/pizza-kitchen DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)
install(DIRECTORY engine/include/engine DESTINATION ${PK_INSTALL_INCLUDEDIR} COMPONENT development)
install(FILES app/start_hook.h DESTINATION ${PK_INSTALL_INCLUDEDIR}/app COMPONENT development)
if(TARGET replay_script)
  install(TARGETS replay_script EXPORT PizzaKitchenTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
          COMPONENT development)
  install(FILES hosts/headless/replay_script.h DESTINATION ${PK_INSTALL_INCLUDEDIR}/hosts/headless
          COMPONENT development)
endif()
install(EXPORT PizzaKitchenTargets NAMESPACE PizzaKitchen:: DESTINATION ${PK_INSTALL_CMAKEDIR}
        COMPONENT development)

configure_package_config_file(cmake/PizzaKitchenConfig.cmake.in ${PROJECT_BINARY_DIR}/PizzaKitchenConfig.cmake
                              INSTALL_DESTINATION ${PK_INSTALL_CMAKEDIR} PATH_VARS PK_INSTALL_ASSETSDIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/PizzaKitchenConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/PizzaKitchenConfig.cmake ${PROJECT_BINARY_DIR}/PizzaKitchenConfigVersion.cmake
        DESTINATION ${PK_INSTALL_CMAKEDIR} COMPONENT development)

# The pictures, sounds, particle files and font the game loads by name, with their licences. The font
# is a component of its own: the Debian package links the system's copy instead.
install(DIRECTORY assets/ DESTINATION ${PK_INSTALL_ASSETSDIR} COMPONENT game PATTERN DejaVuSans.ttf EXCLUDE)
install(FILES assets/DejaVuSans.ttf DESTINATION ${PK_INSTALL_ASSETSDIR} COMPONENT font)
