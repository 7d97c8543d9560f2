// The scroll-bar band of a list panel: what it is made of, its colour, its
// buttons' ownership, and its bar's events and its resizing reaching the
// band's own operations.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/EvenementsQt.h"
#include "ui/controls/barres/VXScrollBar.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/drawing/tests/ModeSombre.h"
#include "ui/grid/panneau/VXAscenseurListe.h"
#include "ui/grid/tests/GrilleEssai.h"

namespace vx {
namespace {

TEST(AscenseurListe, LaBandeTientSaBarreSaGrilleEtLeGrisMoyen) {
    struct TCas {
        TScrollBarKind Genre;
        bool Sombre;
        TColor Couleur;
    };
    const TCas cas[] = {
        {sbVertical, false, TColor(0xE2E2E2)},
        {sbHorizontal, false, TColor(0xE2E2E2)},
        {sbVertical, true, TColor(0x4B4B4B)},
    };
    tests::ListeEssai essai;
    for (const TCas& c : cas) {
        SCOPED_TRACE(std::to_string(c.Genre) + (c.Sombre ? " dark" : " light"));
        const tests::TModeSombre mode(c.Sombre);
        auto* bande = new TVXAscenseurListe(&essai.Forme, essai.Liste, c.Genre);
        EXPECT_EQ(bande->Owner(), &essai.Forme);
        EXPECT_EQ(bande->Liste(), essai.Liste);
        EXPECT_EQ(bande->Grille(), essai.Grille);
        EXPECT_EQ(bande->Kind(), c.Genre);
        ASSERT_NE(bande->Ascenseur(), nullptr);
        EXPECT_EQ(bande->Ascenseur()->Kind(), c.Genre);
        EXPECT_EQ(bande->Ascenseur()->Parent(), bande);
        EXPECT_TRUE(bande->Boutons().empty());
        EXPECT_EQ(bande->Color(), c.Couleur);
    }
}

class TBoutonEssai : public TVXFlatBoutonImage {
public:
    TBoutonEssai(TComponent* AOwner, bool& ALibere)
        : TVXFlatBoutonImage(AOwner), FLibere(ALibere) {}
    ~TBoutonEssai() override { FLibere = true; }

private:
    bool& FLibere;
};

TEST(AscenseurListe, LaBandeLibereSesBoutons) {
    tests::ListeEssai essai;
    auto* bande = new TVXAscenseurListe(&essai.Forme, essai.Liste, sbVertical);
    bande->SetParent(&essai.Forme);
    bool premier = false, second = false;
    for (bool* libere : {&premier, &second}) {
        auto bouton = std::make_unique<TBoutonEssai>(nullptr, *libere);
        bouton->SetParent(bande);
        bande->Boutons().push_back(std::move(bouton));
    }
    delete bande;
    EXPECT_TRUE(premier);
    EXPECT_TRUE(second);
}

// Notes what reaches the band's operations; the scroll sets the position
// it was given to 7, so that the bar shows whether the handler's answer
// came back.
class TBandeEssai : public TVXAscenseurListe {
public:
    using TVXAscenseurListe::TVXAscenseurListe;
    std::vector<std::string> Journal;

protected:
    void Disposer() override { Journal.push_back("disposer"); }
    void DefilementAscenseur(TScrollCode ACode, int& APosition) override {
        Journal.push_back("defilement " + std::to_string(ACode) + " " + std::to_string(APosition));
        APosition = 7;
    }
    void ToucheAscenseur(WORD& AKey, TShiftState) override {
        Journal.push_back("touche " + std::to_string(AKey));
    }
    void ChangementAscenseur() override {
        Journal.push_back("changement " + std::to_string(Ascenseur()->Position()));
    }
};

TEST(AscenseurListe, LesEvenementsDeLaBarreEtLeRedimensionnementVontALaBande) {
    tests::ListeEssai essai;
    auto* bande = new TBandeEssai(&essai.Forme, essai.Liste, sbVertical);
    bande->SetParent(&essai.Forme);
    bande->Ascenseur()->SetParams(0, 0, 20);
    bande->Journal.clear();

    bande->SetBounds(0, 0, 17, 150);
    EXPECT_EQ(bande->Journal, (std::vector<std::string>{"disposer"}));

    bande->Journal.clear();
    bande->Ascenseur()->Defiler(scLineDown, 3);
    EXPECT_EQ(bande->Journal,
              (std::vector<std::string>{"defilement " + std::to_string(scLineDown) + " 3",
                                        "changement 7"}));
    EXPECT_EQ(bande->Ascenseur()->Position(), 7) << "the band's answer is the bar's position";

    bande->Journal.clear();
    bande->Ascenseur()->HandleNeeded();
    tests::Taper(bande->Ascenseur()->Widget(), Qt::Key_PageDown, {});
    ASSERT_FALSE(bande->Journal.empty());
    EXPECT_EQ(bande->Journal.front(), "touche " + std::to_string(VK_NEXT));

    bande->Journal.clear();
    bande->Ascenseur()->SetParams(12, 0, 20);
    EXPECT_EQ(bande->Journal, (std::vector<std::string>{"changement 12"}));
}

}  // namespace
}  // namespace vx
