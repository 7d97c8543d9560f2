// The operations journal as the application reaches it: made by the maker
// the common application calls on its data folder, and fed by the lines of
// an order-layer server.

#include <gtest/gtest.h>

#include "application/dossiers/I_DossierSpecial.h"
#include "database/reseau/CommunicationTcpServeur.h"
#include "foundation/services/BouclePrincipaleAutonome.h"
#include "foundation/text/Utf.h"
#include "invocation/multiples/GestionnaireInvocateursMultiples.h"
#include "invocation/tests/OutilsReseauTcp.h"
#include "testing/DossierTemporaire.h"
#include "updates/journal/JournalOperations.h"
#include "updates/journal/JournalServeurOrdres.h"

namespace vx::essai {
namespace {

namespace fs = std::filesystem;

// Folders whose data folder is the test's.
class TDossiersEssai : public Implements<TObjetInterfacable, IDossierSpecial> {
public:
    explicit TDossiersEssai(String ADossier) : FDossier(std::move(ADossier)) {}
    // Ignores its arguments, as the lookups below do, so whichever one the maker uses leads to the
    // test's folder.
    String GetDossier(std::uint8_t, TypeNiveauDossierSpecial, std::uint8_t, StringView) override {
        return FDossier;
    }
    String GetDossierNomme(StringView, std::uint8_t, TypeNiveauDossierSpecial, std::uint8_t,
                           StringView) override {
        return FDossier;
    }
    String GetDossierContexte(IContexteExecution*) override { return FDossier; }
    String GetDossierApplication() override { return FDossier; }
    bool SetDossierApplication(StringView) override { return false; }

private:
    String FDossier;
};

class CablageJournalTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs: FAncienne has by then taken the former maker
    // out, and the journal's own is put in its place.
    CablageJournalTest() { DefinirFabriqueJournalOperations(); }
    // Gives the former maker back before FDossier is destroyed, so later tests in the process find
    // what was there.
    ~CablageJournalTest() override { DefinirFabriqueAdminJournalEvenement(FAncienne); }

    // The messages of the entries of the category.
    static std::vector<std::pair<String, String>> Entrees(IAdminJournalEvenement& AJournal,
                                                          const String& ACategorie) {
        // Pairs of status and message. A nil page gives an empty list, which lets a wait loop call
        // this before the first entry exists.
        std::vector<std::pair<String, String>> r;
        RefPtr<IDOMElement> page = AJournal.GetJournal({ACategorie}, 0);
        if (!page) return r;
        // The path is relative to the page's root element. Both children must hold a text node,
        // since its value is read directly.
        for (const auto& e : page->SelectNodes(u"EVENTS/EVENT"))
            r.push_back({e->SelectSingleNode(u"STATUT")->GetFirstChild()->GetNodeValue(),
                         e->SelectSingleNode(u"MESSAGE")->GetFirstChild()->GetNodeValue()});
        return r;
    }

    TFabriqueAdminJournalEvenement FAncienne{DefinirFabriqueAdminJournalEvenement(nullptr)};
    tests::TDossierTemporaire FDossier;
};

TEST_F(CablageJournalTest, LaFabriqueFaitLeJournalDuDossierDeDonnees) {
    // The trailing "/" is added here because TDossiersEssai hands the string back as it is.
    RefPtr<IDossierSpecial> dossiers(
        Creer<TDossiersEssai>(Utf8VersUtf16(FDossier.Chemin().string() + "/")));
    RefPtr<IAdminJournalEvenement> journal = CreerAdminJournalEvenement(dossiers.get());
    ASSERT_TRUE(journal);
    const fs::path attendu = FDossier / "Journaux/JournalOperations/JournalOperations.xml";
    EXPECT_EQ(journal->GetNomFichier(), Utf8VersUtf16(attendu.string()));
    // Making the journal is enough to create its file: no entry has been added at this point.
    EXPECT_TRUE(fs::exists(attendu));
    // The viewer's pages read through this second interface, so the object made must answer to it
    // as well.
    EXPECT_TRUE(Supports<ISourceJournalEvenements>(journal));
    EXPECT_FALSE(CreerAdminJournalEvenement(nullptr));
}

TEST_F(CablageJournalTest, UneErreurDeLectureDUnServeurDOrdresDevientUneEntreeBase) {
    RefPtr<IDossierSpecial> dossiers(
        Creer<TDossiersEssai>(Utf8VersUtf16(FDossier.Chemin().string() + "/")));
    RefPtr<IAdminJournalEvenement> journal = CreerAdminJournalEvenement(dossiers.get());
    ASSERT_TRUE(journal);

    // Installed before the server exists, so that PomperJusqua can pump the loop the server's
    // events arrive on; the former loop returns after the block.
    RefPtr<IBouclePrincipale> boucle(Creer<TBouclePrincipaleAutonome>());
    RefPtr<IBouclePrincipale> ancienne = DefinirBouclePrincipale(boucle);
    {
        // The server points to this object, so it is declared first and destroyed last.
        TGestionnaireInvocateursMultiples gestionnaire{geiAbandonner};
        TCommunicationTcpServeur serveur(&gestionnaire);
        serveur.SetAdresseLocal(u"127.0.0.1");
        RelierJournalServeurOrdres(serveur, journal);
        ASSERT_TRUE(serveur.Activer());
        plateforme::DescripteurPossede client = tests::ConnecterTcpBoucle(serveur.PortEcoute());
        ASSERT_TRUE(client.EstOuvert());
        // Sending waits until the server has listed the client, so the bad bytes come from a known
        // connection.
        ASSERT_TRUE(
            PomperJusqua([&] { return serveur.TableClientConnecte()->GetNombreArticles() == 1; }));
        // Not a packet of the layer: its first byte is no version.
        ASSERT_EQ(tests::EnvoyerUneFois(client.Valeur(), Octets{0xEE, 1, 2, 3}), 4);
        // The entry appears while the loop is pumped, hence a wait rather than a direct check.
        ASSERT_TRUE(PomperJusqua([&] { return !Entrees(*journal, u"BASE").empty(); }));
        serveur.Desactiver(MDA_Aucun);
    }
    DefinirBouclePrincipale(ancienne);
    const auto entrees = Entrees(*journal, u"BASE");
    // One malformed packet gives one entry, with nothing added by the deactivation.
    ASSERT_EQ(entrees.size(), 1u);
    // Status 2 is an error in the journal's file format.
    EXPECT_EQ(entrees[0].first, u"2");
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the exception's own text free.
    EXPECT_EQ(Utf16VersUtf8(entrees[0].second)
                  .rfind("GestionExceptionErreurCommunication - Exception "
                         "EMauvaisFormatEchangeDonneesException : ",
                         0),
              0u)
        << Utf16VersUtf8(entrees[0].second);
}

}  // namespace
}  // namespace vx::essai
