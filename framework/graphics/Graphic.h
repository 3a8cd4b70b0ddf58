#pragma once

#include <cstdint>

#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Persistent.h"
#include "framework/streaming/Stream.h"

namespace tamsenvue {

class TCanvas;

// An image that can be drawn, loaded and saved. In a form it is the binary entry "Data", the bytes of its file.
class TGraphic : public TPersistent {
  DECLARE_CLASS(TGraphic, TPersistent);

 public:
  virtual int GetWidth() const = 0;
  virtual int GetHeight() const = 0;
  TRect GetBounds() const { return {0, 0, GetWidth(), GetHeight()}; }
  bool GetEmpty() const { return GetBounds().IsEmpty(); }

  virtual void Draw(TCanvas& canvas, const TRect& bounds) const = 0;

  // Damaged data raises EInvalidGraphic and leaves the image as it was. An empty graphic saves no bytes, and a stream
  // at its end loads as an empty graphic.
  virtual void LoadFromStream(TStream& stream) = 0;
  virtual void SaveToStream(TStream& stream) const = 0;
  void LoadFromFile(const WideString& fileName);
  void SaveToFile(const WideString& fileName) const;
  void DefineProperties(TFiler& filer) override;

  // Fired when the image is replaced, resized or converted; not by drawing on it.
  TNotifyEvent OnChange;
  // Differs after each such change, and from that of every other graphic, so that what was made from an image can tell
  // whether it still fits.
  std::uint64_t GetRevision() const { return FRevision; }

 protected:
  void Changed();

 private:
  std::uint64_t FRevision = NextRevision();

  static std::uint64_t NextRevision();
};

}  // namespace tamsenvue
