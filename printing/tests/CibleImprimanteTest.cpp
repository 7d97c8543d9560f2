// The printer target: the confirmation above a page count, the page range,
// one job per document and its title, the options pushed into the
// printer's settings and given back to that printer only, the paper kept
// among the printer's, the quarter turn of a page of the other
// orientation; jobs sent to a private print server and read back with
// pdfinfo and pdftotext.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <chrono>
#include <fstream>
#include <regex>
#include <thread>

#include "foundation/text/Utf.h"
#include "printing/blocs/ImpressionUtil.h"
#include "printing/rapport/CibleImprimante.h"
#include "printing/tests/OutilsImpression.h"
#include "printing/tests/OutilsRapport.h"
#include "testing/DossierTemporaire.h"
#include "testing/ServeurImpressionEssai.h"
#include "ui/drawing/tests/OutilsDessin.h"

namespace vx {
namespace {

using tests::TElementEssai;
using tests::TImprimableEssai;

// Notes the jobs instead of printing them; refuses the documents named.
class TCibleImprimanteNotee : public TCibleRapportImprimante {
public:
    using TCibleRapportImprimante::TCibleRapportImprimante;

    // A copy of what one ImprimerDocument call was handed, so it can still be read once the report
    // has released its pages. NombrePages counts the whole document, whatever range Premiere and
    // Derniere ask for.
    struct TJob {
        std::string Titre;
        int Premiere;
        int Derniere;
        int NombrePages;
    };
    std::vector<TJob> Jobs;
    std::vector<String> Refuses;

    // Names are compared exactly, accents included, so an entry of Refuses must be spelled like
    // the document and not like the job's title. With Refuses empty, find returns end and every
    // document is accepted.
    bool AccepteDocument(TDocument& ADocument) override {
        return std::find(Refuses.begin(), Refuses.end(), ADocument.Nom()) == Refuses.end();
    }

protected:
    // The title is read during the call because TitreJob changes from one document to the next. A
    // document without pages returns false, which counts as nothing printed; nothing is painted
    // here.
    bool ImprimerDocument(TDocument& ADocument, int APremiere, int ADerniere) override {
        Jobs.push_back(
            {Utf16VersUtf8(TitreJob()), APremiere, ADerniere, ADocument.Pages().Count()});
        return !ADocument.Pages().IsEmpty();
    }
};

// A printable of one orientation.
class TImprimableOriente : public TImprimableEssai {
public:
    // Two printables of different orientation can share one report, which is how a run gets a page
    // turned against the sheet.
    TImprimableOriente(TRapport& ARapport, std::vector<TElementEssai> AElements,
                       TPrinterOrientation AOrientation)
        : TImprimableEssai(ARapport, std::move(AElements)), FOrientation(AOrientation) {}
    TPrinterOrientation GetOrientation() override { return FOrientation; }

private:
    TPrinterOrientation FOrientation;
};

// The 50 pixel offset is taken off each side of the sheet, so a width of 2480 leaves 2380 to print
// on. Papers 9 and 11 are A4 and A5; any other paper is absent from this printer.
TImprimante ImprimanteBureau(const char* ANom = "Bureau") {
    TImprimante imprimante = tests::ImprimanteEssai(ANom, 300, 300);
    imprimante.DecalagePhysique = {50, 50};
    imprimante.Papiers = {9, 11};
    return imprimante;
}

// Elements of one page each.
std::vector<TElementEssai> Pages(int ANombre, const std::vector<String>& ADocuments = {}) {
    std::vector<TElementEssai> elements;
    for (int i = 0; i < ANombre; ++i) {
        // The first element stays on the page already open and each later one opens a page of its
        // own, so ANombre elements give ANombre pages: Pages(51) is 50 page breaks and 51 pages.
        TElementEssai e({200, 100}, u"Page " + Utf8VersUtf16(std::to_string(i + 1)), true,
                        i == 0 ? kBlocGarderLigneLibre : kBlocNouvellePage);
        // ADocuments is either empty or holds at least ANombre names, as the index is not checked.
        // Neighbouring elements with the same name fall in the same document.
        if (!ADocuments.empty()) e.Document = ADocuments[static_cast<std::size_t>(i)];
        elements.push_back(std::move(e));
    }
    return elements;
}

// Without header, footer and margins the report's page is exactly the printable area, which the
// size test relies on when it compares TaillePage with GetTailleZoneImprimable.
void PageNue(TRapport& ARapport) {
    TOptionsRapport& o = ARapport.Options();
    o.AvecDate = o.AvecPage = o.AvecBase = o.AvecNomEtab = o.AvecCopyright = o.AvecPied = false;
    for (int i = 0; i < 4; ++i) o.MargesPage.SetValeur(i, 0);
    o.MargePiedPage.SetVertical(0);
}

// Runs reports on printers held in memory, with a target that keeps its jobs in a list. Bureau is
// at index 0 and is current at the start; Atelier, at index 1, serves the tests that change
// printer.
class CibleImprimanteTest : public ::testing::Test {
protected:
    void SetUp() override {
        tests::PreparerPolices();
        FImprimantes = std::make_unique<tests::TImprimantesEssai>(
            std::vector<TImprimante>{ImprimanteBureau(), ImprimanteBureau("Atelier")}, 0);
        FRapport = std::make_unique<TRapport>();
        FCible = std::make_unique<TCibleImprimanteNotee>(*FRapport);
        // The report gets a plain pointer while the fixture keeps the owning one, so Jobs and the
        // options can still be read after Lancer has returned.
        FRapport->SetCibleRapport(FCible.get(), impCibleImprimante);
        PageNue(*FRapport);
    }
    // The target was built on a reference to the report, so it goes before the report, and the
    // printers go last.
    void TearDown() override {
        FCible.reset();
        FRapport.reset();
        FImprimantes.reset();
    }
    // A fresh fixture for the next case of a table.
    void Recommencer() {
        // Printers, report and target are all new afterwards, so options, Refuses and printables
        // must be set again, and references from Reglages taken earlier are dead. FBoites is not
        // rebuilt: a table that counts boxes clears them itself.
        TearDown();
        SetUp();
    }
    // The list gives the settings of its current printer, so the index is moved to AIndex and put
    // back before returning. The reference is to the printer's own settings, not a copy: a test
    // sees through it what the target writes, until the printers are rebuilt.
    TReglagesPeripherique& Reglages(int AIndex) {
        const int courant = FImprimantes->Liste->Index();
        FImprimantes->Liste->SetIndex(AIndex);
        TReglagesPeripherique* reglages = FImprimantes->Liste->ReglagesCourants();
        FImprimantes->Liste->SetIndex(courant);
        return *reglages;
    }

    // Holds the boxes shown and the answer they get. It lives as long as the test itself, across
    // the rebuilding of the other members.
    tests::TBoitesInscrites FBoites;
    std::unique_ptr<tests::TImprimantesEssai> FImprimantes;
    std::unique_ptr<TRapport> FRapport;
    std::unique_ptr<TCibleImprimanteNotee> FCible;
};

// The limit itself is still allowed: with a limit of 50, 50 pages print unasked and 51 raise the
// question. The first case answers no on purpose, so a question asked by mistake would stop the
// job and show up.
TEST_F(CibleImprimanteTest, AuDelaDeLaLimiteLImpressionEstConfirmee) {
    struct TCas {
        int NombrePages;
        int Reponse;
        bool Question;
        bool Imprime;
    };
    for (const TCas& cas : {TCas{50, kResultatNon, false, true}, TCas{51, kResultatOui, true, true},
                            TCas{51, kResultatNon, true, false}}) {
        SCOPED_TRACE(std::to_string(cas.NombrePages) + " pages, réponse " +
                     std::to_string(cas.Reponse));
        Recommencer();
        // Boxes from the previous case survive Recommencer and would spoil the count below.
        FBoites.Boites->Boites.clear();
        FBoites.Boites->Reponse = cas.Reponse;
        FCible->Options().DeclencherAlerteCible = true;
        FCible->Options().LimiteAlerteCible = 50;
        // No pointer is kept: the printable attaches itself to the report given to its
        // constructor, and the report finds it there when it builds its pages.
        new TImprimableEssai(*FRapport, Pages(cas.NombrePages));
        if (cas.Imprime) {
            EXPECT_TRUE(FRapport->Lancer());
            ASSERT_EQ(FCible->Jobs.size(), 1u);
            EXPECT_EQ(FCible->Jobs[0].NombrePages, cas.NombrePages);
        } else {
            // A refusal leaves Lancer as an exception and not as a false result. The catch is
            // written out to check the message as well, and ADD_FAILURE reports a Lancer that
            // returns normally.
            try {
                FRapport->Lancer();
                ADD_FAILURE() << "no interruption";
            } catch (const EExceptionImpressionInterruption& e) {
                EXPECT_EQ(Utf16VersUtf8(e.Message()), "Interruption impression utilisateur");
            }
            EXPECT_TRUE(FCible->Jobs.empty());
            EXPECT_EQ(FRapport->NombrePages(), 0);  // released all the same
        }
        if (cas.Question) {
            // An ASSERT, since the lines below read the first box and need it to exist.
            ASSERT_EQ(FBoites.Boites->Boites.size(), 1u);
            EXPECT_EQ(FBoites.Boites->Boites[0].Titre, "Attention !");
            EXPECT_EQ(FBoites.Boites->Boites[0].Texte,
                      "Vous avez lancé une impression de 51 pages. Confirmez-vous cette "
                      "impression ?");
        } else {
            EXPECT_TRUE(FBoites.Boites->Boites.empty());
        }
    }
}

// Each case switches off one of the two conditions while the 8 pages would exceed the limit: 8 is
// above 5 but the alert is off, and 8 is above 0 but a limit of 0 means no limit.
TEST_F(CibleImprimanteTest, SansAlerteOuSansLimiteRienNEstDemande) {
    for (const auto& [alerte, limite] : {std::pair{false, 5}, std::pair{true, 0}}) {
        Recommencer();
        FBoites.Boites->Boites.clear();
        FCible->Options().DeclencherAlerteCible = alerte;
        FCible->Options().LimiteAlerteCible = limite;
        new TImprimableEssai(*FRapport, Pages(8));
        EXPECT_TRUE(FRapport->Lancer());
        EXPECT_TRUE(FBoites.Boites->Boites.empty());
    }
}

// Page numbers in a range start at 1 and both ends are included, so 2 to 3 is two pages.
TEST_F(CibleImprimanteTest, LaPlageDuRapportEstCelleDuTravail) {
    new TImprimableEssai(*FRapport, Pages(5));
    // The pages are generated and validated first, so that the range is set on pages that exist.
    // The job's bounds then show that Lancer kept this range and did not go back to the full 1 to
    // 5.
    FRapport->GenererPages();
    FRapport->ValiderGenerationPage();
    FRapport->SetRangePage(2, 3);
    EXPECT_TRUE(FRapport->Lancer());
    ASSERT_EQ(FCible->Jobs.size(), 1u);
    EXPECT_EQ(FCible->Jobs[0].Premiere, 2);
    EXPECT_EQ(FCible->Jobs[0].Derniere, 3);
}

TEST_F(CibleImprimanteTest, SansPageAImprimerRienNEstImprime) {
    // Pages recorded but no document holding them: the range is empty.
    new TImprimableEssai(*FRapport, Pages(2));
    FRapport->GenererPages();
    FCible->Documents().Clear();
    // Executer is called directly, after the list of documents has been emptied by hand. An empty
    // range is reported by a false result, without an exception and without a job.
    EXPECT_FALSE(FCible->Executer());
    EXPECT_TRUE(FCible->Jobs.empty());
}

// The job's name and the document's are joined with an underscore. A job name that is empty or
// made of spaces drops out together with the underscore, which leaves "Dupont" and not "_Dupont".
TEST_F(CibleImprimanteTest, UnTravailParDocumentTitreDuNomDuJobEtDuDocument) {
    struct TCas {
        const char16_t* NomJob;
        std::vector<std::string> Titres;
    };
    for (const TCas& cas : {TCas{u"Liste", {"Liste_Dupont", "Liste_Leger"}},
                            TCas{u"", {"Dupont", "Leger"}}, TCas{u"  ", {"Dupont", "Leger"}}}) {
        SCOPED_TRACE(Utf16VersUtf8(cas.NomJob));
        Recommencer();
        // Splits the run by document: the three pages below carry two names, hence two jobs, of
        // one and two pages.
        FCible->Options().UnDocumentParRessource = true;
        FRapport->Options().NomDuJob = cas.NomJob;
        // The document's ASCII name is what titles the job.
        new TImprimableEssai(*FRapport, Pages(3, {u"Dupont", u"Léger", u"Léger"}));
        EXPECT_TRUE(FRapport->Lancer());
        // Two jobs must exist before the loop indexes them.
        ASSERT_EQ(FCible->Jobs.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(FCible->Jobs[i].Titre, cas.Titres[i]);
            // The range is the whole documents list.
            EXPECT_EQ(FCible->Jobs[i].Premiere, 1);
            EXPECT_EQ(FCible->Jobs[i].Derniere, 3);
        }
    }
}

// A refused document is skipped and does not stop the others. Lancer succeeds as soon as one
// document is printed, and returns false when none is.
TEST_F(CibleImprimanteTest, UnDocumentRefuseNEstPasImprime) {
    FCible->Options().UnDocumentParRessource = true;
    FCible->Refuses = {u"Dupont"};
    new TImprimableEssai(*FRapport, Pages(2, {u"Dupont", u"Martin"}));
    EXPECT_TRUE(FRapport->Lancer());
    ASSERT_EQ(FCible->Jobs.size(), 1u);
    EXPECT_EQ(FCible->Jobs[0].Titre, "Martin");
    // Every document refused: nothing printed.
    Recommencer();
    // Recommencer built a new target, so both the option and the refusals start again from their
    // defaults.
    FCible->Options().UnDocumentParRessource = true;
    FCible->Refuses = {u"Dupont", u"Martin"};
    new TImprimableEssai(*FRapport, Pages(2, {u"Dupont", u"Martin"}));
    EXPECT_FALSE(FRapport->Lancer());
    EXPECT_TRUE(FCible->Jobs.empty());
}

// PreparerGeneration keeps the printer's name and settings, then writes the options over them;
// RestaurerParametres puts everything back and forgets the name.
TEST_F(CibleImprimanteTest, LesOptionsVontALImprimantePuisSesReglagesLuiReviennent) {
    TReglagesPeripherique& reglages = Reglages(0);
    // This one is a copy, while the line above is a reference into the printer list: the first is
    // the state to come back to, the second shows the changes as they happen.
    const TReglagesPeripherique avant = reglages;
    TOptionsCibleImprimante& o = FCible->OptionsImprimante();
    o.NbCopies = 3;
    o.Qualite = 150;
    o.CopiesTriees = true;
    o.NoirEtBlanc = true;
    o.FormatPapier = 11;
    // The orientation comes from the report's options, unlike the other values, which come from
    // the target's printer options.
    FRapport->Options().Orientation = poLandscape;
    FCible->PreparerGeneration();
    EXPECT_EQ(Utf16VersUtf8(FCible->NomImprimanteSauvegardee()), "Bureau");
    EXPECT_EQ(reglages.Copies, 3);
    EXPECT_EQ(reglages.Qualite, 150);
    EXPECT_TRUE(reglages.Assembler);
    // The two flags are opposites: black and white on means colour off.
    EXPECT_FALSE(reglages.Couleur);
    EXPECT_EQ(reglages.Papier, 11);
    EXPECT_EQ(reglages.Orientation, poLandscape);
    // A change made after the preparation reaches the printer's settings at once. It must not
    // alter what was saved, so the restoration below still gives back the state from before
    // PreparerGeneration.
    FCible->ChangerCopiesTriees(false);
    EXPECT_FALSE(reglages.Assembler);
    FCible->RestaurerParametres();
    // The whole structure is compared, so a field left changed by the restoration fails here even
    // if no line above mentions it.
    EXPECT_EQ(reglages, avant);
    EXPECT_TRUE(FCible->NomImprimanteSauvegardee().empty());
}

// Zero in an option means that the printer keeps its own value. The settings are first given
// values of their own, so that an overwrite would be visible.
TEST_F(CibleImprimanteTest, DesOptionsNeutresNeChangentNiCopiesNiQualiteNiPapier) {
    TReglagesPeripherique& reglages = Reglages(0);
    reglages.Copies = 2;
    reglages.Qualite = 300;
    reglages.Papier = 11;
    TOptionsCibleImprimante& o = FCible->OptionsImprimante();
    o.NbCopies = 0;
    o.Qualite = 0;
    o.FormatPapier = 0;
    FCible->PreparerGeneration();
    EXPECT_EQ(reglages.Copies, 2);
    EXPECT_EQ(reglages.Qualite, 300);
    EXPECT_EQ(reglages.Papier, 11);
    EXPECT_TRUE(reglages.Couleur);
}

// Saved settings belong to the printer they were read from. If another one is current when they
// should be restored, they are dropped and neither printer is written to.
TEST_F(CibleImprimanteTest, UneAutreImprimanteChoisieNeRecoitPasLesReglagesGardes) {
    TReglagesPeripherique& bureau = Reglages(0);
    TReglagesPeripherique& atelier = Reglages(1);
    FCible->OptionsImprimante().NbCopies = 4;
    FCible->PreparerGeneration();
    ASSERT_EQ(bureau.Copies, 4);
    FImprimantes->Liste->SetIndex(1);
    // A value that differs from the 4 copies pushed to Bureau, so that either a push or a
    // restoration landing on Atelier would be noticed.
    atelier.Copies = 7;
    const TReglagesPeripherique atelierAvant = atelier;
    FCible->RestaurerParametres();
    EXPECT_EQ(atelier, atelierAvant);
    EXPECT_EQ(bureau.Copies, 4);  // nothing written back anywhere
    // The copy is forgotten: coming back to the first printer restores nothing.
    FImprimantes->Liste->SetIndex(0);
    FCible->RestaurerParametres();
    EXPECT_EQ(bureau.Copies, 4);
}

// The paper in the printer's settings is kept if the printer offers it, otherwise A4 is taken if
// offered, otherwise the first paper. Paper 8 with {11, 9} gives 9, with {11, 1} gives 11; paper 1
// with {11, 1} stays. With no list at all there is nothing to choose from and 8 is kept.
TEST_F(CibleImprimanteTest, UnPapierAbsentDeLImprimanteDevientA4SinonLePremier) {
    struct TCas {
        std::vector<std::int16_t> Papiers;
        std::int16_t PapierReglages;
        std::int16_t Attendu;
        bool Modifie;
    };
    // 8: A3, 9: A4, 11: A5, 1: Letter.
    for (const TCas& cas : {TCas{{11, 9}, 8, 9, true}, TCas{{11, 1}, 8, 11, true},
                            TCas{{11, 1}, 1, 1, false}, TCas{{}, 8, 8, true}}) {
        SCOPED_TRACE(cas.PapierReglages);
        TImprimante imprimante = ImprimanteBureau();
        imprimante.Papiers = cas.Papiers;
        imprimante.Reglages.Papier = cas.PapierReglages;
        // Each case has its own printer, report and target, as the list of papers is what varies.
        tests::TImprimantesEssai liste({imprimante}, 0);
        TRapport rapport;
        TCibleRapportImprimante cible(rapport);
        // The option starts at 1 in every case, and modifie tells whether it ended elsewhere: 1 to
        // 9, 11 or 8 is a change, while 1 to 1 is none, even though the lists of papers were
        // refreshed.
        cible.OptionsImprimante().FormatPapier = 1;
        // A stale name that must be replaced: if the new names were added after it, the size check
        // below would find one too many.
        cible.OptionsImprimante().FormatPapierDisponible = {u"ancien"};
        bool modifie = false;
        cible.ActualiserParametres(modifie);
        EXPECT_EQ(modifie, cas.Modifie);
        EXPECT_EQ(cible.OptionsImprimante().FormatPapier, cas.Attendu);
        EXPECT_EQ(cible.OptionsImprimante().IdentifiantsPapierDisponible, cas.Papiers);
        ASSERT_EQ(cible.OptionsImprimante().FormatPapierDisponible.size(), cas.Papiers.size());
        // Names come in the same order as the identifiers, and 11, which is A5, leads each list
        // that is not empty.
        if (!cas.Papiers.empty()) {
            EXPECT_EQ(Utf16VersUtf8(cible.OptionsImprimante().FormatPapierDisponible[0]), "A5");
        }
    }
}

// A4 is 210 by 297 mm: 210 / 25.4 × 300 is 2480.3 and 297 / 25.4 × 300 is 3507.9, both cut down to
// whole pixels. Taking 2 × 50 off each leaves 2380 by 3407.
TEST_F(CibleImprimanteTest, LesPagesSontALaTailleDeLaZoneImprimable) {
    // A4 at 300 dpi: 2480 × 3507 pixels, 50 pixels lost on each side.
    TSize physique;
    FRapport->Options().Orientation = poPortrait;
    FCible->PreparerGeneration();
    FCible->CalculerTaillesPage(physique);
    EXPECT_EQ(physique, (TSize{2480, 3507}));
    EXPECT_EQ(FCible->GetTailleZoneImprimable(), (TSize{2380, 3407}));
    EXPECT_EQ(FRapport->TaillePage(), (TSize{2380, 3407}));
    // Turning the page swaps the two sides of the printable area. The report stays in landscape
    // for the rest of the test, which decides the order of the last expected size.
    FCible->ChangerOrientation(poLandscape);
    EXPECT_EQ(FCible->GetTailleZoneImprimable(), (TSize{3407, 2380}));
    // A paper of its own: the settings' lengths.
    Reglages(0).Papier = kPapierPersonnalise;
    Reglages(0).Largeur = 1000;  // 10 cm
    Reglages(0).Longueur = 2000;
    FCible->OptionsImprimante().FormatPapier = kPapierPersonnalise;
    // Lengths are in tenths of a millimetre: 1000 is 100 mm, or 1181 pixels at 300 dpi, and 2000
    // is 200 mm, or 2362 pixels.
    FCible->CalculerTaillesPage(physique);
    EXPECT_EQ(physique, (TSize{2362, 1181}));  // landscape: length across
}

TEST(RotationPageImprimante, UnQuartDeTourPoseLaPageEntiereSurLaFeuille) {
    struct TCas {
        TPrinterOrientation Page, Imprimante;
        int Angle;
    };
    // The sides differ so that a swapped width and height cannot pass unnoticed.
    const TSize feuille{2000, 3000};
    for (const TCas& cas : {TCas{poLandscape, poPortrait, -90}, TCas{poPortrait, poLandscape, 90},
                            TCas{poPortrait, poPortrait, 0}, TCas{poLandscape, poLandscape, 0}}) {
        SCOPED_TRACE(cas.Angle);
        ASSERT_EQ(TCibleRapportImprimante::AngleRotation(cas.Page, cas.Imprimante), cas.Angle);
        // The zone is the sheet as the printer's orientation sees it: 2000 by 3000 in portrait,
        // 3000 by 2000 in landscape.
        const TSize zone = cas.Imprimante == poPortrait ? feuille : TSize{feuille.cy, feuille.cx};
        // The page is of the other orientation when turned.
        const QRectF page(0, 0, cas.Angle == 0 ? zone.cx : zone.cy,
                          cas.Angle == 0 ? zone.cy : zone.cx);
        // A painter needs a device, but its size does not matter here because the transform alone
        // is read and nothing is drawn.
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter peintre(&image);
        // For -90 on a zone of 2000 by 3000, a page point (x, y) goes to (y, 3000 - x). The
        // landscape page's far corner (3000, 2000) thus lands on (2000, 0), and the page covers
        // the sheet exactly.
        TCibleRapportImprimante::TournerPeintre(peintre, cas.Angle, zone);
        // Covering the sheet is not enough to prove the turn: a turn the other way would give the
        // same rectangle. The corner checked further down tells the two apart.
        const QRectF surLaFeuille = peintre.transform().mapRect(page);
        EXPECT_NEAR(surLaFeuille.left(), 0, 1e-6);
        EXPECT_NEAR(surLaFeuille.top(), 0, 1e-6);
        EXPECT_NEAR(surLaFeuille.width(), zone.cx, 1e-6);
        EXPECT_NEAR(surLaFeuille.height(), zone.cy, 1e-6);
        // The page's top-left corner: bottom-left when turned left,
        // top-right when turned right.
        const QPointF coin = peintre.transform().map(QPointF(0, 0));
        EXPECT_EQ(coin, cas.Angle < 0   ? QPointF(0, zone.cy)
                        : cas.Angle > 0 ? QPointF(zone.cx, 0)
                                        : QPointF(0, 0));
    }
}

// Jobs on a private print server, read back from the queue's file.
class CibleImprimanteSystemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        tests::PreparerPolices();
        // The queue must exist before the system's printers are loaded on the next line, otherwise
        // the list would not contain it.
        Serveur.AjouterFile("Bureau", 300, true);
        DefinirListeImprimantes(ChargerImprimantesSysteme());
        FRapport = std::make_unique<TRapport>();
        FCible = std::make_unique<TCibleRapportImprimante>(*FRapport);
        FRapport->SetCibleRapport(FCible.get(), impCibleImprimante);
        PageNue(*FRapport);
    }
    void TearDown() override {
        FCible.reset();
        FRapport.reset();
        // Withdraws the list installed by SetUp, after the target and the report that used it are
        // gone.
        DefinirListeImprimantes(nullptr);
    }
    // The job's PDF once the queue has written it whole.
    std::string Job() {
        std::string recu;
        // The queue works on its own time, so the file is polled for the marker that ends a PDF,
        // for up to 200 × 50 ms, or ten seconds. After that whatever was received is written
        // anyway, and the checks on the PDF fail in the test.
        for (int i = 0; i < 200; ++i) {
            recu = Serveur.Recu("Bureau");
            if (recu.find("%%EOF") != std::string::npos) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        const std::string chemin = (FDossier.Chemin() / "job.pdf").string();
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before an external tool opens it.
        std::ofstream(chemin, std::ios::binary) << recu;
        return chemin;
    }

    tests::TServeurImpressionEssai Serveur;
    tests::TBoitesInscrites Boites;
    tests::TDossierTemporaire FDossier;
    std::unique_ptr<TRapport> FRapport;
    std::unique_ptr<TCibleRapportImprimante> FCible;
};

TEST_F(CibleImprimanteSystemeTest, DeuxPagesSurCinqFontUnTravailDeDeuxPages) {
    FRapport->Options().NomDuJob = u"Essai plage";
    new TImprimableEssai(*FRapport, Pages(5));
    FRapport->GenererPages();
    FRapport->ValiderGenerationPage();
    FRapport->SetRangePage(2, 3);
    ASSERT_TRUE(FRapport->Lancer());
    const std::string job = Job();
    const std::string infos = tests::Executer("pdfinfo " + job).Texte;
    // The line break in the pattern matters: without it a count such as 20 would match as well.
    EXPECT_TRUE(std::regex_search(infos, std::regex("Pages: +2\n"))) << infos;
    // The final dash sends the text to the standard output, where Executer collects it.
    const std::string texte = tests::Executer("pdftotext -layout " + job + " -").Texte;
    EXPECT_NE(texte.find("Page 2"), std::string::npos) << texte;
    EXPECT_NE(texte.find("Page 3"), std::string::npos) << texte;
    EXPECT_EQ(texte.find("Page 4"), std::string::npos) << texte;
    EXPECT_EQ(texte.find("Page 1"), std::string::npos) << texte;
}

// The boxes of the words pdftotext finds, page after page, with each
// page's size.
struct TMotPdf {
    // Starts at 1: it is the number of page tags read before the word.
    int Page;
    std::string Mot;
    // In PDF points, with y growing downwards from the top of the page.
    double XMin, YMin, XMax, YMax;
};

// APages must come in empty, since sizes are appended to it and a word's page number is its length
// at that moment. The output is read one line at a time, each holding at most one page tag or one
// word.
std::vector<TMotPdf> Mots(const std::string& AFichier,
                          std::vector<std::pair<double, double>>& APages) {
    const std::string html = tests::Executer("pdftotext -bbox " + AFichier + " -").Texte;
    const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
    const std::regex mot(
        R"re(<word xMin="([0-9.-]+)" yMin="([0-9.-]+)" xMax="([0-9.-]+)" yMax="([0-9.-]+)">([^<]*)</word>)re");
    std::vector<TMotPdf> mots;
    std::istringstream lignes(html);
    std::string ligne;
    std::smatch m;
    while (std::getline(lignes, ligne)) {
        if (std::regex_search(ligne, m, page)) {
            APages.emplace_back(std::stod(m[1]), std::stod(m[2]));
        } else if (std::regex_search(ligne, m, mot)) {
            mots.push_back({static_cast<int>(APages.size()), m[5], std::stod(m[1]), std::stod(m[2]),
                            std::stod(m[3]), std::stod(m[4])});
        }
    }
    return mots;
}

TEST_F(CibleImprimanteSystemeTest, UnePagePaysageEstTourneeSurUneFilePortrait) {
    FRapport->Options().Orientation = poPortrait;
    auto source = std::make_unique<TSourceImprimable>();
    source->NouvellePageAuDebut = false;
    FRapport->AjouterSourceImprimable(std::move(source));
    // The report, and so the sheet, is portrait; this landscape printable therefore needs the turn
    // of -90 and the next one needs none.
    new TImprimableOriente(*FRapport, {{{200, 100}, u"Paysage"}}, poLandscape);
    new TImprimableOriente(*FRapport, {{{200, 100}, u"Portrait"}}, poPortrait);
    ASSERT_TRUE(FRapport->Lancer());
    std::vector<std::pair<double, double>> pages;
    const std::vector<TMotPdf> mots = Mots(Job(), pages);
    ASSERT_EQ(pages.size(), 2u);
    // Both sheets are portrait A4.
    for (const auto& [largeur, hauteur] : pages) {
        // A4 in points: 210 mm is 595.3 and 297 mm is 841.9, hence the tolerance of one point.
        EXPECT_NEAR(largeur, 595, 1);
        EXPECT_NEAR(hauteur, 842, 1);
    }
    // The checks sit inside a loop over the words found, so a page whose text was missing would
    // pass without these two flags.
    bool paysageVu = false, portraitVu = false;
    for (const TMotPdf& mot : mots) {
        SCOPED_TRACE(mot.Mot);
        const auto& [largeur, hauteur] = pages[static_cast<std::size_t>(mot.Page - 1)];
        EXPECT_GE(mot.XMin, 0);
        EXPECT_GE(mot.YMin, 0);
        EXPECT_LE(mot.XMax, largeur);
        EXPECT_LE(mot.YMax, hauteur);
        if (mot.Mot == "Paysage") {
            paysageVu = true;
            EXPECT_EQ(mot.Page, 1);
            // Turned left: the text runs upwards from the bottom-left corner.
            EXPECT_GT(mot.YMax - mot.YMin, mot.XMax - mot.XMin);
            EXPECT_GT(mot.YMin, hauteur / 2);
            EXPECT_LT(mot.XMax, largeur / 4);
        } else if (mot.Mot == "Portrait") {
            portraitVu = true;
            EXPECT_EQ(mot.Page, 2);
            // The upright word is wider than tall and stays in the top quarter, the opposite of
            // the turned one.
            EXPECT_GT(mot.XMax - mot.XMin, mot.YMax - mot.YMin);
            EXPECT_LT(mot.YMax, hauteur / 4);
        }
    }
    EXPECT_TRUE(paysageVu);
    EXPECT_TRUE(portraitVu);
}

TEST_F(CibleImprimanteSystemeTest, LeTitreDuTravailEstLeNomDuJob) {
    FRapport->Options().NomDuJob = u"Liste";
    FCible->Options().UnDocumentParRessource = true;
    new TImprimableEssai(*FRapport, Pages(1, {u"Dupont"}));
    ASSERT_TRUE(FRapport->Lancer());
    // The title of the last job can still be read from the target after the run; the PDF must
    // carry the same one.
    EXPECT_EQ(Utf16VersUtf8(FCible->TitreJob()), "Liste_Dupont");
    const std::string infos = tests::Executer("pdfinfo " + Job()).Texte;
    EXPECT_NE(infos.find("Liste_Dupont"), std::string::npos) << infos;
}

TEST_F(CibleImprimanteSystemeTest, UneFileSansLePapierChoisiPrendA4) {
    // The queue offers A4 and A5 only; Letter was chosen.
    FCible->OptionsImprimante().FormatPapier = 1;
    // The chosen paper is set in the printer's settings as well as in the options, so A4 can come
    // from neither of them.
    ListeImprimantes().ReglagesCourants()->Papier = 1;
    bool modifie = false;
    FCible->ActualiserParametres(modifie);
    EXPECT_EQ(FCible->OptionsImprimante().FormatPapier, kPapierA4);
}

}  // namespace
}  // namespace vx
