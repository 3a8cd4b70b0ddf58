#pragma once

#include "framework/graphics/Bitmap.h"

namespace tamsenvue {

DECLARE_EXCEPTION(EPrinter, Exception);

// The user's default printer. Its canvas and its measures can be had between BeginDoc and EndDoc, which like NewPage
// raise EPrinter when there is no printer or it fails. A descendant may send the pages elsewhere.
class TPrinter {
 public:
  TPrinter() = default;
  virtual ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  // Starts the first page too.
  virtual void BeginDoc();
  virtual void NewPage();
  virtual void EndDoc();
  // Drops the document, if one was begun.
  virtual void Abort() noexcept;

  virtual TCanvas& GetCanvas() { return FCanvas; }
  // In the printer's pixels.
  virtual int GetPageWidth() { return GetCapability(HORZRES); }
  virtual int GetPageHeight() { return GetCapability(VERTRES); }
  virtual int GetPixelsPerInch() { return GetCapability(LOGPIXELSY); }
  // Gives the canvas a font that is as large on paper as this one is on the screen.
  void SetFont(const TFont& screenFont);

 private:
  int GetCapability(int index) { return ::GetDeviceCaps(FCanvas.GetHandle(), index); }
  void Close() noexcept;

  TMemoryDC FDC;
  TCanvas FCanvas;
};

// Stretches a bitmap as device-independent bits, which printers take more reliably than a copy between DCs.
void PrtStretchDrawDIB(TCanvas& canvas, const TRect& destination, const TBitmap& bitmap);

}  // namespace tamsenvue
