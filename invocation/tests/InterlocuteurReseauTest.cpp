// The network peer and its connector over an end point whose communication
// object keeps what it is asked to send: intermediaries per announced
// connection, the ciphers of frames in both directions, the kinds of
// client the channel grants, frames bounced
// back locally, and sends on a closed connection.

#include <gtest/gtest.h>

#include "invocation/reseau/ConnecteurReseau.h"
#include "invocation/reseau/InterlocuteurReseau.h"
#include "invocation/tests/OutilsAttentes.h"
#include "invocation/tests/OutilsReseauTcp.h"
#include "invocation/trames/Autorisations.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"

namespace vx::essai {
namespace {

const TGUID kSource = Guid("{11111111-2222-3333-4444-555555555555}");
const TGUID kCible = Guid("{66666666-7777-8888-9999-AAAAAAAAAAAA}");
const Octets kSecret = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

struct MessageLivre {
    TGUID Source;
    TGUID Cible;
    std::int32_t Autorisations;
    Octets Donnees;
};

// A network peer that keeps what reaches it instead of dispatching it.
class TInterlocuteurEnregistreur : public TInterlocuteurReseau {
public:
    using TInterlocuteurReseau::TInterlocuteurReseau;
    std::vector<MessageLivre> Recus;
    void TraiterMessageRecu(IIntermediaire*, const TGUID& AIdSource, const TGUID& AIdDestination,
                            std::uint32_t, std::int32_t AAutorisations,
                            const Octets& ADonnees) override {
        Recus.push_back({AIdSource, AIdDestination, AAutorisations, ADonnees});
    }
};

struct TFermetures {
    std::vector<std::pair<TypeInformationsFermetureCanal, String>> Liste;
    void SurFermeture(TypeInformationsFermetureCanal AInfos, String AMessage) {
        Liste.push_back({AInfos, AMessage});
    }
};

class InterlocuteurReseauTest : public ::testing::Test {
protected:
    InterlocuteurReseauTest() {
        auto communication =
            std::make_unique<TCommunicationEnregistreuse>(FPoint->GetGestionnaireEvenements());
        FCommunication = communication.get();
        FPoint->SetCommunication(std::move(communication));
        FPoint->SetActif(true);
        FConnecteur = RefPtr<IConnecteurReseau>(
            Creer<TConnecteurReseau>(RefPtr<ICommuniquantReseau>(FPoint.get()), nullptr));
        FPeer = Creer<TInterlocuteurEnregistreur>(0, FConnecteur, nullptr, false, nullptr, nullptr);
        FPoint->GetGestionnaireEvenements()
            ->GetInvocateurMultipleMethode<TEvenementDeconnexionDeForce>()
            ->Abonner(TypePtrMethode<TEvenementDeconnexionDeForce>::De<&TFermetures::SurFermeture>(
                &FFermetures));
    }
    ~InterlocuteurReseauTest() override {
        if (FIntermediaire) FIntermediaire->Fermer();
        // The connections announced end: their intermediaries close.
        for (TypeIdentConnexion i : {7, 8})
            FCommunication->SurDeconnexion(*FCommunication, i, 0, u"cnx" + IntToStr(i));
        FPeer->SetConnecte(false);
    }

    RefPtr<TIntermediaireReseau> Intermediaire(TypeIdentConnexion AIdent) {
        FIntermediaire = Creer<TIntermediaireReseau>(FPeer.get(), FConnecteur, AIdent,
                                                     u"cnx" + IntToStr(AIdent));
        return FIntermediaire;
    }
    // A frame arriving on the connection, as the end point hands it out.
    String Recevoir(TypeIdentConnexion AIdent, std::int32_t AAutorisations, const Octets& AClair,
                    IChiffreur* AChiffreur) {
        const Octets donnees = AChiffreur ? AChiffreur->Chiffrer(AClair) : AClair;
        try {
            FPoint->GererOrdreReseau(
                AIdent, TrameOrdreReseau::Ecrire(kSource, kCible, 5, AAutorisations, donnees));
        } catch (const Exception& e) {
            return e.Message();
        }
        return u"";
    }

    TBoucleEssai FBoucle;
    RefPtr<TVxClientServeur> FPoint{Creer<TVxClientServeur>(TypeVersion{1})};
    TCommunicationEnregistreuse* FCommunication = nullptr;
    RefPtr<IConnecteurReseau> FConnecteur;
    RefPtr<TInterlocuteurEnregistreur> FPeer;
    RefPtr<TIntermediaireReseau> FIntermediaire;
    TFermetures FFermetures;
};

TEST_F(InterlocuteurReseauTest, UnIdentAnnonceDeuxFoisNeDonneQuUnIntermediaire) {
    auto abonnes = FPoint->GetGestionnaireEvenements()
                       ->GetInvocateurMultipleMethode<TEvenementTraiterOrdreReseau>();
    FPoint->SignalerIdentConnexion(7);
    EXPECT_EQ(abonnes->NombreAbonnes(), 1);
    FPoint->SignalerIdentConnexion(7);
    EXPECT_EQ(abonnes->NombreAbonnes(), 1);
    FPoint->SignalerIdentConnexion(8);
    EXPECT_EQ(abonnes->NombreAbonnes(), 2);
    // The intermediary declared the peer on its connection, under the
    // default key.
    ASSERT_FALSE(FCommunication->Envois.empty());
    EXPECT_EQ(FCommunication->Envois[0].Ident, 7);
    // The end of a connection closes its intermediary, and only that one.
    FCommunication->SurDeconnexion(*FCommunication, 7, 0, u"cnx7");
    EXPECT_EQ(abonnes->NombreAbonnes(), 1);
    FCommunication->SurDeconnexion(*FCommunication, 9, 0, u"cnx9");
    EXPECT_EQ(abonnes->NombreAbonnes(), 1);
}

TEST_F(InterlocuteurReseauTest, LesEnvoisSontChiffresSelonLeDrapeauEtLaCleDeSession) {
    auto intermediaire = Intermediaire(7);
    const Octets clair = {10, 20, 30};
    try {
        intermediaire->TraiterMessageRecu(nullptr, kSource, kCible, 1, 0, clair);
        ADD_FAILURE() << "no session key";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Clé de chiffrement non définie.");
    }
    EXPECT_TRUE(FCommunication->Envois.empty());

    intermediaire->TraiterMessageRecu(nullptr, kSource, kCible, 1, AUT_ROUTAGE, clair);
    ASSERT_EQ(FCommunication->Envois.size(), 1u);
    TypeTrameOrdreReseau trame;
    ASSERT_TRUE(TrameOrdreReseau::Lire(FCommunication->Envois[0].Donnees, trame));
    EXPECT_EQ(CreerChiffreurAESParDefaut()->Dechiffrer(trame.Donnees), clair);

    // Keyed, every frame goes under the session key, routing included.
    intermediaire->TraiterDonneesCanal(kSecret);
    auto session = CreerChiffreurAESSecretOptionnel(kSecret);
    intermediaire->TraiterMessageRecu(nullptr, kSource, kCible, 2, AUT_REQUETE, clair);
    intermediaire->TraiterMessageRecu(nullptr, kSource, kCible, 3, AUT_ROUTAGE | AUT_REQUETE,
                                      clair);
    ASSERT_EQ(FCommunication->Envois.size(), 3u);
    ASSERT_TRUE(TrameOrdreReseau::Lire(FCommunication->Envois[1].Donnees, trame));
    EXPECT_EQ(session->Dechiffrer(trame.Donnees), clair);
    EXPECT_EQ(trame.Autorisations, AUT_REQUETE | kAutorisationOrdreReseau);
    ASSERT_TRUE(TrameOrdreReseau::Lire(FCommunication->Envois[2].Donnees, trame));
    EXPECT_EQ(session->Dechiffrer(trame.Donnees), clair);

    // An empty secret: back to the default key for routing, nothing else.
    intermediaire->TraiterDonneesCanal({});
    intermediaire->TraiterMessageRecu(nullptr, kSource, kCible, 4, AUT_ROUTAGE, clair);
    ASSERT_EQ(FCommunication->Envois.size(), 4u);
    ASSERT_TRUE(TrameOrdreReseau::Lire(FCommunication->Envois[3].Donnees, trame));
    EXPECT_EQ(CreerChiffreurAESParDefaut()->Dechiffrer(trame.Donnees), clair);
    EXPECT_THROW(intermediaire->TraiterMessageRecu(nullptr, kSource, kCible, 5, 0, clair),
                 Exception);
}

TEST_F(InterlocuteurReseauTest, LeCanalAccordeTousLesTypesDeClientTantQuIlALaCleDeSession) {
    // Only a proof of the user gives the key: the proxies-management
    // service shows the session's services then, and only then.
    auto intermediaire = Intermediaire(7);
    EXPECT_EQ(intermediaire->GetTypesClientAutorises(), 0u);
    intermediaire->TraiterDonneesCanal(kSecret);
    EXPECT_EQ(intermediaire->GetTypesClientAutorises(), 0xFFFFFFFFu);
    intermediaire->TraiterDonneesCanal({});
    EXPECT_EQ(intermediaire->GetTypesClientAutorises(), 0u);
}

TEST_F(InterlocuteurReseauTest, UnRenvoiRevientAuPeerSansToucherAuReseau) {
    auto intermediaire = Intermediaire(7);
    intermediaire->TraiterMessageRecu(nullptr, kSource, kCible, 3, AUT_RENVOI | AUT_REPONSE,
                                      Octets{1});
    EXPECT_TRUE(FCommunication->Envois.empty());
    FBoucle.Vider();
    ASSERT_EQ(FPeer->Recus.size(), 1u);
    EXPECT_EQ(FPeer->Recus[0].Source, kCible);
    EXPECT_EQ(FPeer->Recus[0].Cible, kSource);
    EXPECT_EQ(FPeer->Recus[0].Autorisations, AUT_REPONSE);
}

TEST_F(InterlocuteurReseauTest, LaReceptionDechiffreEtRefuseCeQuiNeVaPas) {
    auto intermediaire = Intermediaire(7);
    const Octets clair = {4, 5, 6};
    auto parDefaut = CreerChiffreurAESParDefaut();
    // Another connection's frame is not this intermediary's.
    EXPECT_EQ(Recevoir(8, 0, clair, nullptr), u"Intermédiaire non trouvé !");
    // Before the session: routing under the default key is delivered; a
    // client/server notice is dropped, not delivered empty.
    EXPECT_EQ(Recevoir(7, AUT_ROUTAGE, clair, parDefaut.get()), u"");
    EXPECT_EQ(Recevoir(7, AUT_NOTIFICATION_CS, clair, parDefaut.get()), u"");
    ASSERT_EQ(FPeer->Recus.size(), 1u);
    EXPECT_EQ(FPeer->Recus[0].Donnees, clair);
    EXPECT_TRUE(FFermetures.Liste.empty());

    // Once the session has its key, routing comes under it too; a frame
    // under the default key does not decipher and closes the connection.
    intermediaire->TraiterDonneesCanal(kSecret);
    auto session = CreerChiffreurAESSecretOptionnel(kSecret);
    EXPECT_EQ(Recevoir(7, AUT_REQUETE, clair, session.get()), u"");
    EXPECT_EQ(Recevoir(7, AUT_ROUTAGE, clair, session.get()), u"");
    ASSERT_EQ(FPeer->Recus.size(), 3u);
    EXPECT_EQ(FPeer->Recus[2].Donnees, clair);
    EXPECT_TRUE(FFermetures.Liste.empty());
    EXPECT_EQ(Recevoir(7, AUT_ROUTAGE, clair, parDefaut.get()), u"");
    EXPECT_EQ(FPeer->Recus.size(), 3u);
    ASSERT_EQ(FFermetures.Liste.size(), 1u);
    EXPECT_TRUE(FFermetures.Liste[0].first.EstVide());
    EXPECT_TRUE(intermediaire->EstFerme());
    EXPECT_EQ(Recevoir(7, AUT_REQUETE, clair, session.get()), u"Intermédiaire non trouvé !");
}

TEST_F(InterlocuteurReseauTest, SansCleUneTrameOrdinaireFermeLaConnexion) {
    auto intermediaire = Intermediaire(7);
    EXPECT_EQ(Recevoir(7, AUT_REQUETE, Octets{1}, nullptr), u"");
    ASSERT_EQ(FFermetures.Liste.size(), 1u);
    EXPECT_EQ(FFermetures.Liste[0].second, u"Clé de chiffrement non définie.");
    EXPECT_TRUE(intermediaire->EstFerme());
    EXPECT_TRUE(FPeer->Recus.empty());
}

TEST_F(InterlocuteurReseauTest, LeConnecteurRefuseLEnvoiSurConnexionClose) {
    FPoint->SetActif(false);
    const struct {
        std::int32_t Autorisations;
        bool Refuse;
    } cas[] = {{0, true}, {AUT_REQUETE, true}, {AUT_NOTIFICATION_CS, false}, {AUT_RAPPEL, false}};
    for (const auto& c : cas) {
        try {
            FConnecteur->Envoyer(7, kSource, kCible, 1, c.Autorisations, Octets{1});
            EXPECT_FALSE(c.Refuse) << c.Autorisations;
        } catch (const EAbort& e) {
            EXPECT_TRUE(c.Refuse) << c.Autorisations;
            EXPECT_EQ(e.Message(), u"Tentative d'envoi sur connexion close");
        }
    }
    EXPECT_TRUE(FCommunication->Envois.empty());
    FPoint->SetActif(true);
    FConnecteur->Envoyer(7, kSource, kCible, 1, 0, Octets{1});
    EXPECT_EQ(FCommunication->Envois.size(), 1u);
}

}  // namespace
}  // namespace vx::essai
