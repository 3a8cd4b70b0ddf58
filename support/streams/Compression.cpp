// A packed block is a flag byte and groups of a control word and 16 items. The word's bits, from the highest, tell a
// literal byte (0) from a code (1): a match of 12 bits of distance and 4 of length or, with distance 0, a run.
#include "support/streams/Compression.h"

#include <algorithm>
#include <array>
#include <optional>

#include "framework/core/Numbers.h"

namespace tamsenvue {
namespace {

using TByteSpan = std::span<const std::uint8_t>;

constexpr std::uint8_t kPacked = 0x40;
constexpr std::uint8_t kStored = 0x80;
constexpr int kItemsPerWord = 16;
constexpr unsigned kFirstItemBit = 0x8000;
constexpr std::size_t kMinRun = 16;
constexpr std::size_t kMaxRun = 4095;
constexpr std::size_t kMinMatch = 3;
constexpr std::size_t kMaxMatch = 18;
constexpr std::size_t kMaxDistance = 4095;
constexpr int kLengthBits = 4;
constexpr std::size_t kHashSize = 4096;
constexpr std::uint32_t kHashFactor = 40543;

void PutWord(TBytes& block, std::size_t word) {
  block.push_back(static_cast<std::uint8_t>(word >> 8));
  block.push_back(static_cast<std::uint8_t>(word));
}

// How many bytes from `position` on repeat those from `earlier` on.
std::size_t CommonLength(TByteSpan source, std::size_t earlier, std::size_t position, std::size_t limit) {
  std::size_t length = 0;
  while (length < limit && position + length < source.size() && source[earlier + length] == source[position + length]) {
    ++length;
  }
  return length;
}

class TPacker {
 public:
  TPacker(TByteSpan source, TBytes& block) : FSource(source), FBlock(block) {}

  // Appends the code for what follows, and answers how many bytes it stands for; 0 when there is none.
  std::size_t PutCode(std::size_t position) {
    const std::size_t run = 1 + CommonLength(FSource, position, position + 1, kMaxRun - 1);
    if (run >= kMinRun) {
      FBlock.push_back(0);
      PutWord(FBlock, run - kMinRun);
      FBlock.push_back(FSource[position]);
      return run;
    }
    const std::optional<std::uint16_t> earlier = std::exchange(FRecent[Hash(position)], position);
    if (!earlier || position - *earlier > kMaxDistance) {
      return 0;
    }
    const std::size_t length = CommonLength(FSource, *earlier, position, kMaxMatch);
    if (length < kMinMatch) {
      return 0;
    }
    PutWord(FBlock, ((position - *earlier) << kLengthBits) + length - kMinMatch);
    return length;
  }

 private:
  std::size_t Hash(std::size_t position) const {
    const auto at = [&](std::size_t index) -> std::uint32_t { return index < FSource.size() ? FSource[index] : 0; };
    return (((at(position) << 8) ^ (at(position + 1) << 4) ^ at(position + 2)) * kHashFactor >> 4) % kHashSize;
  }

  TByteSpan FSource;
  TBytes& FBlock;
  std::array<std::optional<std::uint16_t>, kHashSize> FRecent{};
};

std::uint8_t TakeByte(TByteSpan& block) {
  if (block.empty()) {
    RaiseReadError();
  }
  const std::uint8_t byte = block.front();
  block = block.subspan(1);
  return byte;
}

unsigned TakeWord(TByteSpan& block) {
  const unsigned high = TakeByte(block);
  return high << 8 | TakeByte(block);
}

void UnpackCode(TByteSpan& block, TBytes& output) {
  const unsigned code = TakeWord(block);
  const std::size_t distance = code >> kLengthBits;
  if (distance == 0) {
    const std::size_t count = (code << 8 | TakeByte(block)) + kMinRun;
    output.insert(output.end(), count, TakeByte(block));
    return;
  }
  if (distance > output.size()) {
    RaiseReadError();
  }
  for (std::size_t left = code % (1 << kLengthBits) + kMinMatch; left > 0; --left) {
    output.push_back(output[output.size() - distance]);
  }
}

}  // namespace

void OdcLZRWCompress(TByteSpan source, TBytes& block) {
  Assert(source.size() <= kLZRWBlockSize);
  block.assign({kPacked, 0, 0});
  TPacker packer(source, block);
  std::size_t control = 1;
  int item = 0;
  for (std::size_t position = 0; position < source.size() && block.size() <= source.size(); ++item) {
    if (item == kItemsPerWord) {
      control = block.size();
      item = 0;
      PutWord(block, 0);
    }
    if (const std::size_t length = packer.PutCode(position)) {
      block[control + item / 8] |= 0x80 >> item % 8;
      position += length;
    } else {
      block.push_back(source[position++]);
    }
  }
  if (block.size() > source.size()) {
    block.resize(source.size() + 1);
    block.front() = kStored;
    std::ranges::copy(source, block.begin() + 1);
  }
}

void OdcLZRWDecompress(TByteSpan block, TBytes& output) {
  output.clear();
  const std::uint8_t flag = TakeByte(block);
  if (flag == kStored && block.size() <= kLZRWBlockSize) {
    output.assign(block.begin(), block.end());
    return;
  }
  if (flag != kPacked) {
    RaiseReadError();
  }
  while (!block.empty()) {
    const unsigned control = TakeWord(block);
    for (unsigned bit = kFirstItemBit; bit != 0 && !block.empty(); bit >>= 1) {
      if ((control & bit) != 0) {
        UnpackCode(block, output);
      } else {
        output.push_back(TakeByte(block));
      }
      if (output.size() > kLZRWBlockSize) {
        RaiseReadError();
      }
    }
  }
}

void SaveCompressedStream(TStream& source, TStream& dest, std::int64_t count) {
  const std::int64_t start = dest.GetPosition();
  std::int32_t total = 0;
  dest.WriteValue(total);
  TBytes input(kLZRWBlockSize);
  TBytes block;
  while (count > 0) {
    const std::size_t size =
        source.Read(input.data(), static_cast<std::size_t>(std::min<std::int64_t>(count, kLZRWBlockSize)));
    if (size == 0) {
      break;
    }
    OdcLZRWCompress({input.data(), size}, block);
    dest.WriteValue(static_cast<std::int32_t>(block.size()));
    dest.WriteBytes(block);
    total = CheckedAdd(total, sizeof(std::int32_t) + block.size());
    count -= static_cast<std::int64_t>(size);
  }
  const std::int64_t end = dest.GetPosition();
  dest.SetPosition(start);
  dest.WriteValue(total);
  dest.SetPosition(end);
}

void LoadCompressedStream(TStream& source, TStream& dest) {
  auto remaining = static_cast<std::int64_t>(source.CheckCount(source.ReadValue<std::int32_t>()));
  TBytes output;
  while (remaining > 0) {
    const std::int64_t length = source.ReadValue<std::int32_t>();
    remaining -= std::int64_t{sizeof(std::int32_t)} + length;
    if (remaining < 0 || length > std::int64_t{kLZRWBlockSize} + 1) {
      RaiseReadError();
    }
    OdcLZRWDecompress(source.ReadBytes(length), output);
    dest.WriteBytes(output);
  }
}

}  // namespace tamsenvue
