#include "support/lists/Buffers.h"

#include <gtest/gtest.h>

#include <cstring>

#include "framework/core/Errors.h"

namespace tamsenvue {
namespace {

using namespace std::string_literals;

class LIFOBuffer : public testing::Test {
 protected:
  LIFOBuffer() {
    FBuffer.OnGetItemSize = [](TObject*, void*, int& size) { size = 1; };
    FBuffer.OnDestroyItem = [this](TObject*, void* item) {
      FDestroyed += *static_cast<char*>(item);
      std::free(item);
    };
  }

  void Put(std::string_view letters) {
    for (const char letter : letters) {
      FBuffer.Put(std::memset(std::malloc(1), letter, 1));
    }
  }

  std::string Saved() {
    TMemoryStream stream;
    FBuffer.SaveToStream(stream);
    return {stream.GetBytes().begin(), stream.GetBytes().end()};
  }

  void Load(std::string_view bytes) {
    TMemoryStream stream(TBytes(bytes.begin(), bytes.end()));
    FBuffer.LoadFromStream(stream);
  }

  const std::string FHeader = "\x17\0\0\0@OdcBufferStream-V0.1@\0"s;
  std::string FDestroyed;
  TOdcDynLIFOBuffer FBuffer;
};

TEST_F(LIFOBuffer, DropsTheOldestOrRefusesTheNewest) {
  FBuffer.SetMaxItems(2);
  Put("ABC");
  EXPECT_EQ(FDestroyed, "A");
  FBuffer.SetDropOldest(false);
  char refused = 'D';
  EXPECT_EQ(FBuffer.Put(&refused), nullptr);
  EXPECT_EQ(Saved(), FHeader + "\1\0\0\0B\1\0\0\0C"s);

  Load(Saved());
  FBuffer.Clear();
  EXPECT_EQ(FDestroyed, "ACBCB");
  EXPECT_EQ(FBuffer.Get(), nullptr);
}

TEST_F(LIFOBuffer, ForeignAndDamagedStreamsLeaveTheItems) {
  Put("A");
  const std::string before = Saved();
  Load("\4\0\0\0@Odc"s);
  for (const std::string& damaged : {"\xFF\xFF\xFF\x7F"s, FHeader + "\2\0\0\0B"s, FHeader + "\xFF\xFF\xFF\xFF"}) {
    EXPECT_THROW(Load(damaged), EReadError);
  }
  EXPECT_EQ(Saved(), before);
}

}  // namespace
}  // namespace tamsenvue
