// The peer over a communication service and its channel ends, on a real
// communication thread: the test plays the process at the other end of the
// channel on the far socket of a pair.

#include <gtest/gtest.h>

#include "foundation/core/Exception.h"
#include "invocation/abonnes/AbonneInterlocuteurVide.h"
#include "invocation/communication/ConnecteurServiceCommunication.h"
#include "invocation/communication/InterlocuteurServiceCommunication.h"
#include "invocation/communication/IntermediaireServiceCommunication.h"
#include "invocation/communication/TramesCanal.h"
#include "invocation/interlocuteur/ExceptionsInterlocuteur.h"
#include "invocation/routage/InfoConnectesPortable.h"
#include "invocation/tests/OutilsAttentes.h"
#include "invocation/tests/OutilsServiceCommunication.h"
#include "platform/octets/PetitBoutiste.h"
#include "transport/canaux/TrameFlux.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"

namespace vx::essai {
namespace {

// The peer's errors as told to its subscribers.
class TAbonneErreurs : public TAbonneInterlocuteurVide {
public:
    void SurErreur(const RefPtr<IInterlocuteur>&, const String& AMessage) override {
        Erreurs.push_back(Utf16VersUtf8(AMessage));
    }
    std::vector<std::string> Erreurs;
};

const std::string kRejet =
    "Le processus distant a rejeté la connexion (le canal de communication a été ouvert et fermé "
    "aussitôt).";
const std::string kFormat = "Les données reçues ont un format incorrect";

// One peer over a connector whose end point serves one socket; the test
// holds the far socket.
struct CotePeer {
    explicit CotePeer(TBoucleEssai& ABoucle, std::int32_t AVersion = kVersionTrameCanal) {
        tests::PaireSockets paire = tests::CreerPaire();
        Distant = std::move(paire.Pair);
        Point = Creer<tests::TPointDAttacheDonne>(std::vector<int>{paire.Nous});
        Connecteur =
            Creer<TConnecteurServiceCommunication>(Point, ABoucle.Attente(), nullptr, AVersion);
        Notices = Creer<TAbonneServiceEnregistreur>();
        Connecteur->GetAbonnes()->Abonner(static_cast<IAbonneServiceCommunication*>(Notices.get()),
                                          false);
        Peer = Creer<TInterlocuteurServiceCommunication>(
            1024, RefPtr<IConnecteurServiceCommunication>(Connecteur.get()), nullptr, false,
            nullptr, nullptr);
        Erreurs = Creer<TAbonneErreurs>();
        Peer->GetInvocateurAbonnes()->Abonner(Erreurs->CommeInterface(), false);
        Connecteur->Activer(true);
        AttendreQue(ABoucle.Attente().get(), [&] { return !Notices->Canaux.empty(); });
    }
    ~CotePeer() {
        Connecteur->Activer(false);
        Peer->SetConnecte(false);
    }

    // One whole message written by the channel end, without its stream header.
    Octets LireMessage() {
        Octets entete;
        if (!tests::LireExactement(Distant.Valeur(), entete, 16)) return {};
        const std::uint64_t longueur =
            PetitBoutiste::Lire64(entete.data() + 8) / MultiplicateurLongueurCanal();
        Octets message;
        if (!tests::LireExactement(Distant.Valeur(), message, longueur)) return {};
        return message;
    }
    void Ecrire(const Octets& AMessage) {
        ASSERT_TRUE(tests::EcrireTout(Distant.Valeur(), TrameDe(AMessage)));
    }
    // The next frame with these flags; the routing declarations the peer
    // sends meanwhile are passed over.
    TypeTrameCanal LireTrame(std::int32_t AAutorisations) {
        for (;;) {
            const Octets message = LireMessage();
            if (message.empty()) return {};
            TypeTrameCanal trame = LireTrameCanal(message, kVersionTrameCanal);
            if (trame.Autorisations == AAutorisations) return trame;
        }
    }
    bool CanalFerme() const { return Notices->AVu("fermeture"); }

    plateforme::DescripteurPossede Distant;
    RefPtr<tests::TPointDAttacheDonne> Point;
    RefPtr<TConnecteurServiceCommunication> Connecteur;
    RefPtr<TAbonneServiceEnregistreur> Notices;
    RefPtr<TInterlocuteurServiceCommunication> Peer;
    RefPtr<TAbonneErreurs> Erreurs;
};

// The routing declaration of a process whose only peer is AId, as that
// process would write it.
Octets DeclarationDistante(const TGUID& AId) {
    TypeInfoInterlocuteursConnectesPortableEtDeclarant infos;
    infos.IdInterlocuteurDeclarant = AId;
    TypeInfoInterlocuteurConnectePortable entree;
    entree.Identifiant = entree.IdCible = entree.IdInterlocuteurOrig = AId;
    infos.InfoConnectes.push_back(entree);
    TypeTrameCanal trame;
    trame.Autorisations = 0x101;
    trame.Bloc = CreerChiffreurAESParDefaut()->Chiffrer(
        EcrireBlocCanal(infos.Serialiser(), AId, GUID_INTERLOCUTEUR_ADJACENT));
    return EcrireTrameCanal(trame);
}

TEST(InterlocuteurServiceCommunicationTest, AOuvertureLePairSeDeclareSousLaCleParDefaut) {
    TBoucleEssai boucle;
    CotePeer cote(boucle);
    const Octets message = cote.LireMessage();
    const TypeTrameCanal trame = LireTrameCanal(message, kVersionTrameCanal);
    EXPECT_EQ(trame.Autorisations, 0x101);
    Octets payload;
    TGUID source, destination;
    LireBlocCanal(CreerChiffreurAESParDefaut()->Dechiffrer(trame.Bloc), payload, source,
                  destination);
    EXPECT_EQ(source, cote.Peer->GetIdentifiant());
    EXPECT_EQ(destination, GUID_INTERLOCUTEUR_ADJACENT);
    const auto infos = TypeInfoInterlocuteursConnectesPortableEtDeclarant::Deserialiser(payload);
    EXPECT_EQ(infos.IdInterlocuteurDeclarant, cote.Peer->GetIdentifiant());
}

TEST(InterlocuteurServiceCommunicationTest, UneTrameMalFormeeFermeLeCanalAvecSaRaison) {
    const Octets bonne = EcrireTrameCanal(
        {kVersionTrameCanal, 0x101, 0, 0,
         CreerChiffreurAESParDefaut()->Chiffrer(Octets(31, 0))});  // deciphers under 32 bytes
    struct Cas {
        const char* Nom;
        Octets Trame;
    };
    const std::vector<Cas> cas = {
        {"15 octets", Octets(bonne.begin(), bonne.begin() + 15)},
        {"version 3", EcrireTrameCanal({kVersionTrameCanalAncienne, 0, 0, 0, Octets(16, 0)})},
        {"longueur fausse",
         [&] {
             Octets t = bonne;
             t.push_back(1);
             return t;
         }()},
        {"bloc dechiffre trop court", bonne},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBoucleEssai boucle;
        CotePeer cote(boucle);
        cote.Ecrire(c.Trame);
        AttendreQue(boucle.Attente().get(), [&] { return cote.CanalFerme(); });
        EXPECT_TRUE(cote.Notices->AVu("erreur c " + kFormat));
        // A frame came: the connection was not refused.
        EXPECT_TRUE(cote.Erreurs->Erreurs.empty());
    }
}

TEST(InterlocuteurServiceCommunicationTest, UnCanalFermeSansTrameEstUneConnexionRejetee) {
    TBoucleEssai boucle;
    CotePeer cote(boucle);
    EXPECT_EQ(cote.Distant.Fermer(), 0u);
    AttendreQue(boucle.Attente().get(), [&] { return cote.CanalFerme(); });
    boucle.Vider();
    // Once (a failed write of the declaration may be told too).
    EXPECT_EQ(std::count(cote.Erreurs->Erreurs.begin(), cote.Erreurs->Erreurs.end(), kRejet), 1);
}

TEST(InterlocuteurServiceCommunicationTest, LeDistantDeclareEstRetireALaFermetureDuCanal) {
    TBoucleEssai boucle;
    CotePeer cote(boucle);
    const TGUID distant = NouveauGuid();
    cote.Ecrire(DeclarationDistante(distant));
    AttendreQue(boucle.Attente().get(), [&] {
        return cote.Peer->IntermediaireVers(distant).has_value() || cote.CanalFerme();
    });
    ASSERT_FALSE(cote.CanalFerme());
    RefPtr<IIntermediaireCommunication> extremite =
        Supports<IIntermediaireCommunication>(*cote.Peer->IntermediaireVers(distant));
    ASSERT_TRUE(extremite);

    // A routing message goes out under the default key, ...
    extremite->TraiterMessageRecu(nullptr, cote.Peer->GetIdentifiant(), distant, 0, AUT_ROUTAGE,
                                  {5, 6});
    const TypeTrameCanal routage = cote.LireTrame(AUT_ROUTAGE);
    Octets payload;
    TGUID source, destination;
    LireBlocCanal(CreerChiffreurAESParDefaut()->Dechiffrer(routage.Bloc), payload, source,
                  destination);
    EXPECT_EQ(payload, (Octets{5, 6}));
    // ... any other needs the key of an authenticated channel, ...
    try {
        extremite->TraiterMessageRecu(nullptr, cote.Peer->GetIdentifiant(), distant, 3, AUT_REQUETE,
                                      {1});
        ADD_FAILURE() << "sent without a key";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), String(u"Clé de chiffrement non définie."));
    }
    // ... except client/server notices to a channel, dropped.
    EXPECT_NO_THROW(extremite->TraiterMessageRecu(nullptr, cote.Peer->GetIdentifiant(), distant, 0,
                                                  AUT_NOTIFICATION_CS | AUT_DONNEES_CANAL, {1}));
    // With the key, the request leaves ciphered with it.
    const Octets cle = {1, 2, 3, 4};
    extremite->TraiterDonneesCanal(cle);
    extremite->TraiterMessageRecu(nullptr, cote.Peer->GetIdentifiant(), distant, 3, AUT_REQUETE,
                                  {7, 7, 7});
    const TypeTrameCanal requete = cote.LireTrame(AUT_REQUETE);
    LireBlocCanal(CreerChiffreurAESDepuisSecret(cle)->Dechiffrer(requete.Bloc), payload, source,
                  destination);
    EXPECT_EQ(payload, (Octets{7, 7, 7}));
    EXPECT_EQ(requete.Numero, 3u);

    // A channel signal, once written, closes the channel by agreement.
    extremite->TraiterMessageRecu(nullptr, cote.Peer->GetIdentifiant(), distant, 0,
                                  AUT_ROUTAGE | AUT_SIGNAL_CANAL, {});
    AttendreQue(boucle.Attente().get(), [&] { return cote.CanalFerme(); });
    EXPECT_TRUE(cote.Notices->AVu("erreur c Fermeture négociée du canal de communication."));
    // The peers reached through the channel are gone, and the closed end
    // refuses to send (routing withdrawals excepted).
    EXPECT_FALSE(cote.Peer->IntermediaireVers(distant).has_value());
    EXPECT_TRUE(cote.Erreurs->Erreurs.empty());
    EXPECT_THROW(extremite->TraiterMessageRecu(nullptr, cote.Peer->GetIdentifiant(), distant, 4,
                                               AUT_ROUTAGE, {}),
                 Exception);
    EXPECT_NO_THROW(extremite->TraiterMessageRecu(nullptr, cote.Peer->GetIdentifiant(), distant, 0,
                                                  AUT_RETRAIT_CONNECTES | AUT_ROUTAGE, {}));
}

}  // namespace
}  // namespace vx::essai
