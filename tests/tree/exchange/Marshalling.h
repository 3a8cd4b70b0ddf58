#pragma once

#include <gtest/gtest.h>

#include "framework/core/Com.h"

// OLE's clipboard, its drag loop and LresultFromObject marshal interfaces. A Wine that was set up on a kernel which
// runs no 32-bit code has no marshallers registered for 32-bit programs.
inline bool CanMarshal() {
  const bool initialised = SUCCEEDED(::OleInitialize(nullptr));
  CLSID marshaller{};
  tamsenvue::TComPtr<IUnknown> factory;
  const bool found =
      SUCCEEDED(::CoGetPSClsid(IID_IDataObject, &marshaller)) &&
      SUCCEEDED(::CoGetClassObject(marshaller, CLSCTX_INPROC_SERVER, nullptr, IID_IPSFactoryBuffer, factory.PutVoid()));
  factory.Reset();
  if (initialised) {
    ::OleUninitialize();
  }
  return found;
}

#define SKIP_WITHOUT_MARSHALLING() \
  if (!CanMarshal())               \
  GTEST_SKIP() << "This system cannot marshal COM interfaces"
