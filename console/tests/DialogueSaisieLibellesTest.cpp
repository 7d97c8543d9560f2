// The entry of a server's labels: the name is required, the description
// is not; what was typed is read back.

#include <gtest/gtest.h>

#include <memory>

#include "console/dialogues/FicheSaisieLibellesServeurAdministre.h"
#include "console/tests/DialoguesEssai.h"
#include "foundation/text/Utf.h"
#include "testing/EvenementsQt.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionSkin.h"

namespace vx::tests {
namespace {

// Checks the form that takes a server's name and description, first through SetLibelles alone,
// then by typing into the open dialog. The state of BtnValider follows the name field, whichever
// way its text changes, and GetNom and GetDescriptif give the result once the dialog has closed.
class DialogueSaisieLibelles : public TestDialogues {
protected:
    std::unique_ptr<TFicheSaisieLibellesServeurAdministre> Fiche{
        CreerVXForm<TFicheSaisieLibellesServeurAdministre>(nullptr)};
};

TEST_F(DialogueSaisieLibelles, LesTextesDeLaFenetre) {
    EXPECT_EQ(Fiche->Caption(), u"Saisie des libellés du serveur");
    EXPECT_EQ(Fiche->LabelNom->Caption(), u"Nom");
    EXPECT_EQ(Fiche->LabelDescription->Caption(), u"Description");
    EXPECT_EQ(Fiche->BtnValider->Caption(), u"&Valider");
    EXPECT_EQ(Fiche->BtnAnnuler->Caption(), u"&Annuler");
}

// The same form goes through the cases in order, so the third one also shows the button coming
// back on after two refusals.
TEST_F(DialogueSaisieLibelles, LeNomEstExigeLaDescriptionNon) {
    struct Cas {
        const char16_t* Nom;
        const char16_t* Description;
        bool Valider;
    } const cas[] = {
        {u"", u"", false},
        {u"", u"Salle 12", false},
        {u"Lycée", u"", true},
        {u"Lycée", u"Salle 12", true},
    };
    for (const Cas& c : cas) {
        Fiche->SetLibelles(c.Nom, c.Description);
        EXPECT_EQ(Fiche->BtnValider->Enabled(), c.Valider)
            << Utf16VersUtf8(c.Nom) << " / " << Utf16VersUtf8(c.Description);
    }
}

TEST_F(DialogueSaisieLibelles, LaFrappeSuitLeNomEtValiderRendLesLibelles) {
    // Both fields start filled, so that emptying them below is a real change and an old value read
    // back would show.
    Fiche->SetLibelles(u"Ancien", u"Avant");
    const TModalResult r = Modal(*Fiche, [this] {
        Fiche->EditNom->SetText({});
        EXPECT_FALSE(Fiche->BtnValider->Enabled());
        TaperTexte(Fiche->EditNom->Widget(), QStringLiteral("Collège Est"));
        EXPECT_TRUE(Fiche->BtnValider->Enabled());
        Fiche->EditDescription->SetText({});
        Capturer(*Fiche, "SaisieLibellesServeur");
        Fiche->BtnValider->Click();
    });
    EXPECT_EQ(r, mrOk);
    EXPECT_FALSE(ResteeOuverte);
    // The fixture still owns the form after Modal returns, so the fields can be read then. The
    // description must be the emptied one, not "Avant".
    EXPECT_EQ(Fiche->GetNom(), u"Collège Est");
    EXPECT_EQ(Fiche->GetDescriptif(), u"");
}

}  // namespace
}  // namespace vx::tests
