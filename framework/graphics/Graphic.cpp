#include "framework/graphics/Graphic.h"

#include <atomic>

#include "framework/streaming/FileStream.h"
#include "framework/streaming/Filer.h"

namespace tamsenvue {

std::uint64_t TGraphic::NextRevision() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

void TGraphic::Changed() {
  FRevision = NextRevision();
  OnChange(this);
}

void TGraphic::LoadFromFile(const WideString& fileName) {
  TFileStream file(fileName, fmOpenRead);
  LoadFromStream(file);
}

void TGraphic::SaveToFile(const WideString& fileName) const {
  TFileStream file(fileName, fmCreate);
  SaveToStream(file);
}

void TGraphic::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      "Data", [this](TStream& stream) { LoadFromStream(stream); }, [this](TStream& stream) { SaveToStream(stream); },
      !GetEmpty());
}

}  // namespace tamsenvue
