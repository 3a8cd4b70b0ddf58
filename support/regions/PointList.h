#pragma once

#include <optional>
#include <span>
#include <vector>

#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Object.h"

namespace tamsenvue {

// The corners of a polygon. Each coordinate is kept as a signed 16-bit number.
class TOdcPointList : public TObject {
  DECLARE_CLASS(TOdcPointList, TObject);

 public:
  int GetCount() const { return static_cast<int>(FPoints.size()); }
  std::span<const TPoint> GetPoints() const { return FPoints; }
  void SetPoints(std::span<const TPoint> points);
  // For an index outside the list these give nothing and do nothing.
  std::optional<TPoint> GetPoint(int index) const;
  void PutPoint(int index, TPoint point);
  void AddPoint(TPoint point);
  void AddPoint(int x, int y) { AddPoint({x, y}); }
  // Raises EListError for an index outside the list.
  void DeletePoint(int index);
  void Clone(TOdcPointList& target) const { target.SetPoints(FPoints); }

  // Brackets nest. An end without a beginning does nothing.
  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate(bool notify);

  TNotifyEvent OnChange;

 private:
  bool HasIndex(int index) const { return index >= 0 && index < GetCount(); }
  void GetChange();

  std::vector<TPoint> FPoints;
  int FUpdateCount = 0;
};

}  // namespace tamsenvue
