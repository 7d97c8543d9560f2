/*
 * Shows the connection address page for a web server entity that the form holds in its private
 * data. The data is built before the frame that works on the entity, and the destructor takes them
 * down in the reverse order.
 */
#include "app/demo/VitrineAdresseConnexion.h"

#include "app/demo/EntiteServeurHttpVitrine.h"
#include "console/serveurhttp/adressesconnexion/FrameAS_ParametresAdresseConnexion.h"
#include "console/serveurhttp/espaces/GestionASPublicationEspacesOV.h"
#include "ui/controls/cases/VXRadioCheck.h"

namespace vx {

namespace {

// The entity below is made with its spaces extension.
struct TInscriptionEspacesConnexion {
    TInscriptionEspacesConnexion() { InscrireEspacesPublicationServeurHttp(); }
};

}  // namespace

struct TVitrineAdresseConnexion::Donnees {
    // Members are built in declaration order, so the registration has to stay above the entity for
    // its extension to be known by then.
    TInscriptionEspacesConnexion Inscription;
    TEntiteServeurHttpVitrine Serveur{u"VitrineAdresseConnexion",
                                      u"{5D7F9B13-4C6E-4A82-9B14-C5D6E7F8A9B1}"};
};

TVitrineAdresseConnexion::TVitrineAdresseConnexion(TComponent* AOwner)
    : TForm(AOwner), FDonnees(std::make_unique<Donnees>()) {
    SetCaption(u"Connexion des internautes");
    SetClientSize(kLargeur, kHauteur);
    FFrame = CreerCadre<TFrameAS_ParametresAdresseConnexion>(this, FDonnees->Serveur.Entite.get());
    FFrame->SetParent(this);
    FFrame->SetAlign(alClient);
}

TVitrineAdresseConnexion::~TVitrineAdresseConnexion() {
    // Deleted by hand because the members, and so the entity, are destroyed before the TForm base:
    // a frame left to its owner would outlive the entity it was given.
    delete FFrame;
    FFrame = nullptr;
}

void TVitrineAdresseConnexion::MontrerFocus() {
    FFrame->Rangees[TFrameAS_ParametresAdresseConnexion::rAccueil].Personnaliser->SetFocus();
}

}  // namespace vx
