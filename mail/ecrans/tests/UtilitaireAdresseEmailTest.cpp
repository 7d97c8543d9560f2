// Addresses shown in edits and fonts: the error colour and the hint while
// one is malformed, the window-text colour back once they are right.

#include <gtest/gtest.h>

#include <memory>

#include "foundation/text/Utf.h"
#include "mail/ecrans/UtilitaireAdresseEmail.h"
#include "mail/ecrans/tests/EcransCourrielEssai.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/window/Police.h"

namespace vx::tests {
namespace {

constexpr TColor kBleu{0xFF0000};

class UtilitaireAdresseEmail : public TestEcransCourriel {
protected:
    std::unique_ptr<TForm> Fiche{std::make_unique<TForm>(nullptr)};
    TVXEdit* Edit = [this] {
        auto* e = new TVXEdit(Fiche.get());
        e->SetParent(Fiche.get());
        return e;
    }();
};

TEST_F(UtilitaireAdresseEmail, EditerDesAdressesColoreEtExpliqueLesAdressesMalFormees) {
    struct Cas {
        const char16_t* Adresses;
        const char16_t* Indication;  // nullptr: none
    } const cas[] = {
        {u"a@b.fr;x", u"Au moins une des adresses e-mail est mal formée."},
        {u"x", u"Adresse e-mail est mal formée."},
        {u"", u"Adresse e-mail est mal formée."},
        {u"a@b.fr;", u"Au moins une des adresses e-mail est mal formée."},
        {u"anne@ecole", u"Adresse e-mail est mal formée."},
        {u"a@b.fr; c@d.fr", nullptr},
        {u"anne.martin@ecole.fr", nullptr},
    };
    // Each case follows a malformed one: a right list must take the hint
    // and the red away.
    for (const Cas& c : cas) {
        TUtilitaireAdresseEmail::EditerDesAdresses(u"x;y", *Edit);
        TUtilitaireAdresseEmail::EditerDesAdresses(c.Adresses, *Edit);
        SCOPED_TRACE(Utf16VersUtf8(c.Adresses));
        EXPECT_EQ(Edit->Text(), c.Adresses);
        if (c.Indication) {
            EXPECT_EQ(Edit->Font().Color(), TColor(1966300));
            EXPECT_EQ(Edit->Hint, c.Indication);
            EXPECT_TRUE(Edit->ShowHint);
        } else {
            EXPECT_EQ(Edit->Font().Color(), clWindowText);
            EXPECT_EQ(Edit->Hint, u"");
            EXPECT_FALSE(Edit->ShowHint);
        }
    }
}

TEST_F(UtilitaireAdresseEmail, LaCouleurDonneeAvantLaFenetreDuChampResteQuandElleSeMontre) {
    // A screen fills its fields before it shows: the edit's window, made
    // then, must not take the red back.
    TUtilitaireAdresseEmail::EditerDesAdresses(u"x", *Edit);
    Fiche->Show();
    Pomper();
    ASSERT_TRUE(Edit->HandleAllocated());
    EXPECT_EQ(Edit->Font().Color(), TUtilitaireAdresseEmail::kCouleurErreur);
    Fiche->Hide();
}

TEST_F(UtilitaireAdresseEmail, LesAdressesDonneesSurviventAuGestionnaireDeChangementDuChamp) {
    // A form keeps what its edit holds: the text given may be replaced
    // while it is being put in the edit.
    String gardee = u"a@b.fr;x";
    Edit->OnChange = [this, &gardee](TControl*) {
        gardee = Edit->Text() + u" et encore un texte assez long pour une autre allocation";
    };
    TUtilitaireAdresseEmail::EditerDesAdresses(gardee, *Edit);
    EXPECT_EQ(Edit->Text(), u"a@b.fr;x");
    EXPECT_EQ(Edit->Hint, u"Au moins une des adresses e-mail est mal formée.");
    Edit->OnChange = nullptr;
}

TEST_F(UtilitaireAdresseEmail, LaCouleurNeChangeQuePourDesAdressesMalFormees) {
    TColor couleur = kBleu;
    EXPECT_TRUE(TUtilitaireAdresseEmail::SetFontPourMultiAdressesMail(u"a@b.fr ; c@d.fr", couleur));
    EXPECT_EQ(couleur, kBleu);
    EXPECT_FALSE(TUtilitaireAdresseEmail::SetFontPourMultiAdressesMail(u"a@b.fr;c@d", couleur));
    EXPECT_EQ(couleur, TUtilitaireAdresseEmail::kCouleurErreur);
}

TEST_F(UtilitaireAdresseEmail, LaPoliceReprendLaCouleurDuTexteSeulementPourUneEdition) {
    struct Cas {
        const char16_t* Texte;
        bool UneSeule;  // SetFontPourAdresseMail, else the list's
        bool PourEdition;
        bool Attendu;
        TColor Couleur;
    } const cas[] = {
        {u"a@b.fr;c@d.fr", false, false, true, kBleu},
        {u"a@b.fr;c@d.fr", false, true, true, clWindowText},
        {u"a@b.fr;x", false, false, false, TUtilitaireAdresseEmail::kCouleurErreur},
        {u"a@b.fr", true, false, true, kBleu},
        {u"a@b.fr", true, true, true, clWindowText},
        // A list is not one address.
        {u"a@b.fr;c@d.fr", true, true, false, TUtilitaireAdresseEmail::kCouleurErreur},
        {u"", true, true, false, TUtilitaireAdresseEmail::kCouleurErreur},
    };
    for (const Cas& c : cas) {
        TFont police;
        police.SetColor(kBleu);
        const bool r = c.UneSeule ? TUtilitaireAdresseEmail::SetFontPourAdresseMail(c.Texte, police,
                                                                                    c.PourEdition)
                                  : TUtilitaireAdresseEmail::SetFontPourMultiAdressesMail(
                                        c.Texte, police, c.PourEdition);
        SCOPED_TRACE(Utf16VersUtf8(c.Texte) + (c.UneSeule ? " (une)" : " (liste)") +
                     (c.PourEdition ? " pour édition" : ""));
        EXPECT_EQ(r, c.Attendu);
        EXPECT_EQ(police.Color(), c.Couleur);
    }
}

}  // namespace
}  // namespace vx::tests
