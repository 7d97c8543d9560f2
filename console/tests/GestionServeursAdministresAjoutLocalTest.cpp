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
// main loop's waiter, or (without one) takes the wait as done at once.
class TAttenteNotee : public Implements<TObjetInterfacable, IAttente> {
public:
    explicit TAttenteNotee(RefPtr<IAttente> AReelle = nullptr) : FReelle(std::move(AReelle)) {}
    void Attendre(IConditionFinDAttente* ACondition, std::uint64_t ADelai) override {
        Delais.push_back(ADelai);
        if (FReelle) FReelle->Attendre(ACondition, ADelai);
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
    // executable.
    EXPECT_EQ(Instanciateur->PointsDAttache[0], nullptr);
    EXPECT_EQ(Instanciateur->Crees[0]->GuidServeur(), kGuid);
    EXPECT_EQ(Instanciateur->Crees[0]->CheminExecutable(), Executable);
    EXPECT_EQ(TServiceControlManager::EtatDuServiceNT(kService), 4u);
    EXPECT_EQ(Abonne->J, std::vector<std::string>{"+" + Utf16VersUtf8(kService)});
    TGestionServeurAdministreSignale* serveur = Registre->GetServeur(kService);
    ASSERT_NE(serveur, nullptr);
    EXPECT_EQ(serveur->GuidServeur(), kGuid);
    EXPECT_EQ(NomMontre, std::optional<std::string>("Nouveau"));
    EXPECT_LT(Notee->Pas(), 75) << "the waits stop once the server is reached";
}

TEST_F(GestionServeursAdministresAjoutLocal, ServeurMuetAttenduQuinzeSecondes) {
    Notee = Creer<TAttenteNotee>();
    Preparer();
    SurveillerDialogue();
    Registre->AjouterServeurLocal({});
    EXPECT_EQ(Notee->Pas(), 75);
    EXPECT_FALSE(NomMontre) << "no dialog for a server that never came";
    EXPECT_TRUE(TServiceControlManager::ServiceNTEstInstalle(kService));
    EXPECT_EQ(Messages->Textes.size(), 1u);
    ASSERT_EQ(Instanciateur->Crees.size(), 1u);
    // A GUID made for it.
    EXPECT_EQ(Instanciateur->Crees[0]->GuidServeur().size(), 38u);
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
}

}  // namespace
}  // namespace vx::tests
