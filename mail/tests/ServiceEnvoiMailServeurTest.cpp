// The e-mail service of an administered server called from another
// process: its record and journal arrive whole, and a server's result
// raised by a call reaches the caller with its counts and recipients.

#include <gtest/gtest.h>

#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/erreurs/Erreur.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "invocation/tests/OutilsErreurs.h"
#include "invocation/tests/OutilsInterlocuteurs.h"
#include "invocation/tests/OutilsProxies.h"
#include "mail/resultats/ResultatsEnvoiCourrier.h"
#include "mail/resultats/ServiceApp_EnvoiMailServeur.h"

namespace vx::essai {
namespace {

TypeInfosEnvoiMailServeur Infos() {
    TypeInfosEnvoiMailServeur i;
    i.EnvoiMailParApiPossible = true;
    i.EnvoiMailParApi = false;
    i.NomExpediteurServeur = u"Serveur des emplois du temps";
    i.AdresseExpediteurServeurApi = u"edt@api.velmont.example";
    i.AdresseExpediteurServeurSmtp = u"edt@lycée.fr";
    i.DomaineServeurSmtp = u"lycée.fr";
    i.ListeDomainesAutorises = u"@lycée.fr;@mairie.fr";
    i.DesactivationProtectionDomaineNonAutorise = true;
    return i;
}

// The server's side: answers as told and notes what it was asked.
class TServiceEnvoiMailEssai : public Implements<TObjetInterfacable, IServiceEnvoiMailServeur> {
public:
    TypeInfosEnvoiMailServeur GetInfosEnvoiMailServeur() override { return Infos(); }
    bool PermetEnvoi() override {
        // A server that cannot send says why in a result of its sends.
        RefPtr<TResultatEnvoiMailServeur> r(Creer<TResultatEnvoiMailServeur>());
        r->SetNbSucces(2);
        r->SetNbEchec(1);
        r->AjouterDestinataire(u"paul@dehors.fr");
        r->AjouterResultat(RefPtr<IResultat>(Creer<TErreur>(u"550 inconnu")).get());
        throw EResultat(RefPtr<IResultat>(r));
    }
    String GetJournal(const std::vector<String>& ACategories, std::int32_t AIndice) override {
        Categories = ACategories;
        Indice = AIndice;
        return u"<Journal><Evenement/></Journal>";
    }
    std::vector<String> Categories;
    std::int32_t Indice = -1;
};

struct TAppelServiceEnvoiMail : DeuxProcessus {
    RefPtr<TServiceEnvoiMailEssai> Service{Creer<TServiceEnvoiMailEssai>()};
    RefPtr<TProxyGeneriqueServiceInvocable> Client;

    TAppelServiceEnvoiMail() {
        DeclarerResultats();
        DeclarerResultatsEnvoiCourrier();
        B->GetListeProxies().AjouterProxy(ProxyServeur(
            TypeInfo_IServiceEnvoiMailServeur(), RefPtr<IInterface>(Service->CommeInterface())));
        Client = Creer<TProxyGeneriqueServiceInvocable>(
            RefPtr<IInfoServiceInvocable>(
                Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceEnvoiMailServeur())),
            -1, false);
        Client->SetInvocateur(Creer<TInvocateurInterlocuteurEssai>(
            static_cast<TInterlocuteur*>(RB.get()), B->GetIdentifiant()));
    }
    ~TAppelServiceEnvoiMail() { B->GetListeProxies().Vider(); }
    RefPtr<IServiceEnvoiMailServeur> Distant() {
        return Supports<IServiceEnvoiMailServeur>(Client);
    }
};

TEST(ServiceEnvoiMailServeur, LesInformationsEtLeJournalArriventEntiers) {
    TAppelServiceEnvoiMail t;
    const TypeInfosEnvoiMailServeur recues = t.Distant()->GetInfosEnvoiMailServeur();
    EXPECT_TRUE(Equals(recues, Infos()));
    TypeInfosEnvoiMailServeur autre = Infos();
    autre.DesactivationProtectionDomaineNonAutorise = false;
    EXPECT_FALSE(Equals(recues, autre));

    EXPECT_EQ(t.Distant()->GetJournal({u"ENVOI", u"ERREUR"}, 3),
              u"<Journal><Evenement/></Journal>");
    EXPECT_EQ(t.Service->Categories, (std::vector<String>{u"ENVOI", u"ERREUR"}));
    EXPECT_EQ(t.Service->Indice, 3);
}

TEST(ServiceEnvoiMailServeur, LeResultatDuServeurTraverseLAppel) {
    TAppelServiceEnvoiMail t;
    try {
        t.Distant()->PermetEnvoi();
        FAIL() << "nothing raised";
    } catch (const EResultat& e) {
        RefPtr<IExceptionAvecResultat> avec =
            Supports<IExceptionAvecResultat>(const_cast<EResultat*>(&e));
        ASSERT_TRUE(avec);
        auto* r = dynamic_cast<TResultatEnvoiMailServeur*>(avec->GetResultat().get());
        ASSERT_TRUE(r);
        EXPECT_EQ(r->NbSucces(), 2);
        EXPECT_EQ(r->NbEchec(), 1);
        EXPECT_EQ(r->Destinataires(), (TypeEnsembleDestinataires{u"paul@dehors.fr"}));
        EXPECT_EQ(Messages(r->GetResultats()), (std::vector<String>{u"550 inconnu"}));
        EXPECT_EQ(Utf16VersUtf8(r->GetMessage()),
                  "2 courriers électroniques sur 3 ont été envoyés au serveur avec succès.\r\n"
                  "Un courrier électronique sur 3 n'a pas pu être envoyé.\r\n"
                  "Le destinataire concerné est paul@dehors.fr.");
    }
}

}  // namespace
}  // namespace vx::essai
