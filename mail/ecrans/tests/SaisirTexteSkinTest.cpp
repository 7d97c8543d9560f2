// The one-line text prompt: False on cancel with the text left alone, the
// text trimmed of blanks and control characters on validate, a text that
// may not be changed, and the form's size.

#include <gtest/gtest.h>

#include <memory>

#include "mail/ecrans/SaisirTexteSkin.h"
#include "mail/ecrans/tests/EcransCourrielEssai.h"
#include "testing/EvenementsQt.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionMasqueSkin.h"
#include "ui/drawing/texte/DessinTexte.h"

namespace vx::tests {
namespace {

class SaisieTexte : public TestEcransCourriel {
protected:
    // SaisirTexte with AEtapes run on its form.
    bool Saisir(String& ATexte, bool AModifiable, std::vector<TEtape> AEtapes,
                bool AAjuster = false, int ALongueur = 30) {
        // PasAPas opens the prompt, finds its form once visible and runs the steps on it. Its
        // result is what SaisirTexte returned, so the last step must close the form.
        return PasAPas(
            [&] {
                return vx::SaisirTexteSkin::SaisirTexte(u"Renommer la liste", ALongueur, u"Nom :",
                                                        AAjuster, ATexte, AModifiable);
            },
            [] { return static_cast<TCustomForm*>(FormeVisible<TFicheTexteSkin>()); },
            std::move(AEtapes));
    }
    // Looks the form up again at each call, so it is meant for steps that run while the prompt is
    // open.
    static TFicheTexteSkin& Fiche() {
        TFicheTexteSkin* f = FormeVisible<TFicheTexteSkin>();
        EXPECT_NE(f, nullptr);
        return *f;
    }
};

TEST_F(SaisieTexte, UnTexteEnLectureSeuleRendFauxSurAnnulerEtLeTexteNettoyeSurValider) {
    // A copy is kept to prove that cancelling changes nothing at all, not even the tab, the blanks
    // and the line end around the words.
    const String initial = u"  \tListe des absents \r\n";
    String texte = initial;
    EXPECT_FALSE(Saisir(texte, false, {[] {
                            TFicheTexteSkin& f = Fiche();
                            EXPECT_EQ(f.Caption(), u"Renommer la liste");
                            EXPECT_EQ(f.LabelAffecter->Caption(), u"Nom :");
                            EXPECT_EQ(f.BtnValider->Caption(), u"Valider");
                            EXPECT_EQ(f.BtnAnnuler->Caption(), u"Annuler");
                            // Read-only here means a disabled field; both buttons still work.
                            EXPECT_FALSE(f.EditTexte->Enabled());
                            Capturer(f, "SaisirTexteLectureSeule");
                            f.BtnAnnuler->Click();
                        }}));
    EXPECT_FALSE(ResteeOuverte);
    EXPECT_EQ(texte, initial);

    // Validating cleans the text even though the user could not edit it: the leading blanks and
    // tab and the trailing blank, CR and LF go, while the blanks between the words stay.
    EXPECT_TRUE(Saisir(texte, false, {[] { Fiche().BtnValider->Click(); }}));
    EXPECT_FALSE(ResteeOuverte);
    EXPECT_EQ(texte, u"Liste des absents");
}

TEST_F(SaisieTexte, LeTexteTapeEstRenduNettoye) {
    String texte = u"Ancien";
    EXPECT_TRUE(Saisir(texte, true, {[] {
                           TFicheTexteSkin& f = Fiche();
                           EXPECT_TRUE(f.EditTexte->Enabled());
                           EXPECT_EQ(f.ActiveControl(), f.EditTexte);
                           // The limit is the length passed to the prompt, 30 being the default of
                           // Saisir.
                           EXPECT_EQ(f.EditTexte->MaxLength(), 30);
                           EXPECT_EQ(f.EditTexte->Text(), u"Ancien");
                           // The field opens with the old text in it, so it is emptied first;
                           // otherwise the typed characters would be mixed with "Ancien".
                           f.EditTexte->SetText({});
                           TaperTexte(f.EditTexte->Widget(), QStringLiteral("  Élèves de 3e B  "));
                           Capturer(f, "SaisirTexte");
                           f.BtnValider->Click();
                       }}));
    EXPECT_FALSE(ResteeOuverte);
    EXPECT_EQ(texte, u"Élèves de 3e B");

    // Escape is a cancel.
    EXPECT_FALSE(Saisir(texte, true, {[] {
                            TFicheTexteSkin& f = Fiche();
                            // The field is given a different text before Escape, so an unchanged
                            // result shows that the edit was really dropped.
                            f.EditTexte->SetText(u"autre");
                            Taper(f.EditTexte->Widget(), Qt::Key_Escape, {});
                        }}));
    EXPECT_FALSE(ResteeOuverte);
    EXPECT_EQ(texte, u"Élèves de 3e B");
}

TEST_F(SaisieTexte, LaFicheAUneHauteurFixeEtSAjusteALaLongueurMaximale) {
    std::unique_ptr<TFicheTexteSkin> fiche(CreerVXForm<TFicheTexteSkin>(nullptr));
    // The width of one "W" in the form's own font and resolution is the unit for the field's size,
    // so the expected widths follow the screen instead of being fixed in pixels.
    const int w = VXDrawText::TaillePoliceSelonDPI(&fiche->Font(), u"W", fiche->CurrentPPI()).cx;
    // With a zero width, 40 * w would be 0 and the comparisons below would mean nothing.
    ASSERT_GT(w, 0);

    fiche->Preparer(u"Titre", 40, u"Libellé de la valeur :", true, u"", true);
    EXPECT_EQ(fiche->EditTexte->Width(), 40 * w);
    // The space to the right of the field must equal the one to the left of the label: the form's
    // width is derived from the label and the field.
    EXPECT_EQ(fiche->ClientWidth() - fiche->EditTexte->Left() - fiche->EditTexte->Width(),
              fiche->LabelAffecter->Left());
    EXPECT_GE(fiche->EditTexte->Left(),
              fiche->LabelAffecter->Left() + fiche->LabelAffecter->Width());
    EXPECT_EQ(fiche->ClientHeight(), TFicheTexteSkin::kHauteur);
    // Equal limits stop the user from changing the height.
    EXPECT_EQ(fiche->Constraints().MinHeight, fiche->Constraints().MaxHeight);
    // The buttons stay inside the fixed height.
    EXPECT_LE(fiche->BtnValider->Top() + fiche->BtnValider->Height(), fiche->ClientHeight());

    // A short text keeps the least width.
    fiche->Preparer(u"Titre", 2, u"N° :", true, u"", true);
    // Two characters would make the form too narrow for its buttons, so the minimum width applies.
    // The same form is prepared again, which also shows that the earlier, wider size does not
    // remain.
    EXPECT_EQ(fiche->ClientWidth(), TFicheTexteSkin::kLargeurMin);
    EXPECT_EQ(fiche->ClientHeight(), TFicheTexteSkin::kHauteur);
    EXPECT_GE(fiche->BtnValider->Left(), 0);

    // Without fitting the field keeps its width.
    fiche->Preparer(u"Titre", 200, u"Nom :", false, u"", true);
    // A length of 200 would ask for 200 * w. With fitting off it limits only what can be typed, so
    // the field stays narrower than that.
    EXPECT_LT(fiche->EditTexte->Width(), 200 * w);
}

}  // namespace
}  // namespace vx::tests
