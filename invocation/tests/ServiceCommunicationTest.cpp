// The communication service and its connector over a real communication
// thread: opening and its failures, delivery of the thread's notices on the
// main thread, closing and its bounded stop, requests with no thread.

#include <gtest/gtest.h>

#include <thread>

#include "invocation/communication/ConditionAttenteActivation.h"
#include "invocation/communication/ConnecteurServiceCommunication.h"
#include "invocation/communication/ServiceCommunication.h"
#include "invocation/interlocuteur/ExceptionsInterlocuteur.h"
#include "invocation/tests/OutilsAttentes.h"
#include "invocation/tests/OutilsServiceCommunication.h"
#include "transport/canaux/TrameFlux.h"

namespace vx::essai {
namespace {

using tests::CreerPaire;
using tests::PaireSockets;
using tests::TPointDAttacheDonne;

RefPtr<TConnecteurServiceCommunication> CreerConnecteur(
    const RefPtr<IPointDAttacheCanauxCommunication>& APointDAttache, const TBoucleEssai& ABoucle) {
    return RefPtr<TConnecteurServiceCommunication>(
        Creer<TConnecteurServiceCommunication>(APointDAttache, ABoucle.Attente(), nullptr, 14));
}

RefPtr<TAbonneServiceEnregistreur> Abonner(IConnecteurServiceCommunication* AConnecteur) {
    RefPtr<TAbonneServiceEnregistreur> abonne(Creer<TAbonneServiceEnregistreur>());
    AConnecteur->GetAbonnes()->Abonner(static_cast<IAbonneServiceCommunication*>(abonne.get()),
                                       false);
    return abonne;
}

TEST(ServiceCommunicationTest, OuvreLivreLesNoticesDansLOrdreEtFermeLeCanal) {
    TBoucleEssai boucle;
    PaireSockets paire = CreerPaire();
    auto point =
        RefPtr<TPointDAttacheDonne>(Creer<TPointDAttacheDonne>(std::vector<int>{paire.Nous}));
    auto connecteur = CreerConnecteur(point, boucle);
    auto abonne = Abonner(connecteur.get());
    const std::int32_t abonnesAvant = connecteur->GetAbonnes()->NombreAbonnes();

    connecteur->Activer(true);
    ASSERT_TRUE(connecteur->EstActif());
    EXPECT_EQ(abonne->Evenements.front(), "init");
    // The opening's condition has left the subscribers.
    EXPECT_EQ(connecteur->GetAbonnes()->NombreAbonnes(), abonnesAvant);
    connecteur->Activer(true);  // already open: nothing
    EXPECT_EQ(connecteur->GetAbonnes()->NombreAbonnes(), abonnesAvant);

    AttendreQue(boucle.Attente().get(), [&] { return !abonne->Canaux.empty(); });
    const TCanal canal = abonne->Canaux.front();

    // Two messages from the other end arrive whole and in order.
    const Octets premier = tests::Motif(300, 1), second = tests::Motif(70000, 2);
    ASSERT_TRUE(tests::EcrireTout(paire.Pair.Valeur(), TrameDe(premier)));
    ASSERT_TRUE(tests::EcrireTout(paire.Pair.Valeur(), TrameDe(second)));
    AttendreQue(boucle.Attente().get(), [&] { return abonne->Recus.size() == 2; });
    EXPECT_EQ(abonne->Recus[0], premier);
    EXPECT_EQ(abonne->Recus[1], second);

    // A send leaves framed, the caller's bytes are taken, and its write is told.
    Octets envoi = tests::Motif(500, 3);
    const Octets attendu = TrameDe(envoi);
    connecteur->DemanderEnvoiDonnees(canal, envoi, 7);
    EXPECT_TRUE(envoi.empty());
    Octets lu;
    ASSERT_TRUE(tests::LireExactement(paire.Pair.Valeur(), lu, attendu.size()));
    EXPECT_EQ(lu, attendu);
    AttendreQue(boucle.Attente().get(), [&] { return abonne->AVu("envoi 7"); });

    // A broadcast comes back as a notice of the channel.
    connecteur->DemanderDiffusionParametre(canal, RefPtr<IInterface>(Creer<TObjetInterfacable>()));
    AttendreQue(boucle.Attente().get(), [&] { return abonne->AVu("diffusion objet"); });

    connecteur->Activer(false);
    EXPECT_FALSE(connecteur->EstActif());
    EXPECT_TRUE(abonne->AVu("fermeture"));
    // The end of the thread is told once, from the outermost turn.
    EXPECT_EQ(std::count(abonne->Evenements.begin(), abonne->Evenements.end(), "arret 1"), 1);
    connecteur->Activer(false);  // already closed: nothing
    EXPECT_EQ(connecteur->GetAbonnes()->NombreAbonnes(), abonnesAvant);
}

TEST(ServiceCommunicationTest, UneOuvertureEchoueeLeveLesErreursDuThreadJointesParCRLF) {
    TBoucleEssai boucle;
    auto point = RefPtr<TPointDAttacheDonne>(Creer<TPointDAttacheDonne>(std::vector<int>{}));
    point->CodeInitialisation = 5;  // access denied
    point->CodeFinalisation = 6;    // invalid handle
    auto connecteur = CreerConnecteur(point, boucle);
    auto abonne = Abonner(connecteur.get());

    try {
        connecteur->Activer(true);
        FAIL() << "the opening must fail";
    } catch (const Exception& e) {
        std::vector<std::string> erreurs;
        for (const std::string& ligne : abonne->Evenements)
            if (ligne.rfind("erreur - ", 0) == 0) erreurs.push_back(ligne.substr(9));
        ASSERT_EQ(erreurs.size(), 2u);
        EXPECT_EQ(Utf16VersUtf8(e.Message()), erreurs[0] + "\r\n" + erreurs[1]);
    }
    // The thread's end is still handled by the idle turns.
    AttendreQue(boucle.Attente().get(), [&] { return !connecteur->EstActif(); });
    EXPECT_TRUE(abonne->AVu("arret 1"));
}

// The opening's wait, told the notices of one run of the thread.
struct CasOuverture {
    const char* Nom;
    std::vector<std::string> Notices;  // "init", "erreur <text>", "arret <turns>"
    bool Terminee;
    const char16_t* Echec;  // nullptr: the opening succeeded
};

TEST(ServiceCommunicationTest, LAttenteDOuvertureNeRateAucunEchec) {
    const std::vector<CasOuverture> cas = {
        {"ouverte", {"init", "arret 1"}, true, nullptr},
        {"fin sans ouverture",
         {"arret 1"},
         true,
         u"Échec de l'ouverture du canal de communication."},
        // A nested idle turn delivers the end: still a failure.
        {"fin dans un tour imbrique",
         {"arret 2"},
         true,
         u"Échec de l'ouverture du canal de communication."},
        {"deux erreurs", {"erreur A", "erreur B", "arret 1"}, true, u"A\r\nB"},
        {"erreur apres ouverture", {"init", "erreur A"}, true, nullptr},
        {"rien encore", {}, false, nullptr},
    };
    for (const CasOuverture& c : cas) {
        SCOPED_TRACE(c.Nom);
        RefPtr<TConditionAttenteActivationServiceCommunication> condition(
            Creer<TConditionAttenteActivationServiceCommunication>(true));
        for (const std::string& n : c.Notices) {
            if (n == "init")
                condition->TraiterFinInitialisation();
            else if (n.rfind("erreur ", 0) == 0)
                condition->TraiterErreur(kAucunCanal, Utf8VersUtf16(n.substr(7)));
            else
                condition->TraiterArret(std::stoi(n.substr(6)));
        }
        EXPECT_EQ(condition->AttenteTerminee(false, false), c.Terminee);
        if (c.Echec) {
            try {
                condition->VerifierEchec();
                ADD_FAILURE() << "no failure raised";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), String(c.Echec));
            }
        } else {
            EXPECT_NO_THROW(condition->VerifierEchec());
        }
    }
}

TEST(ServiceCommunicationTest, UneAttenteDOuvertureInterrompueParLArretEchoue) {
    RefPtr<TConditionAttenteActivationServiceCommunication> condition(
        Creer<TConditionAttenteActivationServiceCommunication>(true));
    EXPECT_TRUE(condition->AttenteTerminee(true, false));
    EXPECT_THROW(condition->VerifierEchec(), Exception);
}

TEST(ServiceCommunicationTest, UnThreadQuiNeSArretePasEstForcePuisAbandonne) {
    TBoucleEssai boucle;
    tests::TTickCountManuel horloge;
    TServiceInscrit avance(Creer<TServiceAvanceHorloge>(horloge, 100));
    PaireSockets paire = CreerPaire();
    auto point =
        RefPtr<TPointDAttacheRetenu>(Creer<TPointDAttacheRetenu>(std::vector<int>{paire.Nous}));
    auto connecteur = CreerConnecteur(point, boucle);
    auto abonne = Abonner(connecteur.get());
    connecteur->Activer(true);

    const std::int64_t debut = horloge.Maintenant();
    connecteur->Activer(false);
    // The graceful wait, then the forced one, each ran to its deadline.
    EXPECT_GE(horloge.Maintenant() - debut, 2 * std::int64_t{TServiceCommunication::kDelaiArretMs});
    EXPECT_FALSE(connecteur->EstActif());
    EXPECT_TRUE(abonne->AVu(
        "erreur - La communication ne s'est pas arrêtée à temps : elle est abandonnée."));
    // Told from no idle turn: the closing was asked outside the loop.
    EXPECT_TRUE(abonne->AVu("arret 0"));

    // Once it may end, the abandoned thread is freed.
    point->Relacher();
    while (TServiceCommunication::LibererThreadsAbandonnesTermines() != 0)
        std::this_thread::yield();
}

TEST(ServiceCommunicationTest, SansThreadUnEchangeEchoueEtUneDiffusionEstLivreeAussitot) {
    TBoucleEssai boucle;
    auto point = RefPtr<TPointDAttacheDonne>(Creer<TPointDAttacheDonne>(std::vector<int>{}));
    auto connecteur = CreerConnecteur(point, boucle);
    auto abonne = Abonner(connecteur.get());

    Octets donnees = tests::Motif(10, 1);
    try {
        connecteur->DemanderEnvoiDonnees(1, donnees, 12);
        ADD_FAILURE() << "a send with no thread must fail its exchange";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), ChargerChaineRessource(I_Interlocuteur_RS_CanalFerme));
    }
    EXPECT_TRUE(donnees.empty());
    // Without an exchange nobody waits: the bytes are dropped.
    donnees = tests::Motif(10, 1);
    EXPECT_NO_THROW(connecteur->DemanderEnvoiDonnees(1, donnees, 0));
    EXPECT_TRUE(donnees.empty());

    connecteur->DemanderDiffusionParametre(1, nullptr);
    EXPECT_TRUE(abonne->AVu("diffusion nil"));
    EXPECT_NO_THROW(connecteur->DemanderFermetureCanal(1, u"raison"));

    // A connector with no end point has no service: the same failure.
    connecteur->SetPointDAttache(nullptr);
    EXPECT_FALSE(connecteur->GetAbonnes());
    donnees = tests::Motif(10, 1);
    EXPECT_THROW(connecteur->DemanderEnvoiDonnees(1, donnees, 3), Exception);
    EXPECT_TRUE(donnees.empty());
    EXPECT_NO_THROW(connecteur->Activer(true));
    EXPECT_FALSE(connecteur->EstActif());
}

TEST(ServiceCommunicationTest, RemplacerLePointDAttacheFermeLAncienServiceEtPartInactif) {
    TBoucleEssai boucle;
    PaireSockets paireAncien = CreerPaire(), paireNouveau = CreerPaire();
    auto ancien =
        RefPtr<TPointDAttacheDonne>(Creer<TPointDAttacheDonne>(std::vector<int>{paireAncien.Nous}));
    auto connecteur = CreerConnecteur(ancien, boucle);
    auto abonne = Abonner(connecteur.get());
    connecteur->Activer(true);
    ASSERT_TRUE(connecteur->EstActif());

    auto nouveau = RefPtr<TPointDAttacheDonne>(
        Creer<TPointDAttacheDonne>(std::vector<int>{paireNouveau.Nous}));
    connecteur->SetPointDAttache(nouveau);
    EXPECT_TRUE(abonne->AVu("arret 1"));  // the old service was closed first
    EXPECT_FALSE(connecteur->EstActif());
    EXPECT_EQ(connecteur->GetPointDAttache(), RefPtr<IPointDAttacheCanauxCommunication>(nouveau));
    // Subscribers are not carried over.
    EXPECT_EQ(connecteur->GetAbonnes()->NombreAbonnes(), 0);
    connecteur->Activer(true);
    EXPECT_TRUE(connecteur->EstActif());
    connecteur->Activer(false);
}

TEST(ServiceCommunicationTest, LesIdentifiantsDEchangeRepartentDeUnSansJamaisDonnerZero) {
    EXPECT_EQ(IdEchangeSuivant(0), 1);
    EXPECT_EQ(IdEchangeSuivant(41), 42);
    EXPECT_EQ(IdEchangeSuivant(INT32_MAX), 1);
    TBoucleEssai boucle;
    RefPtr<IServiceCommunication> service =
        CreerServiceCommunication(nullptr, boucle.Attente(), true);
    EXPECT_EQ(service->NouvelIdEchange(), 1);
    EXPECT_EQ(service->NouvelIdEchange(), 2);
}

}  // namespace
}  // namespace vx::essai
