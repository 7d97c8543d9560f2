// Exchanges between peers: frames received from a channel, responses that
// are due or not, routing failures answered to their source, interrupted
// waits, callbacks, blocks, channel data and the end of a connection.

#include <gtest/gtest.h>

#include "invocation/erreurs/ExceptionReponse.h"
#include "invocation/interlocuteur/ExceptionsInterlocuteur.h"
#include "invocation/tests/OutilsAppels.h"
#include "invocation/tests/OutilsInterlocuteurs.h"
#include "invocation/tests/OutilsProxies.h"
#include "invocation/trames/TramesEchange.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

using essai::DeuxProcessus;
using essai::MessageRecu;
using essai::TAbonneReponseEssai;

constexpr std::int32_t IndiceRien = 5;
constexpr std::int32_t IndiceEchanger = 4;

// A and B joined by a channel; B serves IServiceAppels. Requests are put on
// the channel from A's side as if A's process sent them.
struct Serveur : DeuxProcessus {
    RefPtr<essai::TServiceAppels> Service = Creer<essai::TServiceAppels>();

    Serveur() {
        B->GetListeProxies().AjouterProxy(essai::ProxyServeur(
            TypeInfo_IServiceAppels(), RefPtr<IInterface>(Service->CommeInterface())));
    }
    ~Serveur() { B->GetListeProxies().Vider(); }

    void Envoyer(const TGUID& ASource, const TGUID& ADestination, std::uint32_t ANumero,
                 std::int32_t AAutorisations, const Octets& ADonnees) {
        C.CoteA->Injecter(ASource, ADestination, ANumero, AAutorisations, ADonnees);
    }
    void EnvoyerRien(std::uint32_t ANumero, std::int32_t AAutorisations = 0) {
        Envoyer(RB->GetIdentifiant(), B->GetIdentifiant(), ANumero, AUT_REQUETE | AAutorisations,
                EcrireTrameRequete({IServiceAppels::IID, IndiceRien, {}, {}}));
    }
    // The responses B sent back through its end of the channel.
    std::vector<MessageRecu> Reponses() const {
        std::vector<MessageRecu> r;
        for (const MessageRecu& m : C.CoteB->Envoyes)
            if ((m.Autorisations & AUT_REPONSE) != 0) r.push_back(m);
        return r;
    }
};

// Class and message of the exception a response carries.
std::string ExceptionDe(const MessageRecu& AReponse) {
    const TypeTrameReponse r = LireTrameReponse(AReponse.Donnees);
    if (!r.EstException()) return "(result)";
    Possede<EExceptionSerialisable> e = DeserialiserExceptionReponse(r.Donnees);
    return Utf16VersUtf8(e->ClassType().Nom) + ": " + Utf16VersUtf8(e->Message());
}

std::string Braces(const TGUID& AId) {
    return Utf16VersUtf8(GuidEnTexte(AId));
}

TEST(EchangesInterlocuteurs, UneRequeteDeVingtHuitOctetsSExecuteEtSaReponseRevient) {
    Serveur s;
    s.EnvoyerRien(7);
    EXPECT_EQ(s.Service->NombreRien, 1);
    const auto reponses = s.Reponses();
    ASSERT_EQ(reponses.size(), 1u);
    EXPECT_EQ(reponses[0].Source, s.B->GetIdentifiant());
    EXPECT_EQ(reponses[0].Destination, s.RB->GetIdentifiant());
    EXPECT_EQ(reponses[0].Numero, 7u);
    EXPECT_EQ(reponses[0].Autorisations, AUT_RECU | AUT_REPONSE);
    EXPECT_EQ(ExceptionDe(reponses[0]), "(result)");
}

TEST(EchangesInterlocuteurs, SansNumeroOuSansReponseDemandeeRienNeRevientMemeSurErreur) {
    struct Cas {
        std::uint32_t Numero;
        std::int32_t Autorisations;
        bool Leve;
        std::size_t Reponses;
    };
    for (const Cas& c : {Cas{0, 0, false, 0}, Cas{0, 0, true, 0}, Cas{7, AUT_SANS_REPONSE, true, 0},
                         Cas{7, AUT_SANS_REPONSE, false, 0}, Cas{7, 0, true, 1}}) {
        SCOPED_TRACE(testing::Message() << c.Numero << " " << c.Autorisations << " " << c.Leve);
        Serveur s;
        s.Service->RienLeve = c.Leve;
        s.EnvoyerRien(c.Numero, c.Autorisations);
        const auto reponses = s.Reponses();
        ASSERT_EQ(reponses.size(), c.Reponses);
        if (c.Reponses) {
            EXPECT_EQ(ExceptionDe(reponses[0]), "EExceptionRendueSerialisable: Rien a échoué");
        }
    }
}

TEST(EchangesInterlocuteurs, LesTramesMalFormeesSontRefuseesAvecLeTexteDeLeurGenre) {
    Serveur s;
    const String requete = u"La requête a un format incorrect.";
    const String reponse = u"La réponse a un format incorrect.";
    Octets valide = EcrireTrameRequete({IServiceAppels::IID, IndiceRien, {}, {}});
    Octets courte(valide.begin(), valide.end() - 1);
    Octets longue = valide;
    longue.push_back(0);
    Octets annoncee = valide;
    annoncee[20] = 1;  // P = 1 with no byte after the header
    struct Cas {
        std::int32_t Autorisations;
        Octets Donnees;
        String Message;
    };
    for (const Cas& c :
         {Cas{AUT_REQUETE, courte, requete}, Cas{AUT_REQUETE, longue, requete},
          Cas{AUT_REQUETE, annoncee, requete}, Cas{AUT_REPONSE, Octets(4), reponse},
          Cas{AUT_SIGNAL_CANAL, Octets(15), reponse}, Cas{AUT_SIGNAL_CANAL, Octets(17), reponse},
          Cas{AUT_DONNEES_CANAL, Octets(19), reponse}, Cas{0x10000, {}, requete}}) {
        SCOPED_TRACE(c.Donnees.size());
        tests::AttendreErreur<EExceptionSerialisable>(
            [&] {
                s.Envoyer(s.RB->GetIdentifiant(), s.B->GetIdentifiant(), 7, c.Autorisations,
                          c.Donnees);
            },
            c.Message);
    }
    EXPECT_EQ(s.Service->NombreRien, 0);
}

TEST(EchangesInterlocuteurs, UneDestinationInconnueEstSignaleeALaSourceQuandElleAttend) {
    Serveur s;
    const TGUID inconnue = NouveauGuid();
    const Octets rien = EcrireTrameRequete({IServiceAppels::IID, IndiceRien, {}, {}});
    s.Envoyer(s.RB->GetIdentifiant(), inconnue, 0, AUT_REQUETE, rien);
    EXPECT_TRUE(s.Reponses().empty());
    s.Envoyer(s.RB->GetIdentifiant(), inconnue, 9, AUT_REQUETE, rien);
    const auto reponses = s.Reponses();
    ASSERT_EQ(reponses.size(), 1u);
    EXPECT_EQ(reponses[0].Source, inconnue);
    EXPECT_EQ(reponses[0].Destination, s.RB->GetIdentifiant());
    EXPECT_EQ(ExceptionDe(reponses[0]),
              "ERoutageImpossibleSilencieux: Routage impossible vers " + Braces(inconnue));
}

TEST(EchangesInterlocuteurs, UneSourceInconnueEstRepondueParLIntermediaireDArrivee) {
    Serveur s;
    const TGUID inconnue = NouveauGuid();
    const Octets rien = EcrireTrameRequete({IServiceAppels::IID, IndiceRien, {}, {}});
    s.Envoyer(inconnue, s.B->GetIdentifiant(), 0, AUT_REQUETE, rien);
    EXPECT_TRUE(s.Reponses().empty());
    s.Envoyer(inconnue, s.B->GetIdentifiant(), 9, AUT_REQUETE, rien);
    EXPECT_EQ(s.Service->NombreRien, 0);
    const auto reponses = s.Reponses();
    ASSERT_EQ(reponses.size(), 1u);
    EXPECT_EQ(reponses[0].Source, s.B->GetIdentifiant());
    EXPECT_EQ(reponses[0].Destination, inconnue);
    EXPECT_EQ(reponses[0].Autorisations, AUT_REPONSE);
    EXPECT_EQ(ExceptionDe(reponses[0]),
              "ERoutageImpossibleSilencieux: Routage impossible depuis " + Braces(inconnue));
}

TEST(EchangesInterlocuteurs, UneSourceBloqueeRecoitLaRaisonDuBlocage) {
    Serveur s;
    s.B->BloquerInterlocuteur(s.RB->GetIdentifiant(), 0, u"Trop de tentatives");
    s.B->BloquerInterlocuteur(s.RB->GetIdentifiant(), 5, u"Bloqué pour cinq minutes");
    s.EnvoyerRien(3);
    EXPECT_EQ(s.Service->NombreRien, 0);
    const auto reponses = s.Reponses();
    ASSERT_EQ(reponses.size(), 1u);
    EXPECT_EQ(ExceptionDe(reponses[0]), "EExceptionRendueSerialisable: Bloqué pour cinq minutes");
}

TEST(EchangesInterlocuteurs, UnBlocageSansFinDureJusquAuDepartDeSaSource) {
    Serveur s;
    s.B->BloquerInterlocuteur(s.RB->GetIdentifiant(), 0, u"Bloqué");
    s.EnvoyerRien(3);
    EXPECT_EQ(s.Service->NombreRien, 0);
    // rb leaves B's table and comes back: the block is forgotten.
    const TypeInfoInterlocuteursConnectes rb = {{s.RB->GetIdentifiant(), s.B, TGUID{}, {}, false}};
    s.B->RetirerInterlocuteursConnectes(rb, s.C.CoteB.get());
    s.B->AjouterInterlocuteursConnectes(rb, s.C.CoteB.get(), false);
    s.EnvoyerRien(4);
    EXPECT_EQ(s.Service->NombreRien, 1);
}

TEST(EchangesInterlocuteurs, UneAttenteInterrompueRevientParLaRouteDeLAppel) {
    Serveur s;
    RefPtr<TAbonneReponseEssai> abonne = Creer<TAbonneReponseEssai>();
    auto* rb = static_cast<TInterlocuteur*>(s.RB.get());
    const std::int32_t numero = rb->GetGestionnaireReponses()->Abonner(
        abonne, rb->ProvenanceAttendue(s.B->GetIdentifiant()));
    rb->InterrompreAttente(rb->GetIdentifiant(), s.B->GetIdentifiant(),
                           static_cast<std::uint32_t>(numero), 0, u"Délai dépassé");
    // B received it flagged AUT_RENVOI and sent it back.
    ASSERT_EQ(s.Reponses().size(), 1u);
    EXPECT_EQ(s.Reponses()[0].Autorisations & AUT_RENVOI, 0);
    EXPECT_TRUE(abonne->Fini);
    tests::AttendreErreur<EInterruptionAttenteReponse>(
        [&] { std::rethrow_exception(abonne->Erreur); }, u"Délai dépassé");
}

TEST(EchangesInterlocuteurs, UnRappelGardeLAbonnementEtLeRappelDeFinLeTermine) {
    Serveur s;
    RefPtr<TAbonneReponseEssai> abonne = Creer<TAbonneReponseEssai>();
    auto* rb = static_cast<TInterlocuteur*>(s.RB.get());
    const auto numero = static_cast<std::uint32_t>(rb->GetGestionnaireReponses()->Abonner(
        abonne, rb->ProvenanceAttendue(s.B->GetIdentifiant())));
    const std::int32_t rappel = AUT_RAPPEL | AUT_SANS_REPONSE;
    s.B->TransmettreRequete(s.B->GetIdentifiant(), rb->GetIdentifiant(), numero, rappel,
                            IServiceAppels::IID, IndiceEchanger, Octets{1, 2}, {});
    EXPECT_EQ(abonne->Donnees, (Octets{1, 2}));
    EXPECT_FALSE(abonne->Fini);
    s.B->TransmettreRequete(s.B->GetIdentifiant(), rb->GetIdentifiant(), numero, rappel, TGUID{},
                            IndiceMethodeResultat, {}, {});
    EXPECT_TRUE(abonne->Fini);
    EXPECT_FALSE(abonne->Interrompu);
}

TEST(EchangesInterlocuteurs, LaDeconnexionTermineChaqueAttente) {
    Serveur s;
    std::vector<RefPtr<TAbonneReponseEssai>> abonnes;
    for (int i = 0; i < 3; ++i) {
        abonnes.push_back(Creer<TAbonneReponseEssai>());
        s.A->GetGestionnaireReponses()->Abonner(abonnes.back());
    }
    s.A->SetConnecte(false);
    for (const auto& abonne : abonnes) {
        EXPECT_TRUE(abonne->Fini);
        EXPECT_TRUE(abonne->Interrompu);
        EXPECT_EQ(abonne->Message, u"Le canal de communication a été fermé.");
    }
    EXPECT_FALSE(s.RB->EstConnecte());
    tests::AttendreErreur<Exception>([&] { s.A->TransmettreRequete({}, {}, 0, 0, {}, 0, {}, {}); },
                                     u"Le canal de communication a été fermé.");
}

TEST(EchangesInterlocuteurs, LesDonneesDeCanalVontALExtremiteDuCanal) {
    Serveur s;
    s.A->TransmettreDonneesAdressees(s.A->GetIdentifiant(), s.B->GetIdentifiant(),
                                     s.A->GetIdentifiant(), Octets{9, 8});
    s.A->TransmettreSignalCanal(s.A->GetIdentifiant(), s.B->GetIdentifiant(),
                                s.A->GetIdentifiant());
    EXPECT_EQ(s.C.CoteA->DonneesCanal, std::vector<Octets>{Octets({9, 8})});
    EXPECT_EQ(s.C.CoteA->SignauxCanal, 1);
    // Addressed to another end: carried on along the route.
    const TGUID autre = NouveauGuid();
    s.A->TransmettreDonneesAdressees(s.A->GetIdentifiant(), s.B->GetIdentifiant(), autre,
                                     Octets{7});
    ASSERT_EQ(s.C.CoteA->Envoyes.size() > 0, true);
    const MessageRecu& m = s.C.CoteA->Envoyes.back();
    EXPECT_EQ(m.Autorisations, AUT_DONNEES_CANAL);
    EXPECT_EQ(LireTrameDonneesCanal(m.Donnees).GuidCanal, autre);
}

TEST(EchangesInterlocuteurs, LaDescriptionDonneIdentiteEtFonctions) {
    RefPtr<TInterlocuteur> p = essai::NouvelInterlocuteur(1024);
    essai::Deconnexions fin{p.get()};
    EXPECT_EQ(p->GetNom(), u"{\"type\":\"endpoint\",\"id\":\"" + GuidEnTexte(p->GetIdentifiant()) +
                               u"\",\"attributes\":\"0x00000400\"}");
}

TEST(EchangesInterlocuteurs, LeDocumentDeProtectionVoyageEnOctets) {
    RefPtr<IDOMDocument> document = CreerDocumentDOM();
    document->LoadXML(u"<protection niveau=\"2\"/>");
    RefPtr<TInterlocuteur> p =
        Creer<TInterlocuteur>(0, nullptr, document, false, nullptr, nullptr, false);
    RefPtr<TInterlocuteur> b = essai::NouvelInterlocuteur();
    essai::Deconnexions fin{p.get(), b.get()};
    essai::Canal c = essai::Relier(p.get(), b.get(), u"IP", u"IB");
    RefPtr<IInterlocuteur> representation = DeuxProcessus::Representation(*b, p->GetIdentifiant());
    ASSERT_TRUE(representation);
    ASSERT_TRUE(representation->GetInfoProtection());
    EXPECT_EQ(representation->GetInfoProtection()->GetXml(), document->GetXml());
    EXPECT_EQ(representation->GetInfoProtectionOctets(), p->GetInfoProtectionOctets());
}

}  // namespace
}  // namespace vx
