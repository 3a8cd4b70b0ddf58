#include "framework/system/ThemeLibrary.h"

#include "framework/system/Resources.h"

namespace tamsenvue {

void TThemeApi::Bind(HMODULE module) {
#define TAMSENVUE_BIND_THEME_FUNCTION(name) name = FindExport<decltype(name)>(module, #name);
  TAMSENVUE_THEME_FUNCTIONS(TAMSENVUE_BIND_THEME_FUNCTION)
#undef TAMSENVUE_BIND_THEME_FUNCTION
}

TModuleHandle LoadThemeLibrary() {
  return LoadSystemLibrary(L"uxtheme.dll");
}

}  // namespace tamsenvue
