#include "tree/exchange/DataObject.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <cwchar>
#include <new>

#include "framework/system/Clipboard.h"
#include "tree/BaseTree.h"
#include "tree/TreeParts.h"
#include "tree/exchange/ClipboardFormats.h"

namespace tamsenvue {
namespace {

// The size field and the four offsets.
constexpr DWORD kTargetDeviceFixedSize = offsetof(DVTARGETDEVICE, tdData);

// Kept devices are copies, so they are compared by their bytes.
bool SameTargetDevice(const DVTARGETDEVICE* a, const DVTARGETDEVICE* b) {
  if (a == nullptr || b == nullptr) {
    return a == b;
  }
  return a->tdSize == b->tdSize && std::memcmp(a, b, a->tdSize) == 0;
}

bool EqualFormatEtc(const FORMATETC& a, const FORMATETC& b) {
  return a.cfFormat == b.cfFormat && SameTargetDevice(a.ptd, b.ptd) && a.dwAspect == b.dwAspect &&
         a.lindex == b.lindex && (a.tymed & b.tymed) != 0;
}

// Whether the medium lacks the handle or the interface that its type names.
bool LacksItsData(const STGMEDIUM& medium) {
  switch (medium.tymed) {
    case TYMED_HGLOBAL:
      return medium.hGlobal == nullptr;
    case TYMED_FILE:
      return medium.lpszFileName == nullptr;
    case TYMED_ISTREAM:
      return medium.pstm == nullptr;
    case TYMED_ISTORAGE:
      return medium.pstg == nullptr;
    case TYMED_GDI:
      return medium.hBitmap == nullptr;
    case TYMED_MFPICT:
      return medium.hMetaFilePict == nullptr;
    case TYMED_ENHMF:
      return medium.hEnhMetaFile == nullptr;
    default:
      return false;
  }
}

// Why an offered format does not answer a request for the same clipboard format; S_OK when it does.
HRESULT Mismatch(const FORMATETC& offered, const FORMATETC& wanted) {
  if ((offered.tymed & wanted.tymed) == 0) {
    return DV_E_TYMED;
  }
  if (offered.dwAspect != wanted.dwAspect) {
    return DV_E_DVASPECT;
  }
  return offered.lindex != wanted.lindex ? DV_E_LINDEX : S_OK;
}

HGLOBAL HGlobalClone(HGLOBAL source) {
  const TGlobalLock original(source);
  TGlobalMemory clone(::GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, original.GetBytes().size()));
  if (clone == nullptr || original.GetBytes().data() == nullptr) {
    return nullptr;
  }
  std::ranges::copy(original.GetBytes(), static_cast<std::uint8_t*>(clone.get()));
  return clone.release();
}

wchar_t* CloneFileName(const wchar_t* name) {
  const std::size_t length = std::wcslen(name) + 1;
  auto* clone = static_cast<wchar_t*>(::CoTaskMemAlloc(length * sizeof(wchar_t)));
  return clone != nullptr ? std::wmemcpy(clone, name, length) : nullptr;
}

// Makes a second medium for the same data, to be released on its own. A handle is lent, with `lender` to keep it alive,
// or without one copied. `out` is left alone on failure.
HRESULT StgMediumIncRef(const STGMEDIUM& in, STGMEDIUM& out, IUnknown* lender) {
  STGMEDIUM result = in;
  switch (in.tymed) {
    case TYMED_HGLOBAL:
      result.hGlobal = lender != nullptr ? in.hGlobal : HGlobalClone(in.hGlobal);
      result.pUnkForRelease = lender;
      if (result.hGlobal == nullptr) {
        return E_OUTOFMEMORY;
      }
      break;
    case TYMED_GDI:
    case TYMED_MFPICT:
    case TYMED_ENHMF:
      result.pUnkForRelease = lender;
      if (lender == nullptr) {
        return DV_E_TYMED;
      }
      break;
    case TYMED_FILE:
      // Releasing a file that has no releaser deletes it, so a lent one needs the lender.
      result.lpszFileName = CloneFileName(in.lpszFileName);
      result.pUnkForRelease = lender != nullptr ? lender : in.pUnkForRelease;
      if (result.lpszFileName == nullptr) {
        return E_OUTOFMEMORY;
      }
      break;
    case TYMED_ISTREAM:
      in.pstm->AddRef();
      result.pUnkForRelease = nullptr;
      break;
    case TYMED_ISTORAGE:
      in.pstg->AddRef();
      result.pUnkForRelease = nullptr;
      break;
    default:
      return DV_E_TYMED;
  }
  if (result.pUnkForRelease != nullptr) {
    result.pUnkForRelease->AddRef();
  }
  out = result;
  return S_OK;
}

// Keeps a file that is the caller's from being deleted with our medium.
class TFileKeeper : public TInterfacedObject<IUnknown> {};

TComPtr<IUnknown> CanonicalIUnknown(IUnknown* object) {
  const TComPtr<IUnknown> canonical = TComPtr<IUnknown>(object).As<IUnknown>();
  return canonical ? canonical : TComPtr<IUnknown>(object);
}

}  // namespace

TTargetDevice CopyTargetDevice(const DVTARGETDEVICE* device) {
  if (device == nullptr) {
    return nullptr;
  }
  TTargetDevice copy(static_cast<DVTARGETDEVICE*>(::CoTaskMemAlloc(device->tdSize)));
  if (copy == nullptr) {
    throw std::bad_alloc();
  }
  std::memcpy(copy.get(), device, device->tdSize);
  return copy;
}

TEnumFormatEtc::TEnumFormatEtc(TFormatEtcArray formats, std::size_t currentIndex)
    : FFormats(std::move(formats)), FCurrentIndex(currentIndex) {
  for (FORMATETC& format : FFormats) {
    format.ptd = FDevices.emplace_back(CopyTargetDevice(format.ptd)).get();
  }
}

HRESULT TEnumFormatEtc::Next(ULONG count, FORMATETC* elements, ULONG* fetched) {
  if (fetched != nullptr) {
    *fetched = 0;
  }
  const auto available = static_cast<ULONG>(std::min<std::size_t>(count, FFormats.size() - FCurrentIndex));
  if (available > 0 && elements == nullptr) {
    return E_POINTER;
  }
  const auto first = FFormats.begin() + static_cast<std::ptrdiff_t>(FCurrentIndex);
  std::vector<TTargetDevice> devices;
  const HRESULT copied = GuardCom(
      [&] {
        std::for_each_n(first, available,
                        [&](const FORMATETC& format) { devices.push_back(CopyTargetDevice(format.ptd)); });
        return S_OK;
      },
      E_OUTOFMEMORY);
  if (FAILED(copied)) {
    return copied;
  }
  std::copy_n(first, available, elements);
  for (ULONG i = 0; i < available; ++i) {
    elements[i].ptd = devices[i].release();
  }
  FCurrentIndex += available;
  if (fetched != nullptr) {
    *fetched = available;
  }
  return available == count ? S_OK : S_FALSE;
}

HRESULT TEnumFormatEtc::Skip(ULONG count) {
  if (count >= FFormats.size() - FCurrentIndex) {
    return S_FALSE;
  }
  FCurrentIndex += count;
  return S_OK;
}

HRESULT TEnumFormatEtc::Reset() {
  FCurrentIndex = 0;
  return S_OK;
}

HRESULT TEnumFormatEtc::Clone(IEnumFORMATETC** clone) {
  if (clone == nullptr) {
    return E_POINTER;
  }
  *clone = nullptr;
  return GuardCom([&] {
    *clone = MakeCom<TEnumFormatEtc>(FFormats, FCurrentIndex).Detach();
    return S_OK;
  });
}

TTreeDataObject::TTreeDataObject(TBaseTree& owner, bool forClipboard) : FOwner(&owner), FForClipboard(forClipboard) {
  TFormatEtcArray formats;
  owner.GetNativeClipboardFormats(formats);
  for (const FORMATETC& format : formats) {
    AddEntry(format);
  }
}

TTreeDataObject::~TTreeDataObject() {
  if (TBaseTree* owner = FOwner.Get(); owner != nullptr && FForClipboard) {
    GuardCallback(owner, [&] { owner->DataObjectEnds(this); });
  }
}

HRESULT TTreeDataObject::GetData(FORMATETC* format, STGMEDIUM* medium) {
  if (format == nullptr || medium == nullptr) {
    return E_INVALIDARG;
  }
  *medium = {};
  const HRESULT result = GuardCom([&] { return Render(*format, *medium); });
  if (FAILED(result)) {
    *medium = {};
  }
  return result;
}

HRESULT TTreeDataObject::Render(FORMATETC& format, STGMEDIUM& medium) {
  TBaseTree* owner = FOwner.Get();
  if (format.cfFormat == TreeReferenceFormat()) {
    // What is flushed stays on the clipboard when the tree is gone.
    if (owner == nullptr || owner->IsFlushingClipboard()) {
      return E_FAIL;
    }
    medium = MediumOf(TTreeReference::Render(*owner));
    return S_OK;
  }
  if (const HRESULT offered = QueryGetData(&format); offered != S_OK) {
    return offered;
  }
  if (const TEntry* entry = FindFormatEtc(format); entry != nullptr && entry->Stored != nullptr) {
    return RenderInternalOLEData(*entry->Stored, medium);
  }
  const TLifeGuard alive(owner);
  return owner != nullptr ? owner->RenderOLEData(format, medium, FForClipboard) : E_FAIL;
}

HRESULT TTreeDataObject::RenderInternalOLEData(const STGMEDIUM& stored, STGMEDIUM& medium) {
  return StgMediumIncRef(stored, medium, this);
}

HRESULT TTreeDataObject::GetDataHere(FORMATETC* /*format*/, STGMEDIUM* /*medium*/) {
  return E_NOTIMPL;
}

HRESULT TTreeDataObject::QueryGetData(FORMATETC* format) {
  if (format == nullptr) {
    return E_INVALIDARG;
  }
  HRESULT result = DV_E_FORMATETC;
  for (const TEntry& entry : FEntries) {
    if (result != S_OK && entry.Format.cfFormat == format->cfFormat) {
      result = Mismatch(entry.Format, *format);
    }
  }
  return result;
}

HRESULT TTreeDataObject::GetCanonicalFormatEtc(FORMATETC* /*format*/, FORMATETC* canonical) {
  if (canonical != nullptr) {
    canonical->ptd = nullptr;
  }
  return DATA_S_SAMEFORMATETC;
}

HRESULT TTreeDataObject::SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) {
  if (format == nullptr || medium == nullptr) {
    return E_INVALIDARG;
  }
  if (LacksItsData(*medium)) {
    return DV_E_TYMED;
  }
  if (format->ptd != nullptr && format->ptd->tdSize < kTargetDeviceFixedSize) {
    return DV_E_DVTARGETDEVICE;
  }
  const HRESULT result = GuardCom([&] { return Store(*format, *medium, release != FALSE); });
  if (SUCCEEDED(result) && FAdviseHolder) {
    FAdviseHolder->SendOnDataChange(this, 0, 0);
  }
  return result;
}

// The old data is released last, since the new may be a loan of it.
HRESULT TTreeDataObject::Store(const FORMATETC& format, const STGMEDIUM& medium, bool release) {
  IUnknown* self = this;
  const bool isOurLoan = medium.pUnkForRelease != nullptr && CanonicalIUnknown(medium.pUnkForRelease).Get() == self;
  STGMEDIUM taken = medium;
  // Keeping a loan of our own would keep this object alive for ever.
  if (!release || isOurLoan) {
    STGMEDIUM original = medium;
    const TComPtr<IUnknown> keeper = MakeCom<TFileKeeper>();
    if (medium.tymed == TYMED_FILE && (isOurLoan || medium.pUnkForRelease == nullptr)) {
      original.pUnkForRelease = keeper.Get();
    }
    if (const HRESULT copied = StgMediumIncRef(original, taken, nullptr); FAILED(copied)) {
      return copied;
    }
  }
  const TMedium returnedLoan(release && isOurLoan ? medium : STGMEDIUM{});

  TEntry* entry = FindFormatEtc(format);
  if (entry == nullptr) {
    entry = &AddEntry(format);
  }
  entry->Stored = std::make_unique<TMedium>(taken);
  return S_OK;
}

HRESULT TTreeDataObject::EnumFormatEtc(DWORD direction, IEnumFORMATETC** enumerator) {
  if (enumerator == nullptr) {
    return E_POINTER;
  }
  *enumerator = nullptr;
  if (direction != DATADIR_GET) {
    return OLE_S_USEREG;
  }
  return GuardCom([&] {
    TFormatEtcArray formats;
    std::ranges::transform(FEntries, std::back_inserter(formats), &TEntry::Format);
    *enumerator = MakeCom<TEnumFormatEtc>(std::move(formats)).Detach();
    return S_OK;
  });
}

HRESULT TTreeDataObject::DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* connection) {
  const HRESULT result = FAdviseHolder ? S_OK : ::CreateDataAdviseHolder(FAdviseHolder.Put());
  return FAILED(result) ? result : FAdviseHolder->Advise(this, format, flags, sink, connection);
}

HRESULT TTreeDataObject::DUnadvise(DWORD connection) {
  return FAdviseHolder ? FAdviseHolder->Unadvise(connection) : E_NOTIMPL;
}

HRESULT TTreeDataObject::EnumDAdvise(IEnumSTATDATA** enumerator) {
  if (enumerator == nullptr) {
    return E_POINTER;
  }
  *enumerator = nullptr;
  return FAdviseHolder ? FAdviseHolder->EnumAdvise(enumerator) : OLE_E_ADVISENOTSUPPORTED;
}

TTreeDataObject::TEntry& TTreeDataObject::AddEntry(const FORMATETC& format) {
  TTargetDevice device = CopyTargetDevice(format.ptd);
  TEntry& entry = FEntries.emplace_back(TEntry{format, std::move(device)});
  entry.Format.ptd = entry.Device.get();
  return entry;
}

TTreeDataObject::TEntry* TTreeDataObject::FindFormatEtc(const FORMATETC& format) {
  const auto found = std::ranges::find_if(FEntries, [&](const TEntry& e) { return EqualFormatEtc(e.Format, format); });
  return found != FEntries.end() ? &*found : nullptr;
}

}  // namespace tamsenvue
