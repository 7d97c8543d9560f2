// The operations journal on disk: a new file, additions with their date,
// rotations by count and by size, the purge of archives, files that cannot
// be read, queries by category and by journal, and crashes at every file
// operation of a rotation.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "foundation/text/Utf.h"
#include "foundation/time/FuseauHoraire.h"
#include "platform/fichiers/InjectionPannes.h"
#include "serialisation/dom/InterfacesDOM.h"
#include "serialisation/dom/OutilsDOM.h"
#include "testing/DossierTemporaire.h"
#include "testing/TubesBruts.h"
#include "updates/evenements/EvenementsSvcMaj.h"
#include "updates/journal/JournalOperations.h"
#include "updates/journal/PaginationJournal.h"

namespace vx::essai {
namespace {

namespace fs = std::filesystem;
namespace pf = plateforme;
using namespace std::chrono;

// 2024-03-05 13:02:11.123 UTC.
std::int64_t Instant() {
    // Built from the UTC calendar, so the value does not depend on the zone of the machine. In
    // Paris, one hour ahead on that day, it is written 14:02:11.123+01:00.
    const auto t = sys_days{year{2024} / 3 / 5} + 13h + 2min + 11s + 123ms;
    return duration_cast<milliseconds>(t.time_since_epoch()).count();
}

// Reads in binary so that files compare byte for byte. A file that cannot be opened gives an empty
// string and no error.
std::string LireTout(const fs::path& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A journal file of our own making: the entries "m<premier>".. and the
// archives listed (most recent first).
std::string FichierJournal(int APremier, int ANombre, const std::vector<std::string>& AArchives,
                           const char* AIndiceMax, std::size_t ATailleMessage = 0) {
    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT><JOURNAUXPRECEDENTS";
    // A null AIndiceMax leaves the attribute out altogether, which is how a test asks the journal
    // to work the number out by itself.
    if (AIndiceMax) x += std::string(" INDICEMAX=\"") + AIndiceMax + "\"";
    x += ">";
    for (const auto& a : AArchives) x += "<JOURNAL>" + a + "</JOURNAL>";
    x += "</JOURNAUXPRECEDENTS><EVENTS>";
    // Messages are numbered without a gap from APremier, so Suite can state which ones a file
    // should hold. ATailleMessage adds that many "x" after each number, to make a file large with
    // few entries.
    for (int i = APremier; i < APremier + ANombre; ++i)
        x += "<EVENT><CATEGORIE>HIST</CATEGORIE><STATUT>0</STATUT><MESSAGE>m" + std::to_string(i) +
             std::string(ATailleMessage, 'x') +
             "</MESSAGE><DATE>2024-01-01T00:00:00.000Z</DATE></EVENT>";
    return x + "</EVENTS></ROOT>";
}

// Must give the same names as the "JournalOperations_%d.xml" pattern passed in Ouvrir.
std::string Archive(int ANumero) {
    return "JournalOperations_" + std::to_string(ANumero) + ".xml";
}

// A test lays files down with EcrireVivant and EcrireArchive, opens a journal on them with Ouvrir,
// acts on it, then reads the files again with Charger, Messages and Textes. Checks made this way
// see what is on disk and not what the journal holds in memory. The folder, the zone and the clock
// belong to the fixture, so each test has its own.
class JournalOperationsTest : public ::testing::Test {
protected:
    // The path repeats what Ouvrir passes to the journal: the "Journaux" folder, then the
    // journal's name as a subfolder. A change on one side has to be made on the other.
    fs::path Dossier() const { return FDossier / "Journaux" / "JournalOperations"; }
    fs::path Vivant() const { return Dossier() / "JournalOperations.xml"; }
    void EcrireVivant(const std::string& AContenu) const {
        fs::create_directories(Dossier());
        // The stream is a temporary, closed at the end of the statement, so the content is in the
        // file before a journal is opened on it.
        std::ofstream(Vivant(), std::ios::binary) << AContenu;
    }
    void EcrireArchive(int ANumero) const {
        fs::create_directories(Dossier());
        std::ofstream(Dossier() / Archive(ANumero), std::ios::binary)
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT><EVENTS/></ROOT>";
    }
    // Opening does real work: the constructor creates or loads the live file, and purges archives
    // in excess. The clock is a lambda on the fixture, read when the journal asks for the time, so
    // the journal must not outlive the test. Without an argument, the default limits apply.
    RefPtr<TAdminServeurJournalEvenement> Ouvrir(TLimitesJournalOperations ALimites = {}) {
        return RefPtr<TAdminServeurJournalEvenement>(Creer<TAdminServeurJournalEvenement>(
            Utf8VersUtf16((FDossier / "Journaux").string()), String(), u"JournalOperations",
            u"JournalOperations_%d.xml", u"JournalOperations.xml", ALimites,
            [this] { return FInstant; }));
    }

    // The document of a file of the folder.
    static RefPtr<IDOMDocument> Charger(const fs::path& AChemin) {
        // A file that does not parse makes this throw, which the crash test relies on to tell
        // whether an archive is whole.
        RefPtr<IDOMDocument> d = CreerDocumentDOM();
        d->LoadFile(Utf8VersUtf16(AChemin.string()));
        return d;
    }
    static std::vector<std::string> Textes(IDOMNode* ANoeud, const String& AXPath) {
        std::vector<std::string> r;
        for (const auto& n : ANoeud->SelectNodes(AXPath)) {
            String t;
            // Joins the values of the direct children, so a text split into several nodes comes
            // back in one piece. Text inside nested elements is not collected.
            for (const auto& e : n->GetChildNodes()) t += e->GetNodeValue();
            r.push_back(Utf16VersUtf8(t));
        }
        return r;
    }
    static std::vector<std::string> Messages(const fs::path& AChemin) {
        return Textes(Charger(AChemin).get(), u"/ROOT/EVENTS/EVENT/MESSAGE");
    }
    static std::vector<std::string> Suite(int APremier, int ANombre) {
        std::vector<std::string> r;
        for (int i = APremier; i < APremier + ANombre; ++i) r.push_back("m" + std::to_string(i));
        return r;
    }

    tests::TDossierTemporaire FDossier;
    // The dates expected in most tests are those of Paris. A test may set another zone on top of
    // it for the length of a block.
    FuseauHoraire::TZoneTemporaire FZone{u"Europe/Paris"};
    std::int64_t FInstant = Instant();
};

TEST_F(JournalOperationsTest, UnNouveauJournalPuisUneEntree) {
    auto journal = Ouvrir();
    EXPECT_EQ(journal->GetNomFichier(), Utf8VersUtf16(Vivant().string()));
    // The file exists as soon as the journal is opened, before any addition. The first archive
    // number will be one above INDICEMAX.
    EXPECT_EQ(LireTout(Vivant()),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<ROOT><JOURNAUXPRECEDENTS INDICEMAX=\"0\"/><EVENTS/></ROOT>\n");

    journal->AjouterEvenement({u"HIST", u"BASE"}, 2, u"m");
    const std::string contenu = LireTout(Vivant());
    // Only the declaration and the fragment holding the entry are compared, which leaves the line
    // breaks around them free.
    EXPECT_EQ(contenu.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    EXPECT_NE(contenu.find("<ROOT><JOURNAUXPRECEDENTS INDICEMAX=\"0\"/><EVENTS><EVENT>"
                           "<CATEGORIE>HIST</CATEGORIE><CATEGORIE>BASE</CATEGORIE>"
                           "<STATUT>2</STATUT><MESSAGE>m</MESSAGE>"
                           "<DATE>2024-03-05T14:02:11.123+01:00</DATE></EVENT></EVENTS></ROOT>"),
              std::string::npos)
        << contenu;
}

TEST_F(JournalOperationsTest, LaDateEstLHeureLocaleAvecSonDecalage) {
    // The same instant, 13:02:11.123 UTC, in four zones. Five and a half hours more give 18:32 in
    // Kolkata; fourteen more give 03:02 on the next day in Kiritimati. UTC itself is written Z and
    // not +00:00.
    const struct {
        const char16_t* Zone;
        const char* Date;
    } cas[] = {
        {u"UTC", "2024-03-05T13:02:11.123Z"},
        {u"America/New_York", "2024-03-05T08:02:11.123-05:00"},
        {u"Asia/Kolkata", "2024-03-05T18:32:11.123+05:30"},
        {u"Pacific/Kiritimati", "2024-03-06T03:02:11.123+14:00"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Zone));
        FuseauHoraire::TZoneTemporaire zone(c.Zone);
        // Each zone starts with a new journal, so the file holds a single DATE to compare.
        fs::remove_all(Dossier());
        Ouvrir()->AjouterEvenement({u"HIST"}, 0, u"m");
        EXPECT_EQ(Textes(Charger(Vivant()).get(), u"//DATE"), std::vector<std::string>{c.Date});
    }
}

TEST_F(JournalOperationsTest, UnEvenementPorteSaFormeXmlEtSonMessage) {
    // The fixture does not declare the events, since most of its tests add plain messages. This
    // one writes an event with its class name.
    DeclarerEvenementsSvcMaj();
    RefPtr<TEvenementSvcMaj> ev(Creer<TEvenementErrConnecWinHttp>(12029));
    Ouvrir()->AjouterEvenementJournal({u"HIST"}, 1, ev.get());
    RefPtr<IDOMDocument> d = Charger(Vivant());
    RefPtr<IDOMElement> e = Supports<IDOMElement>(d->SelectSingleNode(u"/ROOT/EVENTS/EVENT"));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetAttribute(u"metainfo"), u"TEVENEMENTERRCONNECWINHTTP");
    EXPECT_EQ(e->GetAttribute(u"codeErreur"), u"12029");
    EXPECT_EQ(Textes(d.get(), u"//MESSAGE"),
              std::vector<std::string>{"Connexion internet impossible. Erreur http 12029."});
    EXPECT_EQ(Textes(d.get(), u"//STATUT"), std::vector<std::string>{"1"});
}

TEST_F(JournalOperationsTest, LaMilliemeAdditionTourne) {
    // One entry short of the threshold. Opening must not rotate by itself, hence the check that no
    // archive exists yet.
    EcrireVivant(FichierJournal(0, 999, {}, "0"));
    auto journal = Ouvrir();
    EXPECT_FALSE(fs::exists(Dossier() / Archive(1)));
    journal->AjouterEvenement({u"HIST"}, 0, u"m999");

    RefPtr<IDOMDocument> archive = Charger(Dossier() / Archive(1));
    // With the default limits the thousandth entry splits the file: the oldest 500 go to the
    // archive and the newest 500, including the one just added, stay live.
    EXPECT_EQ(Messages(Dossier() / Archive(1)), Suite(0, 500));
    // The list of archives stays in the live file; an archive holds entries and no list.
    EXPECT_FALSE(archive->SelectSingleNode(u"/ROOT/JOURNAUXPRECEDENTS"));
    EXPECT_EQ(
        LireTout(Dossier() / Archive(1)).rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0),
        0u);

    RefPtr<IDOMDocument> vivant = Charger(Vivant());
    EXPECT_EQ(Messages(Vivant()), Suite(500, 500));
    EXPECT_EQ(Textes(vivant.get(), u"/ROOT/JOURNAUXPRECEDENTS/JOURNAL"),
              std::vector<std::string>{Archive(1)});
    EXPECT_EQ(Supports<IDOMElement>(vivant->SelectSingleNode(u"/ROOT/JOURNAUXPRECEDENTS"))
                  ->GetAttribute(u"INDICEMAX"),
              u"1");
}

TEST_F(JournalOperationsTest, LaNouvelleArchivePassePremiereEtPrendLeNumeroSuivant) {
    EcrireArchive(3);
    // A file left by a rotation that crashed before the live file was saved.
    EcrireArchive(4);
    // The list and INDICEMAX stop at 3 although a file 4 lies in the folder, so the next number is
    // 4 and the stray file has to give way to the new archive.
    EcrireVivant(FichierJournal(0, 9, {Archive(3)}, "3"));
    // With a first limit of 5, the rotation comes at ten entries and moves five of them, just as
    // the default moves 500 at a thousand.
    auto journal = Ouvrir({5, 50, 512000});
    journal->AjouterEvenement({u"HIST"}, 0, u"m9");
    EXPECT_EQ(Messages(Dossier() / Archive(4)), Suite(0, 5));
    RefPtr<IDOMDocument> vivant = Charger(Vivant());
    EXPECT_EQ(Textes(vivant.get(), u"/ROOT/JOURNAUXPRECEDENTS/JOURNAL"),
              (std::vector<std::string>{Archive(4), Archive(3)}));
    EXPECT_EQ(Messages(Vivant()), Suite(5, 5));
}

TEST_F(JournalOperationsTest, UnGrosFichierTourneDeMoitie) {
    // Seven messages of 75000 characters make at least 525000 bytes, above the limit of 512000,
    // while the number of entries is far below the one that rotates.
    EcrireVivant(FichierJournal(0, 7, {}, "0", 75000));
    ASSERT_GE(fs::file_size(Vivant()), 512000u);
    Ouvrir()->AjouterEvenement({u"HIST"}, 0, u"m7");
    // Cuts each message at its first "x", so "m3xxx..." compares as "m3". A message without
    // padding, such as m7, is left whole.
    auto sansRemplissage = [](std::vector<std::string> AMessages) {
        for (auto& m : AMessages) m = m.substr(0, m.find('x'));
        return AMessages;
    };
    // The eighth entry triggers the rotation, and half of the eight, four, goes to the archive.
    EXPECT_EQ(sansRemplissage(Messages(Dossier() / Archive(1))), Suite(0, 4));
    EXPECT_EQ(sansRemplissage(Messages(Vivant())), Suite(4, 4));
}

TEST_F(JournalOperationsTest, AvecQuaranteNeufArchivesLaPlusAncienneEstSupprimee) {
    std::vector<std::string> liste;
    // Names go into the list from 49 down to 1 because the journal keeps the most recent first;
    // the last one listed is the one a purge takes.
    for (int i = 49; i >= 1; --i) {
        EcrireArchive(i);
        liste.push_back(Archive(i));
    }
    EcrireVivant(FichierJournal(0, 999, liste, "49"));
    auto journal = Ouvrir();
    // Opening keeps up to 49.
    EXPECT_TRUE(fs::exists(Dossier() / Archive(1)));
    journal->AjouterEvenement({u"HIST"}, 0, u"m999");
    EXPECT_FALSE(fs::exists(Dossier() / Archive(1)));
    EXPECT_EQ(Messages(Dossier() / Archive(50)), Suite(0, 500));
    const auto listees = Textes(Charger(Vivant()).get(), u"/ROOT/JOURNAUXPRECEDENTS/JOURNAL");
    // The rotation added archive 50 and removed archive 1, so the list stays at 49: one below the
    // limit of 50, and the same number that opening left alone.
    ASSERT_EQ(listees.size(), 49u);
    EXPECT_EQ(listees.front(), Archive(50));
    EXPECT_EQ(listees.back(), Archive(2));
}

TEST_F(JournalOperationsTest, UneArchiveQuiNePeutEtreSupprimeeArreteLaPurge) {
    std::vector<std::string> liste;
    // Fifty-two archives are three more than the 49 kept, so opening has several to delete and
    // begins with the oldest.
    for (int i = 52; i >= 1; --i) {
        EcrireArchive(i);
        liste.push_back(Archive(i));
    }
    const std::string contenu = FichierJournal(0, 1, liste, "52");
    EcrireVivant(contenu);
    {
        // The oldest archive's deletion fails, as on a locked file.
        pf::TPanneArmee panne(0, pf::FormePanne::Echec);
        Ouvrir();
    }
    // After the first failure the purge gives up: the next oldest stay as well. Going on would
    // leave a gap in the list, with an older archive behind deleted ones.
    for (int i = 1; i <= 52; ++i) EXPECT_TRUE(fs::exists(Dossier() / Archive(i))) << i;
    // Nothing was deleted, so the live file must be unchanged to the byte and still list all 52.
    EXPECT_EQ(LireTout(Vivant()), contenu);
}

TEST_F(JournalOperationsTest, UnNumeroDontLeFichierResteEstSaute) {
    EcrireArchive(4);
    // Number 4 comes next after INDICEMAX 3, and a stray file already bears it.
    EcrireVivant(FichierJournal(0, 9, {Archive(3)}, "3"));
    auto journal = Ouvrir({5, 50, 512000});
    {
        // The first file operation of the addition: the stray _4's deletion.
        pf::TPanneArmee panne(0, pf::FormePanne::Echec);
        journal->AjouterEvenement({u"HIST"}, 0, u"m9");
    }
    // As file 4 could not be removed, the archive takes number 5. The stray file is not
    // overwritten and, being absent from the list, will not be shown as an archive.
    EXPECT_EQ(Messages(Dossier() / Archive(5)), Suite(0, 5));
    EXPECT_EQ(Messages(Dossier() / Archive(4)), std::vector<std::string>{});
    RefPtr<IDOMDocument> vivant = Charger(Vivant());
    EXPECT_EQ(Textes(vivant.get(), u"/ROOT/JOURNAUXPRECEDENTS/JOURNAL"),
              (std::vector<std::string>{Archive(5), Archive(3)}));
    // INDICEMAX follows the number really used, so the next rotation goes to 6 and does not try 4
    // again.
    EXPECT_EQ(Supports<IDOMElement>(vivant->SelectSingleNode(u"/ROOT/JOURNAUXPRECEDENTS"))
                  ->GetAttribute(u"INDICEMAX"),
              u"5");
}

TEST_F(JournalOperationsTest, LaPurgeNeSortJamaisDuDossier) {
    std::ofstream(FDossier / "victime.xml") << "a garder";
    std::vector<std::string> liste;
    // Archives 50 to 2 make 49 names; the outside one brings the list to 50, just enough for
    // opening to purge the last.
    for (int i = 50; i >= 2; --i) liste.push_back(Archive(i));
    // From the journal's folder, two levels up is the temporary folder, so this name does lead to
    // the file written above.
    liste.push_back("../../victime.xml");
    EcrireVivant(FichierJournal(0, 1, liste, "50"));
    Ouvrir();
    EXPECT_TRUE(fs::exists(FDossier / "victime.xml"));
    const auto listees = Textes(Charger(Vivant()).get(), u"/ROOT/JOURNAUXPRECEDENTS/JOURNAL");
    EXPECT_EQ(listees.size(), 49u);
    // Only the outside name went from the list.
    EXPECT_EQ(listees.back(), Archive(2));
}

TEST_F(JournalOperationsTest, SansIndiceMaxLeChargementLeCalcule) {
    // The highest number stands second in the list, so taking the first name, or the length of the
    // list, would give a wrong result. The expected value is 12.
    EcrireVivant(FichierJournal(0, 1, {Archive(7), Archive(12)}, nullptr));
    Ouvrir()->AjouterEvenement({u"HIST"}, 0, u"m1");
    RefPtr<IDOMDocument> vivant = Charger(Vivant());
    EXPECT_EQ(Supports<IDOMElement>(vivant->SelectSingleNode(u"/ROOT/JOURNAUXPRECEDENTS"))
                  ->GetAttribute(u"INDICEMAX"),
              u"12");
    EXPECT_EQ(Messages(Vivant()), Suite(0, 2));
}

TEST_F(JournalOperationsTest, UnFichierIllisibleEstMisDeCoteAvantUnNouveauJournal) {
    // Four ways of being unreadable: cut short, a root of another name, no EVENTS element, and
    // bytes that are not XML. The last is given with its length, since a literal would otherwise
    // stop at the zero byte.
    const std::string cas[] = {
        "<ROOT><EVENTS><EVENT>",  // cut by a crash
        "<?xml version=\"1.0\"?><AUTRE><EVENTS/></AUTRE>",
        "<ROOT><JOURNAUXPRECEDENTS INDICEMAX=\"0\"/></ROOT>",
        std::string("\xff\xfe\x00", 3),
    };
    for (const auto& contenu : cas) {
        SCOPED_TRACE(contenu);
        fs::remove_all(Dossier());
        EcrireVivant(contenu);
        Ouvrir()->AjouterEvenement({u"HIST"}, 0, u"m0");
        // The old content is kept under another name, byte for byte, and the new journal starts
        // with the new entry alone.
        EXPECT_EQ(LireTout(Dossier() / "JournalOperations.corrompu.xml"), contenu);
        EXPECT_EQ(Messages(Vivant()), Suite(0, 1));
    }
}

TEST_F(JournalOperationsTest, UnJournalSansListeDArchivesEnRecoitUne) {
    // A missing list of archives, unlike a missing EVENTS, does not make the file unreadable: the
    // journal goes on with it and nothing is set aside.
    EcrireVivant("<ROOT><EVENTS/></ROOT>");
    auto journal = Ouvrir({2, 50, 512000});
    // With a limit of 2 the rotation comes with the fourth entry: m0 and m1 go to the archive, m2
    // and m3 stay. This needs a list, created by then, to record the archive.
    for (int i = 0; i < 4; ++i)
        journal->AjouterEvenement({u"HIST"}, 0, Utf8VersUtf16("m" + std::to_string(i)));
    EXPECT_EQ(Messages(Dossier() / Archive(1)), Suite(0, 2));
    EXPECT_EQ(Messages(Vivant()), Suite(2, 2));
    EXPECT_FALSE(fs::exists(Dossier() / "JournalOperations.corrompu.xml"));
}

TEST_F(JournalOperationsTest, UneRequeteChoisitParCategorieSansCaracteresDeChemin) {
    auto journal = Ouvrir();
    journal->AjouterEvenement({u"AB"}, 0, u"m0");
    journal->AjouterEvenement({u"CD"}, 0, u"m1");
    journal->AjouterEvenement({u"xy", u"AB"}, 1, u"m2");
    journal->AjouterEvenement({u"A.B"}, 0, u"m3");
    journal->AjouterEvenement({u"x\"y"}, 0, u"m4");

    // The names asked for lose their "." and "/" and become AB and xy. That selects m0 and m2, the
    // latter once although both categories match it. The entry stored as "A.B" is not found, since
    // only the request is stripped and not the file.
    RefPtr<IDOMElement> page = journal->GetJournal({u"A.B", u"x/y"}, 0);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->GetTagName(), u"ROOT");
    std::vector<String> enfants;
    for (const auto& n : page->GetChildNodes()) enfants.push_back(n->GetNodeName());
    // A reader may rely on this order: the two flags come before the entries.
    EXPECT_EQ(enfants, (std::vector<String>{u"JOURNALPRECEDENT", u"JOURNALSUIVANT", u"EVENTS"}));
    EXPECT_EQ(Textes(page.get(), u"EVENTS/EVENT/MESSAGE"), (std::vector<std::string>{"m0", "m2"}));
    EXPECT_EQ(Textes(page.get(), u"JOURNALPRECEDENT"), std::vector<std::string>{"false"});
    EXPECT_EQ(Textes(page.get(), u"JOURNALSUIVANT"), std::vector<std::string>{"false"});

    // Without categories: every entry.
    EXPECT_EQ(Textes(journal->GetJournal({}, 0).get(), u"EVENTS/EVENT/MESSAGE"), Suite(0, 5));
    // A quote never reaches the expression: it is dropped like "/" and ".".
    EXPECT_EQ(Textes(journal->GetJournal({u"x\"y"}, 0).get(), u"EVENTS/EVENT/MESSAGE"),
              std::vector<std::string>{"m2"});
    // The text form and the viewer's document hold the same page.
    const String xml = journal->GetJournalXml({u"CD"}, 0);
    // The text is parsed again instead of being compared as a string, so only its content counts
    // and not its layout.
    RefPtr<IDOMDocument> relu = CreerDocumentDOM();
    relu->LoadXML(xml);
    EXPECT_EQ(Textes(relu.get(), u"/ROOT/EVENTS/EVENT/MESSAGE"), std::vector<std::string>{"m1"});
    RefPtr<IDOMDocument> doc = journal->GetDocumentJournal({u"CD"}, 0);
    EXPECT_EQ(Textes(doc.get(), u"/ROOT/EVENTS/EVENT/MESSAGE"), std::vector<std::string>{"m1"});
    // The live journal is untouched by the queries.
    EXPECT_EQ(Messages(Vivant()), Suite(0, 5));
}

TEST_F(JournalOperationsTest, LesJournauxSeParcourentParNumero) {
    // Journals are numbered by their place in the list and not by the number in their name: 0 is
    // the live file, 1 the first archive listed, here file 2, and 2 is file 1.
    EcrireVivant(FichierJournal(0, 3, {Archive(2), Archive(1)}, "2"));
    std::ofstream(Dossier() / Archive(2)) << FichierJournal(10, 2, {}, nullptr);
    std::ofstream(Dossier() / Archive(1)) << FichierJournal(20, 1, {}, nullptr);
    auto journal = Ouvrir();
    const struct {
        int Numero;
        const char* Precedent;
        const char* Suivant;
        std::vector<std::string> Messages;
    } cas[] = {
        {0, "false", "true", Suite(0, 3)},
        {1, "true", "true", Suite(10, 2)},
        {2, "true", "false", Suite(20, 1)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Numero);
        RefPtr<IDOMElement> page = journal->GetJournal({u"HIST"}, c.Numero);
        ASSERT_TRUE(page);
        // JOURNALPRECEDENT points to the newer side, so it is false for the live journal;
        // JOURNALSUIVANT points to the older side and is false for the last archive.
        EXPECT_EQ(Textes(page.get(), u"JOURNALPRECEDENT"), std::vector<std::string>{c.Precedent});
        EXPECT_EQ(Textes(page.get(), u"JOURNALSUIVANT"), std::vector<std::string>{c.Suivant});
        EXPECT_EQ(Textes(page.get(), u"EVENTS/EVENT/MESSAGE"), c.Messages);
    }
    // Past the end of the list, each form of the query has its own way of saying nothing: a null
    // element, an empty text, a document without a root.
    EXPECT_FALSE(journal->GetJournal({}, 3));
    EXPECT_EQ(journal->GetJournalXml({}, 3), u"");
    EXPECT_FALSE(journal->GetDocumentJournal({}, 3)->GetDocumentElement());
    // A listed archive whose file is gone gives nothing either.
    fs::remove(Dossier() / Archive(1));
    EXPECT_FALSE(journal->GetJournal({}, 2));
    // Archive 1 no longer announces a next journal although the list still names one: the flag
    // looks at the file as well, so a viewer is not sent to a page that does not exist.
    EXPECT_EQ(Textes(journal->GetJournal({}, 1).get(), u"JOURNALSUIVANT"),
              std::vector<std::string>{"false"});
}

// An archive's entries: ANombre of category ACategorie, messages
// "<prefixe><i>".
std::string Entrees(const std::string& APrefixe, int ANombre, const std::string& ACategorie) {
    std::string x;
    // These entries carry no DATE, as the tests on counts and pages look at categories and
    // messages only.
    for (int i = 0; i < ANombre; ++i)
        x += "<EVENT><CATEGORIE>" + ACategorie + "</CATEGORIE><STATUT>0</STATUT><MESSAGE>" +
             APrefixe + std::to_string(i) + "</MESSAGE></EVENT>";
    return x;
}

std::string FichierArchive(const std::string& AEntrees) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT><EVENTS>" + AEntrees +
           "</EVENTS></ROOT>\n";
}

TEST_F(JournalOperationsTest, LeCompteDUneArchiveEstCeQueSaRequeteChoisit) {
    // Entries the query takes or leaves for subtle reasons: the count
    // read from the file must agree with the loaded query every time.
    const std::string archive = R"(<?xml version="1.0" encoding="UTF-8"?>
<ROOT>
  <EVENTS>
    <EVENT><CATEGORIE>TRACE</CATEGORIE><MESSAGE>a</MESSAGE></EVENT>
    <EVENT><CATEGORIE>xy</CATEGORIE><CATEGORIE>HIST</CATEGORIE></EVENT>
    <EVENT><CATEGORIE><![CDATA[HIST]]></CATEGORIE></EVENT>
    <EVENT><CATEGORIE> HIST</CATEGORIE></EVENT>
    <EVENT><CATEGORIE>HIST<b/> </CATEGORIE></EVENT>
    <EVENT><CATEGORIE>HI<b>S</b>T<!-- c --></CATEGORIE></EVENT>
    <EVENT><CATEGORIE>A.B</CATEGORIE></EVENT>
    <EVENT><CATEGORIE>AB</CATEGORIE></EVENT>
    <p:EVENT xmlns:p="urn:essai"><CATEGORIE>HIST</CATEGORIE></p:EVENT>
    <EVENT xmlns="urn:essai"><CATEGORIE>HIST</CATEGORIE></EVENT>
    <EVENT><AUTRE><CATEGORIE>HIST</CATEGORIE></AUTRE></EVENT>
  </EVENTS>
  <AUTRE><EVENT><CATEGORIE>HIST</CATEGORIE></EVENT></AUTRE>
  <EVENTS><EVENT><CATEGORIE>HIST</CATEGORIE></EVENT></EVENTS>
</ROOT>
)";
    EcrireVivant(FichierJournal(0, 1, {Archive(1)}, "1"));
    std::ofstream(Dossier() / Archive(1), std::ios::binary) << archive;
    auto journal = Ouvrir();
    // Without a category, the entries under EVENTS are counted whatever theirs is. "A.B" gives 1
    // because the dot is dropped from the request, which then finds the AB entry and not the A.B
    // one. TRACE and xy add up, one entry each.
    const struct {
        TypeCategoriesJournal Categories;
        std::int64_t Attendu;
    } cas[] = {
        {{u"HIST"}, 5}, {{}, 10}, {{u"A.B"}, 1}, {{u"TRACE", u"xy"}, 2}, {{u"AUCUNE"}, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Attendu);
        // The limit of 1000 is far above the number of entries, so the count is complete and can
        // be compared with the query.
        const std::int64_t n = journal->CompterEntreesJournal(c.Categories, 1, 1000);
        EXPECT_EQ(n, c.Attendu);
        // This check matters more than the fixed numbers: the count and the query are two calls
        // that must select the same entries, or pages would be cut in the wrong place.
        EXPECT_EQ(static_cast<std::size_t>(n),
                  Textes(journal->GetJournal(c.Categories, 1).get(), u"EVENTS/EVENT").size())
            << "the count and the query disagree";
    }
}

TEST_F(JournalOperationsTest, LeCompteSArreteALaLimiteEtNeDevineRien) {
    // The asked category only as the archive's last entry.
    const std::string fin = Entrees("t", 499, "TRACE") + Entrees("h", 1, "HIST");
    // Archives 3, 2 and 1 are listed in this order, so the calls below reach them as journals 1, 2
    // and 3.
    EcrireVivant(FichierJournal(0, 3, {Archive(3), Archive(2), Archive(1)}, "3"));
    std::ofstream(Dossier() / Archive(3), std::ios::binary) << FichierArchive(fin);
    std::ofstream(Dossier() / Archive(2), std::ios::binary)
        << FichierArchive(Entrees("h", 40, "HIST")).substr(0, 700);
    std::ofstream(Dossier() / Archive(1), std::ios::binary)
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE ROOT [<!ENTITY e \"HIST\">]>\n"
           "<ROOT><EVENTS><EVENT><CATEGORIE>&e;</CATEGORIE></EVENT></EVENTS></ROOT>\n";
    auto journal = Ouvrir();
    // With a limit of 0 the count may stop at the first match, but here the first match is the
    // five hundredth entry: an answer given after a partial look would be wrong.
    EXPECT_EQ(journal->CompterEntreesJournal({u"HIST"}, 1, 0), 1) << "found at the very end";
    EXPECT_EQ(journal->CompterEntreesJournal({u"TRACE"}, 1, 1000), 499);
    // The result goes one above the limit and no further: 4 means "more than 3", not that the
    // archive holds four entries.
    EXPECT_EQ(journal->CompterEntreesJournal({}, 1, 3), 4) << "the count stops past the limit";
    EXPECT_EQ(journal->CompterEntreesJournal({u"BASE"}, 1, 0), 0);
    // What only a reading can tell: the live journal, an archive that does
    // not exist, one cut short, one declaring a document type.
    EXPECT_EQ(journal->CompterEntreesJournal({}, 0, 1000), -1);
    // -1 says that the count is not known, which differs from 0, a count made to the end that
    // found nothing. A caller must not treat the two alike.
    EXPECT_EQ(journal->CompterEntreesJournal({}, 4, 1000), -1);
    EXPECT_EQ(journal->CompterEntreesJournal({}, 2, 1000), -1);
    EXPECT_EQ(journal->CompterEntreesJournal({u"HIST"}, 3, 1000), -1);
}

TEST_F(JournalOperationsTest, LesPagesDuVisualiseurSurLesFichiers) {
    // Archive 1 holds HIST only as its last entry, archive 2 none at all.
    EcrireVivant(FichierJournal(0, 700, {Archive(3), Archive(2), Archive(1)}, "3"));
    std::ofstream(Dossier() / Archive(3), std::ios::binary)
        << FichierArchive(Entrees("t", 499, "TRACE") + Entrees("h", 1, "HIST"));
    std::ofstream(Dossier() / Archive(2), std::ios::binary)
        << FichierArchive(Entrees("u", 300, "TRACE"));
    std::ofstream(Dossier() / Archive(1), std::ios::binary)
        << FichierArchive(Entrees("v", 10, "HIST"));
    auto journal = Ouvrir();
    // Row 1 is the most recent entry of the page, so the live page begins with m699 and not with
    // m0.
    const auto premier = [](const TPaginationJournal& APages) {
        return Utf16VersUtf8(TexteElementEnfant(APages.Entree(1), u"MESSAGE"));
    };
    const struct {
        TypeCategoriesJournal Categories;
        std::vector<std::size_t> Lignes;
        std::vector<std::string> Premiers;
    } cas[] = {
        // The archive with one HIST at its end still ends the live page;
        // the one without any is skipped and the oldest still comes.
        {{u"HIST"}, {700, 11}, {"m699", "h0"}},
        {{}, {700, 500, 310}, {"m699", "h0", "u299"}},
    };
    // For HIST the second page adds the one entry of archive 3 to the ten of archive 1, hence 11
    // rows. Without a category, archive 3 fills a page with its 500 entries, and the last page
    // joins the 300 of archive 2 and the 10 of archive 1.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Lignes.size());
        TPaginationJournal pages;
        pages.Definir(RefPtr<ISourceJournalEvenements>(journal.get()), c.Categories);
        // The source and the categories are given first; the pages are then built by this call and
        // can be walked from the newest on.
        pages.Actualiser();
        std::vector<std::size_t> lignes;
        std::vector<std::string> premiers;
        // Notes the page before asking for the next one, so the first page counts too. Suivant
        // returns false on the last page and ends the walk.
        while (true) {
            lignes.push_back(pages.Nombre());
            premiers.push_back(premier(pages));
            if (!pages.Suivant()) break;
        }
        EXPECT_EQ(lignes, c.Lignes);
        EXPECT_EQ(premiers, c.Premiers);
    }
}

TEST_F(JournalOperationsTest, UnAjoutQuiNePeutEcrireNeLevePasEtGardeLeFichier) {
    auto journal = Ouvrir();
    journal->AjouterEvenement({u"HIST"}, 0, u"m0");
    const std::string avant = LireTout(Vivant());
    {
        // The first file operation of the addition fails. The caller is not told by an exception,
        // and the file stays as it was after m0.
        pf::TPanneArmee panne(0, pf::FormePanne::Echec);
        EXPECT_NO_THROW(journal->AjouterEvenement({u"HIST"}, 0, u"m1"));
    }
    EXPECT_EQ(LireTout(Vivant()), avant);
    // The entry held in memory goes with the next save.
    journal->AjouterEvenement({u"HIST"}, 0, u"m2");
    // m1 was missing from the disk but not from memory, so saving m2 writes all three in their
    // order.
    EXPECT_EQ(Messages(Vivant()), Suite(0, 3));
}

// What sees each entry before it is written, and what makes extractions.
class TCrochetsEssai : public Implements<TObjetInterfacable, ICompleteurEvenementJournal,
                                         IExtracteurJournalEvenement> {
public:
    void CompleterEvenement(IDOMElement* AEvenement) override {
        AEvenement->SetAttribute(u"poste", u"P1");
    }
    void CompleterMessage(String& AMessage) override { AMessage += u" (complété)"; }
    String ExtraireJournal(const String& AFichier, const String& ADescripteur) override {
        // Keeps the file name received, so the test can check that the extractor is given the
        // journal's own file.
        Fichiers.push_back(AFichier);
        return u"<EXTRAIT>" + ADescripteur + u"</EXTRAIT>";
    }
    std::vector<String> Fichiers;
};

TEST_F(JournalOperationsTest, LePremierMessageEtLesCrochets) {
    // A first message that is not empty is written as an entry when the journal is created, under
    // HIST with status 0. The other tests go through Ouvrir, which passes an empty one, and start
    // without an entry.
    RefPtr<TAdminServeurJournalEvenement> journal(Creer<TAdminServeurJournalEvenement>(
        Utf8VersUtf16((FDossier / "Journaux").string()), String(u"Démarrage"), u"JournalOperations",
        u"JournalOperations_%d.xml", u"JournalOperations.xml", TLimitesJournalOperations{},
        [this] { return FInstant; }));
    EXPECT_EQ(Messages(Vivant()), std::vector<std::string>{"Démarrage"});
    EXPECT_EQ(Textes(Charger(Vivant()).get(), u"//CATEGORIE"), std::vector<std::string>{"HIST"});
    EXPECT_EQ(Textes(Charger(Vivant()).get(), u"//STATUT"), std::vector<std::string>{"0"});

    RefPtr<TCrochetsEssai> crochets(Creer<TCrochetsEssai>());
    // One object plays both parts. "crochets" holds it for the whole test, and the journal lets go
    // of it when both hooks are set back to null below.
    journal->SetCompleteurEvenement(crochets.get());
    journal->SetExtracteurJournal(crochets.get());
    journal->AjouterEvenement({u"HIST"}, 0, u"m");
    RefPtr<IDOMDocument> d = Charger(Vivant());
    // The attribute and the changed message are both found in the file, so the hooks ran before
    // the entry was saved.
    EXPECT_EQ(Textes(d.get(), u"//EVENT[@poste='P1']/MESSAGE"),
              std::vector<std::string>{"m (complété)"});
    EXPECT_EQ(journal->GetExtractionJournal(u"d"), u"<EXTRAIT>d</EXTRAIT>");
    EXPECT_EQ(crochets->Fichiers, std::vector<String>{journal->GetNomFichier()});
    EXPECT_EQ(Textes(journal->GetDocumentExtraction(u"e").get(), u"/EXTRAIT"),
              std::vector<std::string>{"e"});

    journal->SetCompleteurEvenement(nullptr);
    journal->SetExtracteurJournal(nullptr);
    journal->AjouterEvenement({u"HIST"}, 0, u"n");
    EXPECT_EQ(Messages(Vivant()).back(), "n");
    // Without an extractor the extraction is an empty text, not an error.
    EXPECT_EQ(journal->GetExtractionJournal(u"d"), u"");
}

TEST_F(JournalOperationsTest, MarquerValeurEtSansExtracteur) {
    auto journal = Ouvrir();
    EXPECT_EQ(journal->MarquerValeur(u"x"), u"<*x*>");
    EXPECT_EQ(journal->GetExtractionJournal(u"d"), u"");
    EXPECT_FALSE(journal->GetDocumentExtraction(u"d")->GetDocumentElement());
}

// A rotation with a purge, crashed at each of its file operations: the next
// opening finds the journal before the addition or after it, whole.
TEST_F(JournalOperationsTest, UnePanneAChaqueOperationDUneRotationLaisseUnJournalEntier) {
    // Puts the same state back before each crash: nine entries, one short of a rotation with these
    // limits, and three archives. The folder is emptied first, so leftovers of one crash do not
    // weigh on the next.
    auto preparer = [&] {
        fs::remove_all(Dossier());
        std::vector<std::string> liste;
        for (int i = 3; i >= 1; --i) {
            EcrireArchive(i);
            liste.push_back(Archive(i));
        }
        EcrireVivant(FichierJournal(0, 9, liste, "3"));
    };
    // Rotation at ten entries, and three archives kept, one below the limit of 4. One addition
    // therefore writes archive 4, saves the live file and purges archive 1.
    const TLimitesJournalOperations limites{5, 4, 512000};
    preparer();
    std::uint64_t total = 0;
    {
        auto journal = Ouvrir(limites);
        // Counting begins once the journal is open, so the total covers the addition alone. The
        // loop below arms its crash at the same point, which makes the numbers 0 to total - 1
        // match.
        pf::CompterOperationsFichier();
        journal->AjouterEvenement({u"HIST"}, 0, u"m9");
        total = pf::OperationsFichierComptees();
        pf::DesarmerPanne();
    }
    // Confirms that the counted run did rotate. If it had not, the loop would crash a plain
    // addition and prove nothing about rotations.
    ASSERT_EQ(Messages(Vivant()), Suite(5, 5));
    ASSERT_GT(total, 6u);

    for (std::uint64_t n = 0; n < total; ++n) {
        SCOPED_TRACE(n);
        preparer();
        auto journal = Ouvrir(limites);
        bool plante = false;
        try {
            // The simulated crash lives inside the try block, so it is disarmed again before the
            // files are examined.
            pf::TPanneArmee panne(n, pf::FormePanne::Exception);
            journal->AjouterEvenement({u"HIST"}, 0, u"m9");
        } catch (const pf::PanneSimulee&) {
            plante = true;
        }
        // Each number below the total has to hit an operation. If one does not, the run has
        // changed course and the count no longer describes it.
        EXPECT_TRUE(plante);
        // Lets the crashed journal go before looking at the disk: what counts is what the next
        // opening will find there.
        journal = nullptr;
        const auto messages = Messages(Vivant());
        // Two states are allowed: the nine old entries, or the five kept after the rotation.
        // Anything between them would mean lost or doubled entries.
        EXPECT_TRUE(messages == Suite(0, 9) || messages == Suite(5, 5));
        if (messages == Suite(5, 5)) {
            // Once the live file has dropped m0 to m4, archive 4 must already hold them. That
            // requires the archive to be written before the live file is saved.
            EXPECT_EQ(Messages(Dossier() / Archive(4)), Suite(0, 5));
        }
        // Every archive left in the folder reads whole (a crashed write
        // leaves only its temporary file beside them).
        for (const auto& f : fs::directory_iterator(Dossier())) {
            const std::string nom = f.path().filename().string();
            if (nom.rfind("JournalOperations_", 0) != 0 || !nom.ends_with(".xml")) continue;
            EXPECT_NO_THROW(Charger(f.path())) << f.path();
        }
        EXPECT_FALSE(fs::exists(Dossier() / "JournalOperations.corrompu.xml"));
        // Reopened, the journal goes on.
        Ouvrir(limites)->AjouterEvenement({u"HIST"}, 0, u"suite");
        EXPECT_EQ(Messages(Vivant()).back(), "suite");
    }
}

bool AttendreOctet(int ALecture) {
    // Waits ten seconds at most, so a blocked child makes the test fail instead of hanging it. A
    // closed pipe reads as zero bytes and gives false as well.
    pollfd attente{ALecture, POLLIN, 0};
    char octet = 0;
    return ::poll(&attente, 1, 10000) == 1 && ::read(ALecture, &octet, 1) == 1;
}

// A child adds entries (rotating every ten) until it is killed at a random
// moment; the live file then holds the entries of its last completed save.
TEST_F(JournalOperationsTest, UnProcessusTueEnPleinAjoutLaisseLeFichierDeSaDerniereSauvegarde) {
    // A fixed seed gives the same series of counts and delays on each run, though the exact point
    // where the child is struck still depends on the machine.
    std::mt19937 hasard(20261229);
    const TLimitesJournalOperations limites{5, 4, 512000};
    for (int tour = 0; tour < 15; ++tour) {
        SCOPED_TRACE(tour);
        fs::remove_all(Dossier());
        tests::TubeBrut tube;
        ASSERT_EQ(tests::CreerTubeBrut(tube), 0);
        const pid_t enfant = ::fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            // The child keeps just the writing end, the parent just the reading end. If the parent
            // kept the writing end open too, the death of the child would not show as an end of
            // file.
            tube.Lecture.Reinitialiser();
            auto journal = Ouvrir(limites);
            const char octet = 1;
            for (int i = 0;; ++i) {
                journal->AjouterEvenement({u"HIST"}, 0, Utf8VersUtf16("m" + std::to_string(i)));
                // One byte goes out after each completed addition, so every byte the parent reads
                // stands for an entry already added. The loop has no end of its own.
                if (::write(tube.Ecriture.Valeur(), &octet, 1) != 1) ::_exit(4);
            }
        }
        tube.Ecriture.Reinitialiser();
        // Waits for 1 to 25 additions, which puts the kill before, during or after one or more
        // rotations; the pause of up to two milliseconds then lets it fall in the middle of an
        // addition.
        const unsigned faits = 1 + hasard() % 25;
        for (unsigned i = 0; i < faits; ++i) ASSERT_TRUE(AttendreOctet(tube.Lecture.Valeur()));
        std::this_thread::sleep_for(std::chrono::microseconds(hasard() % 2000));
        ::kill(enfant, SIGKILL);
        int statut = 0;
        ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
        // The child has to have died of the signal. If it had ended by itself, the file would not
        // show the effect of a kill.
        ASSERT_TRUE(WIFSIGNALED(statut)) << "the child stopped by itself";

        const auto messages = Messages(Vivant());
        ASSERT_FALSE(messages.empty());
        // Rotations move the oldest entries away, so the live file may begin at any number; it is
        // read from the first message, "m15" giving 15.
        const int premier = std::stoi(messages.front().substr(1));
        // From that number on, the messages must follow each other without a gap or a repeat.
        EXPECT_EQ(messages, Suite(premier, static_cast<int>(messages.size())));
        // The first number plus the count is the number of entries saved so far. With m15 to m22
        // it is 15 + 8 = 23, and it cannot be below the additions announced. It may be above, as
        // the child goes on until it is killed.
        EXPECT_GE(premier + static_cast<int>(messages.size()), static_cast<int>(faits));
        EXPECT_FALSE(fs::exists(Dossier() / "JournalOperations.corrompu.xml"));
    }
}

}  // namespace
}  // namespace vx::essai
