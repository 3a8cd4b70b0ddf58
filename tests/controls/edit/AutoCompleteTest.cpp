#include "controls/edit/AutoComplete.h"

#include "support/lists/StringList.h"
#include "tests/controls/edit/EditFixture.h"

namespace tamsenvue {
namespace {

using TTexts = std::vector<WideString>;

class AutoComplete : public TEditFixture {
 protected:
  AutoComplete() {
    FLists->Add();
    Entries().SetText(L"apt\nApricot\napple\npear");
    FCompleter->SetStringList(FLists);
    FEdit->SetAutoComplete(FCompleter);
  }

  TStrings& Entries() { return FLists->GetArrayItem(0)->GetItems(); }
  TTexts Offered() { return FCompleter->GetPopup() ? FCompleter->GetPopup()->GetItems().ToVector() : TTexts(); }

  TOdcStringList* FLists = Create<TOdcStringList>(FForm.get());
  TOdcEditAutoComplete* FCompleter = Create<TOdcEditAutoComplete>(FForm.get());
};

TEST_F(AutoComplete, CompletesInlineAndLetsTheEditBeEmptied) {
  FCompleter->SetMode({amText});
  FCompleter->SetCaseSensitive(false);
  Type(L"apr");
  EXPECT_EQ(State(), "Apr|[icot]");
  for (const std::string_view state : {"ap|[t]", "a|[pt]", "|"}) {
    Key(VK_BACK);
    EXPECT_EQ(State(), state);
  }

  FEdit->pSetText("abcdef");
  FEdit->SetCaretPos(2);
  FEdit->MoveCaret(4, TCaretMove::Extend);
  Key(VK_BACK);
  EXPECT_EQ(State(), "a|def");
}

// A completion is a step of the history of its own, and undoing or redoing one completes nothing anew.
TEST_F(AutoComplete, UndoWalksBackThroughTheCompletions) {
  FCompleter->SetMode({amText, amPopup});
  Type(L"ap");
  ASSERT_EQ(State(), "ap|[t]");
  for (const std::string_view state : {"ap|", "a|[pt]", "a|", "|"}) {
    FEdit->Undo();
    EXPECT_EQ(State(), state);
  }
  FEdit->Redo();
  FEdit->Redo();
  EXPECT_EQ(State(), "a|pt");

  FEdit->pSetText("");
  Type(L"ap");
  TypeKeys({VK_DOWN});
  ASSERT_EQ(State(), "[apple]|");
  // The arrow moved the caret before the popup took it.
  FEdit->Undo();
  EXPECT_EQ(State(), "apt|");
}

TEST_F(AutoComplete, PopupListsEveryMatchAndTakesTheKeys) {
  FCompleter->SetMode({amPopup});
  Type(L"ap");
  EXPECT_EQ(Offered(), (TTexts{L"apple", L"apt"}));
  EXPECT_TRUE(::IsWindowVisible(FCompleter->GetPopup()->GetHandle()));
  for (const WORD key : {VK_UP, VK_DOWN, VK_DOWN, VK_DOWN}) {
    TypeKeys({key});
  }
  EXPECT_EQ(State(), "[apt]|");
  TypeKeys({VK_ESCAPE});
  EXPECT_EQ(State(), "[ap]|");
  EXPECT_EQ(Offered(), TTexts());

  Type(L"p");
  TypeKeys({VK_DOWN});
  TypeKeys({VK_RETURN});
  EXPECT_EQ(State(), "[pear]|");
  Type(L"px");
  EXPECT_EQ(Offered(), TTexts());
}

TEST_F(AutoComplete, LearnsUnknownTextsButNoPasswords) {
  FCompleter->SetMode({amText});
  FCompleter->SetAddUnknownOn({aaControlReturn, aaControlExit});
  FCompleter->OnAdd = [](TObject*, TOdcBaseEdit*, const AnsiString& text, bool& add, auto&) { add = text != "veto"; };
  for (const char* text : {"fig", "pear", "veto"}) {
    FEdit->pSetText(text);
    Key(VK_RETURN);
  }
  FEdit->pSetText("");
  FEdit->SetPasswordChar('*');
  Type(L"ap");
  ::SetFocus(FForm->GetHandle());

  EXPECT_EQ(FEdit->GetText(), "ap");
  EXPECT_EQ(Entries().ToVector(), (TTexts{L"apt", L"Apricot", L"apple", L"pear", L"fig"}));
}

TEST_F(AutoComplete, AnOpenPopupClosesWhenItsEditOrListGoes) {
  FCompleter->SetMode({amPopup});
  Type(L"a");
  FEdit->Free();
  EXPECT_EQ(FCompleter->GetPopup(), nullptr);

  FEdit = AddControl<TOdcEdit>(*FForm, {20, 40, 220, 61});
  FEdit->SetAutoComplete(FCompleter);
  Type(L"a");
  FLists->Free();
  Type(L"p");
  EXPECT_EQ(FCompleter->GetPopup(), nullptr);
  FCompleter->Free();
  Type(L"e");
  EXPECT_EQ(State(), "ape|");
}

TEST_F(AutoComplete, KeepsItsListIndexThroughAStream) {
  FLists->SetName("Lists");
  FCompleter->SetName("Completer");
  FLists->Add();
  FCompleter->SetStrListIndex(5);
  const auto form = MakeOwned<TForm>(nullptr);
  CopyThroughStream(*FForm, *form);
  EXPECT_EQ(static_cast<TOdcEditAutoComplete*>(form->FindComponent("Completer"))->GetStringListIndex(), 1);
}

}  // namespace
}  // namespace tamsenvue
