/*
 * Drives TVXSkinFrame and its form from outside and compares the events it raises with the state
 * it reports. Timer-bound checks go through CadreAffiche, which gives a shown form and a count of
 * OnPostResize, and they pump the message loop until the timer has had its chance. Construction
 * and destruction are followed through CreerCadre and a journal filled by a small descendant.
 * Scrolling is tested both by messages sent with Perform and by moving the Qt scroll bar itself,
 * since the two reach the frame by different paths.
 */
#include <gtest/gtest.h>

#include <QScrollBar>
#include <vector>

#include "ui/controls/conteneurs/Cadre.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

// A frame inside a shown form, so that it has a window and timers.
struct CadreAffiche {
    // Stands before Cadre because members are initialised in declaration order and CreerCadre
    // takes the form's address as owner.
    TForm Forme{nullptr};
    TVXSkinFrame* Cadre;
    int PostResize = 0;
    // The event is hooked last, after the form is shown and the loop pumped, so the resizes of the
    // set-up are not in the count. Tests start from a 200 by 150 frame and PostResize at 0.
    CadreAffiche() : Cadre(CreerCadre<TVXSkinFrame>(&Forme)) {
        Forme.SetBounds(0, 0, 400, 300);
        Cadre->SetParent(&Forme);
        Cadre->SetBounds(0, 0, 200, 150);
        Forme.Show();
        tests::Pomper();
        Cadre->OnPostResize = [this](TControl*) { ++PostResize; };
    }
};

TEST(Cadre, DixChangementsDeTailleDonnentUnSeulPostResize) {
    CadreAffiche c;
    // Sizes go from 201 x 151 to 210 x 160, each unlike the one before, and nothing is pumped
    // between them, so the ten changes share one wait.
    for (int i = 1; i <= 10; ++i) c.Cadre->SetBounds(0, 0, 200 + i, 150 + i);
    ASSERT_TRUE(tests::PomperJusqua([&] { return c.PostResize > 0; }));
    tests::PomperJusqua([] { return false; }, 30);  // time for a stray second one
    EXPECT_EQ(c.PostResize, 1);
}

TEST(Cadre, PasDeMinuteriePendantLeChargement) {
    CadreAffiche c;
    c.Cadre->SetLoading(true);
    for (int i = 1; i <= 3; ++i) c.Cadre->SetBounds(0, 0, 200 + i, 150);
    EXPECT_FALSE(c.Cadre->PostResizeEnAttente());
    // Sizes received while loading are dropped, not kept for later: the end of loading starts no
    // wait and the count stays at 0.
    c.Cadre->Loaded();
    tests::PomperJusqua([] { return false; }, 30);
    EXPECT_EQ(c.PostResize, 0);
}

TEST(Cadre, DevenirVisibleAvecUneMinuterieEnCoursLaDeclencheTout) {
    CadreAffiche c;
    c.Cadre->Hide();
    // A hidden frame still starts the wait when its size changes; the next assertion makes sure
    // there is one for Show to cut short.
    c.Cadre->SetBounds(0, 0, 250, 150);
    ASSERT_TRUE(c.Cadre->PostResizeEnAttente());
    c.Cadre->Show();
    // Nothing is pumped after Show, so the event can only have come from inside that call.
    EXPECT_EQ(c.PostResize, 1) << "at once, not at the timer";
    EXPECT_FALSE(c.Cadre->PostResizeEnAttente());
}

TEST(Cadre, DeuxCadresDuMemeProprietaireNOntPasDeNom) {
    TForm forme(nullptr);
    auto* a = CreerCadre<TVXSkinFrame>(&forme);
    auto* b = CreerCadre<TVXSkinFrame>(&forme);
    EXPECT_EQ(a->Name(), u"");
    EXPECT_EQ(b->Name(), u"");
    EXPECT_EQ(forme.ComponentCount(), 2);
}

// Records the order of the construction's steps.
class TCadreJournal : public TVXSkinFrame {
public:
    TCadreJournal(TComponent* AOwner, TVXSkinData* ASkinData, std::vector<String>& AJournal)
        : TVXSkinFrame(AOwner, ASkinData), FJournal(AJournal) {
        // Set in the constructor, yet heard: OnCreate comes after the constructor has returned,
        // when CreerCadre completes the creation.
        OnCreate = [this] { FJournal.push_back(u"OnCreate"); };
        OnDestroy = [this] { FJournal.push_back(u"OnDestroy"); };
    }
    // Its OnDestroy uses its own members: it runs while they still exist.
    ~TCadreJournal() override { BeforeDestruction(); }

protected:
    void InitialiserApresCreation() override {
        // An override is not reached from a base class constructor, so this entry also proves that
        // the call comes once the whole object exists.
        FJournal.push_back(GetVXSkinData() ? u"initialiser avec skin" : u"initialiser sans skin");
    }

private:
    std::vector<String>& FJournal;
};

TEST(Cadre, LaSkinDataDuConstructeurPrecedeLInitialisationPuisOnCreate) {
    TVXSkinData skin(nullptr);
    std::vector<String> journal;
    auto* cadre = CreerCadre<TCadreJournal>(nullptr, &skin, journal);
    EXPECT_EQ(cadre->GetVXSkinData(), &skin);
    delete cadre;
    // OnDestroy stands once although the descendant's destructor calls BeforeDestruction itself:
    // the base destructor does not raise it a second time.
    EXPECT_EQ(journal, (std::vector<String>{u"initialiser avec skin", u"OnCreate", u"OnDestroy"}));
}

TEST(Cadre, OnDestroyPrecedeLaDestructionMemeSansDescendant) {
    bool detruit = false;
    // -1 is no possible count, so it tells a handler that never ran from one that found no child.
    // The child has a parent but no owner, and ControlCount goes by parent.
    int enfantsALaDestruction = -1;
    auto* cadre = CreerCadre<TVXSkinFrame>(nullptr);
    auto* enfant = new TVXSkinFrame(nullptr);
    enfant->SetParent(cadre);
    cadre->OnDestroy = [&] {
        detruit = true;
        enfantsALaDestruction = cadre->ControlCount();
    };
    delete cadre;
    EXPECT_TRUE(detruit);
    EXPECT_EQ(enfantsALaDestruction, 1) << "before anything of the frame is freed";
}

TEST(Cadre, OnPostInitSkinDataNeSeRedeclenchePasPourLaMemeValeur) {
    TVXSkinData skin(nullptr);
    TVXSkinFrame cadre(nullptr);
    std::vector<TVXSkinData*> recues;
    cadre.OnPostInitSkinData = [&](TVXSkinData* ASender) { recues.push_back(ASender); };
    cadre.SetVXSkinData(&skin);
    cadre.SetVXSkinData(&skin);
    EXPECT_EQ(recues, (std::vector<TVXSkinData*>{&skin}));
}

TEST(Cadre, OnLoadedSuitLaFinDuChargement) {
    TVXSkinFrame cadre(nullptr);
    std::vector<bool> chargement;
    // Records the loading flag as the handler sees it: the single false expected below means the
    // flag was already cleared when the event came.
    cadre.OnLoaded = [&] { chargement.push_back(cadre.EtatContient(csLoading)); };
    cadre.SetLoading(true);
    EXPECT_TRUE(chargement.empty());
    cadre.Loaded();
    EXPECT_EQ(chargement, (std::vector<bool>{false})) << "once, after the inherited handling";
}

// The frame hears each change of its showing state, with the state
// already changed, and nothing while it stays hidden.
TEST(Cadre, OnShowingChangedSuitLesChangementsDAffichage) {
    TForm forme(nullptr);
    forme.SetBounds(0, 0, 400, 300);
    auto* cadre = CreerCadre<TVXSkinFrame>(&forme);
    cadre->SetParent(&forme);
    std::vector<bool> affiche;
    // Hooked after SetParent and before the form shows, so the first entry is the form's own Show
    // reaching a frame that was merely waiting for it.
    cadre->OnShowingChanged = [&] { affiche.push_back(cadre->Showing()); };
    forme.Show();
    EXPECT_EQ(affiche, (std::vector<bool>{true}));
    cadre->Hide();
    forme.Hide();
    forme.Show();
    EXPECT_EQ(affiche, (std::vector<bool>{true, false}))
        << "hidden itself: the form's do not reach it";
    cadre->Show();
    forme.Hide();
    EXPECT_EQ(affiche, (std::vector<bool>{true, false, true, false}));
}

TEST(Cadre, LaLegendeSeDessineAuCentreEtDisparaitVide) {
    CadreAffiche c;
    c.Cadre->SetShowCaption(u"Écran");
    c.Cadre->PeindreSurface();
    const TRect r = c.Cadre->RectCaption();
    ASSERT_GT(r.Largeur(), 0);
    const TRect client = c.Cadre->ClientRect();
    // Twice the centre is compared, Left + Right against the client's right edge, which avoids
    // halving. The difference of 1 allows for an odd pixel that cannot be shared between both
    // sides.
    EXPECT_LE(std::abs((r.Left + r.Right) - client.Right), 1) << "centred horizontally";
    EXPECT_LE(std::abs((r.Top + r.Bottom) - client.Bottom), 1) << "centred vertically";
    c.Cadre->SetShowCaptionHAlign(taLeftJustify);
    c.Cadre->PeindreSurface();
    EXPECT_EQ(c.Cadre->RectCaption().Left, 2) << "2 pixels kept on the left";
    c.Cadre->SetShowCaption(u"");
    c.Cadre->PeindreSurface();
    EXPECT_EQ(c.Cadre->RectCaption(), TRect{});
}

TEST(Cadre, LaMoletteNeDefileQueSiDemandeEtBarreVisible) {
    CadreAffiche c;
    // The wheel's delta travels in the high word of WParam, negative towards the user. One notch
    // of -120 takes the position from 0 to 120; a result of 1 means the frame consumed the
    // message.
    auto molette = [&](int ADelta) {
        return c.Cadre->Perform(WM_MOUSEWHEEL, MakeWParam(0, ADelta), 0);
    };
    c.Cadre->VertScrollBar().SetRange(1000);
    c.Cadre->Realign();
    ASSERT_TRUE(c.Cadre->VertScrollBar().IsScrollBarVisible());
    EXPECT_EQ(molette(-120), 0) << "without DefilementMolette the wheel is left alone";
    EXPECT_EQ(c.Cadre->VertScrollBar().Position(), 0);
    c.Cadre->DefilementMolette = true;
    EXPECT_EQ(molette(-120), 1);
    EXPECT_EQ(c.Cadre->VertScrollBar().Position(), 120);
    EXPECT_EQ(molette(120), 1);
    EXPECT_EQ(c.Cadre->VertScrollBar().Position(), 0);
    // DefilementMolette stays on, so the missing bar is the one reason left for refusing the
    // wheel.
    c.Cadre->VertScrollBar().SetRange(0);
    c.Cadre->Realign();
    EXPECT_FALSE(c.Cadre->VertScrollBar().IsScrollBarVisible());
    EXPECT_EQ(molette(-120), 0) << "no visible bar: the wheel is not consumed";
}

TEST(Cadre, LesBarresSuiventLeContenu) {
    CadreAffiche c;
    // 150 fits in the frame's width of 200, so no bar; 500 does not.
    c.Cadre->HorzScrollBar().SetRange(150);
    c.Cadre->Realign();
    EXPECT_FALSE(c.Cadre->HorzScrollBar().Visible());
    c.Cadre->HorzScrollBar().SetRange(500);
    c.Cadre->Realign();
    EXPECT_TRUE(c.Cadre->HorzScrollBar().Visible());
}

TEST(Cadre, LEvenementDeDefilementPeutChangerLaPosition) {
    CadreAffiche c;
    c.Cadre->VertScrollBar().SetRange(1000);
    // The position comes by reference: the message carries 300 in its high word, the handler
    // writes 50, and 50 is what the bar takes.
    c.Cadre->OnDefilementVertical = [](TControl*, std::uint16_t ACode, int& APosition) {
        EXPECT_EQ(ACode, SB_THUMBPOSITION);
        APosition = 50;
    };
    c.Cadre->Perform(WM_VSCROLL, SB_THUMBPOSITION | (WPARAM{300} << 16), 0);
    EXPECT_EQ(c.Cadre->VertScrollBar().Position(), 50);
}

TEST(Cadre, LEvenementDeDefilementVoitEtDonneDesPositionsEntieres) {
    CadreAffiche c;
    c.Cadre->VertScrollBar().SetRange(200000);
    c.Cadre->Realign();
    const int fin = c.Cadre->VertScrollBar().PositionMax();
    QScrollBar* barre = nullptr;
    // The widget holds bars of both directions, so the vertical one is picked by its orientation.
    for (QScrollBar* b : c.Cadre->Widget()->findChildren<QScrollBar*>())
        if (b->orientation() == Qt::Vertical) barre = b;
    ASSERT_NE(barre, nullptr);
    std::vector<int> vues;
    int ajout = 0;
    c.Cadre->OnDefilementVertical = [&](TControl*, std::uint16_t, int& APosition) {
        vues.push_back(APosition);
        APosition += ajout;
    };
    struct Cas {
        int Tiree, Ajout, Attendue;
    };
    // The third case asks for 160000 + 65536 = 225536, beyond the range; both numbers leave 28928
    // in their low 16 bits, so comparing those alone would see no change.
    const Cas cas[] = {
        {100000, 0, 100000},      // 34464 in 16 bits
        {150000, 10, 150010},     // moved on by the event, past 16 bits
        {160000, 65536, fin},     // same low 16 bits, clamped to the end
        {120000, -119000, 1000},  // back below 65536
        {130000, -200000, 0},     // clamped to the start
    };
    for (const auto& essai : cas) {
        SCOPED_TRACE(essai.Tiree);
        vues.clear();
        ajout = essai.Ajout;
        // QScrollBar signals only a real change. Each dragged value differs from where the
        // previous case left the bar, for instance 130000 after 1000, so the event comes every
        // time.
        barre->setValue(essai.Tiree);
        // One call per drag: writing the corrected position back into the bar must not raise the
        // event again.
        ASSERT_EQ(vues.size(), 1u);
        EXPECT_EQ(vues[0], essai.Tiree);
        EXPECT_EQ(c.Cadre->VertScrollBar().Position(), essai.Attendue);
        EXPECT_EQ(barre->value(), essai.Attendue);
    }
}

}  // namespace
}  // namespace vx
