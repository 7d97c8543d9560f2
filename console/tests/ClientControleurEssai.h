#pragma once
// What the tests of the controller entity share: the entity as the console
// builds it, over a settings file in a temporary folder, a noted console
// lock, deferred treatments run by hand, a clock the test moves, the
// machine's idle tick off (the test ticks it), and the simple messages
// noted.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "application/parametres/PersistanceParametresApplicatif.h"
#include "console/controleur/entite/GestionServeurAdministreClientControleurServeurSecondaire.h"
#include "console/tests/DialoguesEssai.h"
#include "console/tests/ServeurAdministreEssai.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/text/Utf.h"
#include "platform/registre/Registre.h"
#include "platform/synchronisation/MutexNomme.h"
#include "testing/DossierTemporaire.h"

namespace vx::tests {

class ClientControleurEssai : public TestDialogues {
protected:
    ClientControleurEssai() {
        plateforme::DefinirDossierVerrousMachine((Dossier / "verrous").string());
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::MachineLocale,
                                           (Dossier / "registre").string());
    }
    ~ClientControleurEssai() override {
        Entite = nullptr;
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::MachineLocale, "");
        plateforme::DefinirDossierVerrousMachine("");
    }

    // The settings file of the console, opened afresh.
    RefPtr<TPersistanceParametresApplicatif> Fichier() {
        return TPersistanceParametresApplicatif::CreateFichier(
            Utf8VersUtf16((Dossier / "console.xcfg").string()), nullptr, String(u"1"));
    }
    // The entity made over the settings file as it stands.
    void CreerEntite() {
        Persistance = Fichier();
        Entite = vx::Creer<TGestionServeurAdministreClientControleurServeurSecondaire>(
            RefPtr<IPersistanceParametresApplicatif>(Persistance.get()),
            RefPtr<IVerrouillageAdministrationAuthentification>(Verrou.get()),
            RefPtr<IGestionTraitementDiffere>(Traitements), InformationConsoleEssai(), nullptr,
            String(), nullptr,
            RefPtr<IAttente>(
                vx::Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(Boucle.get()))),
            nullptr, GAI_AdminServeurHttp, GAI_ServeurHttp, [this] { return Ticks; });
        Entite->Machine()->SetPilotageActif(false);
    }
    // The machine ticked until it stays in its state (at most ATours).
    void Executer(int ATours = 10) {
        for (int i = 0; i < ATours && !Entite->Machine()->Executer(); ++i) {
        }
    }
    TObjetAffichage* Onglet(StringView AID) const {
        return Entite->CollectionAffichage()->GetItemFromID(AID);
    }
    // The tabs' states recomputed, as a refresh pass does while shown.
    void MettreAJourOnglets() {
        std::uint8_t changements = 0;
        Entite->CollectionAffichage()->Update(nullptr, changements);
    }
    std::string LibelleAction() {
        Entite->ActionConnexion()->Update();
        return Utf16VersUtf8(Entite->ActionConnexion()->GetCaption());
    }

    TDossierTemporaire Dossier;
    std::int64_t Ticks = 500000;
    RefPtr<TGestionTraitementDiffere> Traitements = vx::Creer<TGestionTraitementDiffere>();
    RefPtr<TVerrouillageNote> Verrou = vx::Creer<TVerrouillageNote>();
    RefPtr<TPersistanceParametresApplicatif> Persistance;
    RefPtr<TGestionServeurAdministreClientControleurServeurSecondaire> Entite;
};

}  // namespace vx::tests
