// The tree and an owner-drawn button in a program of their own.
#include "controls/ControlsUnit.h"
#include "controls/buttons/Button.h"
#include "framework/forms/Application.h"
#include "tree/StringTree.h"
#include "tree/TreeUnit.h"

using namespace tamsenvue;

int main() {
  const TUnitScope treeUnit(TreeUnit);
  const TUnitScope controlsUnit(ControlsUnit);
  Application().Initialize();
  TForm* form = nullptr;
  Application().CreateForm(form);

  auto* tree = Create<TStringTree>(form);
  tree->SetAlign(alClient);
  tree->SetParent(form);
  tree->OnGetText = [](TBaseTree* sender, TTreeNode* node, TColumnIndex, TStringTreeTextType, WideString& text) {
    text = Format(L"Level %d", sender->GetNodeLevel(node));
  };

  auto* button = Create<TOdcButton>(form);
  button->SetAlign(alBottom);
  button->SetParent(form);
  button->SetCaption(L"Add below the focused node");
  button->OnClick = [tree](TObject*) { tree->AddChild(tree->GetFocusedNode()); };

  Application().Run();
  Application().DestroyComponents();
}
