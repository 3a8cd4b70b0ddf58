// What a second process cannot see or bring about. tests/e2e covers the rest.
#include "app/FormMain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "controls/buttons/SpeedButton.h"
#include "controls/edit/Edit.h"
#include "controls/labels/SimpleLabel.h"
#include "framework/forms/Screen.h"
#include "framework/streaming/FileStream.h"
#include "framework/streaming/FormText.h"
#include "framework/streaming/Reader.h"
#include "framework/system/Clipboard.h"
#include "framework/system/Files.h"
#include "framework/system/Timer.h"
#include "tests/common/Desktop.h"

namespace tamsenvue {
namespace {

using TTexts = std::vector<WideString>;

class FormMainTest : public testing::Test {
 protected:
  void Open(const TSettings& settings) {
    SaveConfig(Folder.File(L"trace.ini"), settings);
    Form = MakeOwned<TFormTrace>(nullptr, Folder.GetPath() + L"\\");
    Form->Show();
    ASSERT_TRUE(PumpUntil([&] { return List().GetRootNodeCount() > 0; }));
    // Reads and closes each message box.
    Create<TTimer>(Form.get())->SetName("Closer");
    Get<TTimer>("Closer").SetInterval(10);
    Get<TTimer>("Closer").SetOnTimer([this](TObject*) {
      TCustomForm* box = Screen().GetActiveForm();
      if (box != nullptr && box != Form.get() && box->GetModalResult() == mrNone) {
        Messages.push_back(static_cast<TControl*>(box->FindComponent("lbMsg"))->GetCaption());
        box->Close();
      }
    });
  }

  template <class T = TControl>
  T& Get(const char* name) {
    return dynamic_cast<T&>(*Form->FindComponent(name));
  }
  TStringTree& List() { return Get<TStringTree>("lstTrace"); }
  void Click(const char* name) { ClickMouse(Get(name).ClientToScreen({10, 10})); }

  void Send(std::string record) {
    COPYDATASTRUCT block{0, static_cast<DWORD>(record.size()), record.data()};
    EXPECT_EQ(Form->Perform(WM_COPYDATA, 0, ToLParam(&block)), 0);
  }

  WideString NewestAtTop() { return List().GetText(List().GetFirst(), 1); }

  TTempFolder Folder;
  TOwned<TFormTrace> Form;
  TTexts Messages;
};

// Also in the smallest window, where the list still shows a row.
TEST_F(FormMainTest, TheTitleBarHoldsItsControlsSideBySide) {
  Open({});
  for (const bool smallest : {false, true}) {
    if (smallest) {
      Form->SetBounds(Form->GetLeft(), Form->GetTop(), 0, 0);
      EXPECT_GE(List().GetClientHeight(), List().GetDefaultNodeHeight());
    }
    int edge = 0;
    for (const TControl* control : Get<TWinControl>("pnlTop").GetControls()) {
      EXPECT_GE(control->GetLeft(), edge) << control->GetName() << smallest;
      EXPECT_LE(control->GetBoundsRect().bottom, control->GetParent()->GetHeight()) << control->GetName();
      edge = control->GetBoundsRect().right;
    }
    EXPECT_LE(edge, Get("pnlTop").GetWidth());
  }
}

TEST_F(FormMainTest, TheViewEndsOnTheNewestRowAtTheBottom) {
  Open({.MaxCount = 3000, .AddType = TAddType::Bottom});
  Click("btnStart");
  for (int batch = 1; batch <= 3; ++batch) {
    for (int record = 0; record < 1200; ++record) {
      Send(std::to_string(batch));
    }
    ASSERT_TRUE(PumpUntil([&] { return List().GetText(List().GetLast(), 1) == std::to_wstring(batch); }));
    EXPECT_EQ(List().GetNodeAt(10, List().GetClientHeight() - 2), List().GetLast());
  }
  EXPECT_EQ(List().GetRootNodeCount(), 3000U);
}

// The list shows its newest row after the window has grown and shrunk again, unless it was scrolled away from it.
TEST_F(FormMainTest, TheNewestRowAtTheBottomStaysInViewThroughAResize) {
  Open({.MaxCount = 1000, .AddType = TAddType::Bottom});
  Click("btnStart");
  for (int record = 1; record <= 100; ++record) {
    Send(std::to_string(record));
  }
  ASSERT_TRUE(PumpUntil([&] { return List().GetText(List().GetLast(), 1) == L"100"; }));
  const auto bottomRow = [&] { return List().GetNodeAt(10, List().GetClientHeight() - 2); };
  const TRect normal = Form->GetBoundsRect();
  const auto growAndShrink = [&] {
    Form->SetBounds(normal.left, normal.top, normal.Width() + 100, normal.Height() + 200);
    Form->SetBoundsRect(normal);
  };
  growAndShrink();
  EXPECT_EQ(bottomRow(), List().GetLast());

  List().Perform(WM_VSCROLL, SB_TOP);
  growAndShrink();
  EXPECT_EQ(List().GetTopNode(), List().GetFirst());
}

// A typed opacity is brought into range before it is taken; a stored one is taken in range, and kept as it is.
TEST_F(FormMainTest, AStoredOpacityOutOfRangeIsTakenAsTheNearerEnd) {
  const std::pair<int, int> cases[] = {{256, 255}, {512, 255}, {std::numeric_limits<int>::min(), 0}, {-1, 0}};
  for (const auto& [stored, taken] : cases) {
    Open({.Alpha = stored});
    BYTE applied = 0;
    ASSERT_TRUE(::GetLayeredWindowAttributes(Form->GetHandle(), nullptr, &applied, nullptr));
    EXPECT_EQ(applied, taken) << stored;
    EXPECT_EQ(Get<TOdcEdit>("edtAlpha").GetText(), std::to_string(taken)) << stored;
    Form.reset();
    EXPECT_EQ(LoadConfig(Folder.File(L"trace.ini")).Alpha, stored);
  }
}

TEST_F(FormMainTest, AMillionRowsFit) {
  if (sizeof(void*) > sizeof(std::int32_t)) {
    GTEST_SKIP() << "Only the 32-bit address space is in question";
  }
  constexpr int kRows = 1'000'000;
  Open({.MaxCount = kRows, .Mode = TTraceMode::Trace12});
  Click("btnStart");
  for (int record = 1; record < kRows; ++record) {
    Send("Order 1043 was paid and is ready to ship|322|Payments::Charge|c:\\shop\\src\\payments.cpp");
  }
  EXPECT_TRUE(PumpUntil([&] { return List().GetRootNodeCount() == kRows; }));
}

// A row keeps a short record in its node and a longer one apart.
TEST_F(FormMainTest, RowsShowTheirFieldsWhateverTheRecordsLength) {
  Open({.MaxCount = 3, .AddType = TAddType::Bottom, .Mode = TTraceMode::Trace12});
  Click("btnStart");
  for (const std::size_t length : {20, 95, 96, 97, 5000}) {
    const std::string fields = std::to_string(length) + "|7|Run|";
    const std::string path(length - fields.size(), 'p');
    Send(fields + path);
    ASSERT_TRUE(PumpUntil([&] { return List().GetText(List().GetLast(), 1) == std::to_wstring(length); }));
    EXPECT_EQ(List().GetText(List().GetLast(), 2), L"7");
    EXPECT_EQ(List().GetText(List().GetLast(), 3), L"Run");
    EXPECT_EQ(List().GetText(List().GetLast(), 4), ToWide(path)) << length;
  }
}

// Nodes that come from another tree are rows from the time they arrive, with the caption as their text, whole.
TEST_F(FormMainTest, NodesFromAnotherTreeBecomeRowsOfTheirOwn) {
  Open({.AddType = TAddType::Bottom, .Mode = TTraceMode::Trace12});
  const WideString caption = L"붙인|7|Run|" + WideString(100, L'p');
  const auto source = MakeOwned<TStringTree>(nullptr);
  source->OnGetText = [&](TBaseTree*, TTreeNode*, TColumnIndex, TStringTreeTextType, WideString& text) {
    text = caption;
  };
  static_cast<void>(source->GetText(source->AddChild(nullptr), 0));
  TMemoryStream stream;
  source->SaveToStream(stream);
  stream.SetPosition(0);

  List().AddFromStream(stream, nullptr);
  TTreeNode* row = List().GetLast();
  EXPECT_EQ(List().GetText(row, 1), caption);
  EXPECT_EQ(List().GetText(row, 2) + List().GetText(row, 3) + List().GetText(row, 4), L"");
  EXPECT_EQ(List().GetText(row, 0).size(), List().GetText(List().GetFirst(), 0).size());
  EXPECT_EQ(List().GetText(row, 0)[2], L'-');
  Click("btnClear");
  EXPECT_EQ(List().GetRootNodeCount(), 0U);
}

TEST_F(FormMainTest, AFileOfTheMinuteIsNeitherStartedOnNorSavedOver) {
  Open({.SaveMode = TSaveMode::File});
  // Also the next minute's, in case it begins meanwhile; one is still being written.
  FILETIME time;
  TDateTime later = Now();
  const WideString name = TraceFileName(later);
  ::SystemTimeToFileTime(&later, &time);
  time = std::bit_cast<FILETIME>(std::bit_cast<std::uint64_t>(time) + 600'000'000);
  ::FileTimeToSystemTime(&time, &later);
  TFileStream held(Folder.File(name), fmCreate);
  held.WriteValue('x');
  std::ofstream(Folder.File(TraceFileName(later)).c_str()) << 'y';

  Click("btnStart");
  const WideString live = NewestAtTop().substr(0, NewestAtTop().find(L" 파일 생성"));
  Click("btnStart");
  Click("btnFileSave");
  ASSERT_EQ(Messages.size(), 1U);
  const WideString saved = Messages[0].substr(0, Messages[0].find(L"에 저정 완료하였습니다."));
  EXPECT_EQ(NewestAtTop(), live + L" 파일 저장 완료");
  EXPECT_TRUE(live.starts_with(Folder.File(L"trace_")) && live.ends_with(L"_2.txt")) << live;
  EXPECT_TRUE(saved.starts_with(L"trace_") && saved.ends_with(L".txt") && saved != ExtractFileName(live)) << saved;
  EXPECT_EQ(held.GetSize(), 1);
  std::ifstream savedFile(Folder.File(saved).c_str());
  const std::string savedText(std::istreambuf_iterator<char>(savedFile), {});
  EXPECT_NE(savedText.find(ToAnsi(ExtractFileName(live))), std::string::npos) << savedText;
}

TEST_F(FormMainTest, ASaveThatCannotBeWrittenIsReported) {
  Open({});
  std::filesystem::remove_all(Folder.GetPath().c_str());
  Click("btnFileSave");
  ASSERT_EQ(Messages.size(), 1U);
  EXPECT_TRUE(Messages[0].starts_with(L"trace_") && Messages[0].ends_with(L".txt 파일 생성에 실패했습니다."));
}

TEST_F(FormMainTest, TheEndOfTheSessionWritesTheQueueOut) {
  Open({.SaveMode = TSaveMode::File});
  Click("btnStart");
  const WideString path = NewestAtTop().substr(0, NewestAtTop().find(L" 파일 생성"));
  Send("last|words");
  Form->Perform(WM_ENDSESSION, TRUE);
  EXPECT_EQ(NewestAtTop(), path + L" 파일 저장 완료");
  TFileStream file(path, fmOpenRead);
  EXPECT_TRUE(file.ReadChars(file.GetSize()).ends_with(" \t last\twords\n"));
}

TEST_F(FormMainTest, ARefusedClipboardIsNotReportedAsACopy) {
  Open({});
  const TExceptionLog errors;
  List().SelectAll(false);
  List().SetFocus();
  const TUtilityWindow other([](TMessage&) { return false; });
  ASSERT_TRUE(::OpenClipboard(other.GetHandle()));
  TypeKeys({VK_CONTROL, 'C'});
  ::CloseClipboard();
  EXPECT_EQ(errors.Messages.size(), 1U);
  EXPECT_EQ(List().GetRootNodeCount(), 1U);
}

TEST(Formalpha, LoadsWithItsTrackBarThoughItHasNoHandlers) {
  const auto form = MakeOwned<TForm>(nullptr);
  TMemoryStream layout(CompileFormText(FindFormLayout("TfrmAlpha")));
  TReader reader(layout);
  reader.SetIgnoreMissingMethods(true);
  reader.ReadRootComponent(form.get());
  TComponent& bar = *form->FindComponent("trkAlpha");
  EXPECT_EQ(std::get<std::int64_t>(bar.ClassType().GetProperties().Find("Position")->Get(bar)), 255);
}

}  // namespace
}  // namespace tamsenvue
