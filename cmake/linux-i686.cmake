# The engine as 32-bit Linux code: pointer and size widths as in the 32-bit control, with the same
# SSE2 arithmetic, so both word widths draw the same pixels.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_C_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
set(KORVO_USER_MODE_EMULATOR qemu-i386)
