// The results of a send: the console's own summary, a server's, a journal
// entry's counts sentence and HTML summary, the binary form that crosses
// the network and the XML form of the journal.

#include <gtest/gtest.h>

#include "foundation/text/Utf.h"
#include "invocation/erreurs/Erreur.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "invocation/erreurs/FormatageResultat.h"
#include "invocation/tests/OutilsErreurs.h"
#include "mail/resultats/ResultatsEnvoiCourrier.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/tests/OutilsEssai.h"
#include "serialisation/xml/SerialisationXml.h"
#include "serialisation/xml/XMLUtils.h"
#include "transport/chiffrement/Type_LoginChiffre.h"

namespace vx::essai {
namespace {

std::string Texte(const String& ATexte) {
    return Utf16VersUtf8(ATexte);
}

TEST(ResultatEnvoiCourriersHtml, LeResumeDitLeTotalLesEchecsEtLesDestinatairesConcernes) {
    RefPtr<TResultatEnvoiCourriersHtml> r(Creer<TResultatEnvoiCourriersHtml>());
    EXPECT_EQ(Texte(r->GetMessage()), "Envoi d'e-mails : 0\r\n\r\nL'envoi s'est bien déroulé.");
    EXPECT_FALSE(r->EstErreur());

    r->AjouterSucces();
    r->AjouterEchec(u"550 Boîte inconnue", {u"paul@dehors.fr"});
    r->AjouterSucces();
    EXPECT_EQ(Texte(r->GetMessage()),
              "Envoi d'e-mails : 3\r\n\r\nDes e-mails n'ont pas pu être envoyés : 1/3\r\n"
              "Le destinataire concerné est paul@dehors.fr.");
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(r->GetNombreSucces(), 2);
    EXPECT_EQ(r->GetNombreEchecs(), 1);
    ASSERT_EQ(r->NombreResultats(), 1);
    EXPECT_EQ(r->GetResultats()[0]->GetMessage(), u"550 Boîte inconnue");
    EXPECT_TRUE(r->GetResultats()[0]->EstErreur());

    // A second failure for the same recipient lists it once; one without
    // text adds no sub-result.
    r->AjouterEchec({}, {u"paul@dehors.fr", u"anne@ailleurs.fr"});
    EXPECT_EQ(r->NombreResultats(), 1);
    EXPECT_EQ(r->GetDestinatairesEnEchec(),
              (std::vector<String>{u"anne@ailleurs.fr", u"paul@dehors.fr"}));
    EXPECT_EQ(Texte(r->GetMessage()),
              "Envoi d'e-mails : 4\r\n\r\nDes e-mails n'ont pas pu être envoyés : 2/4\r\n"
              "Les destinataires concernés sont :\r\n\tanne@ailleurs.fr\r\n\tpaul@dehors.fr");
}

TEST(ResultatEnvoiCourriersHtml, LesCopiesConserveesSontLaMoitieDesCourriersComptes) {
    struct Cas {
        int Courriers;
        const char* PremiereLigne;
    } const cas[] = {
        {4, "Envoi d'e-mails : 4 (dont 2 copies pour conservation)"},
        {3, "Envoi d'e-mails : 3 (dont 1 copie pour conservation)"},
        {2, "Envoi d'e-mails : 2 (dont 1 copie pour conservation)"},
        {1, "Envoi d'e-mails : 1"},
    };
    for (const Cas& c : cas) {
        RefPtr<TResultatEnvoiCourriersHtml> r(Creer<TResultatEnvoiCourriersHtml>());
        r->SetAvecCopies(true);
        for (int i = 0; i < c.Courriers; ++i) r->AjouterSucces();
        EXPECT_EQ(Texte(r->GetMessage()),
                  std::string(c.PremiereLigne) + "\r\n\r\nL'envoi s'est bien déroulé.")
            << c.Courriers;
    }
}

struct CasComptes {
    std::int32_t Envoyes, Echecs;
    const char* Serveur;  // the server result's message, recipients part left out
    const char* Journal;  // the journal entry's counts sentence
};

const CasComptes kCasComptes[] = {
    {0, 0, "Aucun e-mail n'a été envoyé", "Aucun e-mail n'a été envoyé"},
    {1, 0, "Le courrier électronique a été envoyé au serveur avec succès.",
     "Le courrier électronique a été envoyé avec succès."},
    {3, 0, "Les 3 courriers électroniques ont été envoyés au serveur avec succès.",
     "Les 3 courriers électroniques ont été envoyés avec succès."},
    {0, 1, "L'e-mail n'a pas pu être envoyé.", "L'e-mail n'a pas pu être envoyé."},
    {0, 4, "Aucun e-mail n'a été envoyé (0/4).", "Aucun e-mail n'a été envoyé (0/4)."},
    {2, 1,
     "2 courriers électroniques sur 3 ont été envoyés au serveur avec succès.\r\n"
     "Un courrier électronique sur 3 n'a pas pu être envoyé.",
     "2 courriers électroniques sur 3 ont été envoyés avec succès.\r\n"
     "Un courrier électronique sur 3 n'a pas pu être envoyé."},
    {1, 2,
     "Un courrier électronique sur 3 a été envoyé au serveur avec succès.\r\n"
     "2 courriers électroniques sur 3 n'ont pas pu être envoyés.",
     "Un courrier électronique sur 3 a été envoyé avec succès.\r\n"
     "Certains e-mails n'ont pas été envoyés : 2/3."},
};

template <class T>
RefPtr<T> Compte(std::int32_t AEnvoyes, std::int32_t AEchecs,
                 std::initializer_list<const char16_t*> ADestinataires) {
    RefPtr<T> r(Creer<T>());
    r->SetNbSucces(AEnvoyes);
    r->SetNbEchec(AEchecs);
    for (const char16_t* d : ADestinataires) r->AjouterDestinataire(d);
    return r;
}

TEST(ResultatEnvoiMailServeur, LeMessageSuitLesComptesPuisDitLesDestinataires) {
    for (const CasComptes& c : kCasComptes) {
        SCOPED_TRACE(std::to_string(c.Envoyes) + "/" + std::to_string(c.Echecs));
        auto r = Compte<TResultatEnvoiMailServeur>(c.Envoyes, c.Echecs, {u"b@y.fr", u"a@x.fr"});
        const std::string destinataires =
            c.Echecs == 0 ? "" : "\r\nLes destinataires concernés sont :\r\n\ta@x.fr\r\n\tb@y.fr";
        EXPECT_EQ(Texte(r->GetMessage()), c.Serveur + destinataires);
        EXPECT_EQ(r->EstErreur(), c.Echecs != 0);

        auto j = Compte<TResultatEnvoiCourrier>(c.Envoyes, c.Echecs, {u"b@y.fr", u"a@x.fr"});
        EXPECT_EQ(Texte(j->GetResumeEnvoi()), c.Journal);
        EXPECT_EQ(Texte(j->GetMessage()), c.Journal + destinataires);
    }
    auto un = Compte<TResultatEnvoiMailServeur>(2, 1, {u"a@x.fr"});
    EXPECT_EQ(Texte(un->GetMessage()),
              "2 courriers électroniques sur 3 ont été envoyés au serveur avec succès.\r\n"
              "Un courrier électronique sur 3 n'a pas pu être envoyé.\r\n"
              "Le destinataire concerné est a@x.fr.");
}

TEST(ResultatEnvoiCourrier, LeResumeHtmlDonneTitreCouleurEtPhrase) {
    auto html = [](const char* ATitre, const char* ACouleur, const char* APhrase) {
        return std::string("<p><span style=\"font-size: 24px;font-weight: bold;\">") + ATitre +
               "</span><br/><span style=\"color: " + ACouleur + ";\">" + APhrase + "</span></p>";
    };
    struct Cas {
        std::int32_t Envoyes, Echecs;
        std::string Attendu;
    } const cas[] = {
        {0, 0, html("", "", "Aucun e-mail n'a été envoyé")},
        {1, 0,
         html("L'envoi est terminé", "#000000",
              "Le courrier électronique a été envoyé avec succès.")},
        {5, 0,
         html("L'envoi est terminé", "#000000",
              "Les 5 courriers électroniques ont été envoyés avec succès.")},
        {3, 2,
         html("L'envoi a échoué", "#FF0000", "Certains e-mails n'ont pas été envoyés : 2/5.")},
        {0, 1, html("L'envoi a échoué", "#FF0000", "L'e-mail n'a pas pu être envoyé.")},
        {0, 2, html("L'envoi a échoué", "#FF0000", "Aucun e-mail n'a été envoyé (0/2).")},
    };
    for (const Cas& c : cas) {
        auto j = Compte<TResultatEnvoiCourrier>(c.Envoyes, c.Echecs, {});
        EXPECT_EQ(Texte(j->GetResumeHtml()), c.Attendu) << c.Envoyes << "/" << c.Echecs;
    }
}

class ResultatsEnvoiServeur : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        DeclarerResultats();
        DeclarerResultatsEnvoiCourrier();
    }
};

TEST_F(ResultatsEnvoiServeur, LaFormeBinaireSuitLesSousResultatsPuisLesComptesEtLesDestinataires) {
    auto r = Compte<TResultatEnvoiMailServeur>(7, 2, {u"zoé@y.fr", u"a@x.fr"});
    auto f = Ecrivain();
    r->Serialiser(f.get(), TFSTout::Classe());
    const Octets octets = Contenu(*f);
    EXPECT_EQ(EnHexa(octets), EnHexa(Joindre({Entier(0), Entier(7), Entier(2), Entier(2),
                                              Chaines({"a@x.fr", "zoé@y.fr"})})));

    // The journal entry writes the same, without its user.
    auto j = Compte<TResultatEnvoiCourrier>(7, 2, {u"zoé@y.fr", u"a@x.fr"});
    j->SetUtilisateur(3, 1234);
    auto fj = Ecrivain();
    j->Serialiser(fj.get(), TFSTout::Classe());
    EXPECT_EQ(EnHexa(Contenu(*fj)), EnHexa(octets));

    RefPtr<TResultatEnvoiMailServeur> relu(Creer<TResultatEnvoiMailServeur>());
    auto lecteur = Lecteur(octets);
    relu->Deserialiser(lecteur.get(), TFSTout::Classe());
    EXPECT_EQ(Position(*lecteur), static_cast<std::int64_t>(octets.size()));
    EXPECT_EQ(relu->NbSucces(), 7);
    EXPECT_EQ(relu->NbEchec(), 2);
    EXPECT_EQ(relu->Destinataires(), (TypeEnsembleDestinataires{u"a@x.fr", u"zoé@y.fr"}));

    // Counts from elsewhere: a negative one is refused, large ones add up
    // without wrapping.
    RefPtr<TResultatEnvoiMailServeur> negatif(Creer<TResultatEnvoiMailServeur>());
    auto lecteurNegatif = Lecteur(Joindre({Entier(0), Entier(-1), Entier(1), Entier(0)}));
    EXPECT_ANY_THROW(negatif->Deserialiser(lecteurNegatif.get(), TFSTout::Classe()));
    RefPtr<TResultatEnvoiMailServeur> grand(Creer<TResultatEnvoiMailServeur>());
    auto lecteurGrand =
        Lecteur(Joindre({Entier(0), Entier(2000000000), Entier(2000000000), Entier(0)}));
    grand->Deserialiser(lecteurGrand.get(), TFSTout::Classe());
    EXPECT_EQ(Texte(grand->GetMessage()),
              "2000000000 courriers électroniques sur 4000000000 ont été envoyés au serveur avec "
              "succès.\r\n2000000000 courriers électroniques sur 4000000000 n'ont pas pu être "
              "envoyés.\r\nLes destinataires concernés sont :");

    // A count beyond what the stream holds ends with the stream's error.
    const Octets court = Joindre({Entier(0), Entier(1), Entier(1), Entier(1000000)});
    RefPtr<TResultatEnvoiMailServeur> tronque(Creer<TResultatEnvoiMailServeur>());
    auto lecteurCourt = Lecteur(court);
    EXPECT_ANY_THROW(tronque->Deserialiser(lecteurCourt.get(), TFSTout::Classe()));
}

TEST_F(ResultatsEnvoiServeur, UnResultatDeServeurArriveEntierDansUneException) {
    auto r = Compte<TResultatEnvoiMailServeur>(2, 1, {u"a@x.fr"});
    r->AjouterResultat(RefPtr<IResultat>(Creer<TErreur>(u"550 inconnu")).get());
    EResultat envoyee{RefPtr<IResultat>(r)};
    Possede<EExceptionSerialisable> recue = AllerRetour(envoyee);
    ASSERT_TRUE(recue);
    RefPtr<IExceptionAvecResultat> avec = Supports<IExceptionAvecResultat>(recue.get());
    ASSERT_TRUE(avec);
    auto* relu = dynamic_cast<TResultatEnvoiMailServeur*>(avec->GetResultat().get());
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->GetMessage(), r->GetMessage());
    EXPECT_EQ(Messages(relu->GetResultats()), (std::vector<String>{u"550 inconnu"}));
}

TEST_F(ResultatsEnvoiServeur, LEntreeDuJournalSeRelitEnXmlSansSesErreursVides) {
    auto j = Compte<TResultatEnvoiCourrier>(4, 2, {u"paul@dehors.fr", u"anne@ailleurs.fr"});
    j->SetUtilisateur(2, 5120);
    j->AjouterResultat(RefPtr<IResultat>(Creer<TErreur>(u"550 Boîte pleine")).get());
    j->AjouterResultat(RefPtr<IResultat>(Creer<TErreur>(String())).get());
    j->AjouterResultat(RefPtr<IResultat>(Creer<TErreur>(u"421 <Service> & co")).get());

    RefPtr<IDOMDocument> doc = TXMLUtils::NouveauDocumentAvecRacine(u"Evenement");
    RefPtr<IDOMElement> racine = doc->GetDocumentElement();
    RefPtr<IEvenementEnvoiCourrier> evenement(j);
    evenement->SerialiserDansXml(racine.get());

    EXPECT_EQ(racine->GetAttribute(u"genreUtilisateur"), u"2");
    EXPECT_EQ(racine->GetAttribute(u"identUtilisateur"), u"5120");
    EXPECT_EQ(TXMLUtils::ValeurTexte(racine.get(), u"NbSucces", {}), u"4");
    EXPECT_EQ(TXMLUtils::ValeurTexte(racine.get(), u"NbEchec", {}), u"2");
    const auto destinataires =
        XMLUtils::SelectionnerNoeuds(racine.get(), u"Destinataires/Destinataire");
    ASSERT_EQ(destinataires.size(), 2u);
    const String chiffre = TXMLUtils::ValeurTexte(destinataires[0].get(), {}, {});
    // Never in the clear, read back through the login's text form.
    EXPECT_EQ(Texte(doc->GetXml()).find("dehors.fr"), std::string::npos);
    EXPECT_EQ(TypeLoginChiffre::CreateHexa(chiffre).EnClair(), u"anne@ailleurs.fr");
    EXPECT_EQ(XMLUtils::SelectionnerNoeuds(racine.get(), u"Erreurs/Erreur").size(), 2u);

    // Read back, with an empty error and an unknown child in the text.
    TXMLUtils::AjouterNoeudTexte(XMLUtils::SelectionnerNoeud(racine.get(), u"Erreurs").get(),
                                 u"Erreur", {});
    TXMLUtils::AjouterNoeudTexte(racine.get(), u"Inconnu", u"7");
    // A recipient that is no cipher's text is lost alone.
    TXMLUtils::AjouterNoeudTexte(XMLUtils::SelectionnerNoeud(racine.get(), u"Destinataires").get(),
                                 u"Destinataire", u"zz");
    RefPtr<TResultatEnvoiCourrier> relu(Creer<TResultatEnvoiCourrier>());
    relu->DeserialiserDepuisXml(racine.get());
    EXPECT_EQ(relu->GenreUtilisateur(), 2);
    EXPECT_EQ(relu->IdentUtilisateur(), 5120);
    EXPECT_EQ(relu->NbSucces(), 4);
    EXPECT_EQ(relu->NbEchec(), 2);
    EXPECT_EQ(relu->Destinataires(),
              (TypeEnsembleDestinataires{u"anne@ailleurs.fr", u"paul@dehors.fr"}));
    EXPECT_EQ(Messages(relu->GetResultats()),
              (std::vector<String>{u"550 Boîte pleine", u"421 <Service> & co"}));
    EXPECT_EQ(relu->GetMessage(), j->GetMessage());
    EXPECT_TRUE(relu->EstErreur());

    // The journal writes it under its class name and makes it again from it.
    RefPtr<IDOMDocument> page = TXMLUtils::NouveauDocumentAvecRacine(u"Journal");
    RefPtr<IDOMElement> journal = page->GetDocumentElement();
    TFSSerialisationXml::SerialiserDansXml(journal.get(), evenement.get());
    RefPtr<IEvenementEnvoiCourrier> refait = Supports<IEvenementEnvoiCourrier>(
        TFSSerialisationXml::DeserialiserDepuisXml(journal.get()));
    ASSERT_TRUE(refait);
    EXPECT_EQ(refait->GetResumeEnvoi(), j->GetResumeEnvoi());
    // The empty error is dropped on the way, as from the page above.
    EXPECT_EQ(refait->GetMessageEvenement(), relu->GetMessageEvenement());
}

TEST_F(ResultatsEnvoiServeur, LEvenementDitLeMessageEtLeDetailDesErreurs) {
    auto j = Compte<TResultatEnvoiCourrier>(1, 1, {u"a@x.fr"});
    j->AjouterResultat(RefPtr<IResultat>(Creer<TErreur>(u"550 inconnu")).get());
    RefPtr<IEvenementEnvoiCourrier> evenement(j);
    const String texte = evenement->GetMessageEvenement();
    EXPECT_EQ(texte, FormaterResultat(static_cast<IResultatEnvoiCourrierServeur*>(j.get())));
    EXPECT_NE(texte.find(j->GetMessage()), String::npos);
    EXPECT_NE(texte.find(u"550 inconnu"), String::npos);
    // Both interfaces lead to the same object.
    RefPtr<IResultatEnvoiCourrierServeur> resultat =
        Supports<IResultatEnvoiCourrierServeur>(evenement);
    ASSERT_TRUE(resultat);
    EXPECT_EQ(resultat->GetResumeHtml(), j->GetResumeHtml());
}

}  // namespace
}  // namespace vx::essai
