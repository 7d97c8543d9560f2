/*
 * Hosts the integration page in a fixed-size form, over a server entity that the form builds
 * itself and keeps alive until the page is gone.
 */
#include "app/demo/VitrineIntegrationKlx.h"

#include "app/demo/EntiteServeurHttpVitrine.h"
#include "console/serveurhttp/espaces/GestionASPublicationEspacesOV.h"
#include "console/serveurhttp/integration/FrameASParametresHttpIntegration.h"
#include "ui/controls/cases/VXRadioCheck.h"

namespace vx {

namespace {

// The entity below is made with its spaces extension.
struct TInscriptionEspaces {
    TInscriptionEspaces() { InscrireEspacesPublicationServeurHttp(); }
};

}  // namespace

struct TVitrineIntegrationKlx::Donnees {
    // Members are built in declaration order, so this one must stay above Serveur for the
    // registration to run before the entity is made.
    TInscriptionEspaces Inscription;
    TEntiteServeurHttpVitrine Serveur{u"VitrineIntegrationKlx",
                                      u"{3C5E7A91-2B4D-4F60-8192-A3B4C5D6E7F9}"};
};

TVitrineIntegrationKlx::TVitrineIntegrationKlx(TComponent* AOwner)
    : TForm(AOwner), FDonnees(std::make_unique<Donnees>()) {
    SetCaption(u"Intégration des KLX");
    SetClientSize(kLargeur, kHauteur);
    FFrame = CreerCadre<TFrameASParametresHttpIntegration>(this, FDonnees->Serveur.Entite.get());
    FFrame->SetParent(this);
    FFrame->SetAlign(alClient);
}

// FDonnees is destroyed after this body but before the TForm base, so a frame left for the base to
// free would outlive its entity.
TVitrineIntegrationKlx::~TVitrineIntegrationKlx() {
    delete FFrame;
    FFrame = nullptr;
}

void TVitrineIntegrationKlx::MontrerFocus() {
    FFrame->CheckBoxPourLes[0]->SetFocus();
}

}  // namespace vx
