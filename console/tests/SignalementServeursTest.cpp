#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "application/serveurslocaux/SignalementServeurAdministrable.h"
#include "application/services/ParametresServicesNT.h"
#include "console/registre/ObjetsSignalementServeurs.h"
#include "console/tests/SignalementServeursEssai.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"
#include "platform/tubes/Tubes.h"
#include "testing/AutreUtilisateur.h"

namespace vx::tests {
namespace {

using namespace std::chrono_literals;

// A registry that only counts its readings.
class TRechargementNote : public Implements<TObjetInterfacable, IRechargementServeursSignales> {
public:
    void ChargerServeursSignales(bool ASilencieux) override {
        ++Lectures;
        Silencieuses += ASilencieux ? 1 : 0;
    }
    int Lectures = 0;
    int Silencieuses = 0;
};

// The prefix of the test consoles' pipes (the console of 2024.1.0.5 in
// France).
String Prefixe() {
    return ConstruireNomTubeSignalement(u"ORVANNE", u"ADMINSERVEURHTTP", u"FR",
                                        TypeVersion{2024, 1, 0, 5});
}

TEST_F(TestSignalementServeurs, LePremierPossedeLesTubesLeSecondEcouteEtUnDemarrageLesRafraichit) {
    CreerConsole();
    ASSERT_TRUE(AttendreQue([&] { return Console->Signalement().EstProprietaire(); }));
    TProcessusConsoleEssai& seconde = DemarrerConsole();
    ASSERT_TRUE(AttendreQue([&] { return seconde.Role() == "AUDITEUR"; }))
        << "second console: " << seconde.Role();
    // The second's owner attempt was refused: the first keeps both pipes.
    EXPECT_TRUE(Console->Signalement().EstProprietaire());
    EXPECT_FALSE(Console->Signalement().EstAuditeur());

    DemarrerServeur("local-un");
    EXPECT_TRUE(AttendreQue([&] {
        return ConsoleMontre("local-un") && seconde.AVu("AJOUT local-un");
    })) << "second console's lines: "
        << seconde.Lignes.size();
    // Told as an addition: the list was read again, not silently.
    EXPECT_EQ(Journal, (std::vector<std::string>{"AJOUT local-un"}));
    ASSERT_TRUE(AttendreQue([&] { return LignesPretLues(); }));
    EXPECT_EQ(LignesPret[0]->find("non-signale"), std::string::npos) << *LignesPret[0];
}

TEST_F(TestSignalementServeurs, LeProprietaireTueLAuditeurDevientProprietaire) {
    TProcessusConsoleEssai& premiere = DemarrerConsole();
    ASSERT_TRUE(AttendreQue([&] { return premiere.Role() == "PROPRIETAIRE"; }));
    CreerConsole();
    ASSERT_TRUE(AttendreQue([&] { return Console->Signalement().EstAuditeur(); }));
    EXPECT_FALSE(Console->Signalement().EstProprietaire());

    premiere.Arreter(SIGKILL);
    // The socket files the owner left are stale: the listener's attempt
    // finds them dead and serves the names itself.
    ASSERT_TRUE(AttendreQue([&] { return Console->Signalement().EstProprietaire(); }));
    EXPECT_FALSE(Console->Signalement().EstAuditeur());
    DemarrerServeur("apres-reprise");
    EXPECT_TRUE(AttendreQue([&] { return ConsoleMontre("apres-reprise"); }));
}

TEST_F(TestSignalementServeurs, UnAuditeurQuiNePeutSeConnecterReessaieAuTicSuivant) {
    // A squatter holds "Declaration" and nobody serves "Diffusion": the
    // owner attempt is refused and the listener's connection fails.
    std::string dossier;
    ASSERT_TRUE(plateforme::DossierTubesUtilisateur(dossier));
    const std::string chemin =
        plateforme::CheminTube(dossier, Utf16VersUtf8(NomTubeDeclaration(Prefixe())));
    plateforme::THandle squatteur = plateforme::INVALID_HANDLE_VALUE;
    ASSERT_EQ(plateforme::EcouterTube(chemin, squatteur), 0u);

    RefPtr<TRechargementNote> registre = Creer<TRechargementNote>();
    RefPtr<TGestionSignalementServeursAdministrables> gestion =
        Creer<TGestionSignalementServeursAdministrables>(
            registre.get(), RefPtr<IGestionTraitementDiffere>(Traitements), Prefixe(), Attente,
            [this] { return Horloge; });
    const auto sansTube = [&] {
        return !gestion->EstProprietaire() && !gestion->InterlocuteurAuditeur() &&
               !gestion->TentativeEnAttente();
    };
    ASSERT_TRUE(AttendreQue([&] { return gestion->Tentatives() >= 2 && sansTube(); }));
    EXPECT_EQ(gestion->Tentatives(), 2u);
    // Refused "Declaration", an owner attempt leaves "Diffusion" alone: were
    // it taken, the owner of "Declaration" would find it served and drop
    // both pipes too.
    gestion->DevenirProprietaire();
    EXPECT_FALSE(gestion->EstProprietaire());
    EXPECT_EQ(gestion->InterlocuteurDiffusion(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(
        plateforme::CheminTube(dossier, Utf16VersUtf8(NomTubeDiffusion(Prefixe())))));
    ASSERT_TRUE(AttendreQue([&] { return gestion->Tentatives() >= 4 && sansTube(); }));
    EXPECT_EQ(gestion->Tentatives(), 4u);

    // The names are free now, but nothing tries before the timer's tick.
    ASSERT_EQ(plateforme::FermerTube(squatteur), 0u);
    EXPECT_FALSE(AttendreQue([&] { return gestion->Tentatives() > 4; }, 300ms));
    EXPECT_FALSE(gestion->EstProprietaire());

    Horloge += kDelaiRepriseSignalement;
    ASSERT_TRUE(AttendreQue([&] { return gestion->EstProprietaire(); }));
    EXPECT_EQ(gestion->Tentatives(), 5u);
    // Becoming the owner reads the list once: a server that started while
    // nobody owned the pipes told nobody.
    EXPECT_TRUE(AttendreQue(
        [&] { return registre->Lectures == 1 && !Traitements->ExisteTraitementEnAttente(); }));
    EXPECT_EQ(registre->Lectures, 1);
    EXPECT_EQ(registre->Silencieuses, 0);
}

TEST_F(TestSignalementServeurs, UnDemarrageSignaleParUnAutreUtilisateurEstRefuse) {
    RefPtr<TRechargementNote> registre = Creer<TRechargementNote>();
    RefPtr<TGestionSignalementServeursAdministrables> gestion =
        Creer<TGestionSignalementServeursAdministrables>(
            registre.get(), RefPtr<IGestionTraitementDiffere>(Traitements), Prefixe(), Attente,
            [this] { return Horloge; });
    const bool root = PeutChangerDUtilisateur();
    // Without the right to change user, the pipes are told to expect
    // another: this process is then the other user.
    if (!root) gestion->DefinirUidPairs(::geteuid() + 1);
    // Owner, and its own reading of the list done.
    ASSERT_TRUE(AttendreQue(
        [&] { return gestion->EstProprietaire() && !Traitements->ExisteTraitementEnAttente(); }));
    ASSERT_EQ(registre->Lectures, 1);

    if (root) {
        std::string dossier;
        ASSERT_TRUE(plateforme::DossierTubesUtilisateur(dossier));
        const std::string chemin =
            plateforme::CheminTube(dossier, Utf16VersUtf8(gestion->NomTubeDeclaration()));
        // The folders and the socket opened to everyone: only the check of
        // the peer's user stands between the two.
        const std::vector<std::string> dossiers = {Dossier().string(), (Dossier() / "run").string(),
                                                   (Dossier() / "run/velmont").string(), dossier};
        for (const std::string& d : dossiers) ::chmod(d.c_str(), 0777);
        ::chmod(chemin.c_str(), 0666);
        const std::optional<std::string> connecte = ExecuterCommeAutreUtilisateur({}, [chemin] {
            plateforme::THandle s;
            if (plateforme::ConnecterTube(chemin, s) != 0) return std::string("non");
            (void)plateforme::FermerTube(s);
            return std::string("oui");
        });
        for (const std::string& d : dossiers) ::chmod(d.c_str(), 0700);
        ::chmod(chemin.c_str(), 0600);
        ASSERT_EQ(connecte, "oui");
    } else {
        // One try: one refused client.
        EXPECT_FALSE(SignalerDemarrageServeur(Prefixe(), Attente, 3000, {}, 1));
    }
    // Nothing was read for it (the refusal counted, nothing left queued
    // that could read), and the pipes are still served.
    EXPECT_TRUE(AttendreQue([&] {
        return gestion->ClientsRefuses() == 1 && !Traitements->ExisteTraitementEnAttente();
    }));
    EXPECT_EQ(gestion->ClientsRefuses(), 1u);
    EXPECT_EQ(registre->Lectures, 1);
    EXPECT_TRUE(gestion->EstProprietaire());
    // The user's own server is heard (the same pipes, a peer of this user).
    if (root) {
        EXPECT_TRUE(SignalerDemarrageServeur(Prefixe(), Attente, 3000));
        EXPECT_TRUE(AttendreQue([&] { return registre->Lectures == 2; }));
        EXPECT_EQ(registre->Silencieuses, 0);
    }
}

TEST_F(TestSignalementServeurs, UnGestionnaireDetruitNeLaisseNiTubeNiTentative) {
    RefPtr<TRechargementNote> registre = Creer<TRechargementNote>();
    std::string dossier;
    ASSERT_TRUE(plateforme::DossierTubesUtilisateur(dossier));
    const std::string declaration =
        plateforme::CheminTube(dossier, Utf16VersUtf8(NomTubeDeclaration(Prefixe())));
    const auto creer = [&] {
        return RefPtr<TGestionSignalementServeursAdministrables>(
            Creer<TGestionSignalementServeursAdministrables>(
                registre.get(), RefPtr<IGestionTraitementDiffere>(Traitements), Prefixe(), Attente,
                [this] { return Horloge; }));
    };
    // Gone before its first attempt ran: the queued attempt does nothing.
    creer();
    Horloge += kDelaiRepriseSignalement;
    AttendreQue([&] { return !Traitements->ExisteTraitementEnAttente(); });
    EXPECT_FALSE(std::filesystem::exists(declaration));
    // Gone as the owner: its pipes are closed and their sockets removed.
    {
        RefPtr<TGestionSignalementServeursAdministrables> gestion = creer();
        ASSERT_TRUE(AttendreQue([&] {
            return gestion->EstProprietaire() && !Traitements->ExisteTraitementEnAttente();
        }));
        EXPECT_TRUE(std::filesystem::exists(declaration));
    }
    EXPECT_FALSE(std::filesystem::exists(declaration));
    Horloge += kDelaiRepriseSignalement;
    AttendreQue([&] { return !Traitements->ExisteTraitementEnAttente(); });
    EXPECT_FALSE(std::filesystem::exists(declaration));
    // The owner's own reading only.
    EXPECT_EQ(registre->Lectures, 1);
}

TEST_F(TestSignalementServeurs, UnProprietaireMuetEstAbandonneEtLesTentativesContinuent) {
    // Both names held by sockets that never answer: a same-user program
    // squatting "Diffusion" accepts the listener's connection and never
    // declares itself.
    std::string dossier;
    ASSERT_TRUE(plateforme::DossierTubesUtilisateur(dossier));
    plateforme::THandle declaration = plateforme::INVALID_HANDLE_VALUE;
    plateforme::THandle diffusion = plateforme::INVALID_HANDLE_VALUE;
    ASSERT_EQ(plateforme::EcouterTube(
                  plateforme::CheminTube(dossier, Utf16VersUtf8(NomTubeDeclaration(Prefixe()))),
                  declaration),
              0u);
    ASSERT_EQ(
        plateforme::EcouterTube(
            plateforme::CheminTube(dossier, Utf16VersUtf8(NomTubeDiffusion(Prefixe()))), diffusion),
        0u);
    RefPtr<TRechargementNote> registre = Creer<TRechargementNote>();
    RefPtr<TGestionSignalementServeursAdministrables> gestion =
        Creer<TGestionSignalementServeursAdministrables>(
            registre.get(), RefPtr<IGestionTraitementDiffere>(Traitements), Prefixe(), Attente,
            [this] { return Horloge; });
    const auto enAttenteDuMuet = [&] {
        return gestion->InterlocuteurAuditeur() && !gestion->EstAuditeur() &&
               !gestion->TentativeEnAttente() && !Traitements->ExisteTraitementEnAttente();
    };
    for (int tour = 0; tour < 3; ++tour) {
        ASSERT_TRUE(AttendreQue(enAttenteDuMuet)) << "round " << tour;
        const std::uint32_t avant = gestion->Tentatives();
        // One period: the silent listener is noticed; two: dropped, and the
        // owner attempt and the listener attempt made again.
        Horloge += kDelaiRepriseSignalement;
        ASSERT_TRUE(AttendreQue([&] { return gestion->AuditeurEnSuspens(); })) << "round " << tour;
        EXPECT_EQ(gestion->Tentatives(), avant);
        Horloge += kDelaiRepriseSignalement;
        ASSERT_TRUE(AttendreQue([&] { return gestion->Tentatives() >= avant + 2; }))
            << "round " << tour;
    }
    EXPECT_FALSE(gestion->EstProprietaire());
    EXPECT_EQ(registre->Lectures, 0);
    ASSERT_EQ(plateforme::FermerTube(declaration), 0u);
    ASSERT_EQ(plateforme::FermerTube(diffusion), 0u);
}

TEST_F(TestSignalementServeurs, UneTentativeQueLesFilesOntPerdueNArretePasLesReprises) {
    RefPtr<TRechargementNote> registre = Creer<TRechargementNote>();
    RefPtr<TGestionSignalementServeursAdministrables> gestion =
        Creer<TGestionSignalementServeursAdministrables>(
            registre.get(), RefPtr<IGestionTraitementDiffere>(Traitements), Prefixe(), Attente,
            [this] { return Horloge; });
    // The first attempt dropped unrun: its flag still says it is queued.
    ASSERT_TRUE(gestion->TentativeEnAttente());
    Traitements->ViderTraitements();
    Horloge += kDelaiRepriseSignalement;
    EXPECT_TRUE(AttendreQue([&] { return gestion->EstProprietaire(); }));
    EXPECT_EQ(gestion->Tentatives(), 1u);
}

// Many starts heard at once, on "Declaration" (any process of the user may
// call it) or from the owner as a listener: read from the main-loop queue,
// never inside the pipe's delivery, and as one reading while one is queued.
TEST_F(TestSignalementServeurs, DesDemarragesEnRafaleNeDonnentQuUneLecture) {
    RefPtr<TRechargementNote> registre = Creer<TRechargementNote>();
    RefPtr<TGestionSignalementServeursAdministrables> gestion =
        Creer<TGestionSignalementServeursAdministrables>(
            registre.get(), RefPtr<IGestionTraitementDiffere>(Traitements), Prefixe(), Attente,
            [this] { return Horloge; });
    ASSERT_TRUE(AttendreQue(
        [&] { return gestion->EstProprietaire() && !Traitements->ExisteTraitementEnAttente(); }));
    const int lectures = registre->Lectures;
    TListeProxiesServicesInvocables proxies;
    const auto garde = std::make_shared<TGestionSignalementServeursAdministrables*>(gestion.get());
    RefPtr<TServiceSignalerServeurAdministrable> service =
        Creer<TServiceSignalerServeurAdministrable>(&proxies, TGardeSignalement(garde),
                                                    registre.get(),
                                                    RefPtr<IGestionTraitementDiffere>(Traitements));
    const std::function<void()> sources[] = {
        [&] { service->SignalerDemarrageServeur(); },
        [&] { gestion->SignalerDemarrageServeur(); },
    };
    for (const auto& signaler : sources) {
        const int avant = registre->Lectures;
        for (int i = 0; i < 50; ++i) signaler();
        EXPECT_EQ(registre->Lectures, avant);
        EXPECT_TRUE(AttendreQue([&] { return !Traitements->ExisteTraitementEnAttente(); }));
        EXPECT_EQ(registre->Lectures, avant + 1);
        // Once that reading has run, a new start is read again.
        signaler();
        EXPECT_TRUE(AttendreQue([&] { return registre->Lectures == avant + 2; }));
    }
    EXPECT_EQ(registre->Lectures, lectures + 4);
}

TEST_F(TestSignalementServeurs, CinquanteServeursLocauxDemarrentEnsembleCharge) {
    constexpr int kServeurs = 50;
    CreerConsole();
    ASSERT_TRUE(AttendreQue([&] { return Console->Signalement().EstProprietaire(); }));
    TProcessusConsoleEssai& seconde = DemarrerConsole();
    ASSERT_TRUE(AttendreQue([&] { return seconde.Role() == "AUDITEUR"; }));

    for (int i = 0; i < kServeurs; ++i) DemarrerServeur("charge-" + std::to_string(i));
    EXPECT_TRUE(AttendreQue(
        [&] {
            return Console->Identifiants().size() == static_cast<std::size_t>(kServeurs) &&
                   seconde.Ajouts() == static_cast<std::size_t>(kServeurs);
        },
        90s))
        << Console->Identifiants().size() << " here, " << seconde.Ajouts() << " there";
    // Every server's signal was taken (none gave up on the consoles).
    ASSERT_TRUE(AttendreQue([&] { return LignesPretLues(); }, 60s));
    // Taken at its first try: a retry would hide a call left unanswered.
    int nonSignales = 0, reessayes = 0;
    for (const auto& ligne : LignesPret) {
        if (ligne->find("non-signale") != std::string::npos) ++nonSignales;
        if (ligne->find(" essais=1") == std::string::npos) ++reessayes;
    }
    EXPECT_EQ(nonSignales, 0);
    EXPECT_EQ(reessayes, 0);
    for (int i = 0; i < kServeurs; ++i) {
        const std::string id = "charge-" + std::to_string(i);
        EXPECT_TRUE(ConsoleMontre(id)) << id;
        EXPECT_TRUE(seconde.AVu("AJOUT " + id)) << id;
    }
}

}  // namespace
}  // namespace vx::tests
