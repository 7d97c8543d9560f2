#pragma once
// TFicheListesAffectationUtilisateurs: the assignments page of a server's
// users: on the left the data servers ("plannings") the connected user may
// administer, on the right, for the one chosen, every profile with its
// users (TContenuOV_AffectationsUtilisateurs); below, applying an
// assignment template to the chosen data servers and saving the chosen one's
// assignments as a new template.
//
//   auto* fiche = new TFicheListesAffectationUtilisateurs(page, gestion, information);
//   fiche->SetParent(page);
//
// With a preset data server (one that exists in the base) the left column
// is hidden and the page shows that one. Without a users base both columns
// are hidden and the page says the console must be connected to the
// controller. UI thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "application/identite/I_InformationApplication.h"
#include "ui/controls/conteneurs/Cadre.h"
#include "ui/listviews/selection/I_ListeSelec.h"
#include "users/base/IGestionBaseUtilisateurs.h"

namespace vx {

class TContenuOV_AffectationsUtilisateurs;
class TContenuSelecServeurDonnees;
class TListeSelec;
class TVXButton;
class TVXFlatBoutonImage;
class TVXPanelTitre;
class TVXSkinPanel;

class TFicheListesAffectationUtilisateurs : public TVXSkinFrame,
                                            public IContainerListeSelec,
                                            public IActualisable {
public:
    // APreset: the data server to show alone, 0 for the choice on the left.
    TFicheListesAffectationUtilisateurs(TComponent* AOwner,
                                        RefPtr<IGestionBaseUtilisateurs> AGestion,
                                        RefPtr<IInformationApplication> AInformationApplication,
                                        std::uint32_t APreset = 0);
    ~TFicheListesAffectationUtilisateurs() override;

    // IActualisable: the whole page read again (nothing while an entry of
    // one of its lists is open).
    void Actualiser() override;

    // IContainerListeSelec.
    void SurChangementSelection(IListeSelec* AListe) override;
    void SurValidation(IListeSelec*, TypeEtatValidation) override {}
    void SurModificationLigne(IListeSelec*, std::int32_t, std::int32_t) override {}
    void SurEdition(IListeSelec* AListe, bool AEnCours) override;
    void SurRedimensionnement(IListeSelec*, std::int32_t, std::int32_t) override {}

    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

    void PanelPrincipalPostResize();
    void ibtnAppliquerModeleClick();
    void ibtnCreerModeleClick();
    void BtnMonsieurFicheClick();

    // The data servers the page acts on: the preset one, else those chosen
    // on the left, ascending.
    std::vector<std::uint32_t> ServeursChoisis() const;
    TContenuOV_AffectationsUtilisateurs* ContenuAffectations() const { return FContenu.get(); }
    TContenuSelecServeurDonnees* ContenuServeurs() const { return FContenuServeurs.get(); }
    TListeSelec* ListeServeurs() const { return FListeServeurs; }
    TListeSelec* ListeAffectations() const { return FListeAffectations; }

    // The choosers the buttons open; replaced in tests. The template: True
    // when validated (ATemplate 0 when none was chosen). The name: True
    // when validated, ANom holding it.
    std::function<bool(std::uint32_t& AModele)> FChoisirModele;
    std::function<bool(String& ANom)> FSaisirNomModele;

    TVXSkinPanel* PanelPrincipal = nullptr;
    TVXSkinPanel* PanelGauche = nullptr;
    TVXPanelTitre* TitreListeProfils = nullptr;
    TVXSkinPanel* PanelDroit = nullptr;
    TVXPanelTitre* PanelTitreUtilisateurs = nullptr;
    TVXSkinPanel* PanelBoutons = nullptr;
    TVXButton* ibtnAppliquerModele = nullptr;
    TVXButton* ibtnCreerModele = nullptr;
    TVXSkinPanel* PanelListe = nullptr;
    TVXFlatBoutonImage* BtnMonsieurFiche = nullptr;

private:
    // The buttons, the title and the assignments list after the choice.
    void AppliquerChoix();
    void MajListeAffectations();
    bool PresetExiste() const;

    RefPtr<IGestionBaseUtilisateurs> FGestion;
    RefPtr<IInformationApplication> FInformationApplication;
    RefPtr<TContenuSelecServeurDonnees> FContenuServeurs;
    TListeSelec* FListeServeurs = nullptr;
    RefPtr<TContenuOV_AffectationsUtilisateurs> FContenu;
    TListeSelec* FListeAffectations = nullptr;
    std::uint32_t FPreset;
    bool FSuspendu = false;
    bool FRemplissageServeurs = false;
};

}  // namespace vx
