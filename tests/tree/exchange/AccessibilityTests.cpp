#include "tests/tree/exchange/Marshalling.h"
#include "tests/tree/model/ModelTest.h"
#include "tree/exchange/Accessibility.h"

namespace tamsenvue {
namespace {

// Serves the system's own object for a window, or nothing without one.
class TProvider : public TInterfacedObject<ITreeAccessibleProvider> {
 public:
  explicit TProvider(HWND window) {
    if (window != nullptr) {
      ::CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible), Object.PutVoid());
    }
  }

  TComPtr<IAccessible> STDMETHODCALLTYPE CreateIAccessible(TBaseTree*) override {
    ++Calls;
    return Object;
  }

  TComPtr<IAccessible> Object;
  int Calls = 0;
};

using TreeAccessibility = TModelTest;

TEST_F(TreeAccessibility, TheProvidersMakeTheObjectsOnce) {
  SKIP_WITHOUT_MARSHALLING();
  Show();
  EXPECT_EQ(::SendMessageW(Tree.GetHandle(), WM_GETOBJECT, 0, OBJID_CLIENT), 0);

  const auto forTree = MakeCom<TProvider>(Tree.GetHandle());
  const auto forItem = MakeCom<TProvider>(Tree.GetHandle());
  const auto forNothing = MakeCom<TProvider>(nullptr);
  const TScopeExit clear([] { GetAccessibilityFactory().Clear(); });
  for (const auto& provider : {forTree, forItem, forNothing, forNothing}) {
    GetAccessibilityFactory().RegisterAccessibleProvider(provider.Get());
  }
  EXPECT_EQ(::SendMessageW(Tree.GetHandle(), WM_GETOBJECT, 0, OBJID_WINDOW), 0);
  const LRESULT answer = ::SendMessageW(Tree.GetHandle(), WM_GETOBJECT, 0, OBJID_CLIENT);

  TComPtr<IAccessible> received;
  EXPECT_EQ(::ObjectFromLresult(answer, __uuidof(IAccessible), 0, received.PutVoid()), S_OK);
  EXPECT_EQ(received, forTree->Object);
  EXPECT_EQ(Tree.GetAccessibleItem(), forItem->Object.Get());
  EXPECT_EQ(forTree->Calls + forItem->Calls + forNothing->Calls, 3);
}

TEST_F(TreeAccessibility, AProxyIsAskedForTheClientArea) {
  const auto refuse = [this](HWND, LPCSTR className, LONG objectId, REFIID, void**) {
    Log(className + std::to_string(objectId));
    return E_FAIL;
  };
  EXPECT_FALSE(CreateAccessibleProxy(nullptr, "List", refuse));
  EXPECT_EQ(TakeLog(), "List-4");
}

}  // namespace
}  // namespace tamsenvue
