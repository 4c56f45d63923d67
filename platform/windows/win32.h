// The one place that includes the system's header. Its macros (DeleteFile, MessageBox ...) must
// stay inside this folder.

#pragma once

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define UNICODE
#include <windows.h>

// These need the one above.
#include <commctrl.h>
#include <windowsx.h>
