#include "framework/graphics/Graphic.h"

#include "framework/streaming/FileStream.h"
#include "framework/streaming/Filer.h"

namespace tamsenvue {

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
