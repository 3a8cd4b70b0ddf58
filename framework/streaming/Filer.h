// What the component reader and writer share. docs/architecture.md describes the format.
#pragma once

#include <functional>
#include <string_view>

#include "framework/core/Enum.h"
#include "framework/streaming/Stream.h"

namespace tamsenvue {

class TComponent;
class TPersistent;
class TReader;
class TWriter;

// The byte that precedes each value. vaString and vaLString are 8-bit strings with a length of one and of four bytes.
DECLARE_ENUM(TValueType, vaNull, vaList, vaInt8, vaInt16, vaInt32, vaInt64, vaFloat, vaFalse, vaTrue, vaIdent, vaSet,
             vaString, vaLString, vaWString, vaBinary, vaCollection, vaNil);

// The first bytes of a streamed component.
inline constexpr std::string_view kComponentSignature = "TVC1";

// Neither side buffers: the stream always stands right after what was read or written.
class TFiler {
 public:
  explicit TFiler(TStream& stream) : FStream(stream) {}
  virtual ~TFiler() = default;
  TFiler(const TFiler&) = delete;
  TFiler& operator=(const TFiler&) = delete;

  // For TPersistent::DefineProperties. The matching callback runs at once, inside the call. An entry is written when
  // it has a writer and `hasData` is true.
  virtual void DefineProperty(std::string_view name, const std::function<void(TReader&)>& read,
                              const std::function<void(TWriter&)>& write, bool hasData) = 0;
  // The callbacks get a stream that holds just this entry's bytes.
  virtual void DefineBinaryProperty(std::string_view name, const std::function<void(TStream&)>& read,
                                    const std::function<void(TStream&)>& write, bool hasData) = 0;

  TStream& GetStream() const { return FStream; }
  // The component that owns what is streamed, and that names are relative to.
  TComponent* GetRoot() const { return FRoot; }
  void SetRoot(TComponent* value) { FRoot = value; }
  // An object that the caller of the writer regards as already stored; DefineProperties may leave out what is equal.
  TPersistent* GetAncestor() const { return FAncestor; }
  void SetAncestor(TPersistent* value) { FAncestor = value; }

 private:
  TStream& FStream;
  TComponent* FRoot = nullptr;
  TPersistent* FAncestor = nullptr;
};

}  // namespace tamsenvue
