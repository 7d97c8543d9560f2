// Which server executable goes with the console: the common-folder rule on
// its own, then the registry's candidates (registered servers, then the
// machine list's executables) filtered on version, platform and presence.

#include <gtest/gtest.h>

#include "console/registre/ChoixExecutableServeur.h"
#include "console/tests/GestionServeursAdministresEssai.h"
#include "foundation/lignecommande/LigneDeCommande.h"

namespace vx::tests {
namespace {

// Candidates are ranked by the folders they share with the console's path, compared as whole
// names. Against /opt/A/B/Console, /opt/A/BB/Srv shares only /opt/A, the same depth as /opt/A/Srv,
// so the tie goes to the first listed; comparing characters would have picked BB. Sharing just the
// root still counts, while relative paths share nothing and give an empty string.
TEST(ChoixExecutableServeur, LeDossierLePlusProfondPartageAvecLaConsole) {
    struct Cas {
        const char* Nom;
        std::vector<String> Candidats;
        String Attendu;
    };
    const String console = u"/opt/A/B/Console";
    const Cas cas[] = {
        {"the deeper folder wins", {u"/opt/A/Srv", u"/opt/A/B/Srv"}, u"/opt/A/B/Srv"},
        {"whatever the order", {u"/opt/A/B/Srv", u"/opt/A/Srv"}, u"/opt/A/B/Srv"},
        {"a tie keeps the first", {u"/opt/A/C/Srv", u"/opt/A/D/Srv"}, u"/opt/A/C/Srv"},
        {"a sub-folder of the console's", {u"/opt/A/Srv", u"/opt/A/B/C/Srv"}, u"/opt/A/B/C/Srv"},
        {"the root is a shared folder", {u"/srv/Srv"}, u"/srv/Srv"},
        {"a name's prefix is no folder", {u"/opt/A/Srv", u"/opt/A/BB/Srv"}, u"/opt/A/Srv"},
        {"no folder shared", {u"Srv", u"relatif/Srv"}, u""},
        {"none", {}, u""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ChoisirExecutableServeur(console, c.Candidats), c.Attendu) << c.Nom;
}

class GestionServeursAdministresExecutable : public TestGestionServeursAdministres {
protected:
    // The console's path is set to A/B in the temporary folder, so a candidate under A/B beats one
    // directly under A. These parameters are global to the process, hence the restoring in the
    // destructor.
    GestionServeursAdministresExecutable() {
        TLigneDeCommande::DefinirParametres({Utf8VersUtf16((Dossier / "A/B/Console").string())});
    }
    ~GestionServeursAdministresExecutable() override { TLigneDeCommande::RetablirParametres(); }

    // Creates the file as well as returning its path, so the result passes the presence test.
    String Fichier(const std::string& ANom) { return Utf8VersUtf16(Dossier.Ecrire(ANom).string()); }
    // The defaults match the console's version and platform, so a test names only the value it
    // wants refused. The assertion leaves this helper alone; the calling test carries on after a
    // failure.
    void Executable(const String& AChemin, TypeVersion AVersion = {2024, 1, 0, 5},
                    std::optional<TypePlateforme> APlateforme = TypePlateforme::win64) {
        ASSERT_TRUE(ListeMachine().EnregistrerExecutable({AChemin, AVersion, APlateforme, FRANCE}));
    }
};

TEST_F(GestionServeursAdministresExecutable, CandidatsDeLaVersionEtDeLaPlateformeDeLaConsole) {
    Executable(Fichier("A/Srv"));
    // Deeper, but each fails one test.
    Executable(Fichier("A/B/v2/Srv"), TypeVersion{2024, 2, 0, 5});
    Executable(Fichier("A/B/linux/Srv"), TypeVersion{2024, 1, 0, 5}, TypePlateforme::linux64);
    Executable(Fichier("A/B/inconnue/Srv"), TypeVersion{2024, 1, 0, 5}, std::nullopt);
    // The path is built without writing the file, so only presence rules this one out.
    Executable(Utf8VersUtf16((Dossier / "A/B/absent/Srv").string()));
    CreerRegistre();
    Registre->Initialiser(nullptr);
    // A/Srv is the shallowest candidate and still wins: filtering comes before the comparison of
    // folders.
    EXPECT_EQ(Registre->GetCheminExecutableServeur(), Utf8VersUtf16((Dossier / "A/Srv").string()));

    // A registered server's executable beside the console.
    TypeInfosServeurAdministre serveur = Entree("S1");
    serveur.CheminCompletExe = Fichier("A/B/Srv");
    Enregistrer(serveur);
    // The entry was written after Initialiser, so the list has to be read again before S1 can
    // supply a candidate.
    Registre->ChargerServeursSignales(true);
    EXPECT_EQ(Registre->GetCheminExecutableServeur(),
              Utf8VersUtf16((Dossier / "A/B/Srv").string()));
}

// One rule for a server's entry and an executable's: a platform not named
// is no candidate, though the server is shown.
TEST_F(GestionServeursAdministresExecutable, PlateformeInconnueJamaisCandidate) {
    Executable(Fichier("A/Srv"));
    Executable(Fichier("A/B/inconnue/Srv"), TypeVersion{2024, 1, 0, 5}, std::nullopt);
    TypeInfosServeurAdministre serveur = Entree("S1");
    serveur.CheminCompletExe = Fichier("A/B/Srv");
    serveur.Plateforme.reset();
    Enregistrer(serveur);
    CreerRegistre();
    Registre->Initialiser(nullptr);
    // Shows that the entry was loaded, so the result below comes from its missing platform and not
    // from an absent server.
    ASSERT_TRUE(Registre->ServeurExiste(u"S1"));
    EXPECT_EQ(Registre->GetCheminExecutableServeur(), Utf8VersUtf16((Dossier / "A/Srv").string()));
}

TEST_F(GestionServeursAdministresExecutable, AucunExecutableCompatible) {
    // The file exists and the platform matches, leaving the version as the sole reason for
    // refusal.
    Executable(Fichier("A/B/Srv"), TypeVersion{2023, 4});
    CreerRegistre();
    Registre->Initialiser(nullptr);
    EXPECT_EQ(Registre->GetCheminExecutableServeur(), u"");
    // The reply must be in place before the call, since the confirmation comes ahead of the search
    // for an executable.
    Messages->Reponse = kResultatOui;
    Registre->AjouterServeurLocal({});
    EXPECT_EQ(Messages->Textes,
              (std::vector<std::string>{
                  "Confirmez-vous l'ajout de cette publication .net ?",
                  "Impossible de trouver un exécutable compatible.\r\nVeuillez réinstaller "
                  "l'applicatif"}));
    EXPECT_EQ(Messages->Types[1], tmsErreur);
    EXPECT_TRUE(Instanciateur->Crees.empty()) << "nothing installed";
    EXPECT_TRUE(plateforme::ListerServices().empty());
}

TEST_F(GestionServeursAdministresExecutable, AjoutRefuseALaConfirmation) {
    // A compatible executable is present, so the answer No alone stops the addition.
    Executable(Fichier("A/B/Srv"));
    CreerRegistre();
    Registre->Initialiser(nullptr);
    Messages->Reponse = kResultatNon;
    Registre->AjouterServeurLocal({});
    EXPECT_EQ(Messages->Textes,
              std::vector<std::string>{"Confirmez-vous l'ajout de cette publication .net ?"});
    EXPECT_TRUE(Instanciateur->Crees.empty());
}

}  // namespace
}  // namespace vx::tests
