/*
 * Exercises a channel sequencer over local socket pairs: the test writes to or closes the peer's
 * socket, and the sequencer works on the other one. An end point supplies our descriptors and
 * records which it closes, while a subscriber turns what it is told into ordered text lines that
 * the tests compare. Channels exist once Initialiser returns, events are mostly delivered inside
 * Boucler, and Boucler returns when no operation is pending, so each test must arrange for its
 * channel to end. Where the peer has to act while the loop runs, it does so from a second thread
 * or from a subscriber callback on the loop's own thread.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>

#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "transport/canaux/SequenceurCommunication.h"
#include "transport/canaux/TrameFlux.h"
#include "transport/tests/SupportCanaux.h"

namespace vx {
namespace {

using namespace tests;
using Lignes = std::vector<std::string>;

// Takes its argument by value because EncapsulerMessage works in place: the caller's payload stays
// bare for later comparison. A frame is 16 bytes longer than its payload.
Octets Encadre(Octets AContenu) {
    EncapsulerMessage(AContenu);
    return AContenu;
}

// One channel over a socket pair: the sequencer drives "Nous", the test
// plays the peer on "Pair".
class SequenceurCommunication : public ::testing::Test {
protected:
    void SetUp() override {
        FPaire = CreerPaire();
        ASSERT_GE(FPaire.Nous, 0);
        // The end point gets the raw descriptor and closes it with the channel, so TearDown resets
        // the peer's side only.
        FPointDAttache = Creer<TPointDAttacheDonne>(std::vector<int>{FPaire.Nous});
        FAbonne = Creer<TAbonneEnregistreur>();
        FSequenceur = std::make_unique<TSequenceurCommunication>(
            RefPtr<IPointDAttacheCanauxCommunication>(FPointDAttache),
            RefPtr<IAbonneSequenceurCommunication>(FAbonne), true);
    }
    void TearDown() override { FPaire.Pair.Reinitialiser(); }
    void Executer() {
        Initialiser();
        FSequenceur->Boucler();
        FSequenceur->Finaliser();
    }
    // Starts the sequencer and notes the identity its channel was given.
    void Initialiser() {
        FSequenceur->Initialiser();
        // Read before the loop runs: a channel that has closed is no longer listed, and the
        // expected lines need its identity afterwards.
        const std::vector<TCanal> canaux = FSequenceur->Canaux();
        // The list can be empty, and front() on an empty vector is undefined.
        FCanal = canaux.empty() ? kAucunCanal : canaux.front();
    }
    std::string Canal() const { return std::to_string(FCanal); }
    // Ends the peer's sending side only. The sequencer then reads an end of stream, closes the
    // channel, and Boucler has nothing left to wait for.
    void FermerPair() { FermerEcriture(FPaire.Pair.Valeur()); }

    PaireSockets FPaire;
    TCanal FCanal = kAucunCanal;
    RefPtr<TPointDAttacheDonne> FPointDAttache;
    RefPtr<TAbonneEnregistreur> FAbonne;
    // Declared last, hence destroyed first, while the fixture still holds its references to the
    // end point and the subscriber.
    std::unique_ptr<TSequenceurCommunication> FSequenceur;
};

TEST_F(SequenceurCommunication,
       LesMessagesEncadresArriventEntiersDansLOrdreEtLaFinDuPairFermeSansErreur) {
    // An empty message needs one more byte after its header before it is
    // taken, so it does not come last.
    const Octets grand = Motif(70000, 1), vide, petit = Motif(10, 2);
    Octets flux;
    for (const Octets& m : {grand, vide, petit}) {
        const Octets t = Encadre(m);
        flux.insert(flux.end(), t.begin(), t.end());
    }
    // Nothing reads yet on this single thread, so the whole stream must fit in the pair's buffers:
    // 70010 payload bytes and three 16-byte headers make 70058.
    ASSERT_TRUE(EcrireTout(FPaire.Pair.Valeur(), flux));
    FermerPair();
    Executer();
    EXPECT_EQ(FAbonne->Evenements,
              (Lignes{"init", "ouverture " + Canal() + " canal", "reception " + Canal() + " 70000",
                      "reception " + Canal() + " 0", "reception " + Canal() + " 10",
                      "fermeture " + Canal()}));
    // The event lines carry lengths only; this compares the bytes themselves.
    EXPECT_EQ(FAbonne->Messages, (std::vector<Octets>{grand, vide, petit}));
    // One entry means our descriptor was closed exactly once.
    EXPECT_EQ(FPointDAttache->Fermes, std::vector<plateforme::THandle>{FPaire.Nous});
    EXPECT_EQ(FSequenceur->NombreOperationsEnCours(), 0u);
}

// Messages of every kind of length (empty, one byte, around a read's size,
// above the largest read) written in pieces whose lengths cut headers and
// payloads at every kind of place; each table row starts the cycle of
// pieces elsewhere. Every message arrives whole, in order.
TEST(SequenceurCommunicationMorceaux, DesMessagesEcritsParMorceauxArriventEntiersDansLOrdre) {
    // 16384 - 16 makes a frame of exactly 16384 bytes once its header is added, while 16384 and
    // 16385 run just past that size.
    const std::vector<std::size_t> tailles = {
        70000, 0, 1, 16, 16384 - 16, 16384, 2, 3 << 20, (1 << 20) + 7, 5, 16385, 9};
    const std::vector<std::size_t> morceaux = {1, 7, 15, 16, 17, 4099, 65541, 300000, 2};
    std::vector<Octets> messages;
    Octets flux;
    for (std::size_t i = 0; i < tailles.size(); ++i) {
        messages.push_back(Motif(tailles[i], static_cast<unsigned>(i)));
        const Octets t = Encadre(messages.back());
        flux.insert(flux.end(), t.begin(), t.end());
    }
    // Each row has its own sockets, end point and sequencer, so nothing carries over from the row
    // before. In row 0 the pieces of 1, 7 and 15 bytes cut the first header after bytes 1 and 8;
    // the third piece completes it and brings 7 payload bytes.
    for (std::size_t premier = 0; premier < morceaux.size(); ++premier) {
        PaireSockets paire = CreerPaire();
        ASSERT_GE(paire.Nous, 0);
        RefPtr<TPointDAttacheDonne> pointDAttache(
            Creer<TPointDAttacheDonne>(std::vector<int>{paire.Nous}));
        RefPtr<TAbonneEnregistreur> abonne(Creer<TAbonneEnregistreur>());
        TSequenceurCommunication sequenceur(
            RefPtr<IPointDAttacheCanauxCommunication>(pointDAttache),
            RefPtr<IAbonneSequenceurCommunication>(abonne), true);
        // Shared with the writer by reference without a lock: this thread reads it only after
        // join.
        bool ecrit = true;
        // Writing needs its own thread: the stream is 4313673 bytes, and a writer on this thread
        // could wait for room that only the loop can make.
        std::thread ecrivain([&] {
            std::size_t fait = 0;
            for (std::size_t k = premier; fait < flux.size() && ecrit; ++k) {
                // The cycle wraps round the table, and the last piece is cut to what is left of
                // the stream.
                const std::size_t n = std::min(morceaux[k % morceaux.size()], flux.size() - fait);
                ecrit = EcrireTout(paire.Pair.Valeur(),
                                   Octets(flux.begin() + static_cast<std::ptrdiff_t>(fait),
                                          flux.begin() + static_cast<std::ptrdiff_t>(fait + n)));
                fait += n;
            }
            // Reached after a failed write too, so the loop still gets its end of stream and the
            // test can go on to join.
            FermerEcriture(paire.Pair.Valeur());
        });
        sequenceur.Initialiser();
        sequenceur.Boucler();
        sequenceur.Finaliser();
        // Must come before the ASSERT below: a failed ASSERT returns from the test, and destroying
        // a thread that is still joinable terminates the program.
        ecrivain.join();
        EXPECT_TRUE(ecrit) << premier;
        ASSERT_EQ(abonne->Messages.size(), messages.size()) << premier;
        for (std::size_t i = 0; i < messages.size(); ++i)
            EXPECT_TRUE(abonne->Messages[i] == messages[i]) << premier << " " << i;
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_FALSE(std::any_of(abonne->Evenements.begin(), abonne->Evenements.end(),
                                 [](const std::string& e) { return e.rfind("erreur", 0) == 0; }))
            << premier;
    }
}

// A message in progress holds the bytes that came, and at most a largest
// read beyond them, whatever its header announced.
TEST(SequenceurCommunicationMorceaux, UnMessageEnCoursNeReserveQueCeQuiArrive) {
    TMessageEnCours enCours;
    // Announces 209715200 bytes while only 10 come, so reserving the announced size would break
    // the capacity bound below.
    enCours.Attendus = 200u << 20;
    enCours.Ajouter(Motif(10, 1));
    EXPECT_EQ(enCours.Message, Motif(10, 1));
    EXPECT_LE(enCours.Message.capacity(), 10u + kTailleLectureCanalMax);
    EXPECT_EQ(enCours.Manquants(), (200u << 20) - 10u);
    // A short message gets its whole size at once, and no more.
    TMessageEnCours court;
    court.Attendus = 5000;
    court.Ajouter(Motif(100, 2));
    EXPECT_EQ(court.Message.capacity(), 5000u);
    // 100 + 4900 reaches the announced 5000 exactly; the capacity must not have moved since the
    // first part.
    court.Ajouter(Motif(4900, 3));
    EXPECT_EQ(court.Manquants(), 0u);
    EXPECT_EQ(court.Message.capacity(), 5000u);
}

TEST_F(SequenceurCommunication, UnEnTeteIncorrectEstSignaleEtFermeLeCanalApresLesMessagesPris) {
    Octets flux = Encadre(Motif(5, 1));
    Octets mauvais = Encadre(Motif(5, 2));
    // Index 8 lies within the second frame's 16-byte header, so the first frame is intact and must
    // still be delivered before the error.
    mauvais[8] ^= 1;  // a length that is no multiple of K
    flux.insert(flux.end(), mauvais.begin(), mauvais.end());
    ASSERT_TRUE(EcrireTout(FPaire.Pair.Valeur(), flux));
    // The peer is not closed here: the sequencer has to close the channel by itself on the bad
    // header, otherwise the loop would go on waiting.
    Executer();
    EXPECT_EQ(
        FAbonne->Evenements,
        (Lignes{"init", "ouverture " + Canal() + " canal", "reception " + Canal() + " 5",
                "erreur " + Canal() + " En-tête de message incorrect.", "fermeture " + Canal()}));
}

TEST_F(SequenceurCommunication, LesEnvoisPartentEncadresDansLOrdreEtSeulUnIdentifiantRevient) {
    const Octets a = Motif(3000, 4), b = Motif(7, 5);
    FAbonne->SurOuverture = [&](TCanal ACanal) {
        // Identifier 0 asks for no notice: of the two sends, only the one with 42 gives an "envoi"
        // line. The broadcast below is reported before that line although it is requested last.
        FSequenceur->DemanderEnvoiDonnees(ACanal, a, 0);
        FSequenceur->DemanderEnvoiDonnees(ACanal, b, 42);
        FSequenceur->DemanderDiffusionParametre(ACanal, nullptr);
    };
    // The peer reads both frames, then closes: the loop ends.
    Octets recu;
    std::thread pair([&] {
        // Waits for 3000 + 7 payload bytes and two 16-byte headers, 3039 in all. Closing only
        // after that keeps the end of stream from overtaking the sends.
        LireExactement(FPaire.Pair.Valeur(), recu, a.size() + b.size() + 32);
        FermerPair();
    });
    Executer();
    // The join comes before recu is compared, as the peer's thread fills it.
    pair.join();
    Octets attendu = Encadre(a);
    const Octets tb = Encadre(b);
    attendu.insert(attendu.end(), tb.begin(), tb.end());
    EXPECT_EQ(recu, attendu);
    EXPECT_EQ(FAbonne->Evenements,
              (Lignes{"init", "ouverture " + Canal() + " canal", "diffusion " + Canal() + " nil",
                      "envoi " + Canal() + " 42", "fermeture " + Canal()}));
}

TEST_F(SequenceurCommunication, UneEcritureVersUnPairPartiEstSignaleeEtFermeLeCanal) {
    // The peer takes nothing more, but has not ended its side: no end of
    // stream comes before the write's failure.
    FAbonne->SurOuverture = [&](TCanal ACanal) {
        // Done before the send, so that the write is sure to find a peer that no longer reads. The
        // expected code 0x6D is 109, the broken pipe error.
        FermerLecture(FPaire.Pair.Valeur());
        FSequenceur->DemanderEnvoiDonnees(ACanal, Motif(10, 1), 4);
    };
    Executer();
    EXPECT_EQ(FAbonne->Evenements, (Lignes{"init", "ouverture " + Canal() + " canal",
                                           "erreur " + Canal() +
                                               " Erreur d'écriture (WriteFile, 0x0000006D) : Le "
                                               "canal de communication a été fermé",
                                           "fermeture " + Canal()}));
}

TEST_F(SequenceurCommunication, UneFinPourUneOperationInconnueDevientUneTrace) {
    // Queued before the loop starts: taken by its first poll, before the
    // opens that finished at their start.
    plateforme::Overlapped etranger;
    // The address posted belongs to no operation of the sequencer. It must yield a trace and leave
    // the channel's own opening and closing untouched.
    FSequenceur->PortTerminaison().Poster(&etranger, 0, 0);
    FermerPair();
    Executer();
    EXPECT_EQ(FAbonne->Evenements,
              (Lignes{"init", "trace Signalement inattendu de fin d'opération overlapped",
                      "ouverture " + Canal() + " canal", "fermeture " + Canal()}));
}

TEST_F(SequenceurCommunication, EcrireSurUnCanalFermeNEcritRien) {
    FermerPair();
    Executer();
    // FCanal still holds the identity of the channel that Executer saw closed. No loop runs after
    // this call, so the error has to reach the subscriber during the request itself.
    FSequenceur->DemanderEnvoiDonnees(FCanal, Motif(4, 1), 3);
    EXPECT_EQ(FAbonne->Evenements.back(),
              "erreur " + Canal() + " Impossible d'accéder à un canal de communication fermé.");
    EXPECT_EQ(FSequenceur->NombreOperationsEnCours(), 0u);
}

TEST_F(SequenceurCommunication, UnArretNonForceLaisseOuvertUnCanalQuiEcritUnArretForceLeFerme) {
    bool resteOuvert = false;
    std::size_t evenementsAvantForce = 0;
    // A write far larger than the socket's buffers (the peer reads
    // nothing), an unforced stop, then a forced one.
    Initialiser();
    const TCanal canal = FCanal;
    // 8 << 20 is 8388608 bytes, so the write is still under way when both stops are asked for.
    FSequenceur->DemanderEnvoiDonnees(canal, Motif(8 << 20, 1), 9);
    FSequenceur->DemanderArret(false);
    resteOuvert = FSequenceur->Canaux() == std::vector<TCanal>{canal};
    // Taken before the forced stop, to show that the unforced one told the subscriber nothing.
    evenementsAvantForce = FAbonne->Evenements.size();
    FSequenceur->DemanderArret(true);
    // The loop still has to run after the forced stop, to collect the ends of the cancelled
    // operations.
    FSequenceur->Boucler();
    FSequenceur->Finaliser();
    EXPECT_TRUE(resteOuvert);
    EXPECT_EQ(evenementsAvantForce, 1u);  // "init" only
    // The cancelled write ran no handler: no "envoi", no error.
    EXPECT_EQ(FAbonne->Evenements, (Lignes{"init", "fermeture " + Canal()}));
    EXPECT_EQ(FSequenceur->NombreOperationsEnCours(), 0u);
}

TEST_F(SequenceurCommunication, UneFermetureDemandeeSignaleSaRaison) {
    Initialiser();
    // The reason given comes back as an "erreur" line ahead of the closing. As the request
    // precedes the loop, no opening is reported.
    FSequenceur->DemanderFermetureCanal(FCanal, u"Fin de session");
    FSequenceur->Boucler();
    EXPECT_EQ(FAbonne->Evenements,
              (Lignes{"init", "erreur " + Canal() + " Fin de session", "fermeture " + Canal()}));
}

TEST_F(SequenceurCommunication, SansEncadrementCeQueLAbonneLaisseRevientAvecLaSuite) {
    // The old sequencer must go first. An end point accepts one sequencer at a time, and
    // make_unique would build the new one before the assignment destroyed the old, so its
    // constructor would throw.
    FSequenceur.reset();
    FSequenceur = std::make_unique<TSequenceurCommunication>(
        RefPtr<IPointDAttacheCanauxCommunication>(FPointDAttache),
        RefPtr<IAbonneSequenceurCommunication>(FAbonne), false);
    FAbonne->ConsommerTout = false;
    int lectures = 0;
    // ADonnees is the pending buffer itself. The first call leaves "abc" in it and writes "def" to
    // the pair, so the second call sees "abcdef"; clearing it there consumes everything.
    FAbonne->SurReception = [&](TCanal, Octets& ADonnees) {
        if (++lectures == 1) {
            EcrireTout(FPaire.Pair.Valeur(), {'d', 'e', 'f'});
        } else {
            ADonnees.clear();
            FermerPair();
        }
    };
    ASSERT_TRUE(EcrireTout(FPaire.Pair.Valeur(), {'a', 'b', 'c'}));
    Executer();
    EXPECT_EQ(FAbonne->Messages,
              (std::vector<Octets>{{'a', 'b', 'c'}, {'a', 'b', 'c', 'd', 'e', 'f'}}));
}

TEST(SequenceurCommunicationMessages, UnLongMessageArriveEntierApresSaDernierePartie) {
    PaireBrute s;
    ASSERT_EQ(CreerPaireBrute(GenreSocket::Messages, s), 0);
    const int nous = s.Nous.Lacher();  // the end point's port closes it
    auto pointDAttache = Creer<TPointDAttacheDonne>(std::vector<int>{nous});
    pointDAttache->ModeMessage = true;
    auto abonne = Creer<TAbonneEnregistreur>();
    // Framing asked for, but messages need none.
    TSequenceurCommunication seq(RefPtr<IPointDAttacheCanauxCommunication>(pointDAttache),
                                 RefPtr<IAbonneSequenceurCommunication>(abonne), true);
    EXPECT_FALSE(seq.EncapsulerMessages());
    const Octets long_ = Motif(40000, 3), court = Motif(5, 4);
    // Each call must send one whole message, unframed: the socket keeps the boundaries, so a
    // partial send would change what the test means.
    ASSERT_EQ(EnvoyerUneFois(s.Pair.Valeur(), long_), static_cast<ssize_t>(long_.size()));
    ASSERT_EQ(EnvoyerUneFois(s.Pair.Valeur(), court), static_cast<ssize_t>(court.size()));
    FermerEcriture(s.Pair.Valeur());
    seq.Initialiser();
    // Noted before the loop, since the list is empty once the channel has closed.
    const TCanal canal = seq.Canaux().front();
    seq.Boucler();
    seq.Finaliser();
    s.Pair.Reinitialiser();
    EXPECT_EQ(abonne->Messages, (std::vector<Octets>{long_, court}));
    EXPECT_EQ(abonne->Evenements.back(), "fermeture " + std::to_string(canal));
}

TEST_F(SequenceurCommunication, UnSecondSequenceurSurLeMemePointDAttacheEstRefuse) {
    // A try block rather than EXPECT_THROW, because the text of the exception is checked as well.
    try {
        TSequenceurCommunication second(RefPtr<IPointDAttacheCanauxCommunication>(FPointDAttache),
                                        RefPtr<IAbonneSequenceurCommunication>(FAbonne), true);
        FAIL() << "accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(
            e.Message(),
            u"Impossible d'accéder aux mêmes canaux de communication depuis plusieurs threads.");
    }
    // The refused constructor must not have released the lock held by the fixture's sequencer;
    // only destroying that one frees the end point.
    EXPECT_TRUE(FPointDAttache->GetVerrouille());
    FSequenceur.reset();
    EXPECT_FALSE(FPointDAttache->GetVerrouille());
}

TEST_F(SequenceurCommunication, UnEchecDInitialisationEstSignaleEtRienNeDemarre) {
    FPointDAttache->CodeInitialisation = 5;
    FSequenceur->Initialiser();
    EXPECT_EQ(FSequenceur->NombreOperationsEnCours(), 0u);
    // Returns at once, as the failed start left nothing pending.
    FSequenceur->Boucler();
    // The dash stands where a channel's identity would be, and no "init" line comes before the
    // error.
    EXPECT_EQ(FAbonne->Evenements,
              (Lignes{"erreur - Communication impossible (0x00000005) : Accès refusé"}));
}

TEST_F(SequenceurCommunication, UneOuvertureEchoueeSignaleLErreurPuisFermeLeCanal) {
    // 1225 is 0x4C9, the code in the expected text. The error line names no channel, but the
    // closing line does.
    FPointDAttache->CodeOuverture = 1225;
    Executer();
    EXPECT_EQ(FAbonne->Evenements, (Lignes{"init",
                                           "erreur - Erreur de connexion (0x000004C9) : "
                                           "L'ordinateur distant a refusé la connexion réseau",
                                           "fermeture " + Canal()}));
    EXPECT_EQ(FPointDAttache->Fermes, std::vector<plateforme::THandle>{FPaire.Nous});
}

TEST_F(SequenceurCommunication, UnCanalQuiNePeutEtreDecritEstFermeSansPrevenirLAbonne) {
    FPointDAttache->Refuses.insert(FPaire.Nous);
    Executer();
    // The subscriber hears of neither an opening nor a closing, yet the descriptor must still be
    // closed.
    EXPECT_EQ(FAbonne->Evenements, Lignes{"init"});
    EXPECT_EQ(FPointDAttache->Fermes, std::vector<plateforme::THandle>{FPaire.Nous});
    EXPECT_TRUE(FSequenceur->Canaux().empty());
}

// A framing sequencer over the end point, run until nothing is pending.
void ExecuterJusquAuBout(TPointDAttacheDonne* APointDAttache, TAbonneEnregistreur* AAbonne) {
    // The sequencer is local, so the end point is released on return. Callers keep their own
    // references and can read the records afterwards.
    TSequenceurCommunication seq(RefPtr<IPointDAttacheCanauxCommunication>(APointDAttache),
                                 RefPtr<IAbonneSequenceurCommunication>(AAbonne), true);
    seq.Initialiser();
    seq.Boucler();
    seq.Finaliser();
}

TEST(SequenceurCommunicationOuvertures, UneOuvertureEchoueePourUnClientEstRemplacee) {
    // Three channels: the first open fails, the two others must still come
    // (two opens stay pending, whatever one client does).
    std::vector<PaireSockets> paires(3);
    std::vector<int> nous;
    for (PaireSockets& p : paires) {
        p = CreerPaire();
        ASSERT_GE(p.Nous, 0);
        nous.push_back(p.Nous);
        // The peers end their streams beforehand, so each channel that opens closes soon after and
        // the loop can finish.
        FermerEcriture(p.Pair.Valeur());
    }
    RefPtr<TPointDAttacheDonne> pointDAttache(Creer<TPointDAttacheDonne>(nous));
    // Only one open takes this code; the later ones succeed, hence two openings out of three
    // channels.
    pointDAttache->CodeOuverture = 1225;
    RefPtr<TAbonneEnregistreur> abonne(Creer<TAbonneEnregistreur>());
    ExecuterJusquAuBout(pointDAttache.get(), abonne.get());
    int ouvertures = 0;
    // The comparison adds 1 for a line that starts with "ouverture" and 0 otherwise.
    for (const std::string& e : abonne->Evenements) ouvertures += e.rfind("ouverture", 0) == 0;
    EXPECT_EQ(ouvertures, 2) << abonne->Evenements.size();
    // The descriptor whose open failed is closed too, and the order is that of the list supplied.
    EXPECT_EQ(pointDAttache->Fermes, std::vector<plateforme::THandle>(nous.begin(), nous.end()));
    // The end point had nothing more to open: the loop's end is no fault.
    EXPECT_EQ(abonne->Evenements.back().rfind("fermeture", 0), 0u);
}

TEST(SequenceurCommunicationOuvertures, LesIdentitesDesCanauxNeResserventJamais) {
    // Lives across the rounds: insert reports false in its second member if an identity comes
    // back.
    std::set<TCanal> vues;
    for (int tour = 0; tour < 3; ++tour) {
        // The previous round's descriptors are free again by now, and the system hands out the
        // lowest free number, so an identity derived from the descriptor would repeat.
        PaireSockets p = CreerPaire();
        ASSERT_GE(p.Nous, 0);
        FermerEcriture(p.Pair.Valeur());
        RefPtr<TPointDAttacheDonne> pointDAttache(
            Creer<TPointDAttacheDonne>(std::vector<int>{p.Nous}));
        RefPtr<TAbonneEnregistreur> abonne(Creer<TAbonneEnregistreur>());
        ExecuterJusquAuBout(pointDAttache.get(), abonne.get());
        // The same descriptor number each time (the last one freed)...
        ASSERT_NE(abonne->DernierOuvert, kAucunCanal);
        // ...never the same channel.
        EXPECT_TRUE(vues.insert(abonne->DernierOuvert).second) << abonne->DernierOuvert;
    }
}

}  // namespace
}  // namespace vx
