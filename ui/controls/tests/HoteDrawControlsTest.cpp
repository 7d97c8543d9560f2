/*
 * Drives a host's drawn controls through layout passes and mouse events, then checks which control
 * reacts and which canvas it paints on. A pass runs in a fixed order: PreparerPeinture gives the
 * screen origin, Placer puts down each control wanted, PeindreVisibles paints them. The mouse
 * calls take host coordinates and depend on the places left by the last pass. The router owns the
 * controls, so the plain pointers held by the tests last no longer than a control's stay in it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ui/controls/dessines/DrawCases.h"
#include "ui/controls/dessines/DrawCombobox.h"
#include "ui/controls/dessines/DrawInterrupteur.h"
#include "ui/controls/dessines/HoteDrawControls.h"
#include "ui/controls/tests/DrawControlsFaux.h"
#include "ui/window/controles/Panneau.h"

namespace vx {
namespace {

using tests::TControleFaux;

constexpr TCursor kCurseurClic = 25;

// A control that keeps the moves of a drag inside itself: a point outside
// is brought back to its nearest edge.
class TControleBorne : public TControleFaux {
public:
    using TControleFaux::TControleFaux;
    std::vector<TPoint> Mouvements;

    // Right and Bottom lie just outside the rectangle, hence the - 1. For bounds (0, 20) to (30,
    // 36), the point (100, 50) becomes (29, 35). The rectangle must hold at least one pixel, as
    // std::clamp needs a low bound no higher than the high one.
    bool AccepterPoint(int& X, int& Y) override {
        const TRect r = GetBoundsRect();
        X = std::clamp(X, r.Left, r.Right - 1);
        Y = std::clamp(Y, r.Top, r.Bottom - 1);
        return true;
    }
    void MouseMove(TShiftState AShift, int X, int Y) override {
        Mouvements.push_back({X, Y});
        TControleFaux::MouseMove(AShift, X, Y);
    }
};

// Two controls side by side: A at (0, 0) and B at (40, 0), 30 × 16 each.
class HoteDrawControls : public ::testing::Test {
protected:
    // The host's cursor is set before the first hover, since it is the one expected back
    // afterwards. The painting pass makes both controls visible: a hidden one is not found under
    // the mouse.
    HoteDrawControls() {
        Hote.Cursor = crHandPoint;
        A = Ajouter<TControleFaux>();
        B = Ajouter<TControleFaux>();
        Peindre();
    }

    // The plain pointer is taken before release() empties its owner, and the router then owns the
    // control under its base type. The result keeps the type T, so a test can read the fake's
    // records.
    template <class T>
    T* Ajouter() {
        auto controle = CreerPossede<T>(&Hote, &Tampon, &Ecran, false, kCurseurClic);
        controle->SetHeight(16);
        T* c = controle.get();
        Routeur.Ajouter(Possede<TDrawControl>(controle.release()));
        return c;
    }

    // With the origin at (500, 600), host and screen coordinates cannot be confused: B at (40, 0)
    // is at (540, 600) on the screen.
    void Peindre() {
        Routeur.PreparerPeinture({500, 600});
        Routeur.Placer(A, {0, 0}, TCtrlColors::CreateOne(clNone));
        Routeur.Placer(B, {40, 0}, TCtrlColors::CreateOne(clNone));
        Routeur.PeindreVisibles({8, 16});
    }

    // The panel and both canvases come before the router because members are destroyed in reverse
    // order: the controls it owns were given pointers to them.
    TPanel Hote{nullptr};
    TCanvasEnregistreur Tampon;
    TCanvasEnregistreur Ecran;
    THoteDrawControls Routeur{&Hote};
    TControleFaux* A = nullptr;
    TControleFaux* B = nullptr;
};

TEST_F(HoteDrawControls, LaPeinturePlaceEtMontreLesControles) {
    EXPECT_TRUE(A->GetVisible());
    EXPECT_EQ(B->GetBoundsRect(), (TRect{40, 0, 70, 16}));
    EXPECT_EQ(B->GetRectEcran(), (TRect{540, 600, 570, 616}));
    ASSERT_FALSE(B->Peintures.empty());
    EXPECT_EQ(B->Peintures.back().Canvas, &Tampon);
    EXPECT_FALSE(B->Peintures.back().Hot);

    // A control the host does not place again stays hidden.
    Routeur.PreparerPeinture({0, 0});
    Routeur.Placer(A, {0, 0}, TCtrlColors::CreateOne(clNone));
    EXPECT_FALSE(B->GetVisible());
    EXPECT_EQ(Routeur.ControleA(45, 5, true), nullptr);
    EXPECT_EQ(Routeur.ControleA(5, 5, true), A);
}

TEST_F(HoteDrawControls, AppuiEtRelachementFontUnClic) {
    int clicsA = 0, clicsB = 0;
    A->FOnClick = [&](TObject*) { ++clicsA; };
    B->FOnClick = [&](TObject*) { ++clicsB; };
    Routeur.SourisEnfoncee(mbLeft, ssLeft, 45, 5);
    EXPECT_TRUE(B->Pressed());
    EXPECT_EQ(Routeur.Capture(), B);
    Routeur.SourisRelachee(mbLeft, 0, 46, 6);
    EXPECT_EQ(clicsB, 1);
    EXPECT_EQ(clicsA, 0);
    EXPECT_FALSE(B->Pressed());
    EXPECT_EQ(Routeur.Capture(), nullptr);

    // The right button presses nothing.
    Routeur.SourisEnfoncee(mbRight, ssRight, 45, 5);
    EXPECT_FALSE(B->Pressed());
}

TEST_F(HoteDrawControls, RelacherAilleursTermineLAppuiSansClic) {
    int clics = 0;
    B->FOnClick = [&](TObject*) { ++clics; };
    Routeur.SourisEnfoncee(mbLeft, ssLeft, 45, 5);
    Routeur.SourisRelachee(mbLeft, 0, 5, 5);
    EXPECT_EQ(clics, 0);
    EXPECT_FALSE(B->Pressed()) << "no control stays pressed";
    EXPECT_FALSE(A->Pressed());
}

TEST_F(HoteDrawControls, LeSurvolChangeDeControle) {
    int restaurations = 0;
    Routeur.OnRestaurerEcran = [&] { ++restaurations; };
    // The constructor's painting pass may have left entries; from here on the journals hold what
    // the mouse causes.
    A->Journal.clear();
    B->Journal.clear();

    Routeur.SourisDeplacee(0, 5, 5);
    EXPECT_EQ(Routeur.Survole(), A);
    EXPECT_EQ(A->Journal, std::vector<std::string>{"MouseEnter"});
    EXPECT_EQ(A->Peintures.back().Canvas, &Ecran) << "the hover look goes to the screen";
    EXPECT_TRUE(A->Hot());
    EXPECT_EQ(Hote.Cursor, kCurseurClic);
    EXPECT_EQ(restaurations, 0);

    Routeur.SourisDeplacee(0, 6, 6);
    EXPECT_EQ(A->Journal.size(), 1u) << "the same control: no new enter";

    Routeur.SourisDeplacee(0, 45, 5);
    EXPECT_EQ(A->Journal.back(), "MouseLeave");
    EXPECT_EQ(B->Journal, std::vector<std::string>{"MouseEnter"});
    EXPECT_EQ(restaurations, 1) << "the former hover look erased";

    // A ends at 30 and B starts at 40, so this point is over neither.
    Routeur.SourisDeplacee(0, 35, 5);
    EXPECT_EQ(Routeur.Survole(), nullptr);
    EXPECT_EQ(B->Journal.back(), "MouseLeave");
    EXPECT_EQ(Hote.Cursor, crHandPoint) << "the host's own cursor back";
}

TEST_F(HoteDrawControls, UnControleDesactiveNeRecoitPasLaSouris) {
    B->SetEnabled(false);
    // The caption must be wider than the control's 30 pixels, because the hint expected below is
    // that of a cut caption.
    B->SetCaption(u"Une légende bien trop longue");
    Routeur.SourisDeplacee(0, 45, 5);
    EXPECT_EQ(Routeur.Survole(), nullptr);
    Routeur.SourisEnfoncee(mbLeft, ssLeft, 45, 5);
    EXPECT_FALSE(B->Pressed());
    // Its hint is still given, the caption being cut.
    EXPECT_EQ(Routeur.HintA(45, 5), u"Une légende bien trop longue");
    EXPECT_EQ(Routeur.HintA(35, 5), u"");
}

TEST_F(HoteDrawControls, LeControleCaptureRecoitLesMouvementsBornes) {
    auto* borne = Ajouter<TControleBorne>();
    // Placed without a new PreparerPeinture, so A and B keep their places and B can lie under the
    // mouse later on.
    Routeur.Placer(borne, {0, 20}, TCtrlColors::CreateOne(clNone));
    Routeur.SourisEnfoncee(mbLeft, ssLeft, 5, 25);
    ASSERT_EQ(Routeur.Capture(), borne);
    Routeur.SourisDeplacee(ssLeft, 100, 50);
    ASSERT_EQ(borne->Mouvements.size(), 1u);
    EXPECT_EQ(borne->Mouvements[0], (TPoint{29, 35}));
    EXPECT_EQ(Routeur.Survole(), nullptr) << "no hover while dragging";
    Routeur.SourisDeplacee(ssLeft, 45, 5);
    EXPECT_EQ(borne->Mouvements.size(), 2u) << "not B, though it is under the mouse";
    EXPECT_FALSE(B->Hot());
}

TEST_F(HoteDrawControls, RetirerOublieLeControle) {
    std::vector<std::string> journal;
    B->JournalDestruction = &journal;
    Routeur.SourisEnfoncee(mbLeft, ssLeft, 45, 5);
    Routeur.Retirer(B);
    EXPECT_EQ(journal, std::vector<std::string>{"Finaliser"});
    EXPECT_EQ(Routeur.Capture(), nullptr);
    EXPECT_EQ(Routeur.Controles().size(), 1u);
    // Had the capture been kept, this release would go to a control the router no longer holds.
    Routeur.SourisRelachee(mbLeft, 0, 45, 5);
}

// Controls give the host's canvas back as they found it, after painting
// and after measuring: the next one placed without a client colour takes
// the host's background, and its text is not bold.
TEST(HoteDrawControlsCanvas, LeControleSuivantPrendLeFondDeLHote) {
    TPanel hote{nullptr};
    TCanvasEnregistreur tampon;
    TCanvasEnregistreur ecran;
    THoteDrawControls routeur{&hote};
    // Yellow is what each control must pick up from the canvas, so a brush left changed by the one
    // before shows at once.
    tampon.Brush.Color = clYellow;
    tampon.Brush.Style = bsSolid;
    auto ajouter = [&](auto AControle) {
        auto* c = AControle.get();
        routeur.Ajouter(Possede<TDrawControl>(AControle.release()));
        return c;
    };
    auto* combo = ajouter(CreerPossede<TDrawCombobox>(&hote, &tampon, &ecran, false, kCurseurClic));
    combo->Items() = {{u"Lundi"}};
    combo->SetItemIndex(0);
    auto* caseACocher =
        ajouter(CreerPossede<TDrawCheckbox>(&hote, &tampon, &ecran, false, kCurseurClic));
    caseACocher->SetCaption(u"Férié");
    auto* interrupteur =
        ajouter(CreerPossede<TDrawToggleSwitch>(&hote, &tampon, &ecran, false, kCurseurClic));
    interrupteur->SetTextes(u"Non", u"Oui");
    auto* radio =
        ajouter(CreerPossede<TDrawRadioButton>(&hote, &tampon, &ecran, false, kCurseurClic));
    radio->SetCaption(u"Matin");

    // Moved while shown, a control without a client colour of its own
    // takes the brush under it and paints its background with it.
    auto deplacer = [&](TDrawControl* AControle, const TPoint& P, const char* AApres) {
        AControle->SetVisible(true);
        // Emptied after SetVisible, so that the first call recorded is one made by SetPosition.
        tampon.Vider();
        AControle->SetPosition(P);
        EXPECT_EQ(AControle->GetCouleurs().FClientColor, clYellow) << "after " << AApres;
        // front() needs at least one call. A failure here leaves the lambda, not the whole test.
        ASSERT_FALSE(tampon.Appels().empty()) << AApres;
        EXPECT_EQ(tampon.Appels().front().Nom, "FillRect") << AApres;
        EXPECT_EQ(tampon.Appels().front().CouleurPinceau, clYellow) << AApres;
        EXPECT_EQ(tampon.Brush.Style, bsSolid) << AApres;
        EXPECT_FALSE(tampon.Font.Style().Contient(fsBold)) << AApres;
    };
    routeur.PreparerPeinture({0, 0});
    routeur.Placer(combo, {0, 0}, TCtrlColors::CreateOne(clNone));
    routeur.PeindreVisibles({8, 16});
    // The hint is asked for between two paintings, so that the measuring it may need is also
    // covered by the next control's checks.
    EXPECT_EQ(combo->GetHintAt(5, 5), String());
    deplacer(caseACocher, {0, 30}, "the combo box");
    deplacer(interrupteur, {0, 60}, "the check box");
    // The same for the switch: its hint and its natural width are asked for before the radio
    // button reads the canvas.
    EXPECT_EQ(interrupteur->GetHintAt(1, 61), String());
    EXPECT_GT(interrupteur->GetLargeurNaturelle(), 0);
    deplacer(radio, {0, 90}, "the switch");
}

}  // namespace
}  // namespace vx
