// The entry of one password against the base's rules: Valider follows the
// text as typed, validating trims it and checks it again, and the edit
// takes no more than its maximum.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "application/identite/InformationApplication.h"
#include "console/tests/DialoguesEssai.h"
#include "console/users/FicheSaisirMotDePasse.h"
#include "console/users/ViewerContraintesMDP.h"
#include "foundation/text/Utf.h"
#include "testing/EvenementsQt.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/LabelLienPolitiqueMdP.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionSkin.h"

namespace vx::tests {
namespace {

class FicheSaisirMotDePasse : public TestDialogues {
protected:
    void Initialiser(std::int32_t ATaille, TypeOptionsGenerationMotDePasse AOptions,
                     std::vector<String> AInterdites = {}) {
        Fiche->Initialiser(AOptions, ATaille, 32, std::move(AInterdites), Application.get());
    }
    String Html() { return Fiche->Viewer()->Document().HTMLString(); }

    RefPtr<IInformationApplication> Application{Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion({2024, 1, 0, 5}),
        TypePlateforme::win64, FRANCE, 0)};
    std::unique_ptr<TFicheSaisirMotDePasse> Fiche{CreerVXForm<TFicheSaisirMotDePasse>(nullptr, 1)};
};

TEST_F(FicheSaisirMotDePasse, LesTextesEtLaPlaceDesRegles) {
    Initialiser(8,
                {OGMDP_AvecAuMoinsUnChiffre, OGMDP_AvecAuMoinsUnCaractereSpecial,
                 OGMDP_AvecMelangeMinusculeMajuscule},
                {u"durand"});
    EXPECT_EQ(Fiche->Caption(), u"Mot de passe");
    EXPECT_EQ(Fiche->LabelAffecter->Caption(), u"Saisissez le mot de passe");
    EXPECT_EQ(Fiche->BtnValider->Caption(), u"Valider");
    EXPECT_EQ(Fiche->BtnAnnule->Caption(), u"Annuler");
    EXPECT_EQ(Fiche->LienPolitique()->Parent(), Fiche->PanelBoutton);
    EXPECT_EQ(Fiche->Viewer()->Parent(), Fiche->PanelDroite);
    // Five rules need more than the designed 96 pixels: the form grows so
    // that they stand whole above the button bar.
    EXPECT_GE(Fiche->ClientHeight(), Fiche->Viewer()->Height() + Fiche->PanelBoutton->Height());
    EXPECT_GT(Fiche->ClientHeight(), 96);
    // Shown unmarked until something is typed.
    EXPECT_EQ(Html().find(kImageRegleNonRespectee), String::npos);
}

TEST_F(FicheSaisirMotDePasse, ValiderSuitLeTexteTelQuIlEstTape) {
    Initialiser(8, {OGMDP_AvecAuMoinsUnChiffre}, {u"motdepasse1"});
    struct Cas {
        const char* Texte;
        bool Valider;
    } const cas[] = {
        {"abc1", false},         // too short
        {"abcdefgh", false},     // no digit
        {"abcdefg1", true},      //
        {"MotDePasse1", false},  // a forbidden string, whatever its case
        {"  abcd1  ", true},     // the blanks count while typing
    };
    const TModalResult r = Modal(*Fiche, [&] {
        EXPECT_FALSE(Fiche->BtnValider->Enabled());
        EXPECT_EQ(Fiche->ActiveControl(), Fiche->EditTexte);
        for (const Cas& c : cas) {
            Fiche->EditTexte->SetText({});
            TaperTexte(Fiche->EditTexte->Widget(), QString::fromUtf8(c.Texte));
            EXPECT_EQ(Fiche->BtnValider->Enabled(), c.Valider) << c.Texte;
            EXPECT_EQ(Html().find(kImageRegleNonRespectee) == String::npos, c.Valider) << c.Texte;
        }
        Fiche->BtnAnnule->Click();
    });
    EXPECT_EQ(r, mrCancel);
}

// Typed between blanks, the text passes; trimmed, it is too short: the
// screen stays open with the rule crossed, then closes once the trimmed
// text passes, handing back the trimmed text.
TEST_F(FicheSaisirMotDePasse, ValiderRogneEtVerifieEncore) {
    Initialiser(8, {});
    bool resteOuverte = false;
    String apresPremierClic;
    const TModalResult r = Modal(*Fiche, [&] {
        TaperTexte(Fiche->EditTexte->Widget(), "  abcdef  ");
        ASSERT_TRUE(Fiche->BtnValider->Enabled());
        Fiche->BtnValider->Click();
        resteOuverte = Fiche->ModalResult() == mrNone;
        apresPremierClic = Fiche->EditTexte->Text();
        EXPECT_NE(Html().find(kImageRegleNonRespectee), String::npos);
        Capturer(*Fiche, "SaisirMotDePasse");
        Fiche->EditTexte->SetText(u"  abcdefgh ");
        Fiche->BtnValider->Click();
    });
    EXPECT_TRUE(resteOuverte);
    EXPECT_EQ(apresPremierClic, u"abcdef");
    EXPECT_EQ(r, mrOk);
    EXPECT_EQ(Fiche->GetMotDePasseSaisi(), u"abcdefgh");
}

// A text given before the form shows is judged by the rules, as a typed one.
TEST_F(FicheSaisirMotDePasse, UnTexteDonneAvantLAffichageSuitLesRegles) {
    Initialiser(8, {OGMDP_AvecAuMoinsUnChiffre});
    struct Cas {
        const char16_t* Texte;
        bool Valider;
    } const cas[] = {
        {u"abc", false},
        {u"abcdefgh", false},
        {u"   ", false},
        {u"abcdefg1", true},
    };
    for (const Cas& c : cas) {
        Fiche->EditTexte->SetText(c.Texte);
        Fiche->Show();
        EXPECT_EQ(Fiche->BtnValider->Enabled(), c.Valider) << Utf16VersUtf8(c.Texte);
        Fiche->Hide();
    }
}

TEST_F(FicheSaisirMotDePasse, LEditionPrendAuPlusLaLongueurDonnee) {
    Initialiser(0, {});
    Fiche->Show();
    TaperTexte(Fiche->EditTexte->Widget(), QString(33, QChar('x')));
    EXPECT_EQ(Fiche->EditTexte->Text(), String(32, u'x'));
    Fiche->Hide();
}

}  // namespace
}  // namespace vx::tests
