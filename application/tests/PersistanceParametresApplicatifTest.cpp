/*
 * Exercises the XML settings file from loading to saving: content set aside as corrupt, sections,
 * dated copies, file rights, changes made by other programs and the lock shared between processes.
 * A typical test opens the file with Ouvrir, changes the document in memory with AjouterNoeud,
 * saves it with EcrireFichier, then opens it again or reads its raw bytes with Lire. Where a
 * second program is needed, a forked process, an exclusive stream or another account plays it.
 * Locks and runtime files are redirected to the temporary folder of the test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

#include "application/dossiers/DossierSpecial.h"
#include "application/identite/InformationApplication.h"
#include "application/parametres/ListePersistanceParametresApplicatif.h"
#include "application/parametres/PersistanceParametresApplicatif.h"
#include "foundation/services/ServicesApplication.h"
#include "foundation/streams/FileStream.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/hachage/Empreinte.h"
#include "platform/synchronisation/MutexNomme.h"
#include "serialisation/xml/XMLUtils.h"
#include "testing/AutreUtilisateur.h"
#include "testing/DossierTemporaire.h"
#include "testing/ParametresEssai.h"
#include "testing/ReglagesRestaures.h"
#include "testing/TubesBruts.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

using Fichier = RefPtr<TPersistanceParametresApplicatif>;

// Binary mode keeps the bytes as they are on disk, so texts can be compared exactly. An absent
// file gives an empty string.
std::string Lire(const std::filesystem::path& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

class PersistanceTest : public tests::TestReglagesRestaures {
protected:
    void SetUp() override {
        // Has to be set before the first Ouvrir, since opening a settings file already needs its
        // lock from this folder.
        plateforme::DefinirDossierVerrousMachine((FDossier / "verrous").string());
    }
    void TearDown() override { plateforme::DefinirDossierVerrousMachine(""); }

    String Nom(const std::string& ANom) const { return Utf8VersUtf16((FDossier / ANom).string()); }
    // Two calls give two independent objects that have only the file in common, as two programs
    // would. The version given here is the one written on the root element.
    Fichier Ouvrir(const std::string& ANom = "config.xcfg") {
        return TPersistanceParametresApplicatif::CreateFichier(Nom(ANom), nullptr,
                                                               String(u"2024.1.0.5"));
    }

    tests::TDossierTemporaire FDossier;
    // Needs FDossier to be built first, hence its place after it.
    tests::TVariableEnvironnement FExecution{"XDG_RUNTIME_DIR", FDossier.Dossier("run").string()};
};

TEST_F(PersistanceTest, RacineInvalideMiseDeCote) {
    // This is well-formed XML: only the name of the root element is wrong.
    FDossier.Ecrire("config.xcfg", "<?xml version=\"1.0\"?><CONFIG/>");
    const Fichier f = Ouvrir();
    EXPECT_TRUE(f->GetCorrompu());
    // The file is moved, not copied: its bytes are kept under the new name and the reason goes
    // into a text file beside it.
    EXPECT_FALSE(std::filesystem::exists(FDossier / "config.xcfg"));
    EXPECT_EQ(Lire(FDossier / "config.corrompu.xcfg"), "<?xml version=\"1.0\"?><CONFIG/>");
    EXPECT_EQ(Lire(FDossier / "config.corrompu.xcfg.txt"), "root invalide");
    // The object stays usable after the corruption, with a fresh and valid root.
    ASSERT_TRUE(f->GetNodeRoot());
    EXPECT_EQ(f->GetNodeRoot()->GetTagName(), u"ROOT");
    // The flag lasts, across objects, until the corrupted copy is cleared.
    EXPECT_TRUE(Ouvrir()->GetCorrompu());
    f->EffacerCorruption();
    EXPECT_FALSE(f->GetCorrompu());
    EXPECT_FALSE(std::filesystem::exists(FDossier / "config.corrompu.xcfg"));
}

TEST_F(PersistanceTest, ContenuRefuseParSonLecteurMisDeCote) {
    FDossier.Ecrire("config.xcfg", "<?xml version=\"1.0\"?><ROOT><A>x</A></ROOT>");
    const Fichier f = Ouvrir();
    // The XML itself is accepted; the refusal comes later, from the code that reads the values.
    ASSERT_FALSE(f->GetCorrompu());
    EXPECT_TRUE(f->MettreDeCoteContenuRefuse(u"x n'est pas une valeur correcte"));
    EXPECT_TRUE(f->GetCorrompu());
    EXPECT_EQ(Lire(FDossier / "config.corrompu.xcfg"),
              "<?xml version=\"1.0\"?><ROOT><A>x</A></ROOT>");
    EXPECT_EQ(Lire(FDossier / "config.corrompu.xcfg.txt"), "x n'est pas une valeur correcte");
    // The refused section has left the memory too, so a later write cannot bring it back.
    EXPECT_FALSE(f->GetNodeRoot()->HasChildNodes());
    // A file rewritten since it was read is another content: it stays.
    FDossier.Ecrire("config.xcfg", "<?xml version=\"1.0\"?><ROOT><B/></ROOT>");
    const Fichier g = Ouvrir();
    // Replaced whole, as the writers do: another file number, whatever the clock's grain.
    FDossier.Ecrire("config.neuf", "<?xml version=\"1.0\"?><ROOT><C/></ROOT>");
    std::filesystem::rename(FDossier / "config.neuf", FDossier / "config.xcfg");
    // The refusal concerns the content with B, which g had read, while the disk now holds C.
    // Setting C aside would remove settings that nobody has refused.
    EXPECT_FALSE(g->MettreDeCoteContenuRefuse(u"refus"));
    EXPECT_EQ(Lire(FDossier / "config.xcfg"), "<?xml version=\"1.0\"?><ROOT><C/></ROOT>");
}

// The root's name is accepted in any case, as root and Root show, while an empty file and an
// unclosed tag are both reading errors.
TEST_F(PersistanceTest, ContenusLusOuMisDeCote) {
    struct Cas {
        const char* Contenu;
        bool Corrompu;
        const char* Message;
    };
    const Cas cas[] = {{"<?xml version=\"1.0\"?><root><A/></root>", false, ""},
                       {"", true, "Erreur lecture fichier XML"},
                       {"<ROOT><A></ROOT>", true, "Erreur lecture fichier XML"},
                       {"<?xml version=\"1.0\"?><Root/>", false, ""}};
    for (const Cas& c : cas) {
        // The corruption flag lasts as long as this copy exists, so one left by the previous case
        // would make the next, valid content look corrupt. Removing an absent file is not an
        // error.
        std::filesystem::remove(FDossier / "config.corrompu.xcfg");
        FDossier.Ecrire("config.xcfg", c.Contenu);
        EXPECT_EQ(Ouvrir()->GetCorrompu(), c.Corrompu) << c.Contenu;
        if (c.Corrompu)
            EXPECT_EQ(Lire(FDossier / "config.corrompu.xcfg.txt"), c.Message) << c.Contenu;
        else
            EXPECT_EQ(Lire(FDossier / "config.xcfg"), c.Contenu);
    }
}

TEST_F(PersistanceTest, EcritureEtRelecture) {
    // Neither folder exists yet: opening must not create them, and the first write must.
    const Fichier f = Ouvrir("sous/dossier/config.xcfg");
    EXPECT_FALSE(std::filesystem::exists(FDossier / "sous")) << "a missing file is not made";
    const RefPtr<IDOMNode> section = f->AjouterNoeud(u"SECTION", 3, false);
    TXMLUtils::AjouterNoeudTexte(section.get(), u"VALEUR", u"été");
    // A section added with version 0 reads back as version 1.
    f->AjouterNoeud(u"SANSVERSION", 0, false);
    ASSERT_TRUE(f->EcrireFichier());
    const Fichier relu = Ouvrir("sous/dossier/config.xcfg");
    EXPECT_EQ(relu->GetVersion(), (TypeVersion{2024, 1, 0, 5}));
    RefPtr<IDOMNode> noeud;
    // Starts at true so that the check below proves the call has set it.
    bool modele = true;
    std::int32_t version = 0;
    ASSERT_TRUE(relu->AtteindreNoeud(u"SECTION", noeud, modele, version));
    EXPECT_FALSE(modele);
    EXPECT_EQ(version, 3);
    EXPECT_EQ(TXMLUtils::ValeurTexte(noeud.get(), u"VALEUR", u""), u"été");
    ASSERT_TRUE(relu->AtteindreNoeud(u"SANSVERSION", noeud, modele, version));
    EXPECT_EQ(version, 1);
    EXPECT_FALSE(relu->AtteindreNoeud(u"ABSENTE", noeud, modele, version));
    // The variable held the previous section: a failed search must clear it, not leave the old
    // node there.
    EXPECT_FALSE(noeud);
    const std::string texte = Lire(FDossier / "sous/dossier/config.xcfg");
    EXPECT_NE(texte.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), std::string::npos);
    EXPECT_NE(texte.find("<ROOT VERSION=\"2024.1.0.5\">"), std::string::npos);
}

TEST_F(PersistanceTest, ReserveAuProprietaireEtLeResteAuxEcrituresSuivantes) {
    // Gives the nine permission bits, or -1 when the file cannot be examined, a value no expected
    // mode can match.
    const auto droits = [&](const std::string& ANom) {
        struct stat infos {};
        return ::stat((FDossier / ANom).c_str(), &infos) == 0 ? int(infos.st_mode & 0777) : -1;
    };
    const Fichier f = Ouvrir();
    ASSERT_TRUE(f->EcrireFichier());
    EXPECT_EQ(droits("config.xcfg"), 0644);
    f->ReserverAuProprietaire();
    // The rights are checked after a write that follows the reservation, because it is the written
    // file that must be private.
    f->AjouterNoeud(u"IDENTIFIANTS", 1, true);
    ASSERT_TRUE(f->EcrireFichier());
    EXPECT_EQ(droits("config.xcfg"), 0600);
    // Another program, which knows nothing of it, keeps the file reserved.
    const Fichier autre = Ouvrir();
    autre->AjouterNoeud(u"AUTRE", 1, true);
    ASSERT_TRUE(autre->EcrireFichier());
    EXPECT_EQ(droits("config.xcfg"), 0600);
    // A new file is reserved from its first write.
    const Fichier neuf = Ouvrir("neuf.xcfg");
    neuf->ReserverAuProprietaire();
    ASSERT_TRUE(neuf->EcrireFichier());
    EXPECT_EQ(droits("neuf.xcfg"), 0600);
}

// The last argument decides between the two: false returns the existing section with its children,
// true replaces it with an empty one placed last. The root therefore goes from A, B to B, A.
TEST_F(PersistanceTest, AjouterNoeudRecreeOuGarde) {
    const Fichier f = Ouvrir();
    TXMLUtils::AjouterNoeudTexte(f->AjouterNoeud(u"A", 2, false).get(), u"X", u"1");
    f->AjouterNoeud(u"B", 0, false);
    // Kept, only its version changed.
    const RefPtr<IDOMNode> garde = f->AjouterNoeud(u"A", 5, false);
    EXPECT_EQ(TXMLUtils::ValeurTexte(garde.get(), u"X", u""), u"1");
    EXPECT_EQ(TXMLUtils::ValeurAttribut(garde.get(), u"VERSION"), u"5");
    // Recreated: empty, at the end.
    const RefPtr<IDOMNode> neuf = f->AjouterNoeud(u"A", 0, true);
    EXPECT_FALSE(neuf->HasChildNodes());
    const auto enfants = f->GetNodeRoot()->GetChildNodes();
    ASSERT_EQ(enfants.size(), 2u);
    EXPECT_EQ(enfants[0]->GetNodeName(), u"B");
    EXPECT_EQ(enfants[1]->GetNodeName(), u"A");
}

// The dated copies beside the file, by name.
std::vector<std::filesystem::path> CopiesDatees(const std::filesystem::path& ADossier,
                                                const std::string& APrefixe = "config_") {
    std::vector<std::filesystem::path> copies;
    // With the default prefix, the underscore leaves out config.xcfg itself and
    // config.corrompu.xcfg.
    for (const auto& e : std::filesystem::directory_iterator(ADossier))
        if (e.path().filename().string().starts_with(APrefixe)) copies.push_back(e.path());
    // A directory is listed in no particular order, so the names are sorted to give a stable
    // result.
    std::sort(copies.begin(), copies.end());
    return copies;
}

// Each reset must first copy the content it is about to erase, so two resets leave two copies, one
// with ANCIENNE and one with AUTRE.
TEST_F(PersistanceTest, ReinitialiserGardeChaqueAncienContenu) {
    const Fichier f = Ouvrir();
    f->AjouterNoeud(u"ANCIENNE", 0, false);
    ASSERT_TRUE(f->EcrireFichier());
    const std::string ancien = Lire(FDossier / "config.xcfg");
    f->ReInitialiserDocument(true);
    f->AjouterNoeud(u"AUTRE", 0, false);
    ASSERT_TRUE(f->EcrireFichier());
    const std::string autre = Lire(FDossier / "config.xcfg");
    f->ReInitialiserDocument(true);
    // Within one minute as across two, each content has its copy.
    const auto copies = CopiesDatees(FDossier.Chemin());
    ASSERT_EQ(copies.size(), 2u);
    std::vector<std::string> contenus{Lire(copies[0]), Lire(copies[1])};
    // Both lists are sorted so that the comparison does not depend on which copy has which name.
    std::sort(contenus.begin(), contenus.end());
    std::vector<std::string> attendus{ancien, autre};
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(contenus, attendus);
    // The first copy has the short name, to the minute. If a second one falls in the same minute,
    // its name goes on with an underscore where the short one has its dot; the dot sorts first, so
    // copies[0] is the short name in both cases.
    EXPECT_EQ(copies[0].filename().string().size(),
              std::string("config_yyyy_mm_dd_hh_nn.xcfg").size())
        << copies[0];
    RefPtr<IDOMNode> noeud;
    bool modele = false;
    std::int32_t version = 0;
    // Read from disk through a new object, so the reset has reached the file and not only the
    // memory.
    EXPECT_FALSE(Ouvrir()->AtteindreNoeud(u"AUTRE", noeud, modele, version));
}

TEST_F(PersistanceTest, UneCopieDateeNEstReprisQueSiElleALeMemeContenu) {
    // A copy is named after the minute, then with seconds added, then with a rank, each step taken
    // only when the name before it belongs to other bytes.
    const Fichier f = Ouvrir();
    f->AjouterNoeud(u"PREMIERE", 0, false);
    ASSERT_TRUE(f->EcrireFichier());
    const std::string premier = Lire(FDossier / "config.xcfg");
    const std::filesystem::path c1 = Utf16VersUtf8(f->ConserverCopieDatee());
    EXPECT_EQ(Lire(c1), premier);
    // The same content: the same copy, no other.
    EXPECT_EQ(std::filesystem::path(Utf16VersUtf8(f->ConserverCopieDatee())), c1);
    EXPECT_EQ(CopiesDatees(FDossier.Chemin()).size(), 1u);

    f->AjouterNoeud(u"DEUXIEME", 0, false);
    ASSERT_TRUE(f->EcrireFichier());
    const std::string deuxieme = Lire(FDossier / "config.xcfg");
    const std::filesystem::path c2 = Utf16VersUtf8(f->ConserverCopieDatee());
    // Within one minute the short name is already taken by the first content, so the second needs
    // a longer one.
    EXPECT_NE(c2, c1);
    EXPECT_EQ(Lire(c2), deuxieme);
    EXPECT_EQ(Lire(c1), premier) << "an older copy is never overwritten";

    // Every name with seconds of that minute taken by other bytes: a rank
    // follows (or, the minute turned, the next minute's name).
    const std::string racine = c1.stem().string();
    std::vector<std::filesystem::path> occupes;
    for (int seconde = 0; seconde < 60; ++seconde) {
        // Two digits in every case: second 7 gives the ending _07.
        const std::string ss = (seconde < 10 ? "0" : "") + std::to_string(seconde);
        occupes.push_back(FDossier / (racine + "_" + ss + ".xcfg"));
        // The second copy may already have one of these sixty names; it must stay as it is, which
        // is why the loop at the end leaves it out.
        if (!std::filesystem::exists(occupes.back()))
            FDossier.Ecrire(occupes.back().filename().string(), "occupe " + ss);
    }
    f->AjouterNoeud(u"TROISIEME", 0, false);
    ASSERT_TRUE(f->EcrireFichier());
    const std::string troisieme = Lire(FDossier / "config.xcfg");
    const std::filesystem::path c3 = Utf16VersUtf8(f->ConserverCopieDatee());
    // Whatever name was found, the new copy holds the new content, and the checks below show that
    // no earlier file paid for it.
    EXPECT_EQ(Lire(c3), troisieme) << c3;
    EXPECT_EQ(Lire(c1), premier);
    EXPECT_EQ(Lire(c2), deuxieme);
    for (const auto& o : occupes)
        if (o != c2) {
            // The third copy took none of the occupied names, and their filler text is still
            // there.
            EXPECT_NE(o, c3);
            EXPECT_TRUE(Lire(o).starts_with("occupe ")) << o;
        }
}

TEST_F(PersistanceTest, LaCopieDateeALesDroitsDuFichier) {
    const auto droits = [](const std::filesystem::path& AChemin) {
        struct stat infos {};
        return ::stat(AChemin.c_str(), &infos) == 0 ? int(infos.st_mode & 0777) : -1;
    };
    // 0660 is the telling case: under a umask of 022, a file simply created with that mode would
    // end up as 0640, so the copy's rights must be set and not just requested.
    const int modes[] = {0600, 0640, 0644, 0660};
    for (const int mode : modes) {
        // The number is written in decimal: octal 0600 gives droits384.xcfg. The same conversion
        // further down, of 0644, finds the droits420.xcfg made by this loop.
        const std::string nom = "droits" + std::to_string(mode) + ".xcfg";
        const Fichier f = Ouvrir(nom);
        ASSERT_TRUE(f->EcrireFichier());
        ASSERT_EQ(::chmod((FDossier / nom).c_str(), static_cast<mode_t>(mode)), 0);
        const std::filesystem::path copie = Utf16VersUtf8(f->ConserverCopieDatee());
        EXPECT_EQ(droits(copie), mode) << copie;
    }
    // A file reserved after a copy of the same bytes gets a copy as
    // private as itself: the wider one is not taken for it.
    const std::string large = "droits" + std::to_string(0644) + ".xcfg";
    const Fichier f = Ouvrir(large);
    // The bytes have not changed since the loop copied them, so a choice made on content alone
    // would give back the 0644 copy.
    ASSERT_EQ(::chmod((FDossier / large).c_str(), 0600), 0);
    EXPECT_EQ(droits(Utf16VersUtf8(f->ConserverCopieDatee())), 0600);
}

TEST_F(PersistanceTest, UnFichierReserveReecritGardeSonProprietaireEtSonGroupe) {
    // Only a privileged account can change the owner of a file.
    if (!tests::PeutChangerDUtilisateur()) GTEST_SKIP() << "needs root to give a file away";
    const Fichier f = Ouvrir();
    ASSERT_TRUE(f->EcrireFichier());
    const auto chemin = FDossier / "config.xcfg";
    ASSERT_EQ(::chown(chemin.c_str(), tests::kUidAutre, tests::kUidAutre), 0);
    // A write puts a new file in place of the old one, and that new file would belong to root, who
    // runs the test. With 0600 on top, the real owner could no longer read its own settings, so
    // owner and group must be carried over.
    f->ReserverAuProprietaire();
    f->AjouterNoeud(u"IDENTIFIANTS", 1, true);
    ASSERT_TRUE(f->EcrireFichier());
    struct stat infos {};
    ASSERT_EQ(::stat(chemin.c_str(), &infos), 0);
    EXPECT_EQ(infos.st_uid, tests::kUidAutre);
    EXPECT_EQ(infos.st_gid, tests::kUidAutre);
    // The wider mask also takes in the setuid, setgid and sticky bits, none of which may appear.
    EXPECT_EQ(infos.st_mode & 07777, 0600u);
    EXPECT_NE(Lire(chemin).find("IDENTIFIANTS"), std::string::npos);
}

// The copy has to come before the erasing: when it cannot be made, the reset throws and the old
// settings stay on disk.
TEST_F(PersistanceTest, SauvegardeImpossibleArreteLaReinitialisation) {
    const Fichier f = Ouvrir();
    f->AjouterNoeud(u"PRECIEUSE", 0, false);
    ASSERT_TRUE(f->EcrireFichier());
    const std::string avant = Lire(FDossier / "config.xcfg");
    {
        // Another program holds the file alone: it cannot be copied.
        TFileStream exclusif(Nom("config.xcfg"), fmOpenRead | fmShareExclusive);
        EXPECT_THROW(f->ReInitialiserDocument(true), EPersistanceParametres);
    }
    EXPECT_EQ(Lire(FDossier / "config.xcfg"), avant);
}

// A lock says nothing about the content. Treating it as corruption would move good settings away
// while another program uses them, so the opening throws and touches nothing.
TEST_F(PersistanceTest, FichierVerrouilleSignaleSansEtreMisDeCote) {
    FDossier.Ecrire("config.xcfg", "<ROOT><A/></ROOT>");
    TFileStream exclusif(Nom("config.xcfg"), fmOpenRead | fmShareExclusive);
    EXPECT_THROW(Ouvrir(), EPersistanceParametres);
    EXPECT_TRUE(std::filesystem::exists(FDossier / "config.xcfg"));
    EXPECT_FALSE(std::filesystem::exists(FDossier / "config.corrompu.xcfg"));
}

// Opens a settings file, reads the sections there, adds its own and writes
// it, then reads it again: what it saw, or the message that stopped it.
std::string LireEtEcrire(const String& AFichier, const String& ASection) {
    // A failure is returned as text, so the caller compares it like any other result and its
    // message shows in the test's output.
    try {
        const Fichier f = TPersistanceParametresApplicatif::CreateFichier(AFichier, nullptr,
                                                                          String(u"2024.1.0.5"));
        // The result lists the sections found at opening, then the new one with a plus sign if it
        // is there on reading again, or a minus sign if not: "RACINE +ROOT2".
        std::string vu;
        for (const auto& noeud : f->GetNodeRoot()->GetChildNodes())
            vu += Utf16VersUtf8(noeud->GetNodeName()) + " ";
        f->AjouterNoeud(ASection, 1, false);
        if (!f->EcrireFichier()) return vu + "(non écrit)";
        RefPtr<IDOMNode> noeud;
        bool modele = false;
        std::int32_t version = 0;
        // A separate object reads the file again, so the answer comes from disk.
        const Fichier relu = TPersistanceParametresApplicatif::CreateFichier(AFichier, nullptr,
                                                                             String(u"2024.1.0.5"));
        return vu + (relu->AtteindreNoeud(ASection, noeud, modele, version) ? "+" : "-") +
               Utf16VersUtf8(ASection);
    } catch (const Exception& e) {
        return e.what();
    }
}

// Root made the locks folder as an older version did (0755) and locked the
// known file; the files of another account are new, or known from root.
TEST_F(PersistanceTest, ChaqueCompteLitEtEcritUnFichierNouveauOuConnu) {
    if (!tests::PeutChangerDUtilisateur()) GTEST_SKIP() << "needs root to switch accounts";
    // The other account must be able to pass through the temporary folder to reach the files below
    // it.
    ASSERT_EQ(::chmod(FDossier.Chemin().c_str(), 0755), 0);
    const auto verrous = FDossier.Dossier("verrous");
    ASSERT_EQ(::chmod(verrous.c_str(), 0755), 0);
    // The settings files themselves are shared through their folder's rights.
    ASSERT_EQ(::chmod(FDossier.Dossier("partage").c_str(), 0777), 0);
    ASSERT_EQ(LireEtEcrire(Nom("partage/connu.xcfg"), u"RACINE"), "+RACINE");
    struct stat infos {};
    ASSERT_EQ(::stat(verrous.c_str(), &infos), 0);
    // Everyone may create lock files in the folder, and the sticky bit keeps an account from
    // deleting those of another.
    EXPECT_EQ(infos.st_mode & 07777, 01777u) << "corrected by root's first use";

    struct Cas {
        bool AutreCompte;
        const char* Fichier;
        const char16_t* Section;
        const char* Attendu;
    };
    // The order matters, as each case sees what the earlier ones wrote: connu.xcfg holds RACINE,
    // then ROOT2, then AUTRE2. The last case goes the other way, with root opening a file that the
    // other account created.
    const Cas cas[] = {
        {false, "partage/nouveau-root.xcfg", u"ROOT1", "+ROOT1"},
        {false, "partage/connu.xcfg", u"ROOT2", "RACINE +ROOT2"},
        {true, "partage/nouveau-autre.xcfg", u"AUTRE1", "+AUTRE1"},
        {true, "partage/connu.xcfg", u"AUTRE2", "RACINE ROOT2 +AUTRE2"},
        {false, "partage/nouveau-autre.xcfg", u"ROOT3", "AUTRE1 +ROOT3"},
    };
    for (const Cas& c : cas) {
        const String fichier = Nom(c.Fichier);
        const auto faire = [&] { return LireEtEcrire(fichier, c.Section); };
        const std::optional<std::string> r =
            c.AutreCompte ? tests::ExecuterCommeAutreUtilisateur({}, faire) : faire();
        ASSERT_TRUE(r) << c.Fichier;
        EXPECT_EQ(*r, c.Attendu) << c.Fichier << (c.AutreCompte ? " (autre compte)" : " (root)");
    }
}

TEST_F(PersistanceTest, UnVerrouImpossibleLeDitSansAccuserUnAutreProgramme) {
    // The link in the second case points here, and this folder must stay empty: no lock file may
    // be created through a link.
    const auto ailleurs = FDossier.Dossier("ailleurs");
    struct Cas {
        const char* Nom;
        std::function<void()> Preparer;
    };
    const Cas cas[] = {
        {"un fichier", [&] { FDossier.Ecrire("verrous", "pas un dossier"); }},
        {"un lien",
         [&] { std::filesystem::create_directory_symlink(ailleurs, FDossier / "verrous"); }},
    };
    for (const Cas& c : cas) {
        // For a link this removes the link itself and leaves its target alone.
        std::filesystem::remove(FDossier / "verrous");
        c.Preparer();
        const String fichier = Nom("config.xcfg");
        const std::string verrou = (FDossier / "verrous").string() + "/" +
                                   Utf16VersUtf8(NomMutexFichierParametres(fichier)).substr(7);
        const std::string message = tests::MessageDe<EPersistanceParametres>([&] { Ouvrir(); });
        // The expected text is built from the same resource, with the settings file, the lock's
        // path and the system's words for a name that is not a directory, so the message must give
        // the real cause.
        EXPECT_EQ(message,
                  Utf16VersUtf8(Format(ChargerChaineRessource(
                                           PersistanceParametresApplicatif_RS_VerrouImpossible_SSS),
                                       {fichier, Utf8VersUtf16(verrou),
                                        plateforme::TexteErreur(plateforme::ERROR_DIRECTORY)})))
            << c.Nom;
        EXPECT_EQ(message.find("utilisé par un autre programme"), std::string::npos) << c.Nom;
        EXPECT_TRUE(std::filesystem::is_empty(ailleurs)) << c.Nom;
    }
}

class TraitementNote
    : public Implements<TObjetInterfacable, ITraitementModifExternePersistanceApplicatif> {
public:
    // The flag tells the two situations apart: true when the change was found while writing, false
    // when it was noticed at rest. One entry is kept for each call.
    void SurModificationExterne(IPersistanceParametresApplicatif*, bool AEcritureEnCours) override {
        Appels.push_back(AEcritureEnCours);
    }
    std::vector<bool> Appels;
};

// Another process rewrites the file, whole, as the product's programs do.
void RecrireDansUnAutreProcessus(const std::filesystem::path& AChemin) {
    const pid_t pid = ::fork();
    // The child leaves through _exit, so it never runs the rest of the tests or the parent's
    // cleanup.
    if (pid == 0) {
        // The text goes to a temporary name first, and the inner block closes the stream so that
        // all of it is on disk before the rename. The settings file is thus replaced in one step
        // and is never seen half written.
        const std::string tmp = AChemin.string() + ".autre";
        { std::ofstream(tmp) << "<?xml version=\"1.0\"?><ROOT VERSION=\"9\"><AUTRE/></ROOT>"; }
        ::_exit(::rename(tmp.c_str(), AChemin.c_str()) == 0 ? 0 : 1);
    }
    int statut = 0;
    ::waitpid(pid, &statut, 0);
    // The child's status is 0 only if its rename succeeded, so the caller can count on the change
    // being there.
    ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
}

TEST_F(PersistanceTest, EcritureRefuseeApresUneModificationExterne) {
    const Fichier f = Ouvrir();
    ASSERT_TRUE(f->EcrireFichier());
    const RefPtr<TraitementNote> traitement(Creer<TraitementNote>());
    // It is the presence of a handler that makes a write look for changes made by others.
    f->SetTraitementModifExterne(traitement.get());
    RecrireDansUnAutreProcessus(FDossier / "config.xcfg");
    // This object still holds the document from before the change, so writing it now would erase
    // the section AUTRE.
    f->AjouterNoeud(u"MIENNE", 0, false);
    EXPECT_FALSE(f->EcrireFichier());
    EXPECT_EQ(traitement->Appels, std::vector<bool>{true});
    EXPECT_NE(Lire(FDossier / "config.xcfg").find("AUTRE"), std::string::npos) << "not written";
    // Once seen, the change is recorded: the next write goes through.
    EXPECT_TRUE(f->EcrireFichier());
    // Without a handler, writes do not look.
    f->SetTraitementModifExterne(nullptr);
    RecrireDansUnAutreProcessus(FDossier / "config.xcfg");
    EXPECT_TRUE(f->EcrireFichier());
}

TEST_F(PersistanceTest, SurveillanceSignaleLaModificationAuRepos) {
    const Fichier f = Ouvrir();
    ASSERT_TRUE(f->EcrireFichier());
    const RefPtr<TraitementNote> traitement(Creer<TraitementNote>());
    f->SetTraitementModifExterne(traitement.get());
    // From here the change must be noticed without any write by this object.
    f->SetAvecServiceVelmontSurveillance(true);
    EXPECT_TRUE(f->GetAvecServiceVelmontSurveillance());
    RecrireDansUnAutreProcessus(FDossier / "config.xcfg");
    // The loop ends at the first call to the handler. The five seconds only bound the wait when
    // none comes, in which case the check after it fails.
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (traitement->Appels.empty() && std::chrono::steady_clock::now() < fin) {
        // The notice is delivered by the idle services, which have to be run by hand as the test
        // has no main loop.
        TServicesApplication::Invoquer(dsiIdle);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(traitement->Appels, std::vector<bool>{false});
    f->SetAvecServiceVelmontSurveillance(false);
    EXPECT_FALSE(f->GetAvecServiceVelmontSurveillance());
}

TEST_F(PersistanceTest, MutexPartageQuelleQueSoitLaCasse) {
    const std::string chemin = "/srv/Velmont/Config.XCFG";
    // The name comes from the path in lower case; 24 is its length in characters.
    const auto md5 = plateforme::CalculerEmpreinte(plateforme::AlgorithmeEmpreinte::MD5,
                                                   "/srv/velmont/config.xcfg", 24);
    std::string hexa;
    for (const auto o : md5) {
        // Each byte gives two digits, the high half first: 0x1C becomes 1 then C.
        hexa.push_back("0123456789ABCDEF"[o >> 4]);
        hexa.push_back("0123456789ABCDEF"[o & 15]);
    }
    EXPECT_EQ(Utf16VersUtf8(NomMutexFichierParametres(Utf8VersUtf16(chemin))), "Global\\" + hexa);
    EXPECT_EQ(NomMutexFichierParametres(u"/srv/velmont/config.xcfg"),
              NomMutexFichierParametres(Utf8VersUtf16(chemin)));
    // Held by another process on one spelling, refused on the other.
    tests::TubeBrut tube;
    ASSERT_EQ(tests::CreerTubeBrut(tube), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        plateforme::MutexNomme m(
            Utf16VersUtf8(NomMutexFichierParametres(u"/SRV/VELMONT/CONFIG.xcfg")));
        // The child reports o if it took the mutex and n if not, then sleeps so as to hold it
        // until it is killed.
        const char c = m.Prendre(1000) ? 'o' : 'n';
        (void)!::write(tube.Ecriture.Valeur(), &c, 1);
        ::sleep(30);
        ::_exit(0);
    }
    char c = 0;
    // Blocks until the child has written its byte.
    ASSERT_EQ(::read(tube.Lecture.Valeur(), &c, 1), 1);
    ASSERT_EQ(c, 'o');
    plateforme::MutexNomme m(Utf16VersUtf8(NomMutexFichierParametres(Utf8VersUtf16(chemin))));
    EXPECT_FALSE(m.Prendre(50));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    // The holder died without releasing the mutex, and it can still be taken again. The parent
    // waits for the child's end first, so the holder is gone by the time of this call.
    EXPECT_TRUE(m.Prendre(1000));
    m.Rendre();
}

TEST_F(PersistanceTest, NomsDesFichiers) {
    EXPECT_EQ(NomFichierCorrompu(u"/a/config.xcfg"), u"/a/config.corrompu.xcfg");
    // A dot in a folder's name is not an extension: the suffix then goes at the end of the file
    // name.
    EXPECT_EQ(NomFichierCorrompu(u"/a.b/config"), u"/a.b/config.corrompu");
    // The switch and its value B are on the line from here on, yet the two names made by
    // CreateFichier have no suffix. Only CreatePourApplication applies it, giving Console_B.xcfg.
    ReglerVers<std::vector<String>>(&tests::DefinirParametresEssai, {},
                                    {Nom("bin/Console.exe"), u"-ForcerSuffixeXFCGApp", u"B"});
    // A path that ends with a separator is taken as a folder, and the file gets the program's name
    // with the extension xcfg.
    EXPECT_EQ(TPersistanceParametresApplicatif::CreateFichier(Nom("d/"), nullptr, String(u"1"))
                  ->GetNomFichier(),
              Nom("d/Console.xcfg"));
    // With no name at all, the file goes beside the program.
    EXPECT_EQ(TPersistanceParametresApplicatif::CreateFichier(u"", nullptr, String(u"1"))
                  ->GetNomFichier(),
              Nom("bin/Console.xcfg"));
    const RefPtr<IInformationApplication> information(
        Creer<TInformationApplication>(u"ORVANNE", PZX_OV, GAI_AdminServeurHttp,
                                       TypeVersion{2024, 1}, TypePlateforme::win64, FRANCE, 0));
    const RefPtr<IDossierSpecial> dossiers(
        Creer<TDossierSpecial>(information.get(), nullptr, nullptr));
    ASSERT_TRUE(dossiers->SetDossierApplication(Nom("app")));
    const Fichier application = TPersistanceParametresApplicatif::CreatePourApplication(
        dossiers.get(), nullptr, String(u"1"));
    EXPECT_EQ(application->GetNomFichier(), Nom("app/Console_B.xcfg"));
    EXPECT_EQ(application->GetNiveauDossierSpecial(), NDS_Application);
    // The suffix cannot lead the file elsewhere.
    ReglerVers<std::vector<String>>(&tests::DefinirParametresEssai, {},
                                    {Nom("bin/Console.exe"), u"-ForcerSuffixeXFCGApp", u"../../x"});
    EXPECT_THROW(TPersistanceParametresApplicatif::CreatePourApplication(dossiers.get(), nullptr,
                                                                         String(u"1")),
                 Exception);
}

// Stands in for the model that supplies default sections, and counts how often it is read and how
// often it is told of a write.
class ModeleNote : public Implements<TObjetInterfacable, IModelePersistanceParametresApplicatif> {
public:
    // Builds a new document on each call, so only the count can show that the caller keeps the
    // first one.
    RefPtr<IDOMDocument> GetDocumentModele() override {
        ++Lectures;
        RefPtr<IDOMDocument> d = TXMLUtils::NouveauDocument();
        d->LoadXML(u"<ROOT><MODELE VERSION=\"4\"/></ROOT>");
        return d;
    }
    void SurEcriture(IDOMDocument*) override { ++Ecritures; }
    int Lectures = 0;
    int Ecritures = 0;
};

TEST_F(PersistanceTest, SectionsDuModele) {
    const RefPtr<ModeleNote> modele(Creer<ModeleNote>());
    const Fichier f = TPersistanceParametresApplicatif::CreateFichier(Nom("config.xcfg"),
                                                                      modele.get(), String(u"1"));
    f->AjouterNoeud(u"PROPRE", 0, false);
    RefPtr<IDOMNode> noeud;
    bool duModele = false;
    std::int32_t version = 0;
    // The file has no such section, so it comes from the model, with the model's version, and the
    // flag says so.
    ASSERT_TRUE(f->AtteindreNoeud(u"MODELE", noeud, duModele, version));
    EXPECT_TRUE(duModele);
    EXPECT_EQ(version, 4);
    // Found in the file itself, so the flag must go back to false after the previous search.
    ASSERT_TRUE(f->AtteindreNoeud(u"PROPRE", noeud, duModele, version));
    EXPECT_FALSE(duModele);
    EXPECT_FALSE(f->AtteindreNoeud(u"AUCUNE", noeud, duModele, version));
    // Three searches, one of which found nothing anywhere, still make a single reading of the
    // model.
    EXPECT_EQ(modele->Lectures, 1) << "fetched once";
    ASSERT_TRUE(f->EcrireFichier());
    // One successful write tells the model once.
    EXPECT_EQ(modele->Ecritures, 1);
}

TEST_F(PersistanceTest, ListeParNiveau) {
    const RefPtr<TListePersistanceParametresApplicatif> liste(
        Creer<TListePersistanceParametresApplicatif>());
    const Fichier f = Ouvrir();
    // A level with no file gives null and does not throw.
    EXPECT_FALSE(liste->GetPersistance(NDS_Societe));
    liste->AjouterPersistance(f.get());
    // The list gives back the very object it was given, here under the level that a file opened by
    // name has.
    EXPECT_EQ(liste->GetPersistance(NDS_Societe).get(),
              static_cast<IPersistanceParametresApplicatif*>(f.get()));
    // The second file has the same level as the first, and a level accepts a single file: the
    // addition is refused instead of replacing the one in place.
    EXPECT_THROW(liste->AjouterPersistance(Ouvrir("autre.xcfg").get()), Exception);
}

}  // namespace
}  // namespace vx
