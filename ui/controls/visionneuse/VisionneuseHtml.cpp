/*
 * Lays out an HTML document in a scrolling control, paints it from a cached band and answers keys,
 * wheel and timers. A new source goes through LoadDocument, then ApplyFontAndColors, then
 * LayoutDocument, which measures it and sets the scroll range. DrawDocument copies the visible
 * rows from FBande and repaints the band only when it is invalid or left behind; PeindreSurcouches
 * then adds selection, hover and zoom label. A change in the document therefore needs
 * RedessinerDocument, while a change in what lies over it needs only RefreshView. Costly layouts
 * are put off through timers handled in Minuterie.
 */
#include "ui/controls/visionneuse/VisionneuseHtml.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/text/Format.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "ui/controls/visionneuse/HoteVisible.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/etats/FonctionsDessin.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/html/HoteCanvas.h"
#include "ui/window/MetriquesSysteme.h"
#include "ui/window/Souris.h"
#include "ui/window/messages/Minuteries.h"
#include "ui/window/pressepapiers/PressePapiers.h"

namespace vx {

namespace {

// These ids are also used as plain numbers: the pointer code starts timer 5, and Minuterie handles
// a timer 2 that has no name here. Changing a value means changing those places too.
constexpr std::uintptr_t kTimerTaille = 1, kTimerZoom = 3, kTimerAjout = 4, kTimerSurvol = 5,
                         kTimerDefilement = 6;

}  // namespace

// The overlays come after the document and go straight to the zone's canvas, so they never enter
// the cached band and can vanish without redrawing it.
void TZoneVisionneuse::Paint() {
    TVXDrawingZone::Paint();
    FVisionneuse.PeindreSurcouches(*Canvas());
}

TVXCustomHTMLViewer::TVXCustomHTMLViewer(TComponent* AOwner)
    : TScrollingWinControl(AOwner),
      FDocument(std::make_unique<THtmlDocument>()),
      FSkinnable(std::make_unique<TVXCustomSkinnable>(this)) {
    FSkinnable->SetOnInitialiseSkinData(
        [this](TVXSkinData* ASkinData) { FDocument->SetJeuCouleur(ASkinData->JeuCouleurs()); });
    FZone = new TZoneVisionneuse(this, *this);
    FZone->SetDoubleBuffer(true);
    FZone->SetParent(this);
    FZone->OnHintTexte = [this](TControl*, int X, int Y, String& AHint) { ZoneHint(X, Y, AHint); };
    ShowHint = true;
    VXJeuxCouleurs::InitialiserPoliceStandard(&Font());
    FontChanged();
    FZone->OnCustomDraw = [this](TVXDrawingZone*, TCanvas& ACanvas, TDrawContexts) {
        DrawDocument(ACanvas);
    };
    FZone->OnMouseDown = [this](TControl*, TMouseButton B, TShiftState S, int X, int Y) {
        ZoneMouseDown(B, S, X, Y);
    };
    FZone->OnMouseMove = [this](TControl*, TShiftState S, int X, int Y) { ZoneMouseMove(S, X, Y); };
    FZone->OnMouseUp = [this](TControl*, TMouseButton B, TShiftState S, int X, int Y) {
        ZoneMouseUp(B, S, X, Y);
    };
    FZone->OnClick = [this](TControl*) { Declencher(OnClick, this); };
    // The mouse leaves the viewer through its zone, which covers the client.
    FZone->OnMouseLeave = [this](TControl*) {
        FZone->Cursor = crDefault;
        ClearHoverLink();
    };
    ControlStyle = ControlStyle | csCaptureMouse | csClickEvents | csDoubleClicks;
    SetParentColor(true);
    TabStop = true;
    ClearSelection();
    CreerMenuDebug();
}

TVXCustomHTMLViewer::~TVXCustomHTMLViewer() {
    LibererDebugger();
    // Items still held elsewhere (a debug command list) answer disabled.
    if (FPopupMenu) FPopupMenu->Items().Detacher();
    FSkinnable.reset();
    // Only timers recorded by StartTimer are killed, and only while the window still exists.
    if (HandleAllocated())
        for (std::uintptr_t id : FMinuteries) KillTimer(Handle(), id);
    // The editor and the zone go first, while the document their handlers
    // use still exists.
    FEditor = nullptr;
    // Handlers are taken off before each delete, because destroying an editor can make it lose the
    // focus and would call back into a viewer being destroyed.
    for (TWinControl* editeur : std::initializer_list<TWinControl*>{FEdit, FListBox, FMemo}) {
        if (!editeur) continue;
        editeur->OnExit = nullptr;
        editeur->OnKeyPress = nullptr;
        editeur->OnKeyDown = nullptr;
        editeur->OnClick = nullptr;
        delete editeur;
    }
    FEdit = nullptr;
    FListBox = nullptr;
    FMemo = nullptr;
    // FZone is null before its destructor runs, and RefreshView and PlacerZone test it, so a late
    // call during the destruction does nothing.
    delete std::exchange(FZone, nullptr);
}

// ---------------------------------------------------------------- source

bool TVXCustomHTMLViewer::SetHTMLString(StringView AText) {
    // The ids belong to the former source. Until new ones are registered, FireNodeEvent drops
    // every event.
    FIdsProcedures.clear();
    FDocument->SetHTMLString(AText);
    return LoadDocument();
}

bool TVXCustomHTMLViewer::AppendHTML(StringView AText) {
    const bool ajoute = FDocument->AppendDocument(AText);
    // Starting a running timer again restarts its delay, so a burst of appends ends in a single
    // layout, 50 ms after the last. That layout scrolls to the end.
    if (ajoute) StartTimer(kTimerAjout, 50);
    return ajoute;
}

bool TVXCustomHTMLViewer::LoadDocument() {
    if (FPopupMenu) {
        FItemContoursBlocs->SetChecked(false);
        FItemContoursInlines->SetChecked(false);
    }
    DefinirPosition(0);
    FDocument->FOnDecodeClass = OnDecodeClass;
    bool resultat;
    {
        // The mark-up's pictures (resource names, data URIs) are found
        // while it is read: without a host they would stay empty.
        THoteCanvas hote(*FZone->CanvasDessin());
        const TPretHote prete(*FDocument, hote);
        resultat = FDocument->PrepareDocument();
    }
    // Called even when PrepareDocument fails: LayoutDocument then finds the document not ready and
    // empties the scroll range.
    ApplyFontAndColors();
    Declencher(OnDocumentLoaded, this);
    return resultat;
}

void TVXCustomHTMLViewer::ApplyFontAndColors() {
    // The debugger's tree and the outlined node belong to the former layout.
    ShowDebugger(false);
    // These point to nodes of the document and would dangle after a new source. They are cleared
    // directly, without a repaint each, since LayoutDocument ends with one.
    FNoeudContour = nullptr;
    FHoverLink = nullptr;
    FHoverControl = nullptr;
    FPressedInline = nullptr;
    FLastNode = nullptr;
    FOverNode = nullptr;
    FOutNode = nullptr;
    FNodeEffect = {};
    FZone->SetColor(Color());
    FDocument->SetColorFont(Font().Color());
    FDocument->FColors[fcsBkg] = Color();
    FDocument->SetDefaultFont(Font().Name(), Font().Size(), Font().Style());
    LayoutDocument(0);
}

// ---------------------------------------------------------------- layout

void TVXCustomHTMLViewer::SetTailleMax(int ALargeurMax, int AHauteurMax) {
    // Zero means no limit, as LayoutDocument tests for values above 0. The new limits act at the
    // next layout.
    FMaxWidth = ALargeurMax;
    FMaxHeight = AHauteurMax;
}

TypeDrawOptions TVXCustomHTMLViewer::GetDrawOptions(bool ACalcSize) const {
    TypeDrawOptions options{doViewerMode};
    if (ACalcSize) options.Inclure(doCalcSize);
    if (!HTMLFontSize) options.Inclure(doForceFontSize);
    if (CompactMode) options.Inclure(doCompactMode);
    return options;
}

int TVXCustomHTMLViewer::GetScrollBarWidth() const {
    // The width is reserved even when no bar is shown, so that the bar's arrival does not narrow
    // the text and call for another layout.
    return RemoveScroll ? 0 : GetSystemMetricsForDpi(SM_CXVSCROLL, CurrentPPI());
}

TRect TVXCustomHTMLViewer::CalculerTailleDocument(
    int AWidth, const std::function<void(THtmlDocument&)>& ACallback) {
    // Measuring at another width moves the document's own rectangles. The callback sees them in
    // that state, and RedessinerDocument then discards the band so that the next painting lays out
    // again at FLargeurDisposition.
    THoteCanvas hote(*FZone->CanvasDessin());
    const TPretHote prete(*FDocument, hote);
    TypeDrawErrors erreurs;
    const TRect r =
        FDocument->Draw({0, 0, AWidth - GetScrollBarWidth(), 65535}, GetDrawOptions(true), erreurs);
    if (ACallback) ACallback(*FDocument);
    RedessinerDocument();
    return r;
}

// APosition 0 goes to the top, 1 to the end, and another value keeps the current position, which
// is read before the range changes.
void TVXCustomHTMLViewer::LayoutDocument(std::uint8_t APosition) {
    ClearSelection();
    // This layout does the work of a pending resize, so its timer is dropped.
    StopTimer(kTimerTaille);
    FDispositionEnAttente = false;
    EndEdit();
    // Stays false until the end: the size set below sends WM_SIZE, which starts a new layout only
    // when this is true. Otherwise each layout would call for the next one.
    FLaidOut = false;
    int W = Width();
    int H = ClientHeight();
    const int sb = GetScrollBarWidth();
    int position = APosition == 1   ? std::numeric_limits<int>::max()
                   : APosition == 0 ? 0
                                    : Decalage();
    if (!FDocument->DocumentReady()) {
        SetParentColor(true);
        if (FMaxHeight > 0) H = std::min(H, FMaxHeight);
        VertScrollBar().SetRange(0);
        FHauteurDocument = 0;
        position = 0;
    } else {
        Cursor = crHourGlass;
        // The room for the bar comes off whichever width applies. With a 17-pixel bar, a viewer
        // 400 wide lays out at 383, and with a maximum of 300 at 283. The floor of 1 covers a
        // viewer narrower than its bar.
        FLargeurDisposition = std::max(1, FMaxWidth > 0 ? FMaxWidth - sb : W - sb);
        TRect U;
        {
            THoteCanvas hote(*FZone->CanvasDessin());
            const TPretHote prete(*FDocument, hote);
            TypeDrawErrors erreurs;
            // A measure is bounded by its width only: the whole document.
            U = FDocument->Draw({0, 0, FLargeurDisposition, 65535}, GetDrawOptions(true), erreurs);
        }
        // With a maximum, the viewer shrinks to its content: a document 120 high under a maximum
        // of 300 gives 120, one 900 high gives 300 and a scroll bar.
        if (FMaxHeight > 0) H = std::min(FMaxHeight, U.Bottom);
        if (FMaxWidth > 0) W = U.Right + sb;
        FHauteurDocument = U.Bottom;
        const bool barre = !RemoveScroll && FHauteurDocument > H;
        VertScrollBar().SetRange(barre ? FHauteurDocument : 0);
        // A background colour set by the document wins over the parent's, and going back to a
        // document without one restores the parent's.
        if (FDocument->ColorBack() != clNone)
            SetColor(FDocument->ColorBack());
        else
            SetParentColor(true);
        Cursor = crDefault;
    }
    switch (Align()) {
        // Only the dimension that the alignment leaves free is set; with any other alignment the
        // size is left alone.
        case alNone:
            SetBounds(Left(), Top(), W, H);
            break;
        case alTop:
        case alBottom:
            SetHeight(H);
            break;
        case alLeft:
        case alRight:
            SetWidth(W);
            break;
        default:
            break;
    }
    FZone->SetColor(Color());
    // The position comes after the range and the size.
    VertScrollBar().SetPosition(position);
    PlacerZone();
    RedessinerDocument();
    FLaidOut = true;
    RefreshView();
}

void TVXCustomHTMLViewer::PlacerZone() {
    if (!FZone) return;
    // The zone always sits at the client's origin. Scrolling does not move it; the document is
    // drawn shifted inside it by Decalage, so it is put back here after each scroll.
    FZone->SetBounds(0, 0, std::max(0, Width() - GetScrollBarWidth()), std::max(0, ClientHeight()));
}

void TVXCustomHTMLViewer::DefinirPosition(int APosition) {
    const int avant = Decalage();
    VertScrollBar().SetPosition(APosition);
    PlacerZone();
    // The position really reached is compared with the former one, so a request that moves
    // nothing, such as going up from the top, neither repaints nor notifies.
    if (Decalage() != avant) {
        FZone->Invalidate();
        NotifyScroll();
    }
}

// ---------------------------------------------------------------- painting

void TVXCustomHTMLViewer::RedessinerDocument() {
    FBandeValide = false;
    // A control's state may have changed its size: what the document kept
    // of its last paintings to step over the blocks above the band goes.
    FDocument->InvaliderReprises();
    FZone->Invalidate();
}

void TVXCustomHTMLViewer::DrawDocument(TCanvas& ACanvas) {
    FDocument->FVClEnabled = Enabled();
    // FLargeurDisposition is zero or less until a first layout has measured the document.
    if (!FDocument->DocumentReady() || FLargeurDisposition <= 0) return;
    const int decalage = Decalage();
    const int hauteur = FZone->Height();
    const int largeur = FZone->Width();
    // The band holds one zone height above the view and one below. With a zone 200 high at
    // position 500 it covers 300 to 900, so any position from 300 to 700 is served without
    // painting the document.
    if (!FBandeValide || FBande.Width() != largeur || decalage < FBandeHaut ||
        decalage + hauteur > FBandeHaut + FBande.Height()) {
        const int haut = std::max(0, decalage - hauteur);
        const int bas = decalage + 2 * hauteur;
        const int ancienHaut = FBandeHaut;
        // What the band drawn holds that the new one keeps: the rows both
        // cover, down to where the walk that drew them was cut.
        const int garde0 = std::max(haut, ancienHaut);
        const int garde1 = std::min({bas, FBandeHaut + FBande.Height(), FBandeComplete});
        // A band of the same size that overlaps the one drawn keeps its
        // pixels, moved: only what it uncovers is painted.
        const bool deplacee = FBandeValide && FBande.Width() == std::max(1, largeur) &&
                              FBande.Height() == std::max(1, bas - haut) && garde0 < garde1;
        FBande.SetSize(std::max(1, largeur), std::max(1, bas - haut));
        FBandeHaut = haut;
        if (deplacee) {
            // Continuing that example, position 750 needs 550 to 1150: the pixels move up by 250,
            // and if the old walk was not cut before 900, only 900 to 1150 is painted. Near the
            // top the band is shorter (0 to 400 at position 0), the sizes differ and it is painted
            // whole.
            FBande.DeplacerPixels({0, 0, FBande.Width(), FBande.Height()}, 0, ancienHaut - haut);
            int complete = std::numeric_limits<int>::max();
            if (haut < garde0) complete = std::min(complete, PeindreBande(haut, garde0, bas));
            if (garde1 < bas) complete = std::min(complete, PeindreBande(garde1, bas, bas));
            // The lower of the two cuts is kept, so a later move does not reuse rows that one of
            // the walks did not finish.
            FBandeComplete = complete;
        } else {
            FBandeComplete = PeindreBande(haut, bas, bas);
        }
        FBandeValide = true;
    }
    // The offset is zero or negative: a band starting at 300 seen from position 500 is drawn at
    // -200.
    ACanvas.Draw(0, FBandeHaut - decalage, FBande);
}

int TVXCustomHTMLViewer::PeindreBande(int ADe, int AA, int ABas) {
    const int largeur = FBande.Width();
    TCanvas& bande = FBande.Canvas();
    // ADe, AA and ABas are document rows; the band's own rows are these less FBandeHaut, which the
    // caller must have set first.
    const TRect zone{0, ADe - FBandeHaut, largeur, AA - FBandeHaut};
    const bool partielle = zone.Top > 0 || zone.Bottom < FBande.Height();
    // The canvas clips the part painted exactly, so that what is kept
    // around it stays as it was drawn; the engine is shown a wider one, so
    // that a glyph or a pen reaching into the part from beside it is drawn
    // as when the whole band is.
    constexpr int kDebord = 64;
    if (partielle) bande.SetClipRect(zone);
    // The band's clip goes with the painting's hosts, however it ends.
    TGardeSortie declip([&] {
        if (partielle) bande.AnnulerClip();
    });
    bande.Brush.Style = bsSolid;
    bande.Brush.Color = FZone->Color();
    // The background is laid first because the bitmap still holds its former or moved pixels in
    // this part.
    bande.FillRect(zone);
    bande.Font = FZone->Font();
    {
        THoteCanvas hote(bande);
        const TRect visible =
            partielle ? TRect{0, ADe - kDebord, largeur, AA + kDebord} : TRect{0, ADe, largeur, AA};
        THoteVisible vue(hote, visible, FBandeHaut);
        const TPretHote prete(*FDocument, vue);
        TypeDrawErrors erreurs;
        // Laid out from the document's top, in its own coordinates, and
        // painted down to the band's bottom, where the walk stops; the
        // document steps over the blocks it painted before outside the part.
        FDocument->Draw({0, 0, FLargeurDisposition, ABas}, GetDrawOptions(false), erreurs);
        if (FPopupMenu && (ComponentState() & csDesigning) == 0)
            FDocument->ShowDebugBorders(FItemContoursBlocs->GetChecked(),
                                        FItemContoursInlines->GetChecked());
    }
    return FDocument->HautCoupure();
}

void TVXCustomHTMLViewer::RefreshView() {
    // Every refresh stops the hover timer. Code that needs it must start it after this call;
    // PeindreSoulignement does so while painting.
    StopTimer(kTimerSurvol);
    if (FZone) FZone->Rafraichir();
}

void TVXCustomHTMLViewer::Repaint() {
    RefreshView();
    Update();
}

void TVXCustomHTMLViewer::CreateWnd() {
    TScrollingWinControl::CreateWnd();
    // A resize that came before the window existed could not start a timer; it left this flag, and
    // the layout is scheduled now.
    if (std::exchange(FDispositionEnAttente, false)) StartTimer(kTimerTaille, 50);
}

void TVXCustomHTMLViewer::PaintWindow(TCanvas& ACanvas) {
    // The strip kept for the bar and what lies below a short document.
    ACanvas.Brush.Style = bsSolid;
    ACanvas.Brush.Color = Color();
    ACanvas.FillRect(ClientRect());
}

void TVXCustomHTMLViewer::PeindreSurcouches(TCanvas& ACanvas) {
    if (!FDocument->DocumentReady()) return;
    if (!FTextInfos.Empty()) PeindreSelection(ACanvas);
    // A hovered link takes precedence, so its underline and a node's effect are not drawn
    // together.
    if (FHoverLink)
        PeindreSoulignement(ACanvas);
    else if (FOverNode && !FNodeEffect.EstVide())
        PeindreEffetNoeud(ACanvas);
    PeindreContourNoeud(ACanvas);
    if (!FLibelleZoom.empty()) {
        // The canvas is shared with the overlays' callers, so the font is saved and put back after
        // the label.
        const TFont ancienne = ACanvas.Font;
        VXJeuxCouleurs::InitialiserPoliceStandard(&ACanvas.Font);
        ACanvas.Font.SetSize(48);
        TPoint t = ACanvas.TextExtent(FLibelleZoom);
        // Too large for the viewer at size 48, the label is measured again at 12, and the centring
        // uses the new extent.
        if (t.X > Width() || t.Y > Height()) {
            ACanvas.Font.SetSize(12);
            t = ACanvas.TextExtent(FLibelleZoom);
        }
        ACanvas.Brush.Style = bsClear;
        VXDrawText::TextOutContour(ACanvas, (FZone->Width() - t.X) / 2, (FZone->Height() - t.Y) / 2,
                                   FLibelleZoom, TColor(0xFFFFFF), TColor(0x444444));
        ACanvas.Font = ancienne;
    }
    if (OnAfterDraw) {
        FCanvasApresDessin = &ACanvas;
        // The canvas is reachable through FCanvasApresDessin only during the handler; the guard
        // clears it even if the handler raises.
        TGardeSortie oublier([&] { FCanvasApresDessin = nullptr; });
        try {
            OnAfterDraw(this);
        } catch (...) {
            // What a handler of the finished picture raises changes nothing
            // drawn: the picture stays as it is.
            AbandonnerErreur(u"TVXCustomHTMLViewer.OnAfterDraw");
        }
    }
}

void TVXCustomHTMLViewer::PeindreSelection(TCanvas& ACanvas) {
    const int d = Decalage();
    auto peindre = [&](TRect G) {
        G = {G.Left - 1, G.Top - 1 - d, G.Right + 1, G.Bottom + 1 - d};
        ACanvas.AlphaBlend(G, clHighlight, 48);
    };
    // Needs a list that is not empty, which the caller checks, and one sorted by top then left.
    // Pieces of one top become a single rectangle: 10 to 50 and 55 to 90 are blended once as 10 to
    // 90, so the gap is shaded and nothing is shaded twice.
    TRect groupe = FTextInfos[0].FTxtRect;
    for (const TRectTextInfo& i : FTextInfos) {
        if (i.FTxtRect.Top == groupe.Top) {
            groupe.Right = i.FTxtRect.Right;
        } else {
            peindre(groupe);
            groupe = i.FTxtRect;
        }
    }
    // The loop paints a group only on meeting the next one, so the last is still pending here.
    peindre(groupe);
}

void TVXCustomHTMLViewer::PeindreSoulignement(TCanvas& ACanvas) {
    THtmlContent* lien = THtmlDocument::GetAHrefParent(FHoverLink);
    auto* a = dynamic_cast<THtmlInLine*>(lien);
    // Only links of the roll-over kind get this underline; for the others nothing is painted and
    // the timer is not started.
    if (!a || a->FUrlType != utRollOver) return;
    const int largeur = std::max(1, FDocument->RealDPISize(1));
    const int d = Decalage();
    const TPen ancienne = ACanvas.Pen;
    ACanvas.Pen.Width = largeur;
    ACanvas.Pen.Style = psSolid;
    ACanvas.Pen.Color = a->GetColorFont();
    for (const auto& enfant : a->FChildNodes)
        for (const TRect& r : enfant->FRects) {
            ACanvas.MoveTo(r.Left, r.Bottom - largeur - d);
            ACanvas.LineTo(r.Right, r.Bottom - largeur - d);
        }
    ACanvas.Pen = ancienne;
    StartTimer(kTimerSurvol, 200);
}

void TVXCustomHTMLViewer::PeindreEffetNoeud(TCanvas& ACanvas) {
    // The frame is only an addition: without one of the two selection effects nothing is drawn.
    if (!FNodeEffect.Contient(noeSelection) && !FNodeEffect.Contient(noeSelectionSkin)) return;
    const int d = Decalage();
    const TRect z = FOverNode->GetZoneRect();
    TRect r{z.Left, z.Top - d, z.Right, z.Bottom - d};
    const TColor couleur =
        FNodeEffect.Contient(noeSelection) ? clHighlight : FDocument->JeuCouleur().CouleurFoncee;
    TColor cadre = clNone;
    if (FNodeEffect.Contient(noeEncadre)) {
        r = {r.Left - 3, r.Top - 3, r.Right + 2, r.Bottom + 2};
        cadre = couleur;
    }
    RemplirRectAlpha(ACanvas, 30, r, cadre, couleur);
}

// ---------------------------------------------------------------- timers

void TVXCustomHTMLViewer::StartTimer(std::uintptr_t AId, std::uint32_t AIntervalle) {
    // Does nothing before the window exists. A resize in that state is remembered by
    // FDispositionEnAttente; other requests are dropped. The set records what StopTimer and the
    // destructor have to kill.
    if (!HandleAllocated()) return;
    if (SetTimer(Handle(), AId, AIntervalle) != 0) FMinuteries.insert(AId);
}

void TVXCustomHTMLViewer::StopTimer(std::uintptr_t AId) {
    if (!FMinuteries.erase(AId)) return;
    if (HandleAllocated()) KillTimer(Handle(), AId);
}

void TVXCustomHTMLViewer::Minuterie(std::uintptr_t AId) {
    switch (AId) {
        // No StopTimer is needed here, since LayoutDocument stops this timer itself.
        case kTimerTaille:
            LayoutDocument(0);
            break;
        // Runs while an inline editor is open: it closes the editor once the focus has gone
        // elsewhere, and stops itself when there is none left.
        case 2:
            if (!IsEditing())
                StopTimer(AId);
            else if (!FEditor->Focused())
                EndEdit();
            break;
        // The new scale is laid out only now, 500 ms after the last wheel step, so several steps
        // cost one layout. Without a finished layout only the label is removed.
        case kTimerZoom:
            StopTimer(AId);
            FLibelleZoom.clear();
            if (FLaidOut)
                ApplyFontAndColors();
            else
                RefreshView();
            Declencher(OnPostZoom, this);
            break;
        case kTimerAjout:
            StopTimer(AId);
            LayoutDocument(1);
            break;
        case kTimerSurvol: {
            const TPoint p = ScreenToClient(GetCursorPos());
            // Inside the viewer the timer simply keeps ticking. Outside, the hover is dropped, and
            // the RefreshView below stops the timer.
            if (p.X >= 0 && p.Y >= 0 && p.X < Width() && p.Y < Height()) break;
            OublierNoeuds({});
            if (FHoverLink)
                ClearHoverLink();
            else if (FHoverControl)
                ClearHoverControl();
            RefreshView();
            break;
        }
        case kTimerDefilement:
            StopTimer(AId);
            Declencher(OnPostScroll, this);
            break;
        default:
            break;
    }
}

void TVXCustomHTMLViewer::NotifyScroll() {
    Declencher(OnScroll, this);
    // Restarted by each scroll, so OnPostScroll comes once, 500 ms after the movement has ended,
    // whereas OnScroll comes each time.
    StopTimer(kTimerDefilement);
    if (OnPostScroll) StartTimer(kTimerDefilement, 500);
}

// ---------------------------------------------------------------- input

bool TVXCustomHTMLViewer::Zoomer(int ADelta) {
    TCanvas& canvas = *FZone->CanvasDessin();
    VXJeuxCouleurs::InitialiserPoliceStandard(&canvas.Font);
    // The size limit is lifted when the debug option is on.
    if (!OptionsLibrairies().debug) {
        const TPoint zero = canvas.TextExtent(u"0");
        // Small viewers (a line of a dialog) do not zoom.
        if (Width() < 50 * zero.X || Height() < 10 * zero.Y) return false;
    }
    float z = FDocument->FZoomFactor;
    // Steps of one above 1 and halves or doubles from 1 down: zooming in from 0.5 gives 1, 2, 3,
    // and zooming out from 3 gives 2, 1, 0.5, 0.25.
    if (z <= 1)
        z = ADelta > 0 ? z * 2 : z * 0.5f;
    else
        z = ADelta > 0 ? z + 1 : z - 1;
    FDocument->SetZoomFactor(z);
    // Read back from the document, so the label shows the factor it holds and not the one
    // requested. Whole factors read like X 2, others like X 0.50.
    const float f = FDocument->FZoomFactor;
    if (std::floor(f) == f)
        FLibelleZoom = Format(u"X %d", {static_cast<int>(f)});
    else
        FLibelleZoom = Format(u"X %.2f", {static_cast<double>(f)});
    RefreshView();
    StartTimer(kTimerZoom, 500);
    return true;
}

bool TVXCustomHTMLViewer::DoMouseWheel(TShiftState AShift, int ADelta, TPoint /*APoint*/) {
    if (AShift & ssCtrl) return Zoomer(ADelta);
    // Returning false reports the wheel as not handled when there is nothing to scroll.
    if (!VertScrollBar().IsScrollBarVisible()) return false;
    const int pas = VertScrollBar().Increment;
    DefinirPosition(Decalage() + (ADelta > 0 ? -pas : pas));
    return true;
}

void TVXCustomHTMLViewer::KeyDown(WORD& AKey, TShiftState AShift) {
    const WORD touche = AKey;
    // Every key is consumed, including those with no action here; the tests below use the copy.
    AKey = 0;
    if (touche == VK_ESCAPE) {
        EndEdit();
        return;
    }
    if (VertScrollBar().IsScrollBarVisible()) {
        const int page = ClientHeight();
        switch (touche) {
            case VK_PRIOR:
                DefinirPosition(Decalage() - page);
                break;
            case VK_NEXT:
                DefinirPosition(Decalage() + page);
                break;
            case VK_END:
                DefinirPosition(VertScrollBar().Range());
                break;
            case VK_HOME:
                DefinirPosition(0);
                break;
            case VK_UP:
                DefinirPosition(Decalage() - 10);
                break;
            case VK_DOWN:
                DefinirPosition(Decalage() + 10);
                break;
            default:
                break;
        }
    }
    // The shortcuts work whether or not there is a scroll bar, which is why they stand outside the
    // block above.
    if (!(AShift & ssCtrl)) return;
    if (touche == u'0' || touche == VK_NUMPAD0) {
        FDocument->SetZoomFactor(1);
        ApplyFontAndColors();
    } else if (touche == u'A') {
        SelectAll();
    } else if (touche == u'C') {
        Clipboard().SetAsText(GetSelectedText());
    }
}

void TVXCustomHTMLViewer::SetParent(TWinControl* AParent) {
    TScrollingWinControl::SetParent(AParent);
    // FSkinnable is released early in the destructor, so it is tested before use.
    if (AParent && FSkinnable) FSkinnable->InitSiNecessaire();
}

void TVXCustomHTMLViewer::Dispatch(TMessage& AMessage) {
    switch (AMessage.Msg) {
        case WM_TIMER:
            Minuterie(static_cast<std::uintptr_t>(AMessage.WParam));
            return;
        case WM_SIZE:
            EndEdit();
            TScrollingWinControl::Dispatch(AMessage);
            PlacerZone();
            // The timer is restarted by each message, so dragging a border lays out once, 50 ms
            // after the last change. FLaidOut is false during LayoutDocument, which keeps its own
            // resizing out.
            if (FLaidOut) {
                if (HandleAllocated())
                    StartTimer(kTimerTaille, 50);
                else
                    FDispositionEnAttente = true;
            }
            AMessage.Result = 0;
            return;
        case WM_ERASEBKGND:
            // Claims the background as erased: PaintWindow and the zone cover the client
            // themselves, and erasing first would flicker.
            AMessage.Result = 1;
            return;
        case WM_VSCROLL: {
            // The base class moves the bar here, so the comparison and notification made in
            // DefinirPosition are repeated around it.
            const int avant = Decalage();
            TScrollingWinControl::Dispatch(AMessage);
            PlacerZone();
            if (Decalage() != avant) {
                FZone->Invalidate();
                NotifyScroll();
            }
            return;
        }
        case WM_GETDLGCODE:
            TScrollingWinControl::Dispatch(AMessage);
            // Without this a dialog would use the arrow keys to change the focus, and KeyDown
            // would not see them to scroll.
            AMessage.Result |= DLGC_WANTARROWS;
            return;
        case WM_CONTEXTMENU:
            if (FPopupMenu) {
                OuvrirMenu(AMessage);
                return;
            }
            Declencher(OnBeforePopup, this);
            break;
        case CM_ENABLEDCHANGED:
            TScrollingWinControl::Dispatch(AMessage);
            RedessinerDocument();
            return;
        case CM_FONTCHANGED:
            TScrollingWinControl::Dispatch(AMessage);
            // The document takes the new font here, but nothing is laid out until the next layout.
            FDocument->SetColorFont(Font().Color());
            FDocument->SetDefaultFont(Font().Name(), Font().Size(), Font().Style());
            return;
        case CM_COLORCHANGED:
            TScrollingWinControl::Dispatch(AMessage);
            if (FZone) FZone->SetColor(Color());
            FDocument->FColors[fcsBkg] = Color();
            // The band was filled with the former background, so it cannot be reused; the
            // document's layout is unaffected by a colour.
            FBandeValide = false;
            return;
        case CM_MOUSELEAVE:
            TScrollingWinControl::Dispatch(AMessage);
            Cursor = crDefault;
            ClearHoverLink();
            return;
        default:
            break;
    }
    TScrollingWinControl::Dispatch(AMessage);
}

// ---------------------------------------------------------------- selection

void TVXCustomHTMLViewer::ClearSelection() {
    // Hover is dropped with the selection, as a layout starts with this call. Nothing is repainted
    // here: the caller must refresh.
    FAnchor.reset();
    FTextInfos.Clear();
    FHoverLink = nullptr;
    FHoverControl = nullptr;
}

void TVXCustomHTMLViewer::SelectAll() {
    if (!FDocument->DocumentReady()) return;
    ClearSelection();
    // Pieces get their places only from a painting, and the band's painting
    // stops at its bottom: the whole document is painted once with nothing
    // drawn (a band far outside it), for the selection, before the band is
    // drawn again.
    {
        constexpr int kLoin = -kCoordonneeMaxDessin;
        THoteCanvas hote(*FZone->CanvasDessin());
        THoteVisible rien(hote, {kLoin, kLoin, kLoin, kLoin});
        const TPretHote prete(*FDocument, rien);
        TypeDrawErrors erreurs;
        // Uses the width of the current layout, so the rectangles found are the ones shown on
        // screen.
        FDocument->Draw({0, 0, FLargeurDisposition, kCoordonneeMaxDessin / 2},
                        GetDrawOptions(false), erreurs);
    }
    // The end is at least one row below the start, so ConstruireSelection takes (0, 0) as the
    // upper point even for a document of zero height.
    ConstruireSelection(*FDocument, {0, 0}, {Width(), std::max(FHauteurDocument, 1)}, Width(),
                        FTextInfos);
    RedessinerDocument();
    RefreshView();
}

String TVXCustomHTMLViewer::GetSelectedText() const {
    return TexteSelection(FTextInfos);
}

TPoint TVXCustomHTMLViewer::VersDocument(TPoint APoint) const {
    // Only the vertical position is added, as the document has no horizontal scroll.
    return {APoint.X, APoint.Y + Decalage()};
}

}  // namespace vx
