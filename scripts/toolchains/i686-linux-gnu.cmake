# 32-bit x86 build with the host compiler (-m32): long double is the x87 format there too,
# and the compiler may keep double intermediates in x87 registers. Runs under qemu-i386: not
# every x86-64 kernel executes 32-bit programs (this one's does not).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_C_FLAGS_INIT -m32)
set(CMAKE_CXX_FLAGS_INIT -m32)
set(CMAKE_EXE_LINKER_FLAGS_INIT -m32)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -m32)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386)
# The -m32 headers include <asm/...>, which gcc-multilib links into /usr/include. That package
# conflicts with the aarch64 cross compiler, so g++-12-multilib is used without it and the
# same link is made here, in the build tree.
set(BIDQUILL_I686_INCLUDE ${CMAKE_BINARY_DIR}/i686-include)
if(NOT EXISTS ${BIDQUILL_I686_INCLUDE}/asm AND EXISTS /usr/include/x86_64-linux-gnu/asm)
    file(MAKE_DIRECTORY ${BIDQUILL_I686_INCLUDE})
    file(CREATE_LINK /usr/include/x86_64-linux-gnu/asm ${BIDQUILL_I686_INCLUDE}/asm SYMBOLIC)
endif()
string(APPEND CMAKE_C_FLAGS_INIT " -isystem ${BIDQUILL_I686_INCLUDE}")
string(APPEND CMAKE_CXX_FLAGS_INIT " -isystem ${BIDQUILL_I686_INCLUDE}")
