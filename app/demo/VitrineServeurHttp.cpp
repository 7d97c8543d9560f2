#include "app/demo/VitrineServeurHttp.h"

#include <QTemporaryDir>

#include "application/identite/InformationApplication.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "console/serveurhttp/bandeau/BoutonBouclier.h"
#include "console/serveurhttp/bandeau/FrameBandeauServeurHttpOV.h"
#include "console/serveurhttp/bandeau/InstanciateurFrameBandeauServeurHttpOV.h"
#include "console/serveurhttp/entite/GestionServeurAdministreServeurHttpOV.h"
#include "console/serveurs/PointsDAttacheServeurSignale.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/forms/interfaces/IMonsieurFiche.h"

namespace vx {

namespace {

constexpr int kHauteurBandeau = 72;

}  // namespace

struct TVitrineServeurHttp::Donnees {
    // The pipe's folder: a server of this machine that nobody serves.
    QTemporaryDir Dossier;
    // The connection attempts wait on the main loop.
    RefPtr<IAttente> Attente = Creer<TAttenteBouclePrincipale>(BouclePrincipale());
    RefPtr<TGestionTraitementDiffere> Traitements = Creer<TGestionTraitementDiffere>();
    RefPtr<TGestionServeurAdministreServeurHttpOV> Entite;
};

TVitrineServeurHttp::TVitrineServeurHttp(TComponent* AOwner)
    : TForm(AOwner), FDonnees(std::make_unique<Donnees>()) {
    SetCaption(u"Serveur web");
    SetClientSize(kLargeur, kHauteur);
    FDonnees->Entite = Creer<TGestionServeurAdministreServeurHttpOV>(
        RefPtr<IInstanciateurPointDAttache>(Creer<TInstanciateurPointDAttacheTubeNomme>(
            u"VitrineServeurHttp", FDonnees->Dossier.path().toStdString())),
        false, String(u"{5E0B6C1A-2F47-4D8B-9A63-0C1D2E3F4A5B}"), nullptr,
        RefPtr<IGestionTraitementDiffere>(FDonnees->Traitements),
        Creer<TInformationApplication>(u"ORVANNE", PZX_OV, GAI_AdminServeurHttp,
                                       TypeVersion({2024, 1, 0, 5}), TypePlateforme::win64, FRANCE,
                                       0),
        nullptr, true, FDonnees->Attente, TypeServicesServeurHttp{});
    FDonnees->Entite->SetNom(u"Lycée Jean Moulin");

    RefPtr<TInstanciateurFrameBandeauServeurHttpOV> fabrique =
        Creer<TInstanciateurFrameBandeauServeurHttpOV>(nullptr, nullptr);
    std::vector<TypeInfosMenus> menus;
    RefPtr<IInterface> fournisseur;
    FBandeau = static_cast<TFrameBandeauServeurHttpOV*>(
        fabrique->CreerFrameBandeau(this, nullptr, FDonnees->Entite.get(), nullptr,
                                    TColor(0xF0E6D8), u"", nullptr, menus, fournisseur));
    FBandeau->SetParent(this);
    FBandeau->SetAlign(alTop);
    FBandeau->SetHeight(kHauteurBandeau);
    // The captions and states the main window's idle updates would give.
    for (TAction* action :
         {&FDonnees->Entite->ActionSupprimer(), FDonnees->Entite->ActionServiceWindows(),
          FDonnees->Entite->ActionArretApplication()})
        action->Update();
}

TVitrineServeurHttp::~TVitrineServeurHttp() {
    // The banner leaves the entity before the entity goes.
    delete FBandeau;
    FBandeau = nullptr;
}

void TVitrineServeurHttp::MontrerFocus() {
    FBandeau->BtnAction->SetFocus();
}

}  // namespace vx
