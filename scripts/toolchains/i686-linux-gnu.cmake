# 32-bit x86 build with the host compiler (-m32): long double is the x87 format there too,
# and the compiler may keep double intermediates in x87 registers. Runs natively.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_C_FLAGS_INIT -m32)
set(CMAKE_CXX_FLAGS_INIT -m32)
set(CMAKE_EXE_LINKER_FLAGS_INIT -m32)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -m32)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
# GoogleTest from our own prefix, never the host's 64-bit one.
set(CMAKE_FIND_ROOT_PATH ${BIDQUILL_CROSS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Run under qemu-user: not every x86-64 kernel executes 32-bit programs (this one's does not).
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386)
