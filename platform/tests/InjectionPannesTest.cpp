#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/fichiers/EcritureAtomique.h"
#include "platform/fichiers/Fichiers.h"
#include "platform/fichiers/InjectionPannes.h"
#include "testing/DossierTemporaire.h"

namespace vx::plateforme {
namespace {

std::string Contenu(const std::filesystem::path& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

bool Ecrire(const std::filesystem::path& AChemin, const std::string& ATexte) {
    return EcrireFichierAtomique(AChemin.string(), ATexte.data(), ATexte.size(), 0600);
}

TEST(InjectionPannes, InactiveParDefautNiCompteNiPlante) {
    tests::TDossierTemporaire dossier;
    const auto cible = dossier / "f";
    ASSERT_TRUE(Ecrire(cible, "un"));
    EXPECT_EQ(OperationsFichierComptees(), 0u);
    EXPECT_EQ(Contenu(cible), "un");
}

// The atomic replacement crashed at each of its operations in turn: the
// file holds the old content or the new one, never a mix, and the crash
// names the operation where it happened.
TEST(InjectionPannes, UnePanneAChaqueOperationLaisseLAncienOuLeNouveauContenu) {
    tests::TDossierTemporaire dossier;
    const auto cible = dossier.Ecrire("f", "ancien contenu");
    const std::string neuf = "nouveau contenu plus long";

    CompterOperationsFichier();
    ASSERT_TRUE(Ecrire(cible, "ancien contenu"));
    const std::uint64_t total = OperationsFichierComptees();
    DesarmerPanne();
    // Write, file sync, rename, folder sync.
    ASSERT_EQ(total, 4u);

    const OperationFichier attendues[] = {
        OperationFichier::Ecriture, OperationFichier::Synchronisation, OperationFichier::Renommage,
        OperationFichier::Synchronisation};
    for (std::uint64_t n = 0; n < total; ++n) {
        SCOPED_TRACE(n);
        {
            TPanneArmee panne(n, FormePanne::Exception);
            try {
                Ecrire(cible, neuf);
                ADD_FAILURE() << "no crash";
            } catch (const PanneSimulee& p) {
                EXPECT_EQ(p.Operation, attendues[n]);
                EXPECT_EQ(p.Rang, n + 1);
            }
        }
        const std::string lu = Contenu(cible);
        // Until the rename the old content; from it on, the new one.
        EXPECT_EQ(lu, n < 3 ? "ancien contenu" : neuf);
        ASSERT_TRUE(Ecrire(cible, "ancien contenu"));
        for (const auto& e : std::filesystem::directory_iterator(dossier.Chemin()))
            if (e.path() != cible) std::filesystem::remove(e.path());
    }
    {
        TPanneArmee panne(total, FormePanne::Exception);
        EXPECT_TRUE(Ecrire(cible, neuf));
    }
    EXPECT_EQ(Contenu(cible), neuf);
}

TEST(InjectionPannes, UneEcriturePlanteeLaisseSaPremiereMoitie) {
    tests::TDossierTemporaire dossier;
    const auto chemin = dossier / "f";
    const DescripteurFichier fd =
        OuvrirFichier(chemin.string(), AccesFichier::Ecriture, CreationFichier::CreerToujours,
                      PartageFichier::Tous);
    ASSERT_NE(fd, kDescripteurInvalide);
    ASSERT_EQ(EcrireFichier(fd, "abcd", 4), 4);
    {
        TPanneArmee panne(0, FormePanne::Exception);
        EXPECT_THROW(EcrireFichier(fd, "12345678", 8), PanneSimulee);
    }
    FermerFichier(fd);
    EXPECT_EQ(Contenu(chemin), "abcd1234");
}

TEST(InjectionPannes, TroncatureEtSynchronisationPassentParLeCrochet) {
    tests::TDossierTemporaire dossier;
    const auto chemin = dossier.Ecrire("f", "contenu");
    const DescripteurFichier fd =
        OuvrirFichier(chemin.string(), AccesFichier::LectureEcriture,
                      CreationFichier::OuvrirExistant, PartageFichier::Tous);
    ASSERT_NE(fd, kDescripteurInvalide);
    {
        TPanneArmee panne(1, FormePanne::Exception);
        EXPECT_TRUE(SynchroniserFichier(fd));
        try {
            DefinirTailleFichier(fd, 0);
            ADD_FAILURE() << "no crash";
        } catch (const PanneSimulee& p) {
            EXPECT_EQ(p.Operation, OperationFichier::Troncature);
        }
    }
    FermerFichier(fd);
    EXPECT_EQ(Contenu(chemin), "contenu");
}

// The failing form: the one operation reports the system's I/O error and
// the caller's error path runs; the hook is then off, so a second attempt
// succeeds. Only the folder's sync is ignored by the atomic replacement.
TEST(InjectionPannes, UnEchecFaitEchouerUneSeuleOperation) {
    tests::TDossierTemporaire dossier;
    const auto cible = dossier.Ecrire("f", "ancien");
    struct Cas {
        std::uint64_t Rang;
        bool Reussie;
        const char* Contenu;
    };
    const Cas cas[] = {
        {0, false, "ancien"},  // write
        {1, false, "ancien"},  // file sync
        {2, false, "ancien"},  // rename
        {3, true, "nouveau"},  // folder sync
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Rang);
        ASSERT_TRUE(Ecrire(cible, "ancien"));
        {
            TPanneArmee panne(c.Rang, FormePanne::Echec);
            EXPECT_EQ(Ecrire(cible, "nouveau"), c.Reussie);
            if (!c.Reussie) {
                EXPECT_EQ(DerniereErreur(), CodeDepuisErrno(EIO));
            }
            EXPECT_EQ(Contenu(cible), c.Contenu);
            // Nothing left beside the target, and the next attempt runs.
            int entrees = 0;
            for ([[maybe_unused]] const auto& e :
                 std::filesystem::directory_iterator(dossier.Chemin()))
                ++entrees;
            EXPECT_EQ(entrees, 1);
            EXPECT_TRUE(Ecrire(cible, "nouveau"));
            EXPECT_EQ(Contenu(cible), "nouveau");
        }
    }

    const DescripteurFichier fd =
        OuvrirFichier((dossier / "g").string(), AccesFichier::LectureEcriture,
                      CreationFichier::CreerToujours, PartageFichier::Tous);
    ASSERT_NE(fd, kDescripteurInvalide);
    {
        TPanneArmee panne(0, FormePanne::Echec);
        EXPECT_EQ(EcrireFichier(fd, "12345678", 8), -1);
        EXPECT_EQ(DerniereErreur(), CodeDepuisErrno(EIO));
        EXPECT_EQ(EcrireFichier(fd, "ab", 2), 2);
    }
    {
        TPanneArmee panne(0, FormePanne::Echec);
        EXPECT_FALSE(DefinirTailleFichier(fd, 0));
        EXPECT_TRUE(DefinirTailleFichier(fd, 3));
    }
    {
        TPanneArmee panne(0, FormePanne::Echec);
        EXPECT_FALSE(SynchroniserFichier(fd));
        EXPECT_TRUE(SynchroniserFichier(fd));
    }
    FermerFichier(fd);
    // The failed write left its first half, as a failing disk may.
    EXPECT_EQ(Contenu(dossier / "g"), "123");
}

// In a child the crash ends the process at once: no error path runs, the
// temporary file of the interrupted replacement stays, the target is
// untouched.
TEST(InjectionPannes, LaFinDeProcessusSortSansRienNettoyer) {
    tests::TDossierTemporaire dossier;
    const auto cible = dossier.Ecrire("f", "ancien");
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        ArmerPanne(1, FormePanne::FinProcessus);
        Ecrire(cible, "nouveau");
        ::_exit(0);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), kStatutFinParPanne);
    EXPECT_EQ(Contenu(cible), "ancien");
    int entrees = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dossier.Chemin()))
        ++entrees;
    EXPECT_EQ(entrees, 2);
}

}  // namespace
}  // namespace vx::plateforme
