#include <gtest/gtest.h>

#include <cstring>

#include "app/Records.h"
#include "app/Settings.h"
#include "framework/graphics/Picture.h"
#include "framework/streaming/FileStream.h"
#include "framework/streaming/FormText.h"
#include "framework/streaming/Reader.h"
#include "framework/system/Resources.h"
#include "support/core/Encodings.h"
#include "support/lists/BitmapList.h"
#include "support/lists/Buffers.h"
#include "support/lists/ImageList.h"
#include "support/lists/StringList.h"
#include "support/lists/WaveList.h"
#include "support/regions/ShapeRegions.h"
#include "support/streams/Compression.h"
#include "support/system/SystemCalls.h"
#include "tests/common/Desktop.h"
#include "tests/common/Pixels.h"
#include "tests/fuzz/Fuzzer.h"
#include "tests/fuzz/GuardedHeap.h"
#include "tests/tree/exchange/ExchangeTest.h"
#include "tree/StringTree.h"
#include "tree/columns/ButtonLayout.h"
#include "tree/columns/Header.h"

namespace tamsenvue {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kWave =
    "RIFF\x2C\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\x08\0\0\0ssssssss"sv;

constexpr int kFormWidth = 400;
constexpr int kFormHeight = 300;

constexpr std::string_view kLayouts[] = {
    R"(TForm Main { Caption = "A\t\"b\"" ClientWidth = 400 Color = 0x0080FF Font.Height = -12 Font.Style = [fsBold]
      TPanel Back { Align = alClient BorderWidth = 1 Height = 700 PopupMenu = Menu  // A comment.
        TLabel { Left = 2 Top = 700 Caption = "x" }
        TComboBox Mode { Width = 700 Items.Strings = ("List", "File") } }
      TPopupMenu Menu { TMenuItem { Caption = "&Copy" } } })",
    R"(TForm { TStringTree { DefaultNodeHeight = 24 Indent = 28 Header.Height = 24 Header.Options = [hoVisible]
      Columns = <{Width = 700 WideText = "Time"}, {Width = 50 Position = 0}> } })",
    R"(TForm { TOdcPanelFill { Width = 700 Bevel.Mode = bmCustom FillObject.Gradient.ColorCount = 64
        FillObject.Gradient.ColorList = (7865467, 6751081)
        TOdcTrackBar { Left = 4 Height = 120 MaxValue = 700 MinValue = 5 Position = 255 TrackWidth = 6 }
        TOdcLabelFill { Caption = "y" FontFX.ShadowDepth = 2 } }
      TOdcButton { Width = 73 Caption = "Close" } TOdcEdit { Top = 9 } TRoundPanel { Height = 40 } })"};

TBytes BytesOf(std::string_view text) {
  return {text.begin(), text.end()};
}

std::string TextOf(TStream& stream) {
  return stream.ReadChars(stream.GetRemaining());
}

TBytes Written(const std::function<void(TStream&)>& write) {
  TMemoryStream stream;
  write(stream);
  return stream.GetBytes();
}

template <class T>
TBytes Saved(T&& object) {
  return Written([&](TStream& stream) { object.SaveToStream(stream); });
}

// What loaded must also be safe to show, though that may raise an Exception too.
void Paint(TWinControl& control) {
  const TExceptionLog ignored;
  ::RedrawWindow(control.GetHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
}

// Under Wine, painting on the screen takes a hundred times as long as loading; printing into a bitmap does not.
constexpr unsigned kScreenEvery = 50;

// A tree on a hidden form, which takes every input and is printed into a bitmap (its frame with the header, then its
// client area), and its twin on the screen, which takes every kScreenEvery-th input too and paints it there.
class TTreeTwins {
 public:
  TTreeTwins()
      : FScreenForm(ShowTestForm()),
        FHiddenForm(MakeOwned<TForm>(nullptr)),
        FTrees{AddControl<TStringTree>(*FHiddenForm, kBounds), AddControl<TStringTree>(*FScreenForm, kBounds)},
        FBitmap(kBounds.Width(), kBounds.Height(), pf32bit) {
    // Without a window of its own it would print nothing.
    GetHidden().HandleNeeded();
  }

  TStringTree& GetHidden() { return *FTrees[0]; }
  // Makes both trees the same.
  void Prepare(const std::function<void(TStringTree&)>& prepare) {
    for (TStringTree* tree : FTrees) {
      prepare(*tree);
    }
  }
  void Read(TStream& input, const std::function<void(TStringTree&, TStream&)>& read) {
    if (++FCount % kScreenEvery == 0) {
      ErrorOf([&] {
        read(*FTrees[1], input);
        Paint(*FTrees[1]);
      });
      input.SetPosition(0);
    }
    read(GetHidden(), input);
    const HDC dc = FBitmap.GetCanvas().GetHandle();
    GetHidden().Perform(WM_PRINT, ToWParam(dc), PRF_NONCLIENT);
    GetHidden().Perform(WM_PRINTCLIENT, ToWParam(dc), PRF_CLIENT | PRF_ERASEBKGND);
  }

 private:
  static constexpr TRect kBounds{0, 0, 200, 200};

  TOwned<TForm> FScreenForm;
  TOwned<TForm> FHiddenForm;
  std::array<TStringTree*, 2> FTrees;
  TBitmap FBitmap;
  unsigned FCount = 0;
};

// For the readers that want a file name.
class TInputFile {
 public:
  WideString GetName() const { return FFolder.File(L"input"); }
  TBytes GetBytes() const {
    TFileStream file(GetName(), fmOpenRead);
    return file.ReadBytes(file.GetSize());
  }
  WideString Holding(const TMemoryStream& input) const {
    TFileStream(GetName(), fmCreate).WriteBytes(input.GetBytes());
    return GetName();
  }

 private:
  TTempFolder FFolder;
};

// A list of two items, one of them packed.
template <class List, class Fill>
void FuzzContainerFile(Fill fill) {
  const TInputFile file;
  const auto list = MakeOwned<List>(nullptr);
  for (const bool compressed : {false, true}) {
    auto& item = *list->GetArrayItem(list->Add());
    item.SetDescription(L"name");
    item.SetIdent(7);
    item.SetCompressed(compressed);
    fill(item);
  }
  list->SaveToFile(file.GetName());
  Fuzz({file.GetBytes()}, [&](TMemoryStream& input) {
    const WideString name = file.Holding(input);
    const auto copy = MakeOwned<List>(nullptr);
    ErrorOf([&] { OdcListGetItemFromFile(name, copy->GetContainerType(), nullptr, *copy->GetItem(copy->Add()), 1); });
    copy->LoadFromFile(name);
  });
}

TEST(Fuzzer, CatchesPlantedFaults) {
  // Through these the compiler cannot see the faults.
  static char* volatile block;
  static void (*volatile release)(void*) = operator delete;
  const auto allocate = [](std::size_t size) { block = static_cast<char*>(operator new(size)); };
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"overrun", [&] { allocate(8), block[8] = 0, release(block); }},
      {"write after free", [&] { allocate(8), release(block), block[0] = 0; }},
      {"underrun or double free", [&] { allocate(8), release(block), release(block); }},
      {"allocation out of proportion", [&] { allocate(kLargestBlock + 1); }},
      {"memory out of proportion", [] { TBitmap(20'000, 15'000, pf32bit).GetCanvas(); }},
      {"leak", [&] { allocate(8); }},
      {"foreign", [] { throw std::out_of_range("foreign"); }},
      {"", RaiseReadError}};
  for (const auto& [fault, plant] : cases) {
    EXPECT_EQ(FaultOf({}, [&](TStream&) { plant(); }), fault);
  }
}

TEST(Readers, TraceRecords) {
  Fuzz({BytesOf("text \xC7\xD1\x83||12|Function|C:\\a.cpp")}, [](TMemoryStream& input) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): exactly the input, so the heap sees a read past it
    const TBytes bytes = input.GetBytes();
    const std::string_view record = RecordOf(bytes.data(), bytes.size());
    for (const unsigned codePage : {932, 949, 1252}) {
      ToWide(SplitRecord(record, codePage).SourcePath, codePage);
      BarsToTabs(record, codePage);
    }
  });
}

TEST(Readers, Settings) {
  const TInputFile file;
  ASSERT_TRUE(SaveConfig(file.GetName(), {}));
  Fuzz({file.GetBytes()}, [&](TMemoryStream& input) { LoadConfig(file.Holding(input)); });
}

// A loaded form is shown by printing it, with its controls, into a bitmap.
void Print(TForm& form) {
  static TBitmap bitmap(kFormWidth, kFormHeight, pf32bit);
  form.HandleNeeded();
  form.Perform(WM_PRINT, ToWParam(bitmap.GetCanvas().GetHandle()),
               PRF_NONCLIENT | PRF_CLIENT | PRF_CHILDREN | PRF_ERASEBKGND);
}

TEST(Readers, FormText) {
  std::vector<TBytes> samples;
  std::ranges::transform(kLayouts, std::back_inserter(samples), BytesOf);
  Fuzz(samples, [](TStream& input) {
    const auto form = MakeOwned<TForm>(nullptr);
    ReadFormText(TextOf(input), *form);
    Print(*form);
  });
}

TEST(Readers, FormStreams) {
  std::vector<TBytes> samples;
  std::ranges::transform(kLayouts, std::back_inserter(samples), CompileFormText);
  Fuzz(samples, [](TStream& input) {
    const auto form = MakeOwned<TForm>(nullptr);
    ReadComponent(input, form.get());
    Print(*form);
  });
}

TEST(Readers, Bitmaps) {
  std::vector<TBytes> samples;
  for (const TPixelFormat format : {pf1bit, pf4bit, pf8bit, pf16bit, pf24bit, pf32bit}) {
    samples.push_back(Saved(TBitmap(5, 3, format)));
  }
  Fuzz(samples, [](TStream& input) {
    TBitmap bitmap;
    bitmap.LoadFromStream(input);
    Saved(bitmap);
  });
}

TEST(Readers, Icons) {
  const auto icon = FindResourceBytes(ModuleInstance(), L"PROGRAM_ICON", RT_RCDATA).value();
  Fuzz({TBytes(icon.begin(), icon.end())}, [](TStream& input) { TPicture().LoadFromStream(input); });
}

TEST(Readers, TreeStreams) {
  TTreeTwins trees;
  trees.Prepare([](TStringTree& tree) {
    tree.AddChild(tree.AddChild(tree.AddChild(nullptr)));
    tree.AddChild(tree.AddChild(nullptr));
  });
  Fuzz({Saved(trees.GetHidden())}, [&](TStream& input) {
    trees.Read(input, [](TStringTree& tree, TStream& input) {
      tree.Clear();
      tree.LoadFromStream(input);
      input.SetPosition(0);
      tree.AddFromStream(input, tree.AddChild(nullptr));
      tree.FullExpand();
      Saved(tree);
    });
  });
}

TEST(Readers, PastedBlocks) {
  const auto form = MakeOwned<TForm>(nullptr);
  auto* tree = AddControl<TStringTree>(*form, {0, 0, 200, 200});
  tree->GetClipboardFormats().Add(GetTreeClipboardFormatDescription(TreeDataFormat()));
  TTreeNode* top = tree->AddChild(nullptr);
  tree->AddChild(tree->AddChild(top));
  tree->SetSelected(top, true);
  const auto selection = MakeCom<TTreeDataObject>(*tree, false);
  Fuzz({tamsenvue::BytesOf(*selection, ContentFormat(TreeDataFormat()))}, [&](TMemoryStream& input) {
    tree->Clear();
    const auto data = MakeCom<TForeignData>(*tree, TreeDataFormat(), input.GetBytes());
    Assert(tree->ProcessOLEData(nullptr, data.Get(), nullptr, amAddChildLast, false));
  });
}

// A call that another program makes on a data object of ours, with media and target devices as it may make them.
struct TDataObjectCall {
  // Any byte may stand in each field, so none is an enumeration or a bool.
  enum TKind : std::uint8_t { kSetData, kGetData, kQueryGetData, kEnumerate, kKinds };
  static constexpr std::size_t kBlockUnit = 256;

  std::uint8_t Kind;
  std::uint8_t Format;
  std::uint8_t Release;
  std::uint8_t WithHandle;
  DWORD FormatTymed;
  DWORD MediumTymed;
  // Of the target device; 0 for none.
  std::uint16_t DeviceSize;
  // In kBlockUnit.
  std::uint16_t DataSize;
};
static_assert(sizeof(TDataObjectCall) == 16);

TTargetDevice DeviceOf(std::size_t size) {
  if (size == 0) {
    return nullptr;
  }
  auto* device = static_cast<DVTARGETDEVICE*>(::CoTaskMemAlloc(std::max(size, sizeof(DWORD))));
  std::memset(device, 0, std::max(size, sizeof(DWORD)));
  device->tdSize = static_cast<DWORD>(size);
  return TTargetDevice(device);
}

// Its handle or interface is of the type that it names, or it has none.
STGMEDIUM MediumOf(const TDataObjectCall& call, const WideString& fileName) {
  const TBytes bytes(call.DataSize * TDataObjectCall::kBlockUnit + 1, 1);
  STGMEDIUM medium{};
  if (call.WithHandle) {
    switch (call.MediumTymed) {
      case TYMED_HGLOBAL:
        return BlockMediumOf(bytes);
      case TYMED_ISTREAM:
        return StreamMediumOf(bytes);
      case TYMED_FILE:
        medium.lpszFileName = static_cast<wchar_t*>(::CoTaskMemAlloc((fileName.size() + 1) * sizeof(wchar_t)));
        std::wmemcpy(medium.lpszFileName, fileName.c_str(), fileName.size() + 1);
        break;
      case TYMED_GDI:
        medium.hBitmap = ::CreateBitmap(1, 1, 1, 1, nullptr);
        break;
      default:
        break;
    }
  }
  medium.tymed = call.MediumTymed;
  return medium;
}

void Make(IDataObject& data, const TDataObjectCall& call, const WideString& fileName) {
  const CLIPFORMAT formats[] = {CF_WAVE, TreeDataFormat(), TreeReferenceFormat(), CF_TEXT};
  const TTargetDevice device = DeviceOf(call.DeviceSize);
  FORMATETC format{formats[call.Format % std::size(formats)], device.get(), DVASPECT_CONTENT, -1, call.FormatTymed};
  STGMEDIUM medium{};
  switch (call.Kind % TDataObjectCall::kKinds) {
    case TDataObjectCall::kSetData:
      medium = MediumOf(call, fileName);
      if (data.SetData(&format, &medium, call.Release != 0) != S_OK || call.Release == 0) {
        ::ReleaseStgMedium(&medium);
      }
      break;
    case TDataObjectCall::kGetData:
      if (data.GetData(&format, &medium) == S_OK) {
        ::ReleaseStgMedium(&medium);
      }
      break;
    case TDataObjectCall::kQueryGetData:
      data.QueryGetData(&format);
      break;
    default: {
      TComPtr<IEnumFORMATETC> enumerator;
      data.EnumFormatEtc(DATADIR_GET, enumerator.Put());
      FORMATETC next{};
      while (enumerator->Next(1, &next, nullptr) == S_OK) {
        ::CoTaskMemFree(next.ptd);
      }
    }
  }
}

TEST(Readers, DataObjectCalls) {
  const auto form = MakeOwned<TForm>(nullptr);
  auto* tree = AddControl<TStringTree>(*form, {0, 0, 200, 200});
  tree->GetClipboardFormats().Add(GetTreeClipboardFormatDescription(TreeDataFormat()));
  tree->SetSelected(tree->AddChild(nullptr), true);
  const TTempFolder folder;
  // Releasing a file medium that is no one's deletes the file, of which there is none.
  const WideString fileName = folder.File(L"absent");
  using enum TDataObjectCall::TKind;
  const TDataObjectCall calls[] = {
      {kSetData, 0, 1, 1, TYMED_HGLOBAL, TYMED_HGLOBAL, 0, 1},
      {kSetData, 0, 0, 1, TYMED_ISTREAM, TYMED_ISTREAM, sizeof(DVTARGETDEVICE), 0},
      {kSetData, 3, 1, 1, TYMED_FILE, TYMED_FILE, 0, 0},
      {kSetData, 3, 0, 1, TYMED_GDI, TYMED_GDI, 0, 0},
      {kGetData, 0, 0, 0, TYMED_HGLOBAL, 0, 0, 0},
      {kGetData, 0, 0, 0, TYMED_ISTREAM, 0, sizeof(DVTARGETDEVICE), 0},
      {kGetData, 1, 0, 0, TYMED_ISTREAM, 0, 0, 0},
      {kGetData, 3, 0, 0, TYMED_FILE, 0, 0, 0},
      {kQueryGetData, 1, 0, 0, TYMED_HGLOBAL, 0, 0, 0},
      {kEnumerate, 0, 0, 0, 0, 0, 0, 0},
  };
  TBytes sample(sizeof calls);
  std::memcpy(sample.data(), calls, sizeof calls);
  Fuzz({sample}, [&](TMemoryStream& input) {
    const auto data = MakeCom<TTreeDataObject>(*tree, false);
    while (input.GetRemaining() >= std::ssize(sample) / std::ssize(calls)) {
      Make(*data, input.ReadValue<TDataObjectCall>(), fileName);
    }
  });
}

TEST(Readers, HeaderStreams) {
  TTreeTwins trees;
  trees.Prepare([](TStringTree& tree) {
    tree.AddChild(nullptr);
    TTreeHeader& header = tree.GetHeader();
    header.SetOptions({hoVisible});
    for (const wchar_t* text : {L"One", L"Two", L""}) {
      header.GetColumns().Add()->SetText(text);
    }
  });
  const TFuzzedReader read = [&](TStream& input) {
    trees.Read(input, [](TStringTree& tree, TStream& input) {
      // Loading repaints the frame, which raises EOutOfResources when the header is too tall for a bitmap.
      const TExceptionLog ignored;
      tree.GetHeader().LoadFromStream(input);
      Saved(tree.GetHeader());
    });
  };
  // Beside the usual header, one whose columns are as wide as they can be and reach almost as far as columns may, in
  // an order of their own, with a fixed and a hidden one.
  const auto form = MakeOwned<TForm>(nullptr);
  TTreeHeader& widest = AddControl<TStringTree>(*form, {0, 0, 200, 200})->GetHeader();
  for (int index = 0; index < kMaxColumnsWidth / kMaxColumnWidth; ++index) {
    TTreeColumn* column = widest.GetColumns().Add();
    column->SetMaxWidth(kMaxColumnWidth);
    column->SetWidth(kMaxColumnWidth);
    column->SetPosition(0);
  }
  widest.GetColumns()[1].SetOptions(TTreeColumn::kDefaultOptions - coVisible);
  widest.GetColumns()[2].SetOptions(TTreeColumn::kDefaultOptions + coFixed);
  const std::vector<TBytes> samples = {Saved(trees.GetHidden().GetHeader()), Saved(widest)};
  Fuzz(samples, read);
  constexpr std::int32_t kLimits[] = {kMaxColumnWidth, kMaxColumnWidth + 1, kMaxColumnsWidth, kMaxHeaderGap + 1};
  FuzzNumbers(samples, read, kLimits);
}

TEST(Readers, StringListFiles) {
  FuzzContainerFile<TOdcStringList>([](auto& item) { item.GetItems().Add(L"line line line line"); });
}

TEST(Readers, BitmapListFiles) {
  FuzzContainerFile<TOdcBitmapList>([](auto& item) { item.SetBitmap(FilledBitmap(3, 2, clRed).get()); });
}

TEST(Readers, ImageListFiles) {
  FuzzContainerFile<TOdcImageList>([](auto& item) { item.ConvertBmpToIML(*FilledBitmap(4, 2, clRed), 2, true); });
}

TEST(Readers, WaveListFiles) {
  FuzzContainerFile<TOdcWaveList>([](auto& item) { item.GetWave().NewWave(BytesOf(kWave)); });
}

TEST(Readers, CompressedStreams) {
  TMemoryStream plain(BytesOf(kLayouts[0]));
  Fuzz({Written([&](TStream& packed) { SaveCompressedStream(plain, packed, plain.GetSize()); })},
       [](TStream& input) { Written([&](TStream& output) { LoadCompressedStream(input, output); }); });
}

TEST(Readers, BufferStreams) {
  constexpr int kItemSize = 6;
  TOdcDynLIFOBuffer buffer;
  buffer.OnGetItemSize = [](TObject*, void*, int& size) { size = kItemSize; };
  buffer.Put(std::calloc(kItemSize, 1));
  buffer.Put(std::calloc(kItemSize, 1));
  Fuzz({Saved(buffer)}, [](TStream& input) { TOdcDynLIFOBuffer().LoadFromStream(input); });
}

TEST(Readers, Waves) {
  // The player believes the lengths in the data, so playing checks them first; here nothing is heard.
  const TScopedValue devices(OdcSystemCalls().CountWaveDevices, [] { return 1U; });
  const TScopedValue player(OdcSystemCalls().PlaySound, [](LPCSTR, UINT) { return TRUE; });
  Fuzz({BytesOf(kWave)}, [](TStream& input) {
    TOdcWaveInfo info;
    ErrorOf([&] { OdcGetWaveStreamInfo(&input, info); });
    input.SetPosition(0);
    TOdcWave wave;
    wave.LoadFromStream(input);
    wave.GetInfo();
    wave.PlaySoundExt(sdSync);
  });
}

TEST(Readers, RegionData) {
  const TRegionHandle region(::CreateEllipticRgn(0, 0, 9, 9));
  Fuzz({OdcRegionToData(region.get())},
       [](TMemoryStream& input) { OdcRegionToData(OdcRegionFromData(input.GetBytes()).get()); });
}

TEST(Readers, EncodedSettings) {
  constexpr std::uint32_t kKey = 12345;
  Fuzz({BytesOf(OdcEncode64(OdcEncode("A stored value", kKey)))},
       [](TStream& input) { OdcDecode(OdcDecode64(TextOf(input)), kKey); });
}

}  // namespace
}  // namespace tamsenvue
