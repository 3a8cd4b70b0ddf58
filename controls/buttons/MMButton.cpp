#include "controls/buttons/MMButton.h"

#include <cstring>
#include <ranges>
#include <span>

#include "controls/base/Common.h"
#include "framework/core/Scope.h"
#include "framework/streaming/Reader.h"
#include "support/drawing/BitmapDrawing.h"
#include "support/lists/GlobalContainer.h"

namespace tamsenvue {
namespace {

// For a list that does not know the size of its pictures.
constexpr int kFallbackPictureSize = 20;
constexpr std::uint32_t kPaletteColorFlag = 0x02000000;

// The older formats have room for this many bytes, and the second has entries for this many states.
constexpr std::size_t kOldTableBytes = 64;
constexpr std::size_t kOldStateCount = 8;

// Where the first format keeps the settings that follow the table. The rest of its bytes are padding and the rectangle
// of the last paint, which the next paint finds again.
constexpr std::size_t kOldCaptionDownAt = sizeof(TOdcButtonFaceIndex);
constexpr std::size_t kOldTransparentColorAt = kOldCaptionDownAt + sizeof(std::int32_t);
constexpr std::size_t kOldForceTransparentAt = kOldTransparentColorAt + sizeof(TColor);
constexpr std::size_t kOldQuickDrawAt = kOldForceTransparentAt + 1;
constexpr std::size_t kOldFaceStyleAt = kOldQuickDrawAt + 1;

template <class T>
T ValueAt(std::span<const std::uint8_t, kOldTableBytes> entry, std::size_t offset) {
  static_assert(std::is_trivially_copyable_v<T>);
  if (offset + sizeof(T) > entry.size()) {
    throw EReadError(L"Invalid property value");
  }
  T value{};
  std::memcpy(&value, entry.data() + offset, sizeof(T));
  return value;
}

TOdcDrawMode PlacementOf(TOdcBitmapStyle style) {
  switch (style) {
    case sbCenter:
      return kDrawCenter;
    case sbStretch:
      return kDrawStretch;
    case sbTile:
      return kDrawTile;
    case sbKeepAspRatio:
      return kDrawStretch | kDrawKeepAspect;
    // These two styles are named after the picture's side that follows, the modes after the target's side that leads.
    case sbKeepWidth:
      return kDrawStretch | kDrawKeepHeight;
    case sbKeepHeight:
      return kDrawStretch | kDrawKeepWidth;
    default:
      return 0;
  }
}

}  // namespace

TOdcCustomMMButton::TOdcCustomMMButton(TComponent* owner) : inherited(owner) {
  SetControlStyle(GetControlStyle() + csOpaque + csReplicatable - csClickEvents);
  FFaceLink.OnChange = ChangeHandler();
}

void TOdcCustomMMButton::Publish(TPropertyTable<TOdcCustomMMButton>& table) {
  using T = TOdcCustomMMButton;
  table.Expose({"AllowAllUp", "AllowMouseOver", "AllowTransparency", "GroupIndex", "Pressed", "DropDownMenu",
                "DropDownIndent", "DropDownRight", "Transparent", "MultiLine"});
  table.Add("ButtonFaceImageList", &T::GetButtonFaceImageList, &T::SetButtonFaceImageList)
      .Stored(&T::ButtonFaceHasControl);
  table.Add("ButtonFaceStyle", &T::GetButtonFaceStyle, &T::SetButtonFaceStyle).Default(sbNone);
  table.Add("CaptionDown", &T::GetCaptionDown, &T::SetCaptionDown).Default(1);
  table.Add("ForceTransparent", &T::GetForceTransparent, &T::SetForceTransparent).Default(true);
  table.Add("QuickDraw", &T::GetQuickDraw, &T::SetQuickDraw).Default(false);
}

void TOdcCustomMMButton::BeforeDestruction() {
  Destroying();
  SetButtonFaceImageList(nullptr);
  inherited::BeforeDestruction();
}

void TOdcCustomMMButton::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == opRemove && component == FFaceList) {
    SetButtonFaceImageList(nullptr);
  }
}

// --- Streams ---------------------------------------------------------------------------------------------------------

void TOdcCustomMMButton::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  const auto readColor = [this](TStream& stream) { FTransparentColor = stream.ReadValue<TColor>(); };
  filer.DefineProperty(
      "ButtonFaceIndices", [this](TReader& reader) { ReadIndicesFirstFormat(reader.GetStream()); }, nullptr, false);
  filer.DefineBinaryProperty(
      "ButtonFaceIndicesNew", [this](TStream& stream) { ReadIndicesSecondFormat(stream); }, nullptr, false);
  filer.DefineProperty(
      "ButtonFaceTransCol", [&](TReader& reader) { readColor(reader.GetStream()); }, nullptr, false);
  filer.DefineProperty(
      "ButtonFace", [this](TReader& reader) { SetButtonFaceImageList(OdcReadGlobalIdent(reader)); },
      [this](TWriter& writer) { OdcWriteGlobalIdent(writer, FFaceList); }, ButtonFaceCheckCont());
  filer.DefineBinaryProperty(
      "ButtonFaceIndicesNew2", [this](TStream& stream) { ReadIndices(stream); },
      [this](TStream& stream) { WriteIndices(stream); }, true);
  filer.DefineBinaryProperty(
      "ButtonFaceTransColNew", readColor, [this](TStream& stream) { stream.WriteValue(FTransparentColor); }, true);
}

// The table, and the settings that follow it.
void TOdcCustomMMButton::ReadIndicesFirstFormat(TStream& stream) {
  const auto entry = stream.ReadValue<std::array<std::uint8_t, kOldTableBytes>>();
  const auto style = EnumFromOrdinal<TOdcBitmapStyle>(ValueAt<std::uint8_t>(entry, kOldFaceStyleAt));
  if (!style) {
    throw EReadError(L"Invalid property value");
  }
  FFaceIndices = ValueAt<TOdcButtonFaceIndex>(entry, 0);
  FCaptionDown = ValueAt<std::int32_t>(entry, kOldCaptionDownAt);
  FTransparentColor = ValueAt<TColor>(entry, kOldTransparentColorAt);
  FForceTransparent = ValueAt<std::uint8_t>(entry, kOldForceTransparentAt) != 0;
  FQuickDraw = ValueAt<std::uint8_t>(entry, kOldQuickDrawAt) != 0;
  FFaceStyle = *style;
}

// Eight entries, and then eight pairs of a state's image index and the next state's list index, which replace those.
void TOdcCustomMMButton::ReadIndicesSecondFormat(TStream& stream) {
  using TEntries = std::array<std::uint32_t, kOldStateCount>;
  const auto [entries, pairs] = stream.ReadValue<std::array<TEntries, 2>>();
  std::ranges::copy(entries, FFaceIndices.begin());
  for (std::size_t state = 0; state < kOldStateCount; ++state) {
    FFaceIndices[state] = OdcMMReturnFaceIndex(LOWORD(FFaceIndices[state]), LOWORD(pairs[state]));
    FFaceIndices[state + 1] = OdcMMReturnFaceIndex(HIWORD(pairs[state]), HIWORD(FFaceIndices[state + 1]));
  }
}

// Nine such pairs, the last with CaptionDown for its second half, and then the entries from the last to the first.
void TOdcCustomMMButton::ReadIndices(TStream& stream) {
  const auto [pairs, entries] = stream.ReadValue<std::array<TOdcButtonFaceIndex, 2>>();
  FCaptionDown = MAKELONG(HIWORD(pairs.back()), HIWORD(FCaptionDown));
  std::ranges::reverse_copy(entries, FFaceIndices.begin());
}

void TOdcCustomMMButton::WriteIndices(TStream& stream) const {
  for (std::size_t state = 0; state < FFaceIndices.size(); ++state) {
    stream.WriteValue(HIWORD(FFaceIndices[state]));
    stream.WriteValue(state + 1 < FFaceIndices.size() ? LOWORD(FFaceIndices[state + 1]) : LOWORD(FCaptionDown));
  }
  for (const std::uint32_t entry : FFaceIndices | std::views::reverse) {
    stream.WriteValue(entry);
  }
}

// --- The pictures ----------------------------------------------------------------------------------------------------

void TOdcCustomMMButton::SetButtonFaceImageList(TOdcCustomImageList* value) {
  if (FFaceList != nullptr) {
    FFaceList->UnRegisterChanges(&FFaceLink);
  }
  FFaceList = value;
  if (value != nullptr) {
    value->RegisterChanges(&FFaceLink);
    value->FreeNotification(this);
  }
  GetButtonFaceIMLChange(nullptr);
}

void TOdcCustomMMButton::GetButtonFaceIMLChange(TObject* sender) {
  GetChange(sender);
}

bool TOdcCustomMMButton::ButtonFaceCheckCont() const {
  return OdcIsGlobalIdent(FFaceList);
}

bool TOdcCustomMMButton::ButtonFaceIMLEmpty(TOdcButtonState state) const {
  const TPictureIndex picture = PictureOf(state);
  return FFaceList == nullptr || !FFaceList->IsValidItem(picture.List, picture.Image);
}

std::uint32_t TOdcCustomMMButton::GetButtonFaceIndex(TOdcButtonState state) const {
  return FFaceIndices.at(Ord(state));
}

void TOdcCustomMMButton::SetButtonFaceIndex(TOdcButtonState state, std::uint32_t index) {
  FFaceIndices.at(Ord(state)) = index;
  if (state == GetState()) {
    Invalidate();
  }
}

void TOdcCustomMMButton::SetButtonFaceIndices(const TOdcButtonFaceIndex& value) {
  OdcMMCopyFace(FFaceIndices, value);
  if (!IsLoading()) {
    Invalidate();
  }
}

TOdcCustomMMButton::TPictureIndex TOdcCustomMMButton::PictureOf(TOdcButtonState state) const {
  return {LOWORD(GetButtonFaceIndex(state)), HIWORD(GetButtonFaceIndex(state))};
}

std::optional<TOdcCustomMMButton::TPictureIndex> TOdcCustomMMButton::GetShownPicture() const {
  for (const TOdcButtonState state : {GetState(), OdcIsPressedState(GetState()) ? bsDown : bsUp}) {
    if (!ButtonFaceIMLEmpty(state)) {
      return PictureOf(state);
    }
  }
  return std::nullopt;
}

void TOdcCustomMMButton::SetTransCol() {
  if (!ButtonFaceIMLEmpty(bsUp)) {
    const TPictureIndex picture = PictureOf(bsUp);
    const auto color = static_cast<std::uint32_t>(FFaceList->TransparentColor(picture.List, picture.Image));
    FTransparentColor = TColor{color & ~kPaletteColorFlag};
  }
}

HPALETTE TOdcCustomMMButton::GetPalette() {
  return ButtonFaceIMLEmpty(GetState()) ? nullptr : FFaceList->Palette(PictureOf(GetState()).List);
}

// It tests the picture that is shown, so that a state without one of its own can be left again.
bool TOdcCustomMMButton::VerifyTransparency(int x, int y) {
  const std::optional<TPictureIndex> picture = GetShownPicture();
  const TPoint point(x, y);
  return picture && FFaceRect.Contains(point) &&
         FFaceList->GetColorAtPoint(point - FFaceRect.TopLeft(), picture->List, picture->Image) != FTransparentColor;
}

// --- Painting --------------------------------------------------------------------------------------------------------

void TOdcCustomMMButton::SetButtonFaceStyle(TOdcBitmapStyle value) {
  if (Store(FFaceStyle, value)) {
    Invalidate();
  }
}

void TOdcCustomMMButton::SetForceTransparent(bool value) {
  if (Store(FForceTransparent, value)) {
    Invalidate();
  }
}

void TOdcCustomMMButton::SetQuickDraw(bool value) {
  if (Store(FQuickDraw, value)) {
    Invalidate();
  }
}

// True when that changed the size, which repaints.
bool TOdcCustomMMButton::FitTo(TPictureIndex picture) {
  const TSize size = FFaceList->ItemRect(picture.List, picture.Image).Size();
  const TRect before = GetBoundsRect();
  SetBounds(GetLeft(), GetTop(), size.cx != 0 ? size.cx : kFallbackPictureSize,
            size.cy != 0 ? size.cy : kFallbackPictureSize);
  return GetBoundsRect() != before;
}

void TOdcCustomMMButton::Paint() {
  FFaceRect = {};
  if (IsLoading() || GetClientRect().IsEmpty()) {
    return;
  }
  if (FFaceList != nullptr) {
    const std::optional<TPictureIndex> picture = GetShownPicture();
    if (FFaceStyle != sbAutosize || !picture || !FitTo(*picture)) {
      PaintFace(picture);
    }
    return;
  }
  if (!GetTransparent()) {
    FillControl();
  }
  if (IsDesigning()) {
    DrawDashedFrame();
  }
}

void TOdcCustomMMButton::PaintFace(std::optional<TPictureIndex> picture) {
  const TRect bounds = GetClientRect();
  const TBitmap buffer(bounds.Width(), bounds.Height());
  TCanvas& canvas = buffer.GetCanvas();
  const TColor keyColor = picture ? FFaceList->TransparentColor(picture->List, picture->Image) : FTransparentColor;
  const bool holdsBackground = !GetTransparent() || CheckOptimized();
  if (GetTransparent() && holdsBackground) {
    BackDrawArea(canvas, bounds, {}, 0);
  } else {
    OdcFillSolid(canvas, bounds, holdsBackground ? GetColor() : keyColor);
  }

  const TOdcDrawMode mode = PlacementOf(FFaceStyle) | (FQuickDraw ? 0 : kDrawPalette) |
                            (GetTransparent() || FForceTransparent ? kDrawTransparent : 0);
  if (picture) {
    FFaceRect = FFaceList->DrawExt(canvas, bounds, mode, picture->List, picture->Image);
  }
  DrawGlyphAndText(canvas, LooksPushed() ? bounds.Moved({FCaptionDown, FCaptionDown}) : bounds);

  if (holdsBackground) {
    const TOdcPaletteScope palette(GetCanvas(), FQuickDraw || !picture ? nullptr : FFaceList->Palette(picture->List));
    GetCanvas().Draw(0, 0, buffer);
  } else {
    OdcBmpDrawExt(GetCanvas(), bounds, canvas, bounds, kDrawPalette | kDrawTransparent, keyColor);
  }
}

}  // namespace tamsenvue
