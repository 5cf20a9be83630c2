# What Debian's cross toolchains share, included by the file of each CPU after it sets PK_CROSS_TRIPLE
# (the compilers' prefix and the sysroot's name), CMAKE_SYSTEM_PROCESSOR and PK_CROSS_QEMU. Searches stay
# inside the cross sysroot, as a phone's do; the programs (and ctest) run under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${PK_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${PK_CROSS_TRIPLE}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${PK_CROSS_TRIPLE})
include(${CMAKE_CURRENT_LIST_DIR}/sysroot-only.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PK_CROSS_QEMU} -L /usr/${PK_CROSS_TRIPLE})
