#include "app/demo/VitrineSecurite.h"

#include <QTemporaryDir>

#include "application/identite/InformationApplication.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "console/serveurhttp/entite/GestionServeurAdministreServeurHttpOV.h"
#include "console/serveurhttp/parametressecurite/FrameParametresSecuriteAS.h"
#include "console/serveurs/PointsDAttacheServeurSignale.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "ui/controls/saisies/ComboSkin.h"

namespace vx {

struct TVitrineSecurite::Donnees {
    // The pipe's folder: a server of this machine that nobody serves.
    QTemporaryDir Dossier;
    RefPtr<IAttente> Attente = Creer<TAttenteBouclePrincipale>(BouclePrincipale());
    RefPtr<TGestionTraitementDiffere> Traitements = Creer<TGestionTraitementDiffere>();
    RefPtr<TGestionServeurAdministreServeurHttpOV> Entite;
};

TVitrineSecurite::TVitrineSecurite(TComponent* AOwner)
    : TForm(AOwner), FDonnees(std::make_unique<Donnees>()) {
    SetCaption(u"Paramètres de sécurité");
    SetClientSize(kLargeur, kHauteur);
    FDonnees->Entite = Creer<TGestionServeurAdministreServeurHttpOV>(
        RefPtr<IInstanciateurPointDAttache>(Creer<TInstanciateurPointDAttacheTubeNomme>(
            u"VitrineSecurite", FDonnees->Dossier.path().toStdString())),
        false, String(u"{8A41C2D3-5B6E-4F70-9182-A3B4C5D6E7F8}"), nullptr,
        RefPtr<IGestionTraitementDiffere>(FDonnees->Traitements),
        Creer<TInformationApplication>(u"ORVANNE", PZX_OV, GAI_AdminServeurHttp,
                                       TypeVersion({2024, 1, 0, 5}), TypePlateforme::win64, FRANCE,
                                       0),
        nullptr, true, FDonnees->Attente, TypeServicesServeurHttp{});
    FDonnees->Entite->SetNom(u"Lycée Jean Moulin");
    FFrame = CreerCadre<TFrameParametresSecuriteAS>(this, FDonnees->Entite.get(), false);
    FFrame->SetParent(this);
    FFrame->SetAlign(alClient);
}

TVitrineSecurite::~TVitrineSecurite() {
    // The frame leaves the entity's refresh lists before the entity goes.
    delete FFrame;
    FFrame = nullptr;
}

void TVitrineSecurite::MontrerFocus() {
    FFrame->cbbCBDelaiInactivite->SetFocus();
}

}  // namespace vx
