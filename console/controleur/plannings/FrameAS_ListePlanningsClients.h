#pragma once
// TFrameAS_ListePlanningsClients: the tab "Liste des plannings" of the
// controller client. Its list shows the plannings the session's user
// administers and their publications (TContenuListePlanningsClients); its
// button and context menu create a publication, rename or delete one, show
// a GUID, and install, start, stop or remove a publication's Windows
// service (TOperationsPublication).
//
//   onglet->Instanciateur = Creer<TInstanciateurFrameListePlanningsClients>(entite,
//   collaborateurs);
//
// The frame refreshes with every full pass of the entity's refresh
// service while it exists. UI thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "console/controleur/plannings/ContenuListePlanningsClients.h"
#include "console/onglets/InstanciateurFrameAS.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/securite/SecuriteProcessus.h"
#include "ui/controls/conteneurs/Cadre.h"
#include "ui/listviews/selection/I_ListeSelec.h"

namespace vx {

class TGestionServeurAdministre;
class TBoutonBouclier;
class TListeSelec;
class TMenuItem;
class TVXButton;
class TVXPanelTitre;
class TVXPopupMenu;
class TVXSkinPanel;

VX_RESOURCESTRING(FrameListePlanningsClients_RS_PlanningsDe, u"Plannings de");
VX_RESOURCESTRING(FrameListePlanningsClients_RS_Installer, u"Installer");
VX_RESOURCESTRING(FrameListePlanningsClients_RS_Demarrer, u"Démarrer");
VX_RESOURCESTRING(FrameListePlanningsClients_RS_Administrer, u"Administrer");
VX_RESOURCESTRING(FrameListePlanningsClients_RS_CreerPublication,
                  u"Créer une nouvelle publication");
VX_RESOURCESTRING(FrameListePlanningsClients_RS_Renommer, u"Renommer...");
VX_RESOURCESTRING(FrameListePlanningsClients_RS_AdministrerPublication,
                  u"Administrer la publication");
VX_RESOURCESTRING(FrameListePlanningsClients_RS_SupprimerPublication,
                  u"Supprimer la publication sélectionnée");
VX_RESOURCESTRING(FrameListePlanningsClients_RS_DemarrerService,
                  u"Démarrer le service windows associé");
VX_RESOURCESTRING(FrameListePlanningsClients_RS_InstallerService,
                  u"Installer en tant que service windows");
VX_RESOURCESTRING(FrameListePlanningsClients_RS_ArreterService,
                  u"Arrêter le service Windows associé");
VX_RESOURCESTRING(FrameListePlanningsClients_RS_SupprimerService,
                  u"Supprimer le service Windows associé");
VX_RESOURCESTRING(FrameListePlanningsClients_RS_VoirGUID, u"Voir le GUID");

// One item of the context menu as it is built for a selection.
struct TypeItemMenuPlannings {
    String Caption;
    bool Visible = false;
    bool Enabled = false;
    // The elevation shield before the caption: a service item while the
    // console runs without administrator rights.
    bool Bouclier = false;
    bool operator==(const TypeItemMenuPlannings&) const = default;
};

class TFrameAS_ListePlanningsClients : public TVXSkinFrame,
                                       public IContainerListeSelec,
                                       public IActualisable {
public:
    // AEntite (the controller entity, whose session gives the user)
    // outlives the frame.
    TFrameAS_ListePlanningsClients(TComponent* AOwner, TGestionServeurAdministre* AEntite,
                                   TypeCollaborateursPublication ACollaborateurs);
    ~TFrameAS_ListePlanningsClients() override;

    TVXSkinPanel* PanelPrincipal = nullptr;
    TVXSkinPanel* PanelBouton = nullptr;
    TBoutonBouclier* BtnInstaller = nullptr;
    TVXPanelTitre* PanelTitreListe = nullptr;
    TVXSkinPanel* PanelListe = nullptr;
    TListeSelec* Liste = nullptr;
    TContenuListePlanningsClients* Contenu() const { return FContenu.get(); }

    // The user whose plannings are listed: number and display name. The
    // entity's session user by default.
    struct TypeUtilisateurListe {
        std::uint32_t Numero = 0;
        String Nom;
    };
    std::function<TypeUtilisateurListe()> UtilisateurListe;
    // Whether the console runs with administrator rights (without, the
    // button and the service items show the elevation shield): the
    // process's membership of the administrators by default, asked each
    // time the button or the menu is made.
    std::function<bool()> EstAdministrateur;

    // The title, the user and the filter set again, the list refilled
    // keeping its selection.
    void Actualiser() override;
    // Install on the single selected row.
    void BtnInstallerClick();
    // The button's caption and visibility for the selected rows.
    void MajBouton(const TLignesSelec& ALignes);
    // The context menu's items for the selected rows (none without rows),
    // in their order, separators left out.
    std::vector<TypeItemMenuPlannings> ItemsMenu(const TLignesSelec& ALignes);
    void RemplirMenuContextuel(TVXPopupMenu* AMenu, const TLignesSelec& ALignes);
    // The menu's items run on the selection (by their captions).
    void ExecuterItemMenu(const String& ACaption, const TLignesSelec& ALignes);

    // IContainerListeSelec.
    void SurChangementSelection(IListeSelec* AListe) override;
    void SurValidation(IListeSelec*, TypeEtatValidation) override {}
    void SurModificationLigne(IListeSelec*, std::int32_t, std::int32_t) override {}
    void SurEdition(IListeSelec*, bool) override {}
    void SurRedimensionnement(IListeSelec*, std::int32_t, std::int32_t) override {}
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

protected:
    void InitialiserApresCreation() override;

private:
    // The row's record when exactly one row is selected.
    bool LigneUnique(const TLignesSelec& ALignes, TypeContenuLigne& AContenu);
    bool Administrateur() const {
        return EstAdministrateur ? EstAdministrateur() : EstMembreAdministrateurs();
    }
    void PanelPrincipalResize();

    TGestionServeurAdministre* FEntite;
    RefPtr<TContenuListePlanningsClients> FContenu;
};

// The factory of the tab's frame, made by the controller entity.
class TInstanciateurFrameListePlanningsClients : public TInstanciateurFrameAS {
public:
    TInstanciateurFrameListePlanningsClients(TGestionServeurAdministre* AEntite,
                                             TypeCollaborateursPublication ACollaborateurs);
    std::unique_ptr<TControl> CreerFrame(TComponent* AOwner) override;

private:
    TGestionServeurAdministre* FServeur;
    TypeCollaborateursPublication FCollaborateurs;
};

}  // namespace vx
