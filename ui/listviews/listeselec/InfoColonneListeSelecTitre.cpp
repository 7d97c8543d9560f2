// A selection list column's title cells, and the check-box cell of the
// check column (data rows, grouping rows and the general box of the title).
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/listviews/listeselec/BoutonsCelluleSelec.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/InfoColonneListeSelec.h"
#include "ui/listviews/listeselec/OptionsAffichageCellule.h"
#include "ui/listviews/listeselec/PeintreCelluleSelec.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

namespace {

// How the grid's title painter places a title's picture against its text.
constexpr TPicTextPosition kPositionImageTitre = ptpCenterPicRightTxt;

// The run of merged columns that holds ACellule, or ACellule itself.
TRect RectFusionTitre(TListeSelec& AListe, const TypeOptionsAffichageTitre& AOptions,
                      const TRect& ACellule) {
    const std::int32_t creation = AListe.AOption(cSelecAvecLigneNouveau) ? 1 : 0;
    TRect rect = ACellule;
    std::int32_t premiere = 0;
    AListe.TrouverFusionContenant(AOptions.FColsContenuFusion, AOptions.FTopRowFusion - creation,
                                  AOptions.FBottomRowFusion - creation, rect, premiere);
    return rect;
}

// The title's background over ARect. The grid's filler sets the title
// font of its own texts; what is drawn over the background keeps the font
// the paint loop chose for every title.
void RemplirFondTitre(TVelmontListe& AGrille, TCanvas& ACanvas, const TRect& ARect) {
    const TColor couleur = ACanvas.Font.Color();
    const TFontStyles styles = ACanvas.Font.Style();
    AGrille.DrawTitleExt(ARect, String());
    ACanvas.Font.SetColor(couleur);
    ACanvas.Font.SetStyle(styles);
}

}  // namespace

std::int32_t TInfoColonneListeSelec::LigneTitre(std::int32_t ARow) const {
    // Title rows count upwards from the data: -1 is the row nearest to it,
    // whether or not the creation line stands between them.
    const std::int32_t creation = FListeSelec->AOption(cSelecAvecLigneNouveau) ? 1 : 0;
    return ARow - Grille().FixedRows() + creation;
}

std::int32_t TInfoColonneListeSelec::NombreLignesTitre() const {
    const std::int32_t creation = FListeSelec->AOption(cSelecAvecLigneNouveau) ? 1 : 0;
    return Grille().FixedRows() - creation;
}

void TInfoColonneListeSelec::DessinerCelluleTitre(std::int32_t ACol, std::int32_t ARow,
                                                  TRect& ARect, TListKlxDrawState AState) {
    (void)AState;
    TContenuSelec* contenu = FListeSelec->GetContenu();
    TVelmontListe& grille = Grille();
    if (!contenu) {
        grille.DrawTitleExt(ARect, String());
        return;
    }
    const std::int32_t titre = LigneTitre(ARow);
    if (RangDeColonneGrille(ACol) == -1) {
        DessinerCaseCoche(titre, ARect, true);
        return;
    }
    TypeOptionsAffichageTitre options = TypeOptionsAffichageTitre::Create();
    TypeOptionsAffichageImageCellule optionsImage = TypeOptionsAffichageImageCellule::Create();
    TGraphic* image = contenu->GetImageTitre(FListeSelec, FColContenu, titre, optionsImage);
    const bool dessine =
        contenu->GetOptionsAffichageTitre(FListeSelec, titre, FColContenu, options);
    if (!dessine && !image) return;
    const String texte = contenu->GetTitreColonne(FListeSelec, FColContenu, titre);
    const String court = contenu->GetTitreCourtColonne(FListeSelec, FColContenu, titre);
    const TypeInfoChar glyphe = contenu->GetInfoCharTitre(FListeSelec, FColContenu, titre);
    TRect rect = options.FCelluleFusionnee ? RectFusionTitre(*FListeSelec, options, ARect) : ARect;
    // A merged title is one cell, drawn whole by each of its columns and
    // each of its title rows: the paint loop filled every cell's own
    // background, between the grid's column and row lines, and may fill a
    // later cell's after this one drew (the column cut by the client's edge
    // comes last, the lower title row after the upper). So the span gets
    // its background again before its content, over the lines inside it;
    // whichever cell is painted last leaves it whole.
    const bool fusionne = rect.Left != ARect.Left || rect.Right != ARect.Right ||
                          rect.Top != ARect.Top || rect.Bottom != ARect.Bottom;
    if (fusionne || !options.FBoutonsCellule.empty()) RemplirFondTitre(grille, *GetCanvas(), rect);
    if (!options.FBoutonsCellule.empty())
        DeclarerBoutonsCellule(*this, options.FBoutonsCellule, FColContenu, titre, rect);
    image = ImageTitreSelec(grille, rect, image, optionsImage, texte);
    if (glyphe.Initialized())
        grille.DrawOrnafontTitle(rect, glyphe, kPositionImageTitre, String(), String());
    else if (image)
        grille.DrawPicTitle(rect, image, kPositionImageTitre, texte, court);
    else if (options.FAfficherCoche)
        grille.DrawStdCocheTitle(rect, options.FEtatCocheSelec);
    else
        DessinerTitre(rect, texte, court);
    FListeSelec->DessinerTitreContenu(titre, FColContenu, GetCanvas(), rect);
}

// --- The check-box cell -----------------------------------------------------

void TInfoColonneListeSelec::DessinerCaseCoche(std::int32_t ALigne, const TRect& ARect,
                                               bool ATitre) {
    TContenuSelec& contenu = *FListeSelec->GetContenu();
    TVelmontListe& grille = Grille();
    TRect rect = ARect;
    if (ATitre) {
        if (FListeSelec->AOption(cSelecSansCocheGenerale)) return;
        // Over several title rows the general box stands once, across the
        // whole title, drawn by the row nearest to the data.
        if (NombreLignesTitre() > 1) {
            if (ALigne != -1) return;
            rect.Top = grille.CellRect(0, 0, false).Top;
        }
    } else if (FListeSelec->EstLigneNouveau(ALigne)) {
        return;
    }
    const std::int32_t ligne = ATitre ? -1 : ALigne;
    const TypeEtatCoche etat = FListeSelec->GetEtatCoche(ligne);
    TypeOptionsAffichageCellule options =
        TypeOptionsAffichageCellule::Create(&grille, ligne, false);
    const TLignesSelec colonnes = FListeSelec->GetColonnes();
    if (!ATitre && !colonnes.empty())
        contenu.GetOptionsAffichageCellule(FListeSelec, colonnes.front(), ligne, options);
    grille.DrawStdCoche(rect, csPasDeCoche, false);
    if (!contenu.AvecCoche(ligne)) return;
    if (!contenu.DessinerCochePersonnalisee(FListeSelec, ligne, rect, etat, GetCanvas())) return;
    const bool petite = !ATitre && options.FTypeCellule != caa_Cumul &&
                        !contenu.EstLigneCumul(FListeSelec, ligne) &&
                        !contenu.AvecGrandeCoche(ligne);
    const bool inactive = !FListeSelec->Enabled() || FListeSelec->AOption(cSelecLectureSeule) ||
                          !contenu.EstCocheModifiable(ligne);
    FListeSelec->DessinerCoche(rect, etat, petite, inactive, ATitre);
}

}  // namespace vx
