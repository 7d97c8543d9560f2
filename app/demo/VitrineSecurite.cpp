/*
 * Puts the security frame over a web server entity held in Donnees, built before the frame and
 * destroyed after it.
 */
#include "app/demo/VitrineSecurite.h"

#include "app/demo/EntiteServeurHttpVitrine.h"
#include "console/serveurhttp/parametressecurite/FrameParametresSecuriteAS.h"
#include "ui/controls/saisies/ComboSkin.h"

namespace vx {

struct TVitrineSecurite::Donnees {
    TEntiteServeurHttpVitrine Serveur{u"VitrineSecurite",
                                      u"{8A41C2D3-5B6E-4F70-9182-A3B4C5D6E7F8}"};
};

TVitrineSecurite::TVitrineSecurite(TComponent* AOwner)
    : TForm(AOwner), FDonnees(std::make_unique<Donnees>()) {
    SetCaption(u"Paramètres de sécurité");
    SetClientSize(kLargeur, kHauteur);
    FFrame = CreerCadre<TFrameParametresSecuriteAS>(this, FDonnees->Serveur.Entite.get(), false);
    FFrame->SetParent(this);
    FFrame->SetAlign(alClient);
}

// Members are destroyed after this body, and the TForm base after them: a frame left to the base
// would outlive the entity it shows.
TVitrineSecurite::~TVitrineSecurite() {
    // The frame leaves the entity's refresh lists before the entity goes.
    delete FFrame;
    FFrame = nullptr;
}

void TVitrineSecurite::MontrerFocus() {
    FFrame->cbbCBDelaiInactivite->SetFocus();
}

}  // namespace vx
