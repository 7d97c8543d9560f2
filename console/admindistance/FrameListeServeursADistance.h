#pragma once
// TFrameASListeServeursADistance: the only tab of the remote-servers node.
// It shows the list of remotely administered servers as an editable grid
// with a creation line and the button "Administrer", which switches the
// main window to the selected server. The grid is filled from the list
// each time the frame is built and after a deletion; it does not follow
// changes of the list made elsewhere.
//
//   onglet->Instanciateur = Creer<TInstanciateurFrameASListeServeursADistance>(entite);
//
// UI thread only.

#include <cstdint>
#include <memory>

#include "console/admindistance/ContenuServeursADistance.h"
#include "console/onglets/InstanciateurFrameAS.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/controls/conteneurs/Cadre.h"
#include "ui/listviews/selection/I_ListeSelec.h"

namespace vx {

class TEntiteAdministrableListeServeursADistance;
class TListeSelec;
class TVXButton;
class TVXPanelTitre;
class TVXPopupMenu;
class TVXSkinPanel;

VX_RESOURCESTRING(FrameListeServeursADistance_RS_Titre,
                  u"Liste des serveurs administrés à distance");
VX_RESOURCESTRING(FrameListeServeursADistance_RS_Administrer, u"Administrer");
VX_RESOURCESTRING(FrameListeServeursADistance_RS_Nouveau, u"Administrer un nouveau serveur");
VX_RESOURCESTRING(FrameListeServeursADistance_RS_Supprimer,
                  u"Supprimer l'administration à distance");

class TFrameASListeServeursADistance : public TVXSkinFrame, public IContainerListeSelec {
public:
    // AEntite outlives the frame.
    TFrameASListeServeursADistance(TComponent* AOwner,
                                   TEntiteAdministrableListeServeursADistance* AEntite);
    ~TFrameASListeServeursADistance() override;

    TVXSkinPanel* PanelPrincipal = nullptr;
    TVXPanelTitre* PanelTitreListe = nullptr;
    TVXSkinPanel* PanelBouton = nullptr;
    TVXButton* BtnAdministrer = nullptr;
    TVXSkinPanel* PanelListe = nullptr;
    TListeSelec* Liste = nullptr;

    TContenuServeursADistance* Contenu() const { return FContenu.get(); }
    void BtnAdministrerClick();
    void PanelPrincipalResize();
    // The context menu's items for the selected rows.
    void RemplirMenuContextuel(TVXPopupMenu* AMenu, const TLignesSelec& ALignes);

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
    // The one selected row of a record, -1 otherwise.
    std::int32_t LigneSelectionnee(const TLignesSelec& ALignes) const;
    void MajBouton();

    TEntiteAdministrableListeServeursADistance* FEntite;
    RefPtr<TContenuServeursADistance> FContenu;
};

// The factory of the tab's frame.
class TInstanciateurFrameASListeServeursADistance : public TInstanciateurFrameAS {
public:
    explicit TInstanciateurFrameASListeServeursADistance(
        TEntiteAdministrableListeServeursADistance* AEntite);
    std::unique_ptr<TControl> CreerFrame(TComponent* AOwner) override;
};

}  // namespace vx
