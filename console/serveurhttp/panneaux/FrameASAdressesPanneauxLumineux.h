#pragma once
// TFrameASAdressesPanneauxLumineux: the web server's "Panneaux lumineux"
// page: the list of its displays for information panels with the address
// each connects at, and a context menu that copies the address of the
// first published display chosen. Every refresh asks the server again.
//
// UI thread only.

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/controls/conteneurs/Cadre.h"

namespace vx {

class TContenuAdressesPanneauxLumineux;
class TGestionServeurAdministre;
class TListeSelec;
class TVXPanelTitre;
class TVXPopupMenu;
class TVXSkinPanel;

VX_RESOURCESTRING(Chaines_Clients_RS_AdressePanneauxCaption,
                  u"Adresse de connexion des affichages pour panneaux lumineux");
VX_RESOURCESTRING(FrameASAdressesPanneauxLumineux_RS_Copier, u"Copier l'adresse de connexion");

class TFrameASAdressesPanneauxLumineux : public TVXSkinFrame, public IActualisable {
public:
    // AEntite outlives the frame. Without the displays' service the
    // lookup's exception reaches the caller.
    TFrameASAdressesPanneauxLumineux(TComponent* AOwner, TGestionServeurAdministre* AEntite);
    ~TFrameASAdressesPanneauxLumineux() override;

    // IActualisable: the displays asked again, the chosen rows kept.
    void Actualiser() override;
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

    // The displays' base address: empty without the publication
    // extension.
    String GetAdresseBase() const;
    // The context menu, rebuilt each time it opens: the copy of the
    // address when a published display is chosen, nothing otherwise.
    void RemplirMenu(TVXPopupMenu* AMenu);

    TVXPanelTitre* PanelTitre = nullptr;
    TVXSkinPanel* PanelAdressePanneaux = nullptr;
    TListeSelec* Liste = nullptr;
    TContenuAdressesPanneauxLumineux* Contenu() const { return FContenu.get(); }

private:
    TGestionServeurAdministre* FEntite;
    RefPtr<TContenuAdressesPanneauxLumineux> FContenu;
};

}  // namespace vx
