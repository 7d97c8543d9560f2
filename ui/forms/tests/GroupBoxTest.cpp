/*
 * Exercises two group boxes on forms built in each test: the usable area left inside the frame and
 * caption, the height that follows a wanted or actual content, the way disabling a box reaches
 * what it holds, and the variant whose caption, tag and checked state go through a check box.
 * Controls are created with new, handed the form and never deleted here, so the form must outlive
 * every use of them. Nearly everything is checked on geometry and properties without showing a
 * window; the frame-line test alone shows its form, pumps events and reads pixels.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "foundation/text/Utf.h"
#include "testing/PompeQt.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/forms/conteneurs/CheckBoxGroupBox.h"
#include "ui/forms/conteneurs/GroupBox.h"
#include "ui/window/Couleurs.h"
#include "ui/window/Dpi.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Panneau.h"

namespace vx {
namespace {

TEST(GroupBox, AjusterHauteurContenuRendLaZoneUtileExacte) {
    struct TCas {
        TAlign Align;
        int Hauteur;
        bool Ajuste;
    };
    // With alClient, alLeft and alRight the parent dictates the height, so the call must leave the
    // bounds alone. With the other alignments the height is the box's own and may follow the
    // content.
    for (const TCas& c : {TCas{alTop, 80, true}, TCas{alTop, 20, true}, TCas{alNone, 150, true},
                          TCas{alBottom, 60, true}, TCas{alClient, 80, false},
                          TCas{alLeft, 80, false}, TCas{alRight, 80, false}}) {
        TForm forme(nullptr);
        forme.SetBounds(0, 0, 400, 300);
        auto* boite = new TVXGroupBox(&forme);
        boite->SetParent(&forme);
        boite->SetCaption(u"Connexion");
        boite->SetBounds(10, 12, 200, 100);
        boite->SetAlign(c.Align);
        // Taken after SetAlign, because aligning may already have moved or widened the box. The
        // comparisons below then measure the effect of AjusterHauteurContenu alone.
        const TRect avant = boite->BoundsRect();
        boite->AjusterHauteurContenu(c.Hauteur);
        if (c.Ajuste) {
            EXPECT_EQ(boite->GetClientRectAtypique().Hauteur(), c.Hauteur) << int(c.Align);
            EXPECT_EQ(boite->Left(), avant.Left) << int(c.Align);
            EXPECT_EQ(boite->Width(), avant.Largeur()) << int(c.Align);
            // A bottom-aligned box stays against the lower edge of its parent, so a new height
            // moves its top.
            if (c.Align != alBottom) {
                EXPECT_EQ(boite->Top(), avant.Top) << int(c.Align);
            }
        } else {
            EXPECT_EQ(boite->BoundsRect(), avant) << int(c.Align);
        }
    }
}

TEST(GroupBox, UneBoiteSansTitreRendLaLigneDuTitre) {
    TForm forme(nullptr);
    auto* titree = new TVXGroupBox(&forme);
    titree->SetCaption(u"Options");
    auto* muette = new TVXGroupBox(&forme);
    // Neither box is given bounds, so both keep the same default size and their areas can be
    // compared edge by edge. The caption may only cost height at the top.
    const TRect a = titree->GetClientRectAtypique();
    const TRect b = muette->GetClientRectAtypique();
    EXPECT_EQ(a.Top - b.Top, titree->HauteurLigne());
    EXPECT_EQ(b.Top, 2 + 5) << "the frame's two pixels and the padding";
    EXPECT_EQ(a.Left, b.Left);
    EXPECT_EQ(a.Bottom, b.Bottom);
}

// The top line of the frame shows above the usable area, with or without a
// caption and at any resolution: content that fills the area (a panel
// aligned client, as the screens do) must not paint over it.
TEST(GroupBox, LaLigneDuHautDuCadreResteAuDessusDuContenu) {
    struct Cas {
        int Dpi;
        const char16_t* Titre;
    };
    // The resolution is a setting shared beyond this test, so it is read before the loop changes
    // it and put back after the last case.
    const int dpiAvant = DpiDefini();
    for (const Cas& c : {Cas{96, u""}, Cas{192, u""}, Cas{96, u"Options"}, Cas{192, u"Options"}}) {
        SCOPED_TRACE(testing::Message()
                     << c.Dpi << " DPI, caption \"" << Utf16VersUtf8(c.Titre) << "\"");
        // The form takes the resolution when its window is made.
        DefinirDpi(c.Dpi);
        TForm forme(nullptr);
        forme.SetBounds(0, 0, 400, 300);
        auto* boite = new TVXGroupBox(&forme);
        boite->SetParent(&forme);
        boite->SetCaption(c.Titre);
        boite->SetBounds(10, 10, 300, 150);
        auto* contenu = new TVXSkinPanel(boite);
        contenu->SetParent(boite);
        contenu->SetAlign(alClient);
        forme.Show();
        tests::Pomper();
        ASSERT_EQ(boite->CurrentPPI(), c.Dpi);
        const int haut = boite->GetClientRectAtypique().Top;
        // The panel must start exactly where the usable area does; otherwise the rows searched
        // below would not be the ones left free above the content.
        ASSERT_EQ(contenu->Top(), haut);

        // The grab renders the box together with its children, so a panel painting over the frame
        // would show in the image.
        const QImage image = boite->Widget()->grab().toImage();
        const QRgb ombre = CouleurVersQRgb(ColorToRGB(clBtnShadow));
        // If the background had the shadow colour, any blank row would pass for a frame line.
        ASSERT_NE(CouleurVersQRgb(ColorToRGB(boite->Color())), ombre);
        // A row above the content in the frame's colour across the middle
        // half of the box (clear of the caption).
        int ligne = -1;
        // Stops at the first row whose middle columns all have the shadow colour. For an image 300
        // pixels wide these are columns 75 to 224. One different pixel rejects the row, and ligne
        // stays -1 if no row qualifies.
        for (int y = 0; y < haut && ligne < 0; ++y) {
            bool pleine = true;
            for (int x = image.width() / 4; x < 3 * image.width() / 4 && pleine; ++x)
                pleine = image.pixel(x, y) == ombre;
            if (pleine) ligne = y;
        }
        EXPECT_GE(ligne, 0) << "no frame line above y = " << haut;
        forme.Hide();
    }
    DefinirDpi(dpiAvant);
}

TEST(GroupBox, AjusterHauteurAuContenuPrendLaHauteurDesBandes) {
    TForm forme(nullptr);
    forme.SetBounds(0, 0, 400, 400);
    auto* boite = new TVXGroupBox(&forme);
    boite->SetParent(&forme);
    boite->SetCaption(u"Adresse");
    boite->SetAlign(alTop);
    for (int hauteur : {20, 30, 40}) {
        auto* bande = new TPanel(&forme);
        bande->SetHeight(hauteur);
        bande->SetTop(1000);  // each below the former
        bande->SetParent(boite);
        bande->SetAlign(alTop);
    }
    // The bands stacked from the top need 20 + 30 + 40 = 90 pixels, which must become the usable
    // height; the frame and the caption line come on top of that.
    boite->AjusterHauteurAuContenu();
    EXPECT_EQ(boite->GetClientRectAtypique().Hauteur(), 90);
    const TControl* derniere = boite->Controls(2);
    EXPECT_EQ(derniere->Top() + derniere->Height(), boite->GetClientRectAtypique().Bottom)
        << "the last band ends where the usable area does";
}

// A box → plain panel → edit, and a skinned panel that relays → edit.
struct ArbreBoite {
    // Declared first because members are initialised in declaration order and each control below
    // takes the address of the form. That argument is separate from the parent, which the
    // constructor sets to build the nesting.
    TForm Forme{nullptr};
    TVXGroupBox* Boite = new TVXGroupBox(&Forme);
    TPanel* Simple = new TPanel(&Forme);
    TEdit* Edition = new TEdit(&Forme);
    TVXSkinPanel* Relais = new TVXSkinPanel(&Forme);
    TEdit* DansRelais = new TEdit(&Forme);
    ArbreBoite() {
        Boite->SetParent(&Forme);
        Simple->SetParent(Boite);
        Edition->SetParent(Simple);
        Relais->SetParent(Boite);
        DansRelais->SetParent(Relais);
    }
};

TEST(GroupBox, DesactiverLaBoiteDesactiveSonContenuSaufDansLesRelais) {
    ArbreBoite a;
    ASSERT_TRUE(a.Boite->GestionActivation());
    int activations = 0;
    a.Boite->SetSurActivation([&](TControl* ASender) {
        EXPECT_EQ(ASender, a.Boite);
        ++activations;
    });
    a.Boite->SetEnabled(false);
    EXPECT_FALSE(a.Simple->Enabled());
    EXPECT_FALSE(a.Edition->Enabled()) << "walked into plain containers";
    EXPECT_FALSE(a.Relais->Enabled());
    EXPECT_TRUE(a.DansRelais->Enabled()) << "a relaying container handles its own content";
    // Enabling walks the same way down again, through the plain panel to its edit. The handler
    // count read afterwards covers one disabling and one enabling, so only one of the two switches
    // calls it.
    a.Boite->SetEnabled(true);
    EXPECT_TRUE(a.Edition->Enabled());
    EXPECT_EQ(activations, 1);
}

TEST(GroupBox, SansGestionActivationSeuleLaBoiteChange) {
    ArbreBoite a;
    // Without this management the box changes its own state only: the children keep theirs and the
    // handler stays silent in both directions.
    a.Boite->SetGestionActivation(false);
    int activations = 0;
    a.Boite->SetSurActivation([&](TControl*) { ++activations; });
    a.Boite->SetEnabled(false);
    EXPECT_FALSE(a.Boite->Enabled());
    EXPECT_TRUE(a.Simple->Enabled());
    EXPECT_TRUE(a.Edition->Enabled());
    a.Boite->SetEnabled(true);
    EXPECT_EQ(activations, 0);
}

// Check-box group box.

TEST(CheckBoxGroupBox, LaCaseTientLeTitreEtLeCadreAutantDEspaces) {
    TForm forme(nullptr);
    forme.SetBounds(0, 0, 500, 300);
    auto* boite = new TVXCheckBoxGroupBox(&forme);
    boite->SetParent(&forme);
    boite->SetBounds(0, 0, 400, 120);
    EXPECT_EQ(boite->CheckBox()->Left(), 0);
    EXPECT_EQ(boite->CheckBox()->Top(), 0);
    for (const char16_t* titre :
         {u"Proxy", u"Utiliser un serveur mandataire pour les connexions", u""}) {
        boite->SetCaption(titre);
        EXPECT_EQ(boite->Caption(), titre);
        // Integer division gives the spaces that fit in the check box's width: a box 62 pixels
        // wide with 4-pixel spaces gives 15. An empty title follows the same rule.
        const int espaces = boite->CheckBox()->Width() / boite->LargeurTexte(u" ");
        // The qualified call reads the caption held by the base class, which is the run of blanks,
        // whereas Caption() on the box gives the title back.
        EXPECT_EQ(boite->TControl::Caption(), String(static_cast<std::size_t>(espaces), u' '))
            << Utf16VersUtf8(titre);
    }
}

TEST(CheckBoxGroupBox, CBCheckedDeclencheOnCBClickMaisPasSansEvenement) {
    TForm forme(nullptr);
    auto* boite = new TVXCheckBoxGroupBox(&forme);
    boite->SetParent(&forme);
    int clics = 0;
    boite->SetOnCBClick([&](TControl*) { ++clics; });
    boite->SetCBChecked(true);
    EXPECT_TRUE(boite->CBChecked());
    EXPECT_EQ(clics, 1);
    boite->SetCBCheckedSansEvenement(false);
    EXPECT_FALSE(boite->CBChecked());
    // Leaves the box checked, so that SetCBState(cbUnchecked) below is a real change and can raise
    // the count to 2.
    boite->SetCBCheckedSansEvenement(true);
    EXPECT_TRUE(boite->CBChecked());
    EXPECT_EQ(clics, 1) << "without event, nothing fired";
    EXPECT_TRUE(boite->OnCBClick()) << "the handler is still there afterwards";
    boite->SetCBState(cbUnchecked);
    EXPECT_EQ(clics, 2);
}

TEST(CheckBoxGroupBox, LeTagEtLActivationDeLaCase) {
    TForm forme(nullptr);
    auto* boite = new TVXCheckBoxGroupBox(&forme);
    boite->SetTag(42);
    EXPECT_EQ(boite->Tag, 42);
    EXPECT_EQ(boite->CheckBox()->Tag, 42);
    // Only the inner check box is disabled; the group box itself must stay enabled, unlike with
    // SetEnabled.
    boite->SetCBEnabled(false);
    EXPECT_FALSE(boite->CheckBox()->Enabled());
    EXPECT_TRUE(boite->Enabled()) << "the box keeps its state";
    EXPECT_FALSE(boite->CBAllowGrayed());
    boite->SetCBAllowGrayed(true);
    EXPECT_TRUE(boite->CheckBox()->AllowGrayed);
}

}  // namespace
}  // namespace vx
