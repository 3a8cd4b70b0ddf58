// The tree's counted hold on the system's theme library: loaded while any tree or painter holds a reference.
#pragma once

#include "framework/system/ThemeLibrary.h"

namespace tamsenvue {

// To be used only while holding a reference.
const TThemeApi& ThemeApi();

// Takes a reference, also when loading fails, and answers whether the library is loaded.
bool InitThemeLibrary();
// Drops a reference, if there is one. The last unloads the library.
void FreeThemeLibrary();
// Drops all references, at shut-down.
void FinalizeThemeLibrary();
// Whether the library is loaded and this program is themed now.
bool UseThemes();

// What loads the library when it is not loaded, by default from the system folder. Tests put in one that fails, for
// a system without it. Returns the one before.
using TThemeLibraryLoader = TModuleHandle (*)();
TThemeLibraryLoader SetThemeLibraryLoader(TThemeLibraryLoader loader);

}  // namespace tamsenvue
