// The one place that includes <windows.h>. Win32 is called by its W or A names; the generic macros that would rename
// our own methods are removed here.
#pragma once

// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <ole2.h>
#include <mmsystem.h>
#include <shellapi.h>
// clang-format on

#undef CopyFile
#undef CreateFont
#undef DeleteFile
#undef DrawState
#undef DrawText
#undef FindText
#undef GetCharWidth
#undef GetClassInfo
#undef GetClassName
#undef GetComputerName
#undef GetCurrentTime
#undef GetFreeSpace
#undef GetMessage
#undef GetObject
#undef GetTextMetrics
#undef GetUserName
#undef LoadBitmap
#undef LoadIcon
#undef LoadImage
#undef LoadString
#undef MessageBox
#undef PlaySound
#undef RegisterClass
#undef RegisterClipboardFormat
#undef ReplaceText
#undef TextOut
#undef UnregisterClass
#undef Yield
