#pragma once

#include <memory>
#include <vector>

#include "tree/exchange/ExchangeTypes.h"
#include "tree/exchange/Medium.h"
#include "tree/exchange/TreeReference.h"

namespace tamsenvue {

struct TTargetDeviceFree {
  void operator()(DVTARGETDEVICE* device) const { ::CoTaskMemFree(device); }
};
// In the memory of COM's task allocator, as the target device of a format that is kept or handed out must be.
using TTargetDevice = std::unique_ptr<DVTARGETDEVICE, TTargetDeviceFree>;

// Null for null. Raises std::bad_alloc.
TTargetDevice CopyTargetDevice(const DVTARGETDEVICE* device);

// Walks over its own copy of some formats, target devices included.
class TEnumFormatEtc : public TInterfacedObject<IEnumFORMATETC> {
 public:
  explicit TEnumFormatEtc(TFormatEtcArray formats, std::size_t currentIndex = 0);

  // Each format given has a target device of its own, which the receiver frees.
  HRESULT STDMETHODCALLTYPE Next(ULONG count, FORMATETC* elements, ULONG* fetched) override;
  // Moves only if a format is left afterwards.
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
  HRESULT STDMETHODCALLTYPE Reset() override;
  HRESULT STDMETHODCALLTYPE Clone(IEnumFORMATETC** clone) override;

 private:
  TFormatEtcArray FFormats;
  // Those that FFormats point to.
  std::vector<TTargetDevice> FDevices;
  std::size_t FCurrentIndex;
};

// What a tree puts on the clipboard or drags. It has the tree render each format when that is asked for, and keeps the
// data that others, such as the shell's drag image, store in it. It may outlive its tree, whose formats then fail.
class TTreeDataObject : public TInterfacedObject<IDataObject> {
 public:
  TTreeDataObject(TBaseTree& owner, bool forClipboard);

  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override;
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC* format, STGMEDIUM* medium) override;
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override;
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC* format, FORMATETC* canonical) override;
  // Data for one of the tree's own formats is served in place of the tree's. A medium without the handle or interface
  // that its type names is refused with DV_E_TYMED; the target device is copied.
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) override;
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** enumerator) override;
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* connection) override;
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD connection) override;
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA** enumerator) override;

 protected:
  ~TTreeDataObject() override;

 private:
  struct TEntry {
    // Its target device is Device.
    FORMATETC Format;
    TTargetDevice Device;
    // Null for a format that the tree renders.
    std::unique_ptr<TMedium> Stored;
  };

  TEntry& AddEntry(const FORMATETC& format);
  TEntry* FindFormatEtc(const FORMATETC& format);
  HRESULT Render(FORMATETC& format, STGMEDIUM& medium);
  HRESULT RenderInternalOLEData(const STGMEDIUM& stored, STGMEDIUM& medium);
  HRESULT Store(const FORMATETC& format, const STGMEDIUM& medium, bool release);

  TWeakTree FOwner;
  bool FForClipboard;
  std::vector<TEntry> FEntries;
  TComPtr<IDataAdviseHolder> FAdviseHolder;
};

}  // namespace tamsenvue
