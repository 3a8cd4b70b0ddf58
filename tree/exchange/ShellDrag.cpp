#include "tree/exchange/ShellDrag.h"

namespace tamsenvue {
namespace {

template <class Helper>
TComPtr<Helper> CreateHelper() {
  TComPtr<Helper> helper;
  ::CoCreateInstance(CLSID_DragDropHelper, nullptr, CLSCTX_INPROC_SERVER, __uuidof(Helper), helper.PutVoid());
  return helper;
}

bool IsFullDraggingOn() {
  BOOL on = FALSE;
  return ::SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &on, 0) != FALSE && on != FALSE;
}

}  // namespace

TShellDrag& ShellDrag() {
  static TShellDrag service{CreateHelper<IDragSourceHelper>, CreateHelper<IDropTargetHelper>, IsFullDraggingOn};
  return service;
}

}  // namespace tamsenvue
