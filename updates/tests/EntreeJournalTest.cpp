// What a journal viewer shows of an entry: the message rebuilt from the
// event it carries, its one-line form, the last category, the date in
// local time (a date that cannot be read shows "???") and the level.

#include <gtest/gtest.h>

#include <string>

#include "foundation/text/Utf.h"
#include "foundation/time/Calendrier.h"
#include "foundation/time/FormatDateHeure.h"
#include "foundation/time/FuseauHoraire.h"
#include "serialisation/dom/InterfacesDOM.h"
#include "updates/evenements/EvenementsSvcMaj.h"
#include "updates/journal/EntreeJournal.h"

namespace vx {
namespace {

// Brings UTF-16 results to UTF-8, so that they compare with plain narrow literals and a failed
// check prints readable text.
std::string U8(const String& A) {
    return Utf16VersUtf8(A);
}

// Each test builds a single entry through Entree and hands the node to a static function of
// EntreeJournal. The fixture owns the document and the node, so the raw pointer passed around
// stays valid until the next Entree call replaces both.
class EntreeJournalTest : public ::testing::Test {
protected:
    // Declared once for the whole suite: rebuilding a message from "metainfo" looks the event
    // class up by its name, so the first message case needs the classes to be known.
    static void SetUpTestSuite() { DeclarerEvenementsSvcMaj(); }

    // An EVENT read from AXml, as a page holds it.
    IDOMNode* Entree(const std::string& AXml) {
        FDocument = CreerDocumentDOM();
        // The text goes in unescaped, so callers write their own character references. A carriage
        // return has to be given as &#13;, because an XML parser turns a literal CR LF into a
        // single LF.
        FDocument->LoadXML(Utf8VersUtf16("<ROOT><EVENTS>" + AXml + "</EVENTS></ROOT>"));
        FEntree = FDocument->SelectSingleNode(u"/ROOT/EVENTS/EVENT");
        return FEntree.get();
    }
    std::string DateDe(const std::string& ATexte) {
        return U8(EntreeJournal::Date(Entree("<EVENT><DATE>" + ATexte + "</DATE></EVENT>")));
    }

    RefPtr<IDOMDocument> FDocument;
    RefPtr<IDOMNode> FEntree;
};

TEST_F(EntreeJournalTest, LeMessageEstReconstruitDepuisLaClasseSinonMessage) {
    struct Cas {
        const char* Nom;
        std::string Xml;
        std::string Attendu;
    };
    // In the first case the stored text must lose to the rebuilt one. Its element carries no
    // exitCode, which is why the expected sentence ends in 0. The two cases after it fall back on
    // MESSAGE, and the last has nothing to fall back on.
    const Cas cas[] = {
        {"the event's class speaks",
         "<EVENT metainfo=\"TEvenementEchecKillProc\" processus=\"p\"><MESSAGE>ancien "
         "texte</MESSAGE></EVENT>",
         "p – L'arrêt du processus a échoué : 0."},
        {"no event: the text kept", "<EVENT><MESSAGE>Démarrage</MESSAGE></EVENT>", "Démarrage"},
        {"a class nobody knows: the text kept",
         "<EVENT metainfo=\"TEvenementInconnu\"><MESSAGE>gardé</MESSAGE></EVENT>", "gardé"},
        {"no message at all", "<EVENT><STATUT>0</STATUT></EVENT>", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(U8(EntreeJournal::Message(Entree(c.Xml))), c.Attendu);
    }
}

TEST_F(EntreeJournalTest, UnCRLFDevientUnBlancDansLaCellule) {
    // Each CR LF pair gives one blank, so the doubled pair before "fin" gives two. A lone LF or a
    // lone CR stays as it is.
    const String message = u"Ligne 1\r\nLigne 2\r\n\r\nfin\nseul\r";
    EXPECT_EQ(U8(EntreeJournal::MessageSurUneLigne(message)), "Ligne 1 Ligne 2  fin\nseul\r");
    // The hint keeps the message whole.
    EXPECT_EQ(EntreeJournal::Message(
                  Entree("<EVENT><MESSAGE>Ligne 1&#13;&#10;Ligne 2</MESSAGE></EVENT>")),
              u"Ligne 1\r\nLigne 2");
}

TEST_F(EntreeJournalTest, LaCategorieEstLaDerniere) {
    EXPECT_EQ(U8(EntreeJournal::Categorie(Entree(
                  "<EVENT><CATEGORIE>HIST</CATEGORIE><CATEGORIE>SECURITE</CATEGORIE></EVENT>"))),
              "SECURITE");
    EXPECT_EQ(U8(EntreeJournal::Categorie(Entree("<EVENT><MESSAGE>x</MESSAGE></EVENT>"))), "");
}

TEST_F(EntreeJournalTest, LaDateSeLitEnHeureLocale) {
    // The expected hours hold for Paris alone, one hour ahead of UTC in March and two in July. So
    // 14:02:11-05:00 is 19:02:11 UTC and shows as 20:02:11, while 23:30:11Z on the 5th falls at
    // 00:30:11 on the 6th.
    FuseauHoraire::TZoneTemporaire paris(u"Europe/Paris");
    struct Cas {
        const char* Texte;
        int Jour, Mois, Heure;  // of the local time expected, in 2024
    };
    const Cas cas[] = {
        {"2024-03-05T14:02:11.123+01:00", 5, 3, 14},
        {"2024-03-05T13:02:11Z", 5, 3, 14},
        {"2024-07-05T14:02:11.5+02:00", 5, 7, 14},
        {"2024-03-05T14:02:11-05:00", 5, 3, 20},
        // Without an offset: already local.
        {"2024-03-05T14:02:11", 5, 3, 14},
        {"2024-03-05T23:30:11Z", 6, 3, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Texte);
        // The midnight case is the one written with minute 30; the others use minute 2.
        const int minute = c.Heure == 0 ? 30 : 2;
        EXPECT_EQ(DateDe(c.Texte),
                  U8(FormaterDateHeure(
                      u"ddddd hh:nn:ss",
                      Calendrier::EncoderDateHeure(2024, c.Mois, c.Jour, c.Heure, minute, 11, 0))));
    }
    // Both sides of the comparison above go through the same formatter, so the year and the time
    // are also looked for literally here.
    const std::string premiere = DateDe(cas[0].Texte);
    EXPECT_NE(premiere.find("2024"), std::string::npos) << premiere;
    EXPECT_NE(premiere.find("14:02:11"), std::string::npos) << premiere;
    // Each text breaks one point: no date at all, a 30 February, an hour of 25, a blank in place
    // of T, a one-digit offset hour, a dot without digits, and letters after the Z.
    for (const char* illisible :
         {"hier", "2024-02-30T10:00:00Z", "2024-03-05T25:00:00Z", "2024-03-05 10:00:00",
          "2024-03-05T10:00:00+1:00", "2024-03-05T10:00:00.Z", "2024-03-05T10:00:00Zoulou"}) {
        SCOPED_TRACE(illisible);
        EXPECT_EQ(DateDe(illisible), "???");
    }
    EXPECT_EQ(DateDe(""), "") << "an empty DATE shows nothing";
}

TEST_F(EntreeJournalTest, LeNiveauDonneSonImageEtSaBulle) {
    struct Cas {
        const char* Statut;
        int Niveau;
        const char* Image;
        const char* Bulle;
    };
    const Cas cas[] = {{"0", 0, "EvenementInformation", "Information"},
                       {"1", 1, "EvenementAvertissement", "Avertissement"},
                       {"2", 2, "EvenementErreur", "Erreur"},
                       {"3", -1, "", ""},
                       {"", -1, "", ""}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Statut);
        // The level found is passed on to the image and the hint, so the -1 given for "3" and for
        // an empty status also checks that both come back empty.
        const int n = EntreeJournal::Niveau(
            Entree(std::string("<EVENT><STATUT>") + c.Statut + "</STATUT></EVENT>"));
        EXPECT_EQ(n, c.Niveau);
        EXPECT_EQ(U8(EntreeJournal::ImageNiveau(n)), c.Image);
        EXPECT_EQ(U8(EntreeJournal::HintNiveau(n)), c.Bulle);
    }
}

}  // namespace
}  // namespace vx
