#pragma once
// TFormSkinListeStats: the statistics window a list shows beside itself in
// its mode "Tableur et statistiques". Its title bar names the range of the
// selected cells ("Plage de sélection de B2 à D5"), and it holds two pages:
// the grouped calculations ("Statistiques numériques") and the pie
// ("Statistiques graphe"). It opens on the first when the selection holds
// values, otherwise on the second.
//
// The list reaches it only through IFicheStats: Actualiser after every
// change of its cell selection, SignalerSelectionEnCours while the user is
// still selecting (a passing notice, hidden at the next refresh), Vider
// when the selection is cleared. The window is not counted: the list frees
// it with Liberer, and a user's close is told through SetSurFermeture (the
// window then waits to be freed, it never frees itself).
//
//   auto* fenetre = CreerVXForm<TFormSkinListeStats>(ficheDeLaListe, source);
//   RefPtr<IFicheStats> fiche(fenetre);

#include <functional>

#include "ui/controls/services/I_Toast.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/lists/I_GenerationStatistiquesListe.h"

namespace vx {

class TFormFonctionsStats;
class TFormGenerationStatistiquesListe;
class TTabSheet;
class TVXPageControl;
class TVXPanelTitre;

class TFormSkinListeStats : public TVXSkinForm, public IFicheStats {
public:
    // AOwner: the form that holds the list (or the application's main form).
    TFormSkinListeStats(TComponent* AOwner, RefPtr<IDataSourceListe> ASource);
    ~TFormSkinListeStats() override;

    // IFicheStats.
    void Actualiser() override;
    void Vider() override;
    void SignalerSelectionEnCours() override;
    bool AvecDonnees() override;
    QWidget* GetFiche() override;
    void SetSurFermeture(std::function<void()> ASurFermeture) override;
    void Liberer() override;
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

    // The two pages; nil when the data source gives no access to its results.
    TFormFonctionsStats* PageFonctions() const { return FPageFonctions; }
    TFormGenerationStatistiquesListe* PageGraphe() const { return FPageGraphe; }
    // The passing notice, once it was shown.
    IToast* Notice() const { return FToast.Toast(); }

    TVXPanelTitre* PanelTitre = nullptr;
    TVXPageControl* PageCtrlStats = nullptr;
    TTabSheet* TSFunc = nullptr;
    TTabSheet* TSGraph = nullptr;

protected:
    // The first placement, then the figures of the selection as it is.
    void PositionnerSelonProprietaire() override;
    void DoClose(TCloseAction& AAction) override;

private:
    RefPtr<IDataSourceListe> FSource;
    std::vector<TypeInfosCell>* FCellules = nullptr;  // the generator's
    TFormFonctionsStats* FPageFonctions = nullptr;
    TFormGenerationStatistiquesListe* FPageGraphe = nullptr;
    RefPtr<IFicheStats> FFicheFonctions;
    RefPtr<IFicheStats> FFicheGraphe;
    TDetenteurToast FToast{this};
    std::function<void()> FSurFermeture;
    bool FLiberee = false;
};

}  // namespace vx
