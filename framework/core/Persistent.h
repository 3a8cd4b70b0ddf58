#pragma once

#include "framework/core/Object.h"
#include "framework/streaming/PropertyTable.h"

namespace tamsenvue {

class TFiler;

// An object that can be copied from another and stored in a stream.
class TPersistent : public TObject {
  DECLARE_CLASS(TPersistent, TObject);

 public:
  // An override copies from the classes it knows and leaves the rest to this one, which tries the source's AssignTo
  // and otherwise raises EConvertError. Null means "empty" to the classes that can be.
  virtual void Assign(const TPersistent* source);
  // The object that this one is a part of.
  virtual TPersistent* GetOwner() const { return nullptr; }
  // Declares the stream entries that are not published properties.
  virtual void DefineProperties(TFiler& /*filer*/) {}

 protected:
  virtual void AssignTo(TPersistent& destination) const;
};

}  // namespace tamsenvue
