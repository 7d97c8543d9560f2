#include "app/demo/VitrineBandeauControleur.h"

#include <QDir>
#include <QTemporaryDir>

#include "application/identite/InformationApplication.h"
#include "application/parametres/PersistanceParametresApplicatif.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "console/controleur/entite/FrameBandeauClientControleurOV.h"
#include "console/controleur/entite/GestionServeurAdministreClientControleurServeurSecondaire.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/Utf.h"
#include "ui/controls/boutons/VXButton.h"

namespace vx {

namespace {

// The banner's colour on the main window.
constexpr TColor kCouleurBandeau = TColor(0xF0E6D8);

}  // namespace

struct TVitrineBandeauControleur::Donnees {
    QTemporaryDir Dossier;
    RefPtr<TPersistanceParametresApplicatif> Persistance =
        TPersistanceParametresApplicatif::CreateFichier(
            Utf8VersUtf16(QDir(Dossier.path()).filePath("Console.xcfg").toStdString()), nullptr,
            String(u"1"));
    RefPtr<TGestionTraitementDiffere> Traitements = Creer<TGestionTraitementDiffere>();
    RefPtr<TGestionServeurAdministreClientControleurServeurSecondaire> Entite;
    RefPtr<TInstanciateurFrameBandeauClientControleurOV> Fabrique =
        Creer<TInstanciateurFrameBandeauClientControleurOV>(nullptr, nullptr);
};

TVitrineBandeauControleur::TVitrineBandeauControleur(TComponent* AOwner)
    : TForm(AOwner), FDonnees(std::make_unique<Donnees>()) {
    SetCaption(u"Gestion des plannings");
    SetClientSize(kLargeur, kHauteur);
    FDonnees->Entite = Creer<TGestionServeurAdministreClientControleurServeurSecondaire>(
        RefPtr<IPersistanceParametresApplicatif>(FDonnees->Persistance.get()), nullptr,
        RefPtr<IGestionTraitementDiffere>(FDonnees->Traitements),
        Creer<TInformationApplication>(u"ORVANNE", PZX_OV, GAI_AdminServeurHttp,
                                       TypeVersion({2024, 1, 0, 5}), TypePlateforme::win64, FRANCE,
                                       0),
        nullptr, String(), nullptr,
        RefPtr<IAttente>(Creer<TAttenteBouclePrincipale>(BouclePrincipale())), nullptr,
        GAI_AdminServeurHttp, GAI_ServeurHttp);
    // A fresh console settles in its suspended search (no address to try)
    // before it is set to reach the controller.
    TMachineAEtatsClientControleurOV& machine = *FDonnees->Entite->Machine();
    machine.SetPilotageActif(false);
    for (int i = 0; i < 10 && !machine.Executer(); ++i) {
    }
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
