/*
 * Assembles a web-server entity from the struct's own members: the pipe's folder, the deferred
 * processing and the wait object, which the entity shares.
 */
#include "app/demo/EntiteServeurHttpVitrine.h"

#include "application/identite/InformationApplication.h"
#include "console/serveurs/PointsDAttacheServeurSignale.h"
#include "foundation/services/AttenteBouclePrincipale.h"

namespace vx {

// Dossier and Traitements are already built when the body runs, so the entity can take them there.
// Declared last, the Entite reference is released first, before the folder is removed.
TEntiteServeurHttpVitrine::TEntiteServeurHttpVitrine(const char16_t* ATube,
                                                     const char16_t* AIdentifiant)
    : Attente(Creer<TAttenteBouclePrincipale>(BouclePrincipale())) {
    Entite = Creer<TGestionServeurAdministreServeurHttpOV>(
        RefPtr<IInstanciateurPointDAttache>(
            Creer<TInstanciateurPointDAttacheTubeNomme>(ATube, Dossier.path().toStdString())),
        false, String(AIdentifiant), nullptr, RefPtr<IGestionTraitementDiffere>(Traitements),
        Creer<TInformationApplication>(u"ORVANNE", PZX_OV, GAI_AdminServeurHttp,
                                       TypeVersion({2024, 1, 0, 5}), TypePlateforme::win64, FRANCE,
                                       0),
        nullptr, true, Attente, TypeServicesServeurHttp{});
    Entite->SetNom(u"Lycée Jean Moulin");
}

}  // namespace vx
