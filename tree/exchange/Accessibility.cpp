#include "tree/exchange/Accessibility.h"

#include <algorithm>

#include "tree/BaseTree.h"

namespace tamsenvue {
namespace {

constexpr CLSID kAccPropServicesClass{0xB5F8350B, 0x0548, 0x48B1, {0xA6, 0xEE, 0x88, 0xBD, 0x00, 0xB4, 0xA5, 0xE7}};
constexpr IID kAccPropServicesInterface{0x6E26E776, 0x04F0, 0x495D, {0x80, 0xE4, 0x33, 0x30, 0x35, 0x2E, 0x31, 0x69}};

}  // namespace

void TTreeAccessibilityFactory::RegisterAccessibleProvider(ITreeAccessibleProvider* provider) {
  if (provider != nullptr && std::ranges::count(FProviders, provider, &TComPtr<ITreeAccessibleProvider>::Get) == 0) {
    FProviders.emplace_back(provider);
  }
}

void TTreeAccessibilityFactory::UnRegisterAccessibleProvider(ITreeAccessibleProvider* provider) {
  std::erase_if(FProviders, [provider](const auto& registered) { return registered.Get() == provider; });
}

TComPtr<IAccessible> TTreeAccessibilityFactory::CreateIAccessible(TBaseTree* tree) const {
  if (tree == nullptr || FProviders.empty()) {
    return nullptr;
  }
  if (tree->GetAccessible() == nullptr) {
    return FProviders.front()->CreateIAccessible(tree);
  }
  TComPtr<IAccessible> item = tree->GetAccessibleItem();
  for (auto provider = FProviders.rbegin(); !item && provider != FProviders.rend(); ++provider) {
    item = (*provider)->CreateIAccessible(tree);
  }
  return item;
}

TTreeAccessibilityFactory& GetAccessibilityFactory() {
  static TTreeAccessibilityFactory factory;
  return factory;
}

bool TTreeAccessibility::HandleMessage(TMessage& message) {
  if (message.Msg != WM_GETOBJECT) {
    return false;
  }
  if (!FTree.IsDestroying()) {
    MakeObjects();
  }
  // The id is 32 bits wide, however the sender has extended it.
  if (static_cast<LONG>(message.LParam) == OBJID_CLIENT && FAccessible) {
    message.Result = ::LresultFromObject(__uuidof(IAccessible), message.WParam, FAccessible.Get());
  }
  return true;
}

void TTreeAccessibility::Shutdown() {
  FAccessibleItem.Reset();
  FAccessible.Reset();
}

void TTreeAccessibility::MakeObjects() {
  for (TComPtr<IAccessible>* object : {&FAccessible, &FAccessibleItem}) {
    if (!*object) {
      *object = GetAccessibilityFactory().CreateIAccessible(&FTree);
    }
  }
}

TComPtr<IAccessible> CreateAccessibleProxy(HWND window, const AnsiString& className,
                                           const TCreateProxyFunction& create) {
  TComPtr<IAccessible> proxy;
  create(window, className.c_str(), OBJID_CLIENT, __uuidof(IAccessible), proxy.PutVoid());
  return proxy;
}

TComPtr<IAccPropServices> CoCAccPropServices::Create() {
  TComPtr<IAccPropServices> services;
  ::CoCreateInstance(kAccPropServicesClass, nullptr, CLSCTX_SERVER, kAccPropServicesInterface, services.PutVoid());
  return services;
}

TComPtr<IAccPropServices> CoCAccPropServices::CreateRemote(WideString machineName) {
  COSERVERINFO server{.pwszName = machineName.data()};
  MULTI_QI query{.pIID = &kAccPropServicesInterface};
  TComPtr<IAccPropServices> services;
  if (::CoCreateInstanceEx(kAccPropServicesClass, nullptr, CLSCTX_SERVER, &server, 1, &query) == S_OK) {
    *services.Put() = static_cast<IAccPropServices*>(query.pItf);
  }
  return services;
}

}  // namespace tamsenvue
