// The base of the hosts that stand before another: each drawing call is
// described once (its box and what stands out of it), and what passes
// reaches the host behind moved up by the distance given.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/html/HoteCanvas.h"
#include "ui/html/HoteFiltre.h"

namespace vx {
namespace {

// Notes what each call is described as; refuses what the test says.
class TFiltreNote : public THoteFiltre {
public:
    TFiltreNote(IHoteHtml& AHote, int ADecalage) : THoteFiltre(AHote, ADecalage) {}
    std::vector<TEncreHtml> Vus;
    int SansBorne = 0;
    bool Accepter = true;

protected:
    bool Passer(const TEncreHtml& AEncre) override {
        Vus.push_back(AEncre);
        return Accepter;
    }
    void PasserSansBorne() override { ++SansBorne; }
};

struct Cas {
    const char* Nom;
    std::function<void(IHoteHtml&)> Appel;
    TRect Boite;
    TypeEncreHtml Genre;
    // What the host behind draws, 5 pixels higher.
    std::string Dessin;
};

const TPlumeHtml kPlume{clBlack, 3, psSolid};
const TPoliceHtml kPolice;

TEST(HoteFiltre, ChaqueDessinEstDecritUneFoisEtPasseDecale) {
    const Cas cas[] = {
        {"Remplir",
         [](IHoteHtml& H) {
             H.RemplirRect({10, 20, 30, 40}, clRed);
         },
         {10, 20, 30, 40},
         ehRemplissage,
         "Remplir(10,15,30,35)"},
        {"Cadre",
         [](IHoteHtml& H) {
             H.Cadre({10, 20, 30, 40}, clRed);
         },
         {10, 20, 30, 40},
         ehFigure,
         "Cadre(10,15,30,35)"},
        {"Rectangle",
         [](IHoteHtml& H) {
             H.Rectangle({10, 20, 30, 40}, kPlume, clNone);
         },
         {10, 20, 30, 40},
         ehPlume,
         "Rectangle(10,15,30,35)"},
        // A line's box runs from its least to its greatest ends, both drawn.
        {"Ligne",
         [](IHoteHtml& H) {
             H.Ligne({30, 40}, {10, 20}, kPlume, false);
         },
         {10, 20, 31, 41},
         ehPlume,
         "Ligne(30,35,10,15)"},
        {"Marque",
         [](IHoteHtml& H) { H.Marque(50, 60, 4, mhTiret, clRed, clRed); },
         {46, 56, 55, 65},
         ehFigure,
         "Tiret(50,55,4)"},
        {"Triangle",
         [](IHoteHtml& H) { H.TriangleBas(50, 60, 4, clRed); },
         {46, 56, 55, 65},
         ehFigure,
         "TriangleBas(50,55,4)"},
        {"Glyphe",
         [](IHoteHtml& H) {
             H.DessinerGlyphe({10, 20, 12, 40}, {}, clNone);
         },
         {10, 20, 12, 40},
         ehGlyphe,
         "Glyphe(10,15,12,35)"},
        {"Chip",
         [](IHoteHtml& H) {
             H.DessinerChip({10, 20, 30, 40}, u"a", clRed, clNone, kPolice, clBlack);
         },
         {10, 20, 30, 40},
         ehTexte,
         "Chip(10,15,30,35)"},
    };
    for (const Cas& c : cas) {
        for (const bool accepter : {true, false}) {
            THoteMetriquesFixes derriere;
            TFiltreNote filtre(derriere, 5);
            filtre.Accepter = accepter;
            c.Appel(filtre);
            ASSERT_EQ(filtre.Vus.size(), 1u) << c.Nom;
            EXPECT_EQ(filtre.Vus[0].Boite, c.Boite) << c.Nom;
            EXPECT_EQ(filtre.Vus[0].Genre, c.Genre) << c.Nom;
            if (c.Genre == ehPlume) EXPECT_EQ(filtre.Vus[0].Plume, &kPlume) << c.Nom;
            if (!accepter) {
                EXPECT_TRUE(derriere.FDessins.empty()) << c.Nom;
                continue;
            }
            ASSERT_EQ(derriere.FDessins.size(), 1u) << c.Nom;
            EXPECT_EQ(derriere.FDessins[0].rfind(c.Dessin, 0), 0u)
                << c.Nom << ": " << derriere.FDessins[0];
        }
    }
}

// A text drawn whole may reach past its rect: its text and font go with it
// so that it can be measured; a text cut with an ellipsis keeps within.
TEST(HoteFiltre, UnTexteEntierSeDonneAMesurer) {
    THoteMetriquesFixes derriere;
    TFiltreNote filtre(derriere, 0);
    filtre.DessinerTexte({0, 0, 5, 10}, u"mot", kPolice, clBlack, false);
    filtre.DessinerTexte({0, 0, 5, 10}, u"mot", kPolice, clBlack, true);
    ASSERT_EQ(filtre.Vus.size(), 2u);
    EXPECT_EQ(filtre.Vus[0].Police, &kPolice);
    EXPECT_EQ(filtre.Vus[0].Texte, u"mot");
    EXPECT_EQ(filtre.Vus[1].Police, nullptr);
    EXPECT_EQ(derriere.FDessins.size(), 2u);
}

// A button's face gives the colour its caption is written in: the host
// behind is asked even for a face that does not pass, over nothing. A
// turned text has no box and always passes.
TEST(HoteFiltre, UneFaceRefuseeDonneSaCouleurEtUnTexteTourneToujoursPasse) {
    THoteMetriquesFixes derriere;
    TFiltreNote filtre(derriere, 5);
    filtre.Accepter = false;
    EXPECT_EQ(filtre.FaceBouton({10, 20, 30, 40}, 2, false), clWhite);
    ASSERT_EQ(derriere.FDessins.size(), 1u);
    EXPECT_EQ(derriere.FDessins[0].rfind("Bouton(0,0,0,0)", 0), 0u) << derriere.FDessins[0];
    filtre.DessinerTexteTourne({10, 20}, u"a", kPolice, clBlack, 90);
    EXPECT_EQ(filtre.SansBorne, 1);
    EXPECT_EQ(derriere.FDessins.size(), 2u);
}

}  // namespace
}  // namespace vx
