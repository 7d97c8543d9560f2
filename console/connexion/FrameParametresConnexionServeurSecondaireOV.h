#pragma once
// TFrameParametresConnexionServeurSecondaireOV: the "Paramètres de
// connexion" tab of a secondary server of the product: the address and TCP
// port by which that server reaches the controller. They live in the
// server: the tab shows what its entity's extension last read and sends
// every entry to the server at once; the entity's refresh passes, hurried
// after each entry, bring the server's answer back on screen.
//
//   onglet->Instanciateur = Creer<TInstanciateurFrameOVParametresConnexionServeurSecondaireOV>(
//       serveur, consultationPublication);
//
// While the server is connected to the controller or looking for it, the
// fields and "Valeurs par défaut" are disabled; the gauge turns while it
// looks. A change the server refuses is not left on screen: the tab shows
// the server's settings again and the failure goes on to the caller. UI
// thread only.

#include <memory>
#include <utility>

#include "console/connexion/I_GestionConnexionControleurOuServeur.h"
#include "console/controleur/cadres/CadreParametresConnexion.h"
#include "console/onglets/InstanciateurFrameAS.h"

namespace vx {

class TVXLabel;

VX_RESOURCESTRING(FrameParametresConnexionServeurSecondaire_RS_ConnexionDirecte,
                  u"Connexion directe au serveur");

class TFrameParametresConnexionServeurSecondaireOV : public TCadreParametresConnexion {
public:
    // AEntite: the server, which outlives the tab; its connection
    // extension is made when it has none yet. AConsultationPublication: the
    // web server's publication state, kept while the tab lives.
    TFrameParametresConnexionServeurSecondaireOV(
        TComponent* AOwner, TGestionServeurAdministre* AEntite,
        RefPtr<IConsultationEtatPublicationClient> AConsultationPublication);

    // IActualisable: the extension's state and settings shown.
    void Actualiser() override;
    // The server's defaults back.
    void BtnDefautClick();

    const RefPtr<IConsultationEtatPublicationClient>& ConsultationPublication() const {
        return FConsultationPublication;
    }

    TVXSkinPanel* PanelConnexionServeur = nullptr;
    TVXLabel* LabelConnexionServeur = nullptr;
    TVXSkinPanel* pnlConfigurationServeur = nullptr;
    TFrame_ConnexionServeurAvecDecouverte* CadreServeur = nullptr;

private:
    // ASetter's call to the server; on a failure the server's settings are
    // shown again (the frame still there) before the failure goes on.
    template <class F>
    void Envoyer(F&& ASetter);

    RefPtr<IGestionConnexionServeur> FGestion;
    RefPtr<IConsultationEtatPublicationClient> FConsultationPublication;
};

// Builds the tab for its entity, which must be an administered server.
class TInstanciateurFrameOVParametresConnexionServeurSecondaireOV : public TInstanciateurFrameAS {
public:
    TInstanciateurFrameOVParametresConnexionServeurSecondaireOV(
        TEntiteAdministrable* AEntite,
        RefPtr<IConsultationEtatPublicationClient> AConsultationPublication)
        : TInstanciateurFrameAS(AEntite),
          FConsultationPublication(std::move(AConsultationPublication)) {}

    std::unique_ptr<TControl> CreerFrame(TComponent* AOwner) override;

private:
    RefPtr<IConsultationEtatPublicationClient> FConsultationPublication;
};

}  // namespace vx
