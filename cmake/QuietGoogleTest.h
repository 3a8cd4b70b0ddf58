// Included into GoogleTest's source. It repeats every failure and skip with OutputDebugStringA, which raises a system
// exception; qemu-i386 does not survive one once the program has had a second thread.
#pragma once

#include <windows.h>

#define OutputDebugStringA lstrlenA
