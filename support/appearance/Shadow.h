#pragma once

#include "framework/graphics/Color.h"
#include "support/core/OdcGraph.h"
#include "support/core/OdcObject.h"

namespace tamsenvue {

// The settings of a drop shadow.
class TOdcShadow : public TOdcObject {
  DECLARE_CLASS(TOdcShadow, TOdcObject);

 public:
  TOdcShadowStyle GetStyle() const { return FStyle; }
  void SetStyle(TOdcShadowStyle value);
  TColor GetColor() const { return FColor; }
  void SetColor(TColor value);
  int GetDepth() const { return FDepth; }
  void SetDepth(int value);

  WideString GetSetStr() const override;
  void Assign(const TPersistent* source) override;

 protected:
  static void Publish(TPropertyTable<TOdcShadow>& table);

 private:
  static constexpr int kDefaultDepth = 6;

  TOdcShadowStyle FStyle = hssSolid;
  TColor FColor = clBtnShadow;
  int FDepth = kDefaultDepth;
};

}  // namespace tamsenvue
