// The client end of the TCP order layer against a raw peer on loopback:
// identification and the host record, orders refused for their format,
// network orders, buffer sizes from the settings file, and writes larger
// than the socket takes at once.

#include <gtest/gtest.h>
#include <unistd.h>

#include "foundation/text/Utf.h"
#include "invocation/multiples/GestionnaireInvocateursMultiples.h"
#include "invocation/reseau/CommunicationTcpClient.h"
#include "invocation/reseau/EvenementsClientServeur.h"
#include "invocation/tests/OutilsAttentes.h"
#include "invocation/tests/OutilsReseauTcp.h"
#include "platform/octets/PetitBoutiste.h"
#include "testing/DossierTemporaire.h"
#include "testing/ReglagesRestaures.h"
#include "testing/TickCountManuel.h"
#include "transport/reseau/UtilitairesReseau.h"
#include "transport/tcp/ConfigReseau.h"
#include "transport/tests/SupportCanaux.h"

namespace vx::essai {
namespace {

Octets Idents(std::int32_t ALocal, std::int32_t AFinal, std::int32_t ADonnees,
              std::int32_t ATiers) {
    Octets o(16);
    PetitBoutiste::Ecrire32(o.data(), static_cast<std::uint32_t>(ALocal));
    PetitBoutiste::Ecrire32(o.data() + 4, static_cast<std::uint32_t>(AFinal));
    PetitBoutiste::Ecrire32(o.data() + 8, static_cast<std::uint32_t>(ADonnees));
    PetitBoutiste::Ecrire32(o.data() + 12, static_cast<std::uint32_t>(ATiers));
    return o;
}

// Records the format events.
struct TAbonneFormat {
    std::vector<String> Raisons;
    void SurMauvaisFormat(String, String ARaison) { Raisons.push_back(ARaison); }
};

class CommunicationTcpClientTest : public ::testing::Test {
protected:
    CommunicationTcpClientTest() {
        FGestionnaire.GetInvocateurMultipleMethode<TEvenementMauvaisFormatEchangeDonnees>()
            ->Abonner(TypePtrMethode<TEvenementMauvaisFormatEchangeDonnees>::De<
                      &TAbonneFormat::SurMauvaisFormat>(&FFormat));
        FClient.SetAdresseDistant(u" 127.0.0.1 ");
        FClient.SetPortDistant(FPair.Port);
        FClient.SurCommunicationPrete = [this](TypeIdentConnexion ALocal, TypeIdentConnexion AFinal,
                                               TypeIdentConnexion, TypeIdentConnexion) {
            Pretes.push_back({ALocal, AFinal});
        };
    }

    void Connecter() {
        ASSERT_TRUE(FClient.Activer());
        ASSERT_TRUE(FPair.Accepter());
        ASSERT_TRUE(PomperJusqua([&] { return FClient.Connecte(); }));
    }

    TBoucleEssai FBoucle;
    TGestionnaireInvocateursMultiples FGestionnaire{geiAbandonner};
    TAbonneFormat FFormat;
    TPairBrut FPair;
    TCommunicationTcpClient FClient{&FGestionnaire};
    std::vector<std::pair<TypeIdentConnexion, TypeIdentConnexion>> Pretes;
};

TEST_F(CommunicationTcpClientTest, LIdentificationPropreFixeLIdentEtEnvoieLEnregistrementHote) {
    FClient.SetGenreProduit(PZX_OV);
    FClient.OnRemplirInfosHostClient = [](TCommunicationTcp&, TypeIdentConnexion,
                                          TEnvoiHostClient& AHost) {
        AHost.FGenreProduit = PZX_OV;
        AHost.FGenreApplication = GAI_AdminControleur;
        AHost.FIdPoste = u"P1";
    };
    Connecter();
    ASSERT_TRUE(FPair.EnvoyerOrdre(42, CM_ENVOYER_IDENT_CONNEXION, Idents(0, 42, 7, 8)));
    ASSERT_TRUE(PomperJusqua([&] { return FClient.IdentConnexionDirecte() == 42; }));
    EXPECT_EQ(FClient.IdentConnexionServeurDonnees(), 7);
    EXPECT_EQ(FClient.IdentConnexionServeurTiers(), 8);
    EXPECT_EQ(Pretes, (decltype(Pretes){{0, 42}}));

    TypeOrdreTcp ordre;
    ASSERT_TRUE(FPair.LireOrdre(ordre));
    EXPECT_EQ(ordre.OrdreId, CM_ENVOYER_HOST);
    EXPECT_EQ(ordre.IdentConnexion, 42);
    TEnvoiHostClient host;
    ASSERT_TRUE(host.Deserialiser(ordre.Parametres));
    EXPECT_EQ(host.FGenreApplication, GAI_AdminControleur);
    EXPECT_EQ(host.FIdPoste, u"P1");
    EXPECT_EQ(host.FAdresseServeurDistant, u" 127.0.0.1 ");
    EXPECT_EQ(host.FPortServeurDistant, FPair.Port);
    EXPECT_EQ(host.FProcessId, static_cast<std::uint32_t>(::getpid()));
    EXPECT_TRUE(host.FConnexionInterne);
    EXPECT_GT(host.FTailleBufferReception, 0);
    EXPECT_FALSE(host.FHost.empty());

    // The description names the connection now identified.
    EXPECT_NE(FClient.GetInfoConnexion().find(u"\"role\":\"client\""), String::npos);

    // A relayed client's identification only raises the events.
    ASSERT_TRUE(FPair.EnvoyerOrdre(42, CM_ENVOYER_IDENT_CONNEXION, Idents(5, 43, 0, 0)));
    ASSERT_TRUE(PomperJusqua([&] { return Pretes.size() == 2; }));
    EXPECT_EQ(Pretes.back(), (std::pair<TypeIdentConnexion, TypeIdentConnexion>{5, 43}));
    EXPECT_EQ(FClient.IdentConnexionDirecte(), 42);
    FClient.EnvoyerOrdre(42, ORDRE_HEARTBEAT);
    ASSERT_TRUE(FPair.LireOrdre(ordre));
    EXPECT_EQ(ordre.OrdreId, ORDRE_HEARTBEAT) << "no second host record";
}

TEST_F(CommunicationTcpClientTest, UnOrdreHorsFormatDesactiveLeClientAvecSaRaison) {
    Octets sousEnTeteSeul = OrdresTcp::SousEnTeteOrdreReseau(1, 0, 5);
    const struct {
        std::uint32_t Ordre;
        Octets Parametres;
        String Raison;
    } cas[] = {
        {CM_ENVOYER_HOST, Octets(9, '<'), u"Taille erronée 9 pour ordre CM_ENVOYER_HOST"},
        {CM_ENVOYER_HOST, Octets(102401, '<'), u"Taille erronée 102401 pour ordre CM_ENVOYER_HOST"},
        {CM_ENVOYER_IDENT_CONNEXION, Octets(15, 0),
         u"Taille erronée 15 pour ordre CM_ENVOYER_IDENT_CONNEXION"},
        {ORDRE_HEARTBEAT, Octets(3, 0), u"Heart bit avec paramètres (taille paramètres = 3)"},
        {0x123ABC, {}, u"Ordre réseau 0x123ABC non trouvé"},
        {CM_ENVOYER_OrdreReseau, Octets(13, 5),
         u"Taille erronée 13 pour ordre CM_ENVOYER_OrdreReseau"},
        // The data announced runs past the bytes present.
        {CM_ENVOYER_OrdreReseau, sousEnTeteSeul,
         u"Taille erronée 14 pour ordre CM_ENVOYER_OrdreReseau"},
    };
    for (const auto& c : cas) {
        FFormat.Raisons.clear();
        Connecter();
        bool desactive = false;
        FClient.SurDesactivation = [&](TCommunicationTcp&) { desactive = true; };
        ASSERT_TRUE(FPair.EnvoyerOrdre(1, c.Ordre, c.Parametres));
        ASSERT_TRUE(PomperJusqua([&] { return !FFormat.Raisons.empty(); }))
            << Utf16VersUtf8(c.Raison);
        EXPECT_EQ(FFormat.Raisons, std::vector<String>{c.Raison});
        EXPECT_TRUE(desactive);
        EXPECT_FALSE(FClient.Actif());
        FPair.FermerClient();
    }
}

TEST_F(CommunicationTcpClientTest, UnOrdreReseauVaAuGestionnaireAvecSesDonnees) {
    struct Recu {
        TypeIdentConnexion Ident;
        std::int32_t Autorisations;
        Octets Donnees;
    };
    std::vector<Recu> recus;
    FClient.ExecuterOrdreReseau = [&](TCommunicationTcp&, const sockaddr_in&,
                                      TypeIdentConnexion AIdent, std::int32_t AAutorisations,
                                      Octets& ADonnees) {
        recus.push_back({AIdent, AAutorisations, ADonnees});
    };
    Connecter();
    const Octets donnees = tests::Motif(500, 3);
    std::vector<Octets> pieces{donnees, OrdresTcp::SousEnTeteOrdreReseau(9, 0x402, 500)};
    ASSERT_TRUE(FPair.Envoyer(OrdresTcp::PaquetOrdre(77, CM_ENVOYER_OrdreReseau, pieces)));
    ASSERT_TRUE(PomperJusqua([&] { return !recus.empty(); }));
    EXPECT_EQ(recus[0].Ident, 77);
    EXPECT_EQ(recus[0].Autorisations, 0x402);
    EXPECT_EQ(recus[0].Donnees, donnees);

    // And the other way: the client's network order reaches the peer as
    // sub-header then data, uncompressed.
    Octets envoi = tests::Motif(64, 4);
    FClient.EnvoyerOrdreReseau(77, 0x400, envoi);
    TypeOrdreTcp ordre;
    ASSERT_TRUE(FPair.LireOrdre(ordre));
    TypeIdentConnexion ident = 0;
    std::int32_t autorisations = 0;
    std::span<const Octet> lues;
    ASSERT_TRUE(OrdresTcp::LireOrdreReseau(ordre.Parametres, ident, autorisations, lues));
    EXPECT_EQ(autorisations, 0x400);
    EXPECT_EQ(Octets(lues.begin(), lues.end()), tests::Motif(64, 4));
}

TEST_F(CommunicationTcpClientTest, UnEnregistrementServeurRecuVaAuGestionnaireAvecSaLecture) {
    struct Recu {
        String NomFichier;
        bool Lu;
    };
    std::vector<Recu> recus;
    FClient.OnReceptionHostServeur = [&](TypeIdentConnexion AIdent, const sockaddr_in&,
                                         TEnvoiHostServeur& AHost, bool ALu) {
        EXPECT_EQ(AIdent, 3);
        recus.push_back({AHost.FNomFichier, ALu});
        return true;
    };
    Connecter();
    TEnvoiHostServeur host;
    host.FNomFichier = u"base.vx";
    ASSERT_TRUE(FPair.EnvoyerOrdre(3, CM_ENVOYER_HOST, host.Serialiser(VHS_HostServeur)));
    // A record without its required elements is passed on as unread, not
    // as a record of default fields.
    const std::string incomplet =
        "<?xml version=\"1.0\"?><Root><NomFichier>autre.vx</NomFichier></Root>";
    ASSERT_TRUE(FPair.EnvoyerOrdre(3, CM_ENVOYER_HOST, Octets(incomplet.begin(), incomplet.end())));
    ASSERT_TRUE(PomperJusqua([&] { return recus.size() == 2; }));
    EXPECT_EQ(recus[0].NomFichier, u"base.vx");
    EXPECT_TRUE(recus[0].Lu);
    EXPECT_EQ(recus[1].NomFichier, u"autre.vx");
    EXPECT_FALSE(recus[1].Lu);
    EXPECT_TRUE(FClient.Actif());
}

TEST_F(CommunicationTcpClientTest, LAdresseNeChangePasUneFoisActif) {
    Connecter();
    EXPECT_THROW(
        {
            try {
                FClient.SetPortDistant(1);
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(),
                          u"Impossible de modifier l'adresse après avoir activé la communication");
                throw;
            }
        },
        Exception);
    EXPECT_THROW(FClient.SetAdresseDistant(u"10.0.0.1"), Exception);
    EXPECT_EQ(FClient.PortDistant(), FPair.Port);
    ASSERT_TRUE(FClient.Desactiver(MDA_Aucun));
    FClient.SetPortDistant(1);
    EXPECT_EQ(FClient.PortDistant(), 1);
}

TEST_F(CommunicationTcpClientTest, EnvoyerSansConnexionEstUneErreur) {
    EXPECT_THROW(FClient.EnvoyerOrdre(0, ORDRE_HEARTBEAT), EConnexionTcpNonEtablie);
    ASSERT_TRUE(FClient.Activer());
    // Connecting, not yet connected.
    EXPECT_THROW(FClient.EnvoyerOrdre(0, ORDRE_HEARTBEAT), EConnexionTcpNonEtablie);
}

TEST_F(CommunicationTcpClientTest, LaFermetureParLePairDesactiveEtLeDit) {
    String nomCanal = u"?";
    FClient.SurDeconnexion = [&](TCommunicationTcp&, TypeIdentConnexion, TypeIdentConnexion,
                                 const String& ANom) { nomCanal = ANom; };
    Connecter();
    ASSERT_TRUE(FPair.EnvoyerOrdre(12, CM_ENVOYER_IDENT_CONNEXION, Idents(0, 12, 0, 0)));
    ASSERT_TRUE(PomperJusqua([&] { return FClient.IdentConnexionDirecte() == 12; }));
    FPair.FermerClient();
    ASSERT_TRUE(PomperJusqua([&] { return !FClient.Actif(); }));
    EXPECT_FALSE(FClient.Connecte());
    EXPECT_NE(nomCanal.find(u"#12"), String::npos);
}

TEST_F(CommunicationTcpClientTest, LesTaillesDuFichierDeConfigurationSAppliquent) {
    tests::TDossierTemporaire dossier;
    const String chemin = Utf8VersUtf16(dossier.Chemin().string());
    const auto reception = [&](const char* AContenu, bool ASource) {
        if (AContenu) dossier.Ecrire("ConfigReseau.ini", AContenu);
        if (ASource) DefinirSourceDossierDonneesReseau([chemin] { return chemin; });
        TPairBrut pair;
        TCommunicationTcpClient client(&FGestionnaire);
        client.SetPortDistant(pair.Port);
        EXPECT_TRUE(client.Activer());
        EXPECT_TRUE(pair.Accepter());
        EXPECT_TRUE(PomperJusqua([&] { return client.Connecte(); }));
        DefinirSourceDossierDonneesReseau(nullptr);
        int r = 0;
        int e = 0;
        client.GetTailleBuffersSocket(r, e);
        return r;
    };
    // The system doubles the size asked for its own bookkeeping.
    EXPECT_EQ(reception("[general]\nrcvbuf=1\n[Sockets]\n; commentaire\n RcvBuf = 64 \n", true),
              2 * 65536);
    EXPECT_EQ(reception("[sockets]\nrcvbuf=100\nsndbuf=x\n", true), 2 * 102400);
    // Without the file (or without a data folder), the system's default.
    const int parDefaut = reception(nullptr, false);
    EXPECT_NE(parDefaut, 2 * 102400);
    std::filesystem::remove(dossier / "ConfigReseau.ini");
    EXPECT_EQ(reception(nullptr, true), parDefaut);
}

TEST_F(CommunicationTcpClientTest, UnGrosPaquetSeTermineParLesEvenementsDEcritureSansMelange) {
    Connecter();
    // Incompressible, far larger than the socket takes at once while the
    // peer does not read.
    const Octets gros = tests::Motif(8 << 20, 9);
    std::vector<Octets> pieces{gros};
    FClient.EnvoyerOrdre(1, CM_ENVOYER_HOST, pieces);
    FClient.EnvoyerOrdre(1, ORDRE_HEARTBEAT);
    TypeOrdreTcp ordre;
    tests::TReglageTemporaire<std::uint32_t> plafond(DefinirTailleOrdreTcpMax, TailleOrdreTcpMax(),
                                                     16u << 20);
    ASSERT_TRUE(FPair.LireOrdre(ordre, 20000));
    EXPECT_EQ(ordre.OrdreId, CM_ENVOYER_HOST);
    EXPECT_EQ(ordre.Parametres, gros);
    ASSERT_TRUE(FPair.LireOrdre(ordre));
    EXPECT_EQ(ordre.OrdreId, ORDRE_HEARTBEAT);
    EXPECT_TRUE(FClient.Actif());
}

TEST_F(CommunicationTcpClientTest, UnHeartbeatPartUneMinuteApresLaDerniereEcriture) {
    tests::TTickCountManuel horloge;
    FClient.SetKeepAlive(true);
    Connecter();
    ASSERT_TRUE(FPair.EnvoyerOrdre(5, CM_ENVOYER_IDENT_CONNEXION, Idents(0, 5, 0, 0)));
    TypeOrdreTcp ordre;
    ASSERT_TRUE(FPair.LireOrdre(ordre));
    ASSERT_EQ(ordre.OrdreId, CM_ENVOYER_HOST);
    // The host record was the last write: nothing before a minute.
    horloge.Avancer(59999);
    EXPECT_FALSE(FPair.LireOrdre(ordre, 100));
    horloge.Avancer(1);
    ASSERT_TRUE(FPair.LireOrdre(ordre));
    EXPECT_EQ(ordre.OrdreId, ORDRE_HEARTBEAT);
    EXPECT_EQ(ordre.IdentConnexion, 5);
    EXPECT_TRUE(ordre.Parametres.empty());
    // Without KeepAlive, none.
    FClient.SetKeepAlive(false);
    FClient.EnvoyerOrdre(5, ORDRE_HEARTBEAT);
    ASSERT_TRUE(FPair.LireOrdre(ordre));
    horloge.Avancer(120000);
    EXPECT_FALSE(FPair.LireOrdre(ordre, 100));
}

TEST_F(CommunicationTcpClientTest, UnNomDHoteEstResolu) {
    FClient.Desactiver(MDA_Aucun);
    FClient.SetAdresseDistant(u"localhost");
    Connecter();
    EXPECT_NE(FClient.GetInfoConnexion().find(u"127.0.0.1:"), String::npos);
    FClient.Desactiver(MDA_Aucun);
    FClient.SetAdresseDistant(u"nom-inexistant.invalid");
    EXPECT_FALSE(FClient.Activer());
    EXPECT_FALSE(FClient.Actif());
}

}  // namespace
}  // namespace vx::essai
