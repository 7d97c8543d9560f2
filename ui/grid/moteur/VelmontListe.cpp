// The engine's life cycle, its dimensions and extents, its update bracket,
// its canvases and the virtual operations that tell the panel.

#include "ui/grid/moteur/VelmontListe.h"

#include <algorithm>

#include "foundation/objects/ErreurAbandonnee.h"
#include "ui/controls/glisser/DragControlVelmont.h"
#include "ui/controls/listes/VXListBox.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/html/DrawHTML.h"
#include "ui/lists/CanvasExportCSV.h"
#include "ui/window/Dpi.h"
#include "ui/window/ListeImages.h"

namespace vx {

namespace {

constexpr std::int32_t kColCountParDefaut = 5;
constexpr std::int32_t kRowCountParDefaut = 5;
constexpr std::int32_t kDefaultColWidth = 64;
constexpr std::int32_t kDefaultMinColWidth = 5;
constexpr std::int32_t kMargeBrisure = 5;
constexpr TColor kCouleurLignes{0xD8D8D8};
constexpr TCursor kHintCursorParDefaut = 2;

// Paints again after an owner's callback, however the callback ends:
// painting is suspended meanwhile.
class TPeintureSuspendue {
public:
    TPeintureSuspendue(TVelmontListe& AGrille, bool& ADrapeau)
        : FGrille(AGrille), FDrapeau(ADrapeau) {
        FDrapeau = true;
    }
    ~TPeintureSuspendue() {
        FDrapeau = false;
        FGrille.Invalidate();
    }
    TPeintureSuspendue(const TPeintureSuspendue&) = delete;
    TPeintureSuspendue& operator=(const TPeintureSuspendue&) = delete;

private:
    TVelmontListe& FGrille;
    bool& FDrapeau;
};

}  // namespace

// --- Nested types -----------------------------------------------------------

bool TVelmontListe::TGridCellsSelection::ContainsY(std::int32_t AY) const {
    return std::any_of(begin(), end(), [AY](const TListCoord& c) { return c.Y == AY; });
}

bool TVelmontListe::TGridCellsSelection::Contains(const TListCoord& AListCoord) const {
    return std::find(begin(), end(), AListCoord) != end();
}

TVelmontListe::TypeDrawHint TVelmontListe::TypeDrawHint::CreateHint(const String& AText,
                                                                    const TRect& ARect,
                                                                    bool APicto) {
    TypeDrawHint hint;
    hint.FTexte = AText;
    hint.FRect = ARect;
    hint.FPicto = APicto;
    return hint;
}

// --- Life cycle -------------------------------------------------------------

TVelmontListe* TVelmontListe::CreateListe(IPanneauGrille* AListe) {
    return new TVelmontListe(AListe);
}

TVelmontListe::TVelmontListe(IPanneauGrille* AListe)
    : TCustomControl(AListe->ControlePanneau()), FListe(AListe) {
    FHintCursor = kHintCursorParDefaut;
    FNormalCursor = Cursor;
    FRapportZoomTexte = 1.0;
    FRapportZoomCellule = 1.0;

    FImagesDrag = std::make_unique<TImageList>(0, 0);
    // The back buffer is filled before anything is drawn on it: held
    // premultiplied, its fills, texts and its copy to the window need no
    // conversion.
    FBitmap.SetPremultiplie(true);

    const TColor fond = VXJeuxCouleurs::CouleurFond();
    FFixedColor = fond;
    SetColor(fond);
    FCouleurFond = fond;
    FCouleurLignes = kCouleurLignes;
    FCouleurLignesFixes = kCouleurLignes;
    FClicDroitSelectionne = true;

    FColCount = kColCountParDefaut;
    FRowCount = kRowCountParDefaut;
    FFixedCols = 1;
    FFixedRows = 1;
    FGridLineWidth = 1;
    FKlxOptions = kKlxOptionsDefaut;

    FColonnesOrdreCreation = std::make_unique<TTableInfoColonneOrdreCreation>();
    FColonnesOrdonnees = std::make_unique<TTableInfoColonneOrdonnee>();
    FColonnesVisibles = std::make_unique<TTableInfoColonneOrdonnee>();
    FCelluleSurvolDrag = {-1, -1};
    FCelluleSourceDrag = {-1, -1};
    FRestaurationSelectionFaite = false;

    FOptions = kListOptionsDefaut;
    FDefaultMinColWidth = kDefaultMinColWidth;
    FDefaultColWidth = kDefaultColWidth;
    FMargeBrisure = kMargeBrisure;
    TabStop = true;
    FEditable = true;
    FZoomAutorise = true;

    AppliquerJeuCouleurs(VXJeuxCouleurs::JeuNeutre());

    SetBounds(Left(), Top(), FColCount * FDefaultColWidth, FRowCount * FDefaultRowHeight);
    MesurerCaractere();
    InitTopLeft();
}

TVelmontListe::~TVelmontListe() {
    // csDestroying from the start: the operations run below (InitTopLeft,
    // the timers) know that the control goes.
    Destroying();
    // The drag manager must not keep a source that is gone; the drag is
    // abandoned, not dropped (no deletion by a grid that goes).
    if (FObjetDrag && Glisser().DragObject() == FObjetDrag) {
        FObjetDrag = nullptr;
        try {
            Glisser().EndDrag(false);
        } catch (...) {
            AbandonnerErreur(u"TVelmontListe.EndDrag");
        }
    }
    if (FListe) FListe->MasquerMessageTransitoire();
    ArreterTimer(kTimerMessage);
    // The layout is saved while every column and width is still there. A
    // store that refuses must not stop the grid from going.
    if (FPersistanceColonnes) {
        try {
            SauverDispositionColonnes();
        } catch (...) {
            AbandonnerErreur(u"TVelmontListe.SauverDispositionColonnes");
        }
        FPersistanceColonnes = nullptr;
    }
    SetInterfaceur(nullptr);
    // The drawn controls go before the columns: a title button may reach its
    // column while it goes, and a column going then finds its buttons
    // already given back. The other members free themselves.
    FDrawControls.clear();
    ViderColonnes();
}

void TVelmontListe::MesurerCaractere() {
    TCanvas& canvas = FBitmap.Canvas();
    canvas.Font = Font();
    const TPoint taille = canvas.TextExtent(u"0");
    FLargeurCaractere = taille.X;
    FHauteurCaractere = taille.Y;
}

void TVelmontListe::Dispatch(TMessage& AMessage) {
    if (AMessage.Msg == WM_TIMER) {
        TraiterTimer(static_cast<std::uintptr_t>(AMessage.WParam));
        return;
    }
    if (AMessage.Msg == kMessageDebutDrag) {
        TraiterDebutDragHors();
        return;
    }
    if (AMessage.Msg == kMessageAjusterColonne) {
        AjusterColonneDoubleClic(static_cast<std::int32_t>(AMessage.WParam),
                                 static_cast<std::int32_t>(AMessage.LParam));
        return;
    }
    if (TraiterMessageFenetre(AMessage)) return;
    TCustomControl::Dispatch(AMessage);
    // The character extent sizes the feedback's triangles and dashes and the
    // title buttons: it follows the font, which a parent or a change of
    // resolution may give after construction.
    if (AMessage.Msg == CM_FONTCHANGED) MesurerCaractere();
    if (AMessage.Msg == CM_CONTROLCHANGE)
        ControleChange(reinterpret_cast<TControl*>(AMessage.WParam), AMessage.LParam != 0);
}

// --- Dimensions -------------------------------------------------------------
// (The setters are in VelmontListeDimensions.cpp.)

void TVelmontListe::ChangeSize(std::int32_t ANewColCount, std::int32_t ANewRowCount,
                               bool ARestoreSelection) {
    const bool lignesChangent = ANewRowCount != FRowCount;
    // The selection is taken by keys while the rows are still the old ones.
    // A change of the column count alone (a column added) reloads no row:
    // it must neither spend a memo a source took before changing its rows
    // nor move the selection.
    const bool seulementColonnes = !lignesChangent && ANewColCount != FColCount;
    const bool garderSelection = ARestoreSelection && !seulementColonnes;
    if (garderSelection) MemoriserSelection();
    FCellulesColonne.clear();
    FListe->NotifierSelectionTableur();

    // The level-1 heights go back to the rows they were captured for.
    if (lignesChangent) ReinitialiserZoom();
    auto redimensionnerEtendues = [this] {
        if (!FColWidths.empty()) UpdateExtents(FColWidths, FColCount, FDefaultColWidth);
        if (!FRowHeights.empty()) UpdateExtents(FRowHeights, FRowCount, FDefaultRowHeight);
        OublierLignesMontrees();
        Invalidate();
        SynchroniserZonesFixes();
        FListe->RedimensionnerZonesFixes();
    };
    // Counts no block could hold are refused as the blocks would refuse
    // them, block or not.
    if (ANewColCount < 0 || ANewRowCount < 0)
        throw EInvalidListOperation(Etendues_RS_TropSupprimees);
    if (ANewColCount > kMaxEtendues || ANewRowCount > kMaxEtendues)
        throw EInvalidListOperation(Etendues_RS_GrilleTropGrande);
    const std::int32_t ancienColCount = FColCount;
    const std::int32_t ancienRowCount = FRowCount;
    const std::int32_t ancienFixedCols = FFixedCols;
    const std::int32_t ancienFixedRows = FFixedRows;
    try {
        FColCount = ANewColCount;
        FRowCount = ANewRowCount;
        if (FFixedCols > ANewColCount) FFixedCols = ANewColCount;
        if (lignesChangent) RowCountChanging();
        if (FFixedRows > ANewRowCount) FFixedRows = ANewRowCount;
        redimensionnerEtendues();
        if (lignesChangent) RowCountChanged();
    } catch (...) {
        // A block or the panel refused: the blocks were sized for the new
        // counts, or not at all, and sizing them for the old ones gives
        // back what was there. A failure of this second sizing replaces
        // the first one.
        FColCount = ancienColCount;
        FRowCount = ancienRowCount;
        FFixedCols = ancienFixedCols;
        FFixedRows = ancienFixedRows;
        redimensionnerEtendues();
        throw;
    }
    // After the counts: what the panel does for its search (a relaunch, a
    // closing) sees the rows as they are now.
    FListe->ContenuChange(FInterfaceur != nullptr, !lignesChangent);
    if (garderSelection) RestaurerSelectionApresRechargement();
    Invalidate();
}

void TVelmontListe::ChangeScale(int AM, int AD) {
    ChangeScale(AM, AD, true);
}

void TVelmontListe::ChangeScale(int AM, int AD, bool /*AIsDpiChange*/) {
    TCustomControl::ChangeScale(AM, AD);
    if (AM == AD || AM <= 0 || AD <= 0) return;
    // The font follows the resolution, and with it the extent of "0".
    MesurerCaractere();
    TVerrouMaj verrou(*this);
    auto echelle = [AM, AD](std::int32_t AValeur) { return MulDiv(AValeur, AM, AD); };
    if (!FOptions.Contient(goRowSizing)) {
        ReinitialiserZoom();
        for (std::size_t i = 1; i < FRowHeights.size(); ++i)
            FRowHeights[i] = echelle(FRowHeights[i]);
        OublierLignesMontrees();
        FDefaultRowHeight = echelle(FDefaultRowHeight);
        FHauteurTitre = echelle(FHauteurTitre);
        FHauteurTitreSecondaire = echelle(FHauteurTitreSecondaire);
        FMargeBrisure = echelle(FMargeBrisure);
        FMajEnAttente |= kMajHauteurs;
    }
    if (FOptions.Contient(goColSizing)) {
        // The user sizes the columns: those the user never sized take their
        // default width at the new resolution, the others keep theirs.
        for (std::int32_t c = 0; c < FColonnesVisibles->Count(); ++c) {
            TAbstractInfoColonne* colonne = FColonnesVisibles->Items(c);
            if (colonne->LargeurLuePersistance()) continue;
            colonne->Largeur = colonne->LargeurDefaultAuDPI();
            if (c < FColCount) SetColWidth(c, colonne->Largeur);
        }
    } else {
        for (std::size_t i = 1; i < FColWidths.size(); ++i) FColWidths[i] = echelle(FColWidths[i]);
        FDefaultColWidth = echelle(FDefaultColWidth);
        FMajEnAttente |= kMajLargeurs;
    }
    FEchelleAppliquee = true;
}

// --- Update bracket ---------------------------------------------------------

void TVelmontListe::DebutMaj() {
    // What was pending before the outermost lock is not this bracket's.
    if (FNiveauMaj++ == 0) {
        FMajBloquee = true;
        FMajEnAttente = 0;
    }
}

void TVelmontListe::FinMaj() {
    if (FNiveauMaj == 0) return;
    if (--FNiveauMaj > 0) return;
    FMajBloquee = false;
    // Cleared before anything runs, so that an action that raises leaves
    // no stale bit for the next bracket.
    const std::uint8_t enAttente = FMajEnAttente;
    FMajEnAttente = 0;
    // The grid's widths go to the descriptors before the columns are laid
    // out again from the descriptors; heights are independent of both.
    if (enAttente & kMajLargeurs) RecopierLargeurs();
    if (enAttente & kMajHauteurs) RowHeightsChanged();
    if (enAttente & kMajColonnes) AppliquerColonnes();
    Invalidate();
}

// --- Canvases ---------------------------------------------------------------

TCanvas* TVelmontListe::GetCanvasControle() {
    return &CanvasFenetre();
}

TCanvas* TVelmontListe::GetCanvasDessin() {
    if (FCanvasExport) return FCanvasExport;
    if (FCanvasAlternatif) return FCanvasAlternatif;
    return &FBitmap.Canvas();
}

// --- Data source and column store -------------------------------------------

void TVelmontListe::SetPersistanceColonnes(RefPtr<IPersistanceColonnes> APersistance) {
    FPersistanceColonnes = std::move(APersistance);
}

// SetInterfaceur and SauverDispositionColonnes: VelmontListeSource.cpp.

// --- Virtual operations -----------------------------------------------------

void TVelmontListe::DropInfos(TDragControlVelmont* ADragObject, TDropTargetInfo AInfo) {
    TListCoord source = FCelluleSourceDrag;
    if (ADragObject)
        if (auto* autre = dynamic_cast<TVelmontListe*>(ADragObject->Control))
            source = autre->CelluleSourceDrag();
    FListe->DoDropInfos(ADragObject, AInfo, source, FCelluleSurvolDrag);
}

void TVelmontListe::DragInfos(TDragControlVelmont* ADragObject, TDragState AState) {
    FListe->DoDragInfos(ADragObject, AState, FCelluleSourceDrag, FCelluleSurvolDrag);
}

bool TVelmontListe::SelectCell(std::int32_t ACol, std::int32_t ARow) {
    bool accepte = true;
    FListe->DoSelectCell(ACol, ARow, accepte);
    return accepte;
}

void TVelmontListe::TopLeftChanged() {
    FListe->DoTopLeftChanged();
}

void TVelmontListe::RowCountChanging() {
    FListe->DoRowCountChanging();
}

void TVelmontListe::RowCountChanged() {
    FListe->DoRowCountChanged();
}

void TVelmontListe::TopLeftChanging(TListCoord AOld, TListCoord ANew) {
    FListe->DoPreTopLeftChanged(AOld, ANew);
}

bool TVelmontListe::AvecEditionOuCreation() {
    return FKlxOptions.Contient(AvecCreation) || FKlxOptions.Contient(AvecModification);
}

void TVelmontListe::Creation() {
    FListe->DoCreation();
}

void TVelmontListe::Modification() {
    TPeintureSuspendue suspendue(*this, FPeintureSuspendue);
    FListe->DoModification();
}

void TVelmontListe::Suppression() {
    {
        TPeintureSuspendue suspendue(*this, FPeintureSuspendue);
        FListe->DoSuppression();
    }
    VXControlsUtils::EssayerDonnerFocus(this);
}

bool TVelmontListe::PeutTraiterTouche(WORD /*AKey*/, TShiftState /*AShift*/) {
    return true;
}

void TVelmontListe::RowHeightsChanged() {
    FListe->DoRowHeightsChanged();
}

}  // namespace vx
