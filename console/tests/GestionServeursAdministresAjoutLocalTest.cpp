// Installing a new local server: the question, the wait window, the test
// service of our service manager created and started with the matching
// executable, then the waits until the server of that GUID is registered
// and reached, and its labels dialog.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "application/services/ParametresServicesNT.h"
#include "application/services/ServiceControlManager.h"
#include "console/dialogues/FicheSaisieLibellesServeurAdministre.h"
#include "console/registre/GestionSignalementServeursAdministrables.h"
#include "console/tests/GestionServeursAdministresEssai.h"
#include "foundation/lignecommande/LigneDeCommande.h"
#include "foundation/registre/CalculDossierSpecial.h"
#include "foundation/registre/ImplSurchargeRepertoiresWindows.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx::tests {
namespace {

const String kService = u"VxRegistreServeurEssai";
const String kGuid = u"{6B0C7F3A-1D52-4E8B-9A61-2C7E5D9F0B14}";

// Notes the delay of each wait of the registry, then waits through the
// main loop's waiter, or (without one) takes the wait as done at once,
// moving the registry's clock (when given) on by the delay and by
// Surplus: what the signals processed meanwhile would have taken.
class TAttenteNotee : public Implements<TObjetInterfacable, IAttente> {
public:
    explicit TAttenteNotee(RefPtr<IAttente> AReelle = nullptr, std::int64_t* AHorloge = nullptr)
        : FReelle(std::move(AReelle)), FHorloge(AHorloge) {}
    void Attendre(IConditionFinDAttente* ACondition, std::uint64_t ADelai) override {
        Delais.push_back(ADelai);
        if (FReelle) FReelle->Attendre(ACondition, ADelai);
        if (FHorloge) *FHorloge += static_cast<std::int64_t>(ADelai) + Surplus;
    }
    bool AttenteEnCours() override { return FReelle && FReelle->AttenteEnCours(); }
    void* DesactiverFenetres() override {
        return FReelle ? FReelle->DesactiverFenetres() : nullptr;
    }
    void ReactiverFenetres(void* AFenetres) override {
        if (FReelle) FReelle->ReactiverFenetres(AFenetres);
    }
    void Reveiller(TThread* AThread) override {
        if (FReelle) FReelle->Reveiller(AThread);
    }
    // The waits of the installation's 200 ms steps (the signalling's own
    // go through the same waiter).
    long Pas() const { return std::count(Delais.begin(), Delais.end(), 200u); }

    std::vector<std::uint64_t> Delais;
    std::int64_t Surplus = 0;

private:
    RefPtr<IAttente> FReelle;
    std::int64_t* FHorloge;
};

class GestionServeursAdministresAjoutLocal : public TestGestionServeursAdministres {
protected:
    GestionServeursAdministresAjoutLocal() {
        TLigneDeCommande::DefinirParametres({Utf8VersUtf16((Dossier / "A/B/Console").string())});
        Executable = Utf8VersUtf16(Dossier.Ecrire("A/B/Srv").string());
        // The service's body is this program's test service.
        ParametresService = RefPtr<IParametresServicesNT>(Creer<TParametresServiceNTStd>(
            nullptr, kService, u"Serveur d'essai", u"Le serveur d'essai",
            Utf8VersUtf16(std::filesystem::read_symlink("/proc/self/exe").string()),
            u"--gtest_filter=ServeurSignaleServiceEssai.Corps", std::vector<String>{},
            TypeLoginChiffre{}, TypeMotDePasseChiffre{}));
    }
    ~GestionServeursAdministresAjoutLocal() override { TLigneDeCommande::RetablirParametres(); }

    void Preparer() {
        ASSERT_TRUE(ListeMachine().EnregistrerExecutable(
            {Executable, TypeVersion{2024, 1, 0, 5}, TypePlateforme::win64, FRANCE}));
        AttenteRegistre = RefPtr<IAttente>(Notee.get());
        CreerRegistre();
        Registre->Initialiser(nullptr);
        Messages->Reponse = kResultatOui;
    }
    // Notes the labels dialog when it comes up (the name it shows), and
    // closes it.
    void SurveillerDialogue() {
        QObject::connect(&FMinuterie, &QTimer::timeout, [this] {
            auto* fiche = dynamic_cast<TFicheSaisieLibellesServeurAdministre*>(FormePremierPlan());
            if (!fiche || !fiche->Visible()) return;
            NomMontre = Utf16VersUtf8(fiche->GetNom());
            FMinuterie.stop();
            fiche->Close();
        });
        FMinuterie.start(50);
    }

    String Executable;
    // Through the main loop unless a test takes it away.
    RefPtr<TAttenteNotee> Notee = Creer<TAttenteNotee>(Attente);
    std::optional<std::string> NomMontre;

private:
    QTimer FMinuterie;
};

// End to end: the service is the test server in its local mode, which
// writes its entry and signals its start to this console.
TEST_F(GestionServeursAdministresAjoutLocal, DialogueDesLibellesUneFoisLeServeurSignale) {
    // The service's process finds the machine's list and locks where this
    // process does.
    TVariableEnvironnement registre{"VELMONT_REGISTRE_MACHINE", (Dossier / "registre").string()};
    TVariableEnvironnement verrous{"VELMONT_VERROUS_MACHINE", (Dossier / "verrous").string()};
    RefPtr<ISurchargeRepertoiresWindows> surcharges = CreerSurchargeRepertoiresWindows();
    surcharges->AjouterSurcharge(kSurchargeDonneesCommunes,
                                 Utf8VersUtf16((Dossier / "commun").string()));
    CalculDossierSpecial::EnregistrerSurchargesRepertoires(surcharges.get());
    const std::string cle = Dossier.Ecrire("cle", essai::TProcessusServeurEssai::kCle).string();
    ::chmod(cle.c_str(), 0600);
    ParametresService = RefPtr<IParametresServicesNT>(Creer<TParametresServiceNTStd>(
        nullptr, kService, u"Serveur d'essai", u"Le serveur d'essai",
        Utf8VersUtf16(VX_SERVEUR_ESSAI),
        Utf8VersUtf16("--local 1 --tube nouveau --nom Nouveau --guid " + Utf16VersUtf8(kGuid) +
                      " --version 2024.1.0.5 --produit " + std::to_string(PZX_OV) + " --pays " +
                      std::to_string(FRANCE) + " --fichier-cle " + cle),
        std::vector<String>{}, TypeLoginChiffre{}, TypeMotDePasseChiffre{}));
    Preparer();
    // This console owns the signalling pipes before the server starts.
    AttendreQue([&] { return Registre->Signalement()->EstProprietaire(); });
    ASSERT_TRUE(Registre->Signalement()->EstProprietaire());
    SurveillerDialogue();
    Registre->AjouterServeurLocal(kGuid);

    EXPECT_EQ(Messages->Textes, std::vector<std::string>{Utf16VersUtf8(kConfirmationAjout)});
    ASSERT_FALSE(Instanciateur->Crees.empty());
    // The temporary server: no end point, the GUID asked for, the matching
    // executable, freed once its service is made.
    EXPECT_EQ(Instanciateur->PointsDAttache[0], nullptr);
    EXPECT_EQ(Instanciateur->Guids[0], kGuid);
    ASSERT_FALSE(Instanciateur->ExecutablesDesServices->empty());
    EXPECT_EQ(Instanciateur->ExecutablesDesServices->front(), Executable);
    EXPECT_EQ(Instanciateur->Cree(0), nullptr);
    EXPECT_EQ(TServiceControlManager::EtatDuServiceNT(kService), 4u);
    EXPECT_EQ(Abonne->J, std::vector<std::string>{"+" + Utf16VersUtf8(kService)});
    TGestionServeurAdministreSignale* serveur = Registre->GetServeur(kService);
    ASSERT_NE(serveur, nullptr);
    EXPECT_EQ(serveur->GuidServeur(), kGuid);
    EXPECT_EQ(NomMontre, std::optional<std::string>("Nouveau"));
    EXPECT_LT(Notee->Pas(), 75) << "the waits stop once the server is reached";
}

// The 15 s are the registry's clock's, however long each wait turns out
// to be (a start signal read under the list's lock may hold one well past
// its 200 ms).
TEST_F(GestionServeursAdministresAjoutLocal, ServeurMuetAttenduQuinzeSecondes) {
    struct Cas {
        std::int64_t Surplus;
        long Pas;
    };
    for (const Cas& c : {Cas{0, 75}, Cas{800, 15}, Cas{4800, 3}}) {
        SCOPED_TRACE(c.Surplus);
        Notee = Creer<TAttenteNotee>(nullptr, &HorlogeRegistre);
        Notee->Surplus = c.Surplus;
        Registre = nullptr;
        Messages->Textes.clear();
        // A service of its own for each.
        const String service = kService + Utf8VersUtf16(std::to_string(c.Pas));
        ParametresService = RefPtr<IParametresServicesNT>(Creer<TParametresServiceNTStd>(
            nullptr, service, u"Serveur d'essai", u"Le serveur d'essai",
            ParametresService->GetExecutable(), ParametresService->GetParametresLigneDeCommande(),
            std::vector<String>{}, TypeLoginChiffre{}, TypeMotDePasseChiffre{}));
        const std::size_t avant = Instanciateur->Crees.size();
        Preparer();
        SurveillerDialogue();
        const std::int64_t debut = HorlogeRegistre;
        Registre->AjouterServeurLocal({});
        EXPECT_EQ(Notee->Pas(), c.Pas);
        EXPECT_GE(HorlogeRegistre - debut, kDelaiDemarrageServeurLocalMs);
        EXPECT_FALSE(NomMontre) << "no dialog for a server that never came";
        EXPECT_TRUE(TServiceControlManager::ServiceNTEstInstalle(service));
        EXPECT_EQ(Messages->Textes.size(), 1u);
        ASSERT_EQ(Instanciateur->Crees.size(), avant + 1);
        // A GUID made for it.
        EXPECT_EQ(Instanciateur->Guids.back().size(), 38u);
    }
}

// The console's lock, or the instanciator entity's login, comes before
// anything is asked or installed.
TEST_F(GestionServeursAdministresAjoutLocal, ActionProtegee) {
    Notee = Creer<TAttenteNotee>(nullptr, &HorlogeRegistre);
    Preparer();
    Verrou->Verrou = true;
    Registre->AjouterServeurLocal({});
    EXPECT_TRUE(Messages->Textes.empty()) << "nothing asked";
    EXPECT_TRUE(Instanciateur->Crees.empty());
    EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle(kService));

    // An instanciator entity: its login decides, whatever the lock.
    RefPtr<TServeurSignaleEssai> entite(Creer<TServeurSignaleEssai>(
        nullptr, RefPtr<IVerrouillageAdministrationAuthentification>(Verrou.get()),
        RefPtr<IGestionTraitementDiffere>(Traitements), Information,
        RefPtr<IClientSvcMajSecondaire>(ClientMaj.get()), Attente, Octets{}, Horloge));
    Registre->Initialiser(RefPtr<TEntiteAdministrable>(entite.get()));
    entite->AuthentificationSimulee = false;
    Verrou->Verrou = false;
    Registre->AjouterServeurLocal({});
    EXPECT_EQ(entite->Verifications, 1);
    EXPECT_TRUE(Messages->Textes.empty());
    EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle(kService));

    entite->AuthentificationSimulee = true;
    Verrou->Verrou = true;
    Registre->AjouterServeurLocal({});
    EXPECT_EQ(entite->Verifications, 2);
    EXPECT_EQ(Messages->Textes, std::vector<std::string>{Utf16VersUtf8(kConfirmationAjout)});
    EXPECT_TRUE(TServiceControlManager::ServiceNTEstInstalle(kService));
    Registre->Vider();
}

TEST_F(GestionServeursAdministresAjoutLocal, ServiceQuiNeDemarrePasNAttendRien) {
    Notee = Creer<TAttenteNotee>();
    ParametresService = RefPtr<IParametresServicesNT>(Creer<TParametresServiceNTStd>(
        nullptr, kService, u"Serveur d'essai", u"Le serveur d'essai",
        Utf8VersUtf16((Dossier / "absent").string()), u"", std::vector<String>{},
        TypeLoginChiffre{}, TypeMotDePasseChiffre{}));
    Preparer();
    // The service manager's failure goes up to the action's caller, which
    // shows it.
    EXPECT_THROW(Registre->AjouterServeurLocal({}), Exception);
    EXPECT_EQ(Messages->Textes, std::vector<std::string>{Utf16VersUtf8(kConfirmationAjout)});
    EXPECT_EQ(Notee->Pas(), 0) << "no wait for a server that cannot start";
    // Installed but never started, it has no entry and no server: left
    // there, nothing could remove it and the next try would fail on it.
    EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle(kService));
    Messages->Textes.clear();
    EXPECT_THROW(Registre->AjouterServeurLocal({}), Exception) << "the same failure again";
    EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle(kService));
}

// A service already there under that name is another's: a failed start
// never removes it.
TEST_F(GestionServeursAdministresAjoutLocal, ServiceExistantJamaisRetire) {
    Notee = Creer<TAttenteNotee>(nullptr, &HorlogeRegistre);
    ASSERT_TRUE(TServiceControlManager::InstallerServiceNT(
        kService, u"Autre", u"Un autre", u"/bin/true", u"", u"", u"", {}, true, false));
    Preparer();
    Registre->AjouterServeurLocal({});
    EXPECT_TRUE(TServiceControlManager::ServiceNTEstInstalle(kService));
    ASSERT_EQ(Messages->Textes.size(), 2u);
    EXPECT_EQ(Messages->Textes[1],
              "Impossible d'installer le service Windows " + Utf16VersUtf8(kService) + ".");
    EXPECT_EQ(Notee->Pas(), 0);
}

}  // namespace
}  // namespace vx::tests
