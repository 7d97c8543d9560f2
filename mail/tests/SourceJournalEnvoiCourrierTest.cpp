// The e-mail sending journal of a server as the journal viewer reads it:
// the test server started in another process, found behind the client's
// peer published as the relay, its e-mail service called over the remote
// invocation, its journal filled and its settings changed through its
// control socket.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "invocation/gestionnaire/GestionnaireInterlocuteurs.h"
#include "invocation/tests/ConnexionServeurEssai.h"
#include "mail/journal/SourceJournalEnvoiCourrier.h"
#include "mail/resultats/ResultatEnvoiMailServeur.h"
#include "mail/resultats/ServiceApp_EnvoiMailServeur.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "serialisation/xml/XMLUtils.h"
#include "testing/DossierTemporaire.h"
#include "testing/VerificationExceptions.h"
#include "testing/serveur_essai/clients/ControleServeurEssai.h"
#include "testing/serveur_essai/courriel/ServiceEnvoiMailServeurEssai.h"
#include "updates/journal/EntreeJournal.h"
#include "updates/journal/PaginationJournal.h"
#include "users/tests/AvecBouclePropre.h"

namespace vx::essai {
namespace {

class SourceJournalEnvoiCourrierTest : public ::testing::Test,
                                       protected AvecBouclePropre,
                                       protected TConnexionServeurEssai {
protected:
    // The server offers the servers' function only when asked to. With a
    // folder of the test's own, reached by TCP (the pipe's socket lies in
    // the folder the launcher makes).
    void Demarrer(bool AFonctionServeur, const std::string& ADossier = {}) {
        DeclarerResultatsEnvoiMailServeur();
        std::vector<std::string> options = {"--controle", CheminControle};
        if (AFonctionServeur) options.insert(options.end(), {"--fonctions", "2"});
        if (!ADossier.empty()) options.insert(options.end(), {"--dossier", ADossier});
        FonctionsClient = kFonctionsRelaisJournalEnvoiCourrier;
        Connecter(Attente, ADossier.empty() ? TransportEssai::Tube : TransportEssai::Tcp, options);
        if (HasFatalFailure()) return;
        if (!Publie)
            TSingletonDictionnaireExtensions::AjouterExtensions(
                {IGestionnaireInterlocuteurs::IID},
                static_cast<IGestionnaireInterlocuteurs*>(Gestionnaire.get()));
        Publie = true;
        // A new connection's peer in place of the former one.
        Gestionnaire->Vider();
        Gestionnaire->Publier(RefPtr<IInterlocuteur>(Peer.get()));
    }
    void TearDown() override {
        if (Publie) {
            Gestionnaire->Vider();
            TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
        }
        Deconnecter();
    }

    std::optional<std::string> Commande(const std::vector<std::string>& AChamps) {
        return TControleServeurEssai(CheminControle).Envoyer(AChamps, std::chrono::seconds(30));
    }
    void Ajouter(int ANombre, const std::string& AStatut, const std::string& ACategories,
                 const std::vector<std::string>& AAutres = {"1", "0"}) {
        std::vector<std::string> champs = {kCommandeJournalCourriel, std::to_string(ANombre),
                                           AStatut, ACategories};
        champs.insert(champs.end(), AAutres.begin(), AAutres.end());
        ASSERT_EQ(Commande(champs), std::optional<std::string>("OK"));
    }
    static std::size_t NombreEntrees(IDOMDocument* ADocument) {
        return ADocument->GetDocumentElement()->SelectNodes(u"EVENTS/EVENT").size();
    }

    tests::TDossierTemporaire DossierControle;
    std::string CheminControle = DossierControle.Chemin().string() + "/controle";
    RefPtr<TGestionnaireInterlocuteurs> Gestionnaire = Creer<TGestionnaireInterlocuteurs>();
    bool Publie = false;
    RefPtr<TSourceJournalEvenementEnvoiCourrier> Source =
        Creer<TSourceJournalEvenementEnvoiCourrier>();
};

TEST_F(SourceJournalEnvoiCourrierTest, LeJournalDuServeurSeLitParCategoriesAvecSesMessages) {
    Demarrer(true);
    if (HasFatalFailure()) return;
    Ajouter(3, "0", "HIST", {"2", "0"});
    Ajouter(1, "2", "HIST,SECURITE", {"1", "2", "a@x.fr", "\"Zoé\" <z@x.fr>"});

    RefPtr<IDOMDocument> tout = Source->GetDocumentJournal({}, 0);
    ASSERT_TRUE(tout);
    EXPECT_EQ(NombreEntrees(tout.get()), 4u);
    EXPECT_EQ(TXMLUtils::ValeurTexte(tout->GetDocumentElement().get(), u"JOURNALSUIVANT", u""),
              u"false");

    RefPtr<IDOMDocument> securite = Source->GetDocumentJournal({u"SECURITE"}, 0);
    ASSERT_TRUE(securite);
    const auto entrees = securite->GetDocumentElement()->SelectNodes(u"EVENTS/EVENT");
    ASSERT_EQ(entrees.size(), 1u);
    EXPECT_EQ(EntreeJournal::Niveau(entrees[0].get()), 2);
    EXPECT_EQ(EntreeJournal::Categorie(entrees[0].get()), u"SECURITE");
    // The message is rebuilt from the sending result the entry carries.
    RefPtr<TResultatEnvoiCourrier> attendu = Creer<TResultatEnvoiCourrier>();
    attendu->NbSucces = 1;
    attendu->NbEchec = 2;
    attendu->DestinatairesEnEchec.Add(u"a@x.fr");
    attendu->DestinatairesEnEchec.Add(u"\"Zoé\" <z@x.fr>");
    const String message = EntreeJournal::Message(entrees[0].get());
    EXPECT_EQ(message, attendu->GetMessageEvenement());
    EXPECT_NE(message.find(u"\"Zoé\" <z@x.fr>"), String::npos) << Utf16VersUtf8(message);

    RefPtr<IDOMDocument> hist = Source->GetDocumentJournal({u"HIST"}, 0);
    ASSERT_TRUE(hist);
    EXPECT_EQ(NombreEntrees(hist.get()), 4u);
    EXPECT_EQ(Source->GetDocumentJournal({}, 3), nullptr) << "no such archive: nothing";
}

TEST_F(SourceJournalEnvoiCourrierTest, LesPagesDuVisionneurParcourentLesArchivesDuServeur) {
    Demarrer(true);
    if (HasFatalFailure()) return;
    // The 1000th entry moves the 500 oldest to archive 1; 200 more leave
    // 700 in the live journal.
    Ajouter(1200, "0", "HIST");
    TPaginationJournal pages;
    pages.Definir(RefPtr<ISourceJournalEvenements>(Source.get()), {u"HIST", u"SECURITE"});
    pages.Actualiser();
    ASSERT_TRUE(pages.Disponible());
    EXPECT_EQ(pages.Nombre(), 700u);
    ASSERT_TRUE(pages.SuivantPossible());
    pages.Suivant();
    EXPECT_EQ(pages.Nombre(), 500u);
    EXPECT_FALSE(pages.SuivantPossible());
}

TEST_F(SourceJournalEnvoiCourrierTest, LesInformationsDEnvoiViennentDesParametresDuServeur) {
    Demarrer(true);
    if (HasFatalFailure()) return;
    RefPtr<IServiceEnvoiMailServeur> service =
        TSourceJournalEvenementEnvoiCourrier::TrouverService();
    ASSERT_TRUE(service);
    EXPECT_TRUE(Equals(service->GetInfosEnvoiMailServeur(), InfosEnvoiMailServeurEssaiParDefaut()));
    EXPECT_TRUE(service->PermetEnvoi());

    const struct {
        const char* Champ;
        const char* Valeur;
    } reglages[] = {{"EnvoiMailParApi", "0"},
                    {"NomExpediteurServeur", "Serveur d'Orvanne"},
                    {"AdresseExpediteurServeurSmtp", "smtp@x.fr"},
                    {"ListeDomainesAutorises", "x.fr;y.fr"},
                    {"DesactivationProtectionDomaineNonAutorise", "1"},
                    {"PermetEnvoi", "0"}};
    for (const auto& r : reglages)
        EXPECT_EQ(Commande({kCommandeParametresCourriel, r.Champ, r.Valeur}),
                  std::optional<std::string>("OK"))
            << r.Champ;
    TypeInfosEnvoiMailServeur attendues = InfosEnvoiMailServeurEssaiParDefaut();
    attendues.EnvoiMailParApi = false;
    attendues.NomExpediteurServeur = u"Serveur d'Orvanne";
    attendues.AdresseExpediteurServeurSmtp = u"smtp@x.fr";
    attendues.ListeDomainesAutorises = u"x.fr;y.fr";
    attendues.DesactivationProtectionDomaineNonAutorise = true;
    EXPECT_TRUE(Equals(service->GetInfosEnvoiMailServeur(), attendues));
    EXPECT_FALSE(service->PermetEnvoi());

    // A malformed setting is refused and changes nothing.
    for (const std::vector<std::string>& refuse :
         {std::vector<std::string>{kCommandeParametresCourriel, "EnvoiMailParApi", "oui"},
          {kCommandeParametresCourriel, "Inconnu", "1"},
          {kCommandeParametresCourriel, "PermetEnvoi"},
          {kCommandeJournalCourriel, "1", "3", "HIST", "1", "0"}}) {
        const std::optional<std::string> r = Commande(refuse);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->rfind(kReponseControleErreur, 0), 0u) << *r;
    }
    EXPECT_TRUE(Equals(service->GetInfosEnvoiMailServeur(), attendues));
    EXPECT_EQ(Source->GetDocumentJournal({}, 0)
                  ->GetDocumentElement()
                  ->SelectNodes(u"EVENTS/EVENT")
                  .size(),
              0u);
}

TEST_F(SourceJournalEnvoiCourrierTest, LesParametresEtLeJournalSurviventAUnRedemarrage) {
    tests::TDossierTemporaire dossier;
    Demarrer(true, dossier.Chemin().string());
    if (HasFatalFailure()) return;
    Ajouter(3, "1", "HIST");
    ASSERT_EQ(Commande({kCommandeParametresCourriel, "NomExpediteurServeur", "Planning"}),
              std::optional<std::string>("OK"));
    ASSERT_EQ(Commande({kCommandeParametresCourriel, "PermetEnvoi", "0"}),
              std::optional<std::string>("OK"));
    Deconnecter();

    Demarrer(true, dossier.Chemin().string());
    if (HasFatalFailure()) return;
    RefPtr<IServiceEnvoiMailServeur> service =
        TSourceJournalEvenementEnvoiCourrier::TrouverService();
    ASSERT_TRUE(service);
    EXPECT_EQ(service->GetInfosEnvoiMailServeur().NomExpediteurServeur, u"Planning");
    EXPECT_FALSE(service->PermetEnvoi());
    RefPtr<IDOMDocument> page = Source->GetDocumentJournal({u"HIST"}, 0);
    ASSERT_TRUE(page);
    EXPECT_EQ(NombreEntrees(page.get()), 3u);
}

TEST_F(SourceJournalEnvoiCourrierTest, SansServeurOffrantSaFonctionLaSourceNeDonneRien) {
    // Before any manager is registered, nothing is published.
    EXPECT_EQ(Source->GetDocumentJournal({}, 0), nullptr);
    Demarrer(false);
    if (HasFatalFailure()) return;
    Ajouter(2, "0", "HIST");
    EXPECT_EQ(Source->GetDocumentJournal({}, 0), nullptr)
        << "the server's peer does not offer the servers' function";
    EXPECT_EQ(TSourceJournalEvenementEnvoiCourrier::TrouverService(), nullptr);
}

TEST_F(SourceJournalEnvoiCourrierTest, LExtractionNEstPasImplementee) {
    tests::AttendreErreur([&] { Source->GetDocumentExtraction(u"<descripteur/>"); },
                          u"Extraction sur ce journal non implémentée");
}

}  // namespace
}  // namespace vx::essai
