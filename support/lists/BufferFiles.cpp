// A buffer's files, apart from its streams so that those need no Win32.
#include "framework/streaming/FileStream.h"
#include "support/lists/Buffers.h"

namespace tamsenvue {

void TOdcBuffer::LoadFromFile(const WideString& fileName) {
  TFileStream stream(fileName, fmOpenRead);
  LoadFromStream(stream);
}

void TOdcBuffer::SaveToFile(const WideString& fileName) {
  TFileStream stream(fileName, fmCreate);
  SaveToStream(stream);
}

}  // namespace tamsenvue
