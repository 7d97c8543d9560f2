// The test server's local mode, from another process: its entry in the
// machine's list of local servers while it runs, gone once it stops; and
// the service identifier it is written under.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "application/dossiers/DossierSpecial.h"
#include "application/serveurslocaux/PersistanceInfosServeursAdministres.h"
#include "foundation/registre/CalculDossierSpecial.h"
#include "foundation/registre/ImplSurchargeRepertoiresWindows.h"
#include "foundation/text/Utf.h"
#include "invocation/tests/ProcessusServeurEssai.h"
#include "platform/tubes/Tubes.h"
#include "testing/DossierTemporaire.h"
#include "testing/serveur_essai/ModeLocalEssai.h"

namespace vx::essai {
namespace {

using namespace std::chrono_literals;

constexpr char kGuid[] = "{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}";

class ModeLocalEssai : public ::testing::Test {
protected:
    ModeLocalEssai() {
        ::chmod(FDossier.Dossier("run").c_str(), 0700);
        RefPtr<ISurchargeRepertoiresWindows> surcharges = CreerSurchargeRepertoiresWindows();
        surcharges->AjouterSurcharge(kSurchargeDonneesCommunes,
                                     Utf8VersUtf16(FDossier.Dossier("commun").string()));
        CalculDossierSpecial::EnregistrerSurchargesRepertoires(surcharges.get());
    }

    // The list as the console of the server's version reads it.
    std::vector<TypeInfosServeurAdministre> Entrees() {
        OptionsServeurEssai options;
        RefPtr<IInformationApplication> console = InformationConsoleLocale(options);
        RefPtr<IDossierSpecial> dossiers(Creer<TDossierSpecial>(console.get(), nullptr, nullptr));
        TPersistanceInfosServeursAdministres liste(console.get(), dossiers.get(),
                                                   console->GetCodeGenre());
        return liste.GetInfosServeursAdministres().InfosServeursSignales;
    }

    tests::TDossierTemporaire FDossier;
    tests::TVariableEnvironnement FExecution{"XDG_RUNTIME_DIR", FDossier.Dossier("run").string()};
    tests::TVariableEnvironnement FRegistre{"VELMONT_REGISTRE_MACHINE",
                                            FDossier.Dossier("registre").string()};
    tests::TVariableEnvironnement FVerrous{"VELMONT_VERROUS_MACHINE",
                                           FDossier.Dossier("verrous").string()};
    tests::TVariableEnvironnement FServices{"VELMONT_SERVICES",
                                            FDossier.Dossier("services").string()};
};

TEST_F(ModeLocalEssai, SonEntreeEstDansLaListeTantQuIlTourne) {
    TProcessusServeurEssai serveur(
        {"--tube", "essai-local", "--local", "1", "--nom", "Serveur un", "--description",
         "Le premier", "--service", "svc-un", "--pays", "1", "--guid", kGuid},
        false);
    ASSERT_TRUE(serveur.Demarre());
    const auto pret = serveur.AttendrePret(10s, false);
    ASSERT_TRUE(pret);
    // No console listens: the start could not be signalled, and the server
    // says so but serves.
    EXPECT_EQ(pret->Socket.substr(pret->Socket.rfind(' ') + 1), "non-signale");
    std::string dossierTubes;
    ASSERT_TRUE(plateforme::DossierTubesUtilisateur(dossierTubes));
    EXPECT_EQ(pret->Socket.rfind(dossierTubes, 0), 0u) << pret->Socket;

    // Of another country than the default console's: read by the console of
    // that country.
    OptionsServeurEssai options;
    options.Pays = 1;
    RefPtr<IInformationApplication> console = InformationConsoleLocale(options);
    RefPtr<IDossierSpecial> dossiers(Creer<TDossierSpecial>(console.get(), nullptr, nullptr));
    TPersistanceInfosServeursAdministres liste(console.get(), dossiers.get(),
                                               console->GetCodeGenre());
    const std::vector<TypeInfosServeurAdministre> entrees =
        liste.GetInfosServeursAdministres().InfosServeursSignales;
    ASSERT_EQ(entrees.size(), 1u);
    const TypeInfosServeurAdministre& e = entrees[0];
    EXPECT_EQ(e.NomTubeNomme, u"essai-local");
    EXPECT_EQ(e.Nom, u"Serveur un");
    EXPECT_EQ(e.Descriptif, u"Le premier");
    EXPECT_EQ(e.IdentifiantServiceWindows, u"svc-un");
    EXPECT_EQ(e.CheminCompletExe, Utf8VersUtf16(VX_SERVEUR_ESSAI));
    EXPECT_EQ(e.Version, (TypeVersion{2024, 1, 0, 5}));
    EXPECT_EQ(e.Plateforme, TypePlateforme::linux64);
    EXPECT_EQ(e.PaysDistribution, static_cast<TypePaysDistribution>(1));
    EXPECT_EQ(e.GUID, Utf8VersUtf16(kGuid));
    EXPECT_TRUE(Entrees().empty()) << "the French console's list holds it too";

    const int statut = serveur.Arreter(SIGTERM);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << statut;
    EXPECT_TRUE(liste.GetInfosServeursAdministres().InfosServeursSignales.empty());
}

TEST_F(ModeLocalEssai, IdentifiantDuService) {
    struct Cas {
        std::vector<std::string> Options;
        std::optional<std::string> NomService;
        std::u16string Attendu;
    };
    const Cas cas[] = {
        {{"--service", "svc-option"}, "svc-variable", u"svc-option"},
        {{}, "svc-variable", u"svc-variable"},
        {{}, std::nullopt, u"par-son-tube"},
    };
    for (const Cas& c : cas) {
        tests::TVariableEnvironnement service("VELMONT_SERVICE", c.NomService);
        std::vector<std::string> options = {"--tube", "par-son-tube", "--local", "1"};
        options.insert(options.end(), c.Options.begin(), c.Options.end());
        TProcessusServeurEssai serveur(options, false);
        ASSERT_TRUE(serveur.AttendrePret(10s, false));
        const std::vector<TypeInfosServeurAdministre> entrees = Entrees();
        ASSERT_EQ(entrees.size(), 1u);
        EXPECT_EQ(entrees[0].IdentifiantServiceWindows, c.Attendu);
        serveur.Arreter(SIGTERM);
        EXPECT_TRUE(Entrees().empty());
    }
}

}  // namespace
}  // namespace vx::essai
