// A selection list column's part in grouping rows: what it tells the grid
// of a grouping row (CompleterInfosCumul), and how it draws its cell there.
#include <algorithm>
#include <memory>

#include "ui/grid/moteur/VelmontListe.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/InfoColonneListeSelec.h"
#include "ui/listviews/listeselec/PeintreCelluleSelec.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

namespace {

// Describes a grouping row to the grid and draws this column's cell in it. CompleterInfosCumul
// lets the content adjust the options, then returns the grouping infos and, unless the drawing
// kind is a custom one, the text and a cell built by CelluleSpecialisee. DessinerCumulPersonnalise
// asks the content for the options again, as they are not kept between the two calls, and ends in
// the same DessinerContenuCellule as data cells. Both turn the group number into a row first and
// treat the check column apart.
bool Contient(const std::vector<std::int32_t>& AColonnes, std::int32_t AColonne) {
    return std::find(AColonnes.begin(), AColonnes.end(), AColonne) != AColonnes.end();
}

// The specialised cell of a grouping row drawn by the grid itself: the
// glyph, the aligned text or the HTML the content gave.
TypeInfosCell CelluleSpecialisee(TListeSelec& AListe, const TypeOptionsAffichageCellule& AOptions,
                                 const TContenuCelluleSelec& ACellule,
                                 const TypeInfosCell& ADefaut) {
    TypeInfosCell cellule = ADefaut;
    // The order of the tests is the priority: a glyph wins over HTML and takes the text along with
    // it.
    if (ACellule.Glyphe.Initialized()) {
        cellule = TypeInfosCell::CreateOrnafontInfos(ACellule.Glyphe, ACellule.OptionsGlyphe.HAlign,
                                                     ACellule.OptionsGlyphe.VAlign, ACellule.Texte,
                                                     AOptions.HAlign);
    } else if (!AOptions.FAfficherEnHtml || AOptions.FConserverFondCelluleHtml) {
        // Left-aligned text, or text with a right margin, keeps ADefaut: centred with margin 0
        // makes a standard cell, centred with margin 5 does not.
        if (AOptions.HAlign != taLeftJustify && AOptions.MargeDroite == 0)
            cellule = TypeInfosCell::CreateStd(ACellule.Texte, AOptions.HAlign, u"");
    } else if (ACellule.Document && AListe.AOption(cSelecAvecDocumentHtml)) {
        // The document stays its owner's.
        cellule = TypeInfosCell::CreateHtmlCache(
            std::shared_ptr<THtmlDocument>(ACellule.Document, [](THtmlDocument*) {}));
    } else {
        // Reached when HTML is wanted but there is no document to use; the text itself is then
        // taken as the HTML.
        cellule = TypeInfosCell::CreateHtmlStd(ACellule.Texte);
    }
    // Applied to whichever cell was chosen, ADefaut included.
    cellule.SetFontStyle(AOptions.FontStyles);
    return cellule;
}

}  // namespace

// Goes by the column's name because the grouping calls receive no grid column, which
// RangDeColonneGrille would need.
bool TInfoColonneListeSelec::EstColonneCoche() const {
    return Nom == TListeSelec::kNomColonneCoche;
}

bool TInfoColonneListeSelec::CompleterInfosCumul(std::uint32_t ANumero, TypeInfoCumul& AInfosCumul,
                                                 TypeInfosCell& ASpecialiserCell) {
    TContenuSelec* contenu = FListeSelec->GetContenu();
    if (!contenu) return true;
    std::int32_t ligne = 0;
    contenu->NumeroEnLigne(ANumero, ligne);
    TypeOptionsAffichageCellule options = CreerOptions(ligne, false);
    if (AInfosCumul.FLevel > 0) options.InitCumul(AInfosCumul.FLevel, false);
    // What the grid passed in becomes the starting point that the content may alter.
    options.InfosCumul = AInfosCumul;
    options.SpecialiserCell = ASpecialiserCell;
    // CreerOptions has already centred, but InitCumul may have run on the options since, so the
    // centring is set again.
    if (FListeSelec->AOption(cSelecCentrer)) options.HAlign = taCenter;
    if (FListeSelec->AOption(cSelecAvecCheck)) {
        // The check column keeps its box: the row is drawn from the first
        // data column on.
        TypeInfoCumul& cumul = options.InfosCumul;
        // A custom kind also means that no text or specialised cell is returned further down,
        // unless the content changes the kind again.
        if (cumul.DessinCumul == dcLigne) cumul.DessinCumul = dcLigneCustom;
        if (cumul.DessinCumul == dcCellule) cumul.DessinCumul = dcCustom;
        cumul.CustomColIndex = 1;
        // Handed back at once because the check column returns just below, before the final copy.
        AInfosCumul = cumul;
    }
    if (EstColonneCoche()) {
        AInfosCumul.OptionsCumul.Inclure(ocEditable);
        return true;
    }
    // Read once, before the content fills the options, and used again below; ocEditable is only
    // ever added here, not removed.
    const bool editable = FListeSelec->EstCelluleEditable(FColContenu, ligne);
    options.EstEditable = editable;
    contenu->GetOptionsAffichageCellule(FListeSelec, FColContenu, ligne, options);
    // A content that leaves the article number at 0 gets the group's own number.
    if (options.InfosCumul.NumeroArticle == 0) options.InfosCumul.NumeroArticle = ANumero;
    AInfosCumul = options.InfosCumul;
    if (editable) AInfosCumul.OptionsCumul.Inclure(ocEditable);
    // A whole-line kind is kept only if the content merges the entire line; otherwise it becomes
    // custom and skips the text and cell below.
    if (AInfosCumul.DessinCumul == dcLigne && !options.FusionLigneEntiere)
        AInfosCumul.DessinCumul = dcLigneCustom;
    ASpecialiserCell = options.SpecialiserCell;

    TContenuCelluleSelec cellule;
    // The picture itself is dropped: the call is made for OptionsImage, from which
    // LireContenuCellule decides whether to read the text.
    contenu->GetImageCellule(FListeSelec, FColContenu, ligne, cellule.OptionsImage);
    LireContenuCellule(FColContenu, ligne, options, cellule);
    if (AInfosCumul.DessinCumul != dcLigneCustom && AInfosCumul.DessinCumul != dcCustom) {
        AInfosCumul.Texte = cellule.Texte;
        ASpecialiserCell = CelluleSpecialisee(*FListeSelec, options, cellule, ASpecialiserCell);
    }
    return true;
}

void TInfoColonneListeSelec::DessinerCumulPersonnalise(std::uint32_t ANumero,
                                                       const TRect& ACellRect,
                                                       const TRect& ALineRect,
                                                       TListKlxDrawState AState,
                                                       const TypeInfoCumul& AInfosCumul) {
    TContenuSelec* contenu = FListeSelec->GetContenu();
    if (!contenu) {
        Grille().FillStdCell(ACellRect, AState);
        return;
    }
    std::int32_t ligne = 0;
    contenu->NumeroEnLigne(ANumero, ligne);
    const std::int32_t colonneGrille = FListeSelec->GetColonneGrille(FColContenu);
    if (EstColonneCoche()) {
        DessinerCaseCoche(ligne, ACellRect, false);
        return;
    }
    TypeOptionsAffichageCellule options = CreerOptions(ligne, AState.Contient(gdFixed));
    if (AInfosCumul.AvecCouleurs) {
        // Level 0 is raised to 1 here, while level 3 stays 3; CompleterInfosCumul instead skips
        // InitCumul at level 0.
        options.InitCumul(AInfosCumul.FLevel == 0 ? 1 : AInfosCumul.FLevel, false);
        if (FListeSelec->AOption(cSelecCentrer)) options.HAlign = taCenter;
    }
    options.FEstSelectionne = EstSelectionColoriee(AState);
    options.InfosCumul = AInfosCumul;
    options.EstEditable =
        !AState.Contient(gdNotEditable) && FListeSelec->EstCelluleEditable(FColContenu, ligne);
    const bool dessine =
        contenu->GetOptionsAffichageCellule(FListeSelec, FColContenu, ligne, options);
    TRect rect = ACellRect;
    std::int32_t colonne = FColContenu;
    FListeSelec->CalculerRectFusion(ligne, rect, colonne, options);

    const TLignesSelec affichees = FListeSelec->GetColonnesAffichees();
    // The test avoids calling front() on an empty list, which is undefined behaviour.
    const std::int32_t premiere = affichees.empty() ? -1 : affichees.front();
    // Taken from the options, not from AInfosCumul, so that changes made by the content count in
    // the tests below.
    const TypeInfoCumul& cumul = options.InfosCumul;
    // Any one of four cases starts the cell at the line's left edge. With columns 2, 0 and 5
    // shown, premiere is 2, so column 5 qualifies through merging only if both 2 and 5 are in
    // ColsContenuAFusionner.
    const bool depuisLigne = (Contient(options.ColsContenuAFusionner, FColContenu) &&
                              Contient(options.ColsContenuAFusionner, premiere)) ||
                             cumul.DessinCumul == dcLigneCustom ||
                             (cumul.CustomColIndex == -1 && FColContenu == premiere) ||
                             colonneGrille == cumul.CustomColIndex;
    // Only the left edge moves; the right edge stays where the merging put it.
    if (depuisLigne) rect.Left = ALineRect.Left;
    // The right margin already narrows the whole cell here, background
    // included: the content must not lose it a second time.
    rect.Right -= options.MargeDroite;
    options.MargeDroite = 0;
    DessinerContenuCellule(colonne, ligne, rect, options, dessine);
}

}  // namespace vx
