// The support library's packer, containers and buffers: each figure compares a large case with a small one.
#include <filesystem>
#include <random>

#include "bench/Bench.h"
#include "support/SupportUnit.h"
#include "support/lists/Buffers.h"
#include "support/lists/ImageListItem.h"
#include "support/lists/StringList.h"
#include "support/streams/Compression.h"

namespace tamsenvue {
namespace {

constexpr int kScale = 16;

double PackingSeconds(int size) {
  std::mt19937 random(1);
  TBytes text(size);
  std::ranges::generate(text, [&] { return static_cast<std::uint8_t>('a' + random() % 4); });
  return BestSeconds([&] {
    TCustomMemoryStream source(text);
    TMemoryStream packed;
    SaveCompressedStream(source, packed, size);
  });
}

double FetchingSeconds(int itemCount) {
  const WideString fileName = (std::filesystem::temp_directory_path() / L"bench.sll").wstring();
  const auto list = MakeOwned<TOdcStringList>(nullptr);
  while (list->GetCount() < itemCount) {
    list->GetArrayItem(list->Add())->GetItems().Add(WideString(20'000, L'x'));
  }
  list->SaveToFile(fileName);
  const TScopeExit remove([&] { std::filesystem::remove(fileName); });
  const auto item = MakeOwned<TOdcStringListItem>(nullptr);
  return BestSeconds([&] {
    for (int fetch = 0; fetch < 100; ++fetch) {
      OdcListGetItemFromFile(fileName, icStringList, nullptr, *item, itemCount - 1);
    }
  });
}

double DrawingSeconds(int imageCount) {
  constexpr int kSize = 16;
  const auto images = MakeOwned<TOdcImageListItem>(kSize, kSize);
  images->ConvertBmpToIML(TBitmap(imageCount * kSize, kSize), imageCount, true);
  TBitmap target(kSize, kSize);
  return BestSeconds([&] {
    for (int draw = 0; draw < 2000; ++draw) {
      images->Draw(target.GetCanvas(), 0, 0, imageCount - 1);
    }
  });
}

double PuttingSeconds(int bound) {
  TOdcDynLIFOBuffer buffer;
  buffer.OnDestroyItem = [](TObject*, void*) {};
  buffer.SetMaxItems(bound);
  return BestSeconds([&] {
    for (int put = 0; put < 1'000'000; ++put) {
      buffer.Put(&buffer);
    }
  });
}

}  // namespace

// All four are near 1 when the cost does not depend on the size.
void BenchSupport() {
  const TUnitScope support(SupportUnit);
  constexpr int kSmallText = 1 << 19;
  constexpr int kFew = 64;
  Report("support.pack_byte_large_over_small",
         PackingSeconds(kSmallText * kScale) / PackingSeconds(kSmallText) / kScale);
  Report("support.fetch_item_large_over_small", FetchingSeconds(kFew * kScale) / FetchingSeconds(kFew));
  Report("support.draw_image_large_over_small", DrawingSeconds(kFew * kScale) / DrawingSeconds(kFew));
  Report("support.put_large_over_small", PuttingSeconds(kFew * kScale) / PuttingSeconds(kFew));
}

}  // namespace tamsenvue
