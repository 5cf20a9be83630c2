# 32-bit ARM (armv7) with Debian's cross compiler (g++-arm-linux-gnueabihf); programs run under qemu-arm.
# NEON with VFPv4, as the phones have: that FPU fuses multiply-adds, where Debian's default (VFPv3-D16)
# cannot.
set(PK_CROSS_TRIPLE arm-linux-gnueabihf)
set(PK_CROSS_QEMU qemu-arm)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_FLAGS_INIT -mfpu=neon-vfpv4)
set(CMAKE_CXX_FLAGS_INIT -mfpu=neon-vfpv4)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
