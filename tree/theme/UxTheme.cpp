#include "tree/theme/UxTheme.h"

#include <mutex>
#include <utility>

namespace tamsenvue {
namespace {

struct TThemeLibrary {
  std::mutex Lock;
  int ReferenceCount = 0;
  TModuleHandle Module;
  TThemeApi Api;
  TThemeLibraryLoader Loader = &LoadThemeLibrary;

  // Without a module, this clears the entry points.
  void Bind(TModuleHandle module) {
    Api.Bind(module.get());
    Module = std::move(module);
  }
};

TThemeLibrary& Library() {
  static TThemeLibrary library;
  return library;
}

}  // namespace

const TThemeApi& ThemeApi() {
  return Library().Api;
}

bool InitThemeLibrary() {
  TThemeLibrary& library = Library();
  const std::scoped_lock lock(library.Lock);
  ++library.ReferenceCount;
  if (!library.Module) {
    library.Bind(library.Loader());
  }
  return library.Module != nullptr;
}

void FreeThemeLibrary() {
  TThemeLibrary& library = Library();
  const std::scoped_lock lock(library.Lock);
  if (library.ReferenceCount > 0 && --library.ReferenceCount == 0) {
    library.Bind(nullptr);
  }
}

void FinalizeThemeLibrary() {
  TThemeLibrary& library = Library();
  const std::scoped_lock lock(library.Lock);
  library.ReferenceCount = 0;
  library.Bind(nullptr);
}

TThemeLibraryLoader SetThemeLibraryLoader(TThemeLibraryLoader loader) {
  TThemeLibrary& library = Library();
  const std::scoped_lock lock(library.Lock);
  return std::exchange(library.Loader, loader);
}

bool UseThemes() {
  const TThemeApi& api = ThemeApi();
  return api.IsAppThemed != nullptr && api.IsThemeActive != nullptr && api.IsAppThemed() && api.IsThemeActive();
}

}  // namespace tamsenvue
