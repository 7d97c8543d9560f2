#pragma once
// TFormFonctionsStats: the "Statistiques numériques" page of a list's
// statistics window. For the selected cells it shows a small grid: one row
// per function (minimum, maximum, sum, average, count) and one column per
// source column of each kind of value found, plus, for a kind spread over
// several source columns, a "Calculs groupés" column over all of them,
// grouped under the kind's title. Cells on several tree levels may be
// detailed by level ("Détailler par niveau": one group of five rows per
// level, level 0 last). Selecting a minimum or a maximum frames, in the
// list, the cell that holds it.
//
// The figures are the statistics generator's (CalculerFonctions over its
// table); the page reads the generator's containers in place, through the
// data source's IDataAccess, and builds everything again at each
// Actualiser. The page is not counted: its window owns it and frees it.
//
//   auto* page = CreerVXForm<TFormFonctionsStats>(fenetre, source);
//   page->Actualiser();

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/lists/I_GenerationStatistiquesListe.h"
#include "ui/lists/StatistiquesListe.h"
#include "ui/listviews/statistiques/LignesAffichageStats.h"

namespace vx {

class TFormFonctionsStats;
class TVXCheckBox;
class TVXPanelTitre;
class TVXSkinListe;

// The long title of a column showing one kind's functions ("Fonctions" for
// the label column).
String TitreTypeStat(TypeDrawCell AType);

// One column of the grid: the label column (FType dwDefault, origin 0), a
// source column's functions (origin: its position in the list), or the
// functions over all the source columns of one kind (origin -1).
class TInfoColStat : public TInfoColonne {
public:
    // CreateCol: named after the grid's current number of columns, 150
    // wide, 12 to 20 characters, titled by its kind.
    TInfoColStat(TypeDrawCell AType, TFormFonctionsStats* AForm, std::int32_t AIndexOrigine,
                 std::int32_t ANombreColonnes);

    bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState& AState,
                      TypeInfosCell& AInfosCell) override;
    void DessinerFixedBottomRowTitre(std::int32_t, std::int32_t, const TRect&,
                                     TListKlxDrawState) override {}
    void DessinerFixedBottomRow(std::int32_t, std::int32_t, const TRect&,
                                TListKlxDrawState) override {}

    TypeDrawCell FType;
    TFormFonctionsStats* FForm;
    std::int32_t FIndexColOrigine;
};

class TFormFonctionsStats : public TVXSkinForm, public IFicheStats {
public:
    TFormFonctionsStats(TComponent* AOwner, RefPtr<IDataSourceListe> ASource);
    ~TFormFonctionsStats() override;

    // IFicheStats. Vider and SignalerSelectionEnCours have nothing to do
    // here: the next Actualiser builds everything again.
    void Actualiser() override;
    void Vider() override {}
    void SignalerSelectionEnCours() override {}
    bool AvecDonnees() override { return FLignes.NombreArticles() > 0; }
    QWidget* GetFiche() override;
    // A page is closed and freed with its window.
    void SetSurFermeture(std::function<void()>) override {}
    void Liberer() override {}
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

    TXiLignesAffichage& Lignes() { return FLignes; }
    // The grid's row of a grid row number; nil for a fixed row or none.
    const TLigneAffichage* LigneEnRangee(std::int32_t ARangee) const;

    TVXPanelTitre* PanelTitre = nullptr;
    TVXCheckBox* CBSepLvl = nullptr;
    TVXSkinListe* ListeFunc = nullptr;

private:
    void CBSepColClick();
    void ListeFuncSurSelection();
    void ConstruireColonnes(std::vector<std::int32_t>& ANiveaux);
    void ConstruireLignes(std::vector<std::int32_t> ANiveaux);
    void DisposerGrille(bool ANiveauxDetailles);
    // The client height that shows every row, ten at most.
    void AjusterHauteur();

    RefPtr<IDataSourceListe> FSource;
    TXiStatsData* FTableStats = nullptr;              // the generator's, read in place
    std::vector<TypeInfosCell>* FCellules = nullptr;  // idem
    std::vector<String> FNomsNiveaux;
    TXiLignesAffichage FLignes;
};

}  // namespace vx
