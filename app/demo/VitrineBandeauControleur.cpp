/*
 * Builds a window holding a single banner over a controller entity whose settings live in a
 * temporary folder. The constructor makes the entity from the persistence and deferred-treatment
 * objects kept in Donnees, then asks the factory for a banner bound to that entity and lets it
 * fill the client area. Donnees outlives the banner, since the destructor deletes the banner
 * before the members go.
 */
#include "app/demo/VitrineBandeauControleur.h"

#include <QTemporaryDir>

#include "app/demo/ControleurVitrine.h"
#include "application/parametres/PersistanceParametresApplicatif.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "console/controleur/entite/FrameBandeauClientControleurOV.h"
#include "console/controleur/entite/GestionServeurAdministreClientControleurServeurSecondaire.h"
#include "ui/controls/boutons/VXButton.h"

namespace vx {

namespace {

// The banner's colour on the main window.
constexpr TColor kCouleurBandeau = TColor(0xF0E6D8);

}  // namespace

struct TVitrineBandeauControleur::Donnees {
    // Members are destroyed in reverse order, so the folder, declared first, is removed last,
    // after the references to the objects built on it have been released. It must also stay above
    // Persistance, whose initialiser takes it as an argument.
    QTemporaryDir Dossier;
    RefPtr<TPersistanceParametresApplicatif> Persistance = CreerPersistanceConsoleVitrine(Dossier);
    RefPtr<TGestionTraitementDiffere> Traitements = Creer<TGestionTraitementDiffere>();
    RefPtr<TGestionServeurAdministreClientControleurServeurSecondaire> Entite;
    RefPtr<TInstanciateurFrameBandeauClientControleurOV> Fabrique =
        Creer<TInstanciateurFrameBandeauClientControleurOV>(nullptr, nullptr);
};

TVitrineBandeauControleur::TVitrineBandeauControleur(TComponent* AOwner)
    : TForm(AOwner), FDonnees(std::make_unique<Donnees>()) {
    SetCaption(u"Gestion des plannings");
    SetClientSize(kLargeur, kHauteur);
    // A fresh console settles in its suspended search (no address to try)
    // before it is set to reach the controller.
    FDonnees->Entite =
        CreerEntiteControleurVitrine(FDonnees->Persistance.get(), FDonnees->Traitements.get());
    FDonnees->Entite->GestionConnexion()->SetConnexionDirecteAuServeur(false);

    std::vector<TypeInfosMenus> menus;
    RefPtr<IInterface> fournisseur;
    FBandeau = static_cast<TFrameBandeauClientControleurOV*>(FDonnees->Fabrique->CreerFrameBandeau(
        this, nullptr, FDonnees->Entite.get(), nullptr, kCouleurBandeau, String(), nullptr, menus,
        fournisseur));
    FBandeau->SetParent(this);
    FBandeau->SetAlign(alClient);
    FDonnees->Entite->ActionConnexion()->Update();
}

TVitrineBandeauControleur::~TVitrineBandeauControleur() {
    // The banner leaves the entity it is subscribed to first.
    delete FBandeau;
    FBandeau = nullptr;
}

void TVitrineBandeauControleur::MontrerFocus() {
    FBandeau->BtnAction->SetFocus();
}

}  // namespace vx
