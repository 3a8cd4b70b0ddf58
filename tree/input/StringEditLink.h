// The editor that a string tree uses unless its owner supplies another.
#pragma once

#include <optional>

#include "framework/controls/Edit.h"
#include "tree/input/InputTypes.h"

namespace tamsenvue {

class TCustomStringTree;
class TStringEditLink;

// Posted to an edit box to have it fit its text.
inline constexpr UINT CM_AUTOADJUST = CM_BASE + 2005;

// The edit box of a TStringEditLink. It ends the edit on Enter, Escape and focus loss, and grows with its text.
class TTreeEdit : public TCustomEdit {
  DECLARE_CLASS(TTreeEdit, TCustomEdit);

 public:
  explicit TTreeEdit(TStringEditLink* link);

  // Frees the box once the message that it may be handling is done.
  virtual void Release();
  void Dispatch(TMessage& message) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  virtual void AutoAdjustSize();

 private:
  friend class TStringEditLink;

  // Whether the link is bound to a cell, and has not begun to end the edit.
  bool IsLinkActive() const;
  bool DispatchForLink(TMessage& message);
  // True when the key ended the edit.
  bool WMKeyDown(TMessage& message);
  void TextUpdated();

  // The link owns the box, and clears this when it goes; so there is no cycle of references to break.
  TStringEditLink* FLink;
};

// Edits the text of one cell of a string tree, once. Made with MakeCom.
class TStringEditLink : public TInterfacedObject<ITreeEditLink> {
 public:
  TStringEditLink();

  TTreeEdit* GetEdit() const { return FEdit; }
  // Frees the present box, and takes over one that was made for this link with Create.
  void SetEdit(TTreeEdit* value);

  bool STDMETHODCALLTYPE BeginEdit() override;
  bool STDMETHODCALLTYPE CancelEdit() override;
  bool STDMETHODCALLTYPE EndEdit() override;
  TRect STDMETHODCALLTYPE GetBounds() override;
  // Refuses any tree but a string tree.
  bool STDMETHODCALLTYPE PrepareEdit(TBaseTree* tree, TTreeNode* node, TColumnIndex column) override;
  void STDMETHODCALLTYPE ProcessMessage(TMessage& message) override;
  void STDMETHODCALLTYPE SetBounds(TRect bounds) override;

 protected:
  ~TStringEditLink() override;

 private:
  friend class TTreeEdit;

  // Hands the text to the tree if the user changed it.
  void StoreText();
  void InvalidateNode();

  TTreeEdit* FEdit = nullptr;
  // As the box's parent, the tree may free it first.
  std::optional<TLifeGuard> FEditGuard;
  TCustomStringTree* FTree = nullptr;
  TTreeNode* FNode = nullptr;
  TColumnIndex FColumn = NoColumn;
  bool FMultiline = false;
  TAlignment FAlignment = taLeftJustify;
  TRect FTextBounds;
  bool FStopping = false;
};

}  // namespace tamsenvue
