// The results of sending: their texts, their counts and recipients, and
// the forms in which a server's results travel and are journalled.
#include <gtest/gtest.h>

#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/erreurs/Erreur.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "invocation/tests/OutilsErreurs.h"
#include "invocation/tests/OutilsInterlocuteurs.h"
#include "invocation/tests/OutilsProxies.h"
#include "mail/resultats/ImplResultatEnvoiCourriersHtml.h"
#include "mail/resultats/ResultatEnvoiMailServeur.h"
#include "mail/resultats/ServiceApp_EnvoiMailServeur.h"
#include "mail/tests/ServiceResultatEnvoiEssai.vxd.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/xml/XMLUtils.h"
#include "transport/chiffrement/Type_LoginChiffre.h"

namespace vx {
namespace {

using essai::Chaines;
using essai::Entier;
using essai::Joindre;

RefPtr<TResultatEnvoiCourriersHtml> Console(int ASucces, std::vector<std::vector<String>> AEchecs,
                                            bool ACopies = false) {
    RefPtr<TResultatEnvoiCourriersHtml> r(Creer<TResultatEnvoiCourriersHtml>());
    r->SetAvecCopies(ACopies);
    for (int i = 0; i < ASucces; ++i) r->AjouterSucces();
    for (const auto& destinataires : AEchecs) r->AjouterEchec(u"550 refusé", destinataires);
    return r;
}

TEST(ResultatsEnvoi, LeMessageDUnEnvoiDuPosteDonneTotalEchecsEtDestinataires) {
    const struct {
        int Succes;
        std::vector<std::vector<String>> Echecs;
        bool Copies;
        String Message;
    } cas[] = {
        {2,
         {{u"\"Anne\" <a@x.fr>"}},
         false,
         u"Envoi d'e-mails : 3\r\n\r\nDes e-mails n'ont pas pu être envoyés : 1/3\r\n"
         u"Le destinataire concerné est \"Anne\" <a@x.fr>."},
        // The same recipient in two failed mails is listed once.
        {0,
         {{u"b@x.fr", u"a@x.fr"}, {u"a@x.fr"}},
         false,
         u"Envoi d'e-mails : 2\r\n\r\nDes e-mails n'ont pas pu être envoyés : 2/2\r\n"
         u"Les destinataires concernés sont :\r\n\ta@x.fr\r\n\tb@x.fr"},
        {0, {}, false, u"Envoi d'e-mails : 0\r\n\r\nL'envoi s'est bien déroulé."},
        {4,
         {},
         true,
         u"Envoi d'e-mails : 4 (dont 2 copies pour conservation)\r\n\r\nL'envoi s'est bien "
         u"déroulé."},
        {2,
         {{u"c@x.fr"}},
         true,
         u"Envoi d'e-mails : 3 (dont 1 copie pour conservation)\r\n\r\nDes e-mails n'ont pas "
         u"pu être envoyés : 1/3\r\nLe destinataire concerné est c@x.fr."},
        {1, {}, true, u"Envoi d'e-mails : 1\r\n\r\nL'envoi s'est bien déroulé."},
    };
    for (const auto& c : cas) {
        RefPtr<TResultatEnvoiCourriersHtml> r = Console(c.Succes, c.Echecs, c.Copies);
        EXPECT_EQ(Utf16VersUtf8(r->GetMessage()), Utf16VersUtf8(c.Message));
        EXPECT_EQ(r->EstErreur(), !c.Echecs.empty());
        EXPECT_EQ(r->GetNombreSucces(), c.Succes);
        EXPECT_EQ(r->GetNombreEchecs(), static_cast<int>(c.Echecs.size()));
    }
}

TEST(ResultatsEnvoi, SeulUnEchecAvecTexteDevientUneErreur) {
    RefPtr<TResultatEnvoiCourriersHtml> r(Creer<TResultatEnvoiCourriersHtml>());
    r->AjouterEchec(u"", {u"a@x.fr"});
    r->AjouterEchec(u"550 non", {u"b@x.fr"});
    EXPECT_EQ(essai::Messages(r->GetResultats()), (std::vector<String>{u"550 non"}));
    EXPECT_EQ(r->GetDestinatairesEnEchec().Items(), (std::vector<String>{u"a@x.fr", u"b@x.fr"}));
}

RefPtr<TResultatEnvoiMailServeur> Serveur(int ASucces, int AEchecs,
                                          std::initializer_list<String> ADestinataires) {
    RefPtr<TResultatEnvoiMailServeur> r(Creer<TResultatEnvoiMailServeur>());
    r->NbSucces = ASucces;
    r->NbEchec = AEchecs;
    for (const String& d : ADestinataires) r->DestinatairesEnEchec.Add(d);
    return r;
}

TEST(ResultatsEnvoi, LesPhrasesDUnServeurEtDeSonJournal) {
    const struct {
        int Succes, Echecs;
        String Serveur, Journal;
    } cas[] = {
        {0, 0, u"Aucun e-mail n'a été envoyé", u"Aucun e-mail n'a été envoyé"},
        {1, 0, u"Le courrier électronique a été envoyé au serveur avec succès.",
         u"Le courrier électronique a été envoyé avec succès."},
        {4, 0, u"Les 4 courriers électroniques ont été envoyés au serveur avec succès.",
         u"Les 4 courriers électroniques ont été envoyés avec succès."},
        {0, 1, u"L'e-mail n'a pas pu être envoyé.\r\nLe destinataire concerné est d@x.fr.",
         u"L'e-mail n'a pas pu être envoyé.\r\nLe destinataire concerné est d@x.fr."},
        {0, 3, u"Aucun e-mail n'a été envoyé (0/3).\r\nLe destinataire concerné est d@x.fr.",
         u"Aucun e-mail n'a été envoyé (0/3).\r\nLe destinataire concerné est d@x.fr."},
        {2, 1,
         u"2 courriers électroniques sur 3 ont été envoyés au serveur avec succès.\r\n"
         u"Un courrier électronique sur 3 n'a pas pu être envoyé.\r\n"
         u"Le destinataire concerné est d@x.fr.",
         u"2 courriers électroniques sur 3 ont été envoyés avec succès.\r\n"
         u"Un courrier électronique sur 3 n'a pas pu être envoyé.\r\n"
         u"Le destinataire concerné est d@x.fr."},
        {1, 2,
         u"Un courrier électronique sur 3 a été envoyé au serveur avec succès.\r\n"
         u"2 courriers électroniques sur 3 n'ont pas pu être envoyés.\r\n"
         u"Le destinataire concerné est d@x.fr.",
         u"Un courrier électronique sur 3 a été envoyé avec succès.\r\n"
         u"Certains e-mails n'ont pas été envoyés : 2/3.\r\n"
         u"Le destinataire concerné est d@x.fr."},
    };
    for (const auto& c : cas) {
        const std::initializer_list<String> destinataires = {u"d@x.fr"};
        RefPtr<TResultatEnvoiMailServeur> s =
            Serveur(c.Succes, c.Echecs, c.Echecs ? destinataires : std::initializer_list<String>{});
        EXPECT_EQ(Utf16VersUtf8(s->GetMessage()), Utf16VersUtf8(c.Serveur));
        EXPECT_EQ(s->EstErreur(), c.Echecs != 0);
        RefPtr<TResultatEnvoiCourrier> j(Creer<TResultatEnvoiCourrier>());
        j->NbSucces = c.Succes;
        j->NbEchec = c.Echecs;
        if (c.Echecs) j->DestinatairesEnEchec.Add(u"d@x.fr");
        EXPECT_EQ(Utf16VersUtf8(j->GetMessage()), Utf16VersUtf8(c.Journal));
    }
}

TEST(ResultatsEnvoi, LeResumeHtmlDuJournal) {
    const struct {
        int Succes, Echecs;
        const char16_t *Titre, *Couleur, *Phrase;
    } cas[] = {
        {0, 0, u"", u"", u"Aucun e-mail n'a été envoyé"},
        {1, 0, u"L'envoi est terminé", u"#000000",
         u"Le courrier électronique a été envoyé avec succès."},
        {3, 0, u"L'envoi est terminé", u"#000000",
         u"Les 3 courriers électroniques ont été envoyés avec succès."},
        {2, 1, u"L'envoi a échoué", u"#FF0000", u"Certains e-mails n'ont pas été envoyés : 1/3."},
        {0, 1, u"L'envoi a échoué", u"#FF0000", u"L'e-mail n'a pas pu être envoyé."},
        {0, 2, u"L'envoi a échoué", u"#FF0000", u"Aucun e-mail n'a été envoyé (0/2)."},
    };
    for (const auto& c : cas) {
        RefPtr<TResultatEnvoiCourrier> j(Creer<TResultatEnvoiCourrier>());
        j->NbSucces = c.Succes;
        j->NbEchec = c.Echecs;
        EXPECT_EQ(Utf16VersUtf8(j->GetResumeHtml()),
                  Utf16VersUtf8(String(u"<p><span style=\"font-size: 24px;font-weight: bold;\">") +
                                c.Titre + u"</span><br/><span style=\"color: " + c.Couleur +
                                u";\">" + c.Phrase + u"</span></p>"));
    }
}

TEST(ResultatsEnvoi, LaFormeBinaireDUnResultatDeServeur) {
    RefPtr<TResultatEnvoiMailServeur> s = Serveur(2, 1, {u"b@x.fr", u"a@x.fr"});
    auto f = essai::Ecrivain();
    s->Serialiser(f.get(), TFSTout::Classe());
    // No sub-result, the counts, then the recipients in set order.
    EXPECT_EQ(essai::EnHexa(essai::Contenu(*f)),
              essai::EnHexa(Joindre(
                  {Entier(0), Entier(2), Entier(1), Entier(2), Chaines({"a@x.fr", "b@x.fr"})})));

    // A journal entry writes the same, without its user.
    RefPtr<TResultatEnvoiCourrier> j(Creer<TResultatEnvoiCourrier>());
    j->NbSucces = 2;
    j->NbEchec = 1;
    j->GenreUtilisateur = 7;
    j->DestinatairesEnEchec.Add(u"b@x.fr");
    j->DestinatairesEnEchec.Add(u"a@x.fr");
    auto g = essai::Ecrivain();
    j->Serialiser(g.get(), TFSTout::Classe());
    EXPECT_EQ(essai::Contenu(*g), essai::Contenu(*f));
}

TEST(ResultatsEnvoi, UnResultatDeServeurRelu) {
    DeclarerResultats();
    DeclarerResultatsEnvoiMailServeur();
    RefPtr<TResultatEnvoiMailServeur> s = Serveur(1, 2, {u"a@x.fr", u"é@x.fr"});
    s->AjouterResultat(RefPtr<IResultat>(Creer<TErreur>(u"550 non")).get());
    auto f = essai::Ecrivain();
    f->WriteInterface(static_cast<IResultat*>(s.get()), TFSTout::Classe());
    auto l = essai::Lecteur(essai::Contenu(*f));
    RefPtr<IResultat> lu = LireResultat(l.get(), TFSTout::Classe());
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->GetMessage(), s->GetMessage());
    EXPECT_EQ(essai::Messages(lu->GetResultats()), (std::vector<String>{u"550 non"}));
    EXPECT_TRUE(lu->EstErreur());
}

class TServiceResultatEnvoiEssai
    : public Implements<TObjetInterfacable, IServiceResultatEnvoiEssai> {
public:
    RefPtr<IResultat> DernierEnvoi() override { return Resultat; }
    RefPtr<IResultat> Resultat;
};

TEST(ResultatsEnvoi, UnResultatDeServeurTraverseUnAppelEntreDeuxInterlocuteurs) {
    DeclarerResultats();
    DeclarerResultatsEnvoiMailServeur();
    essai::DeuxProcessus p;
    RefPtr<TServiceResultatEnvoiEssai> service(Creer<TServiceResultatEnvoiEssai>());
    RefPtr<TResultatEnvoiMailServeur> envoye = Serveur(2, 1, {u"z@x.fr"});
    envoye->AjouterResultat(RefPtr<IResultat>(Creer<TErreur>(u"550 inconnu")).get());
    service->Resultat = static_cast<IResultat*>(envoye.get());
    p.B->GetListeProxies().AjouterProxy(essai::ProxyServeur(
        TypeInfo_IServiceResultatEnvoiEssai(), RefPtr<IInterface>(service->CommeInterface())));
    RefPtr<TProxyGeneriqueServiceInvocable> client = Creer<TProxyGeneriqueServiceInvocable>(
        RefPtr<IInfoServiceInvocable>(
            Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceResultatEnvoiEssai())),
        -1, false);
    client->SetInvocateur(Creer<essai::TInvocateurInterlocuteurEssai>(
        static_cast<TInterlocuteur*>(p.RB.get()), p.B->GetIdentifiant()));

    RefPtr<IResultat> recu = Supports<IServiceResultatEnvoiEssai>(client)->DernierEnvoi();
    p.B->GetListeProxies().Vider();
    ASSERT_TRUE(recu);
    EXPECT_NE(recu.get(), static_cast<IResultat*>(envoye.get())) << "no copy crossed";
    EXPECT_EQ(Utf16VersUtf8(recu->GetMessage()),
              "2 courriers électroniques sur 3 ont été envoyés au serveur avec succès.\r\n"
              "Un courrier électronique sur 3 n'a pas pu être envoyé.\r\n"
              "Le destinataire concerné est z@x.fr.");
    EXPECT_EQ(essai::Messages(recu->GetResultats()), (std::vector<String>{u"550 inconnu"}));
}

// A server's e-mail service, as the administered servers implement it.
class TServiceEnvoiMailServeurEssai
    : public Implements<TObjetInterfacable, IServiceEnvoiMailServeur> {
public:
    TypeInfosEnvoiMailServeur GetInfosEnvoiMailServeur() override { return Infos; }
    bool PermetEnvoi() override { return true; }
    String GetJournal(const std::vector<String>& ACategories, std::int32_t AIndice) override {
        String r = Format(u"<Journal indice=\"%d\">", {AIndice});
        for (const String& c : ACategories) r += c;
        return r + u"</Journal>";
    }
    TypeInfosEnvoiMailServeur Infos;
};

TEST(ResultatsEnvoi, LeServiceDEnvoiDUnServeurSAppelleParSesProxies) {
    essai::DeuxProcessus p;
    RefPtr<TServiceEnvoiMailServeurEssai> service(Creer<TServiceEnvoiMailServeurEssai>());
    service->Infos = {true,         false,   u"Serveur",   u"api@x.fr",
                      u"smtp@x.fr", u"x.fr", u"x.fr;y.fr", true};
    p.B->GetListeProxies().AjouterProxy(essai::ProxyServeur(
        TypeInfo_IServiceEnvoiMailServeur(), RefPtr<IInterface>(service->CommeInterface())));
    RefPtr<TProxyGeneriqueServiceInvocable> client = Creer<TProxyGeneriqueServiceInvocable>(
        RefPtr<IInfoServiceInvocable>(
            Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceEnvoiMailServeur())),
        -1, false);
    client->SetInvocateur(Creer<essai::TInvocateurInterlocuteurEssai>(
        static_cast<TInterlocuteur*>(p.RB.get()), p.B->GetIdentifiant()));
    RefPtr<IServiceEnvoiMailServeur> distant = Supports<IServiceEnvoiMailServeur>(client);
    ASSERT_TRUE(distant);

    const TypeInfosEnvoiMailServeur recues = distant->GetInfosEnvoiMailServeur();
    EXPECT_TRUE(Equals(recues, service->Infos));
    TypeInfosEnvoiMailServeur autres = recues;
    autres.DesactivationProtectionDomaineNonAutorise = false;
    EXPECT_FALSE(Equals(autres, service->Infos));
    EXPECT_TRUE(distant->PermetEnvoi());
    EXPECT_EQ(distant->GetJournal({u"a", u"b"}, 2), u"<Journal indice=\"2\">ab</Journal>");
    p.B->GetListeProxies().Vider();
}

TEST(ResultatsEnvoi, LEntreeDeJournalEnXmlChiffreSesDestinatairesEtOublieLesErreursVides) {
    RefPtr<TResultatEnvoiCourrier> j(Creer<TResultatEnvoiCourrier>());
    j->GenreUtilisateur = 3;
    j->IdentUtilisateur = 42;
    j->NbSucces = 1;
    j->NbEchec = 2;
    j->DestinatairesEnEchec.Add(u"\"Zoé\" <z@x.fr>");
    j->DestinatairesEnEchec.Add(u"a@x.fr");
    j->AjouterResultat(RefPtr<IResultat>(Creer<TErreur>(u"550 refusé")).get());
    j->AjouterResultat(RefPtr<IResultat>(Creer<TErreur>(u"")).get());

    RefPtr<IDOMDocument> doc = TXMLUtils::NouveauDocumentAvecRacine(u"Evenement");
    RefPtr<IDOMElement> racine = doc->GetDocumentElement();
    j->SerialiserDansXml(racine.get());
    EXPECT_EQ(racine->GetAttribute(u"genreUtilisateur"), u"3");
    EXPECT_EQ(racine->GetAttribute(u"identUtilisateur"), u"42");
    const auto destinataires =
        XMLUtils::SelectionnerNoeuds(racine.get(), u"Destinataires/Destinataire");
    ASSERT_EQ(destinataires.size(), 2u);
    // Enciphered, in the text form of an enciphered login.
    const String texte = destinataires[0]->GetFirstChild()->GetNodeValue();
    EXPECT_EQ(texte.find(u"a@x.fr"), String::npos);
    EXPECT_EQ(TypeLoginChiffre::CreateHexa(texte).EnClair(), u"\"Zoé\" <z@x.fr>");
    EXPECT_EQ(XMLUtils::SelectionnerNoeuds(racine.get(), u"Erreurs/Erreur").size(), 1u);

    // Read back from the document's text.
    RefPtr<IDOMDocument> relu = TXMLUtils::NouveauDocument();
    relu->LoadXML(doc->GetXml());
    RefPtr<TResultatEnvoiCourrier> k(Creer<TResultatEnvoiCourrier>());
    k->DeserialiserDepuisXml(relu->GetDocumentElement().get());
    EXPECT_EQ(k->GenreUtilisateur, 3);
    EXPECT_EQ(k->IdentUtilisateur, 42);
    EXPECT_EQ(k->NbSucces, 1);
    EXPECT_EQ(k->NbEchec, 2);
    EXPECT_EQ(k->DestinatairesEnEchec.Items(),
              (std::vector<String>{u"\"Zoé\" <z@x.fr>", u"a@x.fr"}));
    EXPECT_EQ(essai::Messages(k->GetResultats()), (std::vector<String>{u"550 refusé"}));
    EXPECT_EQ(k->GetMessage(), j->GetMessage());
    // The event's message carries the details; the interface's summary the counts.
    EXPECT_NE(k->GetMessageEvenement().find(u"550 refusé"), String::npos);
    RefPtr<IEvenementEnvoiCourrier> evenement = Supports<IEvenementEnvoiCourrier>(
        RefPtr<IInterface>(static_cast<IResultatEnvoiCourrierServeur*>(k.get())));
    ASSERT_TRUE(evenement);
    EXPECT_EQ(evenement->GetResumeEnvoi(),
              u"Un courrier électronique sur 3 a été envoyé avec succès.\r\n"
              u"Certains e-mails n'ont pas été envoyés : 2/3.");
}

}  // namespace
}  // namespace vx
