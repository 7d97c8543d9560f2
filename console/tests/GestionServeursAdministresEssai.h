#pragma once
// What the tests of the registry of administered servers share: a
// subscriber that notes what the registry tells, an instanciator that
// makes the tests' signalled servers (noting their end points), and the
// fixture that redirects the machine's folders (locks, registry, common
// data, services, runtime) into a temporary folder, builds the registry in
// the mode a test asks for and writes the machine's list of local servers.

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "application/dossiers/DossierSpecial.h"
#include "application/serveurslocaux/PersistanceInfosServeursAdministres.h"
#include "console/registre/GestionServeursAdministres.h"
#include "console/tests/ServeurSignaleEssai.h"
#include "foundation/paths/DossiersConnus.h"
#include "platform/registre/Registre.h"
#include "platform/services/GestionnaireServices.h"
#include "platform/synchronisation/MutexNomme.h"
#include "platform/tubes/Tubes.h"
#include "testing/DossierTemporaire.h"

namespace vx::tests {

// Notes "+id" and "-id" for a server added and removed.
class TAbonneRegistreJournal
    : public Implements<TObjetInterfacable, IAbonneGestionServeursAdministres> {
public:
    void SurAjoutServeur(TGestionServeurAdministreSignale* AGestion) override {
        J.push_back("+" + Utf16VersUtf8(AGestion->Identifiant()));
    }
    void SurSuppressionServeur(TGestionServeurAdministreSignale* AGestion) override {
        J.push_back("-" + Utf16VersUtf8(AGestion->Identifiant()));
    }
    void SurChangementServeurActif(TEntiteAdministrable*, TEntiteAdministrable*, bool) override {}
    std::vector<std::string> J;
};

// A test server that notes the executable it has when its service's
// parameters are asked for (the service is made from them).
class TServeurRegistreEssai : public TServeurSignaleEssai {
public:
    using TServeurSignaleEssai::TServeurSignaleEssai;
    RefPtr<IParametresServicesNT> GetParametresServiceWindows() override {
        if (ExecutablesDesServices) ExecutablesDesServices->push_back(CheminExecutable());
        return TServeurSignaleEssai::GetParametresServiceWindows();
    }
    std::shared_ptr<std::vector<String>> ExecutablesDesServices;
};

class TInstanciateurServeursEssai
    : public Implements<TObjetInterfacable, IInstanciateurGestionServeurAdministre> {
public:
    using Fabrique = std::function<RefPtr<TServeurSignaleEssai>(
        const RefPtr<IInstanciateurPointDAttache>&, const String&)>;
    explicit TInstanciateurServeursEssai(Fabrique AFabrique) : FFabrique(std::move(AFabrique)) {}

    RefPtr<TGestionServeurAdministreSignale> CreerGestionServeurAdministre(
        const RefPtr<IInstanciateurPointDAttache>& APointDAttache,
        const String& AGuidServeur) override {
        if (AvantCreation) std::exchange(AvantCreation, nullptr)();
        PointsDAttache.push_back(APointDAttache);
        RefPtr<TServeurSignaleEssai> serveur = FFabrique(APointDAttache, AGuidServeur);
        Crees.push_back(serveur->GetGarde());
        Guids.push_back(serveur->GuidServeur());
        return RefPtr<TGestionServeurAdministreSignale>(serveur.get());
    }
    // The server made in that place while it lives, nil once freed.
    TServeurSignaleEssai* Cree(std::size_t AIndice) const {
        return static_cast<TServeurSignaleEssai*>(Crees.at(AIndice).lock().get());
    }

    // Run once, before the next server is made.
    std::function<void()> AvantCreation;
    std::vector<RefPtr<IInstanciateurPointDAttache>> PointsDAttache;
    // Not counted: a server the registry frees too early, or never frees,
    // shows here.
    std::vector<GardeEntiteAdministrable> Crees;
    std::vector<String> Guids;
    // The executable of each server at the making of its service.
    std::shared_ptr<std::vector<String>> ExecutablesDesServices =
        std::make_shared<std::vector<String>>();

private:
    Fabrique FFabrique;
};

inline const String kConfirmationAjout = u"Confirmez-vous l'ajout de cette publication .net ?";
inline const String kConfirmationSansService = u"Confirmez-vous la suppression de ce ORVANNE.net ?";
inline const String kConfirmationAvecService =
    u"Confirmez-vous la suppression de ce ORVANNE.net ainsi que le service windows associé ?";

class TestGestionServeursAdministres : public TestServeurSignale {
protected:
    TestGestionServeursAdministres() {
        plateforme::DefinirDossierVerrousMachine((Dossier / "verrous").string());
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::MachineLocale,
                                           (Dossier / "registre").string());
        DossiersConnus::DefinirDossierDonneesMachine(Utf8VersUtf16((Dossier / "commun").string()));
        Dossiers = Creer<TDossierSpecial>(Information.get(), nullptr, nullptr);
    }
    ~TestGestionServeursAdministres() override {
        Registre = nullptr;
        Instanciateur = nullptr;
        for (const std::string& nom : plateforme::ListerServices()) {
            plateforme::EtatService e;
            if (plateforme::EtatDuService(nom, e) && e.Processus > 0) ::kill(e.Processus, SIGKILL);
        }
        plateforme::DefinirDossierVerrousMachine("");
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::MachineLocale, "");
        DossiersConnus::DefinirDossierDonneesMachine(u"");
    }

    // The registry in the mode AInfos and AListe give, AMaximum local
    // servers at most, the console's texts.
    void CreerRegistre(TypeInfosAdministrationADistanceConsole AInfos = {},
                       RefPtr<IListeServeursAdministresADistance> AListe = nullptr,
                       int AMaximum = 5) {
        Registre = Creer<TGestionServeursAdministres>(
            RefPtr<IInstanciateurGestionServeurAdministre>(Instanciateur.get()),
            NomTubeSignalementApplication(Information.get()), AMaximum, String(),
            kConfirmationAjout, kConfirmationSansService, kConfirmationAvecService,
            std::move(AInfos), std::move(AListe), RefPtr<IGestionTraitementDiffere>(Traitements),
            Information, AttenteRegistre ? AttenteRegistre : Attente,
            RefPtr<IDossierSpecial>(Dossiers), [this] { return HorlogeRegistre; });
        Registre->SetVerrouillageConsole(
            RefPtr<IVerrouillageAdministrationAuthentification>(Verrou.get()));
        Registre->GetAbonnes()->Abonner(RefPtr<IAbonneGestionServeursAdministres>(Abonne.get()));
    }

    // The machine's list of local servers, as the product's servers write it.
    TPersistanceInfosServeursAdministres& ListeMachine() {
        if (!FListeMachine)
            FListeMachine = std::make_unique<TPersistanceInfosServeursAdministres>(
                Information.get(), Dossiers.get(), Information->GetCodeGenre());
        return *FListeMachine;
    }
    // A server's entry: its executable made (unless AExecutable names one),
    // the console's version unless told.
    TypeInfosServeurAdministre Entree(const std::string& AIdentifiant,
                                      TypeVersion AVersion = {2024, 1, 0, 5},
                                      std::optional<String> AExecutable = std::nullopt) {
        TypeInfosServeurAdministre e;
        e.NomTubeNomme = Utf8VersUtf16("tube-" + AIdentifiant);
        e.Nom = Utf8VersUtf16("Serveur " + AIdentifiant);
        e.Descriptif = Utf8VersUtf16("Description " + AIdentifiant);
        e.IdentifiantServiceWindows = Utf8VersUtf16(AIdentifiant);
        e.CheminCompletExe =
            AExecutable ? *AExecutable
                        : Utf8VersUtf16(Dossier.Ecrire("bin/" + AIdentifiant + "/Srv").string());
        e.Version = AVersion;
        e.Plateforme = TypePlateforme::win64;
        e.PaysDistribution = FRANCE;
        e.GUID = Utf8VersUtf16("{GUID-" + AIdentifiant + "}");
        return e;
    }
    void Enregistrer(const TypeInfosServeurAdministre& AEntree) {
        ASSERT_TRUE(ListeMachine().EnregistrerServeur(AEntree));
    }
    TServeurSignaleEssai* ServeurEssai(const String& AIdentifiant) {
        return static_cast<TServeurSignaleEssai*>(Registre->GetServeur(AIdentifiant));
    }
    std::vector<std::string> Identifiants() {
        std::vector<std::string> ids;
        for (TGestionServeurAdministreSignale* s : Registre->GetServeurs())
            ids.push_back(Utf16VersUtf8(s->Identifiant()));
        return ids;
    }
    // The user's pipes folder, where the registry's local servers are sought.
    static std::string DossierTubes() {
        std::string dossier;
        plateforme::DossierTubesUtilisateur(dossier);
        return dossier;
    }

    TDossierTemporaire Dossier;
    TVariableEnvironnement Execution{"XDG_RUNTIME_DIR", Dossier.Dossier("run").string()};
    TVariableEnvironnement Services{"VELMONT_SERVICES", (Dossier / "services").string()};
    RefPtr<IInformationApplication> Information = InformationConsoleEssai();
    RefPtr<IDossierSpecial> Dossiers;
    RefPtr<TAbonneRegistreJournal> Abonne = Creer<TAbonneRegistreJournal>();
    // Each server with the channels' key of the test server, the lock of
    // VerrouServeurs (else Verrou) and, for a local one, the test
    // service's parameters of ParametresService. Unlocked unless
    // ServeursVerrouilles: a console whose user has unlocked it.
    RefPtr<TInstanciateurServeursEssai> Instanciateur = Creer<TInstanciateurServeursEssai>(
        [this](const RefPtr<IInstanciateurPointDAttache>& APoint, const String& AGuid) {
            RefPtr<TServeurRegistreEssai> s = Creer<TServeurRegistreEssai>(
                APoint,
                VerrouServeurs ? VerrouServeurs
                               : RefPtr<IVerrouillageAdministrationAuthentification>(Verrou.get()),
                RefPtr<IGestionTraitementDiffere>(Traitements), Information,
                RefPtr<IClientSvcMajSecondaire>(ClientMaj.get()), Attente,
                essai::TConnexionServeurEssai::CleEssai(), Horloge);
            s->SetGuidServeur(AGuid);
            s->ParametresService = ParametresService;
            s->ExecutablesDesServices = Instanciateur->ExecutablesDesServices;
            if (!ServeursVerrouilles) s->SetAuthentificationNecessaire(false);
            return RefPtr<TServeurSignaleEssai>(s.get());
        });
    RefPtr<IVerrouillageAdministrationAuthentification> VerrouServeurs;
    bool ServeursVerrouilles = false;
    // The registry's clock (the wait for a new local server).
    std::int64_t HorlogeRegistre = 0;
    RefPtr<IParametresServicesNT> ParametresService;
    // The registry's waiter when set (the servers keep the main loop's).
    RefPtr<IAttente> AttenteRegistre;
    RefPtr<TGestionServeursAdministres> Registre;

private:
    std::unique_ptr<TPersistanceInfosServeursAdministres> FListeMachine;
};

}  // namespace vx::tests
