// Font, pen and brush: settings whose GDI object is made when it is first needed. A setter that changes nothing
// notifies nobody.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/Event.h"
#include "framework/core/Handle.h"
#include "framework/core/Persistent.h"
#include "framework/graphics/Color.h"

namespace tamsenvue {

class TBitmap;

// The base of font, pen and brush: it owns the GDI object and reports changes.
class TGraphicsObject : public TPersistent {
  DECLARE_CLASS(TGraphicsObject, TPersistent);

 public:
  TNotifyEvent OnChange;

 protected:
  // Shared between copies, and with the canvases that have it selected.
  using TSharedHandle = std::shared_ptr<void>;

  static TSharedHandle Own(HGDIOBJ handle);
  virtual HGDIOBJ CreateHandle() const = 0;
  const TSharedHandle& GetSharedHandle() const;
  // The settings changed. They are described by `handle`, or by a new object when that is null.
  void Changed(TSharedHandle handle = nullptr);
  // Takes another object's handle for equal settings, without notifying; nothing changes when it is the same.
  void ShareHandle(TSharedHandle handle);

  mutable TSharedHandle FHandle;

 private:
  friend class TCanvas;

  std::uint64_t FRevision = 1;
};

DECLARE_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut);
using TFontStyles = TSet<TFontStyle>;
DECLARE_ENUM(TFontPitch, fpDefault, fpVariable, fpFixed);

// The settings from which a font's GDI object is made.
struct TFontData {
  WideString Name = L"Tahoma";
  int Height = -11;
  TFontStyles Style;
  TFontPitch Pitch = fpDefault;
  std::uint8_t Charset = DEFAULT_CHARSET;
  std::uint8_t Quality = DEFAULT_QUALITY;

  bool operator==(const TFontData&) const = default;
};

// The font of a control or a canvas.
class TFont : public TGraphicsObject {
  DECLARE_CLASS(TFont, TGraphicsObject);

 public:
  const WideString& GetName() const { return FData.Name; }
  void SetName(const WideString& value);
  // In pixels; negative for the height of the characters without their leading.
  int GetHeight() const { return FData.Height; }
  void SetHeight(int value);
  // In points.
  int GetSize() const;
  void SetSize(int value);
  TFontStyles GetStyle() const { return FData.Style; }
  void SetStyle(TFontStyles value);
  TFontPitch GetPitch() const { return FData.Pitch; }
  void SetPitch(TFontPitch value);
  std::uint8_t GetCharset() const { return FData.Charset; }
  void SetCharset(std::uint8_t value);
  TColor GetColor() const { return FColor; }
  void SetColor(TColor value);

  HFONT GetHandle() const { return static_cast<HFONT>(GetSharedHandle().get()); }
  // Takes a font over with its settings. What they cannot express, such as rotation, lasts until one of them other
  // than the colour changes.
  void SetHandle(TFontHandle handle);
  LOGFONTW GetLogFont() const;

  void Assign(const TPersistent* source) override;

 protected:
  static void Publish(TPropertyTable<TFont>& table);
  HGDIOBJ CreateHandle() const override;

 private:
  TFontData FData;
  TColor FColor = clWindowText;
};

DECLARE_ENUM(TPenStyle, psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame);
DECLARE_ENUM(TPenMode, pmCopy, pmMask, pmNot, pmXor, pmNotXor);

// The pen of a canvas.
class TPen : public TGraphicsObject {
  DECLARE_CLASS(TPen, TGraphicsObject);

 public:
  TColor GetColor() const { return FColor; }
  void SetColor(TColor value);
  int GetWidth() const { return FWidth; }
  void SetWidth(int value);
  TPenStyle GetStyle() const { return FStyle; }
  void SetStyle(TPenStyle value);
  TPenMode GetMode() const { return FMode; }
  void SetMode(TPenMode value);
  HPEN GetHandle() const { return static_cast<HPEN>(GetSharedHandle().get()); }

  void Assign(const TPersistent* source) override;

 protected:
  static void Publish(TPropertyTable<TPen>& table);
  HGDIOBJ CreateHandle() const override;

 private:
  TColor FColor = clBlack;
  int FWidth = 1;
  TPenStyle FStyle = psSolid;
  TPenMode FMode = pmCopy;
};

DECLARE_ENUM(TBrushStyle, bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross);

// The brush of a control or a canvas; a bitmap may be its pattern.
class TBrush : public TGraphicsObject {
  DECLARE_CLASS(TBrush, TGraphicsObject);

 public:
  TColor GetColor() const { return FColor; }
  // Also makes a clear brush solid, and drops a pattern.
  void SetColor(TColor value);
  TBrushStyle GetStyle() const { return FStyle; }
  // Also drops a pattern.
  void SetStyle(TBrushStyle value);
  // A pattern, or null. The bitmap is not owned; the brush keeps the pixels that it has at this moment.
  const TBitmap* GetBitmap() const { return FBitmap; }
  void SetBitmap(const TBitmap* value);
  HBRUSH GetHandle() const { return static_cast<HBRUSH>(GetSharedHandle().get()); }

  void Assign(const TPersistent* source) override;

 protected:
  static void Publish(TPropertyTable<TBrush>& table);
  HGDIOBJ CreateHandle() const override;

 private:
  void Change(TColor color, TBrushStyle style);

  TColor FColor = clWhite;
  TBrushStyle FStyle = bsSolid;
  const TBitmap* FBitmap = nullptr;
};

// The screen's logical pixels per inch.
int ScreenPixelsPerInch();

}  // namespace tamsenvue
