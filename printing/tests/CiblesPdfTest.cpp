// The PDF targets: file names, one file per document, protection read
// back with qpdf, pdftotext and pdfinfo, the save dialog, the writer's
// failure told and journaled, opening the file.

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QFileInfo>
#include <filesystem>
#include <fstream>
#include <regex>

#include "application/commune/I_AdminJournalEvenement.h"
#include "foundation/text/Utf.h"
#include "platform/shell/OuvertureBureau.h"
#include "printing/rapport/CiblesPdf.h"
#include "printing/tests/OutilsImpression.h"
#include "printing/tests/OutilsRapport.h"
#include "testing/DossierTemporaire.h"
#include "testing/ReglagesRestaures.h"
#include "ui/drawing/tests/OutilsDessin.h"
#include "ui/forms/fichiers/DialogueSystemeFichiers.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using tests::Executer;
using tests::TElementEssai;
using tests::TImprimableEssai;

// Journal that keeps its events in memory for a test to read. AjouterEvenement is the one method
// that records; the others do nothing, return an empty value or hand back their argument, so an
// event sent through AjouterEvenementJournal would leave no trace in Entrees.
class TJournalEssai : public Implements<TObjetInterfacable, IAdminJournalEvenement> {
public:
    struct TEntree {
        TypeCategoriesJournal Categories;
        std::int32_t Statut;
        std::string Message;
    };
    void AjouterEvenement(const TypeCategoriesJournal& ACategories, std::int32_t AStatut,
                          const String& AMessage) override {
        // Stored as UTF-8, so that the tests can compare the message with narrow literals and use
        // std::string functions on it.
        Entrees.push_back({ACategories, AStatut, Utf16VersUtf8(AMessage)});
    }
    void AjouterEvenementJournal(const TypeCategoriesJournal&, std::int32_t,
                                 IEvenementJournal*) override {}
    void SetCompleteurEvenement(ICompleteurEvenementJournal*) override {}
    void SetExtracteurJournal(IExtracteurJournalEvenement*) override {}
    String GetNomFichier() override { return {}; }
    String GetJournalXml(const TypeCategoriesJournal&, std::int32_t) override { return {}; }
    String GetExtractionJournal(const String&) override { return {}; }
    RefPtr<IDOMElement> GetJournal(const TypeCategoriesJournal&, std::int32_t) override {
        return {};
    }
    String MarquerValeur(const String& AValeur) override { return AValeur; }

    std::vector<TEntree> Entrees;
};

// Sets up a report whose PDF target points at a temporary folder, with an accepting answer to the
// save dialog already in place. A test names the job, adds printables, calls Lancer, then looks at
// the folder and reads the files back with command-line tools.
class CiblesPdfTest : public tests::TestReglagesRestaures {
protected:
    void SetUp() override {
        tests::PreparerPolices();
        // An empty list with index -1: the PDF tests run with no printer at all.
        FImprimantes = std::make_unique<tests::TImprimantesEssai>(std::vector<TImprimante>{}, -1);
        FRapport = std::make_unique<TRapport>();
        // The target is constructed on the report, so the report has to exist first.
        FCible = std::make_unique<TCibleRapportPDF>(*FRapport);
        // The report is given a raw pointer; the fixture's unique_ptr remains the owner.
        FRapport->SetCibleRapport(FCible.get(), impCiblePDF);
        FCible->GetOptionsPDF().Repertoire = U(FDossier.Chemin());
        FRapport->Options().Orientation = poPortrait;
        Repondre(true);
    }
    // Reverse of the order in SetUp: the target, built on a reference to the report, goes before
    // it.
    void TearDown() override {
        FCible.reset();
        FRapport.reset();
    }

    static String U(const fs::path& AChemin) { return Utf8VersUtf16(AChemin.string()); }

    // The save dialog is answered: the name offered, in the temporary
    // folder; or cancelled.
    void Repondre(bool AAccepter) {
        const std::string dossier = FDossier.Chemin().string();
        ReglerEchange(&DefinirExecuteurDialogueFichier,
                      ExecuteurDialogueFichier([this, dossier, AAccepter](QFileDialog& d) {
                          // Counted even when the answer is a refusal, so a test can tell a
                          // cancelled dialog from one that was never opened.
                          ++FDialogues;
                          if (!AAccepter) return int(QDialog::Rejected);
                          const QStringList choisis = d.selectedFiles();
                          // Only the file name of the proposal is kept; its folder is replaced by
                          // the temporary one, so nothing is written elsewhere.
                          const QString nom =
                              choisis.isEmpty() ? QString() : QFileInfo(choisis.front()).fileName();
                          // The directory is set before the bare name is selected, because the
                          // name is to be taken relative to it.
                          d.setDirectory(QString::fromStdString(dossier));
                          d.selectFile(nom);
                          return int(QDialog::Accepted);
                      }));
    }

    // The fixture keeps no pointer to the new printable. A test that prints several times with
    // different contents deletes the returned object itself, as the page format test does.
    TImprimableEssai* Ajouter(std::vector<TElementEssai> AElements) {
        return new TImprimableEssai(*FRapport, std::move(AElements));
    }

    // Directory iteration has no defined order, hence the sort; callers compare with lists in byte
    // order. Folders are listed as well as files.
    std::vector<std::string> Fichiers() const {
        std::vector<std::string> noms;
        for (const auto& e : fs::directory_iterator(FDossier.Chemin()))
            noms.push_back(e.path().filename().string());
        std::sort(noms.begin(), noms.end());
        return noms;
    }

    // The final "-" makes pdftotext write to standard output, which is captured. Options go before
    // the file name. pdftotext ends each page with a form feed, which is what the tests count to
    // get the number of pages.
    std::string Texte(const std::string& ANom, const std::string& AOptions = "") {
        return Executer("pdftotext " + AOptions + " '" + (FDossier / ANom).string() + "' -").Texte;
    }

    tests::TDossierTemporaire FDossier;
    tests::TBoitesInscrites FBoites;
    std::unique_ptr<tests::TImprimantesEssai> FImprimantes;
    std::unique_ptr<TRapport> FRapport;
    std::unique_ptr<TCibleRapportPDF> FCible;
    int FDialogues = 0;
};

TEST_F(CiblesPdfTest, TroisPagesA4PortraitEnOrdre) {
    FRapport->Options().NomDuJob = u"Trois";
    // The second and third elements carry kBlocNouvellePage, so each opens a page although all
    // three would fit on one.
    Ajouter({{{300, 100}, u"Premier"},
             {{300, 100}, u"Deuxieme", true, kBlocNouvellePage},
             {{300, 100}, u"Troisieme", true, kBlocNouvellePage}});
    ASSERT_TRUE(FRapport->Lancer());
    EXPECT_EQ(FDialogues, 1);
    ASSERT_EQ(Fichiers(), std::vector<std::string>{"Trois.pdf"});
    const std::string info = Executer("pdfinfo '" + (FDossier / "Trois.pdf").string() + "'").Texte;
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +3\n"))) << info;
    // A4 is 210 x 297 mm; at 72 points per inch that is 595.3 x 841.9, shown here as 595 x 842.
    EXPECT_TRUE(std::regex_search(info, std::regex("Page size: +595 x 842 pts"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex("Producer: +Velmont\n"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex("Author: +Velmont\n"))) << info;
    const std::string texte = Texte("Trois.pdf");
    // Checking only the last word for npos is enough: the two EXPECT_LT below then fail if either
    // of the others was not found, since npos is the largest value.
    const auto un = texte.find("Premier"), deux = texte.find("Deuxieme"),
               trois = texte.find("Troisieme");
    ASSERT_NE(trois, std::string::npos) << texte;
    EXPECT_LT(un, deux);
    EXPECT_LT(deux, trois);
    EXPECT_EQ(tests::Occurrences(texte, "\f"), 3u);
    // The header's page text, page by page.
    EXPECT_NE(texte.find("Page 3"), std::string::npos) << texte;
}

TEST_F(CiblesPdfTest, LeNomDuTravailPerdCeQuUnNomDeFichierNePeutTenir) {
    // The colon, slash and question mark are dropped with nothing put in their place, while the
    // space stays: "Bilan: 1/2?" becomes "Bilan 12".
    FRapport->Options().NomDuJob = u"Bilan: 1/2?";
    Ajouter({{{300, 100}, u"Bilan"}});
    ASSERT_TRUE(FRapport->Lancer());
    EXPECT_EQ(Fichiers(), std::vector<std::string>{"Bilan 12.pdf"});
    EXPECT_NE(Texte("Bilan 12.pdf").find("Bilan"), std::string::npos);
}

TEST_F(CiblesPdfTest, SansDialogueLeFichierEstLeNomDuTravailDansLeDossierCourant) {
    FCible->GetOptionsPDF().ConfirmationRepertoire = false;
    const fs::path ancien = fs::current_path();
    // The current folder belongs to the whole process. It is put back right after Lancer, and the
    // result is kept in a variable so that no assertion can leave the test before that.
    fs::current_path(FDossier.Chemin());
    FRapport->Options().NomDuJob = u"Bilan/2025";
    Ajouter({{{300, 100}, u"Bilan"}});
    const bool resultat = FRapport->Lancer();
    fs::current_path(ancien);
    EXPECT_TRUE(resultat);
    EXPECT_EQ(FDialogues, 0);
    // The slash names no folder.
    EXPECT_EQ(Fichiers(), std::vector<std::string>{"Bilan2025.pdf"});
}

TEST_F(CiblesPdfTest, UnFichierParRessource) {
    FCible->Options().UnDocumentParRessource = true;
    FRapport->Options().NomDuJob = u"Liste";
    // The two documents try both forms of file name. "Liste Dupont" already begins with the job
    // name "Liste" and gives ListeDupont; "Martin" does not, and gives Liste_Martin.
    TElementEssai dupont{{300, 100}, u"Lettre a Dupont"};
    dupont.Document = u"Liste Dupont";
    TElementEssai martin{{300, 100}, u"Lettre a Martin", true, kBlocNouvellePage};
    martin.Document = u"Martin";
    Ajouter({dupont, martin});
    ASSERT_TRUE(FRapport->Lancer());
    ASSERT_EQ(Fichiers(), (std::vector<std::string>{"ListeDupont.pdf", "Liste_Martin.pdf"}));
    const std::string texteDupont = Texte("ListeDupont.pdf");
    const std::string texteMartin = Texte("Liste_Martin.pdf");
    EXPECT_NE(texteDupont.find("Lettre a Dupont"), std::string::npos) << texteDupont;
    // Each file is also searched for the other recipient's name, which would show a page that went
    // to the wrong document.
    EXPECT_EQ(texteDupont.find("Martin"), std::string::npos);
    EXPECT_NE(texteMartin.find("Lettre a Martin"), std::string::npos);
    EXPECT_EQ(texteMartin.find("Dupont"), std::string::npos);
}

// Prints the same page under several sets of options and compares what qpdf reports. The first
// fields are the options set on the target; Chiffre, Impression and MdpLecture are the expected
// results, MdpLecture being the password needed to open the file.
TEST_F(CiblesPdfTest, LaProtectionLueParQpdf) {
    struct Cas {
        const char* Nom;
        bool Modifiable, Autorise, Imprimable, ProtegeParMdp;
        const char16_t* Mdp;
        bool Chiffre, Impression;
        std::string MdpLecture;
    };
    // Points to note in the table: "defaut" has a password but does not ask for protection, so the
    // file opens without one; "modifiable-non-autorise" loses printing although PDFImprimable is
    // true; an empty password protects nothing at opening; and "modifiable" yields an unencrypted
    // file even with protection and a password set.
    const Cas cas[] = {
        {"defaut", false, true, true, false, u"pw", true, true, ""},
        {"modifiable-non-autorise", true, false, true, false, u"", true, false, ""},
        {"non-imprimable", false, true, false, false, u"", true, false, ""},
        {"mot-de-passe", false, true, true, true, u"pw", true, true, "pw"},
        {"mot-de-passe-vide", false, true, true, true, u"", true, true, ""},
        {"modifiable", true, true, true, true, u"pw", false, true, ""},
    };
    // Added once and printed again by each pass of the loop; only the options and the job name
    // change.
    Ajouter({{{300, 100}, u"Confidentiel"}});
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TOptionsCiblePDF& o = FCible->GetOptionsPDF();
        o.PDFModifiable = c.Modifiable;
        o.AutorisePDFImprimable = c.Autorise;
        o.PDFImprimable = c.Imprimable;
        o.PDFProtegeParMdp = c.ProtegeParMdp;
        o.PDFMotDePasse = c.Mdp;
        // The case's name is also the job name, so each pass writes its own file.
        FRapport->Options().NomDuJob = Utf8VersUtf16(c.Nom);
        ASSERT_TRUE(FRapport->Lancer());
        const std::string fichier = (FDossier / (std::string(c.Nom) + ".pdf")).string();
        const std::string options = c.MdpLecture.empty() ? "" : "--password=" + c.MdpLecture + " ";
        const std::string chiffrement =
            Executer("qpdf --show-encryption " + options + "'" + fichier + "'").Texte;
        if (!c.Chiffre) {
            EXPECT_NE(chiffrement.find("File is not encrypted"), std::string::npos) << chiffrement;
            // An unencrypted file has no permissions to list, so the remaining checks do not
            // apply.
            continue;
        }
        // R is the revision of the PDF security handler that qpdf reads from the file.
        EXPECT_NE(chiffrement.find("R = 4"), std::string::npos) << chiffrement;
        EXPECT_NE(chiffrement.find(c.Impression ? "print high resolution: allowed"
                                                : "print high resolution: not allowed"),
                  std::string::npos)
            << chiffrement;
        // These rights are refused in every encrypted case, whatever the options; printing is the
        // one that varies.
        for (const char* refuse :
             {"modify other: not allowed", "extract for any purpose: not allowed",
              "modify annotations: not allowed", "modify forms: not allowed",
              "modify document assembly: not allowed"})
            EXPECT_NE(chiffrement.find(refuse), std::string::npos) << refuse << "\n" << chiffrement;
        EXPECT_NE(chiffrement.find("extract for accessibility: allowed"), std::string::npos);
        if (c.MdpLecture.empty()) {
            EXPECT_NE(Texte(std::string(c.Nom) + ".pdf").find("Confidentiel"), std::string::npos);
        } else {
            // Without the password pdftotext cannot open the file and yields no page text; the
            // next check gives the user password and finds it.
            EXPECT_EQ(Texte(std::string(c.Nom) + ".pdf").find("Confidentiel"), std::string::npos);
            EXPECT_NE(
                Texte(std::string(c.Nom) + ".pdf", "-upw " + c.MdpLecture).find("Confidentiel"),
                std::string::npos);
        }
    }
}

TEST(PDFVelmont, LeMotDePasseDuProprietaireEstTireAChaqueDocument) {
    // Ten characters out of 36 make about 3.7e15 combinations, so two equal draws in a row are not
    // expected from a random source.
    const std::regex forme("[0-9A-Z]{10}");
    const std::string a = TPDFVelmont::TirerMotDePasseProprietaire();
    const std::string b = TPDFVelmont::TirerMotDePasseProprietaire();
    EXPECT_TRUE(std::regex_match(a, forme)) << a;
    EXPECT_TRUE(std::regex_match(b, forme)) << b;
    EXPECT_NE(a, b);
}

TEST_F(CiblesPdfTest, UnEnregistrementAnnuleRendFauxEtLiberePages) {
    // Replaces the accepting answer installed by SetUp.
    Repondre(false);
    FRapport->Options().NomDuJob = u"Annule";
    Ajouter({{{300, 100}, u"Rien"}});
    EXPECT_FALSE(FRapport->Lancer());
    // The pages had been laid out for the job; a cancelled one must leave none behind in the
    // report.
    EXPECT_EQ(FRapport->NombrePages(), 0);
    EXPECT_TRUE(Fichiers().empty());
}

TEST_F(CiblesPdfTest, LeGenerateurNEstPasUneCibleDeRapport) {
    TCibleRapportGenerationPDF generateur(*FRapport);
    FRapport->SetCibleRapport(&generateur, impCiblePDF);
    Ajouter({{{300, 100}, u"x"}});
    try {
        FRapport->Lancer();
        // Reached only when Lancer returns normally, which would mean the target took the job.
        FAIL() << "the generator must refuse to run";
    } catch (const EExceptionImpression& e) {
        EXPECT_EQ(Utf16VersUtf8(e.Message()), "TCibleRapportGenerationPDF ne gère pas Lancer");
    }
    // The generator is a local and dies before TearDown destroys the report, so the report must
    // stop pointing at it.
    FRapport->SetCibleRapport(FCible.get(), impCiblePDF);
}

TEST_F(CiblesPdfTest, UnEchecDEcritureEstDitJournaliseEtLaSuiteContinue) {
    RefPtr<TJournalEssai> journal(Creer<TJournalEssai>());
    // The extension dictionary is shared by the process, so the journal is taken out again right
    // after Lancer, ahead of the assertions: a failed ASSERT returns at once and would leave it
    // registered for later tests.
    TSingletonDictionnaireExtensions::AjouterExtensions(
        {IAdminJournalEvenement::IID}, static_cast<IAdminJournalEvenement*>(journal.get()));
    // Nothing can be written where a folder has the file's name.
    fs::create_directory(FDossier / "x.pdf");
    FRapport->Options().NomDuJob = u"x";
    Ajouter({{{300, 100}, u"x"}});
    const bool resultat = FRapport->Lancer();
    TSingletonDictionnaireExtensions::SupprimerExtension(IAdminJournalEvenement::IID);
    // A file that cannot be written does not make the job fail: Lancer still returns true, and the
    // failure shows in the message box and the journal.
    EXPECT_TRUE(resultat);
    ASSERT_EQ(FBoites.Boites->Boites.size(), 1u);
    EXPECT_EQ(FBoites.Boites->Boites[0].Titre, "Création de \"x.pdf\" impossible!");
    EXPECT_EQ(FBoites.Boites->Boites[0].Texte,
              "Vérifiez qu'il n'est pas déjà ouvert par un autre programme.");
    ASSERT_EQ(journal->Entrees.size(), 1u);
    EXPECT_EQ(journal->Entrees[0].Categories, TypeCategoriesJournal{u"TRACE"});
    EXPECT_TRUE(journal->Entrees[0].Message.starts_with("Erreur lors de la génération PDF : "))
        << journal->Entrees[0].Message;
    // The prefix checked above takes 37 bytes in UTF-8, so more than 40 means that a cause follows
    // it.
    EXPECT_GT(journal->Entrees[0].Message.size(), 40u);
}

TEST_F(CiblesPdfTest, LeFichierEtSonDossierSOuvrentAvecLeProgrammeDOuverture) {
    // The trace file is in the temporary folder, while the script stands beside it under a name
    // derived from that folder's, so that parallel runs do not share one.
    const fs::path trace = FDossier / "ouvert.txt";
    const fs::path script = FDossier.Chemin().parent_path() /
                            ("ouvreur-" + FDossier.Chemin().filename().string() + ".sh");
    {
        std::ofstream s(script);
        // Writes each argument on its own line and appends, so that two separate launches both
        // remain in the trace.
        s << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << trace.string() << "'\n";
    }
    fs::permissions(script, fs::perms::owner_all);
    // The lambda sets the new program and returns the former one, the exchange form that
    // ReglerEchange works with.
    ReglerEchange(
        [](const std::string& A) {
            const std::string ancien = plateforme::ProgrammeOuverture();
            plateforme::DefinirProgrammeOuverture(A);
            return ancien;
        },
        script.string());
    // No file manager answers: the folder goes to the opener.
    ReglerEchange(
        [](const std::string& A) {
            const std::string ancien = plateforme::ProgrammeMessagesBureau();
            plateforme::DefinirProgrammeMessagesBureau(A);
            return ancien;
        },
        std::string("false"));
    FCible->GetOptionsPDF().OuvertureFichier = true;
    FCible->GetOptionsPDF().OuvertureDossier = true;
    FRapport->Options().NomDuJob = u"Ouvrir";
    Ajouter({{{300, 100}, u"x"}});
    ASSERT_TRUE(FRapport->Lancer());
    std::vector<std::string> lignes;
    // The opener runs as a separate process and may finish after Lancer has returned. The trace is
    // reread from the start every 20 ms until it has two lines, for 200 tries or about 4 seconds
    // at most.
    for (int i = 0; i < 200 && lignes.size() < 2; ++i) {
        ::usleep(20'000);
        lignes.clear();
        std::ifstream lu(trace);
        for (std::string ligne; std::getline(lu, ligne);) lignes.push_back(ligne);
    }
    // The script is outside the temporary folder, so it is removed by hand.
    fs::remove(script);
    // The two launches may write in either order. Once sorted, the folder comes first, its path
    // being a prefix of the file's.
    std::sort(lignes.begin(), lignes.end());
    EXPECT_EQ(lignes, (std::vector<std::string>{FDossier.Chemin().string(),
                                                (FDossier / "Ouvrir.pdf").string()}));
}

TEST_F(CiblesPdfTest, QuatreCopiesSurUneFeuille) {
    // Four repetitions share one sheet for cutting: the label must appear four times but end in a
    // single form feed, hence one page.
    FRapport->Options().NbRepetitionsPourMassicotage = 4;
    FRapport->Options().NomDuJob = u"Copies";
    Ajouter({{{300, 100}, u"Etiquette"}});
    ASSERT_TRUE(FRapport->Lancer());
    const std::string texte = Texte("Copies.pdf");
    EXPECT_EQ(tests::Occurrences(texte, "Etiquette"), 4u) << texte;
    EXPECT_EQ(tests::Occurrences(texte, "\f"), 1u);
}

TEST_F(CiblesPdfTest, LesFormatsEtLOrientationFontLaTailleDesPages) {
    struct Cas {
        TypeFormatDocument Format;
        TPrinterOrientation Orientation;
        const char* Taille;
    };
    // Landscape swaps the two sides of A4. A5 is 148 x 210 mm, or 419.5 x 595.3 points, and A3 is
    // 297 x 420 mm, or 841.9 x 1190.6; the text is searched as a substring, so further decimals do
    // not matter.
    for (const Cas& c : {Cas{impA4, poLandscape, "842 x 595"}, Cas{impA5, poPortrait, "419 x 595"},
                         Cas{impA3, poPortrait, "842 x 1190"}}) {
        SCOPED_TRACE(c.Taille);
        FCible->GetOptionsPDF().RenduImage.FormatDocument = c.Format;
        FRapport->Options().Orientation = c.Orientation;
        FRapport->Options().NomDuJob = u"Format";
        auto* imp = Ajouter({{{300, 100}, u"x"}});
        ASSERT_TRUE(FRapport->Lancer());
        const std::string info =
            Executer("pdfinfo '" + (FDossier / "Format.pdf").string() + "'").Texte;
        EXPECT_NE(info.find(std::string("Page size:       ") + c.Taille), std::string::npos)
            << info;
        // Each pass adds a printable of its own, so the one just printed is removed before the
        // next is added.
        delete imp;
    }
}

TEST_F(CiblesPdfTest, LePdfDUnDocumentEnMemoire) {
    // The target asks for a password; an archive never has one.
    FCible->GetOptionsPDF().PDFProtegeParMdp = true;
    FCible->GetOptionsPDF().PDFMotDePasse = u"pw";
    // Printing is refused as well, so that the archive differs from the copy in two ways: no
    // password and printing allowed.
    FCible->GetOptionsPDF().PDFImprimable = false;
    Ajouter({{{300, 100}, u"Archive"}});
    // Lancer is not used here, so the test lays out and validates the pages itself before asking
    // for the single document that holds them.
    FRapport->GenererPages();
    FRapport->ValiderGenerationPage();
    TDocument& document = FCible->Documents().DocumentUnique();
    struct Cas {
        bool Archivage;
        const char* Nom;
        std::string Mdp;
        const char* Impression;
    };
    for (const Cas& c : {Cas{true, "archive.pdf", "", "print high resolution: allowed"},
                         Cas{false, "copie.pdf", "pw", "print high resolution: not allowed"}}) {
        SCOPED_TRACE(c.Nom);
        auto flux = FRapport->GenererStreamPDFDocument(document, c.Archivage);
        ASSERT_GT(flux->GetSize(), 0);
        const Octets& octets = flux->GetContenu();
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // file is complete when qpdf opens it.
        std::ofstream(FDossier / c.Nom, std::ios::binary)
            .write(reinterpret_cast<const char*>(octets.data()),
                   static_cast<std::streamsize>(octets.size()));
        const std::string chemin = (FDossier / c.Nom).string();
        const std::string options = c.Mdp.empty() ? "" : "--password=" + c.Mdp + " ";
        const std::string chiffrement =
            Executer("qpdf --show-encryption " + options + "'" + chemin + "'").Texte;
        EXPECT_NE(chiffrement.find(c.Impression), std::string::npos) << chiffrement;
        // An empty user password is printed with nothing before the line break. For the copy, qpdf
        // confirms that the password given is the user's, not the owner's.
        EXPECT_NE(chiffrement.find(c.Mdp.empty() ? "User password = \n"
                                                 : "Supplied password is user password"),
                  std::string::npos)
            << chiffrement;
        EXPECT_NE(Texte(c.Nom, c.Mdp.empty() ? "" : "-upw pw").find("Archive"), std::string::npos);
    }
    // A document without pages writes nothing.
    TCibleRapportGenerationPDF generateur(*FRapport);
    generateur.PreparerExport(false);
    TDocument vide;
    TBytesStream flux;
    EXPECT_FALSE(generateur.GenererPDF(vide, &flux, 0));
    EXPECT_EQ(flux.GetSize(), 0);
    // Releases the pages that this test generated by direct call.
    FRapport->LibererPages();
}

TEST(ListeCibleRapport, UneCibleParGenreLaNouvelleRemplaceLAncienne) {
    tests::TImprimantesEssai imprimantes(std::vector<TImprimante>{}, -1);
    TRapport rapport;
    auto premiere = std::make_unique<TCibleRapportImage>(rapport);
    // The address is noted before the move, which leaves the unique_ptr null.
    TCibleRapport* adresse = premiere.get();
    // An image target is filed under the PDF kind: the list goes by the kind passed in, not by the
    // class of the target.
    rapport.ListeCibles().AjouterCible(std::move(premiere), impCiblePDF);
    EXPECT_EQ(rapport.ListeCibles().GetCibleRapport(impCiblePDF), adresse);
    // A kind with no target gives a null pointer, so callers have to test the result.
    EXPECT_EQ(rapport.ListeCibles().GetCibleRapport(impCibleImprimante), nullptr);
    EXPECT_EQ(rapport.ListeCibles().GetCibleRapport(impCibleAucune), nullptr);
    auto seconde = std::make_unique<TCibleRapportPDF>(rapport);
    TCibleRapport* nouvelle = seconde.get();
    rapport.ListeCibles().AjouterCible(std::move(seconde), impCiblePDF);
    EXPECT_EQ(rapport.ListeCibles().GetCibleRapport(impCiblePDF), nouvelle);
    rapport.ListeCibles().Vider();
    EXPECT_EQ(rapport.ListeCibles().GetCibleRapport(impCiblePDF), nullptr);
}

}  // namespace
}  // namespace vx
