/*
 * Turns the generator's table of cell values into a small grid of minimum, maximum, sum, average
 * and count. Actualiser drives the work in a fixed order: ConstruireColonnes replaces the columns
 * and collects the levels, ConstruireLignes walks those columns to compute the figures into
 * FLignes, DisposerGrille sizes the rows and AjusterHauteur fits the page to them. The grid then
 * draws from FLignes through TInfoColStat::GetInfosCell without computing anything again. A
 * selection goes the other way, from a grid cell to the stored result and on to the source cell it
 * came from.
 */
#include "ui/listviews/statistiques/FonctionsStats.h"

#include <algorithm>
#include <set>

#include "foundation/text/ConversionsTexte.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/statistiques/ChainesStatistiques.h"

namespace vx {

namespace {

constexpr std::int32_t kLargeurColonne = 150;
// The title rows count towards this limit too, since AjusterHauteur adds up every grid row from 0.
constexpr std::int32_t kMaxLignesSansDefilement = 10;

const ChaineRessource& TitreFonction(TFuncType AFonction) {
    switch (AFonction) {
        case ftMin:
            return FormFonctionsStats_RS_Min;
        case ftMax:
            return FormFonctionsStats_RS_Max;
        case ftSum:
            return FormFonctionsStats_RS_Somme;
        case ftAvg:
            return FormFonctionsStats_RS_Moyenne;
        case ftCnt:
            break;
    }
    return FormFonctionsStats_RS_Occurence;
}

// The functions of one source column, or of every column of the kind for
// the grouped column (-1). The generator reads a column position of 0 as
// "every column": the list's first column (a column the spreadsheet mode
// lets the user select) is computed over its own rows only.
bool CalculerFonctionsColonne(const TXiStatsData& ATable, TypeDrawCell AType, std::int32_t AColonne,
                              std::int32_t ANiveau, TFuncResult& AResultat) {
    // Positions above 0 and the grouped -1 go straight to the generator; 0 alone needs the reduced
    // table below.
    if (AColonne != 0) return CalculerFonctions(ATable, AType, AColonne, ANiveau, AResultat);
    TXiStatsData premiere;
    for (const TLigneData& ligne : ATable.Lignes())
        if (ligne.FValue.FCellPos.X == 0) premiere.Ajouter(ligne);
    // Position 0 still means every column here, but the copied table holds column 0 only, so the
    // result is that column's own. The kind and level filters apply as usual.
    return CalculerFonctions(premiere, AType, 0, ANiveau, AResultat);
}

}  // namespace

String TitreTypeStat(TypeDrawCell AType) {
    switch (AType) {
        case dwNombre:
            return ChargerChaineRessource(FormFonctionsStats_RS_Nombre);
        case dwDate:
            return ChargerChaineRessource(FormFonctionsStats_RS_Date);
        case dwTime:
            return ChargerChaineRessource(FormFonctionsStats_RS_Heures);
        case dwDuree:
            return ChargerChaineRessource(FormFonctionsStats_RS_VolumeHoraire);
        case dwValTexte:
            return ChargerChaineRessource(FormFonctionsStats_RS_Valeur);
        default:
            break;
    }
    return ChargerChaineRessource(FormFonctionsStats_RS_Fonctions);
}

// --- Columns --------------------------------------------------------------------------

TInfoColStat::TInfoColStat(TypeDrawCell AType, TFormFonctionsStats* AForm,
                           std::int32_t AIndexOrigine, std::int32_t ANombreColonnes)
    : TInfoColonne(IntToStr(ANombreColonnes), kLargeurColonne, u""),
      FType(AType),
      FForm(AForm),
      FIndexColOrigine(AIndexOrigine) {
    // A default only: ConstruireColonnes replaces it with the source column's title when there is
    // one, or with the grouped calculations title.
    TitreLong = TitreTypeStat(AType);
    NombreMinChar = 12;
    NombreMaxChar = 20;
}

// ANumero is a key of FLignes, not a grid row. False means that no such row exists; a row that
// exists but has no figure returns true with an empty cell.
bool TInfoColStat::GetInfosCell(std::uint32_t ANumero, TListKlxDrawState&,
                                TypeInfosCell& AInfosCell) {
    const TLigneAffichage* ligne = FForm->Lignes().Article(ANumero);
    if (!ligne) return false;
    if (FType == dwDefault) {
        AInfosCell = TypeInfosCell::CreateStd(
            ChargerChaineRessource(TitreFonction(ligne->FFuncType)), taLeftJustify, u"");
        return true;
    }
    if (ligne->FCumul) {
        AInfosCell = TypeInfosCell::CreateStd(IntToStr(ligne->FRangAffiche), taLeftJustify, u"");
        AInfosCell.ColSpan = FForm->ListeFunc->ColCount();
        return true;
    }
    AInfosCell = TypeInfosCell();
    if (!ligne->FFuncResults) return true;
    const auto resultats = ligne->FFuncResults->find(FIndexColOrigine);
    // A level without figures for this column shows an empty cell.
    if (resultats == ligne->FFuncResults->end()) return true;
    // One result holds the five functions of a column, and the row's FFuncType picks the one to
    // show.
    AInfosCell = resultats->second[ligne->FFuncType];
    // The grouped column is redrawn as a total from its text alone. The source position is not
    // needed here, because ListeFuncSurSelection reads it from the stored result and not from the
    // displayed cell.
    if (FIndexColOrigine == -1)
        AInfosCell = TypeInfosCell::CreateTotal(AInfosCell.ToString(iceStat), tsAverage);
    return true;
}

// --- The page -------------------------------------------------------------------------

TFormFonctionsStats::TFormFonctionsStats(TComponent* AOwner, RefPtr<IDataSourceListe> ASource)
    : TVXSkinForm(AOwner, ChargerChaineRessource(FormSkinListeStats_RS_Caption), 1),
      FSource(std::move(ASource)) {
    SetSansBordure(true);
    SetClientSize(554, 219);

    // Both pointers stay null when the source gives no IDataAccess; the page then gets its label
    // column and no rows. They point into the source's containers, so FSource must be held for as
    // long as they are used.
    if (RefPtr<IDataAccess> acces = Supports<IDataAccess>(FSource)) {
        FTableStats = &acces->GetTableStats();
        FCellules = &acces->GetCellules();
    }

    PanelTitre = new TVXPanelTitre(this);
    PanelTitre->SetParent(this);
    PanelTitre->SetAlign(alTop);
    PanelTitre->SetBoutonAide(true);
    CBSepLvl = new TVXCheckBox(this);
    CBSepLvl->SetParent(PanelTitre);
    CBSepLvl->SetCaption(ChargerChaineRessource(FormFonctionsStats_RS_DetaillerParNiveau));
    CBSepLvl->SetAutoSize(true);
    CBSepLvl->OnClick = [this](TControl*) { CBSepColClick(); };
    PanelTitre->AjouterControle(CBSepLvl, 0, 5);
    // Stays hidden until an Actualiser finds more than one level to detail.
    PanelTitre->Hide();

    ListeFunc = new TVXSkinListe(this);
    ListeFunc->SetParent(this);
    ListeFunc->SetAlign(alClient);
    ListeFunc->SetOptions(
        {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goCellSelect, goThumbTracking});
    ListeFunc->SetKlxOptions({AvecMultiSelec, AvecSelectionFixedCol});
    ListeFunc->SetDefaultMinColWidth(5);
    ListeFunc->SetShowHintTitre(true);
    ListeFunc->SurSelection = [this](TControl*) { ListeFuncSurSelection(); };
    // Docked in its window's page, the grid gets its width after the page
    // was filled: the columns share it again.
    ListeFunc->OnResize = [this](TControl*) {
        if (FLignes.NombreLignes() > 0) ListeFunc->AjusterLargeursColonnes();
    };
    ListeFunc->SetInterfaceur(FLignes.GetInterfaceur());
}

TFormFonctionsStats::~TFormFonctionsStats() {
    // The grid lets go of the rows before they go.
    ListeFunc->SurSelection = nullptr;
    // Both handlers capture this and reach FLignes, a member destroyed before the base class that
    // the grid was created under, so neither may fire from here on.
    ListeFunc->OnResize = nullptr;
    ListeFunc->SetInterfaceur(nullptr);
    FLignes.Vider();
}

QWidget* TFormFonctionsStats::GetFiche() {
    // The window is made on first need: the list shows it at once.
    HandleNeeded();
    return Widget();
}

// No reference is taken on the pointer handed out: the page's _AddRef and _Release do nothing, and
// its life does not depend on who holds the interface.
HRESULT TFormFonctionsStats::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == IFicheStats::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IFicheStats*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

void TFormFonctionsStats::CBSepColClick() {
    Actualiser();
}

const TLigneAffichage* TFormFonctionsStats::LigneEnRangee(std::int32_t ARangee) const {
    const std::int32_t ligne = ARangee - ListeFunc->FixedRows() + 1;
    return FLignes.Article(FLignes.CleDeLigne(ligne));
}

void TFormFonctionsStats::Actualiser() {
    if (!FSource) return;
    FNomsNiveaux = FSource->GetNomsNiveaux();
    {
        // The lock covers the whole rebuild and ends with this block, before the height is
        // measured.
        TVXCustomSkinListe::TVerrouMaj verrou(*ListeFunc);
        std::vector<std::int32_t> niveaux;
        ConstruireColonnes(niveaux);

        // Must be worked out before niveaux is replaced by {-1} below, or several levels would no
        // longer be seen.
        const bool plusieursNiveaux = niveaux.size() > 1;
        if (plusieursNiveaux) PanelTitre->Show();
        CBSepLvl->SetEnabled(plusieursNiveaux);
        ListeFunc->SetAvecBouton(bDeploiement, CBSepLvl->Checked());
        // Without the detail, a single pass with level -1 replaces the list, so at most one block
        // of rows is built.
        if (!CBSepLvl->Checked()) niveaux = {-1};

        FLignes.Vider();
        // The label column alone means there is nothing to compute. The test also keeps
        // ConstruireLignes, which dereferences FTableStats, from running when there is no table.
        if (ListeFunc->Grille()->ColCount() > 1) ConstruireLignes(niveaux);
        DisposerGrille(CBSepLvl->Checked() && plusieursNiveaux);
    }
    // Measured once the grid has applied its sizes.
    if (ListeFunc->Visible()) AjusterHauteur();
}

// Leaves in ANiveaux the distinct levels of the table in ascending order: values on levels 2, 0, 2
// and 1 give 0, 1, 2. Without a table, ANiveaux is left untouched and only the label column is
// made.
void TFormFonctionsStats::ConstruireColonnes(std::vector<std::int32_t>& ANiveaux) {
    TVelmontListe& grille = *ListeFunc->Grille();
    ListeFunc->SupprimerColonnes();
    grille.SetAvecGroupesColonnes(false);
    auto ajouter = [&](TypeDrawCell AType, std::int32_t AOrigine) {
        // The name is the column count before the addition, so columns added in turn get different
        // names, by which DefinirGroupeColonnes finds them.
        auto colonne = std::make_unique<TInfoColStat>(AType, this, AOrigine,
                                                      grille.ColonnesOrdreCreation().Count());
        TInfoColStat* c = colonne.get();
        ListeFunc->AjouterColonne(std::move(colonne));
        return c;
    };
    ajouter(dwDefault, 0);
    if (!FTableStats) return;

    std::set<std::int32_t> niveaux;
    for (const TLigneData& ligne : FTableStats->Lignes()) niveaux.insert(ligne.FLevel);
    for (std::size_t k = 0; k < kNombreTypesCellule; ++k) {
        const auto genre = static_cast<TypeDrawCell>(k);
        if (FTableStats->NombreParType(genre) <= 0) continue;
        // A set, so that a source column with many values of this kind gives one grid column, in
        // list order. Numbers found at positions 5, 3 and 5 give columns 3 and 5, then the grouped
        // column -1.
        std::set<std::int32_t> positions;
        for (const TLigneData& ligne : FTableStats->Lignes())
            if (ligne.FValue.FDrawCell == genre) positions.insert(ligne.FValue.FCellPos.X);
        const bool groupe = positions.size() > 1;
        const String titreGenre = TitreTypeStat(genre);
        for (const std::int32_t position : positions) {
            TInfoColStat* colonne = ajouter(genre, position);
            // Columns of one kind share the group number k + 1, which is never 0. A kind found in
            // a single column gets no group, and with no group at all DisposerGrille keeps one
            // title row instead of two.
            if (groupe)
                grille.DefinirGroupeColonnes(colonne->Nom, static_cast<std::int32_t>(k) + 1, 0,
                                             titreGenre);
            // A position without a column keeps the title of its kind.
            if (TAbstractInfoColonneBase* source = FSource->GetColonne(position))
                colonne->TitreLong = source->TitreLong;
        }
        if (groupe) {
            TInfoColStat* total = ajouter(genre, -1);
            grille.DefinirGroupeColonnes(total->Nom, static_cast<std::int32_t>(k) + 1, 0, u"");
            total->TitreLong = ChargerChaineRessource(FormFonctionsStats_RS_CalculsGroupes);
        }
    }
    ANiveaux.assign(niveaux.begin(), niveaux.end());
}

void TFormFonctionsStats::ConstruireLignes(std::vector<std::int32_t> ANiveaux) {
    // Level 0 (cells outside any level) comes after the levels.
    std::sort(ANiveaux.begin(), ANiveaux.end());
    // The rotation moves 0 to the end and keeps the others in order: 0, 1, 2 becomes 1, 2, 0.
    if (const auto zero = std::find(ANiveaux.begin(), ANiveaux.end(), 0); zero != ANiveaux.end())
        std::rotate(zero, zero + 1, ANiveaux.end());

    TTableInfoColonneOrdonnee& colonnes = ListeFunc->Grille()->ColonnesVisibles();
    for (std::size_t j = 0; j < ANiveaux.size(); ++j) {
        // Shared by the level row and its five function rows, which all point to this one table of
        // results.
        auto resultats = std::make_shared<TResultatsNiveau>();
        for (std::int32_t i = 0; i < colonnes.Count(); ++i) {
            auto* colonne = dynamic_cast<TInfoColStat*>(colonnes.Items(i));
            TFuncResult r;
            if (colonne && CalculerFonctionsColonne(*FTableStats, colonne->FType,
                                                    colonne->FIndexColOrigine, ANiveaux[j], r))
                (*resultats)[colonne->FIndexColOrigine] = r;
        }
        // A level without figures gets no rows, yet the rank comes from j: if the second of three
        // levels is empty, the ranks shown are 1 and 3.
        if (resultats->empty()) continue;
        TLigneAffichage ligne;
        ligne.FVisible = true;
        ligne.FEstDeploye = true;
        ligne.FCumul = true;
        ligne.FFuncType = ftMin;
        ligne.FRangAffiche = static_cast<std::int32_t>(j) + 1;
        // Named by its place in this order, not by the level's value.
        ligne.FLevelString = j < FNomsNiveaux.size() ? FNomsNiveaux[j] : String();
        ligne.FFuncResults = resultats;
        // The level row goes in first because its key becomes the FNumeroPere of the five rows
        // that follow.
        const std::uint32_t niveau = FLignes.Ajouter(ligne);
        ligne.FCumul = false;
        ligne.FNumeroPere = niveau;
        for (const TFuncType f : {ftMin, ftMax, ftSum, ftAvg, ftCnt}) {
            ligne.FFuncType = f;
            FLignes.Ajouter(ligne);
        }
    }
    // Needed after the last addition: DisposerGrille takes the number of lines from FLignes.
    FLignes.RecalculerLignes();
}

void TFormFonctionsStats::DisposerGrille(bool ANiveauxDetailles) {
    TVelmontListe& grille = *ListeFunc->Grille();
    const bool visible = FLignes.NombreLignes() > 0;
    ListeFunc->SetVisible(visible);
    // With no line the grid is hidden and left as it was, and Actualiser then skips the height
    // adjustment.
    if (!visible) return;
    const std::int32_t hauteurLigne = ListeFunc->DefaultRowHeight();
    // Uses the previous number of fixed rows on purpose. The last pass may have set this row's
    // height to 0, and if the fixed rows go from 1 to 2, it becomes a title row that would stay
    // invisible.
    ListeFunc->SetRowHeight(ListeFunc->FixedRows(), hauteurLigne);
    ListeFunc->SetFixedRows(grille.GroupesColonnes().empty() ? 1 : 2);
    ListeFunc->SetNombreLignes(FLignes.NombreLignes(), 0, 0);
    ListeFunc->AjusterLargeursColonnes();
    ListeFunc->SetFixedCols(1);
    // A single level row says nothing the rows below do not: it is hidden.
    ListeFunc->SetRowHeight(ListeFunc->FixedRows(), ANiveauxDetailles ? hauteurLigne : 0);
}

void TFormFonctionsStats::AjusterHauteur() {
    TVelmontListe& grille = *ListeFunc->Grille();
    const std::int32_t hauteurLigne = ListeFunc->DefaultRowHeight();
    // At most ten rows show without scrolling; fewer show in full.
    const std::int32_t trait = ListeFunc->ListLineWidth();
    std::int32_t toutes = 0;
    for (std::int32_t r = 0; r < ListeFunc->RowCount(); ++r) {
        // Hidden rows have height 0 and add neither their height nor a line.
        const std::int32_t h = grille.GetRowHeights(r);
        if (h > 0) toutes += h + trait;
    }
    const std::int32_t voulue = std::min(kMaxLignesSansDefilement * (hauteurLigne + trait), toutes);
    // Only the difference with the grid's present height is applied, so whatever surrounds the
    // grid keeps its size. With rows of 20 and lines of 1, six visible rows need 126 (the ceiling
    // is 210), and a grid 200 high makes the page 74 shorter.
    SetClientSize(ClientWidth(), ClientHeight() + voulue - grille.Height());
}

void TFormFonctionsStats::ListeFuncSurSelection() {
    if (!FSource) return;
    std::vector<TPoint> positions;
    TVelmontListe& grille = *ListeFunc->Grille();
    for (const TListCoord& cellule : grille.CellulesSelectionnees()) {
        const TLigneAffichage* ligne = LigneEnRangee(cellule.Y);
        if (!ligne || cellule.X < 0 || cellule.X >= grille.ColonnesVisibles().Count()) continue;
        // A sum, an average or a count comes from no single cell, so those rows mark nothing.
        if (ligne->FFuncType != ftMin && ligne->FFuncType != ftMax) continue;
        auto* colonne = dynamic_cast<TInfoColStat*>(grille.ColonnesVisibles().Items(cellule.X));
        if (!colonne || !ligne->FFuncResults) continue;
        const auto resultats = ligne->FFuncResults->find(colonne->FIndexColOrigine);
        if (resultats == ligne->FFuncResults->end()) continue;
        positions.push_back(resultats->second[ligne->FFuncType].FCellPos);
    }
    // Also called with an empty list, when the selection holds no minimum or maximum.
    FSource->MarquerCellules(positions);
}

}  // namespace vx
