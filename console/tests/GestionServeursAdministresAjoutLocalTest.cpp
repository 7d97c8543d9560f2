// Installing a new local server: the question, the wait window, the test
// service of our service manager created and started with the matching
// executable, then the waits until the server of that GUID is registered
// and reached, and its labels dialog.

#include <gtest/gtest.h>

#include <QTimer>
#include <filesystem>

#include "application/services/ParametresServicesNT.h"
#include "application/services/ServiceControlManager.h"
#include "console/dialogues/FicheSaisieLibellesServeurAdministre.h"
#include "console/tests/GestionServeursAdministresEssai.h"
#include "foundation/lignecommande/LigneDeCommande.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx::tests {
namespace {

const String kService = u"VxRegistreServeurEssai";
const String kGuid = u"{6B0C7F3A-1D52-4E8B-9A61-2C7E5D9F0B14}";

// The main loop's waiter, with what the test does at each wait before it.
class TAttenteObservee : public Implements<TObjetInterfacable, IAttente> {
public:
    explicit TAttenteObservee(RefPtr<IAttente> AReelle) : FReelle(std::move(AReelle)) {}
    void Attendre(IConditionFinDAttente* ACondition, std::uint64_t ADelai) override {
        ++Attentes;
        if (AvantAttente) AvantAttente(Attentes);
        FReelle->Attendre(ACondition, ADelai);
    }
    bool AttenteEnCours() override { return FReelle->AttenteEnCours(); }
    void* DesactiverFenetres() override { return FReelle->DesactiverFenetres(); }
    void ReactiverFenetres(void* AFenetres) override { FReelle->ReactiverFenetres(AFenetres); }
    void Reveiller(TThread* AThread) override { FReelle->Reveiller(AThread); }

    int Attentes = 0;
    std::function<void(int)> AvantAttente;

private:
    RefPtr<IAttente> FReelle;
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
        if (!AttenteRegistre) AttenteRegistre = RefPtr<IAttente>(Observee.get());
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
    RefPtr<TAttenteObservee> Observee = Creer<TAttenteObservee>(Attente);
    std::optional<std::string> NomMontre;

private:
    QTimer FMinuterie;
};

// Each wait of the registry taken as done at once, its step noted.
class TSansAttente : public Implements<TObjetInterfacable, IAttente> {
public:
    void Attendre(IConditionFinDAttente*, std::uint64_t ADelai) override {
        Delais.push_back(ADelai);
    }
    bool AttenteEnCours() override { return false; }
    void* DesactiverFenetres() override { return nullptr; }
    void ReactiverFenetres(void*) override {}
    void Reveiller(TThread*) override {}
    std::vector<std::uint64_t> Delais;
};

// The server reaches the registry as the start signalling makes it do: its
// entry written, the list read again.
TEST_F(GestionServeursAdministresAjoutLocal, DialogueDesLibellesUneFoisLeServeurJoint) {
    DemarrerServeurEssai({"--dossier", DossierTubes()});
    ASSERT_FALSE(HasFatalFailure());
    Preparer();
    TypeInfosServeurAdministre entree = Entree("NOUVEAU");
    entree.NomTubeNomme = Utf8VersUtf16(essai::TProcessusServeurEssai::kTube);
    entree.GUID = kGuid;
    entree.Nom = u"Nouveau serveur";
    Observee->AvantAttente = [&](int AAttente) {
        if (AAttente != 3) return;
        // The service runs by now: it was started before the first wait.
        EXPECT_EQ(TServiceControlManager::EtatDuServiceNT(kService), 4u);
        EXPECT_TRUE(ListeMachine().EnregistrerServeur(entree));
        Registre->ChargerServeursSignales(false);
    };
    SurveillerDialogue();
    Registre->AjouterServeurLocal(kGuid);

    EXPECT_EQ(Messages->Textes, std::vector<std::string>{Utf16VersUtf8(kConfirmationAjout)});
    ASSERT_FALSE(Instanciateur->Crees.empty());
    // The temporary server: no end point, the GUID asked for, the matching
    // executable, the service made from them.
    EXPECT_EQ(Instanciateur->PointsDAttache[0], nullptr);
    EXPECT_EQ(Instanciateur->Crees[0]->GuidServeur(), kGuid);
    EXPECT_EQ(Instanciateur->Crees[0]->CheminExecutable(), Executable);
    EXPECT_TRUE(TServiceControlManager::ServiceNTEstInstalle(kService));
    EXPECT_EQ(Abonne->J, std::vector<std::string>{"+NOUVEAU"});
    EXPECT_EQ(NomMontre, std::optional<std::string>("Nouveau serveur"));
    EXPECT_LT(Observee->Attentes, 75) << "the waits stop once the server is reached";
}

TEST_F(GestionServeursAdministresAjoutLocal, ServeurMuetAttenduQuinzeSecondes) {
    RefPtr<TSansAttente> sansAttente = Creer<TSansAttente>();
    AttenteRegistre = RefPtr<IAttente>(sansAttente.get());
    Preparer();
    SurveillerDialogue();
    Registre->AjouterServeurLocal({});
    EXPECT_EQ(sansAttente->Delais, std::vector<std::uint64_t>(75, 200));
    EXPECT_FALSE(NomMontre) << "no dialog for a server that never came";
    EXPECT_TRUE(TServiceControlManager::ServiceNTEstInstalle(kService));
    EXPECT_EQ(Messages->Textes.size(), 1u);
    ASSERT_EQ(Instanciateur->Crees.size(), 1u);
    // A GUID made for it.
    EXPECT_EQ(Instanciateur->Crees[0]->GuidServeur().size(), 38u);
}

TEST_F(GestionServeursAdministresAjoutLocal, ServiceQuiNeDemarrePasNAttendRien) {
    RefPtr<TSansAttente> sansAttente = Creer<TSansAttente>();
    AttenteRegistre = RefPtr<IAttente>(sansAttente.get());
    ParametresService = RefPtr<IParametresServicesNT>(Creer<TParametresServiceNTStd>(
        nullptr, kService, u"Serveur d'essai", u"Le serveur d'essai",
        Utf8VersUtf16((Dossier / "absent").string()), u"", std::vector<String>{},
        TypeLoginChiffre{}, TypeMotDePasseChiffre{}));
    Preparer();
    // The service manager's failure goes up to the action's caller, which
    // shows it.
    EXPECT_THROW(Registre->AjouterServeurLocal({}), Exception);
    EXPECT_EQ(Messages->Textes, std::vector<std::string>{Utf16VersUtf8(kConfirmationAjout)});
    EXPECT_TRUE(sansAttente->Delais.empty()) << "no wait for a server that cannot start";
}

}  // namespace
}  // namespace vx::tests
