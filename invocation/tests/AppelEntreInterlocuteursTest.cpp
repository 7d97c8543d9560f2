// A call between two processes through generated proxies: the caller's
// proxy, its peer's representation of the server, the channel, the
// server's peer and its service; and what a third process on another
// channel cannot do in their name.

#include <gtest/gtest.h>

#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "invocation/tests/OutilsAppels.h"
#include "invocation/tests/OutilsInterlocuteurs.h"
#include "invocation/tests/OutilsProxies.h"
#include "invocation/tests/TypesMultiples.vxd.h"
#include "invocation/trames/TramesEchange.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

using essai::DeuxProcessus;
using essai::TAbonneReponseEssai;

constexpr std::int32_t IndiceRien = 5;

// A calls B's IServiceAppels through a proxy bound to RB; C is a third
// process (Tiers) joined to both A and B by channels of its own.
struct TroisProcessus : DeuxProcessus {
    RefPtr<essai::TServiceAppels> Service = Creer<essai::TServiceAppels>();
    RefPtr<TInterlocuteur> Tiers = essai::NouvelInterlocuteur();
    essai::Deconnexions FinTiers{Tiers.get()};
    essai::Canal AC = essai::Relier(A.get(), Tiers.get(), u"IAC", u"ICA");
    essai::Canal BC = essai::Relier(B.get(), Tiers.get(), u"IBC", u"ICB");
    RefPtr<TProxyGeneriqueServiceInvocable> Client;

    TroisProcessus() {
        B->GetListeProxies().AjouterProxy(essai::ProxyServeur(
            TypeInfo_IServiceAppels(), RefPtr<IInterface>(Service->CommeInterface())));
        Client = Creer<TProxyGeneriqueServiceInvocable>(
            RefPtr<IInfoServiceInvocable>(
                Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceAppels())),
            -1, false);
        Client->SetInvocateur(Creer<essai::TInvocateurInterlocuteurEssai>(
            static_cast<TInterlocuteur*>(RB.get()), B->GetIdentifiant()));
    }
    ~TroisProcessus() { B->GetListeProxies().Vider(); }

    RefPtr<IServiceAppels> Appels() { return Supports<IServiceAppels>(Client); }
};

TEST(AppelEntreInterlocuteurs, UnAppelTraverseLeCanalEtRapporteSonResultat) {
    TroisProcessus t;
    EXPECT_EQ(t.Appels()->Calculer(3, 0.5, 1, 2, 3, 4), 300510);
    String texte = u"aller";
    TypeFicheSimple fiche;
    t.Appels()->Echanger(12, texte, fiche);
    EXPECT_EQ(texte, u"aller+retour");
    EXPECT_EQ(fiche.Age, 12);
    EXPECT_EQ(fiche.Nom, u"aller");
    // B executed it for RB, the representation the call came from.
    EXPECT_TRUE(t.A->GetGestionnaireReponses()->EstVide());
    EXPECT_TRUE(t.RB->GetGestionnaireReponses()->EstVide());
}

TEST(AppelEntreInterlocuteurs, UneErreurDuServiceEstLeveeChezLAppelant) {
    TroisProcessus t;
    t.Service->RienLeve = true;
    tests::AttendreErreur<EExceptionRendueSerialisable>([&] { t.Appels()->Rien(); },
                                                        u"Rien a échoué");
}

TEST(AppelEntreInterlocuteurs, UneSourceUsurpeeParUnAutreCanalEstIgnoree) {
    TroisProcessus t;
    const Octets rien = EcrireTrameRequete({IServiceAppels::IID, IndiceRien, {}, {}});
    // C, on its own channel to B, claims to be RB (routed through IB) and
    // B itself (served in B's process).
    for (const TGUID& usurpee : {t.RB->GetIdentifiant(), t.B->GetIdentifiant()}) {
        t.BC.CoteB->Injecter(usurpee, t.B->GetIdentifiant(), 5, AUT_REQUETE, rien);
        t.BC.CoteB->Injecter(usurpee, t.B->GetIdentifiant(), 0, AUT_REQUETE, rien);
    }
    EXPECT_EQ(t.Service->NombreRien, 0);
    EXPECT_TRUE(std::none_of(
        t.BC.CoteA->Envoyes.begin(), t.BC.CoteA->Envoyes.end(),
        [](const essai::MessageRecu& m) { return (m.Autorisations & AUT_REPONSE) != 0; }));
    // The genuine caller is still served.
    t.Appels()->Rien();
    EXPECT_EQ(t.Service->NombreRien, 1);
}

TEST(AppelEntreInterlocuteurs, UneReponseUsurpeeOuVenueDUnAutrePairNeTerminePasLAttente) {
    TroisProcessus t;
    auto* rb = static_cast<TInterlocuteur*>(t.RB.get());
    RefPtr<TAbonneReponseEssai> abonne = Creer<TAbonneReponseEssai>();
    const auto numero = static_cast<std::uint32_t>(rb->GetGestionnaireReponses()->Abonner(
        abonne, rb->ProvenanceAttendue(t.B->GetIdentifiant())));
    const Octets resultat = EcrireTrameReponse({0, Octets{1}});
    // C claims to be B on its channel to A: dropped before routing.
    t.AC.CoteB->Injecter(t.B->GetIdentifiant(), rb->GetIdentifiant(), numero, AUT_REPONSE,
                         resultat);
    // C answers under its own identity: routed, but not what the call awaits.
    t.AC.CoteB->Injecter(t.Tiers->GetIdentifiant(), rb->GetIdentifiant(), numero, AUT_REPONSE,
                         resultat);
    t.AC.CoteB->Injecter(t.Tiers->GetIdentifiant(), rb->GetIdentifiant(), numero,
                         AUT_REQUETE | AUT_RAPPEL,
                         EcrireTrameRequete({TGUID{}, IndiceMethodeResultat, {}, {}}));
    EXPECT_FALSE(abonne->Fini);
    // B's own response ends it.
    t.C.CoteB->Injecter(t.B->GetIdentifiant(), rb->GetIdentifiant(), numero, AUT_REPONSE, resultat);
    EXPECT_TRUE(abonne->Fini);
    EXPECT_EQ(abonne->Donnees, Octets{1});
}

class TNotifie : public Implements<TObjetInterfacable, INotificationEssai> {
public:
    std::vector<std::string> Recues;
    void Notifier(std::int32_t ANumero, const String& ATexte) override {
        Recues.push_back(std::to_string(ANumero) + Utf16VersUtf8(ATexte));
    }
};

// A notification from A's process to B: B's client/server manager hands it
// to its local subscribers.
struct Notification : TroisProcessus {
    RefPtr<TNotifie> Abonne = Creer<TNotifie>();
    RefPtr<essai::TInvocateurInterlocuteurEssai> Invocateur;
    RefPtr<TProxyGeneriqueServiceInvocable> Emetteur;

    Notification() {
        Invocateur = Creer<essai::TInvocateurInterlocuteurEssai>(
            static_cast<TInterlocuteur*>(RB.get()), B->GetIdentifiant());
        Invocateur->SansAttente = true;
        Invocateur->AutorisationsAjoutees = AUT_NOTIFICATION_CS | AUT_RECU;
        Emetteur = Creer<TProxyGeneriqueServiceInvocable>(
            RefPtr<IInfoServiceInvocable>(
                Creer<TInfoServiceInvocableAuto>(TypeInfoDe<INotificationEssai>())),
            -1, true);
        Emetteur->SetInvocateur(Invocateur);
    }
    ~Notification() { B->GetGestionnaireInvocateursMultiples().ViderListeProxies(); }
    void Recevoir() {
        B->GetGestionnaireInvocateursMultiples().AjouterProxy(
            Creer<TProxyGeneriqueServiceInvocable>(
                RefPtr<IInfoServiceInvocable>(
                    Creer<TInfoServiceInvocableAuto>(TypeInfoDe<INotificationEssai>())),
                -1, true),
            apiProxyDelencheInvocateur);
        B->GetGestionnaireInvocateursMultiples()
            .GetInvocateurMultiple<INotificationEssai>()
            .Abonner(Abonne.get());
    }
    void Notifier(std::uint32_t ANumero) {
        Invocateur->Numero = ANumero;
        Supports<INotificationEssai>(Emetteur)->Notifier(7, u"é");
    }
    std::size_t Reponses() const {
        return static_cast<std::size_t>(std::count_if(
            C.CoteB->Envoyes.begin(), C.CoteB->Envoyes.end(),
            [](const essai::MessageRecu& m) { return (m.Autorisations & AUT_REPONSE) != 0; }));
    }
};

TEST(AppelEntreInterlocuteurs, UneNotificationClientServeurNEstReponduQuEnCasDErreur) {
    Notification n;
    n.Recevoir();
    n.Notifier(4);
    EXPECT_EQ(n.Abonne->Recues, std::vector<std::string>{"7é"});
    EXPECT_EQ(n.Reponses(), 0u);
    // B's manager no longer knows the notification: the error is answered.
    n.B->GetGestionnaireInvocateursMultiples().ViderListeProxies();
    n.Notifier(5);
    EXPECT_EQ(n.Reponses(), 1u);
    n.Notifier(0);
    EXPECT_EQ(n.Reponses(), 1u);
}

}  // namespace
}  // namespace vx
