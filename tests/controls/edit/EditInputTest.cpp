#include <random>
#include <thread>

#include "controls/edit/EditMenu.h"
#include "framework/forms/Screen.h"
#include "tests/controls/edit/EditFixture.h"

namespace tamsenvue {
namespace {

using EditInput = TEditFixture;

TEST_F(EditInput, KeysMoveSelectAndUseTheClipboard) {
  struct TStep {
    std::initializer_list<WORD> Keys;
    std::string_view State;
  };
  const TStep steps[] = {
      {{VK_DOWN}, "a|b 한글 cd"},
      {{VK_CONTROL, VK_RIGHT}, "ab 한글| cd"},
      {{VK_SHIFT, VK_LEFT}, "ab 한|[글] cd"},
      {{VK_CONTROL, 'X'}, "ab 한| cd"},
      {{VK_BACK}, "ab | cd"},
      {{VK_END}, "ab  cd|"},
      {{VK_CONTROL, 'V'}, "ab  cd글|"},
      {{VK_CONTROL, VK_LEFT}, "ab | cd글"},
      {{VK_DELETE}, "ab |cd글"},
      {{VK_CONTROL, 'A'}, "[ab cd글]|"},
      {{VK_ESCAPE}, "ab cd글|"},
      {{VK_HOME}, "|ab cd글"},
      {{VK_INSERT}, "|ab cd글"},
      {{'Z'}, "z|b cd글"},
  };
  FEdit->pSetText(ToAnsi(L"ab 한글 cd"));
  for (const TStep& step : steps) {
    TypeKeys(step.Keys);
    ASSERT_EQ(State(), step.State);
  }
}

TEST_F(EditInput, TypingPassesOnKeyPressAndReportsInOrder) {
  std::string events;
  FEdit->SetCharCase(ecUpperCase);
  FEdit->OnKeyPress = [&](TObject*, wchar_t& key) {
    events += key == VK_RETURN ? "enter " : "";
    key = key == L'x' ? 0 : key;
  };
  FEdit->OnModified = [&](TObject*) { events += "modified "; };
  FEdit->OnTextChangedAt = [&](TObject*, int position) { events += Format("at%d ", position); };
  FEdit->OnChange = [&](TObject*) { events += "change "; };
  FEdit->OnCursorPosChanged = [&](TObject*) { events += "caret "; };
  for (const WORD key : {WORD{'A'}, WORD{'X'}, WORD{VK_RETURN}}) {
    TypeKeys({key});
  }
  ::SendMessageW(FEdit->GetHandle(), WM_IME_CHAR, L'똠', 1);
  Application().ProcessMessages();

  EXPECT_EQ(State(), "A똠|");
  EXPECT_EQ(events, "modified at1 change caret enter at2 change caret ");
}

TEST_F(EditInput, AnEditThatChangesNothingIsNoChange) {
  FEdit->SetMaxLength(3);
  FEdit->pSetText("ab");
  FEdit->SetCaretPos(3);
  Type(L"c");
  FEdit->SetModified(false);
  FEdit->OnChange = [](TObject*) { ADD_FAILURE() << "a change reported"; };
  Key(VK_DELETE);
  FEdit->CutToClipboard();
  FEdit->ClearSelection();
  Type(L"d");
  EXPECT_FALSE(FEdit->GetModified());
  FEdit->OnChange = nullptr;
  FEdit->Undo();
  EXPECT_EQ(State(), "ab|");
}

TEST_F(EditInput, RandomEditingMatchesAPlainStringAndItsHistory) {
  constexpr std::wstring_view kAlphabet = L"ab 한똠";
  constexpr int kMaxLength = 24;
  std::mt19937 random(7);
  const auto pick = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
  FEdit->SetMaxLength(kMaxLength);
  std::vector<WideString> history{L""};
  std::size_t now = 0;

  for (int step = 0; step < 600; ++step) {
    WideString text = history[now];
    std::size_t start = pick(text.size() + 1);
    std::size_t count = pick(3) == 0 ? pick(text.size() - start + 1) : 0;
    const bool overwrite = pick(4) == 0;
    OdcApplication().SetEditMode(overwrite ? TOdcEditModes() : TOdcEditModes{emInsert});
    FEdit->Perform(EM_SETSEL, start, start + count);

    const int action = pick(7);
    WideString inserted;
    if (action == 0 || action == 1) {
      action == 0 ? FEdit->Undo() : FEdit->Redo();
      now = action == 0 ? now - (now > 0) : std::min(now + 1, history.size() - 1);
      ASSERT_EQ(ToWide(FEdit->GetText()), history[now]) << step;
      continue;
    }
    if (action == 2 && start + count > 0) {
      Key(VK_BACK);
      start -= count == 0 ? 1 : 0;
    } else if (action == 3 && !text.empty()) {
      Key(VK_DELETE);
    } else if (action == 4) {
      inserted = kAlphabet.substr(pick(kAlphabet.size()));
      TClipboard::SetAsText(inserted);
      FEdit->PasteFromClipboard();
    } else {
      inserted = kAlphabet[pick(kAlphabet.size())];
      Type(inserted);
    }
    const std::size_t remaining = text.erase(start, count == 0 && (inserted.empty() || overwrite) ? 1 : count).size();
    const bool fits = ToAnsi(text + inserted).size() <= kMaxLength;
    if (fits) {
      text.insert(start, inserted);
    }
    // Deleting nothing and inserting nothing is no step of the history.
    if (remaining != history[now].size() || (fits && !inserted.empty())) {
      history.resize(++now);
      history.push_back(text);
    }
    ASSERT_EQ(ToWide(FEdit->GetText()), text) << step;
  }
}

TEST_F(EditInput, UndoRestoresTheSelectionAndWaitsWhileReadOnly) {
  FEdit->pSetText("abcd");
  FEdit->Perform(EM_SETSEL, 1, 3);
  Type(L"x");
  FEdit->SetReadOnly(true);
  FEdit->Undo();
  Key(VK_BACK);
  EXPECT_EQ(State(), "ax|d");

  FEdit->SetReadOnly(false);
  FEdit->Undo();
  EXPECT_EQ(State(), "a|[bc]d");
  FEdit->Redo();
  Type(L"y");
  EXPECT_EQ(State(), "axy|d");

  FEdit->Undo();
  FEdit->ClearUndo();
  FEdit->Redo();
  EXPECT_EQ(State(), "ax|d");
}

// The steps typed before belong to the old text: replayed on the new one they would cut it.
TEST_F(EditInput, SettingTheTextEmptiesTheHistory) {
  const std::pair<std::string_view, std::function<void()>> setters[] = {
      {"pSetText", [&] { FEdit->pSetText("255"); }},
      {"SetText", [&] { FEdit->SetText("255"); }},
      {"WM_SETTEXT", [&] { ::SendMessageW(FEdit->GetHandle(), WM_SETTEXT, 0, ToLParam(L"255")); }},
  };
  for (const auto& [name, setText] : setters) {
    SCOPED_TRACE(name);
    FEdit->pSetText("");
    Type(L"abc");
    FEdit->Undo();
    setText();
    for (int press = 0; press < 3; ++press) {
      FEdit->Perform(EM_UNDO, 0);
    }
    FEdit->Redo();
    EXPECT_EQ(State(), "|255");
    EXPECT_EQ(FEdit->Perform(EM_CANUNDO, 0), 0);
    EXPECT_FALSE(CreateEditMenu(*FEdit)->GetItems().GetItem(0)->GetEnabled());
  }
}

TEST_F(EditInput, MouseSelectsAndMovesText) {
  const auto drag = [&](int from, int to) {
    ClickMouse(FForm->ClientToScreen({300, 200}));
    MoveMouse(ScreenPointOf(from));
    PressMouse();
    MoveMouse(ScreenPointOf(to));
    ReleaseMouse();
    return State();
  };
  FEdit->pSetText("one two three");
  EXPECT_EQ(drag(5, 1), "|[one ]two three");
  EXPECT_EQ(drag(3, 9), "two |one three");
  DoubleClickMouse(ScreenPointOf(11));
  EXPECT_EQ(FEdit->GetSelText(), "three");
  EXPECT_EQ(drag(10, 12), "two one thr|ee");
  EXPECT_EQ(Screen().GetCursor(), crDefault);

  // A move is one step of the history.
  FEdit->Select({1, 4});
  EXPECT_EQ(drag(3, 9), "one |two three");
  FEdit->Undo();
  EXPECT_EQ(FEdit->GetText(), "two one three");
  EXPECT_EQ(FEdit->GetSelText(), "two ");
  FEdit->Redo();
  EXPECT_EQ(FEdit->GetText(), "one two three");
  FEdit->Undo();
  FEdit->Undo();
  EXPECT_EQ(FEdit->GetText(), "one two three");
}

TEST_F(EditInput, ALostCaptureEndsADragWithoutADrop) {
  FEdit->pSetText("one two three");
  FEdit->Select({1, 4});
  MoveMouse(ScreenPointOf(3));
  PressMouse();
  MoveMouse(ScreenPointOf(9));
  EXPECT_EQ(Screen().GetCursor(), crDrag);
  ::ReleaseCapture();
  EXPECT_EQ(Screen().GetCursor(), crDefault);
  ReleaseMouse();
  EXPECT_EQ(FEdit->GetText(), "one two three");
}

TEST_F(EditInput, LeavingTheEditForgetsTheModifiers) {
  auto* other = AddControl<TOdcEdit>(*FForm, {20, 80, 220, 101});
  other->SetAutoSelect(true);
  other->SetTabOnEnter(true);
  other->pSetText("next");
  PressKey(VK_SHIFT);
  other->SetFocus();
  EXPECT_FALSE(OdcApplication().GetEditMode().Has(emShift));
  ReleaseKey(VK_SHIFT);
  EXPECT_EQ(other->GetSelText(), "next");
  TypeKeys({VK_RETURN});
  EXPECT_TRUE(FEdit->Focused());
}

TEST_F(EditInput, AnEditMayBeFreedByItsOwnHandler) {
  FEdit->OnChange = [](TObject* sender) { sender->Free(); };
  TypeKeys({'A'});
  EXPECT_EQ(FForm->GetControlCount(), 0);

  FEdit = AddControl<TOdcEdit>(*FForm, {20, 40, 220, 61});
  FEdit->pSetText("one two");
  FEdit->Select({1, 4});
  FEdit->MoveSelection(8);
  FEdit->OnChange = [](TObject* sender) { sender->Free(); };
  FEdit->Undo();
  EXPECT_EQ(FForm->GetControlCount(), 0);
}

TEST_F(EditInput, MenuOffersWhatTheStateAllows) {
  const auto enabledItems = [&] {
    const auto menu = CreateEditMenu(*FEdit);
    WideString captions;
    for (int index = 0; index < menu->GetItems().GetCount(); ++index) {
      const TMenuItem* item = menu->GetItems().GetItem(index);
      captions += item->GetEnabled() ? item->GetCaption() : L"";
    }
    return captions;
  };
  TClipboard::SetAsText(L"x");
  EXPECT_EQ(enabledItems(), L"&Undo-&Paste-");
  FEdit->pSetText("abc");
  FEdit->SelectAll();
  FEdit->SetReadOnly(true);
  EXPECT_EQ(enabledItems(), L"-&Copy&Delete-Select all");

  FEdit->SetReadOnly(false);
  int asked = 0;
  FEdit->OnContextPopup = [&](TObject*, TPoint, bool&) {
    ++asked;
    PostKeys({'D'});
  };
  ClickMouse(ScreenPointOf(2), mbRight);
  EXPECT_TRUE(PumpUntil([&] { return FEdit->GetLength() == 0; }));
  EXPECT_EQ(asked, 1);
}

TEST_F(EditInput, SelectionMessagesAreOrderedAndClamped) {
  const std::tuple<int, int, std::string_view> cases[] = {
      {1, 3, "a|[한c]d"},  {3, 1, "a|[한c]d"},  {-1, 0, "a|한cd"},
      {2, -1, "a한|[cd]"}, {2, 99, "a한|[cd]"}, {0, -1, "[a한cd]|"},
  };
  ::SetWindowTextW(FEdit->GetHandle(), L"a한cd");
  for (const auto& [start, end, state] : cases) {
    FEdit->Perform(EM_SETSEL, start, end);
    EXPECT_EQ(State(), state);
  }
  EXPECT_EQ(FEdit->Perform(EM_GETSEL), MAKELRESULT(0, 4));
  FEdit->Perform(EM_REPLACESEL, FALSE, 0);
  FEdit->Perform(EM_UNDO);
  EXPECT_EQ(State(), "|");
}

TEST_F(EditInput, MessagesKeepInsideSmallAndNullBuffers) {
  FEdit->pSetText("abcdef");
  WideString buffer = L"\3....";
  EXPECT_EQ(FEdit->Perform(EM_GETLINE, 0, ToLParam(buffer.data())), 3);
  EXPECT_EQ(buffer, L"abc..");
  EXPECT_EQ(FEdit->Perform(WM_GETTEXT, 2, ToLParam(buffer.data())), 1);
  EXPECT_EQ(buffer, WideString(L"a\0c..", 5));
  for (const UINT msg : {EM_GETLINE, WM_GETTEXT, EM_GETRECT}) {
    EXPECT_EQ(FEdit->Perform(msg, 9, 0), 0);
  }
  TPoint point;
  FEdit->Perform(EM_POSFROMCHAR, 2, ToLParam(&point));
  EXPECT_EQ(point.x, FEdit->GetTextRect().left + FEdit->RowWidth("ab"));
  EXPECT_EQ(FEdit->Perform(EM_POSFROMCHAR, 2, 0), point.ToLParam());
}

TEST_F(EditInput, APasswordStaysInTheEdit) {
  FEdit->pSetText("secret");
  FEdit->SetPasswordChar('*');
  FEdit->RecreateWnd();
  TClipboard::SetAsText(L"old");
  FEdit->SelectAll();
  for (const UINT msg : {WM_COPY, WM_CUT, WM_PASTE}) {
    FEdit->Perform(msg);
  }
  EXPECT_EQ(TClipboard::GetAsText(), L"old");
  EXPECT_EQ(FEdit->GetDisplayText(), "******");

  WideString stolen(8, L'\7');
  TPoint point(-1, -1);
  std::atomic<bool> done = false;
  const std::jthread outsider([&, window = FEdit->GetHandle()] {
    ::SendMessageW(window, EM_SETPASSWORDCHAR, 0, 0);
    ::SendMessageW(window, EM_GETLINE, 0, ToLParam(stolen.data()));
    ::SendMessageW(window, WM_GETTEXT, 4, ToLParam(stolen.data() + 1));
    ::SendMessageW(window, EM_POSFROMCHAR, 1, ToLParam(&point));
    ::PostMessageW(window, EM_POSFROMCHAR, 1, ToLParam(&point));
    ::PostMessageW(window, EM_SETPASSWORDCHAR, 0, 0);
    ::InternalGetWindowText(window, stolen.data() + 4, 4);
    done = true;
  });
  ASSERT_TRUE(PumpUntil([&] { return done.load(); }));
  Application().ProcessMessages();
  EXPECT_EQ(FEdit->GetPasswordChar(), '*');
  EXPECT_EQ(stolen.find(L's'), WideString::npos);
  EXPECT_EQ(point.x, -1);

  // Whoever posts them, and whichever loop fetches them (the system's own in a menu or a message box), they change
  // nothing.
  ::PostMessageW(FEdit->GetHandle(), EM_POSFROMCHAR, 1, ToLParam(&point));
  ::PostMessageW(FEdit->GetHandle(), EM_SETPASSWORDCHAR, 0, 0);
  for (MSG msg; ::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE) != FALSE;) {
    ::DispatchMessageW(&msg);
  }
  EXPECT_EQ(FEdit->GetPasswordChar(), '*');
  EXPECT_EQ(point.x, -1);
}

// Answers the questions of a search from a script.
class TScriptedEdit : public TOdcEdit {
 public:
  using TOdcEdit::TOdcEdit;

  std::deque<TModalResult> Answers;

 protected:
  bool ConfirmRestart(TOdcSearchDirection /*direction*/) override { return ConfirmReplace() == mrYes; }
  TModalResult ConfirmReplace() override {
    const TModalResult answer = Answers.empty() ? mrNo : Answers.front();
    Answers.erase(Answers.begin(), Answers.begin() + !Answers.empty());
    return answer;
  }
};

TEST(EditSearch, WrapsAndReplacesAsTheUserAnswers) {
  const auto edit = MakeOwned<TScriptedEdit>(nullptr);
  edit->pSetText("a b a b a b a");
  edit->Select({3, 1});
  EXPECT_FALSE(edit->Search("x", {}));
  EXPECT_EQ(edit->GetSelStart(), 3);
  edit->Answers = {mrYes};
  EXPECT_TRUE(edit->Search("b", {.Start = TOdcSearchStart::stBottom}));
  EXPECT_EQ(edit->GetCaretPos(), 4);

  edit->Answers = {mrNo, mrYes, mrCancel};
  edit->SearchAndReplace("a", "aa", {}, true, true);
  EXPECT_EQ(edit->GetText(), "a b aa b a b a");
  edit->Answers = {mrAll};
  edit->SearchAndReplace("b", "bb", {TOdcSearchStart::stBottom, TOdcSearchDirection::sdUp}, false, true);
  EXPECT_EQ(edit->GetText(), "a bb aa bb a bb a");

  edit->Upper(3, 2);
  EXPECT_EQ(edit->Cut(5, 11), " aa bb a bb");
  edit->Insert(2, "!");
  EXPECT_EQ(edit->GetText(), "a! BB a");
}

}  // namespace
}  // namespace tamsenvue
