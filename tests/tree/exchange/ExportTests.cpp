#include "framework/core/Numbers.h"
#include "framework/core/Text.h"
#include "framework/system/Clipboard.h"
#include "tests/tree/paint/PaintFixture.h"
#include "tree/exchange/ContentExport.h"

namespace tamsenvue {
namespace {

// A parent with one child. The columns are "N", a hidden one, and the yellow, right-aligned "<값>".
class TreeExport : public TPaintFixture {
 protected:
  void SetUp() override {
    TPaintFixture::SetUp();
    AddColumns({48, 10, 96});
    Columns()[0].SetText(L"N");
    Columns()[1].SetOptions({});
    Columns()[2].SetText(L"<값>");
    Columns()[2].SetAlignment(taRightJustify);
    Columns()[2].SetColor(clYellow);
    for (TFont* font : {&Tree->GetFont(), &Tree->GetHeader().GetFont()}) {
      font->SetName(L"Arial");
      font->SetSize(9);
      font->SetColor(clNavy);
    }
    Tree->AddChild(Tree->AddChild(nullptr));
    Tree->OnGetText = [this](TBaseTree*, TTreeNode* node, TColumnIndex column, TStringTreeTextType, WideString& text) {
      text = Texts[Tree->GetNodeLevel(node)][column == 2 ? 1 : 0];
    };
    Tree->OnPaintText = [this](TBaseTree*, TCanvas& canvas, TTreeNode* node, TColumnIndex column, TStringTreeTextType) {
      if (Tree->GetNodeLevel(node) == 1 && column == 0) {
        canvas.GetFont().SetStyle({fsBold, fsUnderline});
        canvas.GetFont().SetColor(clRed);
      }
    };
  }

  std::string Rendered(UINT format) {
    const TGlobalMemory memory = Tree->ContentToClipboard(format, tstAll);
    const TGlobalLock lock(memory.get());
    return {lock.GetBytes().begin(), lock.GetBytes().end()};
  }

  WideString Texts[2][2] = {{L"a;b", L"\"&"}, {L"가", L""}};
};

TEST_F(TreeExport, WritesLinesWhoseColumnsLineUp) {
  EXPECT_EQ(Tree->ContentToText(tstAll, ';'), ToAnsi(L"N;;<값>\r\n\"a;b\";;\"\"\"&\"\r\n;가;\r\n"));
  EXPECT_EQ(Tree->ContentToUnicode(tstAll, L';'), L"N;;<값>\r\n\"a;b\";;\"&\r\n;가;\r\n");
  Columns()[0].SetPosition(2);
  EXPECT_EQ(Tree->ContentToUnicode(tstAll, L'|'), L"<값>|N\r\n\"&|a;b|\r\n||가\r\n");
  Columns().Clear();
  Texts[1][0] = WideString(10000, L'x');
  EXPECT_EQ(Tree->ContentToUnicode(tstAll, L';'), L"a;b\r\n;" + Texts[1][0] + L"\r\n");
}

TEST_F(TreeExport, AFirstRowUnlikeTheOthersStillLeavesRoomForThem) {
  Columns().Clear();
  Tree->Clear();
  Tree->SetRootNodeCount(20'000);
  const WideString longText(1 << 20, L'x');
  Tree->OnGetText = [&](TBaseTree*, TTreeNode* node, TColumnIndex, TStringTreeTextType, WideString& text) {
    text = node == Tree->GetFirst() ? longText : L"y";
  };
  const WideString exported = Tree->ContentToUnicode(tstAll, L'\t');
  EXPECT_EQ(exported.size(), longText.size() + 2 + std::size_t{19'999} * 3);
  EXPECT_EQ(exported.substr(0, longText.size()), longText);
  EXPECT_EQ(exported.substr(exported.size() - 6), L"y\r\ny\r\n");
  EXPECT_EQ(Tree->ContentToText(tstAll, '\t').size(), exported.size());
  EXPECT_NE(Tree->ContentToHTML(tstAll).find(std::string(1 << 20, 'x')), std::string::npos);
}

TEST_F(TreeExport, TakesTheNodesOfTheSource) {
  Columns().Clear();
  Tree->FullCollapse();
  EXPECT_EQ(Tree->ContentToUnicode(tstVisible, L'\t'), L"a;b\r\n");
  EXPECT_EQ(Tree->ContentToUnicode(tstSelected, L'\t'), L"");
  Tree->SetSelected(Tree->GetFirst()->FirstChild, true);
  EXPECT_EQ(Tree->ContentToUnicode(tstSelected, L'\t'), L"\t가\r\n");
  EXPECT_EQ(Tree->ContentToUnicode(tstCutCopySet, L'\t'), L"");
  const WideString initialized = Tree->ContentToUnicode(tstInitialized, L'\t');
  Tree->SetChildCount(Tree->GetFirst(), 5);
  EXPECT_EQ(Tree->ContentToUnicode(tstInitialized, L'\t'), initialized);
}

TEST_F(TreeExport, WritesAnHtmlTableWithEscapedTexts) {
  Enable(toShowHorzGridLines);
  Tree->SetBorderStyle(bsSingle);
  const COLORREF rgb = ColorToRGB(clBtnFace);
  char face[8];
  std::snprintf(face, sizeof(face), "#%02X%02X%02X", GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
  const std::string expected = Format(
      "<style type=\"text/css\">\r\n"
      ".default{font: 9pt \"Arial\";color:#000080;}\r\n"
      ".header{font: 9pt \"Arial\";color:#000080;}\r\n"
      ".noborder{border-style:solid; border-bottom:1;border-left:0;border-right:0; border-top:0;%0:s}\r\n"
      ".normalborder {border-top:none; border-left:none; border-right:none;border-bottom:1 solid;%0:s}</style>\r\n"
      "<table class=\"default\" bgcolor=#FFFFFF caption=\"&quot;&gt;\" border=\"1\" frame=box cellspacing=\"0\""
      " cellpadding=4>\r\n"
      "<tr class=\"header\" style=\"%0:s\">\r\n"
      "<th height=\"17px\" align=left colspan=\"2\" bgcolor=%1:s width=\"48px\">N</th>"
      "<th height=\"17px\" align=right bgcolor=%1:s width=\"96px\">&lt;값&gt;</th></tr>\r\n"
      " <tr class=\"default\">\r\n"
      " <td class=\"normalborder\"  height=\"18px\" align=left colspan=\"2\">a;b</td>"
      " <td class=\"normalborder\"  height=\"18px\" align=right bgcolor=#FFFF00>\"&amp;</td> </tr>\r\n"
      " <tr class=\"default\">\r\n"
      " <td height=\"18px\">&nbsp;</td>"
      " <td class=\"normalborder\"  style=\"{font: underline bold 9pt \"Arial\";color:#FF0000;}\" height=\"18px\""
      " align=left>가</td>"
      " <td class=\"normalborder\"  height=\"18px\" align=right bgcolor=#FFFF00></td> </tr>\r\n"
      "</table>",
      "padding-left:4px;padding-right:4px;", face);
  EXPECT_EQ(Tree->ContentToHTML(tstAll, L"\">"), expected);
}

TEST_F(TreeExport, WritesAnRtfTable) {
  Texts[0][0] = L"{";
  const auto twips = [](int pixels) { return Round(pixels * 1440.0 / ScreenPixelsPerInch()); };
  const std::string expected =
      Format(R"({\rtf1\ansi\ansicpg1252\deff0\deflang1043{\fonttbl{\f0 Arial;}})"
             R"({\colortbl;\red0\green0\blue128;\red255\green0\blue0;})"
             R"(\uc1\trowd\trgaph70\cellx%d\cellx%d)"
             R"(\pard\intbl\f0\cf1\fs18 \u78\'3f\cell\qr \u60\'3f\u44050\'3f\u62\'3f\cell\row)"
             R"(\pard\intbl \u123\'3f\cell\pard\intbl\qr \u34\'3f\u38\'3f\cell\row)"
             R"(\pard\intbl\tab \ul\b\cf2 \u44032\'3f\ul0\b0\cell\pard\intbl\qr\cell\row\pard\par})",
             twips(48), twips(144));
  EXPECT_EQ(Tree->ContentToRTF(tstAll), expected);
}

TEST_F(TreeExport, RendersEachClipboardFormatWithATerminator) {
  const auto named = [&](const wchar_t* name) { return Rendered(::RegisterClipboardFormatW(name)); };
  EXPECT_EQ(Rendered(CF_TEXT), Tree->ContentToText(tstAll, '\t') + '\0');
  EXPECT_EQ(Rendered(CF_UNICODETEXT).size(), 2 * Tree->ContentToUnicode(tstAll, L'\t').size() + 2);
  EXPECT_EQ(named(L"CSV"), Tree->ContentToText(tstAll, ToAnsi(GetLocaleText(LOCALE_SLIST))[0]) + '\0');
  EXPECT_EQ(named(L"Rich Text Format"), Tree->ContentToRTF(tstAll) + '\0');
  EXPECT_EQ(named(L"Rich Text Format Without Objects"), named(L"Rich Text Format"));
  EXPECT_EQ(named(L"HTML Format"), WrapHtmlFragment(Tree->ContentToHTML(tstAll)) + '\0');
  EXPECT_EQ(Tree->ContentToClipboard(CF_BITMAP, tstAll), nullptr);

  const std::string document = WrapHtmlFragment("가");
  EXPECT_EQ(document.substr(0, 97),
            "Version:1.0\r\nStartHTML:00000097\r\nEndHTML:00000304\r\nStartFragment:00000269\r\n"
            "EndFragment:00000272\r\n");
  EXPECT_EQ(document.substr(269), "가<!--EndFragment--></body></html>");
}

}  // namespace
}  // namespace tamsenvue
