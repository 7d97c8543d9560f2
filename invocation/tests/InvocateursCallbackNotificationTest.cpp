// The callback invoker calls the caller back under its subscription's
// number until the caller leaves, and closes the subscription when it goes;
// the notification invoker reaches every image identifier of its peer, or
// only the notification target.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "invocation/invocateurs/FabriqueInvocateursInterlocuteurs.h"
#include "invocation/invocateurs/InvocateurCallbackInterlocuteur.h"
#include "invocation/invocateurs/InvocateurNotificationInterlocuteur.h"
#include "invocation/invocateurs/ProvenanceAttendue.h"
#include "invocation/tests/OutilsInterlocuteurs.h"
#include "invocation/trames/TramesEchange.h"

namespace vx {
namespace {

using essai::Canal;
using essai::Deconnexions;
using essai::MessageRecu;

constexpr TGUID kServiceRappele = Guid("{5B2E8D17-3C4A-4F69-8E0B-7A1D2C3E4F60}");

// The caller's side of a callback parameter: what comes back under its
// number, as text ("retour 5", "fin").
class TAbonneRappelsEssai : public Implements<TObjetInterfacable, IAbonneReponseServiceInvocable> {
public:
    std::vector<std::string> Recus;

    void SurRetour(std::int32_t AIndiceMethode, const RefPtr<IContexteSerialisation>&,
                   const Octets&, std::int32_t) override {
        Recus.push_back("retour " + std::to_string(AIndiceMethode));
    }
    void SurException(std::exception_ptr) override { Recus.push_back("exception"); }
    void SurFin(bool AInterrompu, const String&) override {
        Recus.push_back(AInterrompu ? "fin interrompue" : "fin");
    }
};

// The peer in A's process that stands for APeer's peer.
RefPtr<IInterlocuteur> Representation(IInterlocuteur* ADans, IInterlocuteur* APeer) {
    for (const RefPtr<IInterlocuteur>& i : ADans->GetInterlocuteursConnectes())
        if (i->GetIdInterlocuteurOrig() == APeer->GetIdentifiant()) return i;
    return nullptr;
}

// B serves a call of A that passed a callback: A's representation of B
// (RB) holds the callback's subscription; B calls back RB's identity, an
// image identifier of B.
class InvocateurCallbackTest : public ::testing::Test {
protected:
    InvocateurCallbackTest() {
        RB = Representation(A.get(), B.get());
        Numero = static_cast<std::uint32_t>(RB->GetGestionnaireReponses()->Abonner(
            Appelant, ProvenanceAttendue(RB.get(), B->GetIdentifiant())));
    }

    RefPtr<IInvocateurService> NouvelInvocateur(std::int32_t AAutorisations = AUT_RAPPEL) {
        return Fabrique->CreerInvocateur(B.get(), RB->GetIdentifiant(), Numero, AAutorisations);
    }
    void Rappeler(IInvocateurService* AInvocateur, std::int32_t AIndice) {
        Octets resultat{1};
        Octets parametres{4, 2};
        AInvocateur->Invoquer(resultat, kServiceRappele, AIndice, parametres, 0, false);
        EXPECT_TRUE(resultat.empty());
    }
    void SupprimerIdentifiantImage(const TGUID& AId) {
        Supports<IAbonneInterlocuteur>(B->GetInvocateurAbonnes()->GetDiffuseur())
            ->SurSuppressionIdentifiantImage(AId);
    }
    std::size_t EnvoyesParB() const { return Liaison.CoteB->Envoyes.size(); }

    RefPtr<TInterlocuteur> A = essai::NouvelInterlocuteur();
    RefPtr<TInterlocuteur> B = essai::NouvelInterlocuteur();
    Deconnexions Fin{A.get(), B.get()};
    Canal Liaison = essai::Relier(A.get(), B.get(), u"IA", u"IB");
    RefPtr<IInterlocuteur> RB;
    RefPtr<TAbonneRappelsEssai> Appelant = Creer<TAbonneRappelsEssai>();
    std::uint32_t Numero = 0;
    RefPtr<IFabriqueInvocateursInterlocuteurs> Fabrique =
        Creer<TFabriqueInvocateursInterlocuteurs>(0x80, nullptr, nullptr);
};

TEST_F(InvocateurCallbackTest, RappelleLAppelantPuisFermeSonAbonnement) {
    RefPtr<IInvocateurService> invocateur = NouvelInvocateur();
    Rappeler(invocateur.get(), 5);
    Rappeler(invocateur.get(), 6);
    EXPECT_EQ(Appelant->Recus, (std::vector<std::string>{"retour 5", "retour 6"}));
    const MessageRecu& rappel = Liaison.CoteB->Envoyes.back();
    EXPECT_EQ(rappel.Numero, Numero);
    EXPECT_EQ(rappel.Destination, RB->GetIdentifiant());
    EXPECT_EQ(rappel.Autorisations & (AUT_RAPPEL | kAutorisationsCallback),
              AUT_RAPPEL | kAutorisationsCallback);

    // The last reference goes: the end of the callbacks closes the caller's
    // subscription.
    invocateur = nullptr;
    EXPECT_EQ(Appelant->Recus.back(), "fin");
    const TypeTrameRequete fin = LireTrameRequete(Liaison.CoteB->Envoyes.back().Donnees);
    EXPECT_EQ(fin.GuidService, TGUID{});
    EXPECT_EQ(fin.IndiceMethode, -1);
    EXPECT_TRUE(fin.Parametres.empty());
    EXPECT_TRUE(RB->GetGestionnaireReponses()->EstVide());
}

TEST_F(InvocateurCallbackTest, SansDrapeauxDonnesSansReponseEtRecu) {
    RefPtr<IInvocateurService> invocateur = NouvelInvocateur(0);
    EXPECT_EQ(static_cast<TInvocateurCallbackInterlocuteur*>(invocateur.get())->Autorisations(),
              0x81000);
}

TEST_F(InvocateurCallbackTest, RienNEstEnvoyeUneFoisLaCibleDisparue) {
    RefPtr<IInvocateurService> invocateur = NouvelInvocateur();
    // Another identifier leaving changes nothing.
    SupprimerIdentifiantImage(A->GetIdentifiant());
    Rappeler(invocateur.get(), 5);
    EXPECT_EQ(Appelant->Recus, (std::vector<std::string>{"retour 5"}));

    SupprimerIdentifiantImage(RB->GetIdentifiant());
    const std::size_t avant = EnvoyesParB();
    Rappeler(invocateur.get(), 6);
    invocateur = nullptr;
    EXPECT_EQ(EnvoyesParB(), avant);
    EXPECT_EQ(Appelant->Recus, (std::vector<std::string>{"retour 5"}));
}

TEST_F(InvocateurCallbackTest, LaFermetureDuCanalVersLAppelantEstVue) {
    RefPtr<IInvocateurService> invocateur = NouvelInvocateur();
    // B's end of the channel closes: what B reached through it goes.
    B->RetirerInterlocuteursConnectes(B->GetInfoInterlocuteursConnectes(nullptr, false),
                                      Liaison.CoteB.get());
    EXPECT_TRUE(
        static_cast<TInvocateurCallbackInterlocuteur*>(invocateur.get())->EstCibleDisparue());
}

// B serves two clients, A and C: its image identifiers are their
// representations of B.
class InvocateurNotificationTest : public ::testing::Test {
protected:
    void Notifier(std::int32_t AAutorisations) {
        Octets resultat{1};
        Octets parametres{3};
        Notification->Invoquer(resultat, kServiceRappele, 3, parametres, AAutorisations, false);
        EXPECT_TRUE(resultat.empty());
    }

    RefPtr<TInterlocuteur> A = essai::NouvelInterlocuteur();
    RefPtr<TInterlocuteur> B = essai::NouvelInterlocuteur();
    RefPtr<TInterlocuteur> C = essai::NouvelInterlocuteur();
    Deconnexions Fin{A.get(), B.get(), C.get()};
    Canal VersA = essai::Relier(A.get(), B.get(), u"IA", u"IBA");
    Canal VersC = essai::Relier(C.get(), B.get(), u"IC", u"IBC");
    RefPtr<IInterlocuteur> RBA = Representation(A.get(), B.get());
    RefPtr<IInterlocuteur> RBC = Representation(C.get(), B.get());
    RefPtr<IInvocateurService> Notification = CreerInvocateurNotification(B.get(), 0x80);
};

TEST_F(InvocateurNotificationTest, AtteintChaqueIdentifiantImage) {
    Notifier(0);
    for (const Canal* canal : {&VersA, &VersC}) {
        const MessageRecu& m = canal->CoteB->Envoyes.back();
        EXPECT_EQ(m.Numero, 0u);
        EXPECT_EQ(m.Autorisations, AUT_REQUETE | kAutorisationsNotification);
        EXPECT_EQ(m.Source, B->GetIdentifiant());
    }
    EXPECT_EQ(VersA.CoteB->Envoyes.back().Destination, RBA->GetIdentifiant());
    EXPECT_EQ(VersC.CoteB->Envoyes.back().Destination, RBC->GetIdentifiant());
    EXPECT_EQ(Notification->EstSansReponse(), 1);
}

TEST_F(InvocateurNotificationTest, UneNotificationCibleeNAtteintQueLaCiblePuisLOublie) {
    B->SetIdCibleNotifications(RBC->GetIdentifiant());
    const std::size_t versA = VersA.CoteB->Envoyes.size();
    const std::size_t versC = VersC.CoteB->Envoyes.size();
    Notifier(AUT_NOTIFICATION_CIBLEE);
    EXPECT_EQ(VersA.CoteB->Envoyes.size(), versA);
    ASSERT_EQ(VersC.CoteB->Envoyes.size(), versC + 1);
    EXPECT_EQ(VersC.CoteB->Envoyes.back().Destination, RBC->GetIdentifiant());
    EXPECT_EQ(B->GetIdCibleNotifications(), TGUID{});
    // The next targeted notification goes to all again.
    Notifier(AUT_NOTIFICATION_CIBLEE);
    EXPECT_EQ(VersA.CoteB->Envoyes.size(), versA + 1);
}

}  // namespace
}  // namespace vx
