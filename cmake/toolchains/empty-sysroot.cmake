# This machine's compiler, with every header, library and package search limited to a sysroot that
# holds nothing (the folder does not exist), as a phone toolchain limits them to its own: the module
# must configure without any of the machine's.
set(CMAKE_FIND_ROOT_PATH ${CMAKE_CURRENT_LIST_DIR}/empty-sysroot)
include(${CMAKE_CURRENT_LIST_DIR}/sysroot-only.cmake)
