// The drawn zones and group buttons painted for real on a bitmap: the
// three display modes of the zones and a group with checked buttons, one
// with a count. The picture is saved for review as
// <build>/ui/controls/sorties/ZonesEtGroupes.png.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "foundation/objects/Possede.h"
#include "ui/controls/dessines/DrawGroupButtons.h"
#include "ui/controls/dessines/DrawZoneRects.h"
#include "ui/drawing/couleurs/Couleur.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/window/Bitmap.h"
#include "ui/window/FacesPolice.h"

namespace vx {
namespace {

using Zones = TDrawZoneRects;
using Groupe = TDrawGroupButtons;

class ZonesEtGroupesPixels : public ::testing::Test {
protected:
    ZonesEtGroupesPixels() : Image(420, 150) {
        Image.Canvas().Brush.Color = clWhite;
        Image.Canvas().FillRect({0, 0, 420, 150});
    }

    Possede<Zones> NouvellesZones(const std::vector<TColor>& ACouleurs, int AMode) {
        auto z = CreerPossede<Zones>(nullptr, &Image.Canvas(), nullptr, false, crHandPoint);
        for (TColor c : ACouleurs) {
            Zones::TZoneRect zone;
            zone.FColor = c;
            zone.FValue = 1;
            z->FZones.push_back(zone);
        }
        z->FModeAffichage = AMode;
        z->FAfficherNumeros = true;
        return z;
    }
    static void Montrer(TDrawControl& AControle, int X, int Y, int AWidth) {
        AControle.SetWidth(AWidth);
        AControle.SetVisible(true);
        AControle.SetPosition({X, Y});
    }
    TColor Pixel(int X, int Y) { return CouleurDepuisQRgb(Image.Image().pixel(X, Y)); }
    // The pixels of R, its edges left out, that differ from AFond.
    int Encre(const TRect& R, TColor AFond) {
        int n = 0;
        for (int y = R.Top + 1; y < R.Bottom - 1; ++y)
            for (int x = R.Left + 1; x < R.Right - 1; ++x)
                if (Pixel(x, y) != AFond) ++n;
        return n;
    }

    TBitmap Image;
};

TEST_F(ZonesEtGroupesPixels, TroisModesEtUnGroupe) {
    ASSERT_TRUE(InscrirePolicesSubstitution());

    // A proportional bar: 25 %, 25 %, 50 %, neighbours sharing a border.
    auto barre = NouvellesZones({clYellow, clLime, clNavy}, Zones::kModeProportionnel);
    barre->FZones[2].FValue = 2;
    Montrer(*barre, 10, 10, 400);
    // Cells as wide as a reference text, a pixel apart.
    auto cellules = NouvellesZones({clAqua, clAqua, clAqua}, Zones::kModeLargeurTexte);
    cellules->FTexteReference = u"Mercredi";
    Montrer(*cellules, 10, 40, 400);
    // Seven days, the sixth a holiday, the third and fourth selected.
    auto jours = NouvellesZones(std::vector<TColor>(7, clNone), Zones::kModeCellulesEgales);
    for (int i = 0; i < 7; ++i) {
        // Without values: the days' numbers, not percentages.
        jours->FZones[i].FValue = 0;
        jours->FZones[i].FNumeroAffiche = 12 + i;
    }
    jours->FZones[5].FStates.Inclure(Zones::zsFerie);
    jours->FZones[2].FStates.Inclure(Zones::zsSelected);
    jours->FZones[3].FStates.Inclure(Zones::zsSelected);
    jours->FCouleurPaire = jours->FCouleurImpaire = clTeal;
    jours->FCouleurFerie = clSilver;
    jours->FZones[2].FColor = jours->FZones[3].FColor = TColor(0);
    Montrer(*jours, 10, 70, 280);
    // A group: checked, checked with a count, unchecked.
    auto groupe = CreerPossede<Groupe>(nullptr, &Image.Canvas(), nullptr, false, crHandPoint);
    for (const char16_t* c : {u"Matin", u"Midi", u"Soir"}) {
        Groupe::TGroupButton b;
        b.FCaption = c;
        groupe->FBoutons.push_back(b);
    }
    groupe->FModeSelection = Groupe::kIndependants;
    groupe->FBoutons[0].FActiveClr = Groupe::clrRed;
    groupe->FBoutons[1].FActiveClr = Groupe::clrGreen;
    groupe->FBoutons[1].FCompteurMulti = 3;
    groupe->SetChecked(0, true);
    groupe->SetChecked(1, true);
    Montrer(*groupe, 10, 105, 300);

    const QImage& image = Image.Image();
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    QDir().mkpath(dossier);
    EXPECT_TRUE(image.save(dossier + "/ZonesEtGroupes.png"));

    const TColor bord = CouleursNeutres[8];
    // The bar: each share in its colour, the shared border in the border
    // colour, a percentage written in each.
    const auto& z = barre->FZones;
    EXPECT_EQ(z[0].FRect.Right - 1, z[1].FRect.Left);
    EXPECT_EQ(z[2].FRect.Right, 410) << "400 wide, all shares used";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Pixel(z[i].FRect.Left + 2, z[i].FRect.Top + 2), z[i].FColor) << i;
        EXPECT_GT(Encre(z[i].FRect, z[i].FColor), 10) << "its percentage, zone " << i;
    }
    EXPECT_EQ(Pixel(z[1].FRect.Left, z[1].FRect.Top + 5), bord);
    EXPECT_EQ(barre->FZones[2].FNumCaption, u"50%");

    // The cells: the gap between two shows the background; no numbers.
    const auto& c = cellules->FZones;
    ASSERT_GT(c[0].FRect.Largeur(), 30);
    EXPECT_EQ(c[1].FRect.Left, c[0].FRect.Right + 1);
    EXPECT_EQ(Pixel(c[0].FRect.Right, c[0].FRect.Top + 5), VXJeuxCouleurs::CouleurFond());
    EXPECT_EQ(Encre(c[0].FRect, clAqua), 0) << "mode 1 shows no number";

    // The days: unselected in the neutral grey, selected in the colour, the
    // holiday in its colour with a dark red "F".
    const auto& j = jours->FZones;
    EXPECT_EQ(Pixel(j[0].FRect.Left + 2, j[0].FRect.Top + 2), CouleursNeutres[7]);
    EXPECT_EQ(Pixel(j[2].FRect.Left + 2, j[2].FRect.Top + 2), clTeal);
    EXPECT_EQ(Pixel(j[5].FRect.Left + 2, j[5].FRect.Top + 2), clSilver);
    int rouges = 0;
    for (int y = j[5].FRect.Top + 1; y < j[5].FRect.Bottom - 1; ++y)
        for (int x = j[5].FRect.Left + 1; x < j[5].FRect.Right - 1; ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > qGreen(p) + 40 && qRed(p) > qBlue(p) + 40) ++rouges;
        }
    EXPECT_GT(rouges, 5) << "the holiday's F";
    EXPECT_EQ(j[0].FNumCaption, u"12");
    EXPECT_GT(Encre(j[0].FRect, CouleursNeutres[7]), 5) << "the day's number";

    // The group: filled with the colour, pastel with a count, the
    // unchecked one in the normal look; the count at the right.
    const auto& b = groupe->FBoutons;
    EXPECT_EQ(Pixel(b[0].FRect.Left + 3, b[0].FRect.Top + 3), TColor(0x4F49EF));
    const TColor pastel = CouleurPastel(TColor(0x478C20));
    EXPECT_EQ(Pixel(b[1].FRect.Left + 3, b[1].FRect.Top + 3), pastel);
    const TColor normal = Pixel(b[2].FRect.Left + 3, b[2].FRect.Top + 3);
    EXPECT_NE(normal, TColor(0x4F49EF));
    EXPECT_NE(normal, pastel);
    const TRect texte = b[1].FDrawTextRect;
    const TRect droite{texte.Right - 14, texte.Top, texte.Right, texte.Bottom};
    EXPECT_GT(Encre(droite, pastel), 5) << "the count at the right";
    EXPECT_GT(Encre(b[2].FRect, normal), 10) << "the caption of the unchecked one";
}

}  // namespace
}  // namespace vx
