// The legal notices: which components each kind of application lists,
// the explanation that goes with their number, the labels that open a page
// and those that do not, and a window that fits its lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "console/dialogues/FicheMentionsLegales.h"
#include "console/tests/DialoguesEssai.h"
#include "foundation/text/Utf.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/window/curseurs/Curseurs.h"

namespace vx::tests {
namespace {

// Checks the legal notices form by filling it with Preparer and reading back the credits and
// labels it built. The kind passed to Preparer picks how many rows of ComposantsMentionsLegales
// are listed, unless a third argument supplies the rows instead. Captions, links and fonts are
// read without showing the form, whereas sizes and positions are read inside Modal, while the
// window is up. The form belongs to the fixture, so a test can call Preparer again on it and must
// then expect the earlier credits to be replaced.
class DialogueMentionsLegales : public TestDialogues {
protected:
    std::unique_ptr<TFicheMentionsLegales> Fiche{CreerVXForm<TFicheMentionsLegales>(nullptr)};
};

// One form serves the six cases in turn, so the counts also prove that Preparer starts afresh:
// kind 1 after kind 0 must give 7 credits, not 34.
TEST_F(DialogueMentionsLegales, LeGenreChoisitLesComposants) {
    struct Cas {
        int Genre;
        std::size_t Nombre;
    } const cas[] = {{0, 27}, {1, 7}, {2, 27}, {3, 27}, {4, 0}, {-1, 0}};
    for (const Cas& c : cas) {
        Fiche->Preparer(c.Genre, u"Console");
        // Fatal on purpose: the loop below indexes the credits up to Nombre and would read past
        // the end of a shorter list.
        ASSERT_EQ(Fiche->Credits().size(), c.Nombre) << "genre " << c.Genre;
        for (std::size_t i = 0; i < c.Nombre; ++i) {
            const TypeCredit& credit = Fiche->Credits()[i];
            // A shorter list is the start of the table, not a selection from it: kind 1 shows rows
            // 0 to 6. Tag carries the row's index, so it must match the position in both lists.
            EXPECT_EQ(credit.FLabel->Caption(), String(ComposantsMentionsLegales()[i].Nom));
            EXPECT_EQ(credit.FLabelInfo->Caption(), String(ComposantsMentionsLegales()[i].Info));
            EXPECT_EQ(credit.FLabel->Tag, static_cast<std::intptr_t>(i));
        }
        // With a name given, the sentence is the same for 27, 7 or 0 components.
        EXPECT_EQ(Fiche->LabelExplication->Caption(),
                  u"Dans Console, VELMONT utilise les composants suivants :")
            << "genre " << c.Genre;
        EXPECT_FALSE(Fiche->LabelModele->Visible());
        EXPECT_FALSE(Fiche->LabelInfoModele->Visible());
    }
}

TEST_F(DialogueMentionsLegales, LesLignesDeLaTableDansLOrdre) {
    // The kind test compares the labels with the table itself and would not notice a moved or
    // reworded row. These literals pin positions and exact spelling, up to index 26, the last of
    // the 27 rows.
    const auto& c = ComposantsMentionsLegales();
    EXPECT_EQ(String(c[1].Nom), u"Chromium Embedded Framework");
    EXPECT_EQ(String(c[2].Info), u"(GNU Lesser General Public License, version 2.1)");
    EXPECT_EQ(String(c[6].Nom), u"Forge-JS");
    EXPECT_EQ(String(c[9].Info), u"(SIL Openfontlicense1.1)");
    EXPECT_EQ(String(c[24].Info), u"(CCO)");
    EXPECT_EQ(String(c[26].Nom), u"PEP");
    EXPECT_EQ(String(c[26].Info), u"(JQUERY licence)");
}

// Every component names its project and its licence, each a page to open.
TEST_F(DialogueMentionsLegales, ChaqueComposantALienDeProjetEtDeLicence) {
    for (const TypeComposantMentionLegale& c : ComposantsMentionsLegales()) {
        SCOPED_TRACE(Utf16VersUtf8(c.Nom));
        EXPECT_TRUE(String(c.LienNom).starts_with(u"http"));
        EXPECT_TRUE(String(c.LienInfo).starts_with(u"http"));
    }
}

TEST_F(DialogueMentionsLegales, UneEtiquetteAvecLienSeCliqueUneSansLienResteNoire) {
    // A component given without a project page.
    const TypeComposantMentionLegale sansPage[] = {
        {u"Composant", u"", u"(MIT license)", u"https://opensource.org/license/mit"}};
    // The supplied rows take the place of the table: kind 1 gives one credit here instead of
    // seven.
    Fiche->Preparer(1, u"Console", sansPage);
    ASSERT_EQ(Fiche->Credits().size(), 1u);
    const TypeCredit& sansLien = Fiche->Credits()[0];
    EXPECT_TRUE(sansLien.StrLabelLien.empty());
    EXPECT_EQ(sansLien.FLabel->Font().Color(), clBlack);
    EXPECT_FALSE(sansLien.FLabel->Font().Style().Contient(fsUnderline));
    EXPECT_FALSE(static_cast<bool>(sansLien.FLabel->OnClick));
    // Its licence still has a page: that label stays blue and opens it.
    EXPECT_EQ(sansLien.FLabelInfo->Font().Color(), clBlue);
    EXPECT_TRUE(static_cast<bool>(sansLien.FLabelInfo->OnClick));
    // This rebuilds the credits, so sansLien, a reference into the former list, must not be read
    // from here on.
    Fiche->Preparer(1, u"Console");
    const TypeCredit& avecLien = Fiche->Credits()[1];
    EXPECT_FALSE(avecLien.StrLabelLien.empty());
    EXPECT_EQ(avecLien.FLabel->Font().Color(), clBlue);
    EXPECT_TRUE(avecLien.FLabel->Font().Style().Contient(fsBold));
    EXPECT_TRUE(avecLien.FLabel->Font().Style().Contient(fsUnderline));
    EXPECT_EQ(avecLien.FLabel->Cursor, crHandPoint);
    EXPECT_TRUE(static_cast<bool>(avecLien.FLabel->OnClick));
    EXPECT_EQ(avecLien.FLabelInfo->Cursor, crHandPoint);
}

TEST_F(DialogueMentionsLegales, LaFenetreSeMetALaTailleDesLignes) {
    Fiche->Preparer(0, u"Console");
    const TModalResult r = Modal(*Fiche, [this] {
        const auto& credits = Fiche->Credits();
        int largeur = 0;
        for (std::size_t i = 0; i < credits.size(); ++i) {
            const TypeCredit& c = credits[i];
            EXPECT_EQ(c.FLabelInfo->Left(), c.FLabel->Left() + c.FLabel->Width() + 4);
            EXPECT_EQ(c.FLabelInfo->Top(), c.FLabel->Top());
            if (i > 0) {
                // Lines are stacked from the name label's height: a name at top 40 and 15 high
                // puts the next line at 59.
                EXPECT_EQ(c.FLabel->Top(),
                          credits[i - 1].FLabel->Top() + credits[i - 1].FLabel->Height() + 4);
            }
            // Keeps the right edge of the widest line, which may be any of them, as the licence
            // text starts where the name ends.
            largeur = std::max(largeur, c.FLabelInfo->Left() + c.FLabelInfo->Width());
        }
        EXPECT_EQ(Fiche->ClientWidth(), largeur + 20);
        // The content, 16 pixels, the buttons' band and 5 pixels.
        const TypeCredit& dernier = credits.back();
        // Both labels share the same top, so the taller one decides where the content ends: top
        // 500 with heights 15 and 17 gives 517.
        const int bas = dernier.FLabel->Top() +
                        std::max(dernier.FLabel->Height(), dernier.FLabelInfo->Height());
        EXPECT_EQ(Fiche->ClientHeight(), bas + 16 + Fiche->BtnFermer->Parent()->Height() + 5);
        EXPECT_EQ(Fiche->BtnFermer->Left() + Fiche->BtnFermer->Width(), Fiche->ClientWidth() - 10);
        EXPECT_EQ(Fiche->ActiveControl(), Fiche->BtnFermer);
        EXPECT_EQ(Fiche->BtnFermer->Caption(), u"Fermer");
        Capturer(*Fiche, "MentionsLegales");
        Fiche->BtnFermer->Click();
    });
    EXPECT_EQ(r, mrCancel);
    EXPECT_FALSE(ResteeOuverte);
}

TEST_F(DialogueMentionsLegales, LExplicationSelonLeNombreEtLeNom) {
    // Kind 4 lists nothing: the window holds the explanation alone.
    Fiche->Preparer(4, u"");
    EXPECT_TRUE(Fiche->Credits().empty());
    // Without an application name the sentence speaks of the applications in general.
    EXPECT_EQ(Fiche->LabelExplication->Caption(),
              u"VELMONT utilise les composants suivants dans ses applications :");
    Modal(*Fiche, [this] {
        Capturer(*Fiche, "MentionsLegalesGenre4");
        const TControl* explication = Fiche->LabelExplication;
        const int hauteur = explication->Top() + explication->Height() + 16 +
                            Fiche->BtnFermer->Parent()->Height() + 5;
        // That short a window stops at the smallest size a form may take.
        const int minimum =
            Fiche->Constraints().MinHeight - (Fiche->Height() - Fiche->ClientHeight());
        // MinHeight limits the outer height, so the frame is taken off before comparing. With a
        // content height of 90, a MinHeight of 150 and a frame of 30, the client area is max(90,
        // 120) = 120.
        EXPECT_EQ(Fiche->ClientHeight(), std::max(hauteur, minimum));
        Fiche->BtnFermer->Click();
    });
}

}  // namespace
}  // namespace vx::tests
