// The controller client against a raw peer on loopback that plays the
// server by hand: the host record the client sends, the grading of the
// server's record and what it leads to, the initial port, the orders that
// stop the communication.

#include <gtest/gtest.h>

#include <algorithm>

#include "database/exceptions/ExceptionNet.h"
#include "database/reseau/CommunicationTcpServeur.h"
#include "foundation/lignecommande/LigneDeCommande.h"
#include "foundation/securite/SecuriteProcessus.h"
#include "invocation/tests/BoucleEssai.h"
#include "platform/octets/PetitBoutiste.h"
#include "testing/serveur_essai/clients/ClientControleurEssai.h"

namespace vx::essai {
namespace {

// Drives a client against a socket peer that the test operates by hand, so the orders exchanged
// are explicit. Connecter takes a client through activation, acceptance and its ident, 7, and
// returns the record the client answers with; Recevoir then sends the server's record and waits
// until the client takes it or goes inactive. The outcome is read from the counters and lists of
// the test client, such as the incompatibilities and the update requests. The last test adds a
// relay, through which orders for another ident go on to a second socket.
constexpr TypeIdentConnexion kIdent = 7;

// Returns a fixed name, so a record that carries POSTE-12 must have got it from the provider;
// without a provider the record is expected to carry {} instead.
class TFournisseurIdPosteEssai : public Implements<TObjetInterfacable, IFournisseurIdPoste> {
public:
    String GetIdPoste() override { return u"POSTE-12"; }
};

// The command line of the test, put back after it.
struct AvecParametres {
    // The program path goes in front because a command line starts with it; the switches under
    // test then begin at position 1, where real arguments stand.
    explicit AvecParametres(std::vector<String> AParametres) {
        AParametres.insert(AParametres.begin(), u"/opt/console");
        TLigneDeCommande::DefinirParametres(std::move(AParametres));
    }
    // Being a destructor, this also runs when a failed ASSERT leaves the test early, so one test's
    // switches do not leak into the next.
    ~AvecParametres() { TLigneDeCommande::RetablirParametres(); }
};

// Copies the characters as they are, without a terminator or any conversion of encoding.
Octets OctetsDe(const std::string& ATexte) {
    return Octets(ATexte.begin(), ATexte.end());
}

// The tests' client without a network peer: the frames go to what a test
// subscribes alone.
struct TClientSansPeer : TClientControleurEssai {
    explicit TClientSansPeer(RefPtr<IFournisseurIdPoste> AFournisseur = nullptr)
        : TClientControleurEssai(std::move(AFournisseur), false) {}
    // Wraps a client the test has already created, which lets a test supply a subclass such as
    // TVxClientSansMiseAJour.
    explicit TClientSansPeer(RefPtr<TVxClient> AClient)
        : TClientControleurEssai(std::move(AClient), false) {}
};

// Installs a grader that accepts every server record and counts its calls.
void AccepterEnComptant(TClientSansPeer& AClient, int& ANotes) {
    // The counter is captured by reference, so it must live as long as the client can still
    // receive a record. The cause is left as the client passed it.
    AClient.Client->EvaluationHostServeur = [&ANotes](const TEnvoiHostServeur&,
                                                      TypeCauseIncompatibiliteApplication&) {
        ++ANotes;
        return CA_MiseAJourInutile;
    };
}

// A client that never updates itself.
class TVxClientSansMiseAJour : public TVxClient {
public:
    using TVxClient::TVxClient;
    bool AutoriserMiseAJour() override { return false; }
};

// A controller of the console's own version.
TEnvoiHostServeur HoteControleur() {
    // This is the acceptable starting point: a test that wants a refusal or a distinct record
    // changes a single field, such as the product, the version or the host.
    TEnvoiHostServeur hote;
    hote.FGenreProduit = PZX_OV;
    hote.FGenreApplication = GAI_Controleur;
    hote.FVersion = InformationConsoleEssai()->GetVersion();
    hote.FNomFichier = u"Controleur.vxb";
    hote.FHost = u"controleur";
    hote.FIdentifiantBase = u"BASE";
    return hote;
}

class VxClientTest : public ::testing::Test {
protected:
    // Connects the client, gives it its ident and reads the record it sends.
    TEnvoiHostClient Connecter(TClientSansPeer& AClient) {
        // The order of steps is fixed: the peer can accept once the client has started to connect,
        // and the ident is sent when the client reports itself connected. EXPECT is used rather
        // than ASSERT because gtest's ASSERT needs a function that returns void.
        TEnvoiHostClient hote;
        EXPECT_TRUE(AClient.Activer(FPair.Port));
        EXPECT_TRUE(FPair.Accepter());
        EXPECT_TRUE(PomperJusqua([&] { return AClient.Client->EstConnecte(); }));
        // The buffer starts as zeros. The word at offset 0 stays 0, which stands for the client's
        // own connection, and the word at offset 4 gives it ident 7. The relay test fills the
        // first word with 1 to name a relayed connection instead.
        Octets idents(16);
        PetitBoutiste::Ecrire32(idents.data() + 4, kIdent);
        EXPECT_TRUE(FPair.EnvoyerOrdre(kIdent, CM_ENVOYER_IDENT_CONNEXION, idents));
        // Receiving its ident is what makes the client send its host record, so this is the first
        // order read from it.
        TypeOrdreTcp ordre;
        EXPECT_TRUE(FPair.LireOrdre(ordre));
        EXPECT_EQ(ordre.OrdreId, CM_ENVOYER_HOST);
        EXPECT_TRUE(hote.Deserialiser(ordre.Parametres));
        EXPECT_EQ(AClient.Client->GetIdentConnexion(), kIdent);
        return hote;
    }
    // The record reaches the client on that ident; True once it was taken
    // (the reception event) or refused (the client gone inactive).
    bool Recevoir(TClientSansPeer& AClient, const Octets& AHote,
                  TypeIdentConnexion AIdent = kIdent) {
        // The count is taken before sending, so a record received earlier in the test cannot end
        // the wait.
        const std::size_t recus = AClient.HotesRecus.size();
        if (!FPair.EnvoyerOrdre(AIdent, CM_ENVOYER_HOST, AHote)) return false;
        // Waiting for either outcome matters: a refused record may add nothing to HotesRecus, and
        // a wait on that list alone would not see the refusal.
        return PomperJusqua(
            [&] { return AClient.HotesRecus.size() > recus || !AClient.Client->EstActif(); });
    }

    // Declared before the peer, the loop is built first and destroyed last, so it is still there
    // while the peer is torn down.
    TBoucleEssai FBoucle;
    TPairBrut FPair;
};

TEST_F(VxClientTest, LEnregistrementClientDecritLaConsoleEtSonPoste) {
    // OptionsDonnees distinguishes no hook at all from a hook that returns options. In the third
    // row the hook gives OL_MiseAJour and the switch /SAV adds OL_AccesParTokenSAV, so the record
    // must carry both: the switch extends the given set and does not replace it.
    const struct {
        const char* Nom;
        bool AvecFournisseur;
        std::vector<String> Parametres;
        std::optional<TypeOptionsLancement> OptionsDonnees;
        String IdPoste;
        TypeOptionsLancement Options;
    } cas[] = {
        {"sans fournisseur ni switch", false, {}, std::nullopt, u"{}", {}},
        {"fournisseur, -SAV", true, {u"-SAV"}, std::nullopt, u"POSTE-12", {OL_AccesParTokenSAV}},
        {"options données, /SAV",
         false,
         {u"/SAV"},
         TypeOptionsLancement{OL_MiseAJour},
         u"{}",
         {OL_MiseAJour, OL_AccesParTokenSAV}},
        // Letter case counts, as for every switch.
        {"-sav", false, {u"-sav"}, std::nullopt, u"{}", {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Declared before the client, so the switches are in place when the client is built and
        // are put back after it is destroyed.
        AvecParametres parametres(c.Parametres);
        TClientSansPeer client(c.AvecFournisseur
                                   ? RefPtr<IFournisseurIdPoste>(Creer<TFournisseurIdPosteEssai>())
                                   : nullptr);
        // The hook is installed before the connection, since the record is sent as soon as the
        // ident arrives. It must see ident 7, which shows that the client has stored the ident
        // before asking for options.
        if (c.OptionsDonnees)
            client.Client->OptionsLancementClient =
                [&](TCommunicationTcp&, TypeIdentConnexion AIdent, const TEnvoiHostClient&) {
                    EXPECT_EQ(AIdent, kIdent);
                    return *c.OptionsDonnees;
                };
        const TEnvoiHostClient hote = Connecter(client);
        EXPECT_EQ(hote.FIdPoste, c.IdPoste);
        EXPECT_EQ(hote.FOptions, c.Options);
        RefPtr<IInformationApplication> info = InformationConsoleEssai();
        EXPECT_EQ(hote.FGenreProduit, PZX_OV);
        EXPECT_EQ(hote.FGenreApplication, GAI_AdminControleur);
        EXPECT_EQ(hote.FVersion, info->GetVersion());
        EXPECT_EQ(hote.FStrVersion, info->GetLibelleVersion(4, kLibelleAvecGenre));
        EXPECT_EQ(hote.FPaysDeDistribution, FRANCE);
        EXPECT_EQ(hote.FIdSession, NomUtilisateurCourant(NameSamCompatible));
        EXPECT_FALSE(hote.FIdSession.empty());
        EXPECT_FALSE(hote.FVersionWindows.empty());
        // The peer's listening port is the remote port the client was activated with, so the
        // record must repeat it.
        EXPECT_EQ(hote.FPortServeurDistant, FPair.Port);
        // One peer serves all the rows; closing the accepted connection leaves it free to accept
        // the next client.
        FPair.FermerClient();
    }
}

TEST_F(VxClientTest, LePortInitialEstLePremierDonneEtReinitialiserLeRemet) {
    TClientSansPeer client;
    // Zero means that no port has been given yet. The first call then fixes 21200 as the initial
    // port, and the second moves the remote port to 21300 without touching it.
    EXPECT_EQ(client.Client->GetPortInitial(), 0);
    client.Client->SetPortDistant(21200);
    client.Client->SetPortDistant(21300);
    EXPECT_EQ(client.Client->GetPortInitial(), 21200);
    EXPECT_EQ(client.Client->GetPortDistant(), 21300);
    // Going back to the initial port undoes the later change: the remote port returns from 21300
    // to 21200, and the local port reads 0.
    client.Client->Reinitialiser();
    EXPECT_EQ(client.Client->GetPortDistant(), 21200);
    EXPECT_EQ(client.Client->Client()->PortLocal(), 0);
}

TEST_F(VxClientTest, LePortInitialSeRetientAussiParLeClientServeur) {
    TClientSansPeer client;
    // The calls go through the base type, as code that knows nothing of TVxClient would make them.
    // The first port must still be recorded, or Reinitialiser would have nothing to return to.
    TVxClientServeur& base = *client.Client;
    base.SetPortDistant(21200);
    base.SetPortDistant(21300);
    EXPECT_EQ(client.Client->GetPortInitial(), 21200);
    client.Client->Reinitialiser();
    EXPECT_EQ(client.Client->GetPortDistant(), 21200);
}

// What a dying client could still tell.
struct TTemoinFin {
    // Plain counters, so a copy taken at one moment can be compared with the live object later.
    // The handlers ignore their arguments: an activation and a deactivation count alike.
    int Activations = 0;
    int Deconnexions = 0;
    void SurActivation(bool) { ++Activations; }
    void SurDeconnexion(String) { ++Deconnexions; }
};

TEST_F(VxClientTest, UnClientActifEtConnecteLacheSeTait) {
    RefPtr<TVxClient> vx = Creer<TVxClient>(InformationConsoleEssai(), nullptr);
    TTemoinFin temoin;
    TGestionnaireInvocateursMultiples& g = *vx->GetGestionnaireEvenements();
    // The witness is subscribed by its address and is not unsubscribed, because the client is
    // released below while the witness still exists.
    g.GetInvocateurMultipleMethode<TEvenementChangementActivationTcp>()->Abonner(
        TypePtrMethode<TEvenementChangementActivationTcp>::De<&TTemoinFin::SurActivation>(&temoin));
    g.GetInvocateurMultipleMethode<TEvenementDeconnexionServeur>()->Abonner(
        TypePtrMethode<TEvenementDeconnexionServeur>::De<&TTemoinFin::SurDeconnexion>(&temoin));
    vx->SetAdresseDistant(u"127.0.0.1");
    vx->SetPortDistant(FPair.Port);
    vx->Activer(TypeContexteActivation{}, false);
    ASSERT_TRUE(vx->EstActif());
    ASSERT_TRUE(FPair.Accepter());
    ASSERT_TRUE(PomperJusqua([&] { return vx->EstConnecte(); }));
    // Activation and connection may already have raised events, so the counts are compared with
    // this copy and not with zero.
    const TTemoinFin avant = temoin;
    // The client is let go while active and connected, with no call to Desactiver first. A
    // notification raised from its destruction would increase one of the two counts.
    vx.reset();
    EXPECT_EQ(temoin.Activations, avant.Activations);
    EXPECT_EQ(temoin.Deconnexions, avant.Deconnexions);
}

TEST_F(VxClientTest, LaNoteDuServeurDecideDeLaConnexion) {
    using TControle = std::optional<bool>;
    // Note and Cause are what the grader answers; the fields from Actif on are what must follow. A
    // mandatory update stops the client and reports the cause when it fails, but keeps the client
    // active and reports nothing when it succeeds. A merely possible update that fails still lets
    // the server through to verification.
    const struct {
        const char* Nom;
        TypeCompatibiliteApplications Note;
        TypeCauseIncompatibiliteApplication Cause;
        bool MiseAJourReussie;
        TControle Controle;  // none: no check installed
        bool Actif;
        std::vector<TypeCauseIncompatibiliteApplication> Incompatibilites;
        // Staying active is not the same as being verified: a refused check and a completed update
        // both leave the client active here with no verified version.
        bool Verifie;
        bool MiseAJourDemandee;
    } cas[] = {
        {"mauvais genre",
         CA_ApplicationsIncompatibles,
         CIA_ApplicationsIncompatibles,
         false,
         std::nullopt,
         false,
         {CIA_ApplicationsIncompatibles},
         false,
         false},
        {"mise à jour possible",
         CA_MiseAJourPossible,
         CIA_AucuneIncompatibilite,
         false,
         std::nullopt,
         true,
         {},
         true,
         true},
        {"contrôle refusé",
         CA_MiseAJourInutile,
         CIA_AucuneIncompatibilite,
         false,
         false,
         true,
         {},
         false,
         true},
        {"contrôle accepté",
         CA_MiseAJourInutile,
         CIA_AucuneIncompatibilite,
         false,
         true,
         true,
         {},
         true,
         true},
        {"mise à jour obligatoire",
         CA_MiseAJourObligatoire,
         CIA_VersionsIncompatibles,
         false,
         std::nullopt,
         false,
         {CIA_VersionsIncompatibles},
         false,
         true},
        {"mise à jour faite",
         CA_MiseAJourObligatoire,
         CIA_VersionsIncompatibles,
         true,
         std::nullopt,
         true,
         {},
         false,
         true},
        {"millésime obligatoire",
         CA_InstallationMillesimeObligatoire,
         CIA_VersionsIncompatibles,
         false,
         std::nullopt,
         false,
         {CIA_VersionsIncompatibles},
         false,
         true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        TClientSansPeer client;
        client.MiseAJourReussie = c.MiseAJourReussie;
        int notes = 0;
        // The grader is entered with no incompatibility set, so a cause seen later is the one
        // written here. Counting the calls shows that one record is graded once.
        client.Client->EvaluationHostServeur = [&](const TEnvoiHostServeur& AHost,
                                                   TypeCauseIncompatibiliteApplication& ACause) {
            EXPECT_EQ(ACause, CIA_AucuneIncompatibilite);
            EXPECT_EQ(AHost.FNomFichier, u"Controleur.vxb");
            ++notes;
            ACause = c.Cause;
            return c.Note;
        };
        // This tests whether a check was supplied, not what it answers: the row holding false
        // still installs the check, which then refuses.
        if (c.Controle)
            client.Client->ControleHostServeur = [&](const TEnvoiHostServeur&) {
                return *c.Controle;
            };
        Connecter(client);
        TEnvoiHostServeur hote = HoteControleur();
        // The fifth part, 9, makes the record more precise than what is kept: the server version
        // is later expected to be the first four parts, 2024, 1, 0, 5.
        hote.FVersion = TypeVersion{2024, 1, 0, 5, 9};
        ASSERT_TRUE(Recevoir(client, hote.Serialiser(VHS_HostServeur)));
        EXPECT_EQ(notes, 1);
        EXPECT_EQ(client.Client->EstActif(), c.Actif);
        // A refused server is left by force: nobody is asked.
        EXPECT_EQ(client.QuestionsDesactivation, 0);
        EXPECT_EQ(client.Incompatibilites, c.Incompatibilites);
        // One record leads to one update request or to none, even where the request does not
        // succeed.
        EXPECT_EQ(client.MisesAJourDemandees.size(), c.MiseAJourDemandee ? 1u : 0u);
        if (c.Verifie) {
            // The verified version is the console's own, while GetVersionServeur gives the one
            // announced by the server; the two differ here, so a mix-up would be noticed.
            ASSERT_EQ(client.VersionsVerifiees.size(), 1u);
            EXPECT_EQ(client.VersionsVerifiees[0], InformationConsoleEssai()->GetVersion());
            EXPECT_EQ(client.Client->GetVersionServeur(), (TypeVersion{2024, 1, 0, 5}));
        } else {
            EXPECT_TRUE(client.VersionsVerifiees.empty());
        }
        FPair.FermerClient();
    }
}

// What the TCP layer is answered: whether the client keeps the connection.
TEST_F(VxClientTest, LaReceptionDitSiLeClientGardeLaConnexion) {
    // Calls the reception method directly to see its return value, which the tests over the socket
    // cannot observe. A check that returns false gives false, but a check that throws gives true:
    // the failure of the check is not taken as a refusal. An unreadable record gives false even
    // though the grade would accept it.
    const struct {
        const char* Nom;
        TypeCompatibiliteApplications Note;
        bool MiseAJourReussie;
        // An empty function stands for no check, and the loop then leaves the client's hook unset.
        std::function<bool()> Controle;
        bool Lu;
        bool Resultat;
    } cas[] = {
        {"acceptée", CA_MiseAJourInutile, false, nullptr, true, true},
        {"applications incompatibles", CA_ApplicationsIncompatibles, false, nullptr, true, false},
        {"versions incompatibles", CA_VersionsIncompatibles, false, nullptr, true, false},
        {"mise à jour faite", CA_MiseAJourPossible, true, nullptr, true, false},
        {"contrôle refusé", CA_MiseAJourInutile, false, [] { return false; }, true, false},
        {"contrôle en échec", CA_MiseAJourInutile, false,
         []() -> bool { throw Exception(u"contrôle"); }, true, true},
        {"illisible", CA_MiseAJourInutile, false, nullptr, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        TClientSansPeer client;
        client.MiseAJourReussie = c.MiseAJourReussie;
        // The cause is left untouched, so the result depends on the grade, the update and the
        // check alone.
        client.Client->EvaluationHostServeur =
            [&](const TEnvoiHostServeur&, TypeCauseIncompatibiliteApplication&) { return c.Note; };
        if (c.Controle)
            client.Client->ControleHostServeur = [&](const TEnvoiHostServeur&) {
                return c.Controle();
            };
        TEnvoiHostServeur hote = HoteControleur();
        // Not connected: the client's own ident is still 0.
        EXPECT_EQ(client.Client->SurReceptionHostServeur(0, sockaddr_in{}, hote, c.Lu), c.Resultat);
    }
}

TEST_F(VxClientTest, SansNoteurLaNoteParDefautRefuseUnAutreProduit) {
    TClientSansPeer client;
    Connecter(client);
    TEnvoiHostServeur hote = HoteControleur();
    // No grader is installed, so the client's default grading applies. The product is the one
    // field changed, and the reported cause must name the product and not the application or the
    // version.
    hote.FGenreProduit = PZX_NONASSIGNE;
    ASSERT_TRUE(Recevoir(client, hote.Serialiser(VHS_HostServeur)));
    EXPECT_FALSE(client.Client->EstActif());
    EXPECT_EQ(client.Incompatibilites,
              std::vector<TypeCauseIncompatibiliteApplication>{CIA_ProduitsIncompatibles});
}

TEST_F(VxClientTest, UnEnregistrementIllisibleEstUnServeurIncompatible) {
    TClientSansPeer client;
    int notes = 0;
    AccepterEnComptant(client, notes);
    Connecter(client);
    // Everything a good controller says, but its required base name.
    ASSERT_TRUE(Recevoir(client, OctetsDe("<?xml version=\"1.0\"?><Root>"
                                          "<GenreProduit>PZX_OV</GenreProduit>"
                                          "<GenreApplication>GAI_Controleur</GenreApplication>"
                                          "<NumeroVersion>2024</NumeroVersion>"
                                          "<Host>controleur</Host><PortTcp>21200</PortTcp>"
                                          "<IdentServeurDonnees>0</IdentServeurDonnees>"
                                          "<IdentifiantBase>BASE</IdentifiantBase></Root>")));
    // The grader would have accepted, but it is not called: an unreadable record is refused before
    // grading and reported as incompatible applications.
    EXPECT_EQ(notes, 0);
    EXPECT_FALSE(client.Client->EstActif());
    EXPECT_EQ(client.QuestionsDesactivation, 0);
    EXPECT_EQ(client.Incompatibilites,
              std::vector<TypeCauseIncompatibiliteApplication>{CIA_ApplicationsIncompatibles});
    EXPECT_TRUE(client.VersionsVerifiees.empty());
}

// Neither the update refusal nor an update said done lets an unreadable
// record through.
TEST_F(VxClientTest, UnEnregistrementIllisibleEstRefuseQuoiQueDiseLaMiseAJour) {
    const struct {
        const char* Nom;
        bool AutoriserMiseAJour;
        bool MiseAJourReussie;
    } cas[] = {
        {"mise à jour interdite", false, false},
        {"mise à jour réussie", true, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Both branches are converted to the same pointer type, since the conditional operator
        // needs one common type for the plain client and its subclass.
        RefPtr<TVxClient> vx =
            c.AutoriserMiseAJour
                ? RefPtr<TVxClient>(Creer<TVxClient>(InformationConsoleEssai(), nullptr))
                : RefPtr<TVxClient>(
                      Creer<TVxClientSansMiseAJour>(InformationConsoleEssai(), nullptr));
        TClientSansPeer client(vx);
        client.MiseAJourReussie = c.MiseAJourReussie;
        // The grade accepts on purpose, so a refusal can only come from the flag that says the
        // record was not read.
        client.Client->EvaluationHostServeur = [](const TEnvoiHostServeur&,
                                                  TypeCauseIncompatibiliteApplication&) {
            return CA_MiseAJourInutile;
        };
        Connecter(client);
        // The record itself is complete and acceptable; ALu alone marks it unreadable, which shows
        // that the flag outweighs the content.
        TEnvoiHostServeur hote = HoteControleur();
        EXPECT_FALSE(
            client.Client->SurReceptionHostServeur(kIdent, sockaddr_in{}, hote, /*ALu=*/false));
        EXPECT_FALSE(client.Client->EstActif());
        EXPECT_EQ(client.QuestionsDesactivation, 0);
        EXPECT_EQ(client.Incompatibilites,
                  std::vector<TypeCauseIncompatibiliteApplication>{CIA_ApplicationsIncompatibles});
        // No update is requested even in the row where one would succeed, so the refusal is
        // decided before the update step is reached.
        EXPECT_TRUE(client.MisesAJourDemandees.empty());
        EXPECT_TRUE(client.VersionsVerifiees.empty());
        FPair.FermerClient();
    }
}

TEST_F(VxClientTest, UnEnregistrementDUneAutreConnexionSansRelaisEstPasse) {
    TClientSansPeer client;
    int notes = 0;
    AccepterEnComptant(client, notes);
    Connecter(client);
    TEnvoiHostServeur autre = HoteControleur();
    autre.FHost = u"autre";
    // Ident 8 is not the client's own, and no relay is attached that could know it, so the record
    // has nowhere to go and must be dropped without being graded.
    ASSERT_TRUE(FPair.EnvoyerOrdre(kIdent + 1, CM_ENVOYER_HOST, autre.Serialiser(VHS_HostServeur)));
    // The record of the client's own connection comes behind: once it is
    // verified, the other was read before it.
    ASSERT_TRUE(
        FPair.EnvoyerOrdre(kIdent, CM_ENVOYER_HOST, HoteControleur().Serialiser(VHS_HostServeur)));
    // Waiting for the client's own record gives a definite end: the absence of the first one could
    // not be awaited directly.
    ASSERT_TRUE(PomperJusqua([&] {
        return std::any_of(
            client.HotesVerifies.begin(), client.HotesVerifies.end(),
            [](const TEnvoiHostServeur& AHote) { return AHote.FHost == u"controleur"; });
    }));
    // A count of 2 would mean that the foreign record had been graded too. The connection also
    // stays active, so a stray ident is not treated as an error.
    EXPECT_EQ(notes, 1);
    ASSERT_EQ(client.HotesRecus.size(), 1u);
    EXPECT_EQ(client.HotesRecus[0].FHost, u"controleur");
    EXPECT_EQ(client.HotesVerifies.size(), 1u);
    EXPECT_TRUE(client.Client->EstActif());
}

TEST_F(VxClientTest, LaDesactivationOublieLaVersionDuServeur) {
    TClientSansPeer client;
    Connecter(client);
    ASSERT_TRUE(Recevoir(client, HoteControleur().Serialiser(VHS_HostServeur)));
    // Shows that a version was stored before the stop; otherwise the empty version expected at the
    // end would prove nothing.
    ASSERT_EQ(client.Client->GetVersionServeur(), InformationConsoleEssai()->GetVersion());
    client.Client->Desactiver();
    EXPECT_EQ(client.DeconnexionsDeForce, 1);
    EXPECT_FALSE(client.Client->EstActif());
    // Not forced: the subscribers were asked.
    EXPECT_EQ(client.QuestionsDesactivation, 1);
    // A default version stands for no known server, so a later connection does not start from the
    // previous server's version.
    EXPECT_EQ(client.Client->GetVersionServeur(), TypeVersion());
}

// A frame handler of the client's end point that raises the exception given.
struct TLeveurOrdre {
    // Must hold a callable, even an empty lambda when nothing is to be raised, because calling an
    // empty std::function throws an exception of its own.
    std::function<void()> Lever;
    int Appels = 0;
    void Traiter(TypeIdentConnexion, TGUID, TGUID, std::int32_t, std::int32_t, Octets, bool*) {
        // Counts before raising, so a call that ends in an exception is still counted.
        ++Appels;
        Lever();
    }
};

TEST_F(VxClientTest, SeulUneExceptionDArretNecessaireArreteLaCommunication) {
    DeclarerExceptionsNet();
    // Propagee has a double use: it says whether the exception reaches the caller, and also
    // whether the client stays active. A required stop is absorbed and ends the communication;
    // another exception passes through and leaves the client running.
    const struct {
        const char* Nom;
        std::function<void()> Lever;
        bool Propagee;
    } cas[] = {
        {"arrêt nécessaire", [] { throw EExceptionArretClientNecessaire(); }, false},
        {"autre", [] { throw Exception(u"autre"); }, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        TClientSansPeer client;
        Connecter(client);
        TLeveurOrdre leveur{c.Lever};
        client.Client->GetGestionnaireEvenements()
            ->GetInvocateurMultipleMethode<TEvenementTraiterOrdreReseau>()
            ->Abonner(
                TypePtrMethode<TEvenementTraiterOrdreReseau>::De<&TLeveurOrdre::Traiter>(&leveur));
        Octets trame = TrameOrdreReseau::Ecrire(TGUID{}, TGUID{}, 1, 0, Octets{1, 2});
        bool propagee = false;
        try {
            // The frame is handed over directly and not sent by the peer, so an exception that
            // gets through arrives in this try block instead of in the loop.
            client.Client->TraiterOrdreReseau(kIdent, trame);
        } catch (const Exception&) {
            propagee = true;
        }
        EXPECT_EQ(leveur.Appels, 1);
        EXPECT_EQ(propagee, c.Propagee);
        EXPECT_EQ(client.Client->EstActif(), c.Propagee);
        // The stop is forced: nobody is asked.
        EXPECT_EQ(client.QuestionsDesactivation, 0);
        // The handler was subscribed by address and, declared after the client, is destroyed
        // before it; it must be removed while it still exists.
        client.Client->GetGestionnaireEvenements()
            ->GetInvocateurMultipleMethode<TEvenementTraiterOrdreReseau>()
            ->Desabonner(
                TypePtrMethode<TEvenementTraiterOrdreReseau>::De<&TLeveurOrdre::Traiter>(&leveur));
        FPair.FermerClient();
    }
}

TEST_F(VxClientTest, UnOrdreDUneAutreConnexionSansRelaisNEstPasExecute) {
    TClientSansPeer client;
    Connecter(client);
    // Its action does nothing, so the object serves here purely as a counter of executed orders.
    TLeveurOrdre compteur{[] {}};
    client.Client->GetGestionnaireEvenements()
        ->GetInvocateurMultipleMethode<TEvenementTraiterOrdreReseau>()
        ->Abonner(
            TypePtrMethode<TEvenementTraiterOrdreReseau>::De<&TLeveurOrdre::Traiter>(&compteur));
    sockaddr_in adresse{};
    // The foreign ident, 8, comes first and the client's own, 7, second. The total must be 1: had
    // the foreign order run it would be 2, and had it blocked what follows it would be 0.
    for (const TypeIdentConnexion ident : {kIdent + 1, kIdent}) {
        Octets trame = TrameOrdreReseau::Ecrire(TGUID{}, TGUID{}, 1, kAutorisationSansIntermediaire,
                                                Octets{1});
        client.Client->ExecuterOrdreReseau(*client.Client->Client(), adresse, ident, 0, trame);
    }
    EXPECT_EQ(compteur.Appels, 1);
    // With no relay attached there is no table to search, and 0 is the answer for an ident that
    // belongs to no relayed client.
    EXPECT_EQ(client.Client->IdentConnexionClientRelaye(kIdent + 1), 0);
    client.Client->GetGestionnaireEvenements()
        ->GetInvocateurMultipleMethode<TEvenementTraiterOrdreReseau>()
        ->Desabonner(
            TypePtrMethode<TEvenementTraiterOrdreReseau>::De<&TLeveurOrdre::Traiter>(&compteur));
}

// The next order on a raw socket, read while the loop turns.
bool LireOrdreSur(int ASocket, TBufferDynamique& ARecus, TypeOrdreTcp& AOrdre) {
    // The buffer is tried before the socket, because one read may bring two packets; the caller
    // must pass the same ARecus each time, or the bytes left over for the next order are lost.
    // Freshly read bytes are tried on the next turn.
    return PomperJusqua([&] {
        if (OrdresTcp::LirePaquet(ARecus, u"relayé", AOrdre)) return true;
        Octet tampon[65536];
        // A blocking read would stop the loop that has to produce the data. With nothing to read
        // the result is negative and the buffer stays as it is.
        const ssize_t n = ::recv(ASocket, tampon, sizeof tampon, MSG_DONTWAIT);
        if (n > 0) ARecus.Put(tampon, static_cast<std::size_t>(n));
        return false;
    });
}

TEST_F(VxClientTest, LeRelaisPorteSonIdentSonEnregistrementEtSesOrdresAuClientRelaye) {
    // The relay attached to the client: a server end point whose one
    // client (a raw socket) stands for a client relayed to the controller.
    RefPtr<TVxClientServeur> relais = Creer<TVxClientServeur>(TypeVersion{1});
    auto communication =
        std::make_unique<TCommunicationTcpServeur>(relais->GetGestionnaireEvenements());
    // Ownership moves to the relay a few lines below, so this plain pointer is kept to reach the
    // server end point afterwards; it is valid as long as the relay holds it.
    TCommunicationTcpServeur* serveur = communication.get();
    serveur->SetAdresseLocal(u"127.0.0.1");
    relais->SetCommunication(std::move(communication));
    relais->SetActif(true);
    ASSERT_TRUE(relais->EstActif());
    // The port is asked for after activation, once the relay is listening; the socket connected
    // here plays the relayed client.
    plateforme::DescripteurPossede relaye = tests::ConnecterTcpBoucle(serveur->PortEcoute());
    std::uint32_t numero = 0;
    TypeClientIP ligne;
    // The connection must be in the relay's table before the controller names it, otherwise ident
    // 55 would have no row to be written to.
    ASSERT_TRUE(
        PomperJusqua([&] { return serveur->TrouverClientConnecteDIdent(1, numero, ligne); }));

    TClientSansPeer client;
    // The relay is declared before the client, so it is destroyed after it and outlives the
    // attachment made here.
    client.Client->FRelais = relais.get();
    int notes = 0;
    AccepterEnComptant(client, notes);
    Connecter(client);
    // The controller names the relay's connection 1 by its ident 55.
    Octets idents(16);
    // The pair reads as relay connection 1, controller ident 55. It arrives on the client's own
    // ident, 7, yet concerns the relayed connection.
    PetitBoutiste::Ecrire32(idents.data(), 1);
    PetitBoutiste::Ecrire32(idents.data() + 4, 55);
    ASSERT_TRUE(FPair.EnvoyerOrdre(kIdent, CM_ENVOYER_IDENT_CONNEXION, idents));
    ASSERT_TRUE(PomperJusqua([&] {
        return serveur->TrouverClientConnecteDIdent(1, numero, ligne) &&
               ligne.IdentConnexionServeur == 55;
    }));
    EXPECT_TRUE(ligne.ConnexionPrete);
    // The lookup goes from the controller's ident to the relay's: 55 gives 1. Both the unknown 56
    // and the value 0 give 0, so 0 has to be read as no match.
    EXPECT_EQ(client.Client->IdentConnexionClientRelaye(55), 1);
    EXPECT_EQ(client.Client->IdentConnexionClientRelaye(56), 0);
    EXPECT_EQ(client.Client->IdentConnexionClientRelaye(0), 0);

    // What the controller sends for 55 goes on to the relayed client,
    // without grading here.
    TEnvoiHostServeur hote = HoteControleur();
    ASSERT_TRUE(FPair.EnvoyerOrdre(55, CM_ENVOYER_HOST, hote.Serialiser(VHS_HostServeur)));
    const Octets donnees = {9, 8, 7};
    // The data piece stands before its sub-header in the list, and the last argument, 3, equals
    // the number of bytes in donnees.
    std::vector<Octets> pieces{donnees, OrdresTcp::SousEnTeteOrdreReseau(55, 0x402, 3)};
    ASSERT_TRUE(FPair.Envoyer(OrdresTcp::PaquetOrdre(55, CM_ENVOYER_OrdreReseau, pieces)));
    // One buffer serves both reads, since the record and the order may arrive together.
    TBufferDynamique recus(512);
    TypeOrdreTcp ordre;
    ASSERT_TRUE(LireOrdreSur(relaye.Valeur(), recus, ordre));
    EXPECT_EQ(ordre.OrdreId, CM_ENVOYER_HOST);
    // The ident is rewritten on the way: the controller sent 55, but the relayed client sees 1,
    // the number by which the relay knows it.
    EXPECT_EQ(ordre.IdentConnexion, 1);
    TEnvoiHostServeur relayeRecu;
    ASSERT_TRUE(relayeRecu.Deserialiser(ordre.Parametres));
    EXPECT_EQ(relayeRecu.FNomFichier, hote.FNomFichier);
    ASSERT_TRUE(LireOrdreSur(relaye.Valeur(), recus, ordre));
    EXPECT_EQ(ordre.OrdreId, CM_ENVOYER_OrdreReseau);
    TypeIdentConnexion ident = 0;
    std::int32_t autorisations = 0;
    std::span<const Octet> lues;
    ASSERT_TRUE(OrdresTcp::LireOrdreReseau(ordre.Parametres, ident, autorisations, lues));
    // The authorisations and the three data bytes must come through unchanged; the ident is what
    // the relay translates.
    EXPECT_EQ(autorisations, 0x402);
    EXPECT_EQ(Octets(lues.begin(), lues.end()), donnees);
    // The grader and the reception event belong to the client's own connection, so a record passed
    // on for another must trigger neither.
    EXPECT_EQ(notes, 0);
    EXPECT_TRUE(client.HotesRecus.empty());

    // A relayed client whose socket is gone when the server names it
    // leaves the relay's table.
    TypeClientIP parti;
    // The row is added by hand with no socket behind it, which stands for a client that left
    // before the controller could name it.
    parti.IdentConnexion = 40;
    parti.IdentConnexionParent = 40;
    serveur->TableClientConnecte()->Ajouter(parti);
    // Called directly with relay ident 40 and controller ident 77. Row 40 must go because nothing
    // can be sent to it, while row 1, which has a live socket, must stay.
    client.Client->SurAffectationIdentConnexion(40, 77);
    EXPECT_FALSE(serveur->TrouverClientConnecteDIdent(40, numero, ligne));
    EXPECT_TRUE(serveur->TrouverClientConnecteDIdent(1, numero, ligne));
    // Detaches the relay before the local objects are destroyed, so the client's teardown no
    // longer involves it.
    client.Client->FRelais = nullptr;
}

}  // namespace
}  // namespace vx::essai
