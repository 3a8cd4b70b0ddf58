// Counted interface pointers, and a base for objects that implement COM interfaces.
#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <tuple>
#include <utility>

#include "framework/core/Callback.h"
#include "framework/core/Win32.h"

namespace tamsenvue {

// Owns one reference to a COM interface.
template <class T>
class TComPtr {
 public:
  TComPtr() = default;
  TComPtr(std::nullptr_t) {}
  // Adds a reference of its own.
  TComPtr(T* pointer) : FPointer(pointer) {
    if (FPointer != nullptr) {
      FPointer->AddRef();
    }
  }
  TComPtr(const TComPtr& other) : TComPtr(other.FPointer) {}
  template <std::derived_from<T> U>
  TComPtr(const TComPtr<U>& other) : TComPtr(other.Get()) {}
  TComPtr(TComPtr&& other) noexcept : FPointer(other.Detach()) {}
  ~TComPtr() { Reset(); }

  TComPtr& operator=(TComPtr other) noexcept {
    std::swap(FPointer, other.FPointer);
    return *this;
  }

  T* Get() const { return FPointer; }
  T* operator->() const { return FPointer; }
  T& operator*() const { return *FPointer; }
  explicit operator bool() const { return FPointer != nullptr; }
  bool operator==(const TComPtr&) const = default;

  void Reset() {
    if (T* pointer = Detach()) {
      pointer->Release();
    }
  }
  // Hands the reference over to the caller.
  T* Detach() { return std::exchange(FPointer, nullptr); }
  // For the out parameter of a call that returns a reference.
  T** Put() {
    Reset();
    return &FPointer;
  }
  void** PutVoid() { return reinterpret_cast<void**>(Put()); }

  // Null when the object lacks the interface.
  template <class I>
  TComPtr<I> As() const {
    TComPtr<I> result;
    if (FPointer != nullptr) {
      FPointer->QueryInterface(__uuidof(I), result.PutVoid());
    }
    return result;
  }

 private:
  T* FPointer = nullptr;
};

// Implements IUnknown for the listed interfaces. Objects are made with MakeCom and end with their last reference.
template <class... Interfaces>
class TInterfacedObject : public Interfaces... {
 public:
  TInterfacedObject() = default;
  TInterfacedObject(const TInterfacedObject&) = delete;
  TInterfacedObject& operator=(const TInterfacedObject&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) {
      return E_POINTER;
    }
    using TFirst = std::tuple_element_t<0, std::tuple<Interfaces...>>;
    *object = iid == __uuidof(IUnknown) ? static_cast<TFirst*>(this) : nullptr;
    ((*object = iid == __uuidof(Interfaces) ? static_cast<Interfaces*>(this) : *object), ...);
    if (*object == nullptr) {
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }

  ULONG STDMETHODCALLTYPE AddRef() override { return ++FRefCount; }

  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG remaining = --FRefCount;
    if (remaining == 0) {
      FRefCount = 1;  // References taken by the destructor must not end the object again.
      delete this;
    }
    return remaining;
  }

 protected:
  virtual ~TInterfacedObject() = default;

 private:
  std::atomic<ULONG> FRefCount = 0;
};

template <class T, class... Args>
TComPtr<T> MakeCom(Args&&... args) {
  return TComPtr<T>(new T(std::forward<Args>(args)...));
}

// The body of a COM method: returns the result of `work`, or reports what it throws, as GuardCallback does, and returns
// `failure`.
template <class Work>
HRESULT GuardCom(Work&& work, HRESULT failure = E_FAIL) noexcept {
  const TSynchronizeScope insideHandler(false);
  try {
    return work();
  } catch (...) {
    ReportException(nullptr);
    return failure;
  }
}

}  // namespace tamsenvue
