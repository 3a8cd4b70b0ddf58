#include "support/core/OdcApplication.h"

#include <gtest/gtest.h>

#include <fstream>

#include "framework/streaming/FileStream.h"
#include "framework/system/Files.h"
#include "support/system/SystemCalls.h"
#include "tests/common/Desktop.h"
#include "tests/common/Pixels.h"

namespace tamsenvue {
namespace {

using TLines = std::vector<std::string>;

TLines LinesOf(const WideString& fileName) {
  std::ifstream file{std::filesystem::path(fileName)};
  TLines lines;
  for (std::string line; std::getline(file, line);) {
    lines.push_back(line);
  }
  return lines;
}

class Log : public testing::Test {
 protected:
  Log() {
    App->SetOptions({aoLogNr});
    App->GetLog().SetLogPrefix(ppFixed);
    App->GetLog().SetLogName(Folder.File(L"run"));
  }

  void WriteOversizedFile() { std::ofstream(std::filesystem::path(File)) << Filler << '\n'; }

  const std::string Filler = std::string(200, 'x');
  const std::string Rule = std::string(80, '*');
  TTempFolder Folder;
  WideString File = Folder.File(L"run.LOG");
  TOwned<TOdcApplication> App = MakeOwned<TOdcApplication>(nullptr);
};

TEST_F(Log, NameFollowsThePrefix) {
  TOdcLog& log = App->GetLog();
  EXPECT_EQ(log.GetLogName(), File);
  log.SetLogPrefix(ppWindows);
  EXPECT_EQ(log.GetLogName(), WindowsDirectory() + L"\\run.LOG");
  log.SetLogPrefix(ppProgram);
  log.SetLogName(L"");
  EXPECT_EQ(log.GetLogName(), ChangeFileExt(ProgramFileName(), L".LOG"));
}

TEST_F(Log, FirstEntryClearsTheFileAndWritesTheHeader) {
  WriteOversizedFile();
  App->SetOptions({aoLogAlwaysClear, aoLogHeader, aoLogNr});
  App->SetVersion(L"2.5");
  App->GetLog().OnHeaderWrite = [](TObject*, std::ostream& target) { target << "extra\n"; };
  for (const wchar_t* text : {L"one", L"#Line", L"#CR", L"two"}) {
    App->LogWrite(text);
  }

  const TLines lines = LinesOf(File);
  ASSERT_EQ(lines.size(), 13U);
  EXPECT_TRUE(lines[1].starts_with("LogFile started: "));
  EXPECT_EQ(
      TLines(lines.begin() + 2, lines.end()),
      (TLines{"Application    : " + ToAnsi(Application().GetTitle()), "Path/ExeName   : " + ToAnsi(ProgramFileName()),
              "Version        : 2.5", "extra", Rule, "", "Entries:", "00001: one", Rule, "", "00002: two"}));
}

TEST_F(Log, FormatOrdersTheFieldsThatTheOptionsAllow) {
  App->GetLog().SetLogFormat(L"l?t#");
  App->LogWrite(L"a");
  App->SetOptions({aoLogTime});
  App->LogWrite(L"b");
  const TLines lines = LinesOf(File);
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0], "a00001: ");
  EXPECT_TRUE(lines[1].starts_with("b [") && lines[1].ends_with("]")) << lines[1];
}

TEST_F(Log, AnOversizedFileIsKeptClearedOrLeftAlone) {
  const struct {
    int Limit;
    TOdcLogAction Action;
    bool Cancel;
    bool KeepsOldLines;
  } cases[] = {{100, laClearLog, false, true},
               {101, laNone, false, true},
               {101, laClearLog, false, false},
               {101, laClearLog, true, true}};
  for (const auto& c : cases) {
    WriteOversizedFile();
    App->GetLog().SetMaxLogSize(c.Limit);
    App->GetLog().SetLogAction(c.Action);
    App->GetLog().OnMaxLogSize = [&](TObject*, const WideString&, bool& cancel) { cancel = c.Cancel; };
    App->LogWrite(L"new");
    const TLines lines = LinesOf(File);
    EXPECT_EQ(lines.front() == Filler, c.KeepsOldLines);
    EXPECT_EQ(lines.back().ends_with("new"), !c.Cancel);
  }
}

TEST_F(Log, BackupsAreNumberedAndAFailedOneLosesNothing) {
  App->GetLog().SetMaxLogSize(150);
  App->GetLog().SetLogAction(laBackupLog);
  for (const wchar_t* backup : {L"run.l0", L"run.l1"}) {
    WriteOversizedFile();
    App->LogWrite(L"new");
    EXPECT_EQ(LinesOf(Folder.File(backup)), TLines{Filler});
    EXPECT_NE(LinesOf(File).front(), Filler);
  }

  WriteOversizedFile();
  // A file that is open cannot be renamed.
  const std::ifstream reader{std::filesystem::path(File)};
  App->LogWrite(L"kept");
  EXPECT_EQ(LinesOf(File), (TLines{Filler, "00003: kept"}));
}

TEST_F(Log, AnEntryForALockedFileIsDropped) {
  {
    const TFileStream lock(File, fmCreate);
    App->LogWrite(L"lost");
  }
  App->LogWrite(L"found");
  EXPECT_EQ(LinesOf(File), TLines{"00001: found"});
}

TEST_F(Log, ExceptionsAreLoggedWithTheirSenderUnlessCancelled) {
  const auto named = MakeOwned<TDataModule>(nullptr);
  named->SetName("Data");
  TBitmap nameless;
  App->SetOptions({aoLogException});
  App->OnException = [](TObject*, const Exception&, bool& cancel) { cancel = true; };
  App->LogException(named.get());
  try {
    throw Exception(L"Broken");
  } catch (const Exception& error) {
    App->HandleException(named.get(), error);
    App->LogException(named.get());
    App->LogException(&nameless);
  }
  const TLines lines = LinesOf(File);
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_TRUE(lines[0].starts_with("TDataModule (Name: Data): Broken, Address: ")) << lines[0];
  EXPECT_TRUE(lines[1].starts_with("TBitmap: Broken, Address: ")) << lines[1];
}

TEST(OdcApplicationObject, ASecondOneFindsThePreviousInstance) {
  EXPECT_TRUE(MakeOwned<TOdcApplication>(nullptr)->GetPrevInstance());
}

TEST(OdcApplicationObject, RegistryPathLeavesEmptyLevelsOut) {
  const auto app = MakeOwned<TOdcApplication>(nullptr);
  const WideString title = Application().GetTitle();
  EXPECT_EQ(app->GetDefaultRegPath(), L"Software\\" + title + L"\\");
  app->SetCompany(L"Firm\\");
  app->SetVersion(L"1.0");
  EXPECT_EQ(app->GetDefaultRegPath(), L"Software\\Firm\\" + title + L"\\1.0\\");
}

TEST(OdcApplicationObject, PatternsAndCheckSizes) {
  const auto app = MakeOwned<TOdcApplication>(nullptr);
  const auto corner = [](const TBitmap& bitmap) {
    return PixelMap(bitmap, {6, 6, 8, 8}, {{'.', clWhite}, {'r', clRed}, {'#', clBlack}});
  };
  const TBitmap& black = app->GetBitmap();
  EXPECT_EQ(corner(app->GetBrushBitmap(clRed)), (TLines{".r", "r."}));
  EXPECT_EQ(corner(black), (TLines{".#", "#."}));

  EXPECT_NEAR(app->GetCheckWidth(), 13, 1);
  EXPECT_NEAR(app->GetCheckHeight(), 13, 1);
  app->SetCheckBitmap(*FilledBitmap(62, 9, clRed));
  EXPECT_EQ(TSize(app->GetCheckCustomWidth(), app->GetCheckCustomHeight()), TSize(10, 9));
}

TEST(OdcApplicationObject, StopwatchCountsMillisecondsFromItsStart) {
  OdcApplication().STWStart();
  ASSERT_TRUE(PumpUntil([] { return OdcApplication().STWStopExt() >= 0.021; }));
  const std::int64_t milliseconds = OdcApplication().STWStop();
  EXPECT_GE(milliseconds, 20);
  EXPECT_LE(milliseconds, OdcApplication().STWStopExt() * 1000);
}

TEST(OdcApplicationObject, ARefusedEndOfTheSessionLeavesTheProgramRunning) {
  std::vector<UINT> requests;
  const TScopedValue exit(OdcSystemCalls().ExitSession, [&](UINT flags, DWORD) {
    requests.push_back(flags);
    return FALSE;
  });
  for (const TOdcExitCode code : {ecQuit, ecReboot, ecRestart}) {
    EXPECT_FALSE(TOdcApplication::QuitWindows(code));
  }
  EXPECT_EQ(requests, (std::vector<UINT>{5, 6, 0}));
  EXPECT_FALSE(Application().GetTerminated());
}

}  // namespace
}  // namespace tamsenvue
