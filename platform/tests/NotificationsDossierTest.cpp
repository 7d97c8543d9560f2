#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/surveillance/NotificationsDossier.h"
#include "platform/synchronisation/Attente.h"
#include "testing/DossierTemporaire.h"

namespace vx::plateforme {
namespace {

using tests::TDossierTemporaire;

// The kernel queues a notification before the call that caused it
// returns, so a wait of 0 tells at once whether the change was reported.
bool Signale(NotificationsDossier& ANotifications) {
    return AttendreObjet(ANotifications, 0) == 0;
}

void ChangerDate(const std::filesystem::path& AFichier, int AHeures) {
    std::filesystem::last_write_time(
        AFichier, std::filesystem::file_time_type::clock::now() - std::chrono::hours(AHeures));
}

TEST(NotificationsDossier, FiltresEtDossiersRefuses) {
    TDossierTemporaire d;
    const auto fichier = d.Ecrire("f.txt");
    struct Cas {
        std::string Dossier;
        std::uint32_t Filtre;
        CodeErreur Code;
    } cas[] = {
        {d.Chemin().string(), 0, ERROR_INVALID_PARAMETER},
        {d.Chemin().string(), 0x200, ERROR_INVALID_PARAMETER},
        {(d / "absent").string(), FILE_NOTIFY_CHANGE_LAST_WRITE, ERROR_FILE_NOT_FOUND},
        {fichier.string(), FILE_NOTIFY_CHANGE_LAST_WRITE, ERROR_PATH_NOT_FOUND},
    };
    for (const Cas& c : cas) {
        NotificationsDossier n;
        EXPECT_FALSE(n.Ouvrir(c.Dossier, c.Filtre)) << c.Dossier << " " << c.Filtre;
        EXPECT_EQ(DerniereErreur(), c.Code) << c.Dossier << " " << c.Filtre;
        EXPECT_FALSE(n.EstOuvert());
    }
}

TEST(NotificationsDossier, UneEcritureSignaleEtViderAttendLaSuivante) {
    TDossierTemporaire d;
    const auto fichier = d.Ecrire("f.txt");
    NotificationsDossier n;
    ASSERT_TRUE(n.Ouvrir(d.Chemin().string(), FILE_NOTIFY_CHANGE_LAST_WRITE));
    EXPECT_FALSE(Signale(n));

    std::ofstream(fichier, std::ios::app) << "suite";
    EXPECT_TRUE(Signale(n));
    // Still signalled until taken.
    EXPECT_TRUE(Signale(n));
    n.Vider();
    EXPECT_FALSE(Signale(n));
    EXPECT_TRUE(n.Rearmer());

    // A time set explicitly is a last-write change too.
    ChangerDate(fichier, 5);
    EXPECT_TRUE(Signale(n));
    n.Vider();
    // A change made between Vider and Rearmer waits for the next wait.
    ChangerDate(fichier, 6);
    EXPECT_TRUE(n.Rearmer());
    EXPECT_TRUE(Signale(n));
}

TEST(NotificationsDossier, ChaqueFiltreNeRetientQueSesChangements) {
    TDossierTemporaire d;
    const auto existant = d.Ecrire("existant.txt");
    NotificationsDossier ecriture, noms;
    ASSERT_TRUE(ecriture.Ouvrir(d.Chemin().string(), FILE_NOTIFY_CHANGE_LAST_WRITE));
    ASSERT_TRUE(noms.Ouvrir(d.Chemin().string(), FILE_NOTIFY_CHANGE_FILE_NAME));

    // A new name (an empty file, never written).
    std::filesystem::path nouveau = d / "nouveau.txt";
    { std::ofstream f(nouveau); }
    ecriture.Vider();  // the close after creation counts as a write; drop it
    EXPECT_TRUE(Signale(noms));
    noms.Vider();

    std::filesystem::rename(nouveau, d / "renomme.txt");
    EXPECT_TRUE(Signale(noms));
    EXPECT_FALSE(Signale(ecriture));
    noms.Vider();

    std::ofstream(existant, std::ios::app) << "suite";
    EXPECT_TRUE(Signale(ecriture));
    EXPECT_FALSE(Signale(noms));
}

TEST(NotificationsDossier, LesSousDossiersNeSontPasSurveilles) {
    TDossierTemporaire d;
    const auto profond = d.Ecrire("sous/f.txt");
    NotificationsDossier n;
    ASSERT_TRUE(n.Ouvrir(d.Chemin().string(), FILE_NOTIFY_CHANGE_LAST_WRITE));
    std::ofstream(profond, std::ios::app) << "suite";
    EXPECT_FALSE(Signale(n));
}

TEST(NotificationsDossier, LeDossierSupprimeFaitEchouerLeReArmement) {
    TDossierTemporaire d;
    const auto dossier = d.Dossier("surveille");
    NotificationsDossier n;
    ASSERT_TRUE(n.Ouvrir(dossier.string(), FILE_NOTIFY_CHANGE_LAST_WRITE));
    std::filesystem::remove(dossier);
    EXPECT_TRUE(Signale(n));
    EXPECT_TRUE(n.Rearmer());  // not seen yet
    n.Vider();
    EXPECT_FALSE(n.Rearmer());
    EXPECT_EQ(DerniereErreur(), ERROR_PATH_NOT_FOUND);
    // Reopened on a new folder of that name, it watches again.
    std::filesystem::create_directory(dossier);
    ASSERT_TRUE(n.Ouvrir(dossier.string(), FILE_NOTIFY_CHANGE_LAST_WRITE));
    std::ofstream(dossier / "f.txt") << "x";
    EXPECT_TRUE(Signale(n));
    n.Vider();
    EXPECT_TRUE(n.Rearmer());
}

TEST(NotificationsDossier, UnDossierDeplaceFaitAussiEchouer) {
    TDossierTemporaire d;
    const auto dossier = d.Dossier("surveille");
    NotificationsDossier n;
    ASSERT_TRUE(n.Ouvrir(dossier.string(), FILE_NOTIFY_CHANGE_LAST_WRITE));
    std::filesystem::rename(dossier, d / "ailleurs");
    EXPECT_TRUE(Signale(n));
    n.Vider();
    EXPECT_FALSE(n.Rearmer());
    EXPECT_EQ(DerniereErreur(), ERROR_PATH_NOT_FOUND);
}

}  // namespace
}  // namespace vx::plateforme
