// The report: blocks laid out on the page, pages started, dropped and
// added, sources and their failures, progress, settings, archives; the
// page frame (header, footer, copyright, page numbers, copies for
// cutting).

#include <gtest/gtest.h>

#include <regex>

#include "foundation/text/Utf.h"
#include "printing/rapport/Rapport.h"
#include "printing/tests/OutilsImpression.h"
#include "printing/tests/OutilsRapport.h"
#include "ui/drawing/tests/OutilsDessin.h"

namespace vx {
namespace {

using tests::TCibleEssai;
using tests::TElementEssai;
using tests::TImprimableEssai;
using tests::TReleveTextes;

// Starts each test with a page that has no frame and no margins, so expected block coordinates
// follow directly from element sizes and gutters. Tests that need a header, footer or margin turn
// it on themselves.
class RapportTest : public ::testing::Test {
protected:
    void SetUp() override {
        tests::PreparerPolices();
        // Pages are the no-printer kind: 600 × 600.
        FImprimantes = std::make_unique<tests::TImprimantesEssai>(std::vector<TImprimante>{}, -1);
        FRapport = std::make_unique<TRapport>();
        // The arguments are pixels at 96 dpi, the page is measured at 600 dpi: 192 × 600 / 96 =
        // 1200 and 288 × 600 / 96 = 1800.
        FCible = std::make_unique<TCibleEssai>(*FRapport, 192, 288);  // 1200 × 1800 pixels
        FRapport->SetCibleRapport(FCible.get(), impCibleImprimante);
        // A bare page: no header, no footer, no margins.
        TOptionsRapport& o = FRapport->Options();
        o.AvecDate = o.AvecPage = o.AvecBase = o.AvecNomEtab = o.AvecCopyright = o.AvecPied = false;
        for (int i = 0; i < 4; ++i) o.MargesPage.SetValeur(i, 0);
        o.MargePiedPage.SetVertical(0);
    }
    void TearDown() override {
        // The target was built on a reference to the report, so it is destroyed first. The printer
        // list is left to the fixture's destructor and outlives both.
        FCible.reset();
        FRapport.reset();
    }

    // Constructing the printable on *FRapport is what attaches it, in order of creation. The
    // returned pointer is for configuring and inspecting it; tests that loop over cases delete it
    // themselves before building the next one.
    TImprimableEssai* Ajouter(std::vector<TElementEssai> AElements) {
        return new TImprimableEssai(*FRapport, std::move(AElements));
    }
    // APage counts from 1 and must exist, because the page returned is dereferenced without a
    // check. Calling this closes the canvas of the page still being recorded, so it belongs after
    // generation.
    std::vector<std::string> Textes(int APage) {
        // A recording is complete once its canvas is gone.
        FRapport->ValiderGenerationPage();
        std::vector<std::string> textes;
        for (const auto& t : TReleveTextes::DeLaPage(*FRapport->GetPageApercu(APage)))
            textes.push_back(t.Texte);
        return textes;
    }

    std::unique_ptr<tests::TImprimantesEssai> FImprimantes;
    std::unique_ptr<TRapport> FRapport;
    std::unique_ptr<TCibleEssai> FCible;
};

TEST_F(RapportTest, SansImprimableRienAImprimer) {
    try {
        FRapport->GenererPages();
        // FAIL() records the failure and returns from the test; it throws nothing, so the handler
        // below cannot swallow it.
        FAIL() << "nothing printed must raise";
    } catch (const EExceptionImpressionAucuneDonnee& e) {
        EXPECT_EQ(Utf16VersUtf8(e.Message()), "Aucune donnée à imprimer !");
    }
    EXPECT_EQ(FRapport->NombrePages(), 0);
    // This pointer is shared beyond the report, so a run that ends in an exception must leave it
    // null too.
    EXPECT_EQ(ConvertisseurUnitesCourant, nullptr);
}

TEST_F(RapportTest, UnSecondBlocPendantQuUnEstReserveEstRefuse) {
    TImprimableEssai* imp = Ajouter({{{100, 100}, u"A"}});
    std::string message;
    // The hook runs inside ImprimerBloc, while A's block is still reserved, so this GetBloc is a
    // nested request. The exception is caught within the hook, which lets the outer run finish and
    // draw A.
    imp->AvantDessin = [&](TBlocImpression&) {
        try {
            FRapport->GetBloc(nullptr, {10, 10}, false);
        } catch (const EExceptionImpression& e) {
            message = Utf16VersUtf8(e.Message());
        }
    };
    FRapport->GenererPages();
    EXPECT_EQ(message, "Bloc verrouillé demandé pour impression");
    EXPECT_EQ(imp->Dessines, std::vector<String>{u"A"});
}

TEST_F(RapportTest, LesBlocsRemplissentUneLigneAvecLeursGouttieresPuisPassentALaLigne) {
    std::vector<TElementEssai> elements(5, TElementEssai{{300, 100}, u"x"});
    TImprimableEssai* imp = Ajouter(elements);
    // Index 0 is the gap between blocks on a line, index 1 the gap between lines.
    imp->Options()->GouttieresBlocs.SetEnPixels(0, 20);
    imp->Options()->GouttieresBlocs.SetEnPixels(1, 10);
    FRapport->GenererPages();
    ASSERT_EQ(imp->Zones.front().first, (TPoint{0, 0}));
    ASSERT_EQ(imp->Zones.front().second.cx, 1200);
    // Three blocks and two gaps take 3 × 300 + 2 × 20 = 940. A fourth would start at 960 and end
    // at 1260, past the width of 1200, so it opens a second line at 100 + 10 = 110.
    const std::vector<TRect> attendus{{0, 0, 300, 100},
                                      {320, 0, 620, 100},
                                      {640, 0, 940, 100},
                                      {0, 110, 300, 210},
                                      {320, 110, 620, 210}};
    EXPECT_EQ(imp->Blocs, attendus);
    EXPECT_EQ(FRapport->NombrePages(), 1);
}

TEST_F(RapportTest, UnBlocTropGrandPourUnePageNeuveALaZoneEntiere) {
    TImprimableEssai* imp = Ajouter({{{100, 100}, u"petit"}, {{5000, 9000}, u"grand"}});
    FRapport->GenererPages();
    ASSERT_EQ(imp->Blocs.size(), 2u);
    const auto [origine, taille] = imp->Zones.back();
    // The 5000 × 9000 request exceeds even an empty 1200 × 1800 page, so the block is cut down to
    // the zone instead of being moved on again and again. The expectation is built from the logged
    // zone of that page.
    EXPECT_EQ(imp->Blocs[1],
              (TRect{origine.X, origine.Y, origine.X + taille.cx, origine.Y + taille.cy}));
    EXPECT_EQ(imp->Pages, (std::vector<int>{1, 2}));
}

TEST_F(RapportTest, UnePageNeuveRestéeVideEnFinEstRetiree) {
    // The first element fills the page; the second, on a new page, draws
    // nothing.
    TImprimableEssai* imp = Ajouter({{{1200, 1700}, u"plein"}, {{100, 100}, u"", false}});
    FRapport->GenererPages();
    // The second element was asked to draw on page 2, hence the log entry, but it returned false.
    // The page that stayed empty is then withdrawn from both the report and the target's
    // documents.
    EXPECT_EQ(imp->Pages, (std::vector<int>{1, 2}));
    EXPECT_EQ(FRapport->NombrePages(), 1);
    EXPECT_EQ(FCible->Documents().NombrePagesTotal(), 1);
    EXPECT_EQ(FRapport->GetPageApercu(2), nullptr);
    EXPECT_EQ(Textes(1), std::vector<std::string>{"plein"});
}

TEST_F(RapportTest, DeuxImprimablesSansSourceCommencentChacunUnePage) {
    TImprimableEssai* a = Ajouter({{{100, 100}, u"A"}});
    TImprimableEssai* b = Ajouter({{{100, 100}, u"B"}});
    FRapport->GenererPages();
    EXPECT_EQ(a->Pages, std::vector<int>{1});
    // No source is registered here, so the break between A and B comes from the change of
    // printable alone.
    EXPECT_EQ(b->Pages, std::vector<int>{2});
    EXPECT_EQ(FCible->Documents().NombrePagesTotal(), 2);
    EXPECT_EQ(Textes(2), std::vector<std::string>{"B"});
}

TEST_F(RapportTest, AvecUneSourceSansNouvellePageLeSecondImprimableContinue) {
    auto source = std::make_unique<TSourceImprimable>();
    source->NouvellePageAuDebut = false;
    FRapport->AjouterSourceImprimable(std::move(source));
    Ajouter({{{100, 100}, u"A"}});
    TImprimableEssai* b =
        Ajouter({{{100, 100}, u"B"}, {{100, 100}, u"C", true, kBlocNouvellePage}});
    FRapport->GenererPages();
    // B follows A on page 1 because the source does not ask for a new page; only C's
    // kBlocNouvellePage flag moves on to page 2.
    EXPECT_EQ(b->Pages, (std::vector<int>{1, 2}));
}

// A printable that asks for its own orientation.
class TImprimableOriente : public TImprimableEssai {
public:
    TImprimableOriente(TRapport& ARapport, std::vector<TElementEssai> AElements,
                       TPrinterOrientation AOrientation)
        : TImprimableEssai(ARapport, std::move(AElements)), FOrientation(AOrientation) {}
    TPrinterOrientation GetOrientation() override { return FOrientation; }

private:
    TPrinterOrientation FOrientation;
};

TEST_F(RapportTest, UnImprimableDUneAutreOrientationCommenceUnePageTournee) {
    FCible->OptionsImage().RenduImage.FormatDocument = impA4;
    FRapport->Options().Orientation = poPortrait;
    auto source = std::make_unique<TSourceImprimable>();
    // With the source's own page break off, the break between the two printables can only come
    // from their differing orientations.
    source->NouvellePageAuDebut = false;
    FRapport->AjouterSourceImprimable(std::move(source));
    auto* portrait = new TImprimableOriente(*FRapport, {{{100, 100}, u"A"}}, poPortrait);
    auto* paysage = new TImprimableOriente(*FRapport, {{{100, 100}, u"B"}}, poLandscape);
    FRapport->GenererPages();
    EXPECT_EQ(portrait->Pages, std::vector<int>{1});
    EXPECT_EQ(paysage->Pages, std::vector<int>{2});
    // The zone is that of a turned page.
    EXPECT_LT(portrait->Zones.front().second.cx, portrait->Zones.front().second.cy);
    EXPECT_GT(paysage->Zones.front().second.cx, paysage->Zones.front().second.cy);
    const TypeArrayOfPages pages = FCible->Documents().DocumentUnique().Pages().Items();
    ASSERT_EQ(pages.size(), 2u);
    // The orientation is kept per page in the document, so one document can mix upright and turned
    // pages.
    EXPECT_EQ(pages[0].FOrientation, poPortrait);
    EXPECT_EQ(pages[1].FOrientation, poLandscape);
    // The source's first page was the portrait one; the landscape page came later and must not
    // change this flag.
    EXPECT_FALSE(FRapport->GetSource(0)->PremiereEnPaysage);
}

TEST_F(RapportTest, TroisSourcesRectoVersoAPagesImpairesOntChacuneUnePageBlanche) {
    FRapport->Options().GestionRectoVerso = true;
    for (int i = 0; i < 3; ++i)
        FRapport->AjouterSourceImprimable(std::make_unique<TSourceImprimable>());
    TImprimableEssai* imp = Ajouter({{{100, 100}, u"lettre"}});
    FRapport->GenererPages();
    // The one printable is run again for each source and fills a single page each time. A blank
    // page follows, so the next source starts on an odd page: letters on 1, 3 and 5, blanks on 2,
    // 4 and 6.
    EXPECT_EQ(imp->Pages, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(FRapport->NombrePages(), 6);
    EXPECT_EQ(FCible->Documents().NombrePagesTotal(), 6);
    for (int page : {2, 4, 6}) EXPECT_TRUE(Textes(page).empty()) << page;
}

TEST_F(RapportTest, UneSourceAbandonneeNeRetireQueSaSource) {
    for (int i = 0; i < 3; ++i)
        FRapport->AjouterSourceImprimable(std::make_unique<TSourceImprimable>());
    TSourceImprimable* deuxieme = FRapport->GetSource(1);
    TImprimableEssai* imp = Ajouter({{{100, 100}, u"lettre"}});
    imp->AvantDessin = [&](TBlocImpression&) {
        // Thrown from the hook, before the element is logged or drawn, so the abandoned source
        // leaves no trace in Dessines.
        if (imp->SourceCourante() == deuxieme) throw EAbortImpressionSource();
    };
    FRapport->GenererPages();
    EXPECT_EQ(imp->Dessines.size(), 2u);
    // Terminer is called once per source, including the one given up halfway.
    EXPECT_EQ(imp->NbTerminer, 3);
    // The given-up source's fresh page stays empty; the others have their letter.
    EXPECT_EQ(Textes(1), std::vector<std::string>{"lettre"});
    // The last page is found through NombrePages(), so the check does not depend on how many pages
    // the abandoned source left between the two letters.
    EXPECT_EQ(Textes(FRapport->NombrePages()), std::vector<std::string>{"lettre"});
}

TEST_F(RapportTest, UneErreurDImpressionNeRetireQueSonElement) {
    TImprimableEssai* imp =
        Ajouter({{{100, 100}, u"A"},
                 {{100, 100},
                  u"B",
                  true,
                  kBlocGarderLigneLibre,
                  [] { throw EExceptionImpressionErreur(String(u"déjà dit")); }},
                 {{100, 100}, u"C"}});
    // Without a horizontal gap, C's left edge is exactly A's width of 100, which shows whether B's
    // place was released.
    imp->Options()->GouttieresBlocs.SetEnPixels(0, 0);
    FRapport->GenererPages();
    EXPECT_EQ(imp->Dessines, (std::vector<String>{u"A", u"C"}));
    // The failed element's block was given back: C takes its place.
    EXPECT_EQ(imp->Blocs.back(), (TRect{100, 0, 200, 100}));
}

TEST_F(RapportTest, UnElementMarqueAIgnorerEstSauteSansBloc) {
    TImprimableEssai* imp =
        Ajouter({{{100, 100}, u"A"}, {{100, 100}, u"B", true, kBlocIgnorer}, {{100, 100}, u"C"}});
    imp->Options()->GouttieresBlocs.SetEnPixels(0, 0);
    FRapport->GenererPages();
    EXPECT_EQ(imp->Dessines, (std::vector<String>{u"A", u"C"}));
    // B's flag comes back from GetTailleBloc, before any drawing. It uses up no place on the line,
    // so C starts at 100, right after A.
    EXPECT_EQ(imp->Blocs, (std::vector<TRect>{{0, 0, 100, 100}, {100, 0, 200, 100}}));
}

TEST_F(RapportTest, UneHauteurMinimaleQuiNeTientPasFaitChangerDePage) {
    struct Cas {
        int Minimale;
        std::vector<int> Pages;
    };
    // A minimum of 50 is below B's own height of 100 and leaves it on page 1; a minimum of 500 is
    // above it and sends B to page 2.
    for (const Cas& cas : {Cas{50, {1, 1}}, Cas{500, {1, 2}}}) {
        SCOPED_TRACE(cas.Minimale);
        TImprimableEssai* imp =
            Ajouter({{{100, 100}, u"A"}, {{100, 100}, u"B", true, kBlocHauteurMinimale}});
        imp->HauteurMinimale = cas.Minimale;
        FRapport->GenererPages();
        EXPECT_EQ(imp->Pages, cas.Pages);
        // Pages are released and the printable deleted so that the next case runs on a report
        // holding only its own printable.
        FRapport->LibererPages();
        delete imp;
    }
}

// A printable whose footnote state the test sets.
class TImprimableRenvois : public TImprimableEssai {
public:
    using TImprimableEssai::TImprimableEssai;
    // Replaces the cursor test of the base class, so a finished or unfinished state can be set
    // without printing anything.
    bool EstTermine() override { return Termine; }
    bool RenvoisEnAttente() override { return EnAttente; }
    bool Termine = false, EnAttente = false;
};

TEST_F(RapportTest, LesRenvoisVontSurUneNouvellePageSelonLeurMode) {
    struct Cas {
        TypeGestionRenvoisImp Mode;
        bool EnAttente, Delegues, Termine, Attendu;
    };
    // Pending notes ask for a page straight away in impRenvoisSousBloc and impRenvoisApresPage,
    // though in the latter not when delegated. Accumulated notes wait until the elements are
    // finished, and impRenvoisAucun asks for no page even then.
    const Cas cas[] = {
        {impRenvoisSousBloc, false, false, false, false},
        {impRenvoisSousBloc, true, false, false, true},
        {impRenvoisApresPage, true, false, false, true},
        {impRenvoisApresPage, true, true, false, false},
        {impRenvoisCumulesALaFin, true, false, false, false},
        {impRenvoisCumulesALaFin, true, false, true, true},
        {impRenvoisAucun, true, false, true, false},
    };
    // No pages are generated here: the two decision methods are called directly. Being local, the
    // printable is destroyed before TearDown releases the report it refers to.
    TImprimableRenvois imp(*FRapport, {});
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << int(c.Mode) << c.EnAttente << c.Delegues << c.Termine);
        imp.Options()->GestionRenvois = c.Mode;
        imp.Options()->RenvoisSontDelegues = c.Delegues;
        imp.EnAttente = c.EnAttente;
        imp.Termine = c.Termine;
        EXPECT_EQ(imp.RenvoisSurNouvellePage(), c.Attendu);
        // Work is left while elements are, or footnotes it prints itself.
        EXPECT_EQ(imp.ATravail(), !c.Termine || (c.EnAttente && !c.Delegues));
    }
}

TEST_F(RapportTest, AuDelaDeLaFinRienNEstRendu) {
    Ajouter({{{100, 100}, u"A"}});
    FRapport->GenererPages();
    EXPECT_NE(FRapport->GetPageApercu(1), nullptr);
    // A page has a canvas only while it is being recorded. ValiderGenerationPage ends the
    // recording, after which the canvas is null but the page can still be read.
    EXPECT_NE(FRapport->GetCanvasApercu(1), nullptr);
    EXPECT_EQ(FRapport->GetPageApercu(2), nullptr);
    EXPECT_EQ(FRapport->GetPageApercu(0), nullptr);
    // Printables are indexed from 0, unlike pages, so index 1 is already past the only one.
    EXPECT_EQ(FRapport->GetImprimable(1), nullptr);
    FRapport->ValiderGenerationPage();
    EXPECT_EQ(FRapport->GetCanvasApercu(1), nullptr);
    EXPECT_NE(FRapport->GetPageApercu(1), nullptr);
}

TEST_F(RapportTest, LancerGenereExecuteEtLibere) {
    Ajouter({{{100, 100}, u"A"}});
    EXPECT_TRUE(FRapport->Lancer());
    // The count was taken inside Executer. By the time Lancer returns, the pages and documents
    // have been released, as the next checks show.
    EXPECT_EQ(FCible->PagesAExecuter, 1);
    EXPECT_EQ(FRapport->NombrePages(), 0);
    EXPECT_EQ(FCible->Documents().Count(), 0);
    EXPECT_EQ(ConvertisseurUnitesCourant, nullptr);
}

TEST_F(RapportTest, UneCibleDePublicationNeFaitPasGenererDePages) {
    Ajouter({{{100, 100}, u"A"}});
    FRapport->SetCibleRapport(FCible.get(), impCiblePublication);
    EXPECT_TRUE(FRapport->Lancer());
    EXPECT_EQ(FCible->NbExecuter, 1);
    // The counter starts at -1, so 0 proves that the target ran and saw a report without pages.
    EXPECT_EQ(FCible->PagesAExecuter, 0);
}

// A source of one recipient, replaced by another once printed.
class TSourceUnDestinataire : public TSourceImprimable, public ISourceDestinataireCourrier {
public:
    explicit TSourceUnDestinataire(String ANom, TSourceImprimable* ASuivante = nullptr)
        : FNom(std::move(ANom)), FSuivante(ASuivante) {}
    TypeDestinataireImpressionCourrier GetDestinataire() override {
        TypeDestinataireImpressionCourrier d;
        d.Nom = FNom;
        return d;
    }
    TSourceImprimable* SourceApresImpression() override { return FSuivante; }
    const String& Nom() const { return FNom; }

private:
    String FNom;
    TSourceImprimable* FSuivante;
};

TEST_F(RapportTest, LesSourcesDonnentLeursDestinatairesEtSontRemplaceesApresLeLancement) {
    // The raw pointer is passed on through SourceApresImpression and held by the report after the
    // run; the test does not delete it.
    auto* remplacante = new TSourceImprimable();
    FRapport->AjouterSourceImprimable(
        std::make_unique<TSourceUnDestinataire>(u"Dupont", remplacante));
    FRapport->AjouterSourceImprimable(std::make_unique<TSourceUnDestinataire>(u"Martin"));
    FRapport->AjouterSourceImprimable(std::make_unique<TSourceImprimable>());
    TImprimableEssai* imp = Ajouter({{{100, 100}, u"lettre"}});
    // One document per letter.
    imp->NomDocument = [imp] {
        // The third source is a plain TSourceImprimable, so the cast gives null and its letter
        // goes under a fallback name. Distinct names keep the three letters in separate documents.
        auto* source = dynamic_cast<TSourceUnDestinataire*>(imp->SourceCourante());
        return source != nullptr ? source->Nom() : String(u"Sans destinataire");
    };
    EXPECT_TRUE(FRapport->Lancer());
    // Three letters are printed but only two recipients are listed, as the plain source has none
    // to give.
    EXPECT_EQ(FCible->Destinataires, (std::vector<String>{u"Dupont", u"Martin"}));
    // Only the replacement given is left.
    ASSERT_EQ(FRapport->NbSources(), 1);
    EXPECT_EQ(FRapport->GetSource(0), remplacante);
}

// A progress display without a window: it stores the title, the value and the maximum, and ignores
// the other settings. Interrompre is what the report reads when it asks whether the user wants to
// stop.
class TProgressionEssai : public Implements<TObjetInterfacable, IProgression> {
public:
    bool Interrompu() override { return Interrompre; }
    void NettoyerInterruption() override {}
    void SetTitre(const String& ATexte) override { Titre = ATexte; }
    void SetTexteInfo(const String&) override {}
    std::int32_t GetValeur() override { return Valeur; }
    void SetValeur(std::int32_t A) override { Valeur = A; }
    std::int32_t GetValeurMin() override { return 0; }
    void SetValeurMin(std::int32_t) override {}
    std::int32_t GetValeurMax() override { return Max; }
    void SetValeurMax(std::int32_t A) override { Max = A; }
    void Avancer(std::int32_t APas) override { Valeur += APas; }
    TVXPatienceOptions GetOptions() override { return {}; }
    void SetOptions(TVXPatienceOptions) override {}
    bool EstAffichee() override { return true; }
    TRect GetScreenRect() override { return {}; }
    void Afficher() override {}
    void Masquer() override {}

    bool Interrompre = false;
    String Titre;
    std::int32_t Valeur = 0, Max = 0;
};

TEST_F(RapportTest, UneInterruptionDemandeeParLaProgressionArreteEtLibere) {
    auto progression = Creer<TProgressionEssai>();
    FRapport->SetProgression(progression);
    TImprimableEssai* imp = Ajouter({{{100, 100}, u"A"}, {{100, 100}, u"B"}});
    imp->AvantDessin = [&](TBlocImpression&) {
        // The step is counted before the flag goes up, so Valeur reaches 1. A is already being
        // drawn and completes; the run stops before B.
        FRapport->Progresser(1);
        progression->Interrompre = true;
    };
    try {
        FRapport->Lancer();
        FAIL() << "the interruption must reach the caller";
    } catch (const EExceptionImpressionInterruption& e) {
        EXPECT_EQ(Utf16VersUtf8(e.Message()), "Interruption impression utilisateur");
    }
    EXPECT_EQ(progression->Valeur, 1);
    EXPECT_EQ(imp->Dessines, std::vector<String>{u"A"});
    EXPECT_EQ(FRapport->NombrePages(), 0);
    // The interruption comes during page generation, so the target is not started, and the pages
    // made so far are released.
    EXPECT_EQ(FCible->NbExecuter, 0);
}

TEST_F(RapportTest, LesOptionsSEcriventParNoeudEtSeRelisent) {
    Ajouter({{{100, 100}, u"A"}});
    Ajouter({{{100, 100}, u"B"}});
    // Index 1 here corresponds to the node Imprimable2 in the tree, whose numbering starts at 1.
    FRapport->GetImprimable(1)->Options()->GestionRenvois = impRenvoisApresPage;
    FRapport->Options().Orientation = poPortrait;
    TProprietes arbre;
    ASSERT_TRUE(FRapport->EcrireOptions(arbre));
    for (const char16_t* noeud : {u"OptionsRapport.Orientation", u"Imprimable1.OptionsImprimable",
                                  u"Imprimable2.OptionsImprimable"})
        EXPECT_TRUE(arbre.ProprieteExiste(noeud)) << Utf16VersUtf8(noeud);
    EXPECT_FALSE(arbre.ProprieteExiste(u"Imprimable3"));

    TRapport relu;
    // Printable options are matched by position, so the second report needs as many printables as
    // were written. They can be empty, since nothing is printed.
    new TImprimableEssai(relu, {});
    auto* second = new TImprimableEssai(relu, {});
    ASSERT_TRUE(relu.LireOptions(arbre));
    EXPECT_EQ(relu.Options().Orientation, poPortrait);
    EXPECT_EQ(second->Options()->GestionRenvois, impRenvoisApresPage);
    // Writing again into the same tree fails: the nodes are there.
    EXPECT_FALSE(FRapport->EcrireOptions(arbre));
    // A node missing raises.
    new TImprimableEssai(relu, {});
    // The third printable looks for an Imprimable3 node that was not written. Reading reports this
    // by an exception, whereas writing over existing nodes returns false.
    EXPECT_THROW(relu.LireOptions(arbre), Exception);
}

// Archives of given sizes, noted batch by batch.
class TRapportArchive : public TRapport {
public:
    std::vector<std::int64_t> Tailles;
    std::vector<std::vector<std::int64_t>> Lots;
    bool EstImpressionArchivee() override { return true; }
    void ArchiverDocuments(TypeDictionnaireArchives& ADictionnaire) override {
        std::vector<std::int64_t> lot;
        // Only sizes are kept, so the log stays valid whatever becomes of the streams after the
        // call.
        for (auto& archive : ADictionnaire) lot.push_back(archive.Flux->GetSize());
        Lots.push_back(lot);
    }
    std::unique_ptr<TBytesStream> GenererStreamPDFDocument(TDocument&,
                                                           bool APourArchivage) override {
        EXPECT_TRUE(APourArchivage);
        auto flux = std::make_unique<TBytesStream>();
        // Sizes are handed out in the order the documents are generated; at() throws if there are
        // more documents than planned sizes.
        flux->SetSize(Tailles.at(FSuivant++));
        return flux;
    }

private:
    std::size_t FSuivant = 0;
};

TEST(RapportArchives, LesArchivesPartentParLotsDeCentMillionsDOctets) {
    // This test does not use the fixture, so it installs its own empty printer list. Declared
    // first, it is destroyed last, after the target and the report.
    tests::TImprimantesEssai imprimantes(std::vector<TImprimante>{}, -1);
    TRapportArchive rapport;
    TCibleEssai cible(rapport, 100, 100);
    rapport.SetCibleRapport(&cible, impCiblePDF);
    rapport.Tailles = {55'000'000, 55'000'000, 40'000'000};
    int page = 1;
    // A different name for each page makes three documents, hence three archives.
    for (const char16_t* nom : {u"Dupont", u"Martin", u"Durand"})
        cible.Documents().AjouterPage(nom, page++, poPortrait, false, {});
    rapport.CreerArchives();
    // One archive of 55 million stays under the limit and waits. The second brings the total to
    // 110 million, and both leave together, so a batch may exceed 100 million. The last 40 million
    // go out as the remainder.
    EXPECT_EQ(rapport.Lots,
              (std::vector<std::vector<std::int64_t>>{{55'000'000, 55'000'000}, {40'000'000}}));
}

// ----- Page frame

class CadrePageTest : public RapportTest {
protected:
    // Page APage's texts matching AMotif.
    std::vector<tests::TTexteDessine> Trouver(int APage, const std::string& AMotif) {
        FRapport->ValiderGenerationPage();
        std::vector<tests::TTexteDessine> trouves;
        // regex_match has to cover the whole text: the pattern "Base" does not accept a header
        // that also carries a date and a page number.
        const std::regex motif(AMotif);
        for (const auto& t : TReleveTextes::DeLaPage(*FRapport->GetPageApercu(APage)))
            if (std::regex_match(t.Texte, motif)) trouves.push_back(t);
        return trouves;
    }
};

TEST_F(CadrePageTest, LEnteteEstAlignéADroite) {
    struct Cas {
        bool Date, Page;
        std::string Attendu;
    };
    // The parts keep a fixed order joined by " - ", and a part switched off takes its separator
    // with it, which leaves just "Base" in the second case.
    for (const Cas& cas : {Cas{true, true, R"(\d\d/\d\d/\d{4} \d\d:\d\d - Page 2 - Base)"},
                           Cas{false, false, "Base"}}) {
        SCOPED_TRACE(cas.Attendu);
        TOptionsRapport& o = FRapport->Options();
        o.AvecDate = cas.Date;
        o.AvecPage = cas.Page;
        o.AvecBase = true;
        o.NomBase = u"Base";
        TImprimableEssai* imp =
            Ajouter({{{100, 100}, u"un"}, {{100, 100}, u"deux", true, kBlocNouvellePage}});
        FRapport->GenererPages();
        const auto [origine, taille] = imp->Zones.back();
        const auto entetes = Trouver(2, cas.Attendu);
        ASSERT_EQ(entetes.size(), 1u);
        // The box is computed from font metrics, so its edge is compared within a few pixels.
        EXPECT_NEAR(entetes[0].Boite.right(), origine.X + taille.cx, 3);
        EXPECT_LT(entetes[0].Boite.center().y(), origine.Y);
        // The margins are zero in this fixture, so a zone that starts below 0 owes it to the
        // header's height alone.
        EXPECT_GT(origine.Y, 0);
        FRapport->LibererPages();
        delete imp;
    }
}

TEST_F(CadrePageTest, SansEnteteLaZoneCommenceALaMargeDuHaut) {
    // Index 1 is the top margin, given in centimetres.
    FRapport->Options().MargesPage.SetValeur(1, 1.0);
    TImprimableEssai* imp = Ajouter({{{100, 100}, u"un"}});
    FRapport->GenererPages();
    EXPECT_EQ(FRapport->Options().TaillesEnteteEtPied.HautEnPixels(), 0);
    // 600 dots per inch / 2.54 cm per inch = 236.2, so 236 whole pixels.
    EXPECT_EQ(imp->Zones.front().first.Y, 236);  // 1 cm at 600 dpi
    EXPECT_EQ(imp->Blocs.front().Top, 236);
}

TEST_F(CadrePageTest, LeCopyrightEnBasADroiteEtLesLignesDuPiedJusteAuDessus) {
    TOptionsRapport& o = FRapport->Options();
    o.AvecCopyright = true;
    o.AvecPied = true;
    o.Pied = {u"Ligne un", u"Ligne deux"};
    TImprimableEssai* imp = Ajouter({{{100, 100}, u"corps"}});
    FRapport->GenererPages();
    const auto [origine, taille] = imp->Zones.front();
    const int bas = origine.Y + taille.cy + FRapport->HauteurReelPiedPage();
    const auto copyright = Trouver(1, "© Velmont");
    const auto un = Trouver(1, "Ligne un");
    const auto deux = Trouver(1, "Ligne deux");
    ASSERT_EQ(copyright.size(), 1u);
    ASSERT_EQ(un.size(), 1u);
    ASSERT_EQ(deux.size(), 1u);
    EXPECT_NEAR(copyright[0].Boite.right(), origine.X + taille.cx, 3);
    EXPECT_NEAR(copyright[0].Boite.bottom(), bas, 3);
    EXPECT_NEAR(un[0].Boite.left(), origine.X, 2);
    EXPECT_NEAR(deux[0].Boite.left(), origine.X, 2);
    // Stacked: line one above line two, above the copyright, all under the zone.
    EXPECT_LT(un[0].Boite.center().y(), deux[0].Boite.center().y());
    // Boxes span the full font height, including space no glyph uses, so neighbouring lines may
    // overlap by a few pixels.
    EXPECT_LE(deux[0].Boite.bottom(), copyright[0].Boite.top() + 5);
    EXPECT_GE(un[0].Boite.top(), origine.Y + taille.cy - 5);
}

TEST_F(CadrePageTest, LeCadreNeSubitPasLeClipLaisseParUnImprimable) {
    FRapport->Options().AvecCopyright = true;
    TImprimableEssai* imp = Ajouter({{{300, 100}, u"corps"}});
    imp->AvantDessin = [](TBlocImpression& ABloc) { ABloc.Canvas()->SetClipRect(ABloc.Rect()); };
    FRapport->GenererPages();
    EXPECT_EQ(Trouver(1, "© Velmont").size(), 1u);
    EXPECT_EQ(Trouver(1, "corps").size(), 1u);
}

// A footer model of a fixed height that writes its name.
class TModelePiedEssai : public IModeleEntetePied {
public:
    // The test sets IdentModelePied to this same number, which is how the printable's options
    // select the model.
    std::uint32_t Identifiant() const override { return 7; }
    int Hauteur(TCanvas&, int) override { return 120; }
    void Dessiner(TCanvas& ACanvas, const TRect& ARect) override {
        ACanvas.FondOpaque = false;
        ACanvas.TextOut(ARect.Left, ARect.Top, u"Modele");
        // Keeps the rectangle the report assigned, so the test can check its height and position
        // after generation.
        Rect = ARect;
    }
    TRect Rect;
};

class TImprimableAvecPied : public TImprimableEssai {
public:
    using TImprimableEssai::TImprimableEssai;
    void CreerModelesEntetePied() override {
        auto modele = std::make_unique<TModelePiedEssai>();
        // The address is noted before ownership moves on to SetModeles. It stays valid only as
        // long as the printable keeps that model.
        Modele = modele.get();
        SetModeles(nullptr, std::move(modele));
    }
    TModelePiedEssai* Modele = nullptr;
};

TEST_F(CadrePageTest, LePiedPersonnaliseSeTientAuDessusDesLignes) {
    TOptionsRapport& o = FRapport->Options();
    o.AvecCopyright = true;
    o.AvecPied = true;
    o.Pied = {u"Ligne un", u"Ligne deux"};
    auto* imp = new TImprimableAvecPied(*FRapport, {{{100, 100}, u"corps"}});
    imp->Options()->IdentModelePied = 7;
    FRapport->GenererPages();
    // The models are created in the course of generation, so a null pointer here would mean that
    // CreerModelesEntetePied was not called.
    ASSERT_NE(imp->Modele, nullptr);
    const auto [origine, taille] = imp->Zones.front();
    // Its height is kept under the zone, above the lines.
    EXPECT_EQ(imp->Modele->Rect.Hauteur(), 120);
    // From top to bottom the order is zone, custom footer, then the fixed lines: the model must
    // start at or below the zone's end and finish above "Ligne un".
    EXPECT_GE(imp->Modele->Rect.Top, origine.Y + taille.cy);
    const auto un = Trouver(1, "Ligne un");
    ASSERT_EQ(un.size(), 1u);
    EXPECT_LE(imp->Modele->Rect.Bottom, un[0].Boite.top() + 5);
    EXPECT_EQ(Trouver(1, "Modele").size(), 1u);
}

// A printable that reserves a page-number rectangle on each of its pages.
class TImprimableNumerote : public TImprimableEssai {
public:
    using TImprimableEssai::TImprimableEssai;
    bool ImprimerBloc(TBlocImpression& ABloc, bool APremier) override {
        // A number such as 1/3 needs the total, which is known only when the last page exists, so
        // the place is reserved now and filled later. For a block at (0, 0) the rectangle runs
        // from (0, 200) to (400, 300), inside the 500 × 500 element and clear of its text.
        Rapport().ReservationRectsNumeroPage().Ajouter(
            Rapport().NombrePages(), {ABloc.Rect().Left, ABloc.Rect().Top + 200,
                                      ABloc.Rect().Left + 400, ABloc.Rect().Top + 300});
        return TImprimableEssai::ImprimerBloc(ABloc, APremier);
    }
};

TEST_F(CadrePageTest, LesNumerosDePageSontEcritsDansLesRectanglesReserves) {
    struct Cas {
        int Pages;
        bool Unique;
        std::vector<std::string> Attendus;
    };
    // A document of several pages is numbered throughout. A single page stays without a number
    // unless AvecPageDeDocumentUnique is set, and then reads 1/1.
    for (const Cas& cas :
         {Cas{3, false, {"1/3", "2/3", "3/3"}}, Cas{1, false, {""}}, Cas{1, true, {"1/1"}}}) {
        SCOPED_TRACE(cas.Pages);
        auto& reservations = FRapport->ReservationRectsNumeroPage();
        // Both settings belong to the report, which all the cases share, so each case sets them
        // again. With the label off, the text is the bare "1/3" form that the pattern below looks
        // for.
        reservations.LibellePage = false;
        reservations.AvecPageDeDocumentUnique = cas.Unique;
        std::vector<TElementEssai> elements(
            cas.Pages, TElementEssai{{500, 500}, u"p", true, kBlocNouvellePage});
        auto* imp = new TImprimableNumerote(*FRapport, elements);
        FRapport->GenererPages();
        // The first element also carries kBlocNouvellePage, yet it must not leave an empty page in
        // front: three elements give three pages.
        ASSERT_EQ(FRapport->NombrePages(), cas.Pages);
        for (int page = 1; page <= cas.Pages; ++page) {
            const auto numeros = Trouver(page, R"(\d+/\d+)");
            // An empty string stands for a page without a number, to match the second case.
            const std::string obtenu = numeros.empty() ? "" : numeros.front().Texte;
            EXPECT_EQ(obtenu, cas.Attendus[static_cast<std::size_t>(page - 1)]) << page;
            EXPECT_LE(numeros.size(), 1u);
        }
        FRapport->LibererPages();
        delete imp;
    }
}

TEST_F(CadrePageTest, QuatreCopiesSurDeuxFoisDeuxDessinentLeContenuQuatreFois) {
    // Four copies on the 1200 × 1800 sheet make a 2 × 2 grid, so each copy has at most 600 × 900
    // to itself. The printable is laid out once, within one such quarter.
    FRapport->Options().NbRepetitionsPourMassicotage = 4;
    FRapport->Options().Orientation = poPortrait;
    TImprimableEssai* imp = Ajouter({{{100, 100}, u"Copie"}});
    FRapport->GenererPages();
    // Each copy in its quarter of the sheet.
    EXPECT_LE(imp->Zones.front().second.cx, 600);
    const auto copies = Trouver(1, "Copie");
    ASSERT_EQ(copies.size(), 4u);
    std::set<std::pair<int, int>> coins;
    // Integer division turns a text's centre into a column and a row: a centre at (700, 950) gives
    // (1, 1). As a set drops duplicates, four different pairs prove that no two copies share a
    // quarter.
    for (const auto& c : copies)
        coins.insert({static_cast<int>(c.Boite.center().x()) / 600,
                      static_cast<int>(c.Boite.center().y()) / 900});
    EXPECT_EQ(coins, (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
}

}  // namespace
}  // namespace vx
