#pragma once

#include "framework/streaming/Stream.h"
#include "framework/streaming/Writer.h"

namespace tamsenvue {

// The properties of an object as a form holds them.
inline TBytes Written(TPersistent& object) {
  TMemoryStream stream;
  TWriter writer(stream);
  writer.WriteProperties(object);
  writer.WriteListEnd();
  return stream.GetBytes();
}

}  // namespace tamsenvue
