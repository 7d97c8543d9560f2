// The engine's save of a base with a journal, through its file object,
// interrupted at every file operation and by a killed process: the next
// opening finds exactly the old tables (the journal replayed) or exactly
// the new ones.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "database/tests/OutilsOuverture.h"
#include "platform/fichiers/InjectionPannes.h"
#include "testing/TubesBruts.h"

namespace vx::tests {
namespace {

namespace fs = std::filesystem;
namespace pf = plateforme;

String U16(const fs::path& AChemin) {
    return Utf8VersUtf16(AChemin.string());
}

// The names the opening finds in the base (read-write, as a server opens).
std::vector<String> Ouvrir(const fs::path& AChemin) {
    TBaseSurFichier lecteur;
    RefPtr<IResultat> r;
    lecteur.Base->LireBaseDepuisFichiers(r, U16(AChemin), {GOF_LectureEcriture}, nullptr, 0, 0, 0,
                                         false, nullptr, nullptr);
    return lecteur.Noms();
}

std::vector<String> Noms(std::initializer_list<const char16_t*> ANoms) {
    std::vector<String> noms(ANoms.begin(), ANoms.end());
    std::sort(noms.begin(), noms.end());
    return noms;
}

// The old file: {un} saved, then {deux, trois} appended to its journal; in
// memory two more articles the journal never saw. AEnregistrer saves it.
void EnregistrerAvecJournal(const fs::path& AChemin,
                            const std::function<void(TNetBase&)>& AEnregistrer) {
    TBaseSurFichier base;
    base.Nouvelle(AChemin);
    base.Ajouter(u"un");
    ASSERT_EQ(base.Enregistrer(), nullptr);
    const std::uint32_t deux = base.Ajouter(u"deux");
    const std::uint32_t trois = base.Ajouter(u"trois");
    base.Base->GetFichier()->Fermer();
    AjouterAuFichier(AChemin, base.BlocCreation(deux));
    AjouterAuFichier(AChemin, base.BlocCreation(trois));
    base.Base->GetFichier()->Ouvrir(GOF_LectureEcriture, false);
    base.Ajouter(u"quatre");
    base.Ajouter(u"cinq");
    AEnregistrer(*base.Base);
}

void Enregistrer(TNetBase& ABase) {
    RefPtr<IResultat> r;
    ABase.Enregistrer(r, 0, 0, 0, nullptr, 0, 0, 0);
}

TEST(PannesEnregistrementBase, UnePanneAChaqueOperationDonneLesAnciennesOuLesNouvellesTables) {
    TDossierTemporaire dossier;
    const fs::path chemin = dossier / "lycee.xbase";
    const auto anciennes = Noms({u"un", u"deux", u"trois"});
    const auto nouvelles = Noms({u"un", u"deux", u"trois", u"quatre", u"cinq"});

    EnregistrerAvecJournal(chemin, [](TNetBase&) {});
    ASSERT_EQ(Ouvrir(chemin), anciennes);

    std::uint64_t total = 0;
    EnregistrerAvecJournal(chemin, [&](TNetBase& ABase) {
        pf::CompterOperationsFichier();
        Enregistrer(ABase);
        total = pf::OperationsFichierComptees();
        pf::DesarmerPanne();
    });
    ASSERT_EQ(Ouvrir(chemin), nouvelles);
    ASSERT_GT(total, 5u);

    int nombreNouvelles = 0;
    for (std::uint64_t n = 0; n < total; ++n) {
        SCOPED_TRACE(n);
        bool plante = false;
        EnregistrerAvecJournal(chemin, [&](TNetBase& ABase) {
            pf::TPanneArmee panne(n, pf::FormePanne::Exception);
            try {
                Enregistrer(ABase);
            } catch (const pf::PanneSimulee&) {
                plante = true;
            }
        });
        EXPECT_TRUE(plante);
        const auto trouvees = Ouvrir(chemin);
        EXPECT_TRUE(trouvees == anciennes || trouvees == nouvelles);
        // Once the new image is safe beside the file, no crash loses it.
        if (nombreNouvelles > 0) {
            EXPECT_EQ(trouvees, nouvelles);
        }
        if (trouvees == nouvelles) ++nombreNouvelles;
        EXPECT_FALSE(fs::exists(chemin.string() + ".reprise"));
    }
    EXPECT_GT(nombreNouvelles, 0);
    EXPECT_LT(nombreNouvelles, static_cast<int>(total));
}

bool AttendreSignal(int ALecture) {
    pollfd attente{ALecture, POLLIN, 0};
    char octet = 0;
    return ::poll(&attente, 1, 10000) == 1 && ::read(ALecture, &octet, 1) == 1;
}

// A child opens the base, adds an article and saves, again and again, and
// is killed at a random moment; the next opening finds the articles of one
// whole save.
TEST(PannesEnregistrementBase, UnProcessusTueEnPleinEnregistrementLaisseUneBaseCoherente) {
    TDossierTemporaire dossier;
    const fs::path chemin = dossier / "lycee.xbase";
    {
        TBaseSurFichier base;
        base.Nouvelle(chemin);
        for (int i = 0; i < 200; ++i) base.Ajouter(Utf8VersUtf16("élève " + std::to_string(i)));
        ASSERT_EQ(base.Enregistrer(), nullptr);
    }
    std::mt19937 hasard(20261218);
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::size_t nombre = 200;
    int tours = 0;
    while (std::chrono::steady_clock::now() < fin && tours < 60) {
        ++tours;
        tests::TubeBrut tube;
        ASSERT_EQ(tests::CreerTubeBrut(tube), 0);
        const pid_t enfant = ::fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            tube.Lecture.Reinitialiser();
            TBaseSurFichier base;
            RefPtr<IResultat> r;
            base.Base->LireBaseDepuisFichiers(r, U16(chemin), {GOF_LectureEcriture}, nullptr, 0, 0,
                                              0, false, nullptr, nullptr);
            const char octet = 1;
            for (std::size_t i = base.Noms().size();; ++i) {
                if (::write(tube.Ecriture.Valeur(), &octet, 1) != 1) ::_exit(4);
                base.Ajouter(Utf8VersUtf16("élève " + std::to_string(i)));
                try {
                    Enregistrer(*base.Base);
                } catch (...) {
                    ::_exit(3);
                }
            }
        }
        tube.Ecriture.Reinitialiser();
        const unsigned sauvegardes = hasard() % 3;
        for (unsigned i = 0; i <= sauvegardes; ++i)
            ASSERT_TRUE(AttendreSignal(tube.Lecture.Valeur()));
        std::this_thread::sleep_for(std::chrono::microseconds(hasard() % 3000));
        ::kill(enfant, SIGKILL);
        tube.Lecture.Reinitialiser();
        int statut = 0;
        ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
        ASSERT_TRUE(WIFSIGNALED(statut)) << "the child stopped by itself";
        const auto trouvees = Ouvrir(chemin);
        ASSERT_GE(trouvees.size(), nombre + sauvegardes) << "round " << tours;
        std::vector<String> attendues;
        for (std::size_t i = 0; i < trouvees.size(); ++i)
            attendues.push_back(Utf8VersUtf16("élève " + std::to_string(i)));
        std::sort(attendues.begin(), attendues.end());
        ASSERT_EQ(trouvees, attendues) << "round " << tours;
        nombre = trouvees.size();
    }
    EXPECT_GT(nombre, 200u);
}

}  // namespace
}  // namespace vx::tests
