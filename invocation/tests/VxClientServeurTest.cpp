// The client/server end point over a communication object that keeps what
// it is asked to send: frames of network orders, their checks and their
// dispatch, activation events and the grading of a server's host record.

#include <gtest/gtest.h>

#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Utf.h"
#include "invocation/reseau/CommunicationTcpClient.h"
#include "invocation/reseau/VxClientServeur.h"
#include "invocation/tests/OutilsAttentes.h"
#include "invocation/tests/OutilsReseauTcp.h"

namespace vx::essai {
namespace {

const TGUID kSource = Guid("{11111111-2222-3333-4444-555555555555}");
const TGUID kCible = Guid("{66666666-7777-8888-9999-AAAAAAAAAAAA}");

struct TAbonnes {
    std::vector<std::string> Journal;
    TypeIdentConnexion IdentServi = 7;
    std::vector<Octets> Donnees;
    std::vector<std::int32_t> Autorisations;
    bool Veto = false;

    void SurOrdre(TypeIdentConnexion AIdent, TGUID ASource, TGUID ACible, std::int32_t AEchange,
                  std::int32_t AAutorisations, Octets ADonnees, bool* ATraite) {
        // Returning with *ATraite untouched tells the end point that nobody took the order. That
        // is how frames for connection 8 reach the not-found case, while those for connection 7
        // are served.
        if (AIdent != IdentServi) return;
        EXPECT_EQ(ASource, kSource);
        EXPECT_EQ(ACible, kCible);
        EXPECT_EQ(AEchange, 99);
        Autorisations.push_back(AAutorisations);
        Donnees.push_back(std::move(ADonnees));
        *ATraite = true;
    }
    void SurChangement(TypeGenreEvenementChangementActivation AGenre, bool AAvant, bool AApres) {
        // The two digits give the state before and after: "pre 01" is an activation about to
        // happen, "post 10" a finished deactivation.
        Journal.push_back(std::string(AGenre == ECA_Pre ? "pre " : "post ") + (AAvant ? "1" : "0") +
                          (AApres ? "1" : "0"));
    }
    void SurQuery(TypeContexteActivation) {
        Journal.push_back("query");
        if (Veto) throw Exception(u"refusé");
    }
    void SurIdent(TypeIdentConnexion AIdent, String AInfo) {
        Journal.push_back("ident " + std::to_string(AIdent) + " " + Utf16VersUtf8(AInfo));
    }
};

class VxClientServeurTest : public ::testing::Test {
protected:
    VxClientServeurTest() {
        auto communication =
            std::make_unique<TCommunicationEnregistreuse>(FPoint->GetGestionnaireEvenements());
        // Ownership moves to the end point on the next line, so the raw pointer has to be taken
        // first. It stays usable only while FPoint keeps this communication.
        FCommunication = communication.get();
        FPoint->SetCommunication(std::move(communication));
        FPoint->SetGenreProduit(PZX_OV);
        auto* g = FPoint->GetGestionnaireEvenements();
        g->GetInvocateurMultipleMethode<TEvenementTraiterOrdreReseau>()->Abonner(
            TypePtrMethode<TEvenementTraiterOrdreReseau>::De<&TAbonnes::SurOrdre>(&FAbonnes));
        g->GetInvocateurMultipleMethode<TEvenementChangementActivation>()->Abonner(
            TypePtrMethode<TEvenementChangementActivation>::De<&TAbonnes::SurChangement>(
                &FAbonnes));
        g->GetInvocateurMultipleMethode<TEvenementQueryActivation>()->Abonner(
            TypePtrMethode<TEvenementQueryActivation>::De<&TAbonnes::SurQuery>(&FAbonnes));
        g->GetInvocateurMultipleMethode<TEvenementIdentConnexionAttribueEtPropage>()->Abonner(
            TypePtrMethode<TEvenementIdentConnexionAttribueEtPropage>::De<&TAbonnes::SurIdent>(
                &FAbonnes));
    }

    // Turns the outcome of GererOrdreReseau into a value: the exception's message, or an empty
    // string when the frame raised none. Exceptions of unrelated types pass through and fail the
    // test.
    String Erreur(TypeIdentConnexion AIdent, const Octets& ATrame) {
        try {
            FPoint->GererOrdreReseau(AIdent, ATrame);
        } catch (const Exception& e) {
            return e.Message();
        }
        return u"";
    }

    TBoucleEssai FBoucle;
    // Declared before FPoint so that it is destroyed after it: the subscriptions made in the
    // constructor hold this object's address.
    TAbonnes FAbonnes;
    RefPtr<TVxClientServeur> FPoint{Creer<TVxClientServeur>(TypeVersion{2024, 1, 3, 1})};
    TCommunicationEnregistreuse* FCommunication = nullptr;
};

TEST_F(VxClientServeurTest, LesTramesSontVerifieesPuisDonneesALeurIntermediaire) {
    const Octets vide = TrameOrdreReseau::Ecrire(kSource, kCible, 99, 0, {});
    // 44 bytes is a frame without data: two GUIDs of 16 bytes, then three 32-bit integers for the
    // exchange, the flags and the data length.
    ASSERT_EQ(vide.size(), 44u);
    EXPECT_EQ(Erreur(7, vide), u"");
    ASSERT_EQ(FAbonnes.Donnees.size(), 1u);
    EXPECT_TRUE(FAbonnes.Donnees[0].empty());

    const Octets donnees = {1, 2, 3, 4, 5};
    EXPECT_EQ(Erreur(7, TrameOrdreReseau::Ecrire(kSource, kCible, 99, 0, donnees)), u"");
    EXPECT_EQ(FAbonnes.Donnees.back(), donnees);

    // Three ways to break the exact length: 45 bytes where 44 are announced, 43 bytes that cut the
    // header short, and 49 bytes whose length field, at offset 40, no longer matches the 5 data
    // bytes.
    Octets troplongue = vide;
    troplongue.push_back(0);
    Octets courte(vide.begin(), vide.begin() + 43);
    Octets longueurFausse = TrameOrdreReseau::Ecrire(kSource, kCible, 99, 0, donnees);
    longueurFausse[40] = 4;
    for (const Octets* t : {&troplongue, &courte, &longueurFausse})
        EXPECT_EQ(Erreur(7, *t), u"Format de flux incorrect") << t->size();

    // Nobody serves connection 8, unless the frame says it may be lost.
    EXPECT_EQ(Erreur(8, vide), u"Intermédiaire non trouvé !");
    EXPECT_EQ(Erreur(8, TrameOrdreReseau::Ecrire(kSource, kCible, 99, 2, {})), u"");
    EXPECT_EQ(FAbonnes.Donnees.size(), 2u);
}

TEST_F(VxClientServeurTest, LeDrapeau0x400DUneTrameRecueNeVaPasAuxAbonnes) {
    // The request's own flags reach the peer, which compares them with the
    // service's description: the network order's mark is not among them.
    EXPECT_EQ(Erreur(7, TrameOrdreReseau::Ecrire(kSource, kCible, 99, 0x8512, {})), u"");
    // 0x8512 without 0x400 is 0x8112. The bits 0x8000, 0x100, 0x10 and 0x2 come through unchanged,
    // and 0x2 does not keep the order from being delivered.
    EXPECT_EQ(FAbonnes.Autorisations, std::vector<std::int32_t>{0x8112});
}

TEST_F(VxClientServeurTest, UneTrameEnvoyeePorteLeDrapeau0x400) {
    const Octets donnees = {9, 8, 7};
    FPoint->EnvoyerOrdreReseau(5, kSource, kCible, 99, 0x12, donnees);
    ASSERT_EQ(FCommunication->Envois.size(), 1u);
    const auto& envoi = FCommunication->Envois[0];
    EXPECT_EQ(envoi.Ident, 5);
    // 0x12 with 0x400 added gives 0x412. The mark has to appear twice: in the flags handed to the
    // communication and, below, in the frame itself.
    EXPECT_EQ(envoi.Autorisations, 0x412);
    TypeTrameOrdreReseau trame;
    ASSERT_TRUE(TrameOrdreReseau::Lire(envoi.Donnees, trame));
    EXPECT_EQ(trame.IdSource, kSource);
    EXPECT_EQ(trame.IdCible, kCible);
    EXPECT_EQ(trame.IdEchange, 99);
    EXPECT_EQ(trame.Autorisations, 0x412);
    EXPECT_EQ(trame.Donnees, donnees);
}

TEST_F(VxClientServeurTest, ActivationEvenementsEtVeto) {
    FPoint->SetActif(true);
    EXPECT_TRUE(FPoint->EstActif());
    // The query comes between the two change events, so a subscriber to the first one hears of an
    // activation that may still be refused.
    EXPECT_EQ(FAbonnes.Journal, (std::vector<std::string>{"pre 01", "query", "post 01"}));
    FAbonnes.Journal.clear();
    // Setting the state it already has raises none of the journalled events.
    FPoint->SetActif(true);
    EXPECT_TRUE(FAbonnes.Journal.empty());

    FPoint->SetActif(false);
    EXPECT_FALSE(FPoint->EstActif());
    // There is no query on the way down, so SurQuery gets no chance to veto a deactivation.
    EXPECT_EQ(FAbonnes.Journal, (std::vector<std::string>{"pre 10", "post 10"}));

    // A veto stops the activation and reaches the caller; forcing skips it.
    FAbonnes.Journal.clear();
    FAbonnes.Veto = true;
    EXPECT_THROW(FPoint->SetActif(true), Exception);
    EXPECT_FALSE(FPoint->EstActif());
    // Veto is still true here, so the success comes from the second argument and not from a
    // subscriber that now agrees.
    FPoint->Activer(TypeContexteActivation{}, true);
    EXPECT_TRUE(FPoint->EstActif());
}

TEST_F(VxClientServeurTest, UnIdentPropreEstAnnonceAvecSaDescription) {
    // The first argument tells the two cases apart: 0 for the end point's own connection, 4 for a
    // relayed one. Only 31 may reach the journal.
    FCommunication->Prete(0, 31);
    FCommunication->Prete(4, 32);  // a relayed client's: not announced without a relay
    EXPECT_EQ(FAbonnes.Journal, (std::vector<std::string>{"ident 31 cnx31"}));
}

TEST_F(VxClientServeurTest, NotationDuServeurSansGestionnaire) {
    // Measured against the fixture's 2024.1.3.1, a higher fourth part (7) only offers an update,
    // while a higher third part (4) demands one and counts as incompatible. Another product is
    // incompatible even at the same version.
    const struct {
        TypeProduitVelmont Produit;
        TypeVersion Version;
        TypeCompatibiliteApplications Resultat;
        bool Incompatible;
    } cas[] = {
        {PZX_OV, {2024, 1, 3, 1}, CA_MiseAJourInutile, false},
        {PZX_OV, {2024, 1, 3, 7}, CA_MiseAJourPossible, false},
        {PZX_OV, {2024, 1, 4, 1}, CA_MiseAJourObligatoire, true},
        {PZX_AGENDA, {2024, 1, 3, 1}, CA_ApplicationsIncompatibles, true},
    };
    for (const auto& c : cas) {
        TEnvoiHostServeur host;
        host.FGenreProduit = c.Produit;
        host.FVersion = c.Version;
        bool incompatible = false;
        EXPECT_EQ(FPoint->VerifierHostServeur(host, incompatible), c.Resultat);
        EXPECT_EQ(incompatible, c.Incompatible);
    }
}

// Keeps the kind and code of both error events in the same shape, so that one expected list serves
// for both. The low-level event's two strings are dropped.
struct TErreursSocket {
    std::vector<std::pair<TErrorEvent, int>> BasNiveau;
    std::vector<std::pair<TErrorEvent, int>> Erreurs;
    void SurBasNiveau(TErrorEvent AGenre, int ACode, String, String) {
        BasNiveau.push_back({AGenre, ACode});
    }
    void SurErreur(TErrorEvent AGenre, int ACode) { Erreurs.push_back({AGenre, ACode}); }
};

TEST(VxClientServeurReseau, UneConnexionRefuseeDevientLesDeuxEvenementsDErreur) {
    TBoucleEssai boucle;
    RefPtr<TVxClientServeur> point(Creer<TVxClientServeur>(TypeVersion{1}));
    auto client = std::make_unique<TCommunicationTcpClient>(point->GetGestionnaireEvenements());
    TCommunicationTcpClient* brut = client.get();
    point->SetCommunication(std::move(client));
    TErreursSocket erreurs;
    auto* g = point->GetGestionnaireEvenements();
    g->GetInvocateurMultipleMethode<TEvenementErreurSocketTCPBasNiveau>()->Abonner(
        TypePtrMethode<TEvenementErreurSocketTCPBasNiveau>::De<&TErreursSocket::SurBasNiveau>(
            &erreurs));
    g->GetInvocateurMultipleMethode<TEvenementErreurSocketTCP>()->Abonner(
        TypePtrMethode<TEvenementErreurSocketTCP>::De<&TErreursSocket::SurErreur>(&erreurs));
    // A port nothing listens on: the one a closed listener had.
    std::uint16_t port = 0;
    {
        TPairBrut pair;
        port = pair.Port;
    }
    point->SetPortDistant(port);
    // The refusal is not expected from this call itself: it arrives as events while the loop runs,
    // which is why the test pumps before it checks.
    point->SetActif(true);
    // Waits on the higher-level event alone, so the low-level one must have been recorded by the
    // time it arrives. A timeout ends the test here.
    ASSERT_TRUE(PomperJusqua([&] { return !erreurs.Erreurs.empty(); }));
    using Erreurs = std::vector<std::pair<TErrorEvent, int>>;
    // 10061 is Winsock's code for a refused connection. Each list must hold exactly one entry, so
    // a repeated report fails too.
    const Erreurs attendu{{eeConnect, 10061}};
    EXPECT_EQ(erreurs.BasNiveau, attendu);
    EXPECT_EQ(erreurs.Erreurs, attendu);
    EXPECT_EQ(brut->CodeErreur(), 10061);
    EXPECT_FALSE(brut->Connecte());
    // The attempt is over: the end point is inactive again and may retry.
    EXPECT_FALSE(point->EstActif());
}

}  // namespace
}  // namespace vx::essai
