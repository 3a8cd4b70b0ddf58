// Two trees side by side, for the tests of the clipboard and of dragging.
#pragma once

#include "framework/system/Clipboard.h"
#include "tests/tree/model/ModelTest.h"
#include "tree/exchange/ClipboardFormats.h"
#include "tree/exchange/DataObject.h"

namespace tamsenvue {

class TExchangeTest : public TModelTest {
 protected:
  TExchangeTest() {
    Show();
    Other = AddControl<TLetterTree>(*Form, {200, 0, 400, 100});
    for (TLetterTree* tree : {&Tree, Other}) {
      tree->GetOptions().Set(toMultiSelect);
      tree->GetClipboardFormats().Add(L"Node Tree Data");
    }
    Tree.Build("a(b)cd");
    Other->Build("x");
  }
  ~TExchangeTest() override { EXPECT_TRUE(IsConsistent(*Other)); }

  void Select(std::string_view letters) {
    Tree.ClearSelection();
    for (const char letter : letters) {
      Tree.SetSelected(Tree[letter], true);
    }
  }

  TLetterTree* Other;
};

// A data object as another program would make it: one block in one format, and no tree behind it.
class TForeignData : public TTreeDataObject {
 public:
  TForeignData(TBaseTree& anyTree, CLIPFORMAT format, TBytes bytes)
      : TTreeDataObject(anyTree, false), FFormat(format), FBytes(std::move(bytes)) {}

  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
    if (format->cfFormat != FFormat) {
      return DV_E_FORMATETC;
    }
    *medium = BlockMediumOf(FBytes);
    return S_OK;
  }

 private:
  CLIPFORMAT FFormat;
  TBytes FBytes;
};

// The content of the memory block that the object gives for a format; empty when it gives none.
inline TBytes BytesOf(IDataObject& dataObject, FORMATETC format) {
  TMedium medium;
  if (dataObject.GetData(&format, &medium) != S_OK) {
    return {};
  }
  const TGlobalLock block(medium.hGlobal);
  return {block.GetBytes().begin(), block.GetBytes().end()};
}

}  // namespace tamsenvue
