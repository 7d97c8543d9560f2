#pragma once
// TVXCustomHTMLViewer: the scrolling control that shows one HTML document
// (message texts, explanations, logs), lays it out at its own width,
// scrolls it with its vertical bar, zooms it with Ctrl+wheel, lets the
// user select and copy its text, follows its links and works its inline
// controls (check boxes, radio buttons, switches, buttons, text inputs,
// selects and text areas).
//
// Life cycle: made with an owner; SetHTMLString gives it a source, which
// is parsed and laid out at once; AppendHTML adds to it and lays out again
// after 50 ms, at the end. Callers that want the control to fit its text
// set caps first:
//
//   viewer->SetTailleMax(300, 0);      // at most 300 wide, any height
//   viewer->SetHTMLString(texte);      // laid out 300 − bar wide
//   viewer->SetTailleMax(0, 0);        // later layouts follow the control
//
// Painting: the document is painted into a band three visible heights
// tall around the view, and the zone's buffer, which covers the visible
// part of the client area only, copies its slice at the scroll position
// (a wheel notch within the band draws nothing again). So the document has no height limit (a long
// log is never cut) and memory follows the window, not the text; what lies above the visible part
// is laid out but not drawn (THoteVisible). The selection highlight (alpha 48), the hovered link's
// underline and the zoom label are overlays, drawn over the buffer each time the zone is shown:
// hovering and selecting never lay the document out again.
//
// Coordinates: the zone stands at the client's top-left corner, so zone
// and client coordinates are the same; a point of the document is a
// client point plus the scroll position (the selection keeps document
// coordinates, so it survives scrolling).
//
// Timers (window timers of the control, only once its window exists):
// 1 layout after a resize (50 ms), 2 end of an edit whose focus left
// (50 ms), 3 end of a zoom (500 ms), 4 layout after an append (50 ms),
// 5 hover effects undone once the mouse has left (200 ms), 6 OnPostScroll
// after the last scroll step (500 ms). Each is restarted by a new event of
// its kind, so a burst costs one layout.
//
// Links and procedure ids of the mark-up come from outside text: only
// http, https and mailto links are opened, through OuvrirLienWeb, never a
// shell; the onclick, onmouseover and onmouseout ids reach the node
// events only when the host declared them for the current source
// (InscrireIdProcedure), so injected mark-up cannot name a host action.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "foundation/core/DateTime.h"
#include "ui/controls/services/I_HTMLDebug.h"
#include "ui/controls/skin/SkinData.h"
#include "ui/controls/visionneuse/SelectionVisionneuse.h"
#include "ui/drawing/debug/I_InfoDebug.h"
#include "ui/drawing/zones/ZoneDessin.h"
#include "ui/html/DrawHTML.h"
#include "ui/window/controles/ControleDefilant.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/ListeChoix.h"
#include "ui/window/controles/Memo.h"
#include "ui/window/menus/Menus.h"

namespace vx {

class TVXCustomHTMLViewer;
class THoteCanvas;

// The effect an onmouseover handler asks for its node: a translucent
// highlight in the highlight colour (or the skin's dark shade), framed,
// or one the handler paints itself (kept until the mouse leaves).
enum TypeNodeOverEffectItem : std::uint8_t {
    noeSelection,
    noeSelectionSkin,
    noeCustom,
    noeEncadre
};
using TypeNodeOverEffect = EnsembleEnum<TypeNodeOverEffectItem>;

using TVXHTMLViewerNotifyEvent = std::function<void(TVXCustomHTMLViewer* ASender)>;
using TVXHTMLViewerInlineEvent =
    std::function<void(TVXCustomHTMLViewer* ASender, THtmlInLine* AHtmlInline)>;
using TVXHTMLViewerHitTestEvent = std::function<void(
    TVXCustomHTMLViewer* ASender, TShiftState AShift, const std::vector<THtmlBlock*>& AHtmlBlocks,
    const std::vector<THtmlInLine*>& AHtmlInlines)>;
using TVXHTMLViewerNodeMouseEvent =
    std::function<void(TVXCustomHTMLViewer* ASender, TShiftState AShift, const String& AProcId,
                       THtmlContent* AHtmlContent)>;
// What the inline editor does with its text when it opens.
enum TypePrepareEdit : std::uint8_t { peEraseAll, peSelectAll, peSelectEnd };
using TVXHTMLViewerCanEdit = std::function<void(
    TVXCustomHTMLViewer* ASender, THtmlInLine* AHtmlInline, bool& AAccept, const String& AText)>;
using TVXHTMLViewerPrepareEdit =
    std::function<void(TVXCustomHTMLViewer* ASender, THtmlInLine* AHtmlInline, const String& AText,
                       TypePrepareEdit& APrepareEdit)>;
using TVXHTMLViewerNodeMouseOverEvent =
    std::function<void(TVXCustomHTMLViewer* ASender, TShiftState AShift, const String& AProcId,
                       THtmlContent* AHtmlContent, TypeNodeOverEffect& ANodeEffect)>;
using TVXHTMLViewerCanCheck = std::function<void(
    TVXCustomHTMLViewer* ASender, THtmlInLine* AHtmlInline, bool& AAccept, bool AChecked)>;
using TVXHTMLViewerBeforeBrowse =
    std::function<void(TVXCustomHTMLViewer* ASender, THtmlContent* AHC, bool& AExecute)>;
using TVXHTMLViewerOnHint = std::function<void(
    TVXCustomHTMLViewer* ASender, const std::vector<THtmlContent*>& AHCs, String& AHint)>;
// The cursor over the nodes under the mouse: ACursor is the one the viewer
// chose, the answer the one shown.
using TVXHTMLViewerCustomCursor = std::function<TCursor(
    TVXCustomHTMLViewer* ASender, TCursor ACursor, const std::vector<THtmlBlock*>& AHtmlBlocks,
    const std::vector<THtmlInLine*>& AHtmlInlines)>;
using TOnDecodeClassProc = std::function<void(const String& AClassName, THtmlContent* AHC)>;

// The zone that carries the document's picture: its buffer, then the
// viewer's overlays, each time it is shown.
class TZoneVisionneuse : public TVXDrawingZone {
public:
    TZoneVisionneuse(TComponent* AOwner, TVXCustomHTMLViewer& AVisionneuse)
        : TVXDrawingZone(AOwner), FVisionneuse(AVisionneuse) {}
    // Shows the buffer and the overlays again, without painting the buffer.
    void Rafraichir() { TGraphicControl::Invalidate(); }

protected:
    void Paint() override;

private:
    TVXCustomHTMLViewer& FVisionneuse;
};

class TVXCustomHTMLViewer : public TScrollingWinControl, public ISkinnable, public ICommandesDebug {
public:
    explicit TVXCustomHTMLViewer(TComponent* AOwner);
    ~TVXCustomHTMLViewer() override;

    // The skin: the colour set of the skin data it takes becomes the
    // document's (what a skin-coloured node effect paints with).
    VX_DELEGUER_SKINNABLE(FSkinnable.get())
    void SetParent(TWinControl* AParent) override;

    // --- source ---
    bool SetHTMLString(StringView AText);
    bool AppendHTML(StringView AText);
    bool LoadDocument();
    THtmlDocument& Document() { return *FDocument; }
    // A procedure id the host wrote in the current source's onclick,
    // onmouseover or onmouseout attributes; forgotten with the source.
    void InscrireIdProcedure(StringView AId) { FIdsProcedures.emplace(AId); }

    // --- layout ---
    // 0 or less: no cap.
    void SetTailleMax(int ALargeurMax, int AHauteurMax);
    // 0: to the top, 1: to the end, other values keep the position.
    virtual void LayoutDocument(std::uint8_t APosition);
    void ApplyFontAndColors();
    // The rect the document takes at AWidth (the bar's room left out);
    // the control is not changed. ACallback, when given, sees the document
    // as that measure left it (its nodes' rects at that width).
    TRect CalculerTailleDocument(int AWidth,
                                 const std::function<void(THtmlDocument&)>& ACallback = {});
    TypeDrawOptions GetDrawOptions(bool ACalcSize) const;
    int GetScrollBarWidth() const;
    // Shows the zone again with the overlays as they are now.
    void RefreshView();
    bool LaidOut() const { return FLaidOut; }
    // The vertical position, through the viewer (the zone follows).
    void DefinirPosition(int APosition);
    // The zoom label shown now (empty once the zoom is over).
    const String& LibelleZoom() const { return FLibelleZoom; }

    // --- selection and copy ---
    void ClearSelection();
    void SelectAll();
    String GetSelectedText() const;
    const TListTxtInfo& Selection() const { return FTextInfos; }

    // --- inline controls and links ---
    bool Editable() const { return FEditable; }
    void SetEditable(bool AValue) {
        EndEdit();
        FEditable = AValue;
    }
    // A text input is edited in place in a one-line edit over it, a text
    // area in a multi-line edit; the typed text is applied when the edit
    // ends (Enter in the one-line edit, Escape, the focus lost, a press in
    // the viewer, a layout). A select drops a list under itself; a click
    // on an item sets the select's text and closes it.
    void EndEdit();
    bool IsEditing() const;
    // The editor shown now, or nullptr.
    TWinControl* EditeurOuvert() const { return IsEditing() ? FEditor : nullptr; }
    TEdit* Editeur() const { return FEdit; }
    TListBox* ListeDeroulante() const { return FListBox; }
    TMemo* EditeurMultiligne() const { return FMemo; }
    THtmlContent* HoverLink() const { return FHoverLink; }
    THtmlInLine* HoverControl() const { return FHoverControl; }
    // Opens a link of the allowed schemes; False when refused.
    bool OpenURL(const String& AURL);

    bool RemoveScroll = false;
    bool CompactMode = false;
    bool SelectText = true;
    bool HTMLFontSize = true;
    TCursor CursorEdit = crHandPoint;

    TVXHTMLViewerInlineEvent OnButtonClick, OnInlineChanged;
    TVXHTMLViewerCanCheck OnCanCheck;
    TVXHTMLViewerCanEdit OnCanEdit;
    TVXHTMLViewerPrepareEdit OnPrepareEdit;
    TVXHTMLViewerBeforeBrowse OnBeforeBrowse;
    TNotifyEvent OnDocumentLoaded, OnAfterDraw;
    // The canvas OnAfterDraw draws on, over the finished picture (zone
    // coordinates: a document point minus the scroll position); nullptr
    // outside that event.
    TCanvas* CanvasApresDessin() const { return FCanvasApresDessin; }
    TVXHTMLViewerNotifyEvent OnScroll, OnPostScroll, OnPostZoom;
    TVXHTMLViewerHitTestEvent OnHitTestClick, OnHitTestMove, OnHitTestMouseDown, OnHitTestMouseUp;
    TVXHTMLViewerNodeMouseEvent NodeOnMouseClick, NodeOnMouseOut;
    TVXHTMLViewerNodeMouseOverEvent NodeOnMouseOver;
    TVXHTMLViewerOnHint OnHint;
    TVXHTMLViewerCustomCursor NodeOnCustomCursor;
    // Given to the document at each load: called for every class attribute.
    TOnDecodeClassProc OnDecodeClass;
    // Raised when the context menu is asked for (WM_CONTEXTMENU): where
    // the developer tools fill their entries.
    TNotifyEvent OnBeforePopup;

    void Dispatch(TMessage& AMessage) override;
    void Repaint() override;
    // The debugger's form freed by its owner (made after the viewer, it
    // goes first when they share one) is forgotten.
    void Notification(TComponent* AComponent, TOperation AOperation) override;

    // --- developer menu (MenuDebugVisionneuse.cpp) ---
    // The context menu: the developer tools (shown only with the library
    // option debug), a separator and the copy of the selection.
    TPopupMenu* PopupMenu() const { return FPopupMenu.get(); }
    TMenuItem* AddMenuItem(const String& ACaption, TMenuItem::TSurClic AOnClick);
    // The entries shown and enabled as the menu is about to open.
    void PreparerMenu();
    // Where the last context menu was asked for (screen coordinates).
    TPoint PointMenu() const { return FPointMenu; }
    void SetPointMenu(TPoint APoint) { FPointMenu = APoint; }
    void ShowDebugger(bool AShow);
    void DebuggerClose(TControl* ASender, TCloseAction& AAction);
    void UpdateDebugMenu();
    IHtmlTVDebugger* Debugger() const { return FDebugger.get(); }
    // Frames the node (red for a block, lime for an inline) over the picture
    // until the next one or a new document.
    void DrawNodeOutline(THtmlContent* AContent);
    THtmlContent* NodeOutline() const { return FNoeudContour; }
    void ShowSource();
    // Opens the source dialog on AText through the registered factory;
    // nothing without one. The memo made is owned by AOwner.
    static void ShowSourceText(TComponent* AOwner, const String& AText, TApplyProc AApply);
    // The file written, or empty when it could not be. Its name holds the
    // moment (now, or AMoment) to the second and a number when taken.
    String SaveSourceToFile();
    String SaveSourceToFile(TDateTime AMoment);
    void ExtractText();
    void ShowParents();
    void ToggleOutline(TMenuItem* AItem);
    void ToggleDebugger();
    void CopySelection();
    // Clicks the menu entry at that index (the tag of a debug command).
    void ExecuteDebugCommand(int ATag);
    // The indexes of the entries offered as debug commands: those with a
    // handler (not the separator, not the navigation check mark).
    std::vector<int> IndexCommandesDebug() const;
    // ICommandesDebug: those entries as commands, each telling its entry by
    // its tag.
    TDbgCommandList GetCommandesDebug() override;
    // The viewer is owned by its parent, not by references.
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

protected:
    void KeyDown(WORD& AKey, TShiftState AShift) override;
    bool DoMouseWheel(TShiftState AShift, int ADelta, TPoint APoint) override;
    void PaintWindow(TCanvas& ACanvas) override;
    // A resize before the window existed (a design scaled to the screen)
    // is laid out once it exists: its timer could not start before.
    void CreateWnd() override;

private:
    friend class TZoneVisionneuse;

    // Painting (VisionneuseHtml.cpp).
    void DrawDocument(TCanvas& ACanvas);
    // Paints the document from ADe to AA (document coordinates) into the
    // band, which reaches down to ABas, leaving the rest of the band as is;
    // returns where the walk, cut by the band's bottom, left things out.
    int PeindreBande(int ADe, int AA, int ABas);
    // The document changed (a layout, a control's state): its band is drawn
    // again before the zone shows it.
    void RedessinerDocument();
    void PeindreSurcouches(TCanvas& ACanvas);
    void PeindreSelection(TCanvas& ACanvas);
    void PeindreSoulignement(TCanvas& ACanvas);
    void PlacerZone();
    void StartTimer(std::uintptr_t AId, std::uint32_t AIntervalle);
    void StopTimer(std::uintptr_t AId);
    void Minuterie(std::uintptr_t AId);
    void NotifyScroll();
    bool Zoomer(int ADelta);

    // Pointer (PointeurVisionneuse.cpp).
    void ZoneMouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y);
    void ZoneMouseMove(TShiftState AShift, int X, int Y);
    void ZoneMouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y);
    void ZoneHint(int X, int Y, String& AHint);
    bool RelacherGauche(TShiftState AShift, int X, int Y);
    bool CliquerEditable(THtmlInLine* AInline);
    void Survoler(TShiftState AShift, int X, int Y);
    void MettreAJourSelection(TPoint APoint);
    void FireHitTest(TShiftState AShift, int X, int Y, const TVXHTMLViewerHitTestEvent& AEvent);
    // The zone's cursor for the zone point (X, Y).
    void UpdateCursor(TCursor ACursor, int X, int Y);
    bool SetHoverLink(THtmlContent* AHC);
    void ClearHoverLink();
    void SetHoverControl(THtmlInLine* AInline);
    void ClearHoverControl();
    enum TGenreNoeud : std::uint8_t { gnClic, gnSurvol, gnSortie };
    // The node itself or its nearest ancestor with a handler of that kind.
    static THtmlContent* FindEventNode(THtmlContent* AHC, TGenreNoeud AGenre);
    // Raises the node's event, only for a procedure id the host declared.
    void FireNodeEvent(TShiftState AShift, THtmlContent* AHC, TGenreNoeud AGenre);
    void SuivreNoeuds(TShiftState AShift, THtmlContent* AHC);
    void OublierNoeuds(TShiftState AShift);
    void PeindreEffetNoeud(TCanvas& ACanvas);

    // Inline editors (EditionVisionneuse.cpp).
    void OuvrirEditionTexte(THtmlInLine* AInline);
    void OuvrirListe(THtmlInLine* AInline);
    void OuvrirMemo(THtmlInLine* AInline);
    // The node's font, or the viewer's where the node sets none, at the zoom.
    void ApplyInlineFont(const THtmlInLine* AInline, TFont& AFont);
    // Places the editor over the node (the list under it) and shows it.
    void ShowInlineEditor(THtmlInLine* AInline, TWinControl* AControl);
    void EditionTouche(TControl* AEditeur, Char& AKey);
    void ListBoxClick();
    // A document point from a zone point, and back.
    TPoint VersDocument(TPoint APoint) const;
    int Decalage() const {
        return const_cast<TVXCustomHTMLViewer*>(this)->VertScrollBar().Position();
    }

    std::unique_ptr<THtmlDocument> FDocument;
    std::unique_ptr<TVXCustomSkinnable> FSkinnable;
    std::unique_ptr<THoteCanvas> FHote;
    TZoneVisionneuse* FZone = nullptr;  // owned by the viewer as its component
    std::optional<TPoint> FAnchor;      // document coordinates
    TRect FLastDragRect;
    TPoint FMouseDownPt;
    THtmlInLine* FPressedInline = nullptr;
    TListTxtInfo FTextInfos;
    // The editors are owned by the viewer as its components, made at first
    // use; FEditor is the one opened last.
    TEdit* FEdit = nullptr;
    TListBox* FListBox = nullptr;
    TMemo* FMemo = nullptr;
    TWinControl* FEditor = nullptr;
    THtmlInLine* FEditedInline = nullptr;
    THtmlContent* FHoverLink = nullptr;
    THtmlInLine* FHoverControl = nullptr;
    // The node under the mouse, the ones whose onmouseover and onmouseout
    // apply, and the effect asked for the former.
    THtmlContent* FLastNode = nullptr;
    THtmlContent* FOverNode = nullptr;
    THtmlContent* FOutNode = nullptr;
    TypeNodeOverEffect FNodeEffect;
    bool FLaidOut = false;
    bool FDispositionEnAttente = false;
    // The document drawn from FBandeHaut down, one visible height above and
    // below the view: a scroll within it only copies pixels.
    TBitmap FBande;
    int FBandeHaut = 0;
    // Down to here (document coordinates) the band holds all a taller band
    // would: below, the walk that drew it was cut by its bottom.
    int FBandeComplete = 0;
    bool FBandeValide = false;
    bool FEditable = true;
    int FMaxWidth = 0;
    int FMaxHeight = 0;
    // The document's height, without any cap, and the width it was laid out at.
    int FHauteurDocument = 0;
    int FLargeurDisposition = 0;
    String FLibelleZoom;
    TCanvas* FCanvasApresDessin = nullptr;
    std::set<String> FIdsProcedures;
    std::set<std::uintptr_t> FMinuteries;

    // Developer menu (MenuDebugVisionneuse.cpp).
    void CreerMenuDebug();
    // Frees the debugger's form, without touching the menu or the screen.
    void LibererDebugger();
    void OuvrirMenu(TMessage& AMessage);
    // The node under the menu's point, or nullptr.
    THtmlContent* NoeudSousMenu();
    void PeindreContourNoeud(TCanvas& ACanvas);
    // Copies the zone's buffer to the screen (what ShowParents drew goes
    // with the next paint of the zone).
    void RecopierZone();
    RefPtr<TPopupMenu> FPopupMenu;
    TMenuItem* FItemContoursBlocs = nullptr;
    TMenuItem* FItemContoursInlines = nullptr;
    TMenuItem* FItemDebugger = nullptr;
    TMenuItem* FItemNavigation = nullptr;
    TMenuItem* FItemCopier = nullptr;
    RefPtr<IHtmlTVDebugger> FDebugger;
    TCustomForm* FFormeDebugger = nullptr;  // FDebugger's, watched for its end
    THtmlContent* FNoeudContour = nullptr;
    TPoint FPointMenu;
};

// The control with its properties and events for form design: nothing more.
class TVXHTMLViewer : public TVXCustomHTMLViewer {
public:
    using TVXCustomHTMLViewer::TVXCustomHTMLViewer;
};

}  // namespace vx
