// How a tree gets its accessibility objects. None is built in: a program that wants them registers providers.
#pragma once

#include <functional>
#include <vector>

#include "framework/core/Com.h"
#include "framework/core/Strings.h"
#include "tree/TreeViewPart.h"

// After the header that includes <windows.h>.
#include <oleacc.h>

namespace tamsenvue {

// Makes the accessibility object of a tree; a program registers one with the factory below.
struct ITreeAccessibleProvider : IUnknown {
  // Null when the provider does not serve this tree.
  virtual TComPtr<IAccessible> STDMETHODCALLTYPE CreateIAccessible(TBaseTree* tree) = 0;
};

// The first provider makes the object of a tree. That of its focused item comes from the latest one that has any.
class TTreeAccessibilityFactory {
 public:
  void RegisterAccessibleProvider(ITreeAccessibleProvider* provider);
  void UnRegisterAccessibleProvider(ITreeAccessibleProvider* provider);
  void Clear() { FProviders.clear(); }

  // The tree's object while it has none, and then its item's.
  TComPtr<IAccessible> CreateIAccessible(TBaseTree* tree) const;

 private:
  std::vector<TComPtr<ITreeAccessibleProvider>> FProviders;
};

// The one factory of the process. The tree's unit empties it when it stops.
TTreeAccessibilityFactory& GetAccessibilityFactory();

// Answers WM_GETOBJECT, and keeps the objects that were made for that.
class TTreeAccessibility : public TTreeViewPart {
 public:
  using TTreeViewPart::TTreeViewPart;

  IAccessible* GetAccessible() const { return FAccessible.Get(); }
  IAccessible* GetAccessibleItem() const { return FAccessibleItem.Get(); }

  bool HandleMessage(TMessage& message) override;
  void Shutdown() override;

 private:
  void MakeObjects();

  TComPtr<IAccessible> FAccessible;
  TComPtr<IAccessible> FAccessibleItem;
};

// --- For providers. These give null when the system refuses. ---------------------------------------------------------

using TCreateProxyFunction = std::function<HRESULT(HWND, LPCSTR, LONG, REFIID, void**)>;

// The system's object for the client area of a window, as if that were of the given system class.
TComPtr<IAccessible> CreateAccessibleProxy(HWND window, const AnsiString& className,
                                           const TCreateProxyFunction& create = ::CreateStdAccessibleProxyA);

// Makes the system's service that annotates accessible objects.
struct CoCAccPropServices {
  static TComPtr<IAccPropServices> Create();
  static TComPtr<IAccPropServices> CreateRemote(WideString machineName);
};

}  // namespace tamsenvue

__CRT_UUID_DECL(tamsenvue::ITreeAccessibleProvider, 0x5D0C7E52, 0x3B91, 0x4F6A, 0x9C, 0x27, 0x61, 0xE4, 0x0A, 0xD8,
                0x73, 0xB5)
