// The in-place rewrite of a base file behind its recovery sidecar: a crash
// at any file operation of a save, or a process killed at any moment of
// repeated saves, leaves a pair from which the opening finds exactly the
// old file or exactly the new one.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "database/ecriture/EcritureImageSure.h"
#include "database/exceptions/ExceptionNet.h"
#include "database/tests/OutilsReprise.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/text/Utf.h"
#include "platform/fichiers/InjectionPannes.h"
#include "testing/DossierTemporaire.h"

namespace vx::tests {
namespace {

namespace pf = plateforme;

Octets VersOctets(const std::string& ATexte) {
    return Octets(ATexte.begin(), ATexte.end());
}

// An image whose every byte derives from its number: a torn or mixed
// content never passes for one.
std::string Image(std::uint32_t ANumero, std::size_t ATaille) {
    std::string octets(ATaille, '\0');
    std::uint32_t x = ANumero * 2654435761u + 1;
    for (std::size_t i = 0; i < ATaille; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        octets[i] = static_cast<char>(x);
    }
    for (std::size_t i = 0; i < 4 && i < ATaille; ++i)
        octets[i] = static_cast<char>(ANumero >> (8 * i));
    return octets;
}

void Enregistrer(const std::filesystem::path& AChemin, const std::string& AImage) {
    const String nom = Utf8VersUtf16(AChemin.string());
    TFichierReseau fichier(nom, GOF_LectureEcriture, false, false, false);
    EcrireImageSure(fichier, nom, VersOctets(AImage));
}

TEST(EcritureImageSure, ReecritEnPlaceEtNeLaissePasDeReprise) {
    TDossierTemporaire dossier;
    const auto chemin = dossier.Ecrire("base.xbase", std::string(5000, 'a'));
    const auto inode = std::filesystem::status(chemin);
    struct stat avant {};
    ::stat(chemin.c_str(), &avant);
    const std::string neuf = Image(7, 300);
    Enregistrer(chemin, neuf);
    struct stat apres {};
    ::stat(chemin.c_str(), &apres);
    EXPECT_EQ(LireTout(chemin), neuf);
    // The same file, not a replacement: other openers keep their locks.
    EXPECT_EQ(apres.st_ino, avant.st_ino);
    EXPECT_FALSE(std::filesystem::exists(chemin.string() + ".reprise"));
}

TEST(EcritureImageSure, LEnteteDeLaRepriseDecritLImageEtLeFichierDeDepart) {
    const Octets image = VersOctets("contenu");
    const Octets octets = ConstruireReprise(image, {123456789012345, 42});
    const std::string texte(octets.begin(), octets.end());
    ASSERT_EQ(texte.size(), kTailleEnteteReprise + image.size());
    const auto reprise = RepriseComplete(texte);
    ASSERT_TRUE(reprise.has_value());
    EXPECT_EQ(reprise->Image, "contenu");
    EXPECT_EQ(reprise->DateOriginale, 123456789012345);
    EXPECT_EQ(LirePetitBoutiste<std::int64_t>(texte, 32), 42);
    // One byte changed anywhere, or one missing, and the sidecar is torn.
    for (std::size_t i : {std::size_t{0}, std::size_t{13}, std::size_t{30}, texte.size() - 1}) {
        std::string abime = texte;
        abime[i] = static_cast<char>(abime[i] ^ 0x40);
        EXPECT_FALSE(RepriseComplete(abime).has_value()) << i;
    }
    EXPECT_FALSE(RepriseComplete(texte.substr(0, texte.size() - 1)).has_value());
}

// A crash at each file operation of one save, in turn. The old file ends
// with journal blocks, so it is no prefix of the new image; the new image
// spans two 1 MiB pieces, so a crash can fall between them.
TEST(EcritureImageSure, UnePanneAChaqueOperationDonneLAncienneOuLaNouvelleBase) {
    TDossierTemporaire dossier;
    const auto chemin = dossier / "base.xbase";
    const std::string ancien = Image(1, 70000) + "CMD" + Image(2, 900) + "CMD" + Image(3, 40);
    const std::string neuf = Image(4, (1 << 20) + 300000);

    EcrireTout(chemin, ancien);
    pf::CompterOperationsFichier();
    Enregistrer(chemin, neuf);
    const std::uint64_t total = pf::OperationsFichierComptees();
    pf::DesarmerPanne();
    // Sidecar (write, sync, rename, folder sync), truncation, two pieces,
    // sync, sidecar deletion, folder sync.
    ASSERT_EQ(total, 10u);

    bool nouvelleVue = false;
    for (std::uint64_t n = 0; n <= total; ++n) {
        SCOPED_TRACE(n);
        EcrireTout(chemin, ancien);
        bool plante = false;
        try {
            pf::TPanneArmee panne(n, pf::FormePanne::Exception);
            Enregistrer(chemin, neuf);
        } catch (const pf::PanneSimulee&) {
            plante = true;
        }
        EXPECT_EQ(plante, n < total);
        const std::string trouve = RecupererBase(chemin);
        const bool estNouvelle = trouve == neuf;
        EXPECT_TRUE(estNouvelle || trouve == ancien) << "size " << trouve.size();
        // Once the sidecar has its name, every later crash gives the new base.
        if (nouvelleVue) {
            EXPECT_TRUE(estNouvelle);
        }
        nouvelleVue = nouvelleVue || estNouvelle;
        EXPECT_EQ(LireTout(chemin), trouve);
        EXPECT_FALSE(std::filesystem::exists(chemin.string() + ".reprise"));
    }
    EXPECT_TRUE(nouvelleVue);
}

// The sidecar cannot be written: the save fails before the file is touched.
TEST(EcritureImageSure, UneRepriseImpossibleLaisseLeFichierIntact) {
    TDossierTemporaire dossier;
    const auto chemin = dossier.Ecrire("base.xbase", "ancien");
    dossier.Dossier("base.xbase.reprise/occupe");
    EXPECT_THROW(Enregistrer(chemin, "neuf"), EExceptionEcritureFichierPhysique);
    EXPECT_EQ(LireTout(chemin), "ancien");
}

// A stream that is full after five bytes: it takes what fits, then nothing.
class TFluxCourt : public TMemoryStream {
public:
    std::int64_t Write(const void* ABuffer, std::int64_t ACompte) override {
        return TMemoryStream::Write(ABuffer, std::min<std::int64_t>(ACompte, 5 - GetPosition()));
    }
};

TEST(EcritureImageSure, UnCompteEcritDifferentEstUneErreurPhysique) {
    TFichierReseau fichier(new TFluxCourt, true);
    try {
        EcrireImageSure(fichier, u"/nulle/part.xbase", VersOctets("0123456789"));
        FAIL() << "no exception";
    } catch (const EExceptionEcritureFichierPhysique& e) {
        EXPECT_EQ(e.Message(), u"Taille écrite non valide");
    }
}

// A child saves a base again and again, each time a new image, and is
// killed at a random moment; reopening finds one of the images whole.
TEST(EcritureImageSure, UnProcessusTueEnPleinEnregistrementLaisseUneBaseEntiere) {
    TDossierTemporaire dossier;
    const auto chemin = dossier / "base.xbase";
    constexpr std::size_t kTaille = 200000;
    EcrireTout(chemin, Image(0, kTaille));
    std::mt19937 hasard(12345);
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    std::uint32_t prochain = 1;
    int tours = 0;
    while (std::chrono::steady_clock::now() < fin && tours < 150) {
        ++tours;
        const std::uint32_t premier = prochain;
        const pid_t enfant = ::fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            for (std::uint32_t i = premier;; ++i) {
                try {
                    Enregistrer(chemin, Image(i, kTaille));
                } catch (...) {
                    ::_exit(3);
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(hasard() % 20000));
        ::kill(enfant, SIGKILL);
        int statut = 0;
        ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
        ASSERT_TRUE(WIFSIGNALED(statut)) << "the child stopped by itself";
        const std::string trouve = RecupererBase(chemin);
        ASSERT_EQ(trouve.size(), kTaille);
        const std::uint32_t numero = LirePetitBoutiste<std::uint32_t>(trouve, 0);
        ASSERT_EQ(trouve, Image(numero, kTaille)) << "round " << tours;
        ASSERT_LE(numero, premier + 1000000u);
        prochain = std::max(prochain, numero) + 1000;
    }
}

}  // namespace
}  // namespace vx::tests
