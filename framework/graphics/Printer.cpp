#include "framework/graphics/Printer.h"

#include <winspool.h>

#include "framework/forms/Application.h"

namespace tamsenvue {
namespace {

WideString DefaultPrinterName() {
  DWORD length = 0;
  ::GetDefaultPrinterW(nullptr, &length);
  WideString name(length, L'\0');
  if (length == 0 || !::GetDefaultPrinterW(name.data(), &length)) {
    throw EPrinter(L"There is no default printer");
  }
  return name.c_str();
}

void CheckPrinted(bool succeeded) {
  if (!succeeded) {
    throw EPrinter(L"Printing failed: " + SysErrorMessage(::GetLastError()));
  }
}

}  // namespace

TPrinter::~TPrinter() {
  TPrinter::Abort();
}

void TPrinter::BeginDoc() {
  if (FDC) {
    throw EPrinter(L"A document is being printed already");
  }
  TMemoryDC dc(::CreateDCW(nullptr, DefaultPrinterName().c_str(), nullptr, nullptr));
  const DOCINFOW document{.cbSize = sizeof(DOCINFOW), .lpszDocName = Application().GetTitle().c_str()};
  CheckPrinted(dc && ::StartDocW(dc.get(), &document) > 0 && ::StartPage(dc.get()) > 0);
  FDC = std::move(dc);
  FCanvas.SetHandle(FDC.get());
}

void TPrinter::NewPage() {
  CheckPrinted(::EndPage(FDC.get()) > 0 && ::StartPage(FDC.get()) > 0);
  FCanvas.Refresh();
}

void TPrinter::EndDoc() {
  CheckPrinted(::EndPage(FDC.get()) > 0 && ::EndDoc(FDC.get()) > 0);
  Close();
}

void TPrinter::Abort() noexcept {
  if (FDC) {
    ::AbortDoc(FDC.get());
    Close();
  }
}

void TPrinter::Close() noexcept {
  FCanvas.SetHandle(nullptr);
  FDC.reset();
}

void TPrinter::SetFont(const TFont& screenFont) {
  TFont& font = GetCanvas().GetFont();
  font.Assign(&screenFont);
  font.SetHeight(::MulDiv(screenFont.GetHeight(), GetPixelsPerInch(), ScreenPixelsPerInch()));
}

void PrtStretchDrawDIB(TCanvas& canvas, const TRect& destination, const TBitmap& bitmap) {
  if (bitmap.GetEmpty()) {
    return;
  }
  const TBytes dib = bitmap.GetDIB();
  const auto* info = reinterpret_cast<const BITMAPINFO*>(dib.data());
  const std::size_t pixelBytes = BytesPerScanLine(bitmap.GetWidth(), info->bmiHeader.biBitCount) * bitmap.GetHeight();
  ::StretchDIBits(canvas.GetHandle(), destination.left, destination.top, destination.Width(), destination.Height(), 0,
                  0, bitmap.GetWidth(), bitmap.GetHeight(), dib.data() + dib.size() - pixelBytes, info, DIB_RGB_COLORS,
                  SRCCOPY);
}

}  // namespace tamsenvue
