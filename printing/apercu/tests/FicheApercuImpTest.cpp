// The print preview, offscreen, driven through its controls: the box
// without report, the zoom steps and their limits, the zoom and the
// placement kept per orientation, the first-show size, a small page
// centred, navigation, the current thumbnail framed, and captures at 96
// and 192 DPI.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

#include "application/identite/InformationApplication.h"
#include "console/impression/FicheApercuImpConfiguration.h"
#include "foundation/text/ConversionsTexte.h"
#include "mail/stockage/I_EditeurParametresEMails.h"
#include "mail/stockage/I_StrategiesParametresSMTP.h"
#include "mail/stockage/StockageParametresInternet.h"
#include "platform/registre/Registre.h"
#include "printing/ChainesImpression.h"
#include "printing/apercu/FicheApercuImp.h"
#include "printing/blocs/ImpressionUtil.h"
#include "printing/rapport/CibleMaileva.h"
#include "printing/tests/OutilsImpression.h"
#include "printing/tests/OutilsRapport.h"
#include "testing/DossierTemporaire.h"
#include "testing/PompeQt.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/communs/ScrollBox.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionNumerique.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/tests/OutilsDessin.h"
#include "ui/forms/fiches/PositionFenetre.h"
#include "ui/forms/tests/EcransFictifsEssai.h"
#include "ui/forms/tests/FenetresSkinEssai.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/window/CanvasQt.h"
#include "ui/window/Couleurs.h"
#include "ui/window/Touches.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {
namespace {

namespace pf = plateforme;
using tests::TCibleEssai;
using tests::TElementEssai;
using tests::TImprimableEssai;

// A report of ANbPages pages of APageL × APageH screen pixels at 96 DPI
// (the image target records them at 600 DPI), generated for its preview.
class TRapportApercu {
public:
    // The order matters: the target and the options are in place before LancerApercu, which
    // generates the pages from them. A preview opened on a report that has not generated its pages
    // would not take it.
    TRapportApercu(int ANbPages, int APageL, int APageH, TPrinterOrientation AOrientation) {
        Cible = std::make_unique<TCibleEssai>(Rapport, APageL, APageH);
        // The report gets a bare pointer; Cible keeps the ownership, so the target has to live as
        // long as the report may use it.
        Rapport.SetCibleRapport(Cible.get(), impCibleImprimante);
        TOptionsRapport& o = Rapport.Options();
        o.Orientation = AOrientation;
        o.AvecDate = o.AvecPage = o.AvecBase = o.AvecNomEtab = o.AvecCopyright = o.AvecPied = false;
        for (int i = 0; i < 4; ++i) o.MargesPage.SetValeur(i, 0);
        o.MargePiedPage.SetVertical(0);
        std::vector<TElementEssai> elements;
        // One element per page: the first starts on the page already open and each later one asks
        // for a new page. With ANbPages = 3 the elements "Page 1", "Page 2" and "Page 3" give
        // exactly three pages.
        for (int i = 0; i < ANbPages; ++i)
            elements.emplace_back(
                TSize{200, 100}, u"Page " + IntToStr(i + 1), true,
                static_cast<std::uint8_t>(i == 0 ? kBlocGarderLigneLibre : kBlocNouvellePage));
        // One document of every page, whose range may be printed.
        auto* imprimable = new TImprimableEssai(Rapport, std::move(elements));
        imprimable->NomDocument = [] { return String(u"Dupont"); };
        Rapport.LancerApercu();
    }
    // Runs before the members are destroyed, so the pages are freed while both the report and its
    // target still exist.
    ~TRapportApercu() { Rapport.LibererPages(); }

    // Declared before Cible because the target is built on a reference to it. Members are
    // destroyed in reverse order, so the target goes first and its reference never outlives the
    // report.
    TRapport Rapport;
    std::unique_ptr<TCibleEssai> Cible;
};

class FicheApercuImpTest : public tests::TestFenetresSkin {
protected:
    // The screen is fictitious, so the sizes checked below do not depend on the machine that runs
    // the tests. At 1920 × 1080 it is larger than both first-show maxima, 1098 × 739 and 839 ×
    // 889.
    FicheApercuImpTest() {
        tests::PreparerPolices();
        FEcrans.Ajouter({0, 0, 1920, 1080}, {0, 0, 1920, 1040});
    }

    // A preview of that report, shown (not modally) at its first-show size.
    std::unique_ptr<TFicheApercuImp> Montrer(TRapport& ARapport,
                                             TypeCibleRapport AType = impCibleImprimante) {
        // The window has no owner, so the unique_ptr is what frees it. It keeps a pointer to
        // ARapport: the caller declares the report first, so that it is destroyed after the
        // window.
        std::unique_ptr<TFicheApercuImp> fiche(CreerVXForm<TFicheApercuImp>(nullptr));
        fiche->AffecterRapport(&ARapport);
        fiche->AffecterTypeCible(AType);
        // Show returns at once, where AfficherApercu would block in a modal loop until the window
        // is closed. The tests need the control back to drive the buttons.
        fiche->Show();
        // Lets the queued Qt events run, so that the layout is settled before a test reads sizes
        // or positions.
        tests::Pomper();
        return fiche;
    }

    tests::TEcransEssai FEcrans;
};

TEST_F(FicheApercuImpTest, SansRapportLaBoiteDInformationEtFaux) {
    std::unique_ptr<TFicheApercuImp> fiche(CreerVXForm<TFicheApercuImp>(nullptr));
    fiche->AffecterRapport(nullptr);
    // With no report the call returns without entering a modal loop, which is why the test can
    // make it directly.
    EXPECT_FALSE(fiche->AfficherApercu());
    EXPECT_EQ(
        Messages->Textes,
        (std::vector<std::string>{"Impossible d'afficher l'aperçu, une erreur s'est produite."}));
    EXPECT_EQ(Messages->Types, (std::vector<TypeMessageSimple>{tmsInformation}));
    EXPECT_FALSE(fiche->Visible());
    // The commands do nothing.
    fiche->BoutonDernierePageClick();
    fiche->BoutonZoomPlusClick();
    // Pages are numbered from 1; 0 is the value held as long as no page has been shown.
    EXPECT_EQ(fiche->PageCourante(), 0);
}

// An empty report ends in the same state as a null one: AffecterRapport leaves the window without
// report, and AfficherApercu then refuses to open with a single message.
TEST_F(FicheApercuImpTest, UnRapportSansPageNEstPasPris) {
    TRapport vide;
    std::unique_ptr<TFicheApercuImp> fiche(CreerVXForm<TFicheApercuImp>(nullptr));
    fiche->AffecterRapport(&vide);
    EXPECT_FALSE(fiche->AfficherApercu());
    EXPECT_EQ(Messages->Textes.size(), 1u);
}

// From these starts a step is 20 points and the result stays within 20 to 240. 200 gives 220,
// whereas 225 stops at 240 instead of 245 and 35 at 20 instead of 15. All the cases run in one
// window, so a button greyed at a limit must also come back to life in a later case.
TEST_F(FicheApercuImpTest, LesPasDeZoomEtLeursLimites) {
    TRapportApercu r(1, 400, 300, poPortrait);
    auto fiche = Montrer(r.Rapport);
    struct Cas {
        int Depart;
        bool Plus;
        int Attendu;
        bool PlusActif, MoinsActif;
    } cas[] = {
        {220, true, 240, false, true}, {200, true, 220, true, true}, {225, true, 240, false, true},
        {40, false, 20, true, false},  {60, false, 40, true, true},  {35, false, 20, true, false},
        {100, true, 120, true, true},
    };
    for (const Cas& c : cas) {
        // Goes through the edit box, as a typed value would. Such a zoom need not be a multiple of
        // 20, as 225 and 35 show.
        fiche->EditZoom->SetValue(c.Depart);
        // Checked with ASSERT because a start that was not taken would make the step that follows
        // meaningless.
        ASSERT_EQ(fiche->Zoom(), c.Depart);
        if (c.Plus)
            fiche->BoutonZoomPlusClick();
        else
            fiche->BoutonZoomMoinsClick();
        EXPECT_EQ(fiche->Zoom(), c.Attendu) << c.Depart;
        EXPECT_EQ(static_cast<int>(fiche->EditZoom->Value()), c.Attendu) << c.Depart;
        // Each button is greyed at its own limit alone: plus at 240, minus at 20.
        EXPECT_EQ(fiche->BoutonZoomPlus->Enabled(), c.PlusActif) << c.Depart;
        EXPECT_EQ(fiche->BoutonZoomMoins->Enabled(), c.MoinsActif) << c.Depart;
        EXPECT_EQ(fiche->LblZoomMiniatures->Caption(), IntToStr(c.Attendu) + u"%");
    }
}

TEST_F(FicheApercuImpTest, LeZoomDessineLaPageASaTaille) {
    // 400 × 300 pixels at 96 DPI: at 100 % the page is as large on the screen.
    TRapportApercu r(1, 400, 300, poPortrait);
    // Recorded at 600 DPI, the page measures 400 × 600 / 96 = 2500 by 300 × 600 / 96 = 1875 units.
    // Going back to 96 DPI may round, hence the tolerance of one pixel.
    auto fiche = Montrer(r.Rapport);
    fiche->BoutonZoom100Click();
    EXPECT_TRUE(fiche->BoutonZoom100->GetDown());
    EXPECT_NEAR(fiche->RectPage().Largeur(), 400, 1);
    EXPECT_NEAR(fiche->RectPage().Hauteur(), 300, 1);
    // One step down is 80 %, so the width becomes 400 × 0.8 = 320. The real-size button stays down
    // only while the zoom is its own.
    fiche->BoutonZoomMoinsClick();
    EXPECT_FALSE(fiche->BoutonZoom100->GetDown());
    EXPECT_NEAR(fiche->RectPage().Largeur(), 320, 1);
    // The whole page fits the box; the width fills it.
    fiche->BoutonZoomAjusteClick();
    EXPECT_TRUE(fiche->BoutonZoomAjuste->GetDown());
    EXPECT_LE(fiche->RectPage().Hauteur(), fiche->SBApercu->ClientHeight());
    EXPECT_LE(fiche->RectPage().Largeur(), fiche->SBApercu->ClientWidth());
    // The 240 % limit does not interfere here: it would make the page 960 pixels wide, more than
    // the 839 a portrait window gets at first show.
    fiche->BoutonZoomLargeurClick();
    EXPECT_FALSE(fiche->BoutonZoomAjuste->GetDown());
    EXPECT_LE(fiche->RectPage().Largeur(), fiche->SBApercu->ClientWidth());
    // The zoom is a whole percentage, and one point is worth 4 pixels on this page, so the width
    // cannot be expected to match the box exactly. The 30 pixels leave room for that.
    EXPECT_GE(fiche->RectPage().Largeur(), fiche->SBApercu->ClientWidth() - 30);
}

TEST_F(FicheApercuImpTest, UnePagePlusBasseQueLaBoiteEstCentree) {
    TRapportApercu r(1, 400, 600, poPortrait);
    auto fiche = Montrer(r.Rapport);
    // At 40 % the page is about 600 × 0.4 = 240 pixels high, well below the box.
    fiche->EditZoom->SetValue(40);
    const int boite = fiche->SBApercu->ClientHeight();
    const int image = fiche->ImagePage().Height();
    // A precondition of the centring: with an image as high as the box or higher, the expected
    // offset would be zero or negative.
    ASSERT_LT(image, boite);
    // Half of the free height goes above the image; an odd remainder loses its half pixel in the
    // integer division.
    EXPECT_EQ(fiche->PositionImage().Y, (boite - image) / 2);
    EXPECT_GT(fiche->PositionImage().Y, 0);
    EXPECT_FALSE(fiche->SBApercu->VertScrollBar().IsScrollBarVisible());
    // Taller than the box: at the top, and a bar to scroll it.
    fiche->EditZoom->SetValue(240);
    ASSERT_GT(fiche->ImagePage().Height(), boite);
    // At 240 % the page is about 1440 pixels high. Applied to it, the centring formula would give
    // a negative position and put the top of the page out of reach, so the position stops at 0.
    EXPECT_EQ(fiche->PositionImage().Y, 0);
    EXPECT_TRUE(fiche->SBApercu->VertScrollBar().IsScrollBarVisible());
}

TEST_F(FicheApercuImpTest, LaNavigationSArreteAuxBouts) {
    TRapportApercu r(3, 300, 200, poPortrait);
    auto fiche = Montrer(r.Rapport);
    ASSERT_EQ(fiche->PageCourante(), 1);
    EXPECT_FALSE(fiche->BoutonPagePrec->Enabled());
    EXPECT_FALSE(fiche->BoutonPremierePage->Enabled());
    EXPECT_TRUE(fiche->BoutonPageSuiv->Enabled());
    // The handler is called directly, which a greyed button does not prevent. The handler itself
    // therefore has to stop at the first page, and likewise at the last one further down.
    fiche->BoutonPagePrecClick();
    EXPECT_EQ(fiche->PageCourante(), 1);
    fiche->BoutonPageSuivClick();
    EXPECT_EQ(fiche->PageCourante(), 2);
    EXPECT_EQ(fiche->LblPageMiniatures->Caption(), u"Page 2 sur 3");
    // Whatever command turns the page, the edit box and the thumbnail label must follow it.
    EXPECT_EQ(static_cast<int>(fiche->EditPage->Value()), 2);
    fiche->BoutonDernierePageClick();
    EXPECT_EQ(fiche->PageCourante(), 3);
    EXPECT_FALSE(fiche->BoutonPageSuiv->Enabled());
    EXPECT_FALSE(fiche->BoutonDernierePage->Enabled());
    fiche->BoutonPageSuivClick();
    EXPECT_EQ(fiche->PageCourante(), 3);
    // The edit box works both ways: it shows the current page, and a value set in it turns to that
    // page.
    fiche->EditPage->SetValue(1);
    EXPECT_EQ(fiche->PageCourante(), 1);
    // The thumbnails: one row per page, the current one selected.
    EXPECT_EQ(fiche->ListeMiniatures->RowCount(), 3);
    // Stops the test before the selection is read by rank. Both that rank and the row numbers it
    // returns start at 1, whereas DessinerMiniature counts its rows from 0.
    ASSERT_EQ(fiche->ListeMiniatures->GetNombreSelections(), 1);
    EXPECT_EQ(fiche->ListeMiniatures->GetLigneSelectionnee(1), 1u);
    fiche->BoutonPremierePageClick();
    fiche->BoutonPageSuivClick();
    EXPECT_EQ(fiche->ListeMiniatures->GetLigneSelectionnee(1), 2u);
    // Choosing a thumbnail shows its page.
    fiche->ListeMiniatures->ViderSelection();
    fiche->ListeMiniatures->SelectionnerLigne(3);
    // The selection was changed by code, so the test calls the handler itself. The list was
    // emptied first, leaving row 3 as the single selected row for it to read.
    fiche->ListeMiniaturesSelection();
    EXPECT_EQ(fiche->PageCourante(), 3);
}

TEST_F(FicheApercuImpTest, LaMiniatureCouranteEstEncadreeDansLaCouleurDeSelection) {
    TRapportApercu r(2, 300, 400, poPortrait);
    auto fiche = Montrer(r.Rapport);
    const auto selection = [](const QImage& AImage) {
        // Reading a pixel of an RGB32 image gives an opaque alpha, so the expected colour is made
        // opaque too; without it no pixel would compare equal.
        const QRgb attendu = CouleurVersQRgb(VXJeuxCouleurs::CouleurSelection()) | 0xFF000000u;
        int n = 0;
        for (int y = 0; y < AImage.height(); ++y)
            for (int x = 0; x < AImage.width(); ++x)
                if (AImage.pixel(x, y) == attendu) ++n;
        return n;
    };
    const auto miniature = [&](int ARow) {
        QImage image(120, 150, QImage::Format_RGB32);
        // On a black background, neither the white of the page nor the selection colour can come
        // from the image as it was before drawing.
        image.fill(Qt::black);
        TCanvasQt canvas(&image);
        fiche->DessinerMiniature(canvas, ARow, {0, 0, 120, 150});
        // The canvas was given a pointer to the local image, so it lets go of it before the image
        // is returned.
        canvas.Detacher();
        return image;
    };
    // The preview opens on page 1, so row 0 is the current page and row 1 another one. The bound
    // used for the frame is 4 × 2 × (100 + 120) = 1760 pixels: its thickness times an approximate
    // perimeter.
    const QImage courante = miniature(0);
    const QImage autre = miniature(1);
    QDir().mkpath(VX_DOSSIER_SORTIES);
    courante.save(QString(VX_DOSSIER_SORTIES) + "/miniature-courante.png");
    // A frame of 4 pixels around a page of about 100 × 130: hundreds of
    // pixels in the selection colour; none around another page but its
    // number's band.
    EXPECT_GT(selection(courante), 4 * 2 * (100 + 120));
    EXPECT_EQ(selection(autre), 0);
    // The page itself is drawn white inside the frame.
    EXPECT_EQ(courante.pixel(60, 80), qRgb(255, 255, 255));
}

// The e-mail settings kept in memory: the defaults, which are incomplete;
// the settings editor is refused, as a user who cancels it.
class TConfigApercu : public Implements<TObjetInterfacable, IStrategieConfigSmtp> {
public:
    TypeConfigSmtp Lire() override { return kConfigSmtpParDefaut; }
    // Writes are dropped, so every reading gives the incomplete defaults again.
    void Ecrire(const TypeConfigSmtp&) override {}
};
class TComptesApercu : public Implements<TObjetInterfacable, IStrategieComptesExpediteur> {
public:
    TypeComptesExpediteur Lire() override { return kComptesExpediteurParDefaut; }
    void Ecrire(const TypeComptesExpediteur&) override {}
};
class TEditeurRefuse : public Implements<TObjetInterfacable, IEditeurParametresEMails> {
public:
    bool Editer(TypeParametresSmtp&, IGestionnaireMethodeEnvoiEMail*, std::uint8_t, TCustomTraceur*,
                IInterface*) override {
        // Counted before refusing, so the test can tell an editor that was opened and cancelled
        // from one that was never opened.
        ++Appels;
        return false;
    }
    // Declared available, so the refusal comes from Editer and not from a missing editor.
    bool EstDisponible() override { return true; }
    int Appels = 0;
};

TEST_F(FicheApercuImpTest, ImprimerMailerNeFaitRienSansParametresSmtpComplets) {
    RefPtr<TConfigApercu> config(Creer<TConfigApercu>());
    RefPtr<TComptesApercu> comptes(Creer<TComptesApercu>());
    RefPtr<TEditeurRefuse> editeur(Creer<TEditeurRefuse>());
    RefPtr<TStockageParametresInternet> stockage(Creer<TStockageParametresInternet>(
        kStockageFichier, kOptionSansEnvoiParLeServeur, nullptr, nullptr, nullptr, nullptr));
    stockage->SetStrategieConfigSmtp(config.get());
    stockage->SetStrategieComptesExpediteur(comptes.get());
    stockage->SetEditeurParametresEMails(editeur.get());
    // Registered globally under its interface, which is how the preview can find settings it was
    // never handed. The three strategies are set beforehand, so nobody meets a half-built store.
    TSingletonDictionnaireExtensions::AjouterExtensions(
        {IStockageParametresInternet::IID},
        static_cast<IStockageParametresInternet*>(stockage.get()));
    struct Cas {
        TypeCibleRapport Type;
        int Executions;
        int Editions;
    } cas[] = {{impCibleMail, 0, 1}, {impCibleImprimante, 1, 0}};
    for (const Cas& c : cas) {
        // The editor is shared by the cases, so its count starts again at zero for each.
        editeur->Appels = 0;
        TRapportApercu r(2, 300, 200, poPortrait);
        // The same target is declared again under the type of the case, so NbExecuter counts the
        // runs for both types.
        r.Rapport.SetCibleRapport(r.Cible.get(), c.Type);
        auto fiche = Montrer(r.Rapport, c.Type);
        // Clicks the button itself, so its link to the handler is tested along with the handler.
        fiche->BoutonImprimer->Click();
        EXPECT_EQ(r.Cible->NbExecuter, c.Executions) << int(c.Type);
        EXPECT_EQ(editeur->Appels, c.Editions) << int(c.Type);
        if (c.Executions == 0) {
            // The preview stays as it was.
            EXPECT_NE(r.Rapport.GetPageApercu(2), nullptr);
            // A refused editor must cost the user nothing: the pages are still there and the
            // report is still in preview, so the command can be tried again.
            EXPECT_TRUE(r.Rapport.EstApercu());
        }
    }
    // Compared after both cases: the single message comes from the mail case, and printing adds
    // none.
    EXPECT_EQ(Messages->Textes,
              (std::vector<std::string>{"Veuillez compléter vos paramètres de connexion au serveur "
                                        "de messagerie."}));
    // The registration is global and would otherwise outlive this test and its local store.
    TSingletonDictionnaireExtensions::SupprimerExtension(IStockageParametresInternet::IID);
}

// The postal target with a transport that does nothing: the preview only
// reads its documents and settings.
class TCiblePostaleApercu : public TCibleRapportMailEva {
public:
    explicit TCiblePostaleApercu(TRapport& ARapport)
        : TCibleRapportMailEva(ARapport, std::make_unique<TOptionsCiblePDF>()) {}
    void GetIdentifiantPli(const TypeEntreeMaileva&, const TypeDestinataireMaileva&,
                           String&) override {}
    void SignalerRefus(const String&, int) override {}
    void TransmettreCourriers(const TypeCourriersMaileva&) override {}
    bool Envoyer() override { return false; }
    std::int32_t GetIDLettreEnvoyee(const TypeEntreeMaileva&) override { return 0; }
    void GetNomLettre(const TypeEntreeMaileva&, String&) override {}
    IServiceMaileva* GetServiceMaileva(std::int64_t&) override { return nullptr; }
    void GetDestinatairesDejaEnvoyes(std::vector<TypeDestinataireImpressionCourrier>&) override {}
    void TraiterArchives(IProgression*) override {}
    using TCibleRapportMailEva::SetSansCadreEnveloppe;
};

// The longest row of pixels of the envelope frame's silver pen in the
// rendered page: a line of the frame, which the smoothed edges of the text
// (a stray silver pixel among them) never make.
int LigneArgent(const TBitmap& AImage) {
    const QImage& image = AImage.Image();
    // The alpha is forced to opaque here and on each pixel read, so the comparison bears on the
    // colour alone.
    const QRgb argent = CouleurVersQRgb(clSilver) | 0xFF000000u;
    int plusLongue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0, suite = 0; x < image.width(); ++x) {
            // Length of the current run, back to 0 at any other colour and at the start of each
            // row. Silver, silver, white, silver counts 1, 2, 0, 1, and the longest run kept is 2.
            suite = (image.pixel(x, y) | 0xFF000000u) == argent ? suite + 1 : 0;
            plusLongue = std::max(plusLongue, suite);
        }
    return plusLongue;
}

// The frame is expected on the first page of a letter, in portrait, when it was not set aside and
// the letter has few sheets. Seven pages on one side are 7 sheets and get none; printed on both
// sides they make 4 sheets and get it. Page 3 is the second page of its letter, hence no frame
// there.
TEST_F(FicheApercuImpTest, LeCadreEnveloppeSurLesCourtesLettresPortrait) {
    // Three letters: page 1 alone, pages 2 to 8 (7 sheets), page 9 alone.
    struct Cas {
        const char* Nom;
        TPrinterOrientation Orientation;
        bool RectoVerso, SansCadre;
        int Page;
        bool Cadre;
    } cas[] = {
        {"une page", poPortrait, false, false, 1, true},
        {"sept feuilles", poPortrait, false, false, 2, false},
        {"sept pages en recto verso", poPortrait, true, false, 2, true},
        {"page suivante d'une lettre", poPortrait, false, false, 3, false},
        {"dernière lettre", poPortrait, false, false, 9, true},
        {"paysage", poLandscape, false, false, 1, false},
        {"cadre écarté", poPortrait, false, true, 1, false},
    };
    for (const Cas& c : cas) {
        // A new report and target for each case, so that no setting leaks into the next. The
        // target is declared after the report it refers to and is destroyed before it.
        TRapport rapport;
        TCiblePostaleApercu cible(rapport);
        rapport.SetCibleRapport(&cible, impCibleMaileva);
        // This and the other settings come before LancerApercu, which lays the pages out with
        // them.
        cible.ImposerMargesMaileva(true);
        cible.CourrierRectoVerso = c.RectoVerso;
        cible.SetSansCadreEnveloppe(c.SansCadre);
        rapport.Options().Orientation = c.Orientation;
        std::vector<TElementEssai> elements;
        for (int i = 0; i < 9; ++i)
            elements.emplace_back(
                TSize{200, 100}, u"Lettre", true,
                static_cast<std::uint8_t>(i == 0 ? kBlocGarderLigneLibre : kBlocNouvellePage));
        // The object attaches itself to the report it is given, so no pointer is kept here.
        new TImprimableEssai(rapport, std::move(elements));
        rapport.LancerApercu();
        ASSERT_EQ(rapport.NombrePages(), 9) << c.Nom;
        // Generation did not split the pages into letters, since the printable has no document
        // name. The list is rebuilt by hand over the same nine pages: 1, then 2 to 8, then 9.
        cible.Documents().Clear();
        cible.Documents().AjouterPage(u"Dupont", 1, c.Orientation, true, {});
        for (int p = 2; p <= 8; ++p)
            cible.Documents().AjouterPage(u"Martin", p, c.Orientation, true, {});
        cible.Documents().AjouterPage(u"Durand", 9, c.Orientation, true, {});
        auto fiche = Montrer(rapport, impCibleMaileva);
        // A fixed zoom gives the threshold of 10 pixels the same meaning in every case. Set before
        // the page, it also redraws page 1, which is already the current one.
        fiche->EditZoom->SetValue(40);
        fiche->EditPage->SetValue(c.Page);
        ASSERT_EQ(fiche->PageCourante(), c.Page) << c.Nom;
        EXPECT_EQ(LigneArgent(fiche->ImagePage()) >= 10, c.Cadre) << c.Nom;
        // Only the first case meets both conditions, so the capture is written once.
        if (c.Page == 1 && c.Cadre) {
            fiche->BoutonZoom100Click();
            QDir().mkpath(VX_DOSSIER_SORTIES);
            fiche->ImagePage().Image().save(QString(VX_DOSSIER_SORTIES) + "/cadre-enveloppe.png");
        }
        // The window points to the report, so it is destroyed before the pages it shows are freed.
        fiche.reset();
        rapport.LibererPages();
    }
}

TEST_F(FicheApercuImpTest, GlisserLaPageFaitDefilerChaqueBarreDansSesBornes) {
    // Taller than wide: at 240 % the vertical range is far larger than the
    // horizontal one.
    TRapportApercu r(1, 300, 900, poPortrait);
    auto fiche = Montrer(r.Rapport);
    fiche->EditZoom->SetValue(240);
    TControlScrollBar& v = fiche->SBApercu->VertScrollBar();
    TControlScrollBar& h = fiche->SBApercu->HorzScrollBar();
    ASSERT_TRUE(v.IsScrollBarVisible());
    // At 240 % the page is about 720 × 2160 pixels. The ranges must differ for the test to catch a
    // bar held within the limits of the other.
    ASSERT_LT(h.Range(), v.Range());
    fiche->Image1MouseDown(100, 100);
    fiche->Image1MouseMove(100, 400);
    // The position follows the mouse: 400 − 100 = 300 pixels down raise it by 300.
    EXPECT_EQ(v.Position(), 300);
    // A move of 5000 pixels exceeds both ranges, so each bar has to stop at its own maximum.
    fiche->Image1MouseMove(100 + 5000, 400 + 5000);
    EXPECT_EQ(v.Position(), v.PositionMax());
    EXPECT_EQ(h.Position(), h.PositionMax());
    // Released: moving no longer scrolls.
    fiche->Image1MouseUp();
    // Goes back to the starting point: were the drag still active, this would bring the bars back
    // from their maximum.
    fiche->Image1MouseMove(100, 100);
    EXPECT_EQ(v.Position(), v.PositionMax());
}

// Two rules are crossed here. The tool button shows for the printer alone, unless each resource
// gets its own document. A forbidden output greys both buttons but hides neither.
TEST_F(FicheApercuImpTest, LesCommandesDeSortieSuiventLaCibleEtLesOptions) {
    struct Cas {
        const char* Nom;
        TypeCibleRapport Type;
        bool UnDocumentParRessource, InterdireSortie;
        bool OutilVisible, SortieActive;
    } cas[] = {
        {"imprimante", impCibleImprimante, false, false, true, true},
        {"un document par ressource", impCibleImprimante, true, false, false, true},
        {"sortie interdite", impCibleImprimante, false, true, true, false},
        {"PDF", impCiblePDF, false, false, false, true},
    };
    for (const Cas& c : cas) {
        TRapportApercu r(2, 300, 200, poPortrait);
        // A second target, distinct from the one the report was generated with: the option is set
        // on the printer held in the report's list of targets.
        auto imprimante = std::make_unique<TCibleEssai>(r.Rapport, 300, 200);
        imprimante->Options().UnDocumentParRessource = c.UnDocumentParRessource;
        // The list takes the ownership and leaves the local pointer null, so the option has to be
        // set before this line.
        r.Rapport.ListeCibles().AjouterCible(std::move(imprimante), impCibleImprimante);
        r.Rapport.Options().InterdireSortie = c.InterdireSortie;
        auto fiche = Montrer(r.Rapport, c.Type);
        EXPECT_EQ(fiche->BoutonOutilImpression->Visible(), c.OutilVisible) << c.Nom;
        EXPECT_EQ(fiche->BoutonImprimer->Enabled(), c.SortieActive) << c.Nom;
        // Checked even where the button is hidden: being visible and being enabled are set
        // independently.
        EXPECT_EQ(fiche->BoutonOutilImpression->Enabled(), c.SortieActive) << c.Nom;
        // The whole report is printed unless a range was chosen.
        EXPECT_EQ(fiche->PremierePageImpression(), 1);
        EXPECT_EQ(fiche->DernierePageImpression(), 2);
    }
}

// Notes the page range it is run with.
class TCibleIntervalle : public TCibleEssai {
public:
    using TCibleEssai::TCibleEssai;
    bool Executer() override {
        // Read before the inherited run, so that the range noted is the one the target received.
        Intervalle = {Documents().NumeroPremierePage(), Documents().NumeroDernierePage()};
        return TCibleEssai::Executer();
    }
    // Page numbers start at 1, so the two −1 mean that the target was never run.
    std::pair<int, int> Intervalle{-1, -1};
};

TEST_F(FicheApercuImpTest, LaPageCouranteChoisieSImprimeSeuleEtFermeLApercu) {
    TRapportApercu r(3, 300, 200, poPortrait);
    TCibleIntervalle cible(r.Rapport, 300, 200);
    r.Rapport.SetCibleRapport(&cible, impCibleImprimante);
    // This target was not there when the pages were generated, so its document list is filled by
    // hand; the page range is read from it.
    for (int p = 1; p <= 3; ++p) cible.Documents().AjouterPage(u"Dupont", p, poPortrait, false, {});
    r.Rapport.ListeCibles().AjouterCible(std::make_unique<TCibleEssai>(r.Rapport, 300, 200),
                                         impCibleImprimante);
    auto fiche = Montrer(r.Rapport);
    // Moves off page 1, so that a range of 2 to 2 cannot be mistaken for a default starting at the
    // first page.
    fiche->BoutonPageSuivClick();
    // The dialog the preview owns while it is open.
    const auto ouvert = [&]() -> TFicheApercuImpConfiguration* {
        // The preview owns the dialog, so it is found among its components by type. The result is
        // null while no dialog is open.
        for (int i = 0; i < fiche->ComponentCount(); ++i)
            if (auto* d = dynamic_cast<TFicheApercuImpConfiguration*>(fiche->Components(i)))
                return d;
        return nullptr;
    };
    bool vue = false;
    // Queued before the click because BoutonOutilImpressionClick blocks until the dialog closes;
    // the timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dialogue = ouvert();
        // With no dialog, vue stays False and the ASSERT after the click fails the test.
        if (dialogue == nullptr) return;
        vue = true;
        EXPECT_EQ(dialogue->Document().FNombrePage, 3);
        EXPECT_EQ(dialogue->Document().FPageCourante, 2);
        dialogue->RadioBoutonPageEnCours->Click();
        dialogue->BoutonImprimer->Click();
    });
    QTimer::singleShot(2000, [&] {
        if (auto* dialogue = ouvert()) dialogue->Close();
    });
    fiche->BoutonOutilImpressionClick();
    ASSERT_TRUE(vue);
    EXPECT_EQ(fiche->PremierePageImpression(), 2);
    EXPECT_EQ(fiche->DernierePageImpression(), 2);
    EXPECT_EQ(cible.NbExecuter, 1);
    // The range chosen in the dialog has to reach the target's documents by the time it runs, not
    // just the fields of the preview.
    EXPECT_EQ(cible.Intervalle, std::make_pair(2, 2));
    // A successful run closes the preview without any further command.
    EXPECT_FALSE(fiche->Visible());
}

// The preview with its keyboard and wheel handlers reachable.
class TFicheApercuMolette : public TFicheApercuImp {
public:
    using TFicheApercuImp::DoMouseWheel;
    using TFicheApercuImp::KeyDown;
    using TFicheApercuImp::TFicheApercuImp;
};

TEST_F(FicheApercuImpTest, CtrlEtLaMoletteZoomentLaMoletteSurLesMiniaturesTourneLesPages) {
    TRapportApercu r(3, 300, 200, poPortrait);
    std::unique_ptr<TFicheApercuMolette> fiche(CreerVXForm<TFicheApercuMolette>(nullptr));
    fiche->AffecterRapport(&r.Rapport);
    fiche->Show();
    tests::Pomper();
    fiche->EditZoom->SetValue(100);
    fiche->EditPage->SetValue(2);
    // The points are converted to screen coordinates, which DoMouseWheel is given to tell what
    // lies under the mouse.
    const TPoint page = fiche->SBApercu->ClientToScreen({20, 20});
    const TPoint miniatures = fiche->ListeMiniatures->ClientToScreen({20, 20});
    // The cases build on one another: the zoom goes 100, 120, 100, 80 and the page 2, 1, 2, 3. A
    // zero delta counts as backwards. The third case shows that Ctrl prevails over the position:
    // it zooms even above the thumbnails.
    struct Cas {
        const char* Nom;
        TShiftState Etat;
        int Delta;
        TPoint Point;
        int Zoom, Page;
    } cas[] = {
        {"Ctrl, en avant", ssCtrl, 120, page, 120, 2},
        {"Ctrl, en arrière", ssCtrl, -120, page, 100, 2},
        {"Ctrl, nul", ssCtrl, 0, miniatures, 80, 2},
        {"miniatures, en avant", 0, 120, miniatures, 80, 1},
        {"miniatures, en arrière", 0, -120, miniatures, 80, 2},
        {"miniatures, nul", 0, 0, miniatures, 80, 3},
    };
    for (const Cas& c : cas) {
        // True tells the caller that the wheel was handled, the zero delta included.
        EXPECT_TRUE(fiche->DoMouseWheel(c.Etat, c.Delta, c.Point)) << c.Nom;
        EXPECT_EQ(fiche->Zoom(), c.Zoom) << c.Nom;
        EXPECT_EQ(fiche->PageCourante(), c.Page) << c.Nom;
    }
    // Ctrl with the numeric pad's plus and minus.
    WORD touche = VK_ADD;
    fiche->KeyDown(touche, ssCtrl);
    EXPECT_EQ(fiche->Zoom(), 100);
    // KeyDown takes the key by reference and may change it, so it is set again before each call.
    touche = VK_SUBTRACT;
    fiche->KeyDown(touche, ssCtrl);
    EXPECT_EQ(fiche->Zoom(), 80);
    touche = VK_ADD;
    fiche->KeyDown(touche, 0);
    // Without Ctrl the key leaves the zoom alone.
    EXPECT_EQ(fiche->Zoom(), 80);
}

// Fails as told when run.
class TCibleEnEchec : public TCibleEssai {
public:
    using TCibleEssai::TCibleEssai;
    bool Executer() override {
        // Counted before the failure, since an exception thrown by Echec leaves the method there
        // and the return is not reached.
        ++NbExecuter;
        Echec();
        return true;
    }
    // Has to be set before the target runs: calling an empty std::function throws
    // std::bad_function_call, which would hide the failure under test.
    std::function<void()> Echec;
};

TEST_F(FicheApercuImpTest, UnEchecDImpressionEstDitLesAutresRemontent) {
    TRapportApercu r(1, 300, 200, poPortrait);
    TCibleEnEchec cible(r.Rapport, 300, 200);
    r.Rapport.SetCibleRapport(&cible, impCibleImprimante);
    auto fiche = Montrer(r.Rapport);
    cible.Echec = [] {
        throw EExceptionImpressionAucuneDonnee(
            ChargerChaineRessource(ChainesImpression_RS_AucuneDonneeAImprimer));
    };
    // Starts from mrNone, so the mrCancel read afterwards can only come from the command.
    fiche->SetModalResult(mrNone);
    // The exception for a report with nothing to print is caught by the command and turned into an
    // error box.
    EXPECT_NO_THROW(fiche->BoutonApercuOuImprimerClick());
    EXPECT_EQ(cible.NbExecuter, 1);
    EXPECT_EQ(fiche->ModalResult(), mrCancel);
    EXPECT_EQ(Messages->Textes, (std::vector<std::string>{"Aucune donnée à imprimer !"}));
    EXPECT_EQ(Messages->Types, (std::vector<TypeMessageSimple>{tmsErreur}));

    cible.Echec = [] { throw std::runtime_error("panne"); };
    fiche->SetModalResult(mrNone);
    // Any other exception goes up to the caller, yet the window still gets mrCancel before it
    // leaves. No box is added, so the message count stays at 1.
    EXPECT_THROW(fiche->BoutonApercuOuImprimerClick(), std::runtime_error);
    EXPECT_EQ(fiche->ModalResult(), mrCancel);
    EXPECT_EQ(Messages->Textes.size(), 1u);
}

// The window's placement and zoom kept in the user's store.
class FicheApercuPositionTest : public FicheApercuImpTest, public tests::TDossierTemporaire {
protected:
    FicheApercuPositionTest() {
        // The user's root is redirected to the temporary folder before the registry is
        // initialised, so the tests neither read nor alter the real settings.
        pf::DefinirDossierRegistre(pf::RacineRegistre::UtilisateurCourant,
                                   (Chemin() / "utilisateur").string());
        RefPtr<IInformationApplication> info(Creer<TInformationApplication>(
            u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5},
            TypePlateforme::win64, FRANCE, 0));
        InitialiserRegistre(*info);
    }
    ~FicheApercuPositionTest() override {
        // The registry is closed first, while its folder is still the current root. The temporary
        // folder belongs to a base class, so it still exists at this point.
        FinaliserRegistre();
        pf::DefinirDossierRegistre(pf::RacineRegistre::UtilisateurCourant, "");
    }
};

TEST_F(FicheApercuPositionTest, FermerUnApercuPaysageGardeSonZoomPourLePaysageSeul) {
    TRapportApercu r(1, 400, 300, poLandscape);
    // Gives portrait a value of its own, so that a save made under the wrong orientation would
    // show.
    r.Rapport.Options().SetZoomApercu(poPortrait, 60);
    auto fiche = Montrer(r.Rapport);
    fiche->EditZoom->SetValue(80);
    fiche->SetBounds(30, 40, 700, 500);
    // Closing is what stores the zoom in the report's options and the placement in the user's
    // store.
    fiche->Close();
    EXPECT_EQ(r.Rapport.Options().GetZoomApercu(poLandscape), 80);
    EXPECT_EQ(r.Rapport.Options().GetZoomApercu(poPortrait), 60);
    const String chemin[] = {kCheminPositionApercu};
    // The name joins the class name and the orientation's suffix. After a leading 0 the value
    // holds top, left, bottom and right: 40, 30, 40 + 500 = 540 and 30 + 700 = 730.
    EXPECT_EQ(Registre()->LireUserClef(ClefPositions(chemin), u"TFicheApercuImppoLandscape"),
              u"0;40;30;540;730");
    EXPECT_TRUE(
        Registre()->LireUserClef(ClefPositions(chemin), u"TFicheApercuImppoPortrait").empty());
    // The next landscape preview starts at that zoom and there.
    auto suivante = Montrer(r.Rapport);
    // The zoom comes back through the report's options, while the position and the width come from
    // the store.
    EXPECT_EQ(suivante->Zoom(), 80);
    EXPECT_EQ(suivante->Left(), 30);
    EXPECT_EQ(suivante->Top(), 40);
    EXPECT_EQ(suivante->Width(), 700);
}

// Each side is the main window's times 0.85 in landscape or 0.95 in portrait, truncated, then
// capped on its own. In landscape 1001 × 0.85 = 850.85 gives 850, and 1600 × 0.85 = 1360 is cut to
// 1098. In portrait 881 × 0.95 = 836.95 gives 836, while the height, 949, is cut to 889.
TEST_F(FicheApercuImpTest, LaPremiereTailleSuitLaFenetrePrincipale) {
    struct Cas {
        TPrinterOrientation Orientation;
        int L, H;
        int AttenduL, AttenduH;
    } cas[] = {
        {poLandscape, 1000, 700, 850, 595},  {poLandscape, 1600, 1000, 1098, 739},
        {poLandscape, 1001, 1001, 850, 739}, {poPortrait, 800, 700, 760, 665},
        {poPortrait, 1200, 1000, 839, 889},  {poPortrait, 881, 999, 836, 889},
    };
    std::unique_ptr<TFicheApercuImp> principale(CreerVXForm<TFicheApercuImp>(nullptr));
    // Any form will do as main window, since only its size is used here; it is not even shown.
    DefinirFichePrincipale(principale.get());
    for (const Cas& c : cas) {
        principale->SetBounds(0, 0, c.L, c.H);
        TRapportApercu r(1, 200, 200, c.Orientation);
        auto fiche = Montrer(r.Rapport);
        EXPECT_EQ(fiche->Width(), c.AttenduL) << c.L << "x" << c.H;
        EXPECT_EQ(fiche->Height(), c.AttenduH) << c.L << "x" << c.H;
        fiche->Close();
    }
    // The main form is a global pointer, so it is cleared before the local window it points to is
    // destroyed.
    DefinirFichePrincipale(nullptr);
}

TEST_F(FicheApercuImpTest, LesLegendesSuiventLaCible) {
    TRapportApercu r(1, 200, 200, poPortrait);
    struct Cas {
        TypeCibleRapport Type;
        const char16_t* Titre;
        const char16_t* Bouton;
    } cas[] = {
        {impCibleImprimante, u"Aperçu avant impression", u"Imprimer"},
        {impCibleMail, u"Aperçu avant impression", u"Imprimer/Mailer"},
        {impCiblePDF, u"Aperçu avant génération", u"Générer"},
        {impCiblePublication, u"Aperçu avant génération", u"Générer"},
        {impCibleMaileva, u"Aperçu avant génération", u"Envoyer"},
    };
    for (const Cas& c : cas) {
        std::unique_ptr<TFicheApercuImp> fiche(CreerVXForm<TFicheApercuImp>(nullptr));
        // The captions depend on the type alone, so the window needs neither a report nor to be
        // shown. The postal target shares its title with the PDF and publication ones but has a
        // button text of its own.
        fiche->AffecterTypeCible(c.Type);
        EXPECT_EQ(fiche->Caption(), c.Titre);
        EXPECT_EQ(fiche->BoutonImprimer->Caption(), c.Bouton);
    }
}

}  // namespace
}  // namespace vx
