#pragma once

#include <memory>

#include "controls/edit/EditMouse.h"
#include "controls/edit/EditWords.h"
#include "controls/edit/LabelBinding.h"
#include "controls/panels/Panel.h"
#include "support/appearance/Caption3D.h"
#include "support/appearance/Caret.h"
#include "support/core/OdcInterfaces.h"

namespace tamsenvue {

DECLARE_ENUM(TOdcEditOption, eoNarrowHeight, eoSuppressDefaultMenu);
using TOdcEditOptions = TSet<TOdcEditOption>;
DECLARE_ENUM(TEditCharCase, ecNormal, ecUpperCase, ecLowerCase);

using TOdcTextChangedAtEvent = TEvent<void(TObject* sender, int position)>;

// A single-line edit that draws itself. It joins a TOdcEditModel, whose positions it uses, to a window: events, focus,
// caret and background are here; keys, mouse, menu and the EM_* messages have files of their own; and a descendant
// lays the text out.
class TOdcBaseEdit : public TOdcLabeled<TOdcCustomBevelPanel>, public IOdcFaceControllerEditable {
  DECLARE_CLASS(TOdcBaseEdit, TOdcLabeled<TOdcCustomBevelPanel>);

 public:
  explicit TOdcBaseEdit(TComponent* owner);

  // --- Text ----------------------------------------------------------------------------------------------------------
  const TOdcEditModel& GetModel() const { return FModel; }
  const AnsiString& GetText() const {
    GetNewText();
    return FModel.GetText();
  }
  // Cuts the text to MaxLength and puts the caret at its start. It is no step of the history.
  void pSetText(const AnsiString& value);
  void SetText(const AnsiString& value) { pSetText(value); }
  // Puts a completion of the typed text in the place of the whole text, cut to MaxLength. Unlike pSetText it is a
  // step of the history, so that Undo takes the completion back before what was typed.
  void ShowCompletion(const AnsiString& value);
  int GetLength() const { return FModel.GetLength(); }
  int GetMaxLength() const { return FModel.GetMaxLength(); }
  void SetMaxLength(int value) { FModel.SetMaxLength(value); }
  bool GetModified() const { return FModified; }
  void SetModified(bool value);
  bool GetReadOnly() const override { return FReadOnly; }
  void SetReadOnly(bool value);
  // Applies to typed characters only.
  TEditCharCase GetCharCase() const { return FCharCase; }
  void SetCharCase(TEditCharCase value) { FCharCase = value; }
  // Whether inserted text passes through the OEM code page and back.
  bool GetOEMConvert() const { return FOEMConvert; }
  void SetOEMConvert(bool value) { FOEMConvert = value; }

  // --- Caret and selection -------------------------------------------------------------------------------------------
  int GetCaretPos() const { return FModel.GetCaret(); }
  // Extends the selection while the application's edit mode has emShift, and otherwise removes it.
  void SetCaretPos(int value);
  void MoveCaret(int position, TCaretMove move);
  int GetSelStart() const { return FModel.GetSelection().Start; }
  void SetSelStart(int value) { FModel.Select({value, GetSelLength()}); }
  int GetSelLength() const { return FModel.GetSelection().Length; }
  void SetSelLength(int value);
  void Select(TEditRange range);
  void SelectAll();
  AnsiString GetSelText() const { return FModel.Copy(FModel.GetSelection()); }
  // Copies as much of the selection as fits, without a terminator, and returns the count.
  virtual int GetSelTextBuf(char* buffer, int size) const;

  void GotoNextWord() { SetCaretPos(NextWordStop(GetText(), GetCaretPos())); }
  void GotoPrevWord() { SetCaretPos(PreviousWordStop(GetText(), GetCaretPos())); }
  void GotoParaStart() { SetCaretPos(ParagraphStart(GetText(), GetCaretPos())); }
  void GotoParaEnd() { SetCaretPos(ParagraphEnd(GetText(), GetCaretPos())); }
  virtual void SelectCurrentWord() { Select(WordAt(GetText(), GetCaretPos())); }
  void SelectRightWord() { Select(WordRightOf(GetText(), GetCaretPos())); }
  void SelectLeftWord() { Select(WordLeftOf(GetText(), GetCaretPos())); }
  AnsiString GetCurrentWord() const { return FModel.Copy(WordAt(GetText(), GetCaretPos())); }
  int CountWords() const { return WordCount(GetText()); }

  // --- Changes. A read-only edit ignores them all but Add.
  // ------------------------------------------------------------- Replaces the selection or, without one and in
  // overwrite mode, the next character.
  void SetSelText(const AnsiString& text);
  void SetSelTextBuf(const char* text) { SetSelText(text != nullptr ? text : ""); }
  void ClearSelection() { SetSelText({}); }
  virtual void Clear();
  void Add(const AnsiString& text) { pSetText(GetText() + text); }
  void Insert(int position, const AnsiString& text);
  // Afterwards the selection has its old positions again.
  void Replace(int start, int length, const AnsiString& text);
  void Upper(int start, int length) { Replace(start, length, AnsiUpperCase(Copy(start, length))); }
  void Lower(int start, int length) { Replace(start, length, AnsiLowerCase(Copy(start, length))); }
  AnsiString Copy(int start, int length) const { return FModel.Copy({start, length}); }
  AnsiString Cut(int start, int length);
  // Takes the selected text to a position outside it.
  void MoveSelection(int position);

  void CopyToClipboard();
  virtual void CutToClipboard();
  virtual void PasteFromClipboard();

  bool GetCanUndo() const { return FModel.CanUndo(); }
  bool GetCanRedo() const { return FModel.CanRedo(); }
  void Undo();
  void Redo();
  void ClearUndo() { FModel.ClearHistory(); }

  // Selects the next match. At the end of the text the user is asked whether to go on from the other end.
  bool Search(const AnsiString& wanted, const TOdcSearchOptions& options);
  void SearchAndReplace(const AnsiString& wanted, const AnsiString& replacement, TOdcSearchOptions options,
                        bool replaceAll, bool prompt);

  // --- Look and behaviour --------------------------------------------------------------------------------------------
  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  TOdcCaret& GetCaret() { return FCaret; }
  void SetCaretVal(const TOdcCaret& value) { FCaret.Assign(&value); }
  TOdc3DCaption& GetFont3D() { return FFont3D; }
  void SetFont3D(const TOdc3DCaption& value) { FFont3D.Assign(&value); }
  TColor GetHighlightBack() const { return FHighlightBack; }
  void SetHighlightBack(TColor value);
  TColor GetHighlightText() const { return FHighlightText; }
  void SetHighlightText(TColor value);
  bool GetHideSelection() const { return FHideSelection; }
  void SetHideSelection(bool value);
  TOdcEditOptions GetOptions() const { return FOptions; }
  void SetOptions(TOdcEditOptions value);
  // Whether the whole text is selected when the focus comes other than by a click.
  bool GetAutoSelect() const { return FAutoSelect; }
  void SetAutoSelect(bool value) { FAutoSelect = value; }
  bool GetFocusOnMouseAbove() const { return FFocusOnMouseAbove; }
  void SetFocusOnMouseAbove(bool value) { FFocusOnMouseAbove = value; }
  bool GetTabOnEnter() const { return FTabOnEnter; }
  void SetTabOnEnter(bool value) { FTabOnEnter = value; }
  bool GetUseGlobalTimer() const { return FUseGlobalTimer; }
  void SetUseGlobalTimer(bool value) { FUseGlobalTimer = value; }

  // --- Geometry, in client coordinates -------------------------------------------------------------------------------
  const TRect& GetTextRect() const { return FTextRect; }
  // How far the text is shifted to the left, so that the caret shows.
  int GetScrollOffset() const { return FScrollOffset; }
  virtual int RowHeight();
  int RowWidth(std::string_view text);
  // The position nearest to a point, and the x of a position.
  virtual int CalcMousePos(TPoint point) = 0;
  virtual int CalcPositionX(int position) = 0;
  virtual int CalcMouseCol(int y) = 0;
  virtual int CalcMouseRow(int x) = 0;

  bool ControlSupportsXP() const override { return true; }
  TOdc3DCaption* GetFaceFont3D() override;
  bool fcGetModified() const override { return FModified; }
  bool fcGetReadOnly() const override { return FReadOnly; }
  bool fcGetInvalidData() const override { return false; }
  void EndUpdate(bool repaint) override;
  void Dispatch(TMessage& message) override;

  TNotifyEvent OnChange;
  TOdcTextChangedAtEvent OnTextChangedAt;
  TNotifyEvent OnCursorPosChanged;
  TNotifyEvent OnModified;

 protected:
  static void Publish(TPropertyTable<TOdcBaseEdit>& table);

  void BeforeDestruction() override;
  void Loaded() override;
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  WideString GetTextValue() const override { return ToWide(GetText()); }
  void SetTextValue(const WideString& value) override { pSetText(ToAnsi(value)); }
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyUp(WORD& key, TShiftState shift) override;
  void KeyPress(wchar_t& key) override;
  void DoContextPopup(TPoint position, bool& handled) override;
  void Paint() override;
  void GetChange(TObject* sender) override;
  bool IsXPPartiallyTransparent() override { return false; }
  void RestoreBorderBack() override;
  void RestoreBorderFront() override;

  // --- Hooks around a change, in the order of their calls
  // --------------------------------------------------------------
  virtual bool AllowedOperation(std::string_view /*text*/) const { return !FReadOnly; }
  virtual void BeforeChangeText() {}
  virtual void HandleReplaceText(int /*position*/, std::string_view /*removed*/) {}
  virtual void HandleInsertText(int /*position*/, AnsiString& /*text*/) {}
  virtual void ChangedText(int position);
  virtual void Change() { OnChange(this); }
  virtual void CursorPosChanged() { OnCursorPosChanged(this); }
  virtual void FinishedSetSelText() {}
  // Follows pSetText.
  virtual void SetNewText() = 0;
  // Called whenever the text is read, by WM_GETTEXT too.
  virtual void GetNewText() const {}

  // Carries out the command of a key.
  virtual void GetCommandKey(WORD& key, TShiftState shift);
  // Whether Backspace takes the character before the selection with it.
  virtual bool BackOneMore() const { return false; }
  // False for a text that is secret; other threads and programs then cannot read it either.
  virtual bool AllowCopyPaste() const { return true; }
  // The questions of a search. The second answers mrYes, mrNo, mrAll or mrCancel.
  virtual bool ConfirmRestart(TOdcSearchDirection direction);
  virtual TModalResult ConfirmReplace();

  // --- Layout and drawing --------------------------------------------------------------------------------------------
  // Works out the rectangles: the client area inside the border, the inner one that the text's background fills, and
  // the text's own. Each passes through its hook.
  virtual void SetupRects();
  virtual void ModifyInnerRect(TRect& bounds);
  virtual void ModifyPaintRect(TRect& /*bounds*/) {}
  virtual void ModifyTextRect(TRect& /*bounds*/) {}
  virtual void DoAlignmentChange() {}
  // Scrolls the caret into view and puts the system's caret there.
  virtual void SetCaret() = 0;
  virtual void PaintText(TCanvas& canvas) = 0;
  virtual void RepaintBack(TCanvas& canvas, const TRect& bounds);
  // Whether the edit is painted anew when the focus comes and goes, even if border and selection stay the same.
  virtual bool RedrawOnEnter() { return false; }
  virtual bool RedrawOnExit() { return UseXP() && GetFlat(); }
  // Paints the inner rectangle now.
  void DrawText();
  void SetScrollOffset(int value);
  const TRect& GetInnerRect() const { return FInnerRect; }
  bool HasThemedBorder() { return UseXP() && GetFaceBevel()->GetMode() == bmWindows; }
  // While it is locked the edit neither draws nor reports changes of the text.
  bool IsLocked() const;

 private:
  friend class TEditKeys;
  friend class TEditMessages;

  void ApplyChange(AnsiString text, bool overwrite, TEditOrigin origin = TEditOrigin::Edit);
  void Reverse(const TOdcUndoRecord& step, TEditOrigin origin);
  void ReverseAction(TEditOrigin origin);
  void CreateBack();
  void RenewCaret();
  bool BorderShowsFocus() { return GetFlat() || HasThemedBorder(); }
  void FocusGained();
  void FocusLost();

  TOdcEditModel FModel;
  TEditMouse FMouse{*this};
  TOdcCaret FCaret{this};
  TOdc3DCaption FFont3D;
  TAlignment FAlignment = taLeftJustify;
  TEditCharCase FCharCase = ecNormal;
  TOdcEditOptions FOptions;
  TColor FHighlightBack = clHighlight;
  TColor FHighlightText = clHighlightText;
  bool FModified = false;
  bool FReadOnly = false;
  bool FOEMConvert = false;
  bool FHideSelection = true;
  bool FAutoSelect = false;
  bool FFocusOnMouseAbove = false;
  bool FTabOnEnter = false;
  bool FUseGlobalTimer = false;

  TRect FInnerRect;
  TRect FTextRect;
  int FScrollOffset = 0;
  // Exists while the edit has the focus, so that typing does not flicker.
  std::unique_ptr<TBitmap> FBackBuffer;
};

}  // namespace tamsenvue
