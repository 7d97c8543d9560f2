/*
 * Drives the VXControlsUtils helpers with real forms and panels instead of mocks, so the results
 * depend on window stacking, alignment and event handling as they happen at run time. The
 * front-form tests share one process-wide setting, the main form given to DefinirFormePrincipale,
 * which has to be cleared again before that form dies. The layout tests build a small parent with
 * children, call one helper and compare positions or sizes worked out by hand. Wherever a test
 * shows a form, it calls Pomper() before relying on the window's state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/PompeQt.h"
#include "ui/controls/conteneurs/ClientRectAtypique.h"
#include "ui/forms/interfaces/IVXForm.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/window/controles/ControleDefilant.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/controles/Panneau.h"
#include "ui/window/fiches/OrdreFenetres.h"
#include "ui/window/systeme/FichesApplication.h"

namespace vx::tests {
namespace {

// A form that says itself modal through the skinned forms' interface.
class TFicheDeclaree : public TForm, public IVXForm {
public:
    // The modal answer is fixed here and given back by EstModale(), so a form opened with a plain
    // Show() can count as modal without running a modal loop that would block the test.
    explicit TFicheDeclaree(bool AModale) : TForm(nullptr), FModale(AModale) {
        BorderStyle = bsNone;
        SetBounds(0, 0, 200, 100);
    }
    void SetFermetureForcee(bool) override {}
    bool GetFermetureForcee() override { return false; }
    bool EstModale() override { return FModale; }

private:
    bool FModale;
};

// Each test starts with one non-modal main form registered and shown. Forms opened later are owned
// by FFiches and stay alive until the fixture is destroyed, so the stacking order changes only
// when a test changes it.
class FormePremierPlan : public ::testing::Test {
protected:
    FormePremierPlan() : FPrincipale(std::make_unique<TFicheDeclaree>(false)) {
        DefinirFormePrincipale(FPrincipale.get());
        FPrincipale->Show();
    }
    ~FormePremierPlan() override {
        // The body of a destructor runs before the members are destroyed: the global main form is
        // cleared and pending events are handled while the forms still exist. FFiches is then
        // destroyed before FPrincipale, in reverse order of declaration.
        DefinirFormePrincipale(nullptr);
        Pomper();
    }
    // Opens one more form and pumps events so that the window order is up to date when the call
    // returns. The pointer is borrowed; it stays valid when FFiches grows, because the vector
    // moves the unique_ptr and not the form.
    TFicheDeclaree* Montrer(bool AModale) {
        FFiches.push_back(std::make_unique<TFicheDeclaree>(AModale));
        FFiches.back()->Show();
        Pomper();
        return FFiches.back().get();
    }

    std::unique_ptr<TFicheDeclaree> FPrincipale;
    std::vector<std::unique_ptr<TFicheDeclaree>> FFiches;
};

TEST_F(FormePremierPlan, LaPlusHauteDesModalesAuDessusDeLaPrincipale) {
    // The constructor shows the main form without pumping, so its events are handled here before
    // the first check.
    Pomper();
    EXPECT_EQ(VXControlsUtils::GetFormePremierPlan(), FPrincipale.get());
    // A later form that does not call itself modal does not take the place of the main form.
    Montrer(false);
    EXPECT_EQ(VXControlsUtils::GetFormePremierPlan(), FPrincipale.get());
    TFicheDeclaree* basse = Montrer(true);
    TFicheDeclaree* haute = Montrer(true);
    Montrer(false);  // a plain window above them changes nothing
    EXPECT_EQ(VXControlsUtils::GetFormePremierPlan(), haute);
    // The argument is a form to leave out: without haute, the next modal form down is basse.
    EXPECT_EQ(VXControlsUtils::GetFormePremierPlan(haute), basse);
    EXPECT_EQ(VXControlsUtils::ProprietairePremierPlan(), haute);
    // Hiding is enough to drop a form from the search; haute is still alive and still owned by
    // FFiches.
    haute->Hide();
    EXPECT_EQ(VXControlsUtils::GetFormePremierPlan(), basse);
    // A modal form the main form lies above does not count.
    MettreAuPremierPlan(FPrincipale.get());
    EXPECT_EQ(VXControlsUtils::GetFormePremierPlan(), FPrincipale.get());
}

TEST(FormePremierPlanSansPrincipale, LApplicationPossedeLesBoitesQuandAucuneFormeNeSeMontre) {
    DefinirFormePrincipale(nullptr);
    // Clearing the registered form does not ensure that FormePrincipale() gives null, since
    // another live form may stand in. Both checks below need no form at all, so the test is
    // skipped in that case.
    if (FormePrincipale() != nullptr) GTEST_SKIP() << "a live form stands as the main one";
    EXPECT_EQ(VXControlsUtils::GetFormePremierPlan(), nullptr);
    // With no form to return, the owner falls back to the ProprietaireFiches() object itself,
    // compared here by address, where GetFormePremierPlan() gives null.
    EXPECT_EQ(VXControlsUtils::ProprietairePremierPlan(), &ProprietaireFiches());
}

// A container that keeps room around its content, as a group box does for
// its caption and frame: the area it reports is the one it aligns in.
class ConteneurAtypique : public TPanel, public IClientRectAtypique {
public:
    using TPanel::TPanel;
    // Starts from the full size and runs it through the same AdjustClientRect that aligning uses,
    // so the two cannot drift apart. For a panel of 300 by 200 without padding this gives left 4,
    // top 16, right 296 and bottom 196.
    TRect GetClientRectAtypique() override {
        TRect zone{0, 0, Width(), Height()};
        AdjustClientRect(zone);
        return zone;
    }

protected:
    void AdjustClientRect(TRect& ARect) override {
        // The base class adjusts the rectangle first; the frame of 4 and the caption room of 16
        // are then taken from what is left.
        TPanel::AdjustClientRect(ARect);
        ARect = {ARect.Left + 4, ARect.Top + 16, ARect.Right - 4, ARect.Bottom - 4};
    }
};

TEST(EmpilerControles, LesControlesSuiventLeBordDuParentDansLOrdreDonne) {
    // Runs the same stack twice. Without margins the tops are 5, 5 + 20 = 25 and 25 + 30 = 55, and
    // the end is 55 + 40 = 95. With margins of 2 on each side they are 5 + 2 = 7, 7 + 20 + 4 = 31
    // and 31 + 30 + 4 = 65, and the end is 65 + 40 + 2 = 107.
    for (const bool avecMarges : {false, true}) {
        TPanel parent(nullptr);
        parent.SetBounds(0, 0, 300, 400);
        parent.SetPadding({0, 5, 0, 0});
        std::vector<std::unique_ptr<TPanel>> enfants;
        for (const int hauteur : {20, 30, 40}) {
            enfants.push_back(std::make_unique<TPanel>(nullptr));
            enfants.back()->SetHeight(hauteur);
            enfants.back()->SetParent(&parent);
            enfants.back()->SetAlign(alTop);
            // The margins are set in both passes, but they take room only when SetAlignWithMargins
            // is given true.
            enfants.back()->SetMargins({2, 2, 2, 2});
            enfants.back()->SetAlignWithMargins(avecMarges);
        }
        TControl* const liste[] = {enfants[0].get(), enfants[1].get(), enfants[2].get()};
        const int fin = VXControlsUtils::EmpilerControles(liste);
        const std::vector<int> attendus =
            avecMarges ? std::vector<int>{7, 31, 65} : std::vector<int>{5, 25, 55};
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(enfants[i]->Top(), attendus[i]) << avecMarges;
        EXPECT_EQ(fin, avecMarges ? 107 : 95);
    }
}

// Stacking to the right starts from the inner edge of the atypical area, 300 - 4 = 296, and goes
// leftwards. The first control listed lies nearest the edge: a at 296 - 50 = 246, then b at 246 -
// 50 = 196. The value returned is the edge where the next control would start.
TEST(EmpilerControles, DuBasParLaDroiteEtDansUneZoneAtypique) {
    ConteneurAtypique parent(nullptr);
    parent.SetBounds(0, 0, 300, 200);
    TPanel a(nullptr), b(nullptr);
    for (TPanel* p : {&a, &b}) {
        p->SetWidth(50);
        p->SetParent(&parent);
        p->SetAlign(alRight);
    }
    TControl* const liste[] = {&a, &b};
    EXPECT_EQ(VXControlsUtils::EmpilerControles(liste), 296 - 100);
    EXPECT_EQ(a.Left(), 246);
    EXPECT_EQ(b.Left(), 196);
}

TEST(EmpilerControles, DesAlignementsMelesOuSansParentNeBougentRien) {
    TPanel parent(nullptr);
    parent.SetBounds(0, 0, 300, 200);
    TPanel haut(nullptr), gauche(nullptr), orphelin(nullptr);
    haut.SetParent(&parent);
    haut.SetAlign(alTop);
    gauche.SetParent(&parent);
    gauche.SetAlign(alLeft);
    // Read after both panels are aligned, so a later difference could come only from the refused
    // call.
    const int topAvant = haut.Top(), leftAvant = gauche.Left();
    TControl* const meles[] = {&haut, &gauche};
    EXPECT_EQ(VXControlsUtils::EmpilerControles(meles), 0);
    EXPECT_EQ(haut.Top(), topAvant);
    EXPECT_EQ(gauche.Left(), leftAvant);
    // A null entry and a control without a parent give no area to stack in, and the result is 0
    // instead of a crash.
    TControl* const sansParent[] = {nullptr, &orphelin};
    EXPECT_EQ(VXControlsUtils::EmpilerControles(sansParent), 0);
    TPanel client(nullptr);
    client.SetParent(&parent);
    // alClient fills what is left and names no edge to stack from, so it is refused like the mixed
    // list.
    client.SetAlign(alClient);
    TControl* const clients[] = {&client};
    EXPECT_EQ(VXControlsUtils::EmpilerControles(clients), 0);
}

TEST(EmpilerControles, LesControlesFenetresPrennentDesOrdresDeTabulationSuivis) {
    TPanel parent(nullptr);
    parent.SetBounds(0, 0, 300, 200);
    std::vector<std::unique_ptr<TPanel>> enfants;
    for (int i = 0; i < 3; ++i) {
        enfants.push_back(std::make_unique<TPanel>(nullptr));
        enfants.back()->SetParent(&parent);
        enfants.back()->SetAlign(alTop);
    }
    // Given in the reverse of their tab order.
    TControl* const liste[] = {enfants[2].get(), enfants[1].get(), enfants[0].get()};
    // The list decides both the tab order and the position: enfants[2], given first, gets tab
    // order 0 and the topmost place.
    VXControlsUtils::EmpilerControles(liste);
    EXPECT_EQ(enfants[2]->TabOrder(), 0);
    EXPECT_EQ(enfants[1]->TabOrder(), 1);
    EXPECT_EQ(enfants[0]->TabOrder(), 2);
    EXPECT_LT(enfants[2]->Top(), enfants[1]->Top());
}

TEST(CalculerTailleSelonAlign, BandesClientEtControlesLibres) {
    // Without aligning, the children keep the sizes given here.
    TPanel bandes(nullptr);
    bandes.SetBounds(0, 0, 400, 300);
    bandes.DisableAlign();
    TPanel haut1(nullptr), haut2(nullptr), client(nullptr);
    for (auto [p, h] : {std::pair{&haut1, 20}, std::pair{&haut2, 30}}) {
        p->SetHeight(h);
        p->SetParent(&bandes);
        p->SetAlign(alTop);
    }
    client.SetBounds(0, 0, 100, 50);
    client.SetParent(&bandes);
    client.SetAlign(alClient);
    const TSize taille = VXControlsUtils::CalculerTailleSelonAlign(&bandes, false);
    // Bands stacked from the top add up, and the client's height comes on top of them: 20 + 30 +
    // 50 = 100. The width is the widest child, not a sum.
    EXPECT_EQ(taille.cy, 100);
    EXPECT_EQ(taille.cx, std::max(haut2.Width(), client.Width()));

    TPanel libres(nullptr);
    libres.SetBounds(0, 0, 400, 300);
    TPanel a(nullptr), b(nullptr);
    a.SetBounds(200, 10, 40, 20);  // right edge 240
    b.SetBounds(10, 60, 30, 30);   // bottom edge 90
    a.SetParent(&libres);
    b.SetParent(&libres);
    // Free controls are measured by their far edges, each axis on its own: the width comes from a
    // (200 + 40 = 240) and the height from b (60 + 30 = 90).
    EXPECT_EQ(VXControlsUtils::CalculerTailleSelonAlign(&libres, false), (TSize{240, 90}));
    b.Hide();
    // A hidden child no longer counts, so the height falls back to the bottom of a, 10 + 20 = 30.
    EXPECT_EQ(VXControlsUtils::CalculerTailleSelonAlign(&libres, false), (TSize{240, 30}));

    // Inside an atypical area, free controls count from its corner.
    ConteneurAtypique atypique(nullptr);
    atypique.SetBounds(0, 0, 400, 300);
    TPanel c(nullptr);
    c.SetBounds(100, 50, 40, 20);
    c.SetParent(&atypique);
    // The area starts at (4, 16), so c's right edge 140 counts as 136 and its bottom edge 70 as
    // 54.
    EXPECT_EQ(VXControlsUtils::CalculerTailleSelonAlign(&atypique, false), (TSize{136, 54}));
}

TEST(CalculerTailleSelonAlign, BandesDesQuatreCotesEtRecursion) {
    TPanel conteneur(nullptr);
    conteneur.SetBounds(0, 0, 500, 400);
    // Aligning is held off so that the bands keep the sizes given before they were parented; the
    // expected values below mix those numbers with sizes read from the controls.
    conteneur.DisableAlign();
    TPanel haut(nullptr), gauche(nullptr), droite(nullptr), client(nullptr);
    haut.SetHeight(20);
    haut.SetParent(&conteneur);
    haut.SetAlign(alTop);
    gauche.SetWidth(30);
    gauche.SetParent(&conteneur);
    gauche.SetAlign(alLeft);
    droite.SetWidth(40);
    droite.SetParent(&conteneur);
    droite.SetAlign(alRight);
    client.SetParent(&conteneur);
    client.SetAlign(alClient);
    // The side bands and the client share the height under the top band.
    TSize taille = VXControlsUtils::CalculerTailleSelonAlign(&conteneur, false);
    EXPECT_EQ(taille.cx, std::max(haut.Width(), 30 + client.Width() + 40));
    EXPECT_EQ(taille.cy, 20 + std::max(gauche.Height(), client.Height()));

    // A client child whose own content is wider makes the container wider
    // when asked to look inside.
    TPanel contenu(nullptr);
    contenu.SetBounds(0, 0, 900, 10);
    client.SetPadding({3, 0, 3, 0});
    contenu.SetParent(&client);
    const TSize profonde = VXControlsUtils::CalculerTailleSelonAlign(&conteneur, true);
    // Looking inside, the client needs its content of 900 plus its side padding of 3 + 3, so 906;
    // with the bands of 30 and 40 the row is 976 wide.
    EXPECT_EQ(profonde.cx, std::max(haut.Width(), 30 + 906 + 40));
    // Without looking inside, the wide grandchild has no effect and the first result comes back
    // unchanged.
    EXPECT_EQ(VXControlsUtils::CalculerTailleSelonAlign(&conteneur, false), taille);
}

TEST(RendreVisibleDansParents, ChaqueBoiteDefilanteAmeneLeControleEnVue) {
    TForm forme(nullptr);
    forme.BorderStyle = bsNone;
    forme.SetBounds(0, 0, 300, 200);
    TScrollingWinControl exterieure(nullptr);
    exterieure.SetBounds(0, 0, 300, 200);
    exterieure.SetParent(&forme);
    TScrollingWinControl interieure(nullptr);
    interieure.SetBounds(0, 1000, 200, 150);
    interieure.SetParent(&exterieure);
    TPanel cible(nullptr);
    cible.SetBounds(0, 900, 50, 20);
    cible.SetParent(&interieure);
    // The ranges have to reach past the children, or the boxes could not scroll far enough: the
    // inner box ends at 1000 + 150 = 1150 in the outer one, and the target at 900 + 20 = 920 in
    // the inner one.
    exterieure.VertScrollBar().SetRange(1200);
    interieure.VertScrollBar().SetRange(1000);
    forme.Show();
    Pomper();
    // Scrolling one box is not enough: the target starts below the inner box's view, which itself
    // starts below the outer one's. Top() follows the scrolling, so the checks compare it with
    // each parent's client height.
    VXControlsUtils::RendreVisibleDansParents(&cible);
    EXPECT_GE(cible.Top(), 0);
    EXPECT_LE(cible.Top() + cible.Height(), interieure.ClientHeight());
    EXPECT_GE(interieure.Top(), 0);
    EXPECT_LE(interieure.Top() + interieure.Height(), exterieure.ClientHeight());
}

TEST(EssayerDonnerFocus, SeulementUnControleMontreEtActifPrendLeFocus) {
    TForm forme(nullptr);
    forme.BorderStyle = bsNone;
    forme.SetBounds(0, 0, 300, 200);
    TEdit edition(nullptr), cachee(nullptr), inactive(nullptr);
    for (TEdit* e : {&edition, &cachee, &inactive}) e->SetParent(&forme);
    cachee.Hide();
    inactive.SetEnabled(false);
    // The form is shown and pumped before the focus is tried, so that the two refusals below come
    // from the hidden and the disabled state, not from a form that is not on screen yet.
    forme.Show();
    Pomper();
    EXPECT_FALSE(VXControlsUtils::EssayerDonnerFocus(nullptr));
    EXPECT_FALSE(VXControlsUtils::EssayerDonnerFocus(&cachee));
    EXPECT_FALSE(VXControlsUtils::EssayerDonnerFocus(&inactive));
    EXPECT_TRUE(VXControlsUtils::EssayerDonnerFocus(&edition));
    EXPECT_TRUE(VXControlsUtils::EssayerDonnerFocus(&edition));  // already focused
}

}  // namespace
}  // namespace vx::tests
