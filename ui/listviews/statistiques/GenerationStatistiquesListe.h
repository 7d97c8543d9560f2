#pragma once
// TFormGenerationStatistiquesListe: the "Statistiques graphe" page of a
// list's statistics window: a pie of how the selected cells distribute
// over their values (one slice per group of the statistics generator).
// Two combo boxes choose the list column whose cells are analysed
// ("Données source à répartir") and the column whose texts label the cells
// ("Afficher les libellés de"; "<Données sources>": the cells' own texts).
// Clicking a slice lists, beside the pie, the labels of the slice's cells
// with how often each occurs, most frequent first.
//
// The page reads the generator's cells, groups and positions per group in
// place, through the data source's IDataAccess; the data and label columns
// are the list's, the page only refers to them. The page is not counted:
// its window owns it and frees it.
//
//   auto* page = CreerVXForm<TFormGenerationStatistiquesListe>(fenetre, source);
//   page->Actualiser();

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/lists/I_GenerationStatistiquesListe.h"
#include "ui/lists/StatistiquesListe.h"

namespace vx {

class TGraphValue;
class TListeValeursStats;
class TVXComboBox;
class TVXLabel;
class TVXPanelTitre;
class TVXPieGraph;
class TVXSkinPanel;
class TVXSplitter;

class TFormGenerationStatistiquesListe : public TVXSkinForm, public IFicheStats {
public:
    TFormGenerationStatistiquesListe(TComponent* AOwner, RefPtr<IDataSourceListe> ASource);
    ~TFormGenerationStatistiquesListe() override;

    // IFicheStats. The page has nothing to say while cells are selected.
    void Actualiser() override;
    void Vider() override;
    void SignalerSelectionEnCours() override {}
    bool AvecDonnees() override;
    QWidget* GetFiche() override;
    // A page is closed and freed with its window.
    void SetSurFermeture(std::function<void()>) override {}
    void Liberer() override {}
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

    TAbstractInfoColonneBase* ColonneDonnees() const { return FColonneDonnees; }
    TAbstractInfoColonneBase* ColonneLibelles() const { return FColonneLibelles; }

    // The handlers the combo boxes and the chart call.
    void CBColonnesChange();
    void CBCaptionsChange();
    void PieGraphValueClick(TGraphValue* AValeur);

    TVXSkinPanel* PanelLeft = nullptr;
    TVXPanelTitre* PanelTitreLeft = nullptr;
    TVXComboBox* CBColonnes = nullptr;
    TVXPieGraph* PieGraph = nullptr;
    TVXSplitter* VXSplitter = nullptr;
    TVXSkinPanel* PanelRight = nullptr;
    TVXPanelTitre* PanelTitreRight = nullptr;
    TVXComboBox* CBCaptions = nullptr;
    TVXLabel* LblValues = nullptr;
    TListeValeursStats* ValueList = nullptr;

private:
    void Construire();
    void RemplirColonnes();
    // The combo boxes follow the list's columns when they changed.
    void SuivreColonnes();
    void MettreEnEvidence();
    void ReconstruireGraphe();
    void ViderGraphe();
    TAbstractInfoColonneBase* ColonneItem(TVXComboBox* ACombo, int AIndex) const;

    RefPtr<IDataSourceListe> FSource;
    std::vector<TypeInfosCell>* FCellules = nullptr;     // the generator's
    TPositionsParGroupe* FPositionsParGroupe = nullptr;  // the generator's
    std::vector<TGroupedValues>* FGroupes = nullptr;     // the generator's
    TColonnesStats FColonnes;
    TAbstractInfoColonneBase* FColonneDonnees = nullptr;   // the list's
    TAbstractInfoColonneBase* FColonneLibelles = nullptr;  // the list's
    std::vector<TypeInfosCell> FCellulesLibelles;
    bool FEnConstruction = false;
};

}  // namespace vx
