// The tree as a control: its life, its window, its settings, and the way of a message to its parts.
#include "tree/BaseTree.h"

#include "framework/controls/Actions.h"
#include "framework/controls/Menus.h"
#include "framework/forms/Form.h"
#include "framework/streaming/Reader.h"
#include "framework/streaming/Writer.h"
#include "tree/ModelHooks.h"
#include "tree/TreeParts.h"
#include "tree/TreeUnit.h"
#include "tree/columns/Header.h"
#include "tree/theme/ThemeSrv.h"

namespace tamsenvue {
namespace {

constexpr TSize kDefaultSize(200, 100);

DWORD ScrollBarStyles(TScrollStyle bars) {
  const DWORD horizontal = bars == ssHorizontal || bars == ssBoth ? WS_HSCROLL : 0;
  const DWORD vertical = bars == ssVertical || bars == ssBoth ? WS_VSCROLL : 0;
  return horizontal | vertical;
}

template <class Action>
bool Is(const TBasicAction& action) {
  return dynamic_cast<const Action*>(&action) != nullptr;
}

}  // namespace

// --- Life ------------------------------------------------------------------------------------------------------------

TBaseTree::TBaseTree(TComponent* owner) : TCustomControl(owner) {
  PrepareForTrees();
  SetControlStyle(GetControlStyle() - csSetCaption +
                  TControlStyle{csCaptureMouse, csOpaque, csReplicatable, csDisplayDragImage, csReflector});
  SetBoundsRect({TPoint(), kDefaultSize});
  SetTabStop(true);
  SetParentColor(false);

  const TTreeHooks hooks{TFrameHooks(*this), TModelHooks(*this), TPaintHooks(*this),
                         TInputHooks(*this), THintHooks(*this),  TExchangeHooks(*this)};
  FParts = std::make_unique<TTreeParts>(*this, hooks, FPartOrder, [this] {
    InvalidateCache();
    InterruptValidation();
  });
  FPartOrder = FParts->List();
  FRoot = FParts->Store.GetRoot();
  FBackground.OnChange = [this](TObject*) { Invalidate(); };
}

// The header goes first, and is still found through the tree meanwhile: its columns report their end to the parts.
TBaseTree::~TBaseTree() {
  if (FHeader != nullptr) {
    const TLifeGuard header(FHeader.get());
    FHeader->Free();
    FHeader.reset();
  }
}

void TBaseTree::AfterConstruction() {
  FOptions = GetOptionsClass()(this);
  FOptions->SetHooks(FSettingsHooks);
  FHeader = GetHeaderClass()(this);
  FHeader->SetTreeHooks(THeaderHooks(*this));
  inherited::AfterConstruction();
}

void TBaseTree::BeforeDestruction() {
  Destroying();
  // The window and the owner must be left even if a handler of OnFreeNode raises.
  const TScopeExit leave([this] { inherited::BeforeDestruction(); });
  if (FHeader != nullptr) {
    for (TTreePart* part : FPartOrder) {
      part->Shutdown();
    }
    Clear();
  }
}

void TBaseTree::Notification(TComponent* component, TOperation operation) {
  if (operation == opRemove && component != this && FHeader != nullptr) {
    for (TTreePart* part : FPartOrder) {
      part->ForgetComponent(component);
    }
    if (component == FHeader->GetImages()) {
      FHeader->SetImages(nullptr);
    }
    if (component == FHeader->GetPopupMenu()) {
      FHeader->SetPopupMenu(nullptr);
    }
  }
  inherited::Notification(component, operation);
}

TTreeOptionsClass TBaseTree::GetOptionsClass() const {
  return &TCustomTreeOptions::Make<TCustomTreeOptions>;
}

TTreeHeaderClass TBaseTree::GetHeaderClass() const {
  return &TTreeHeader::Make<TTreeHeader>;
}

// --- What the model asks of the columns -----------------------------------------------------------------------------

bool TBaseTree::TModelHooks::GetUseColumns() const {
  return FTree.FHeader->GetUseColumns();
}

bool TBaseTree::TModelHooks::IsValidColumn(TColumnIndex column) const {
  return FTree.FHeader->GetColumns().IsValidColumn(column);
}

bool TBaseTree::TModelHooks::IsVisibleColumn(TColumnIndex column) const {
  const TTreeColumns& columns = FTree.FHeader->GetColumns();
  return columns.IsValidColumn(column) && columns[column].GetOptions().Has(coVisible);
}

TColumnIndex TBaseTree::TModelHooks::GetMainColumn() const {
  return FTree.FHeader->GetMainColumn();
}

TColumnIndex TBaseTree::TModelHooks::GetFirstVisibleColumn() const {
  return FTree.FHeader->GetColumns().GetFirstVisibleColumn();
}

TColumnIndex TBaseTree::TModelHooks::GetSortColumn() const {
  return FTree.FHeader->GetSortColumn();
}

TSortDirection TBaseTree::TModelHooks::GetSortDirection() const {
  return FTree.FHeader->GetSortDirection();
}

// --- Settings and states ---------------------------------------------------------------------------------------------

void TBaseTree::Publish(TPropertyTable<TBaseTree>& table) {
  table.Declare("Alignment", &TBaseTree::GetAlignment, &TBaseTree::SetAlignment).Default(taLeftJustify);
  table.Declare("BorderStyle", &TBaseTree::GetBorderStyle, &TBaseTree::SetBorderStyle).Default(bsSingle);
  table.Declare("Colors", [](TBaseTree& tree) -> TTreeColors& { return tree.GetColors(); });
  table.Declare("Header", &TBaseTree::GetHeader);
  table.Redeclare("Color").Default(clWindow);
  table.Redeclare("ParentColor").Default(false);
  table.Redeclare("TabStop").Default(true);
  table.Declare("TreeOptions", &TBaseTree::GetOptions);
  table.Declare("OnStateChange", &TBaseTree::OnStateChange);
  PublishModel(table);
  PublishPaint(table);
  PublishInput(table);
  PublishHints(table);
  PublishExchange(table);
}

void TBaseTree::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  const auto* ancestor = dynamic_cast<const TBaseTree*>(filer.GetAncestor());
  const bool inheritsColumns = ancestor != nullptr && ancestor->FHeader->GetColumns().Equals(FHeader->GetColumns());
  const auto readColumns = [this](TReader& reader) { FHeader->ReadColumns(reader); };
  const auto writeColumns = [this](TWriter& writer) { FHeader->WriteColumns(writer); };
  const auto readOptions = [this](TReader& reader) { FOptions->ReadOldOptions(reader); };
  filer.DefineProperty("Columns", readColumns, writeColumns, FHeader->CanWriteColumns() && !inheritsColumns);
  filer.DefineProperty("Options", readOptions, nullptr, false);
}

void TBaseTree::Loaded() {
  inherited::Loaded();
  FParts->Structure.Loaded();

  Updating();
  const TScopeExit updated([this] { Updated(); });
  TTreeColumns& columns = FHeader->GetColumns();
  FHeader->UpdateMainColumn();
  columns.FixPositions();
  if (HasOption(toAutoBidiColumnOrdering)) {
    columns.ReorderColumns(UseRightToLeftAlignment());
  }
  FHeader->RecalculateHeader();
  if (FHeader->GetOptions().Has(hoAutoResize)) {
    columns.AdjustAutoSize(InvalidColumn, true);
  }
  LeaveState(tsNeedScale);
}

void TBaseTree::Assign(const TPersistent* source) {
  const auto* tree = dynamic_cast<const TBaseTree*>(source);
  if (tree == nullptr || HasOption(toReadOnly)) {
    inherited::Assign(source);
    return;
  }
  AssignTreeSettings(*tree);
  AssignControlSettings(*tree);
}

void TBaseTree::AssignTreeSettings(const TBaseTree& source) {
  SetAutoScrollDelay(source.GetAutoScrollDelay());
  SetAutoScrollInterval(source.GetAutoScrollInterval());
  SetBackground(source.GetBackground());
  SetBorderStyle(source.GetBorderStyle());
  SetChangeDelay(source.GetChangeDelay());
  SetCheckImageKind(source.GetCheckImageKind());
  SetColors(source.GetColors());
  SetDefaultNodeHeight(source.GetDefaultNodeHeight());
  SetDefaultPasteMode(source.GetDefaultPasteMode());
  SetDragImageKind(source.GetDragImageKind());
  SetHeader(source.GetHeader());
  SetHintAnimation(source.GetHintAnimation());
  SetHintMode(source.GetHintMode());
  SetHotCursor(source.GetHotCursor());
  SetImages(source.GetImages());
  SetIndent(source.GetIndent());
  SetMargin(source.GetMargin());
  SetNodeAlignment(source.GetNodeAlignment());
  SetNodeDataSize(source.GetNodeDataSize());
  // Before the options, which may make the tree read-only.
  SetRootNodeCount(source.GetRootNodeCount());
  SetOptions(source.GetOptions());
  SetScrollBarOptions(source.GetScrollBarOptions());
  SetStateImages(source.GetStateImages());
  SetSelectionCurveRadius(source.GetSelectionCurveRadius());
  SetSelectionBlendFactor(source.GetSelectionBlendFactor());
}

// Setting a value stops it following the parent's, so each "Parent" switch comes after its value.
void TBaseTree::AssignControlSettings(const TBaseTree& source) {
  SetAlign(source.GetAlign());
  SetAnchors(source.GetAnchors());
  SetAutoSize(source.GetAutoSize());
  SetBevelSettings(source.GetBevelSettings());
  SetBiDiMode(source.GetBiDiMode());
  SetColor(source.GetColor());
  GetConstraints().Assign(&source.GetConstraints());
  SetCtl3D(source.GetCtl3D());
  SetDragCursor(source.GetDragCursor());
  SetDragKind(source.GetDragKind());
  SetDragMode(source.GetDragMode());
  SetEnabled(source.GetEnabled());
  SetFont(source.GetFont());
  SetImeMode(source.GetImeMode());
  SetImeName(source.GetImeName());
  SetShowHint(source.GetShowHint());
  SetParentBiDiMode(source.GetParentBiDiMode());
  SetParentColor(source.GetParentColor());
  SetParentCtl3D(source.GetParentCtl3D());
  SetParentFont(source.GetParentFont());
  SetParentShowHint(source.GetParentShowHint());
  SetPopupMenu(source.GetPopupMenu());
  SetTabOrder(source.GetTabOrder());
  SetTabStop(source.GetTabStop());
  SetVisible(source.GetVisible());
}

void TBaseTree::SetHeader(const TTreeHeader& value) {
  FHeader->Assign(&value);
}

void TBaseTree::SetAlignment(TAlignment value) {
  if (Store(FAlignment, value) && IsLive()) {
    Invalidate();
  }
}

void TBaseTree::SetBorderStyle(TBorderStyle value) {
  if (Store(FBorderStyle, value)) {
    RecreateWnd();
  }
}

void TBaseTree::ChangeScale(int multiplier, int divisor) {
  inherited::ChangeScale(multiplier, divisor);
  if (multiplier != divisor && HasOption(toAutoChangeScale) && (!IsLoading() || HasState(tsNeedScale))) {
    SetDefaultNodeHeight(::MulDiv(GetDefaultNodeHeight(), multiplier, divisor));
    FHeader->ChangeScale(multiplier, divisor);
  }
}

void TBaseTree::DoStateChange(TTreeStates enter, TTreeStates leave) {
  if (OnStateChange && (!FStates.HasAll(enter) || FStates.HasAny(leave))) {
    OnStateChange(this, enter, leave);
  }
  FStates = FStates + enter - leave;
}

void TBaseTree::UpdateThemeState() {
  if (HasOption(toThemeAware) && ThemeServices().GetThemesEnabled()) {
    EnterState(tsUseThemes);
  } else {
    LeaveState(tsUseThemes);
  }
}

void TBaseTree::UpdateDesigner() {
  const TCustomForm* form = IsDesigning() && !GetComponentState().Has(csUpdating) ? GetParentForm(*this) : nullptr;
  if (form != nullptr && form->GetDesigner() != nullptr) {
    form->GetDesigner()->Modified();
  }
}

// --- The window ------------------------------------------------------------------------------------------------------

void TBaseTree::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  params.Style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS | ScrollBarStyles(GetScrollBarOptions().GetScrollBars());

  constexpr UINT kRedrawOnResize = CS_HREDRAW | CS_VREDRAW;
  params.ClassStyle = (params.ClassStyle & ~kRedrawOnResize) | (HasOption(toFullRepaintOnResize) ? kRedrawOnResize : 0);

  if (FBorderStyle == bsSingle && GetCtl3D()) {
    params.ExStyle |= WS_EX_CLIENTEDGE;
  } else if (FBorderStyle == bsSingle) {
    params.Style |= WS_BORDER;
  }
}

void TBaseTree::CreateWnd() {
  {
    const auto creating = StateScope(tsWindowCreating);
    inherited::CreateWnd();
  }
  UpdateThemeState();
  if (FHeader->GetOptions().Has(hoAutoResize)) {
    FHeader->GetColumns().AdjustAutoSize();
  }
  PrepareBitmaps(true, true);
  for (TTreePart* part : FPartOrder) {
    part->WindowCreated();
  }
  UpdateScrollBars(true);
  UpdateHeaderRect();
}

void TBaseTree::InvalidateFrame() {
  if (HandleAllocated() && !FParts->Notifier.DeferFrame()) {
    ::RedrawWindow(GetWindowHandle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOERASE | RDW_NOCHILDREN);
  }
}

bool TBaseTree::CanFocus() const {
  if (!inherited::CanFocus()) {
    return false;
  }
  const TCustomForm* form = GetParentForm(*this);
  return IsDesigning() || form == nullptr || (form->CanFocus() && form->GetVisible());
}

// --- Messages and actions --------------------------------------------------------------------------------------------

void TBaseTree::WndProc(TMessage& message) {
  if (FHeader != nullptr) {
    // A header that is tracking or dragging comes before everything.
    const bool headerFirst = !FHeader->GetStates().IsEmpty();
    if ((headerFirst && FHeader->HandleMessage(message)) || BypassAutomaticDrag(message) ||
        (!headerFirst && FHeader->HandleMessage(message))) {
      return;
    }
  }
  const bool framePressed =
      message.Msg == WM_NCLBUTTONDOWN || message.Msg == WM_NCRBUTTONDOWN || message.Msg == WM_NCMBUTTONDOWN;
  if (framePressed && !Focused() && CanFocus()) {
    SetFocus();
  }
  inherited::WndProc(message);
}

bool TBaseTree::BypassAutomaticDrag(TMessage& message) {
  const bool pressed = message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONDBLCLK;
  if (!pressed || IsDesigning() || GetDragMode() != dmAutomatic || GetDragKind() != dkDrag) {
    return false;
  }
  if (!IsControlMouseMsg(message)) {
    SetControlState(GetControlState() + csLButtonDown);
    Dispatch(message);
  }
  return true;
}

void TBaseTree::Dispatch(TMessage& message) {
  // Until the header is made, the tree is still being constructed.
  if (FHeader != nullptr) {
    for (TTreePart* part : FPartOrder) {
      if (part->HandleMessage(message)) {
        return;
      }
    }
  }
  inherited::Dispatch(message);
}

bool TBaseTree::ExecuteAction(TBasicAction& action) {
  if (inherited::ExecuteAction(action)) {
    return true;
  }
  const bool writable = !HasOption(toReadOnly);
  if (Is<TEditSelectAll>(action)) {
    SelectAll(false);
  } else if (Is<TEditCopy>(action)) {
    CopyToClipBoard();
  } else if (writable && Is<TEditCut>(action)) {
    CutToClipBoard();
  } else if (writable && Is<TEditPaste>(action)) {
    PasteFromClipboard();
  } else if (writable && Is<TEditDelete>(action)) {
    DeleteSelectedNodes();
  } else {
    return false;
  }
  return true;
}

bool TBaseTree::UpdateAction(TBasicAction& action) {
  auto* command = dynamic_cast<TCustomAction*>(&action);
  if (command == nullptr || !Focused()) {
    return inherited::UpdateAction(action);
  }
  if (Is<TEditCut>(action) || Is<TEditCopy>(action)) {
    command->SetEnabled(GetSelectedCount() > 0 && HasClipboardFormats());
  } else if (Is<TEditDelete>(action)) {
    command->SetEnabled(GetSelectedCount() > 0);
  } else if (Is<TEditPaste>(action)) {
    command->SetEnabled(true);
  } else if (Is<TEditSelectAll>(action)) {
    command->SetEnabled(HasOption(toMultiSelect) && GetVisibleCount() > 0);
  } else {
    return inherited::UpdateAction(action);
  }
  return true;
}

}  // namespace tamsenvue
