// The structure spy's readings of controls: the class chain, and the state
// of a control's window set against the control's own settings.

#include <gtest/gtest.h>

#include <memory>

#include "foundation/text/Utf.h"
#include "testing/PompeQt.h"
#include "ui/listviews/inspection/InspectionControles.h"
#include "ui/window/Fenetres.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Panneau.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {
namespace {

namespace direct {
// Shares its bare name with indirect::TMaFiche. The expected chains hold the name without its
// namespace, so both forms read as "TMaFiche" and differ only in the classes that follow.
class TMaFiche : public TForm {
public:
    TMaFiche() : TForm(nullptr) {}
};
}  // namespace direct

namespace indirect {
// An extra link between the form and TForm, so that a chain stopped at TForm still has two names
// to give.
class TIntermediaire : public TForm {
public:
    TIntermediaire() : TForm(nullptr) {}
};
class TMaFiche : public TIntermediaire {};
}  // namespace indirect

// A control that has no window of its own, whose visibility can only be read through its parent.
class TTrait : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
};

TEST(CheminClasses, LaChaineSArreteAvantLaClasseDArret) {
    direct::TMaFiche directe;
    indirect::TMaFiche indirecte;
    struct Cas {
        const TComponent* Objet;
        const char16_t* Arret;
        const char16_t* Attendu;
    };
    // The stop class is left out of the chain, but the object's own class is given even when it is
    // the stop: indirecte stopped at "TMaFiche" still reads "TMaFiche", not an empty string.
    const Cas cas[] = {
        {&directe, u"TForm", u"TMaFiche"},
        {&indirecte, u"TForm", u"TMaFiche > TIntermediaire"},
        {&indirecte, u"TMaFiche", u"TMaFiche"},
        {&indirecte, u"TCustomForm", u"TMaFiche > TIntermediaire > TForm"},
        // No class of that name: up to the root, the interface side of a
        // windowed control left out.
        {&directe, u"TAutre",
         u"TMaFiche > TForm > TCustomForm > TScrollingWinControl > TWinControl > TControl > "
         u"TComponent"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(CheminClasses(c.Objet, c.Arret), String(c.Attendu)) << Utf16VersUtf8(c.Arret);
    // No object gives an empty chain.
    EXPECT_EQ(CheminClasses(static_cast<const TComponent*>(nullptr), u"TForm"), String());
}

// Each test gets a fresh borderless form, still hidden. Tests place their controls first and then
// call Montrer, since the readings depend on windows that are really on screen.
class InspectionControles : public ::testing::Test {
protected:
    InspectionControles() {
        Fiche = std::make_unique<TForm>(nullptr);
        Fiche->BorderStyle = bsNone;
        Fiche->SetBounds(40, 30, 200, 100);
    }
    // The form goes first and the events are pumped after it, so that what its destruction left in
    // the queue is handled before the next test begins.
    ~InspectionControles() override {
        Fiche.reset();
        tests::Pomper();
    }
    // The form is both owner and parent: tests never delete the panel, and its bounds count from
    // the form's client area.
    TPanel* Panneau(int ALeft, int ATop, int AWidth, int AHeight) {
        auto* p = new TPanel(Fiche.get());
        p->SetParent(Fiche.get());
        p->SetBounds(ALeft, ATop, AWidth, AHeight);
        return p;
    }
    // A failed ASSERT_TRUE leaves only this helper. The test is marked as failed but its own body
    // goes on.
    void Montrer() {
        Fiche->Show();
        ASSERT_TRUE(tests::PomperJusqua([&] { return Fiche->Widget()->isVisible(); }));
    }

    std::unique_ptr<TForm> Fiche;
};

TEST_F(InspectionControles, UnControleSansFenetreNEstNiVisibleNiIncoherent) {
    TPanel seul(nullptr);
    // Checked before the readings as well as after them: without this, the last check could not
    // tell that the readings left the control windowless.
    ASSERT_FALSE(seul.HandleAllocated());
    EXPECT_TRUE(seul.Visible());
    EXPECT_FALSE(FenetreVisible(&seul));
    EXPECT_FALSE(EtatFenetreIncoherent(&seul));
    // Filled with non-zero values so that the comparison below proves the call empties the
    // rectangle when it returns false.
    TRect zone{1, 2, 3, 4};
    EXPECT_FALSE(GetZoneVisibleEcran(&seul, zone));
    EXPECT_EQ(zone, TRect{});
    EXPECT_FALSE(seul.HandleAllocated()) << "reading made no window";
}

TEST_F(InspectionControles, LaVisibiliteEstCelleDeLaFenetreOuDeCelleDuParent) {
    TPanel* panneau = Panneau(0, 0, 50, 50);
    auto* trait = new TTrait(Fiche.get());
    trait->SetParent(panneau);
    Montrer();
    EXPECT_TRUE(FenetreVisible(Fiche.get()));
    EXPECT_TRUE(FenetreVisible(panneau));
    EXPECT_TRUE(FenetreVisible(trait)) << "a control without a window shows through its parent";
    // With neither a window nor a parent there is nothing to show through, so the answer is false.
    TTrait orphelin(nullptr);
    EXPECT_FALSE(FenetreVisible(&orphelin));

    Fiche->Hide();
    // The panel and the drawn control are read only once the form's window is really hidden; their
    // own settings were not touched.
    ASSERT_TRUE(tests::PomperJusqua([&] { return !Fiche->Widget()->isVisible(); }));
    EXPECT_FALSE(FenetreVisible(panneau)) << "the window shows only with its parent";
    EXPECT_FALSE(FenetreVisible(trait));
}

TEST_F(InspectionControles, UneFenetreQuiContreditSonControleEstIncoherente) {
    TPanel* panneau = Panneau(0, 0, 50, 50);
    Montrer();
    EXPECT_FALSE(EtatFenetreIncoherent(panneau));
    EXPECT_FALSE(EtatFenetreIncoherent(Fiche.get()));

    // Disabled behind the control's back: a control is reported, a form is
    // not (its window is disabled during every modal wait).
    EnableWindow(panneau->Handle(), false);
    EXPECT_TRUE(panneau->Enabled());
    EXPECT_TRUE(EtatFenetreIncoherent(panneau));
    EnableWindow(panneau->Handle(), true);
    // The state is read afresh on each call: enabling the window again is enough to end the
    // report.
    EXPECT_FALSE(EtatFenetreIncoherent(panneau));

    EnableWindow(Fiche->Handle(), false);
    EXPECT_TRUE(Fiche->Enabled());
    EXPECT_FALSE(EtatFenetreIncoherent(Fiche.get()));
    EnableWindow(Fiche->Handle(), true);

    // Hidden natively while the control says Visible.
    panneau->Widget()->hide();
    EXPECT_TRUE(panneau->Visible());
    EXPECT_TRUE(EtatFenetreIncoherent(panneau));
}

TEST_F(InspectionControles, LaZoneVisibleEstLaZoneClienteALEcran) {
    TPanel* panneau = Panneau(10, 20, 50, 40);
    Montrer();
    TRect zone;
    ASSERT_TRUE(GetZoneVisibleEcran(panneau, zone));
    const TPoint origine = panneau->ClientOrigin();
    // The right and bottom edges are the origin plus the size: with an origin of (50, 50), the 50
    // by 40 panel gives (50, 50, 100, 90).
    EXPECT_EQ(zone, (TRect{origine.X, origine.Y, origine.X + 50, origine.Y + 40}));
    EXPECT_EQ(origine, Fiche->ClientToScreen(TPoint{10, 20}));

    // A scrolled form counts its whole content where its bar shows.
    Fiche->VertScrollBar().SetRange(500);
    // A range of 500 exceeds the form's height of 100, so the bar shows. The height read is then
    // 500, while the width stays that of the client area.
    ASSERT_TRUE(Fiche->VertScrollBar().IsScrollBarVisible());
    ASSERT_TRUE(GetZoneVisibleEcran(Fiche.get(), zone));
    EXPECT_EQ(zone.Hauteur(), 500);
    EXPECT_EQ(zone.Largeur(), Fiche->ClientWidth());

    Fiche->Hide();
    ASSERT_TRUE(tests::PomperJusqua([&] { return !Fiche->Widget()->isVisible(); }));
    EXPECT_FALSE(GetZoneVisibleEcran(panneau, zone));
    // zone still held the form's area from the call before, so an empty result shows that a failed
    // reading clears it.
    EXPECT_EQ(zone, TRect{});
}

TEST_F(InspectionControles, UnEnfantQuiDepasseDeSonParentEstSignale) {
    TPanel* parent = Panneau(0, 0, 100, 60);
    // Children are owned by the form but placed in the panel, so L and T count from the panel's
    // client area.
    auto enfant = [&](int L, int T, int W, int H) {
        auto* p = new TPanel(Fiche.get());
        p->SetParent(parent);
        p->SetBounds(L, T, W, H);
        return p;
    };
    TPanel* remplit = enfant(0, 0, parent->ClientWidth(), parent->ClientHeight());
    TPanel* dedans = enfant(10, 10, 20, 20);
    // Starts 20 before the right edge and is 40 wide: with a client width of 100 it spans 80 to
    // 120, 20 too far.
    TPanel* aMoitie = enfant(parent->ClientWidth() - 20, 10, 40, 20);
    TPanel* auDessus = enfant(10, -10, 20, 20);
    // Ends at 130 by 90, past the panel's 100 by 60, so only its hidden state keeps it from being
    // reported.
    TPanel* cache = enfant(90, 50, 40, 40);
    cache->SetVisible(false);
    Montrer();
    EXPECT_FALSE(EstHorsZoneParent(remplit)) << "touching edges are inside";
    EXPECT_FALSE(EstHorsZoneParent(dedans));
    EXPECT_TRUE(EstHorsZoneParent(aMoitie));
    EXPECT_TRUE(EstHorsZoneParent(auDessus));
    EXPECT_FALSE(EstHorsZoneParent(cache)) << "a hidden control is never reported";
    TPanel seul(nullptr);
    EXPECT_FALSE(EstHorsZoneParent(&seul));

    // The parent's area unknown (its window hidden): nothing to compare with.
    Fiche->Hide();
    ASSERT_TRUE(tests::PomperJusqua([&] { return !Fiche->Widget()->isVisible(); }));
    // The same child was reported while the form was shown.
    EXPECT_FALSE(EstHorsZoneParent(aMoitie));
}

}  // namespace
}  // namespace vx
