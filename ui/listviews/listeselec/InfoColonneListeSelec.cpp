// The data cells, the creation line, the overlay and the end of an in-place
// edit of a selection list's column (its titles: InfoColonneListeSelecTitre.cpp;
// its grouping rows: InfoColonneListeSelecCumul.cpp).
#include "ui/listviews/listeselec/InfoColonneListeSelec.h"

#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/BoutonsCelluleSelec.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/PeintreCelluleSelec.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/window/Graphic.h"

namespace vx {

// Draws the data cells, creation-line cells and overlay of one content column, and ends its
// in-place edits. DessinerCellule turns grid coordinates into a data row, prepares the options and
// goes on to DessinerContenuCellule, which gathers the picture, text, document and glyph, then
// paints them through PeindreAvecMarges. The methods the grid calls here test for a missing
// content first; the private drawing helpers dereference it untested, so they may only run after
// that test.
TInfoColonneListeSelec::TInfoColonneListeSelec(TListeSelec* AListeSelec, const String& ANom,
                                               std::int32_t AColContenu, std::int32_t ALargeur,
                                               const String& ADefaultHintCelluleTitre,
                                               bool AEditable)
    : TAbstractInfoColonne(ANom, ALargeur, ADefaultHintCelluleTitre),
      FListeSelec(AListeSelec),
      FColContenu(AColContenu) {
    SetEditable(AEditable);
}

// Dereferences the list's engine without a test, so the list must already have its grid when a
// method that uses it runs.
TVelmontListe& TInfoColonneListeSelec::Grille() const {
    return *FListeSelec->GetMoteurListe();
}

// With the check option, grid column 0 gives -1 and grid column 1 gives 0; without it the number
// is unchanged, so no grid column from 0 up is taken for the check column.
std::int32_t TInfoColonneListeSelec::RangDeColonneGrille(std::int32_t ACol) const {
    return FListeSelec->AOption(cSelecAvecCheck) ? ACol - 1 : ACol;
}

TypeOptionsAffichageCellule TInfoColonneListeSelec::CreerOptions(std::int32_t ALigne,
                                                                 bool AFixedCell) const {
    TypeOptionsAffichageCellule options =
        TypeOptionsAffichageCellule::Create(&Grille(), ALigne, AFixedCell);
    // Set before the content is asked for its options, so the content can still choose another
    // alignment for one cell.
    if (FListeSelec->AOption(cSelecCentrer)) options.HAlign = taCenter;
    return options;
}

// With cSelecSansColorierSelection a selected row is drawn like the others.
bool TInfoColonneListeSelec::EstSelectionColoriee(TListKlxDrawState AState) const {
    return AState.Contient(gdSelected) && !FListeSelec->AOption(cSelecSansColorierSelection);
}

// --- Data cells -------------------------------------------------------------

void TInfoColonneListeSelec::DessinerCellule(std::int32_t ACol, std::int32_t ARow, TRect& ARect,
                                             TListKlxDrawState AState) {
    TContenuSelec* contenu = FListeSelec->GetContenu();
    TVelmontListe& grille = Grille();
    if (!contenu) {
        grille.FillStdCell(ARect, AState);
        return;
    }
    // With 2 fixed rows, grid row 5 is data row 3.
    const std::int32_t ligne = ARow - grille.FixedRows();
    // The check column leaves before any options are built: it has no content column to ask about.
    if (RangDeColonneGrille(ACol) == -1) {
        DessinerCaseCoche(ligne, ARect, false);
        return;
    }
    TypeOptionsAffichageCellule options = CreerOptions(ligne, AState.Contient(gdFixed));
    options.FEstSelectionne = EstSelectionColoriee(AState);
    // Stays true on the creation row, where the content is not asked for options and no merging is
    // worked out.
    bool dessine = true;
    // The column and the rectangle are local copies, so merging can change them for this drawing
    // while FColContenu and ARect stay as they were.
    std::int32_t colonne = FColContenu;
    TRect rect = ARect;
    if (!FListeSelec->EstLigneNouveau(ligne)) {
        // Filled in before the content is asked, so that it can take the editable state into
        // account; the merging comes after, because it works from the options the content has
        // completed.
        options.EstEditable =
            !AState.Contient(gdNotEditable) && FListeSelec->EstCelluleEditable(colonne, ligne);
        dessine = contenu->GetOptionsAffichageCellule(FListeSelec, colonne, ligne, options);
        FListeSelec->CalculerRectFusion(ligne, rect, colonne, options);
    }
    DessinerContenuCellule(colonne, ligne, rect, options, dessine);
}

void TInfoColonneListeSelec::DessinerContenuCellule(std::int32_t AColonne, std::int32_t ALigne,
                                                    TRect ARect,
                                                    const TypeOptionsAffichageCellule& AOptions,
                                                    bool ADessine) {
    TContenuSelec& contenu = *FListeSelec->GetContenu();
    TVelmontListe& grille = Grille();
    TContenuCelluleSelec cellule;
    // Must come before LireContenuCellule, which reads OptionsImage to decide whether the text is
    // wanted.
    cellule.Image = contenu.GetImageCellule(FListeSelec, AColonne, ALigne, cellule.OptionsImage);
    // A picture is enough to have the cell painted, even when the content answered that there is
    // nothing to draw.
    const bool avecContenu = ADessine || cellule.Image;
    if (avecContenu) LireContenuCellule(AColonne, ALigne, AOptions, cellule);
    // The background is filled and the buttons declared on the full rectangle, before any margin
    // narrows it.
    if (!AOptions.FBoutonsCellule.empty()) {
        grille.FillStdCell(ARect, AOptions.GetState());
        DeclarerBoutonsCellule(*this, AOptions.FBoutonsCellule, AColonne, ALigne, ARect);
    }
    if (avecContenu)
        PeindreAvecMarges(AColonne, ALigne, ARect, AOptions, cellule);
    else
        grille.FillStdCell(ARect, AOptions.GetState());
    // Comes last so that the content's own drawing lies on top, for an empty cell too, and it
    // receives the full rectangle rather than the narrowed one.
    contenu.DessinerCellulePersonnalise(FListeSelec, AColonne, ALigne, AOptions, GetCanvas(),
                                        ARect);
}

void TInfoColonneListeSelec::LireContenuCellule(std::int32_t AColonne, std::int32_t ALigne,
                                                const TypeOptionsAffichageCellule& AOptions,
                                                TContenuCelluleSelec& ACellule) {
    TContenuSelec& contenu = *FListeSelec->GetContenu();
    // A picture that stands for its text shows alone; the export still
    // gets the text.
    if (!ACellule.OptionsImage.TextePourExportCSVUniquement || Grille().EstCanvasExport())
        ACellule.Texte = contenu.GetTexteCellule(FListeSelec, AColonne, ALigne);
    // Both the cell's options and the list must ask for HTML; otherwise the document is not
    // requested and the cell relies on its text.
    if (AOptions.FAfficherEnHtml && FListeSelec->AOption(cSelecAvecDocumentHtml))
        ACellule.Document = contenu.GetDocumentHtmlCellule(FListeSelec, AColonne, ALigne);
    ACellule.Glyphe =
        contenu.GetInfoCharCellule(FListeSelec, AColonne, ALigne, ACellule.OptionsGlyphe);
}

void TInfoColonneListeSelec::PeindreAvecMarges(std::int32_t AColonne, std::int32_t ALigne,
                                               const TRect& ARect,
                                               const TypeOptionsAffichageCellule& AOptions,
                                               const TContenuCelluleSelec& ACellule) {
    TVelmontListe& grille = Grille();
    TRect rect = ARect;
    if (AOptions.Indentation > 0 || AOptions.MargeGauche > 0 || AOptions.MargeDroite > 0) {
        // The margins keep the cell's background.
        PeindreCelluleSelec(*FListeSelec, AColonne, ALigne, ARect, AOptions, {});
        // The indentation is a level, not a width: Indentation 2 asks the grid for the width of a
        // level built from 2 and 3.
        if (AOptions.Indentation > 0)
            rect.Left += grille.GetLargeurCumul(TypeInfoCumul::CreateLevel(
                false, AOptions.Indentation, AOptions.Indentation + 1, dcLigne));
        // The margins are applied as they come, without DPI scaling: a cell from 0 to 100 with
        // margins 4 and 6 and no indentation leaves 4 to 94 for the content.
        rect.Left += AOptions.MargeGauche;
        rect.Right -= AOptions.MargeDroite;
    }
    if (ACellule.Image) {
        if (ACellule.OptionsImage.HAlign == taLeftJustify) {
            // A left-aligned picture is kept off the edge by a narrow strip, painted without
            // content so that it still shows the cell's background.
            const std::int32_t bande = VXDPI::ValeurSelonDPI(2);
            PeindreCelluleSelec(*FListeSelec, AColonne, ALigne,
                                TRect{rect.Left, rect.Top, rect.Left + bande, rect.Bottom},
                                AOptions, {});
            rect.Left += bande;
        }
        // Overwritten by each picture drawn, not kept at the widest; a cell without a picture
        // leaves it alone. At 96 DPI a picture 16 wide gives 24.
        FMargeLargeurMaxCol = ACellule.Image->Width() + VXDPI::ValeurSelonDPI(8);
    }
    PeindreCelluleSelec(*FListeSelec, AColonne, ALigne, rect, AOptions, ACellule);
}

// --- The creation line ------------------------------------------------------

void TInfoColonneListeSelec::DessinerCelluleCreation(std::int32_t ACol, std::int32_t ARow,
                                                     TRect& ARect, TListKlxDrawState AState) {
    TContenuSelec* contenu = FListeSelec->GetContenu();
    TVelmontListe& grille = Grille();
    if (!contenu) {
        grille.FillStdCell(ARect, AState);
        return;
    }
    // The check column has no box on the creation line.
    if (RangDeColonneGrille(ACol) == -1) return;
    // Only the text is asked for here, without display options, so the cell is left-aligned even
    // in a list with cSelecCentrer.
    const String texte =
        contenu->GetTexteCellule(FListeSelec, FColContenu, ARow - grille.FixedRows());
    grille.DrawStdCell(ARect, texte, {}, taLeftJustify, {}, TColor(0), bsSolid, vaCenter, -1);
}

// --- Overlay ----------------------------------------------------------------

void TInfoColonneListeSelec::DessinerCelluleOverlay(std::int32_t ACol, std::int32_t ARow,
                                                    const TRect& ARect, TCanvas* ACanvasOverlay,
                                                    bool ASurLigneCreation, bool& ARefresh) {
    (void)ACol;
    TContenuSelec* contenu = FListeSelec->GetContenu();
    // Without content ARefresh keeps the value the caller gave it.
    if (!contenu) return;
    contenu->DessinerCelluleOverlay(FListeSelec, FColContenu, ARow - Grille().FixedRows(), ARect,
                                    ACanvasOverlay, ASurLigneCreation, ARefresh);
}

// --- End of an in-place edit ------------------------------------------------

void TInfoColonneListeSelec::AppliquerProcedureEdition(std::int32_t ACol, std::int32_t ARow,
                                                       TypeToucheDeValidation& AToucheFinale,
                                                       bool& AContinuerEdition) {
    // Both results are set first, so that the early return below ends the edit with no final key.
    AToucheFinale = tvAucune;
    AContinuerEdition = false;
    if (!FListeSelec->GetContenu()) return;
    std::int32_t ligne = ARow - Grille().FixedRows();
    FListeSelec->GetRectCelluleVisible(ACol, ARow);
    // SaisirCelluleCreation runs in every case; the other conditions count only once it has
    // returned true.
    if (FListeSelec->EstLigneNouveau(ligne)) {
        // The entry goes on to the next creation column, or round again
        // when the list creates row after row.
        AContinuerEdition = FListeSelec->SaisirCelluleCreation(FColContenu, false) &&
                            (FListeSelec->AOption(cSelecItererCreation) ||
                             !FListeSelec->EstDerniereColonneCreation(FColContenu));
        AToucheFinale = AContinuerEdition ? tvRetour : tvAucune;
        return;
    }
    // The content may re-sort the edited row. Onto the next row the entry
    // simply goes on there; further down, the row is followed and edited
    // again; moved up, the edit is taken again where it was.
    for (;;) {
        // Each turn compares the row before and after ModifierCellule, which updates ligne.
        // Starting from row 5: 5 ends the loop, and 6 ends it with the entry going on if the value
        // was stored; 9 is refreshed and edited again at 9; 3 puts ligne back to 5 for another
        // edit. The loop therefore ends only when the row stays put or moves down by exactly one.
        const std::int32_t ancienne = ligne;
        const bool stocke = FListeSelec->ModifierCellule(ligne, FColContenu, false);
        AContinuerEdition = stocke && ligne == ancienne + 1;
        if (ligne > ancienne + 1) {
            FListeSelec->SetEtatsCoches({ligne}, {});
            FListeSelec->Actualiser(true);
        } else if (ligne < ancienne) {
            ligne = ancienne;
        } else {
            break;
        }
    }
    // Uses ligne as the loop left it, which may no longer be the row where the edit began.
    FListeSelec->AjusterHauteurLigne(ligne, false, true);
    // In a grid with AvecModification, double-click validation is off while the entry goes on, and
    // stays off in a list that does not colour its selection.
    if (Grille().KlxOptions().Contient(AvecModification))
        FListeSelec->SetDoubleClicValidant(!AContinuerEdition &&
                                           !FListeSelec->AOption(cSelecSansColorierSelection));
    FListeSelec->SurChangementCoches(true, true);
    AToucheFinale = AContinuerEdition ? tvRetour : tvAucune;
}

}  // namespace vx
