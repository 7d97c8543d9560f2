// The skinned scroll bar: a scroll's beginning and end for a thumb drag
// and for line steps ended by the 250 ms timer, the veto of a change, and
// the order in which DefinirParametres sets range and page.

#include <gtest/gtest.h>

#include <QScrollBar>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls/barres/VXScrollBar.h"
#include "ui/controls/tests/EcranEssai.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/messages/Minuteries.h"

namespace vx {
namespace {

class BarreDefilementSkin : public ::testing::Test {
protected:
    BarreDefilementSkin() {
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 300, 100);
        B = new TVXScrollBar(Forme.get());
        B->SetParent(Forme.get());
        B->SetBounds(10, 10, 200, 17);
        B->OnBeginScroll = [this](TControl*) { Journal.push_back("debut"); };
        B->OnEndScroll = [this](TControl*) { Journal.push_back("fin"); };
        B->OnScroll = [this](TControl*, TScrollCode ACode, int&) {
            Journal.push_back("code" + std::to_string(ACode));
        };
        B->OnChange = [this](TControl*) { ++Changements; };
        Forme->Show();
        tests::Pomper();
    }
    ~BarreDefilementSkin() override { Forme.reset(); }
    std::uint32_t Minuterie() { return PeriodeMinuterie(B->Handle(), 1); }
    static std::string Code(TScrollCode ACode) { return "code" + std::to_string(ACode); }

    tests::TEcranEssai Ecran;
    std::unique_ptr<TForm> Forme;
    TVXScrollBar* B = nullptr;
    std::vector<std::string> Journal;
    int Changements = 0;
};

TEST_F(BarreDefilementSkin, LeCurseurTireCommenceUneFoisEtFinitAuRelachement) {
    for (const TScrollCode fin : {scPosition, scEndScroll}) {
        Journal.clear();
        B->Defiler(scTrack, 10);
        B->Defiler(scTrack, 20);
        B->Defiler(scTrack, 30);
        EXPECT_TRUE(B->DefilementEnCours());
        B->Defiler(fin, 30);
        const std::vector<std::string> attendu{"debut",       Code(scTrack), Code(scTrack),
                                               Code(scTrack), "fin",         Code(fin)};
        EXPECT_EQ(Journal, attendu) << "ended by " << fin;
        EXPECT_FALSE(B->DefilementEnCours());
        // The end code that follows finds no scroll left to end.
        B->Defiler(scEndScroll, 30);
        EXPECT_EQ(Journal.back(), Code(scEndScroll));
        EXPECT_EQ(std::count(Journal.begin(), Journal.end(), "fin"), 1);
    }
    EXPECT_EQ(B->Position(), 30);
}

TEST_F(BarreDefilementSkin, LesPasFinissentApresLeDelaiDeLaMinuterie) {
    B->Defiler(scLineDown, 1);
    EXPECT_EQ(Minuterie(), 250u);
    B->Defiler(scLineDown, 2);
    B->Defiler(scPageDown, 12);
    const std::vector<std::string> attendu{"debut", Code(scLineDown), Code(scLineDown),
                                           Code(scPageDown)};
    EXPECT_EQ(Journal, attendu);
    EXPECT_EQ(Minuterie(), 250u);
    // The timer's expiry ends the scroll and stops the timer.
    EXPECT_EQ(B->Perform(WM_TIMER, TVXScrollBar::kTimerDefilement, 0), 0);
    EXPECT_EQ(Journal.back(), "fin");
    EXPECT_FALSE(B->DefilementEnCours());
    EXPECT_EQ(Minuterie(), 0u);
    // A late expiry ends nothing more.
    B->Perform(WM_TIMER, TVXScrollBar::kTimerDefilement, 0);
    EXPECT_EQ(std::count(Journal.begin(), Journal.end(), "fin"), 1);
}

TEST_F(BarreDefilementSkin, LaFinDuDefilementArreteLaMinuterie) {
    B->Defiler(scLineDown, 1);
    B->Defiler(scEndScroll, 1);
    EXPECT_EQ(Journal.back(), Code(scEndScroll));
    EXPECT_EQ(Minuterie(), 0u);
}

TEST_F(BarreDefilementSkin, UnRefusAvantLeChangementBloqueOnChange) {
    bool accepter = false;
    int demandes = 0;
    B->OnBeforeChange = [&](TControl* ASender, bool& AAccept) {
        EXPECT_EQ(ASender, B);
        EXPECT_TRUE(AAccept);
        ++demandes;
        AAccept = accepter;
    };
    B->SetPosition(40);
    B->Defiler(scLineDown, 1);
    EXPECT_EQ(demandes, 2);
    EXPECT_EQ(Changements, 0);
    EXPECT_EQ(B->Position(), 0);
    EXPECT_EQ(static_cast<QScrollBar*>(B->Widget())->value(), 0);
    accepter = true;
    B->SetPosition(40);
    EXPECT_EQ(Changements, 1);
    EXPECT_EQ(B->Position(), 40);
}

TEST_F(BarreDefilementSkin, DefinirParametresSetLesValeursDansLOrdreAccepte) {
    B->SetPageSize(50);
    ASSERT_EQ(B->PageSize(), 50);
    // A Max below the page in place: the page goes first.
    B->DefinirParametres(0, 20, 5, 10);
    EXPECT_EQ(B->Min(), 0);
    EXPECT_EQ(B->Max(), 20);
    EXPECT_EQ(B->Position(), 5);
    EXPECT_EQ(B->PageSize(), 10);
    // A page that does not fit under the new Max is not taken.
    B->DefinirParametres(0, 5, 2, 10);
    EXPECT_EQ(B->Max(), 5);
    EXPECT_EQ(B->PageSize(), 0);
    EXPECT_EQ(B->Position(), 2);
}

}  // namespace
}  // namespace vx
