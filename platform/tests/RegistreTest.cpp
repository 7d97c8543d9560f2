/*
 * Exercises a registry kept in text files, with a separate store for the machine and for the
 * current user. The fixture points both roots at subfolders of a temporary folder before each
 * test, so the default places are not written to. The tests then write, read, list and delete
 * through the public functions and check the returned codes, and where the format or the file
 * itself matters they read the store's file directly. Key and value names are matched without
 * regard to case, and a store that cannot be parsed is left untouched.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/registre/Registre.h"
#include "testing/DossierTemporaire.h"
#include "testing/ReglagesRestaures.h"

namespace vx::plateforme {
namespace {

namespace fs = std::filesystem;

class Registre : public tests::TestReglagesRestaures {
protected:
    // Runs before each test body, so a test that changes a folder directly still starts from a
    // setting whose restoring has been arranged here.
    void SetUp() override {
        Dossier(RacineRegistre::MachineLocale, (FDossier.Chemin() / "machine").string());
        Dossier(RacineRegistre::UtilisateurCourant, (FDossier.Chemin() / "utilisateur").string());
    }
    // The folder is read back resolved (environment, defaults): the value to
    // put back is the empty setting, which means the default places.
    void Dossier(RacineRegistre ARacine, const std::string& ADossier) {
        ReglerVers<std::string>(
            [ARacine](const std::string& d) { DefinirDossierRegistre(ARacine, d); }, "", ADossier);
    }
    // Read in binary, so the comparison is on the exact bytes. A missing file gives an empty
    // string.
    static std::string Lire(const std::string& AChemin) {
        std::ifstream f(AChemin, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // A DWORD is kept with its lowest byte first, and only that byte is set here: 3 gives {3, 0,
    // 0, 0}, which the file shows as dword:00000003.
    static ValeurRegistre Dword(std::uint8_t AValeur) { return {REG_DWORD, {AValeur, 0, 0, 0}}; }

    tests::TDossierTemporaire FDossier;
};

TEST_F(Registre, EcrireEtRelire) {
    const auto m = RacineRegistre::MachineLocale;
    // No store exists yet; that counts as a missing key, not as a failure to read.
    EXPECT_EQ(OuvrirClefRegistre(m, "Software\\Velmont\\Traces"), ERROR_FILE_NOT_FOUND);
    // A write creates the key along with its missing parents, so no CreerClefRegistre is needed
    // before it.
    ASSERT_EQ(EcrireValeurRegistre(m, "Software\\Velmont\\Traces", "EtatsServeur", Dword(3)),
              ERROR_SUCCESS);
    EXPECT_EQ(OuvrirClefRegistre(m, "SOFTWARE\\VELMONT"), ERROR_SUCCESS);
    // The empty path stands for the root of the store.
    EXPECT_EQ(OuvrirClefRegistre(m, ""), ERROR_SUCCESS);

    ValeurRegistre v;
    // Found with every name in lower case, while the file keeps the spelling of the first write.
    ASSERT_EQ(LireValeurRegistre(m, "software\\velmont\\traces", "etatsserveur", v), ERROR_SUCCESS);
    EXPECT_EQ(v, Dword(3));
    EXPECT_EQ(LireValeurRegistre(m, "Software\\Velmont\\Traces", "Absente", v),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(LireValeurRegistre(m, "Software\\Absente", "EtatsServeur", v), ERROR_FILE_NOT_FOUND);
    // The other store is apart.
    EXPECT_EQ(LireValeurRegistre(RacineRegistre::UtilisateurCourant, "Software\\Velmont\\Traces",
                                 "EtatsServeur", v),
              ERROR_FILE_NOT_FOUND);

    // Each level of the path has its own section, even the parents that hold no value, because a
    // parent can be opened as a key too.
    EXPECT_EQ(Lire(FichierRegistre(m)),
              "VXREGISTRE 1\n\n[Software]\n\n[Software\\Velmont]\n\n[Software\\Velmont\\Traces]\n"
              "\"EtatsServeur\"=dword:00000003\n");
    // Nothing left beside the store but its lock.
    std::vector<std::string> fichiers;
    for (const auto& e : fs::directory_iterator(FDossier.Chemin() / "machine"))
        fichiers.push_back(e.path().filename().string());
    // Directory iteration has no defined order, so the names are sorted before they are compared.
    std::sort(fichiers.begin(), fichiers.end());
    EXPECT_EQ(fichiers, (std::vector<std::string>{"registre.txt", "registre.verrou"}));
}

// The machine's store is readable by everyone, the user's by its owner only. The user's folder
// must give nothing to the group or to others, which is what the mask 0077 tests.
TEST_F(Registre, DroitsDesFichiers) {
    ASSERT_EQ(EcrireValeurRegistre(RacineRegistre::MachineLocale, "A", "x", Dword(1)),
              ERROR_SUCCESS);
    ASSERT_EQ(EcrireValeurRegistre(RacineRegistre::UtilisateurCourant, "A", "x", Dword(1)),
              ERROR_SUCCESS);
    struct stat machine {
    }, utilisateur{}, dossierUtilisateur{};
    ASSERT_EQ(::stat(FichierRegistre(RacineRegistre::MachineLocale).c_str(), &machine), 0);
    ASSERT_EQ(::stat(FichierRegistre(RacineRegistre::UtilisateurCourant).c_str(), &utilisateur), 0);
    ASSERT_EQ(
        ::stat(DossierRegistre(RacineRegistre::UtilisateurCourant).c_str(), &dossierUtilisateur),
        0);
    EXPECT_EQ(machine.st_mode & 0777, 0644u);
    EXPECT_EQ(utilisateur.st_mode & 0777, 0600u);
    EXPECT_EQ(dossierUtilisateur.st_mode & 0077, 0u);
}

TEST_F(Registre, CreerListerSupprimer) {
    const auto u = RacineRegistre::UtilisateurCourant;
    ASSERT_EQ(CreerClefRegistre(u, "Software\\Velmont\\InfoCourrierAssistance"), ERROR_SUCCESS);
    // Creating a key that exists under another case succeeds and adds nothing: the listing below
    // has a single subkey, spelled as it was first created.
    ASSERT_EQ(CreerClefRegistre(u, "software\\velmont\\infocourrierassistance"), ERROR_SUCCESS);
    ASSERT_EQ(EcrireValeurRegistre(u, "Software\\Velmont", "a", Dword(1)), ERROR_SUCCESS);
    ASSERT_EQ(EcrireValeurRegistre(u, "Software\\Velmont", "b", Dword(2)), ERROR_SUCCESS);
    std::vector<std::string> valeurs, sousClefs;
    ASSERT_EQ(ListerClefRegistre(u, "Software\\Velmont", valeurs, sousClefs), ERROR_SUCCESS);
    EXPECT_EQ(valeurs, (std::vector<std::string>{"a", "b"}));
    // Subkeys are given by their own name, not by their full path.
    EXPECT_EQ(sousClefs, (std::vector<std::string>{"InfoCourrierAssistance"}));
    EXPECT_EQ(ListerClefRegistre(u, "Software\\Autre", valeurs, sousClefs), ERROR_FILE_NOT_FOUND);

    // "A" removes the value written as "a". The second attempt finds nothing, and the neighbour
    // "b" is kept.
    EXPECT_EQ(SupprimerValeurRegistre(u, "Software\\Velmont", "A"), ERROR_SUCCESS);
    EXPECT_EQ(SupprimerValeurRegistre(u, "Software\\Velmont", "A"), ERROR_FILE_NOT_FOUND);
    ValeurRegistre v;
    EXPECT_EQ(LireValeurRegistre(u, "Software\\Velmont", "b", v), ERROR_SUCCESS);
    EXPECT_EQ(LireValeurRegistre(u, "Software\\Velmont", "a", v), ERROR_FILE_NOT_FOUND);
}

TEST_F(Registre, SupprimerUneClefEtSesSousClefs) {
    const auto m = RacineRegistre::MachineLocale;
    ASSERT_EQ(EcrireValeurRegistre(m, "Services\\Essai", "x", Dword(1)), ERROR_SUCCESS);
    ASSERT_EQ(CreerClefRegistre(m, "Services\\Essai\\Parametres"), ERROR_SUCCESS);
    // This name starts with the name of the deleted key without being under it. A deletion that
    // compared bare prefixes would take it away too; only the key itself and the paths that go on
    // after a backslash may go.
    ASSERT_EQ(CreerClefRegistre(m, "Services\\EssaiBis"), ERROR_SUCCESS);
    EXPECT_EQ(SupprimerClefRegistre(m, "services\\ESSAI"), ERROR_SUCCESS);
    EXPECT_EQ(OuvrirClefRegistre(m, "Services\\Essai"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(OuvrirClefRegistre(m, "Services\\Essai\\Parametres"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(OuvrirClefRegistre(m, "Services\\EssaiBis"), ERROR_SUCCESS) << "a look-alike stays";
    EXPECT_EQ(SupprimerClefRegistre(m, "Services\\Essai"), ERROR_FILE_NOT_FOUND);
}

TEST_F(Registre, ValeursTypees) {
    EXPECT_EQ(TexteDeValeur(ValeurTexte("été")), "été");
    EXPECT_EQ(DwordDeValeur(ValeurDword(1800)), 1800u);
    EXPECT_EQ(MultiTexteDeValeur(ValeurMultiTexte({"A", "B"})),
              (std::vector<std::string>{"A", "B"}));
    // An empty list is not stored as an empty block: it still takes two zero bytes.
    EXPECT_EQ(ValeurMultiTexte({}).Donnees, (std::vector<std::uint8_t>{0, 0}));
    // A value of another type gives no result instead of a conversion: the text "1" is not read as
    // the number 1.
    EXPECT_FALSE(TexteDeValeur(ValeurDword(1)));
    EXPECT_FALSE(DwordDeValeur(ValeurTexte("1")));
}

// The file is made of lines, so a line break inside a name would corrupt its structure. Control
// characters are refused as well, and so is text that is not valid UTF-8: \xC3 announces a second
// byte that does not come.
TEST_F(Registre, NomsRefuses) {
    const auto m = RacineRegistre::MachineLocale;
    ValeurRegistre v;
    EXPECT_EQ(OuvrirClefRegistre(m, "A\nB"), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(CreerClefRegistre(m, "A\x01"), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(EcrireValeurRegistre(m, "A", "\xC3", Dword(1)), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(LireValeurRegistre(m, "A\rB", "x", v), ERROR_INVALID_PARAMETER);
    // The names are checked before the store is touched, so even the refused writes have created
    // no file.
    EXPECT_FALSE(fs::exists(FichierRegistre(m)));
}

TEST_F(Registre, UnMagasinIlisibleNEstJamaisEcrase) {
    const auto m = RacineRegistre::MachineLocale;
    fs::create_directories(DossierRegistre(m));
    // The store writes a dword with eight digits; this one has two. That single line makes the
    // whole file unreadable, even for opening key A, whose own header is well formed.
    const std::string abime = "VXREGISTRE 1\n[A]\n\"x\"=dword:12\n";
    // The stream is a temporary, closed at the end of this statement, so the text is in the file
    // before the first call reads it.
    std::ofstream(FichierRegistre(m), std::ios::binary) << abime;
    ValeurRegistre v;
    EXPECT_EQ(OuvrirClefRegistre(m, "A"), ERROR_INVALID_DATA);
    EXPECT_EQ(LireValeurRegistre(m, "A", "x", v), ERROR_INVALID_DATA);
    // Writing another value must fail as well: saving the store again from a partial reading would
    // lose what could not be read. The last check shows that the file has not changed by a byte.
    EXPECT_EQ(EcrireValeurRegistre(m, "A", "y", Dword(1)), ERROR_INVALID_DATA);
    EXPECT_EQ(CreerClefRegistre(m, "B"), ERROR_INVALID_DATA);
    EXPECT_EQ(Lire(FichierRegistre(m)), abime);
}

TEST_F(Registre, DossierImpossible) {
    // A file stands where the store's folder should be.
    std::ofstream((FDossier.Chemin() / "fichier").string()) << "x";
    DefinirDossierRegistre(RacineRegistre::MachineLocale,
                           (FDossier.Chemin() / "fichier" / "registre").string());
    ValeurRegistre v;
    // For a reader, a folder that cannot exist is the same as an empty store. A write has to
    // report a failure, but the exact code is left open.
    EXPECT_EQ(LireValeurRegistre(RacineRegistre::MachineLocale, "A", "x", v), ERROR_FILE_NOT_FOUND);
    const CodeErreur code = EcrireValeurRegistre(RacineRegistre::MachineLocale, "A", "x", Dword(1));
    EXPECT_NE(code, ERROR_SUCCESS);
    EXPECT_EQ(Lire((FDossier.Chemin() / "fichier").string()), "x");
}

// With the settings empty, the folder comes from the environment and then from the defaults. Each
// block changes the variables through scoped objects, so the first block's values do not reach the
// second.
TEST_F(Registre, EmplacementsParDefaut) {
    DefinirDossierRegistre(RacineRegistre::MachineLocale, "");
    DefinirDossierRegistre(RacineRegistre::UtilisateurCourant, "");
    {
        tests::TVariableEnvironnement m("VELMONT_REGISTRE_MACHINE", std::nullopt);
        tests::TVariableEnvironnement u("VELMONT_REGISTRE_UTILISATEUR", std::nullopt);
        // Without a variable of its own, the user's store follows XDG_CONFIG_HOME, while the
        // machine's has a fixed place.
        tests::TVariableEnvironnement x("XDG_CONFIG_HOME", "/srv/config");
        EXPECT_EQ(DossierRegistre(RacineRegistre::MachineLocale), "/var/lib/velmont/registre/");
        EXPECT_EQ(DossierRegistre(RacineRegistre::UtilisateurCourant),
                  "/srv/config/velmont/registre/");
        EXPECT_EQ(FichierRegistre(RacineRegistre::MachineLocale),
                  "/var/lib/velmont/registre/registre.txt");
    }
    {
        tests::TVariableEnvironnement m("VELMONT_REGISTRE_MACHINE", "/etc/vx");
        // A relative path is ignored as if the variable were not set. With no XDG_CONFIG_HOME
        // either, the user's store falls back to .config under HOME.
        tests::TVariableEnvironnement u("VELMONT_REGISTRE_UTILISATEUR", "relatif/ignore");
        tests::TVariableEnvironnement x("XDG_CONFIG_HOME", std::nullopt);
        tests::TVariableEnvironnement h("HOME", "/home/essai");
        // The folder is given back with a slash at its end, even when the variable has none.
        EXPECT_EQ(DossierRegistre(RacineRegistre::MachineLocale), "/etc/vx/");
        EXPECT_EQ(DossierRegistre(RacineRegistre::UtilisateurCourant),
                  "/home/essai/.config/velmont/registre/");
        // The setting wins over the environment.
        DefinirDossierRegistre(RacineRegistre::MachineLocale, "/opt/reglage");
        EXPECT_EQ(DossierRegistre(RacineRegistre::MachineLocale), "/opt/reglage/");
    }
}

TEST_F(Registre, EcrivainsSimultanesNePerdentRien) {
    const auto m = RacineRegistre::MachineLocale;
    constexpr int kThreads = 6;
    constexpr int kEcritures = 15;
    std::vector<std::thread> threads;
    // Filled with 1, which is not ERROR_SUCCESS, so a write that never ran cannot pass for a
    // success. Each thread fills only its own slots (thread 2, write 4 goes to 2 * 15 + 4 = 34),
    // so the vector needs no lock.
    std::vector<CodeErreur> codes(kThreads * kEcritures, 1);
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // The threads use different keys but share one store file. If two writers read the
            // same state and each saved its own version, the later save would drop the other's
            // value.
            for (int i = 0; i < kEcritures; ++i)
                codes[t * kEcritures + i] =
                    EcrireValeurRegistre(m, "Essai\\T" + std::to_string(t), "v" + std::to_string(i),
                                         Dword(static_cast<std::uint8_t>(i)));
        });
    for (auto& t : threads) t.join();
    for (CodeErreur c : codes) EXPECT_EQ(c, ERROR_SUCCESS);
    // All 90 values are read back: a success code alone would not show that a later writer had
    // erased the value.
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kEcritures; ++i) {
            ValeurRegistre v;
            ASSERT_EQ(
                LireValeurRegistre(m, "Essai\\T" + std::to_string(t), "v" + std::to_string(i), v),
                ERROR_SUCCESS)
                << t << " " << i;
            EXPECT_EQ(v, Dword(static_cast<std::uint8_t>(i)));
        }
}

}  // namespace
}  // namespace vx::plateforme
