#include "tree/exchange/ShellDrag.h"

namespace tamsenvue {
namespace {

TComPtr<IDropTargetHelper> CreateHelper() {
  TComPtr<IDropTargetHelper> helper;
  ::CoCreateInstance(CLSID_DragDropHelper, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IDropTargetHelper),
                     helper.PutVoid());
  return helper;
}

bool IsFullDraggingOn() {
  BOOL on = FALSE;
  return ::SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &on, 0) != FALSE && on != FALSE;
}

}  // namespace

TShellDrag& ShellDrag() {
  static TShellDrag service{CreateHelper, IsFullDraggingOn};
  return service;
}

}  // namespace tamsenvue
