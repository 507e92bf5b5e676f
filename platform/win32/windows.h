#pragma once

// The one way in which Korvo includes <windows.h>: without the macros that would rename the
// engine's own functions. Text is single-byte, and the API is called by its ...A names.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#undef DrawText
#undef GetObject
#undef near
#undef far
