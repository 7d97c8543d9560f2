/*
 * Drives the console's UDP server search against loopback sockets that stand in for the multicast
 * group and the broadcast address, with a clock the tests move by hand. A query leaves the
 * window's socket, a reply sent back to that socket becomes a row keyed by the sender's address,
 * and the selected row decides whether the choice can be confirmed. Rows carry an expiry time, so
 * moving the clock and then running the timer handler purges them. Redirections of the network
 * must be set before the search starts. For the modal form of the search, the action to run inside
 * the window is queued first, because the call returns after the window has closed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "console/decouverte/ColonnesServeurUDP.h"
#include "console/decouverte/FicheParametrageRechercheUDP.h"
#include "console/decouverte/FicheRechercheServeurParUDP.h"
#include "console/tests/RechercheUDPEssai.h"
#include "foundation/core/ExceptionSysteme.h"
#include "foundation/text/Utf.h"
#include "invocation/tests/ProcessusServeurEssai.h"
#include "platform/erreurs/CodesErreur.h"
#include "testing/OctetsHexa.h"
#include "testing/serveur_essai/OptionsServeurEssai.h"
#include "testing/serveur_essai/decouverte/HoteAnnonceEssai.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"

namespace vx::tests {
namespace {

using namespace std::chrono_literals;

bool MemeAdresse(const plateforme::AdresseSocket& A, const plateforme::AdresseSocket& B) {
    return std::memcmp(&A, &B, sizeof A) == 0;
}

// Builds a row without any network traffic, for tests that feed the window directly. Its expiry is
// counted from the moment of this call, so a row built before the clock moves by 7001 ms is out of
// date afterwards, while one built after the move is fresh.
TypeAffichageServeurUDP Ligne(const char* AIp, TypeCompatibiliteApplications ANote,
                              TypeProduitVelmont AProduit = PZX_OV) {
    TypeAffichageServeurUDP s;
    s.Adresse = AdresseIpv4(AIp, 0);
    s.Hote = u"poste";
    s.PortTCP = 21201;
    s.GenreProduit = AProduit;
    s.NomBase = u"Base.vxb";
    s.StrVersion = u"Serveur 2024.1.0.5";
    s.VersionCompatible = ANote;
    s.TickcountMax = VXTickCount::TickCount64() + 7000;
    return s;
}

// Adds to the UDP fixture the two ways a test reaches the window: directly, with Demarrer and
// hand-made clicks, or through the modal Rechercher with an action queued by PendantRecherche.
class RechercheServeurParUDP : public TestRechercheUDP {
protected:
    // The console's socket, as the first query shows it.
    plateforme::AdresseSocket Demarrer(TFicheRechercheServeurParUDP& AFiche) {
        EXPECT_TRUE(AFiche.Demarrer());
        const auto q = Attendre(Multicast);
        EXPECT_TRUE(q.has_value()) << "the first query goes to the group";
        return q ? q->Expediteur : plateforme::AdresseSocket{};
    }
    static std::int32_t Lignes(TFicheRechercheServeurParUDP& AFiche) {
        return AFiche.Table().NombreLignes();
    }

    // An action still queued when the fixture dies holds its own reference to the flag. Clearing
    // the flag here makes that action return before it uses the destroyed fixture through its
    // captured this.
    ~RechercheServeurParUDP() override { *FRechercheEnCours = false; }

    // Runs AAction on the window the next Rechercher shows, once it is up;
    // the window AAction left open (a failed assertion included) is closed
    // and noted in ResteeOuverte. The action is dropped once that Rechercher
    // has returned: a search that never showed its window (its socket
    // failed) does not leave it to fire in a later test.
    void PendantRecherche(std::function<void(TFicheRechercheServeurParUDP&)> AAction) {
        ResteeOuverte = false;
        // A new flag for this action, captured by value below. The fixture and the action then
        // share one bool, which stays valid for whichever of them lasts longer.
        FRechercheEnCours = std::make_shared<bool>(true);
        // The zero delay does not run the action now: it waits for an event loop, normally the one
        // the modal window runs. This is why PendantRecherche has to come before Rechercher.
        QTimer::singleShot(0, [this, AAction, enCours = FRechercheEnCours] {
            if (!*enCours) return;
            TFicheRechercheServeurParUDP* f = nullptr;
            // The modal window is the one shown (the others are disabled).
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* r = dynamic_cast<TFicheRechercheServeurParUDP*>(
                        TWinControl::ControleDeWidget(w));
                    r && r->Visible())
                    f = r;
            if (!f) {
                ADD_FAILURE() << "no search window shown";
                return;
            }
            AAction(*f);
            // A window still visible with no modal result would keep Rechercher from returning and
            // block the test run. A window the action has already confirmed or closed does not
            // count as left open.
            if (f->Visible() && f->ModalResult() == mrNone) {
                ResteeOuverte = true;
                f->Close();
            }
        });
    }
    // Blocks until the modal window closes. The result is true when a server was chosen, in which
    // case AServeur receives it; Parametres can come back changed in both cases, as when the user
    // typed another port.
    bool Rechercher(TypeAffichageServeurUDP& AServeur) {
        const bool choisi = TFicheRechercheServeurParUDP::Rechercher(
            Parametres, ParametresRechercheUDPParDefaut(), Info.get(), true, 4, kProduits, kGenres,
            u"&Connecter", AServeur, u"", u"");
        *FRechercheEnCours = false;
        return choisi;
    }

    // The address of the one row selected, none otherwise.
    static std::optional<plateforme::AdresseSocket> Selection(
        TFicheRechercheServeurParUDP& AFiche) {
        if (AFiche.ListeServeurs->GetNombreSelections() != 1) return std::nullopt;
        // Two numberings meet here: the grid gives a display row counted from 1, which
        // NumeroDeLigne turns into the table's own number, and Contenu takes that number. Passing
        // the display row straight to Contenu could read another server once rows are sorted by
        // address.
        const auto* s = AFiche.Table().Contenu(AFiche.Table().NumeroDeLigne(
            static_cast<std::int32_t>(AFiche.ListeServeurs->GetLigneSelectionnee(1))));
        return s ? std::optional(s->Adresse) : std::nullopt;
    }
    // As a click on row ALigne does.
    static void Cliquer(TFicheRechercheServeurParUDP& AFiche, std::int32_t ALigne) {
        // Row 0 means a click that selects nothing. The notification is still sent then, since it
        // is what tells the window that the user changed the selection, including to none.
        AFiche.ListeServeurs->ViderSelection();
        if (ALigne > 0) AFiche.ListeServeurs->SelectionnerLigne(ALigne);
        AFiche.ListeServeurs->NotifierChangementSelection();
    }

private:
    // Starts as an allocated false rather than a null pointer, because the destructor and
    // Rechercher write through it even in tests that queue no action.
    std::shared_ptr<bool> FRechercheEnCours = std::make_shared<bool>(false);
};

TEST_F(RechercheServeurParUDP, LaRequeteEstLEntetePuisLeTitreVersionneEnUtf8) {
    auto fiche = Preparer();
    ASSERT_TRUE(fiche->Demarrer());
    const auto q = Attendre(Multicast);
    ASSERT_TRUE(q.has_value());
    // The title follows the header directly, with no length and no terminating zero: the string's
    // end() leaves the zero out, and the comparison covers the full datagram. The é takes two
    // bytes in UTF-8, so a query in a one-byte encoding would fail here.
    Octets attendue = Hexa("50 5A 65 70 68 63 6F 6D");
    const std::string texte =
        "Demande présence serveur depuis Administration ORVANNE.net 2024.1.0.5";
    attendue.insert(attendue.end(), texte.begin(), texte.end());
    EXPECT_EQ(q->Octets_, attendue);
}

TEST_F(RechercheServeurParUDP, SansReponseLesRequetesAlternentToutesLesCinqSecondes) {
    auto fiche = Preparer();
    const auto console = Demarrer(*fiche);
    Horloge.Avancer(4999);
    EXPECT_TRUE(RienRecu(Multicast) && RienRecu(Broadcast)) << "nothing before 5000 ms";
    // The first step of 1 ms completes the 4999 ms already elapsed, so the queries fall at 5000,
    // 10000, 15000 and 20000 ms. They go to broadcast, group, broadcast, group, since the query
    // sent at the start went to the group.
    const struct {
        std::int64_t Avance;
        TSocketUdpEssai* Destination;
    } ticks[] = {{1, &Broadcast}, {5000, &Multicast}, {5000, &Broadcast}, {5000, &Multicast}};
    for (const auto& t : ticks) {
        Horloge.Avancer(t.Avance);
        const bool versDiffusion = t.Destination == &Broadcast;
        const auto q = Attendre(*t.Destination);
        ASSERT_TRUE(q.has_value()) << (versDiffusion ? "broadcast" : "multicast");
        EXPECT_EQ(q->Octets_, fiche->Requete());
        EXPECT_TRUE(MemeAdresse(q->Expediteur, console)) << "every query from the one socket";
        EXPECT_TRUE(RienRecu(versDiffusion ? Multicast : Broadcast));
    }
    EXPECT_EQ(Lignes(*fiche), 0);
}

TEST_F(RechercheServeurParUDP, UneReponseAuGroupeFixeLesRequetesSurLeGroupe) {
    auto fiche = Preparer();
    const auto console = Demarrer(*fiche);
    // A reply to a broadcast query does not stop the alternation.
    fiche->SurTimer();
    ASSERT_TRUE(Attendre(Broadcast));
    Broadcast.Envoyer(ReponseUDP(HoteServeurUDP()), console);
    ASSERT_TRUE(TournerJusqua([&] { return Lignes(*fiche) == 1; }));
    fiche->SurTimer();
    ASSERT_TRUE(Attendre(Multicast));
    fiche->SurTimer();
    ASSERT_TRUE(Attendre(Broadcast)) << "still alternating";
    // A reply to a multicast query: the group only from then on.
    fiche->SurTimer();
    ASSERT_TRUE(Attendre(Multicast));
    // Later than the first reply: its row's expiry tells it was read.
    Horloge.Avancer(1);
    Multicast.Envoyer(ReponseUDP(HoteServeurUDP()), console);
    // The row count stays at 1 and cannot show that the second reply arrived. With the first reply
    // read at time T, the row holds T + 7000; after the 1 ms step the condition asks for T + 7001,
    // which the second reply alone brings.
    ASSERT_TRUE(TournerJusqua([&] {
        const auto* s = fiche->Table().Contenu(fiche->Table().NumeroDeLigne(1));
        return s && s->TickcountMax == Horloge.Maintenant() + 7000;
    }));
    // The last query went to the group, so an alternation would pick broadcast in the first round
    // already. The further rounds show that the choice lasts and is not a single skipped turn.
    for (int i = 0; i < 3; ++i) {
        fiche->SurTimer();
        ASSERT_TRUE(Attendre(Multicast)) << i;
        EXPECT_TRUE(RienRecu(Broadcast)) << i;
    }
}

TEST_F(RechercheServeurParUDP, UneReponseDuServeurDEssaiDonneUneLigne) {
    const std::vector<std::string> options = {
        "--udp",          "0",           "--genre",    "2",        "--port-tcp-annonce", "21201",
        "--hote-annonce", "poste-essai", "--nom-base", "Lycee.vxb"};
    essai::TProcessusServeurEssai serveur(options);
    const auto pret = serveur.AttendrePret(10s, false);
    ASSERT_TRUE(pret && pret->PortUdp);
    TypeReseauRechercheUDP reseau = ReseauRechercheUDP();
    // The server's UDP port is known once the process reports ready, so the group is redirected to
    // it at that point, before the search starts. A plain loopback address takes the group's
    // place.
    reseau.Multicast = AdresseIpv4("127.0.0.1", *pret->PortUdp);
    ReglerEchange(&DefinirReseauRechercheUDP, reseau);
    // The options given to the process are parsed again here to work out what it announces. The
    // expected host, version and product thus follow from the same list instead of being copied by
    // hand.
    const auto lues = essai::LireOptionsServeurEssai(options);
    ASSERT_TRUE(lues);
    const TEnvoiHostServeur annonce = essai::HoteAnnonceEssai(*lues, 0);

    auto fiche = Preparer();
    fiche->Show();
    ASSERT_TRUE(fiche->Demarrer());
    ASSERT_TRUE(TournerJusqua([&] { return Lignes(*fiche) == 1; }));
    const TypeAffichageServeurUDP& s = *fiche->Table().Contenu(fiche->Table().NumeroDeLigne(1));
    EXPECT_EQ(s.Hote, annonce.FHost);
    EXPECT_EQ(s.PortTCP, 21201);
    EXPECT_EQ(s.NomBase, u"Lycee.vxb");
    EXPECT_EQ(s.StrVersion, annonce.FStrVersion);
    EXPECT_EQ(s.GenreProduit, annonce.FGenreProduit);
    EXPECT_EQ(s.VersionCompatible, CA_MiseAJourInutile);
    EXPECT_TRUE(s.AdresseLocale);
    EXPECT_TRUE(MemeAdresse(s.Adresse, AdresseIpv4("127.0.0.1", 0))) << "the sender, port cleared";
    EXPECT_EQ(InfosCelluleServeurUDP(s, TypeColonneServeurUDP::NomPoste, true).FTexte,
              u"poste-essai : 21201");
    EXPECT_TRUE(fiche->ListeServeurs->SelectionnerLigne(1));
    fiche->ListeServeurs->NotifierChangementSelection();
    EXPECT_TRUE(fiche->BtnValider->Enabled());
    Pomper();
    Capturer(*fiche, "RechercheServeurParUDP");
    fiche->Close();
}

TEST_F(RechercheServeurParUDP, LesReponsesMalFormeesNeDonnentAucuneLigne) {
    auto fiche = Preparer();
    const auto console = Demarrer(*fiche);
    const Octets bonne = ReponseUDP(HoteServeurUDP());
    // Starting from a valid reply, a single byte is changed in this copy and in the next one, so
    // that a refusal can come from that byte alone. The array below adds a reply cut to its first
    // 12 bytes and a well wrapped one whose content is not a host description.
    Octets entete = bonne;
    entete[0] = 0xA0;
    Octets controle = bonne;
    controle[11] ^= 0x80;
    const Octets mauvaises[] = {
        Octets(bonne.begin(), bonne.begin() + 12),
        entete,
        controle,
        EncapsulerReponseUDP(Octets{'<', '?', 'p', 'a', 's', ' ', 'h', 'o', 't', 'e'}),
    };
    // The bad replies come from another address than the good one. Had one been accepted, it would
    // have made a row of its own instead of being hidden under the good server's row.
    TSocketUdpEssai autre("127.0.0.2");
    for (const Octets& m : mauvaises) autre.Envoyer(m, console);
    // Sent after them on loopback, read after them: once its row is there,
    // the others were read and dropped.
    Multicast.Envoyer(bonne, console);
    // Waits for at least one row, not exactly one, so that a wrongly accepted reply ends the wait
    // too. The count and the address checked next then tell which reply made the row.
    ASSERT_TRUE(TournerJusqua([&] { return Lignes(*fiche) > 0; }));
    ASSERT_EQ(Lignes(*fiche), 1);
    EXPECT_TRUE(MemeAdresse(fiche->Table().Contenu(fiche->Table().NumeroDeLigne(1))->Adresse,
                            AdresseIpv4("127.0.0.1", 0)));
}

TEST_F(RechercheServeurParUDP, DeuxPortsDUneMachineFontUneLigne) {
    auto fiche = Preparer();
    const auto console = Demarrer(*fiche);
    TEnvoiHostServeur premier = HoteServeurUDP(), second = HoteServeurUDP();
    premier.FNomFichier = u"Premier.vxb";
    second.FNomFichier = u"Second.vxb";
    TSocketUdpEssai autrePort;
    Multicast.Envoyer(ReponseUDP(premier), console);
    autrePort.Envoyer(ReponseUDP(second), console);
    // Waits for the second name rather than for a row, since the first reply already gives one.
    // Both sockets share an IP address and differ by port, so the later reply replaces the content
    // of the row.
    ASSERT_TRUE(TournerJusqua([&] {
        const auto* s = fiche->Table().Contenu(fiche->Table().NumeroDeLigne(1));
        return s && s->NomBase == u"Second.vxb";
    }));
    EXPECT_EQ(Lignes(*fiche), 1);
}

TEST_F(RechercheServeurParUDP, UnServeurMuetSeptSecondesPartALaPurgeSuivante) {
    auto fiche = Preparer();
    const auto console = Demarrer(*fiche);
    Multicast.Envoyer(ReponseUDP(HoteServeurUDP()), console);
    ASSERT_TRUE(TournerJusqua([&] { return Lignes(*fiche) == 1; }));
    ASSERT_TRUE(fiche->ListeServeurs->SelectionnerLigne(1));
    // The timer's own ticks fall on multiples of 5000 ms, which would skip the limit. Calling the
    // handler by hand tests it exactly: a row read at T is kept at T + 7000 and removed at T +
    // 7001.
    Horloge.Avancer(7000);
    fiche->SurTimer();
    EXPECT_EQ(Lignes(*fiche), 1) << "7000 ms is not past its time";
    EXPECT_EQ(fiche->ListeServeurs->GetNombreSelections(), 1) << "its selection kept";
    Horloge.Avancer(1);
    fiche->SurTimer();
    EXPECT_EQ(Lignes(*fiche), 0);
    EXPECT_EQ(fiche->ListeServeurs->GetNombreSelections(), 0);
    EXPECT_FALSE(fiche->BtnValider->Enabled());
}

TEST_F(RechercheServeurParUDP, LaSelectionSuitSonAdresseQuandUneLigneSInsereAvant) {
    auto fiche = Preparer();
    const auto console = Demarrer(*fiche);
    TSocketUdpEssai cinq("127.0.0.5"), un("127.0.0.1");
    cinq.Envoyer(ReponseUDP(HoteServeurUDP()), console);
    ASSERT_TRUE(TournerJusqua([&] { return Lignes(*fiche) == 1; }));
    Cliquer(*fiche, 1);
    // Its reply sorts before: the selected server is now row 2.
    un.Envoyer(ReponseUDP(HoteServeurUDP()), console);
    ASSERT_TRUE(TournerJusqua([&] { return Lignes(*fiche) == 2; }));
    const auto s = Selection(*fiche);
    ASSERT_TRUE(s.has_value());
    EXPECT_TRUE(MemeAdresse(*s, AdresseIpv4("127.0.0.5", 0)));
    EXPECT_EQ(fiche->ListeServeurs->GetLigneSelectionnee(1), 2u);
}

// A server that answers every 10 s (broadcast only) is purged between two
// replies: the user's choice comes back with it.
TEST_F(RechercheServeurParUDP, UnServeurQuiRevientApresSaPurgeEstReselectionne) {
    auto fiche = Preparer();
    const auto console = Demarrer(*fiche);
    TSocketUdpEssai choisi("127.0.0.1"), autre("127.0.0.2");
    // Sends a reply and waits until the sender has a row whose expiry counts from the present time
    // and the list has the expected length. The socket's address carries a port, so it goes
    // through CleAdresseServeurUDP before the lookup.
    const auto repondre = [&](TSocketUdpEssai& ADe, std::int32_t ALignesApres) {
        ADe.Envoyer(ReponseUDP(HoteServeurUDP()), console);
        return TournerJusqua([&] {
            const auto* s = fiche->Table().Contenu(
                fiche->Table().NumeroDeAdresse(CleAdresseServeurUDP(ADe.Adresse())));
            return Lignes(*fiche) == ALignesApres && s &&
                   s->TickcountMax == Horloge.Maintenant() + 7000;
        });
    };
    const auto estChoisi = [&] {
        const auto s = Selection(*fiche);
        return s && MemeAdresse(*s, AdresseIpv4("127.0.0.1", 0));
    };
    ASSERT_TRUE(repondre(choisi, 1));
    ASSERT_TRUE(repondre(autre, 2));
    Cliquer(*fiche, 1);
    ASSERT_TRUE(estChoisi());
    ASSERT_TRUE(fiche->BtnValider->Enabled());

    Horloge.Avancer(7001);
    fiche->SurTimer();
    ASSERT_EQ(Lignes(*fiche), 0);
    EXPECT_EQ(fiche->ListeServeurs->GetNombreSelections(), 0);
    EXPECT_FALSE(fiche->BtnValider->Enabled());

    // Another server's reply selects nothing; the chosen one's selects it.
    ASSERT_TRUE(repondre(autre, 1));
    EXPECT_EQ(fiche->ListeServeurs->GetNombreSelections(), 0);
    ASSERT_TRUE(repondre(choisi, 2));
    EXPECT_TRUE(estChoisi());
    EXPECT_TRUE(fiche->BtnValider->Enabled());

    // Once the user has selected another row, or none, nothing is taken back.
    Cliquer(*fiche, 2);
    ASSERT_TRUE(repondre(choisi, 2));
    EXPECT_FALSE(estChoisi());
    EXPECT_EQ(fiche->ListeServeurs->GetNombreSelections(), 1);
    // Selecting nothing is a choice as well and must erase the remembered address. The purge and
    // the reply that follow would otherwise bring the selection back, as they did earlier in this
    // test.
    Cliquer(*fiche, 0);
    Horloge.Avancer(7001);
    fiche->SurTimer();
    ASSERT_TRUE(repondre(choisi, 1));
    EXPECT_EQ(fiche->ListeServeurs->GetNombreSelections(), 0);
}

TEST_F(RechercheServeurParUDP, UneListePleineFaitPlaceAuxLignesPerimeesAvantDeRefuser) {
    auto fiche = Preparer();
    const auto adresse = [](std::int32_t AI) {
        return "10.0." + std::to_string(AI / 256) + "." + std::to_string(AI % 256);
    };
    for (std::int32_t i = 0; i < kNombreMaxServeursUDP; ++i)
        fiche->AjouterServeur(Ligne(adresse(i).c_str(), CA_MiseAJourInutile));
    ASSERT_EQ(Lignes(*fiche), kNombreMaxServeursUDP);
    // The clock has not moved since the list was filled, so no row can be dropped to make room.
    // The lookup then gives 0, the number that stands for an address not in the table.
    fiche->AjouterServeur(Ligne("10.9.9.9", CA_MiseAJourInutile));
    EXPECT_EQ(Lignes(*fiche), kNombreMaxServeursUDP) << "a new address is dropped";
    EXPECT_EQ(fiche->Table().NumeroDeAdresse(AdresseIpv4("10.9.9.9", 0)), 0u);
    // Every row expired: the new server takes the room they leave.
    Horloge.Avancer(7001);
    // The row is built after the clock moved, so its own expiry lies ahead. Ending with a single
    // row shows that the whole expired list was cleared, not just one place in it.
    fiche->AjouterServeur(Ligne("10.9.9.9", CA_MiseAJourInutile));
    ASSERT_EQ(Lignes(*fiche), 1);
    EXPECT_NE(fiche->Table().NumeroDeAdresse(AdresseIpv4("10.9.9.9", 0)), 0u);
}

TEST_F(RechercheServeurParUDP, LeMemePortNeRelancePasUnNouveauVideLaListe) {
    auto fiche = Preparer();
    const auto console = Demarrer(*fiche);
    Multicast.Envoyer(ReponseUDP(HoteServeurUDP()), console);
    ASSERT_TRUE(TournerJusqua([&] { return Lignes(*fiche) == 1; }));

    // The spaces are dropped before the comparison, so this is the current port again: the rows
    // stay, no query leaves, and the edit is rewritten without the spaces.
    fiche->EditPortUDP->SetText(u" 21200 ");
    fiche->ValiderPortSaisi();
    EXPECT_EQ(Lignes(*fiche), 1);
    EXPECT_TRUE(RienRecu(Multicast)) << "no new query";
    EXPECT_EQ(fiche->EditPortUDP->Text(), u"21200");

    // Text that is not a number is tried as a service name. When that fails, the user gets one
    // message, and the port and the rows remain as they were.
    fiche->EditPortUDP->SetText(u"abc");
    fiche->ValiderPortSaisi();
    EXPECT_EQ(Messages->Textes.size(), 1u) << "an unknown service is told";
    EXPECT_EQ(fiche->Parametres().PortUdpServeur, 21200);
    EXPECT_EQ(Lignes(*fiche), 1);

    fiche->EditPortUDP->SetText(u"21300");
    fiche->ValiderPortSaisi();
    EXPECT_EQ(fiche->Parametres().PortUdpServeur, 21300);
    EXPECT_EQ(Lignes(*fiche), 0);
    // A grid with no more than its fixed rows shows no server, so the display was emptied along
    // with the table.
    EXPECT_EQ(fiche->ListeServeurs->Grille()->RowCount(),
              fiche->ListeServeurs->Grille()->FixedRows());
    const auto q = Attendre(Multicast);
    ASSERT_TRUE(q) << "the search starts again with a query to the group";
    EXPECT_EQ(fiche->DerniereDestination(), TypeDestinationRechercheUDP::Multicast);
}

TEST_F(RechercheServeurParUDP, LeParametrageValideRelanceSurLeNouveauPort) {
    auto fiche = Preparer();
    Demarrer(*fiche);
    fiche->AjouterServeur(Ligne("10.0.0.1", CA_MiseAJourInutile));
    const auto parametrer = [&](const char16_t* APort, bool AValider) {
        // Queued before the click because the click opens a modal dialog and does not return until
        // it is closed. The queued action runs inside the dialog's event loop, fills in the port
        // and presses one of the two buttons.
        QTimer::singleShot(0, [&, APort, AValider] {
            TFicheParametrageRechercheUDP* d = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<TFicheParametrageRechercheUDP*>(
                        TWinControl::ControleDeWidget(w));
                    f && f->Visible())
                    d = f;
            ASSERT_NE(d, nullptr);
            d->EditPort->SetText(APort);
            (AValider ? d->BtnValider : d->BtnAnnuler)->Click();
        });
        fiche->BtnParametres->Click();
    };

    parametrer(u"21400", false);
    EXPECT_EQ(fiche->Parametres().PortUdpServeur, 21200) << "cancelled";
    EXPECT_EQ(Lignes(*fiche), 1);
    EXPECT_TRUE(RienRecu(Multicast));

    parametrer(u"21400", true);
    EXPECT_EQ(fiche->Parametres().PortUdpServeur, 21400);
    EXPECT_EQ(fiche->EditPortUDP->Text(), u"21400");
    EXPECT_EQ(Lignes(*fiche), 0);
    EXPECT_TRUE(Attendre(Multicast)) << "the search starts again";
}

TEST_F(RechercheServeurParUDP, LesDestinationsSontLeGroupeEtLaDiffusionAuPortCourant) {
    // Without redirection: nothing is sent (no Demarrer), only where to.
    ReglerEchange(&DefinirReseauRechercheUDP, TypeReseauRechercheUDP{});
    Parametres.PortUdpServeur = 21300;
    auto fiche = Preparer();
    std::string texte;
    ASSERT_TRUE(plateforme::AdresseSocketEnTexte(
        fiche->Destination(TypeDestinationRechercheUDP::Multicast), sizeof(sockaddr_in), texte));
    // The text form includes the port, so one comparison checks both the address and the port
    // taken from the parameters.
    EXPECT_EQ(texte, "239.192.0.48:21300");
    ASSERT_TRUE(plateforme::AdresseSocketEnTexte(
        fiche->Destination(TypeDestinationRechercheUDP::Broadcast), sizeof(sockaddr_in), texte));
    EXPECT_EQ(texte, "255.255.255.255:21300");
}

TEST_F(RechercheServeurParUDP, LesCellulesDisentLaNoteEtLeProduitInconnu) {
    // The note changes the colour of the version and leaves its text alone. Black does not mean
    // usable: CA_InstallationMillesimeObligatoire is drawn in black, yet such a row cannot be
    // confirmed.
    const struct {
        TypeCompatibiliteApplications Note;
        TColor Couleur;
    } cas[] = {
        {CA_MiseAJourInutile, clBlack},           {CA_MiseAJourPossible, clBlack},
        {CA_MiseAJourObligatoire, TColor{33023}}, {CA_InstallationMillesimeObligatoire, clBlack},
        {CA_VersionsCompatibles, clBlack},        {CA_VersionsIncompatibles, clRed},
        {CA_ApplicationsIncompatibles, clRed},
    };
    for (const auto& c : cas) {
        const TypeInfosCell v =
            InfosCelluleServeurUDP(Ligne("10.1.2.3", c.Note), TypeColonneServeurUDP::Version, true);
        EXPECT_EQ(v.FTexte, u"Serveur 2024.1.0.5") << int(c.Note);
        EXPECT_EQ(v.FFontColor, c.Couleur) << int(c.Note);
        EXPECT_FALSE(v.FFontStyle.Contient(fsItalic)) << int(c.Note);
    }
    TypeAffichageServeurUDP sansHote = Ligne("10.1.2.3", CA_MiseAJourInutile);
    // With no host name the cell falls back to the IP address, still followed by the TCP port.
    sansHote.Hote.clear();
    EXPECT_EQ(InfosCelluleServeurUDP(sansHote, TypeColonneServeurUDP::NomPoste, true).FTexte,
              u"10.1.2.3 : 21201");

    // The row has a host name and a TCP port, but with an unassigned product neither is shown: the
    // first cell is the bare IP address in italics.
    const TypeAffichageServeurUDP inconnu =
        Ligne("10.1.2.3", CA_ApplicationsIncompatibles, PZX_NONASSIGNE);
    const TypeInfosCell poste =
        InfosCelluleServeurUDP(inconnu, TypeColonneServeurUDP::NomPoste, true);
    EXPECT_EQ(poste.FTexte, u"10.1.2.3");
    EXPECT_TRUE(poste.FFontStyle.Contient(fsItalic));
    const TypeInfosCell base =
        InfosCelluleServeurUDP(inconnu, TypeColonneServeurUDP::NomBase, true);
    EXPECT_EQ(base.FTexte, u"Serveur indéterminé ...");
    EXPECT_EQ(base.ColSpan, 2) << "one area over the base and the version";
    EXPECT_TRUE(base.FFontStyle.Contient(fsItalic));
    // The last argument tells whether the base column is displayed. When it is not, the version
    // cell has to carry the text for an unknown server, which would otherwise appear nowhere.
    const TypeInfosCell seule =
        InfosCelluleServeurUDP(inconnu, TypeColonneServeurUDP::Version, false);
    EXPECT_EQ(seule.FTexte, u"Serveur indéterminé ...") << "without the base column";
    EXPECT_TRUE(seule.FFontStyle.Contient(fsItalic));
}

TEST_F(RechercheServeurParUDP, LaFenetreDessineSesLignesParSesColonnes) {
    auto fiche = Preparer();
    fiche->AjouterServeur(Ligne("10.1.2.4", CA_MiseAJourObligatoire));
    fiche->AjouterServeur(Ligne("10.1.2.3", CA_ApplicationsIncompatibles, PZX_NONASSIGNE));
    TVXSkinListe& liste = *fiche->ListeServeurs;
    // Display order by address: 10.1.2.3 first.
    const std::uint32_t premier = fiche->Table().NumeroDeLigne(1);
    const std::uint32_t second = fiche->Table().NumeroDeLigne(2);
    TListKlxDrawState etat{};
    TypeInfosCell infos;
    auto* base = liste.GetColonneParNumero(2);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->Nom, u"NomBase");
    ASSERT_TRUE(base->GetInfosCell(premier, etat, infos));
    EXPECT_EQ(infos.FTexte, u"Serveur indéterminé ...");
    EXPECT_TRUE(infos.FFontStyle.Contient(fsItalic));
    auto* version = liste.GetColonneParNumero(3);
    ASSERT_TRUE(version->GetInfosCell(second, etat, infos));
    EXPECT_EQ(infos.FFontColor, TColor{33023});
    // The cell is given as column then row. The grid counts columns from 0, so column 1 is the
    // base column numbered 2 above, and FixedRows() is the first row below the headings.
    EXPECT_EQ(liste.Grille()->GetNombreColonnesFusion({1, liste.Grille()->FixedRows()}), 2);
}

TEST_F(RechercheServeurParUDP, SeulesLesQuatreNotesUtilisablesPermettentDeValider) {
    auto fiche = Preparer();
    const struct {
        const char* Ip;
        TypeCompatibiliteApplications Note;
        bool Valide;
    } cas[] = {
        {"10.0.0.1", CA_MiseAJourInutile, true},
        {"10.0.0.2", CA_MiseAJourPossible, true},
        {"10.0.0.3", CA_MiseAJourObligatoire, true},
        {"10.0.0.4", CA_InstallationMillesimeObligatoire, false},
        {"10.0.0.5", CA_VersionsCompatibles, true},
        {"10.0.0.6", CA_VersionsIncompatibles, false},
        {"10.0.0.7", CA_ApplicationsIncompatibles, false},
    };
    for (const auto& c : cas) fiche->AjouterServeur(Ligne(c.Ip, c.Note));
    EXPECT_FALSE(fiche->BtnValider->Enabled()) << "nothing selected";
    // The addresses in the table above rise with the index, and the list sorts by address, so
    // display row i + 1 holds cas[i]. A new case must keep that order.
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(std::size(cas)); ++i) {
        fiche->ListeServeurs->ViderSelection();
        ASSERT_TRUE(fiche->ListeServeurs->SelectionnerLigne(i + 1));
        fiche->ListeServeurs->NotifierChangementSelection();
        EXPECT_EQ(fiche->BtnValider->Enabled(), cas[i].Valide) << cas[i].Ip;
    }
}

TEST_F(RechercheServeurParUDP, ValiderUneCelluleChoisitLaLigneUtilisable) {
    TypeAffichageServeurUDP choisi;
    // The body runs later, inside the Rechercher call below, so choisi has to outlive that call.
    PendantRecherche([&](TFicheRechercheServeurParUDP& F) {
        F.AjouterServeur(Ligne("10.0.0.6", CA_VersionsIncompatibles));
        F.AjouterServeur(Ligne("10.0.0.1", CA_MiseAJourPossible));
        TVelmontListe& g = *F.ListeServeurs->Grille();
        // As a double click does: the row selected, then its cell edited.
        const auto valider = [&](std::int32_t ALigne) {
            F.ListeServeurs->ViderSelection();
            F.ListeServeurs->SelectionnerLigne(ALigne);
            F.ListeServeurs->NotifierChangementSelection();
            // Display rows start at 1 and follow the grid's fixed rows: ALigne 1 gives
            // FixedRows(), ALigne 2 the row after it.
            g.EditerCellule({1, g.FixedRows() + ALigne - 1});
        };
        // The incompatible row (second by address) is not chosen.
        valider(2);
        EXPECT_EQ(F.ModalResult(), mrNone);
        valider(1);
    });
    EXPECT_TRUE(Rechercher(choisi));
    // False shows that confirming row 1 closed the window, and not the clean-up in
    // PendantRecherche.
    EXPECT_FALSE(ResteeOuverte);
    EXPECT_TRUE(MemeAdresse(choisi.Adresse, AdresseIpv4("10.0.0.1", 0)));
    EXPECT_EQ(choisi.VersionCompatible, CA_MiseAJourPossible);
}

TEST_F(RechercheServeurParUDP, FermeeSansChoixLaFenetreRendLesParametresCourants) {
    TypeAffichageServeurUDP choisi;
    // A marker value: closing without a choice must leave the caller's server untouched, which a
    // default value could not show as clearly.
    choisi.NomBase = u"inchangé";
    PendantRecherche([&](TFicheRechercheServeurParUDP& F) {
        // The port is read when the focus leaves its edit.
        F.EditPortUDP->SetFocus();
        Pomper();
        F.EditPortUDP->SetText(u"21300");
        F.ListeServeurs->SetFocus();
        Pomper();
        EXPECT_EQ(F.Parametres().PortUdpServeur, 21300);
        F.BtnFermer->Click();
    });
    EXPECT_FALSE(Rechercher(choisi));
    EXPECT_FALSE(ResteeOuverte);
    EXPECT_EQ(Parametres.PortUdpServeur, 21300);
    EXPECT_EQ(choisi.NomBase, u"inchangé");
}

TEST_F(RechercheServeurParUDP, UnEnvoiQuiEchoueLeDitEtLaRechercheContinue) {
    TypeReseauRechercheUDP reseau = ReseauRechercheUDP();
    reseau.Broadcast = AdresseIpv4("127.0.0.1", 0);  // no datagram goes to port 0
    ReglerEchange(&DefinirReseauRechercheUDP, reseau);
    auto fiche = Preparer();
    Demarrer(*fiche);
    // The first query went to the group and succeeded; this tick is the broadcast one, so the
    // failure comes while the search is already running.
    fiche->SurTimer();
    ASSERT_EQ(Messages->Textes.size(), 1u);
    EXPECT_EQ(Messages->Textes[0], "La recherche UDP a échoué (sendto, 10022) : " +
                                       Utf16VersUtf8(TexteErreurSysteme(10022)));
    // The tick after the failed one goes to the group, so a failed send stops neither the timer
    // nor the alternation.
    Horloge.Avancer(5000);
    EXPECT_TRUE(Attendre(Multicast)) << "the timer still runs";
}

TEST_F(RechercheServeurParUDP, UnEchecDeLiaisonLeDitEtRendFaux) {
    TypeReseauRechercheUDP reseau = ReseauRechercheUDP();
    // This address belongs to a block reserved for documentation, so binding to it fails before a
    // query can leave.
    reseau.Liaison = AdresseIpv4("192.0.2.1", 0);  // on no interface of the machine
    ReglerEchange(&DefinirReseauRechercheUDP, reseau);
    TypeAffichageServeurUDP choisi;
    // No action is queued, because the search fails before its window is shown and Rechercher
    // returns at once.
    EXPECT_FALSE(Rechercher(choisi));
    ASSERT_EQ(Messages->Textes.size(), 1u);
    EXPECT_EQ(Messages->Textes[0],
              "L'initialisation de la recherche UDP a échoué (bind, 10049) : " +
                  Utf16VersUtf8(TexteErreurSysteme(10049)));
    EXPECT_TRUE(RienRecu(Multicast) && RienRecu(Broadcast));
}

}  // namespace
}  // namespace vx::tests
