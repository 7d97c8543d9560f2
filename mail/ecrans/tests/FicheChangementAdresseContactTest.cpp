// The contact address dialog: the address shown as an address list, every
// way of closing refused while the field is not one well-formed address,
// and the address typed read back.

#include <gtest/gtest.h>

#include <memory>

#include "application/fenetres/SystemeFenetres.h"
#include "foundation/text/Utf.h"
#include "mail/ecrans/FicheChangementAdresseContact.h"
#include "mail/ecrans/UtilitaireAdresseEmail.h"
#include "mail/ecrans/tests/EcransCourrielEssai.h"
#include "testing/EvenementsQt.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/window/Messages.h"

namespace vx::tests {
namespace {

// Drives the contact address dialog through its real modal loop and checks which texts let it
// close. The fixture owns one dialog per test, and each test fills a list of steps that Executer
// plays on it while ShowModal is running. The steps change the field or press a button, and the
// expectations read the field's text, hint and colour. Once the loop has ended, the modal result
// and the address kept by the dialog are read from the same object, which outlives the loop.
class FicheChangementAdresseContact : public TestEcransCourriel {
protected:
    std::unique_ptr<TFicheChangementAdresseContact> Fiche{
        CreerVXForm<TFicheChangementAdresseContact>(nullptr)};

    TModalResult Executer(std::vector<TEtape> AEtapes) {
        return PasAPas([this] { return Fiche->ShowModal(); },
                       [this] { return static_cast<TCustomForm*>(Fiche.get()); },
                       std::move(AEtapes));
    }
};

TEST_F(FicheChangementAdresseContact, LesTextesDeLaFenetre) {
    EXPECT_EQ(Fiche->Caption(), u"E-mail du destinataire :");
    EXPECT_EQ(Fiche->btnOk->Caption(), u"Valider");
    EXPECT_EQ(Fiche->btnCancel->Caption(), u"Annuler");
    // These two results are what Executer hands back in the later tests when a button closes the
    // dialog.
    EXPECT_EQ(Fiche->btnOk->ModalResult, mrOk);
    EXPECT_TRUE(Fiche->btnOk->Default);
    EXPECT_EQ(Fiche->btnCancel->ModalResult, mrCancel);
}

// Crosses five refused texts with five ways of closing, so 25 pairs of two steps each. With the
// opening check and the final accepted close, the loop plays 52 steps.
TEST_F(FicheChangementAdresseContact, AucuneFermetureNePasseSurUneAdresseVideOuMalFormee) {
    // Each way the user closes the dialog.
    struct Fermeture {
        const char* Nom;
        std::function<void(TFicheChangementAdresseContact&)> Faire;
    };
    const std::vector<Fermeture> fermetures = {
        {"Valider", [](TFicheChangementAdresseContact& F) { F.btnOk->Click(); }},
        {"Annuler", [](TFicheChangementAdresseContact& F) { F.btnCancel->Click(); }},
        {"fenêtre", [](TFicheChangementAdresseContact& F) { F.Close(); }},
        {"système",
         [](TFicheChangementAdresseContact& F) { F.Perform(WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"Échap",
         [](TFicheChangementAdresseContact& F) {
             Taper(F.zurEmailContact->Widget(), Qt::Key_Escape, {});
         }},
    };
    // Two well-formed addresses joined by a semicolon are refused, since the dialog takes a single
    // one, and a leading space is not trimmed away.
    const char16_t* const refusees[] = {u"", u"x", u"anne@ecole", u"a@b.fr;c@d.fr", u" a@b.fr"};

    // Set before the dialog is shown: the first step finds the error already marked without any
    // attempt to close.
    Fiche->SetAdresse(u"x");
    std::vector<TEtape> etapes;
    etapes.push_back([this] {
        EXPECT_EQ(Fiche->zurEmailContact->Text(), u"x");
        EXPECT_EQ(Fiche->zurEmailContact->Hint, u"Adresse e-mail est mal formée.");
        EXPECT_EQ(Fiche->zurEmailContact->Font().Color(), TUtilitaireAdresseEmail::kCouleurErreur);
        Capturer(*Fiche, "ChangementAdresseContact");
    });
    for (const char16_t* adresse : refusees)
        for (const Fermeture& f : fermetures) {
            // f refers to an element of fermetures, not to a loop variable, so it stays valid when
            // the step runs later. fermetures must not change before Executer returns.
            etapes.push_back([this, adresse, &f] {
                Fiche->zurEmailContact->SetText(adresse);
                // Puts the normal colour back, so that the error colour found by the next step
                // comes from this refusal and not from an earlier one.
                Fiche->zurEmailContact->Font().SetColor(clWindowText);
                f.Faire(*Fiche);
            });
            etapes.push_back([this, adresse, &f] {
                SCOPED_TRACE(Utf16VersUtf8(adresse) + " / " + f.Nom);
                EXPECT_TRUE(Fiche->Visible());
                EXPECT_EQ(Fiche->ModalResult(), mrNone);
                // The refusal shows in the field.
                EXPECT_EQ(Fiche->zurEmailContact->Font().Color(),
                          TUtilitaireAdresseEmail::kCouleurErreur);
            });
        }
    // Right at last: "Annuler" closes too.
    etapes.push_back([this] {
        // The last refused text is still in the field, and typed keys would be added to it.
        Fiche->zurEmailContact->SetText({});
        TaperTexte(Fiche->zurEmailContact->Widget(), QStringLiteral("paul@mairie.fr"));
        Fiche->btnCancel->Click();
    });
    // A close let through earlier would end the loop before this last step.
    EXPECT_EQ(Executer(std::move(etapes)), mrCancel);
    EXPECT_FALSE(ResteeOuverte);
    EXPECT_EQ(Fiche->zurEmailContact->Font().Color(), clWindowText);
}

TEST_F(FicheChangementAdresseContact, ValiderRendLAdresseTapeeEtQuitterLeChampLaMontreDeNouveau) {
    Fiche->SetAdresse(u"ancienne@ecole.fr");
    const TModalResult r = Executer({
        [this] {
            EXPECT_EQ(Fiche->zurEmailContact->Text(), u"ancienne@ecole.fr");
            EXPECT_FALSE(Fiche->zurEmailContact->ShowHint);
            Fiche->zurEmailContact->SetText({});
            // Typed key by key, unlike SetText, to go through the field's own handling of the
            // keyboard.
            TaperTexte(Fiche->zurEmailContact->Widget(), QStringLiteral("zoe;"));
            // Every change is kept at once.
            EXPECT_EQ(Fiche->Adresse(), u"zoe;");
            // Tells the field it is being left, without moving the focus. A text with a separator
            // gets the plural wording, where the lone "x" above got the singular one.
            Fiche->zurEmailContact->Perform(CM_EXIT, 0, 0);
            EXPECT_EQ(Fiche->zurEmailContact->Hint,
                      u"Au moins une des adresses e-mail est mal formée.");
            EXPECT_EQ(Fiche->zurEmailContact->Font().Color(),
                      TUtilitaireAdresseEmail::kCouleurErreur);
        },
        [this] {
            Fiche->zurEmailContact->SetText(u"zoe.martin@lycee.fr");
            // The second exit has to undo the first: hint off and normal colour back.
            Fiche->zurEmailContact->Perform(CM_EXIT, 0, 0);
            EXPECT_FALSE(Fiche->zurEmailContact->ShowHint);
            EXPECT_EQ(Fiche->zurEmailContact->Font().Color(), clWindowText);
            Fiche->btnOk->Click();
        },
    });
    EXPECT_EQ(r, mrOk);
    EXPECT_FALSE(ResteeOuverte);
    EXPECT_EQ(Fiche->Adresse(), u"zoe.martin@lycee.fr");
}

}  // namespace
}  // namespace vx::tests
