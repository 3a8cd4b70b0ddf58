#pragma once

#include "controls/buttons/GraphicButton.h"
#include "support/drawing/ButtonTypes.h"

namespace tamsenvue {

// A windowless button whose face is a picture from an image list, one for each state. The pixels of the picture's
// transparent colour do not belong to the button.
class TOdcCustomMMButton : public TOdcBaseGraphicButton {
  DECLARE_CLASS(TOdcCustomMMButton, TOdcBaseGraphicButton);

 public:
  explicit TOdcCustomMMButton(TComponent* owner);

  TOdcCustomImageList* GetButtonFaceImageList() const { return FFaceList; }
  void SetButtonFaceImageList(TOdcCustomImageList* value);
  bool HasButtonFaceIML() const { return FFaceList != nullptr; }
  // Whether the state has no picture of its own.
  bool ButtonFaceIMLEmpty(TOdcButtonState state) const;
  // Whether the list is one of the process-wide container's, and whether it is an ordinary component.
  bool ButtonFaceCheckCont() const;
  bool ButtonFaceHasControl() const { return HasButtonFaceIML() && !ButtonFaceCheckCont(); }

  // A state's list index and image index, packed as OdcMMReturnFaceIndex does.
  std::uint32_t GetButtonFaceIndex(TOdcButtonState state) const;
  void SetButtonFaceIndex(TOdcButtonState state, std::uint32_t index);
  const TOdcButtonFaceIndex& GetButtonFaceIndices() const { return FFaceIndices; }
  void SetButtonFaceIndices(const TOdcButtonFaceIndex& value);
  // Gives the lesser states the pictures of bsUp, bsDown and, if it has its own, bsMouseOver.
  void Synchronize(bool separateHotFace) { OdcMMSynchronize(FFaceIndices, separateHotFace); }
  // The colour that is outside the button. SetTransCol takes it from the picture of bsUp.
  TColor GetTransCol() const { return FTransparentColor; }
  void SetTransCol();

  TOdcBitmapStyle GetButtonFaceStyle() const { return FFaceStyle; }
  void SetButtonFaceStyle(TOdcBitmapStyle value);
  // How far the caption moves while the button is pushed in.
  int GetCaptionDown() const { return FCaptionDown; }
  void SetCaptionDown(int value) { FCaptionDown = value; }
  // Whether an opaque button shows its Color in place of the picture's transparent colour.
  bool GetForceTransparent() const { return FForceTransparent; }
  void SetForceTransparent(bool value);
  // Whether the picture's palette is left unrealised.
  bool GetQuickDraw() const { return FQuickDraw; }
  void SetQuickDraw(bool value);

  bool IsCustom() const override { return !HasIML(); }
  HPALETTE GetPalette() override;
  void DefineProperties(TFiler& filer) override;

  // Not owned.
  TOdcButtonFace* ButtonFace = nullptr;

 protected:
  static void Publish(TPropertyTable<TOdcCustomMMButton>& table);

  void BeforeDestruction() override;
  void Notification(TComponent* component, TOperation operation) override;
  void Paint() override;
  bool GetEmpty() override { return !HasButtonFaceIML(); }
  bool RepaintsOnEveryChange() const override { return true; }
  bool VerifyTransparency(int x, int y) override;
  virtual void GetButtonFaceIMLChange(TObject* sender);

 private:
  struct TPictureIndex {
    int List = 0;
    int Image = 0;
  };

  TPictureIndex PictureOf(TOdcButtonState state) const;
  std::optional<TPictureIndex> GetShownPicture() const;
  bool FitTo(TPictureIndex picture);
  // Paints the face, and the picture when there is one.
  void PaintFace(std::optional<TPictureIndex> picture);
  void ReadIndicesFirstFormat(TStream& stream);
  void ReadIndicesSecondFormat(TStream& stream);
  void ReadIndices(TStream& stream);
  void WriteIndices(TStream& stream) const;

  TOdcCustomImageList* FFaceList = nullptr;
  TOdcChangeLink FFaceLink;
  TOdcButtonFaceIndex FFaceIndices{};
  TColor FTransparentColor = clWhite;
  TOdcBitmapStyle FFaceStyle = sbNone;
  int FCaptionDown = 1;
  bool FForceTransparent = true;
  bool FQuickDraw = false;
  // Where the picture was last drawn.
  TRect FFaceRect;
};

}  // namespace tamsenvue
