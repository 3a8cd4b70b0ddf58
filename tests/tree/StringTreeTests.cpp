#include "framework/streaming/Reader.h"
#include "framework/streaming/Writer.h"
#include "tests/tree/paint/PaintFixture.h"
#include "tree/paint/TextRoutines.h"

namespace tamsenvue {
namespace {

class StringTree : public TPaintFixture {
 protected:
  void SetUp() override {
    TPaintFixture::SetUp();
    Tree->GetFont().SetColor(clBlack);
    Tree->OnGetText = [this](TBaseTree*, TTreeNode*, TColumnIndex column, TStringTreeTextType type, WideString& text) {
      ++TextRequests;
      text = type == ttStatic ? StaticText : Texts.at(std::max(column, 0));
    };
    Tree->SetRootNodeCount(1);
  }

  int WidthOf(std::wstring_view text) {
    Tree->GetCanvas().GetFont().Assign(&Tree->GetFont());
    return Tree->GetCanvas().TextWidth(text);
  }

  // Whether the first row shows this text, and nothing else, in the area.
  bool Shows(const WideString& text, TRect area, UINT alignment = DT_LEFT, TColor color = clBlack) {
    const auto expected = FilledBitmap(200, 18, clWhite);
    TCanvas& canvas = expected->GetCanvas();
    canvas.GetFont().Assign(&Tree->GetFont());
    canvas.GetFont().SetColor(color);
    canvas.GetBrush().SetStyle(bsClear);
    canvas.DrawText(text, area, DT_NOPREFIX | DT_VCENTER | DT_SINGLELINE | alignment);
    const auto actual = Paint(expected->GetBounds());
    for (int y = 0; y < 18; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        if (PixelAt(*actual, x, y) != PixelAt(*expected, x, y)) {
          return false;
        }
      }
    }
    return true;
  }

  WideString Shortened(int width) {
    Tree->GetCanvas().GetFont().Assign(&Tree->GetFont());
    return ShortenString(Tree->GetCanvas().GetHandle(), Texts[0], width);
  }

  std::array<WideString, 3> Texts{L"Some & text"};
  WideString StaticText;
  int TextRequests = 0;
};

TEST_F(StringTree, AsksItsOwnerForEveryText) {
  TTreeNode* child = Tree->AddChild(Row(0));
  EXPECT_EQ(Tree->Path(child, 0, ttNormal, L'/'), L"Some & text/Some & text/");
  EXPECT_EQ(Tree->Path(nullptr, 0, ttNormal, L'/'), L"/");
  Tree->OnNewText = [&](TBaseTree*, TTreeNode*, TColumnIndex, const WideString& text) { Texts[0] = text; };
  Tree->SetText(Row(0), NoColumn, WideString(80, L'W'));
  EXPECT_EQ(Tree->GetRangeX(), WidthOf(Texts[0]) + 12);

  Tree->OnGetText = nullptr;
  Tree->SetDefaultText(L"Default");
  EXPECT_EQ(Tree->GetText(child, 0), L"Default");
  EXPECT_EQ(Tree->Path(child, 0, ttNormal, L'/'), L"//");
  EXPECT_THROW(Tree->GetText(nullptr, 0), EAssertionFailed);
}

TEST_F(StringTree, RemembersTheMainColumnsWidthUntilItMayHaveChanged) {
  AddColumns({150, 150});
  const auto asksAgain = [&] {
    TextRequests = 0;
    const int width = Tree->GetDisplayRect(Row(0), Tree->GetHeader().GetMainColumn(), true).Width();
    EXPECT_EQ(width, WidthOf(Texts[Tree->GetHeader().GetMainColumn()]) + 2 * Tree->GetTextMargin());
    return TextRequests > 0;
  };
  asksAgain();
  const std::function<void()> changes[] = {
      [&] { Tree->InvalidateNode(Row(0)); },    [&] { Tree->InvalidateChildren(nullptr, false); },
      [&] { Tree->ReinitNode(Row(0), false); }, [&] { Tree->GetFont().SetHeight(-15); },
      [&] { Tree->SetTextMargin(7); },          [&] { Tree->GetHeader().SetMainColumn(1); }};
  for (const auto& change : changes) {
    EXPECT_FALSE(asksAgain());
    change();
    EXPECT_TRUE(asksAgain()) << &change - changes;
  }
}

TEST_F(StringTree, AlignsShortensAndSpansText) {
  AddColumns({120, 40, 40});
  EXPECT_TRUE(Shows(Texts[0], {8, 0, 116, 18}));
  Columns()[0].SetAlignment(taCenter);
  EXPECT_TRUE(Shows(Texts[0], {8, 0, 116, 18}, DT_CENTER));
  Columns()[0].SetWidth(52);
  EXPECT_TRUE(Shows(Shortened(40), {8, 0, 48, 18}));
  Columns()[0].SetAlignment(taRightJustify);
  EXPECT_TRUE(Shows(Shortened(40), {8, 0, 48, 18}, DT_RIGHT));
  Tree->OnShortenString = [](TBaseTree*, TCanvas&, TTreeNode*, TColumnIndex, const WideString&, int space,
                             WideString& result, bool& done) {
    result = std::to_wstring(space);
    done = true;
  };
  EXPECT_TRUE(Shows(L"40", {8, 0, 48, 18}, DT_RIGHT));

  Enable(toAutoSpanColumns);
  Texts[2] = L"x";
  std::vector<TPoint> cells;
  Tree->OnAfterCellPaint = [&](TBaseTree*, TCanvas&, TTreeNode*, TColumnIndex, const TRect& cell) {
    cells.emplace_back(cell.left, cell.right);
  };
  Paint({0, 0, 200, 18});
  EXPECT_EQ(cells, (std::vector<TPoint>{{0, 92}, {92, 132}}));
}

TEST_F(StringTree, ColorsTextByStateAndLetsTheOwnerChooseTheFont) {
  const TRect area(8, 0, 196, 18);
  Tree->GetColors().SetFocusedSelectionColor(clWhite);
  Tree->GetColors().SetFocusedSelectionBorderColor(clWhite);
  Tree->SetSelected(Row(0), true);
  EXPECT_TRUE(Shows(Texts[0], area, DT_LEFT, clHighlightText));
  Tree->OnPaintText = [](TBaseTree*, TCanvas& canvas, auto&&...) { canvas.GetFont().SetColor(clRed); };
  EXPECT_TRUE(Shows(Texts[0], area, DT_LEFT, clRed));
  Tree->SetDisabled(Row(0), true);
  EXPECT_TRUE(Shows(Texts[0], area, DT_LEFT, Tree->GetColors().GetDisabledColor()));

  // The remembered width is that of the smaller font, and must not keep the text from being shortened.
  AddColumns({WidthOf(Texts[0]) + 12});
  Paint(area);
  bool shortened = false;
  Tree->OnShortenString = [&](auto&&...) { shortened = true; };
  Tree->OnPaintText = [](TBaseTree*, TCanvas& canvas, auto&&...) { canvas.GetFont().SetHeight(-16); };
  Paint(area);
  EXPECT_TRUE(shortened);
}

TEST_F(StringTree, PutsStaticTextAfterTheNormalOne) {
  StaticText = L"static";
  const TRect area(4 + WidthOf(Texts[0]) + 12, 0, 200, 18);
  EXPECT_TRUE(Shows(L"", area));
  Enable(toShowStaticText);
  EXPECT_TRUE(Shows(StaticText, area));
}

TEST_F(StringTree, MeasuresWrappedTextAndCentresTheLine) {
  AddColumns({WidthOf(L"word") + 2, 150});
  TCanvas& canvas = Tree->GetCanvas();
  const int line = canvas.TextHeight(L"word");
  EXPECT_EQ(Tree->ComputeNodeHeight(canvas, Row(0), 0, L"word word word"), 3 * line);
  Enable(toAutoSpanColumns);
  EXPECT_EQ(Tree->ComputeNodeHeight(canvas, Row(0), 0), line);

  Tree->SetNodeHeight(Row(0), line + 10);
  TFont font;
  TRect bounds;
  WideString text;
  Tree->GetTextInfo(Row(0), 0, font, bounds, text);
  EXPECT_EQ(text, Texts[0]);
  EXPECT_EQ(bounds, TRect::FromBounds(4, 5, WidthOf(text) + 8, line));
  Tree->OnPaintText = [](TBaseTree*, TCanvas& target, auto&&...) { target.GetFont().SetHeight(-18); };
  Tree->GetTextInfo(Row(0), 0, font, bounds, text);
  EXPECT_EQ(font.GetHeight(), -18);
  EXPECT_GT(bounds.Height(), line);
}

TEST_F(StringTree, CarriesCaptionsInTreeStreams) {
  Texts[0] = L"정보";
  std::vector<WideString> loaded;
  Tree->OnNewText = [&](TBaseTree*, TTreeNode*, TColumnIndex, const WideString& text) { loaded.push_back(text); };
  const auto save = [&] {
    TMemoryStream stream;
    Tree->SaveToStream(stream);
    return stream.GetBytes();
  };
  const auto load = [&](const TBytes& bytes) {
    TMemoryStream stream(bytes);
    Tree->LoadFromStream(stream);
  };
  TBytes bytes = save();
  constexpr int kChunkSize = 12;
  EXPECT_EQ(TBytes(bytes.end() - kChunkSize, bytes.end()), (TBytes{3, 0, 0, 0, 4, 0, 0, 0, 0x15, 0xC8, 0xF4, 0xBC}));
  load(bytes);
  Tree->GetOptions().Set(toSaveCaptions, false);
  const TBytes plain = save();
  EXPECT_EQ(plain.size() + kChunkSize, bytes.size());

  // An odd size: the last byte is dropped. The node chunk's size is the first byte in which the two streams differ.
  --*std::ranges::mismatch(bytes, plain).in1;
  --bytes[bytes.size() - 8];
  bytes.pop_back();
  load(bytes);
  EXPECT_EQ(loaded, (std::vector<WideString>{L"정보", L"정"}));
}

TEST(StringTreeForm, KeepsItsSettingsAndReadsOlderEntries) {
  const auto source = MakeOwned<TStringTree>(nullptr);
  const auto copy = MakeOwned<TStringTree>(nullptr);
  const auto mentions = [&](std::string_view name) {
    const TBytes bytes = StreamedBytes(*source);
    return !std::ranges::search(bytes, name).empty();
  };
  for (const char* name : {"DefaultText", "Indent", "StringOptions", "ScrollBarOptions", "Background"}) {
    EXPECT_FALSE(mentions(name)) << name;
  }
  source->SetDefaultText(L"");
  source->SetIndent(28);
  source->GetScrollBarOptions().SetVerticalIncrement(5);
  source->GetOptions().Set(toShowStaticText);
  source->GetBackground().GetBitmap().SetSize(3, 2);
  CopyThroughStream(*source, *copy);
  EXPECT_EQ(copy->GetDefaultText(), L"");
  EXPECT_EQ(copy->GetIndent(), 28);
  EXPECT_EQ(copy->GetScrollBarOptions().GetVerticalIncrement(), 5);
  EXPECT_EQ(copy->GetOptions().GetStringOptions(), TTreeStringOptions::All());
  EXPECT_EQ(copy->GetBackground().GetWidth(), 3);

  TMemoryStream stream;
  TWriter writer(stream);
  writer.WriteName("StringOptions");
  writer.WriteSetNames(std::array<std::string_view, 2>{"soUnknown", "soShowStaticText"});
  writer.WriteName("WideDefaultText");
  writer.WriteString("narrow");
  writer.WriteListEnd();
  stream.SetPosition(0);
  TReader(stream).ReadProperties(*copy);
  EXPECT_EQ(copy->GetOptions().GetStringOptions(), TTreeStringOptions{toShowStaticText});
  EXPECT_EQ(copy->GetDefaultText(), L"narrow");
}

}  // namespace
}  // namespace tamsenvue
