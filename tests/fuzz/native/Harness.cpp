#include "tests/fuzz/native/Harness.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/core/Errors.h"

namespace tamsenvue::fuzz {
namespace {

bool Planted() {
  static const bool planted = [] {
    const char* plant = std::getenv("FUZZ_PLANT");
    return plant != nullptr && std::strcmp(plant, "overrun") == 0;
  }();
  return planted;
}

// Reads the byte after the input, as a reader that trusted a length would. libFuzzer's copy of the input is a block of
// its own, so the byte is outside every block.
void PlantOverrun(const std::uint8_t* data, std::size_t size) {
  const std::uint8_t* volatile end = data + size;
  std::printf("Planted overrun read %d\n", *end);
}

}  // namespace

int Initialize(const TMakeSeeds& seeds) {
  const char* folder = std::getenv("FUZZ_WRITE_SEEDS");
  if (folder == nullptr) {
    return 0;
  }
  int index = 0;
  for (const TBytes& seed : seeds()) {
    const std::string name = std::string(folder) + "/seed-" + std::to_string(index++);
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (file == nullptr || std::fwrite(seed.data(), 1, seed.size(), file) != seed.size() || std::fclose(file) != 0) {
      std::perror(name.c_str());
      std::exit(EXIT_FAILURE);
    }
  }
  std::exit(EXIT_SUCCESS);
}

int ReadInput(const std::uint8_t* data, std::size_t size, const TReadInput& read) {
  if (Planted()) {
    PlantOverrun(data, size);
  }
  try {
    TCustomMemoryStream input({data, size});
    read(input);
  } catch (const Exception&) {
    // The reader refused the input.
  }
  return 0;
}

TBytes Written(const std::function<void(TStream&)>& write) {
  TMemoryStream stream;
  write(stream);
  return stream.GetBytes();
}

TBytes BytesOf(std::string_view text) {
  return {text.begin(), text.end()};
}

}  // namespace tamsenvue::fuzz
