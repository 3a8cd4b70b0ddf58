#include "tests/tree/exchange/ExchangeTest.h"
#include "tests/tree/exchange/Marshalling.h"
#include "tree/StringTree.h"
#include "tree/exchange/DragManager.h"

namespace tamsenvue {
namespace {

using TreeClipboard = TExchangeTest;

class TCountingSink : public TInterfacedObject<IAdviseSink> {
 public:
  void STDMETHODCALLTYPE OnDataChange(FORMATETC*, STGMEDIUM*) override { ++Changes; }
  void STDMETHODCALLTYPE OnViewChange(DWORD, LONG) override {}
  void STDMETHODCALLTYPE OnRename(IMoniker*) override {}
  void STDMETHODCALLTYPE OnSave() override {}
  void STDMETHODCALLTYPE OnClose() override {}

  int Changes = 0;
};

TEST_F(TreeClipboard, ATreeOffersTheRegisteredFormatsThatItLists) {
  EXPECT_EQ(Tree.GetClipboardFormats().Add(L"Plain text"), -1) << "only for string trees";
  const auto tree = MakeOwned<TStringTree>(nullptr);
  TStringList wanted;
  wanted.SetText(L"plain text\nCSV\nCSV\nUnknown\nNode Tree Data\nHTML Format");
  tree->SetClipboardFormats(wanted);
  tree->OnGetUserClipboardFormats = [](TBaseTree*, TFormatEtcArray& formats) {
    formats.push_back(ContentFormat(CF_WAVE));
  };

  TComPtr<IEnumFORMATETC> formats;
  ASSERT_EQ(MakeCom<TTreeDataObject>(*tree, false)->EnumFormatEtc(DATADIR_GET, formats.Put()), S_OK);
  EXPECT_EQ(formats->Skip(5), S_FALSE);
  EXPECT_EQ(formats->Skip(ULONG_MAX), S_FALSE);
  FORMATETC listed[6] = {};
  ULONG count = 0;
  EXPECT_EQ(formats->Next(6, listed, &count), S_FALSE);
  WideString descriptions;
  for (const FORMATETC& format : std::span(listed, count)) {
    descriptions += GetTreeClipboardFormatDescription(format.cfFormat) + L";";
  }
  EXPECT_EQ(descriptions, L"Node Tree Data;HTML Format;CSV;Plain text;;");
}

TEST_F(TreeClipboard, TheDataObjectSaysWhyItRefuses) {
  const auto data = MakeCom<TTreeDataObject>(Tree, false);
  const std::pair<FORMATETC, HRESULT> cases[] = {
      {ContentFormat(TreeDataFormat()), S_OK},
      {ContentFormat(TreeDataFormat(), TYMED_FILE), DV_E_TYMED},
      {{TreeDataFormat(), nullptr, DVASPECT_ICON, -1, TYMED_HGLOBAL}, DV_E_DVASPECT},
      {{TreeDataFormat(), nullptr, DVASPECT_CONTENT, 0, TYMED_HGLOBAL}, DV_E_LINDEX},
      {ContentFormat(TreeReferenceFormat()), DV_E_FORMATETC},
  };
  for (auto [format, result] : cases) {
    EXPECT_EQ(data->QueryGetData(&format), result);
  }
  Select("a");
  const TExceptionLog log;
  Tree.OnSaveNode = [](TBaseTree*, TTreeNode*, TStream&) { Fail(); };
  EXPECT_EQ(BytesOf(*data, ContentFormat(TreeDataFormat())), TBytes());
  EXPECT_EQ(log.Messages, std::vector<WideString>{L"handler"});
}

TEST_F(TreeClipboard, TheDataObjectKeepsWhatOthersStoreInIt) {
  const auto data = MakeCom<TTreeDataObject>(Tree, false);
  FORMATETC content = ContentFormat(CF_WAVE);
  FORMATETC icon{CF_WAVE, nullptr, DVASPECT_ICON, -1, TYMED_HGLOBAL};
  STGMEDIUM given = BlockMediumOf(TBytes{1});
  TMedium lent(BlockMediumOf(TBytes{2}));
  EXPECT_EQ(data->SetData(&content, &given, TRUE), S_OK);
  EXPECT_EQ(data->SetData(&icon, &lent, FALSE), S_OK);
  EXPECT_EQ(BytesOf(*data, content), TBytes{1});
  EXPECT_EQ(BytesOf(*data, icon), TBytes{2});

  STGMEDIUM own{};
  ASSERT_EQ(data->GetData(&icon, &own), S_OK);
  EXPECT_EQ(data->SetData(&content, &own, TRUE), S_OK);
  EXPECT_EQ(BytesOf(*data, content), TBytes{2});
  data->AddRef();
  EXPECT_EQ(data->Release(), 1U) << "it must not keep itself alive";
}

TEST_F(TreeClipboard, MediaWithoutTheirDataAreRefused) {
  const auto data = MakeCom<TTreeDataObject>(Tree, false);
  for (const DWORD tymed : {TYMED_HGLOBAL, TYMED_FILE, TYMED_ISTREAM, TYMED_ISTORAGE, TYMED_GDI, TYMED_ENHMF}) {
    for (const BOOL release : {TRUE, FALSE}) {
      SCOPED_TRACE(std::to_string(tymed) + (release ? " released" : " lent"));
      FORMATETC format = ContentFormat(CF_WAVE, tymed);
      STGMEDIUM empty{};
      empty.tymed = tymed;
      EXPECT_EQ(data->SetData(&format, &empty, release), DV_E_TYMED);
      STGMEDIUM medium{};
      EXPECT_EQ(data->GetData(&format, &medium), DV_E_FORMATETC) << "nothing is stored";
    }
  }
}

// The caller may change or free its device after the call, and frees the devices that it is given.
TEST_F(TreeClipboard, TargetDevicesAreCopiedInAndOut) {
  const auto device = [](BYTE mark) {
    auto* made = static_cast<DVTARGETDEVICE*>(::CoTaskMemAlloc(sizeof(DVTARGETDEVICE)));
    *made = {.tdSize = sizeof(DVTARGETDEVICE), .tdData = {mark}};
    return TTargetDevice(made);
  };
  const auto data = MakeCom<TTreeDataObject>(Tree, false);
  const TTargetDevice callers = device(7);
  FORMATETC format{CF_WAVE, callers.get(), DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  TMedium medium(BlockMediumOf(TBytes{1}));
  ASSERT_EQ(data->SetData(&format, &medium, FALSE), S_OK);
  callers->tdData[0] = 9;

  const TTargetDevice asked = device(7);
  EXPECT_EQ(BytesOf(*data, {CF_WAVE, asked.get(), DVASPECT_CONTENT, -1, TYMED_HGLOBAL}), TBytes{1});
  TComPtr<IEnumFORMATETC> formats;
  ASSERT_EQ(data->EnumFormatEtc(DATADIR_GET, formats.Put()), S_OK);
  FORMATETC listed[2] = {};
  ASSERT_EQ(formats->Next(2, listed, nullptr), S_OK);
  const TTargetDevice given(listed[1].ptd);
  ASSERT_NE(given, nullptr);
  EXPECT_NE(given.get(), callers.get());
  EXPECT_EQ(given->tdData[0], 7);
  EXPECT_EQ(listed[0].ptd, nullptr);
  FORMATETC smaller = format;
  DVTARGETDEVICE header{.tdSize = 4};
  smaller.ptd = &header;
  EXPECT_EQ(data->SetData(&smaller, &medium, FALSE), DV_E_DVTARGETDEVICE);
}

TEST_F(TreeClipboard, StoredDataIsAnnouncedAndListed) {
  const auto data = MakeCom<TTreeDataObject>(Tree, false);
  const auto sink = MakeCom<TCountingSink>();
  FORMATETC wave = ContentFormat(CF_WAVE);
  TMedium medium(BlockMediumOf(TBytes{1}));
  DWORD connection = 0;
  ASSERT_EQ(data->DAdvise(&wave, ADVF_NODATA, sink.Get(), &connection), S_OK);
  data->SetData(&wave, &medium, FALSE);
  EXPECT_EQ(data->DUnadvise(connection), S_OK);
  data->SetData(&wave, &medium, FALSE);
  EXPECT_EQ(sink->Changes, 1);

  TComPtr<IEnumFORMATETC> formats;
  TComPtr<IEnumFORMATETC> clone;
  ASSERT_EQ(data->EnumFormatEtc(DATADIR_GET, formats.Put()), S_OK);
  formats->Skip(1);
  ASSERT_EQ(formats->Clone(clone.Put()), S_OK);
  for (const auto& enumerator : {formats, clone}) {
    FORMATETC next{};
    EXPECT_EQ(enumerator->Next(1, &next, nullptr), S_OK);
    EXPECT_EQ(next.cfFormat, CF_WAVE) << "a clone starts where the original stood, and moves on its own";
  }
}

TEST_F(TreeClipboard, TheOwnerMaySupplyTheDragManagerAndTheDataObject) {
  const auto tree = MakeOwned<TStringTree>(nullptr);
  const TComPtr<ITreeDragManager> manager = MakeCom<TTreeDragManager>(*tree);
  const TComPtr<IDataObject> data = MakeCom<TForeignData>(Tree, CF_WAVE, TBytes{1});
  tree->OnCreateDragManager = [&](TBaseTree*, TComPtr<ITreeDragManager>& result) { result = manager; };
  tree->OnCreateDataObject = [&](TBaseTree*, TComPtr<IDataObject>& result) { result = data; };
  EXPECT_EQ(&tree->GetDragManager(), manager.Get());
  EXPECT_EQ(manager->GetDataObject().Get(), data.Get());
}

TEST_F(TreeClipboard, TheDataObjectOutlivesItsTree) {
  auto tree = MakeOwned<TStringTree>(nullptr);
  tree->GetClipboardFormats().Add(L"Plain text");
  tree->SetSelected(tree->AddChild(nullptr), true);
  const auto data = MakeCom<TTreeDataObject>(*tree, false);
  const TBytes text = BytesOf(*data, ContentFormat(CF_TEXT));
  EXPECT_TRUE(std::string(text.begin(), text.end()).starts_with("Node\r\n"));
  const TBytes reference = BytesOf(*data, ContentFormat(TreeReferenceFormat()));
  const auto replay = MakeCom<TForeignData>(Tree, TreeReferenceFormat(), reference);
  EXPECT_EQ(Tree.GetTreeFromDataObject(replay.Get()), tree.get());

  tree.reset();
  EXPECT_EQ(BytesOf(*data, ContentFormat(CF_TEXT)), TBytes());
  EXPECT_EQ(Tree.GetTreeFromDataObject(replay.Get()), nullptr);
}

TEST_F(TreeClipboard, ForgedDataIsRefused) {
  const auto tooShort = MakeCom<TForeignData>(Tree, TreeReferenceFormat(), TBytes{1, 2});
  EXPECT_EQ(Tree.GetTreeFromDataObject(tooShort.Get()), nullptr);
  for (const TBytes& block : {TBytes{1, 2}, TBytes{5, 0, 0, 0, 1, 2, 3, 4}, TBytes{0xFF, 0xFF, 0xFF, 0xFF, 0}}) {
    const auto data = MakeCom<TForeignData>(Tree, TreeDataFormat(), block);
    EXPECT_FALSE(Other->ProcessOLEData(nullptr, data.Get(), nullptr, amAddChildLast, false));
  }
  EXPECT_EQ(Other->Outline(), "x");
}

TEST_F(TreeClipboard, ACopyCanBePastedAgainUntilTheClipboardChanges) {
  SKIP_WITHOUT_MARSHALLING();
  Select("abd");
  // The window's own clipboard messages do the same as the calls.
  ::SendMessageW(Tree.GetHandle(), WM_COPY, 0, 0);
  Select("c");
  EXPECT_TRUE(Other->PasteFromClipboard());
  Other->SetDefaultPasteMode(amAddChildFirst);
  ::SendMessageW(Other->GetHandle(), WM_PASTE, 0, 0);
  EXPECT_EQ(Other->Outline(), "da(b)xa(b)d");
  EXPECT_EQ(Tree.Letters(Tree.GetSortedCutCopySet(false)), "abd");

  Other->SelectAll(false);
  Other->CopyToClipBoard();
  EXPECT_EQ(Tree.GetFirstCutCopy(), nullptr);
  EXPECT_EQ(Tree.Letters(Tree.GetSortedCutCopySet(false)), "");
}

TEST_F(TreeClipboard, ACutMovesItsNodesWhenItIsPasted) {
  SKIP_WITHOUT_MARSHALLING();
  Select("ad");
  ::SendMessageW(Tree.GetHandle(), WM_CUT, 0, 0);
  Other->SetFocusedNode((*Other)['x']);
  Other->SetDefaultPasteMode(amInsertAfter);
  EXPECT_EQ(Tree.Outline(), "a(b)cd");
  EXPECT_TRUE(Other->PasteFromClipboard());
  EXPECT_EQ(Tree.Outline() + "|" + Other->Outline(), "c|xa(b)d");
  EXPECT_FALSE(Tree.HasState(tsCutPending));
}

TEST_F(TreeClipboard, ACutEndsWithTheNodesThatItMarked) {
  SKIP_WITHOUT_MARSHALLING();
  Select("ad");
  Tree.CutToClipBoard();
  ASSERT_TRUE(Tree.HasState(tsCutPending));
  Tree.Clear();
  EXPECT_FALSE(Tree.HasState(tsCutPending));
}

TEST_F(TreeClipboard, ACutNodeThatCannotMoveStaysAndLosesItsMark) {
  SKIP_WITHOUT_MARSHALLING();
  Select("ad");
  Tree.CutToClipBoard();
  Tree.SetFocusedNode(Tree['b']);
  EXPECT_TRUE(Tree.PasteFromClipboard());
  EXPECT_EQ(Tree.Outline(), "a(b(d))c");
  EXPECT_EQ(Tree.Letters(Tree.GetSortedCutCopySet(false)), "");

  Select("c");
  Tree.CutToClipBoard();
  Tree.OnNodeMoving = [](TBaseTree*, TTreeNode*, TTreeNode*, bool& allowed) { allowed = false; };
  Other->PasteFromClipboard();
  EXPECT_EQ(Tree.Outline(), "a(b(d))c");
}

TEST_F(TreeClipboard, ACutStaysWhereAHandlerDeletesItsTarget) {
  SKIP_WITHOUT_MARSHALLING();
  Select("acd");
  Tree.CutToClipBoard();
  Tree.OnNodeMoved = [this](TBaseTree*, TTreeNode*) { Other->DeleteNode((*Other)['x']); };
  Other->SetFocusedNode((*Other)['x']);
  Other->SetDefaultPasteMode(amInsertBefore);
  Other->PasteFromClipboard();
  EXPECT_EQ(Tree.Outline(), "cd");

  Select("cd");
  Tree.CutToClipBoard();
  Tree.OnNodeMoving = [this](TBaseTree*, TTreeNode*, TTreeNode* target, bool&) { Other->DeleteNode(target); };
  Other->SetFocusedNode((*Other)['a']);
  Other->PasteFromClipboard();
  EXPECT_EQ(Tree.Outline(), "cd");
}

TEST_F(TreeClipboard, APasteThatInsertsNothingLeavesTheCutPending) {
  SKIP_WITHOUT_MARSHALLING();
  Select("c");
  Tree.CutToClipBoard();
  Other->SetDefaultPasteMode(amNoWhere);
  EXPECT_FALSE(Other->PasteFromClipboard());

  Other->SetDefaultPasteMode(amAddChildLast);
  Tree.GetClipboardFormats().Clear();
  Tree.CutToClipBoard();
  EXPECT_FALSE(Other->PasteFromClipboard());
  EXPECT_EQ(Tree.GetFirstCutCopy(), Tree['c']);
  Tree.FinishCutOrCopy();
  EXPECT_EQ(Tree.Outline() + "|" + Other->Outline(), "a(b)d|x");
}

TEST_F(TreeClipboard, FlushedNodesOutlastTheirSource) {
  SKIP_WITHOUT_MARSHALLING();
  Select("a");
  Tree.CopyToClipBoard();
  Tree.FlushClipboard();
  Tree.Clear();
  Other->OnStructureChange = [this](TBaseTree*, TTreeNode*, TChangeReason why) { Log(std::string(EnumName(why))); };
  EXPECT_TRUE(Other->PasteFromClipboard());
  EXPECT_EQ(Other->Outline(), "xa(b)");
  EXPECT_EQ(TakeLog(), "crNodeAdded");
}

}  // namespace
}  // namespace tamsenvue
