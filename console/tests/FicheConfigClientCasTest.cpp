// The CAS identification dialog: what it shows of a record, what it gives
// back (and keeps), the panels of the first-connection choice, read-only.

#include <gtest/gtest.h>

#include <memory>

#include "console/serveurhttp/delegation/FicheAS_ConfigClientCasOV.h"
#include "console/tests/DialoguesEssai.h"
#include "foundation/text/Utf.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/forms/conteneurs/GroupBox.h"

namespace vx::tests {
namespace {

// Loads a fixed set of CAS parameters into the dialog, acts on its controls, then reads the
// parameters back and compares. Parametres fills fields that have an entry in the dialog and
// fields that have none, so a hidden value lost on the way shows up as a difference. The fixture
// owns one dialog per test, and ChargerParametres comes before any reading through Lu. Only the
// last two tests run the dialog modally.
TypeParamAuthCas Parametres() {
    TypeParamAuthCas p;
    p.Initialiser();
    p.UtiliserAttributLogin = true;
    p.NomsAttributs[aucLogin] = u"uid";
    p.NomsAttributs[aucIdProduit] = u"idExterne";
    p.NomsAttributs[aucCategories] = u"profil";
    p.FiltresCategories[pucInconnu].Valeurs = {u"x1", u"x2"};
    p.FiltresCategories[pucInspecteurs].Valeurs = {u"insp"};
    p.FiltresCategories[pucProfesseurs].Valeurs = {u"ens", u"prof"};
    p.AdresseEMail = u"cas@exemple.test";
    return p;
}

class FicheConfigClientCas : public TestDialogues {
protected:
    // The entry picked as the administrator would.
    void Choisir(int AEntree) {
        Fiche->ComboPremiereConnexion->SetItemIndex(AEntree);
        // The handler is called by hand after the index is set, so that the dialog sees a pick by
        // the user and not just a loaded value.
        Fiche->ComboPremiereConnexion->OnChange(Fiche->ComboPremiereConnexion);
    }
    // Reads into a fresh record, not the one that was loaded: a value the dialog does not show can
    // then come only from what it kept since ChargerParametres.
    TypeParamAuthCas Lu() {
        TypeParamAuthCas p;
        Fiche->LireParametres(p);
        return p;
    }

    std::unique_ptr<TFicheAS_ConfigClientCasOV> Fiche{
        CreerVXForm<TFicheAS_ConfigClientCasOV>(nullptr)};
};

TEST_F(FicheConfigClientCas, LeModeDePremiereConnexionResteSaufChoixDUneAutreEntree) {
    struct Cas {
        TypeModePremiereConnexionCas Mode;
        int Entree;
    } const cas[] = {
        {mpcChercherParIdentite, 0},
        {mpcDoubleAuth, 1},
        {mpcRefuserAcces, 2},
        // No entry of its own: shown as the closest, kept as it was.
        {mpcChercherParIdProduit, 2},
    };
    // The same dialog serves all four rows, so each load must also replace the mode left by the
    // row before.
    for (const Cas& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.Mode));
        TypeParamAuthCas p = Parametres();
        p.ModePremiereConnexion = c.Mode;
        Fiche->ChargerParametres(p);
        EXPECT_EQ(Fiche->ComboPremiereConnexion->ItemIndex(), c.Entree);
        // Entry 2 stands for two modes here. Loaded with mpcChercherParIdProduit and left alone,
        // the dialog must give that mode back, not mpcRefuserAcces.
        EXPECT_EQ(Lu().ModePremiereConnexion, c.Mode);
    }
    TypeParamAuthCas p = Parametres();
    p.ModePremiereConnexion = mpcChercherParIdProduit;
    Fiche->ChargerParametres(p);
    Choisir(0);
    EXPECT_EQ(Lu().ModePremiereConnexion, mpcChercherParIdentite);
    // Entry 2 was also the one shown after the load, but entry 0 has been picked since: the loaded
    // mode is forgotten and 2 now means mpcRefuserAcces.
    Choisir(2);
    EXPECT_EQ(Lu().ModePremiereConnexion, mpcRefuserAcces);
    Choisir(1);
    EXPECT_EQ(Lu().ModePremiereConnexion, mpcDoubleAuth);
}

TEST_F(FicheConfigClientCas, CeQueLaFenetreNeMontrePasRevientTelQuel) {
    const TypeParamAuthCas p = Parametres();
    Fiche->ChargerParametres(p);
    EXPECT_EQ(Fiche->edNomAttributLogin->Text(), u"uid");
    // The list {ens, prof} is shown as one text, joined by semicolons.
    EXPECT_EQ(Fiche->edCategorieProfesseurs()->Text(), u"ens;prof");
    EXPECT_TRUE(Fiche->rbAttributLogin->Checked());
    EXPECT_FALSE(Fiche->rbSubject->Checked());
    // Compares the whole record, so any field changed by a mere load and read fails here.
    EXPECT_EQ(Lu(), p);

    Fiche->edNomAttributNom->SetText(u"sn");
    Fiche->rbSubject->SetChecked(true);
    const TypeParamAuthCas lu = Lu();
    EXPECT_EQ(lu.NomsAttributs[aucNom], u"sn");
    // Checking rbSubject is enough to turn the flag off; rbAttributLogin is not touched by the
    // test.
    EXPECT_FALSE(lu.UtiliserAttributLogin);
    EXPECT_EQ(lu.NomsAttributs[aucIdProduit], u"idExterne");
    EXPECT_EQ(lu.FiltresCategories[pucInconnu], p.FiltresCategories[pucInconnu]);
    EXPECT_EQ(lu.FiltresCategories[pucInspecteurs], p.FiltresCategories[pucInspecteurs]);
    EXPECT_EQ(lu.AdresseEMail, p.AdresseEMail);
}

TEST_F(FicheConfigClientCas, LesValeursDUnProfilSontTrieesUneFoisChacune) {
    Fiche->ChargerParametres(Parametres());
    // Split at the semicolons this gives b, a, an empty piece and a again. Trimmed, without the
    // empty piece and the duplicate, then sorted, it leaves a and b.
    Fiche->edCategorieParents()->SetText(u" b ; a ;; a");
    EXPECT_EQ(Lu().FiltresCategories[pucParents].Valeurs, (std::vector<String>{u"a", u"b"}));
    // An empty text must give an empty list, not a list holding one empty string.
    Fiche->edCategorieEleves()->SetText(u"");
    EXPECT_TRUE(Lu().FiltresCategories[pucEleves].Valeurs.empty());
}

TEST_F(FicheConfigClientCas, LesPanneauxSuiventLaPremiereConnexion) {
    Fiche->ChargerParametres(Parametres());
    struct Cas {
        int Entree;
        bool Attributs, Refus;
    } const cas[] = {{0, true, false}, {1, false, false}, {2, false, true}};
    for (const Cas& c : cas) {
        Choisir(c.Entree);
        EXPECT_EQ(Fiche->PanelInfoAuth->Visible(), c.Attributs) << c.Entree;
        EXPECT_EQ(Fiche->PanelAccesRefuse->Visible(), c.Refus) << c.Entree;
    }
}

TEST_F(FicheConfigClientCas, LeNomDeLAttributDesProfilsTitreLesFiltres) {
    Fiche->ChargerParametres(Parametres());
    EXPECT_EQ(Fiche->GroupBoxFiltres->Caption(),
              u"Personnalisation des valeurs de l'attribut CAS \"profil\"");
    // No handler is called here: changing the text must be enough to update the caption.
    Fiche->edNomAttributCategories->SetText(u"eduPerson");
    EXPECT_EQ(Fiche->GroupBoxFiltres->Caption(),
              u"Personnalisation des valeurs de l'attribut CAS \"eduPerson\"");
    EXPECT_TRUE(Fiche->edNomAttributLogin->Enabled());
    Fiche->rbSubject->SetChecked(true);
    EXPECT_FALSE(Fiche->edNomAttributLogin->Enabled());
}

TEST_F(FicheConfigClientCas, LectureSeuleToutEstInactifSaufAnnuler) {
    // Set before the load, so ChargerParametres must not enable anything again.
    Fiche->SetLectureSeule(true);
    TypeParamAuthCas p = Parametres();
    Fiche->ChargerParametres(p);
    // The list type is spelled out because the controls have different classes, from which no
    // common type would be deduced.
    for (TControl* c : std::initializer_list<TControl*>{
             Fiche->rbSubject, Fiche->rbAttributLogin, Fiche->edNomAttributLogin,
             Fiche->ComboPremiereConnexion, Fiche->edNomAttributNom, Fiche->edNomAttributPrenom,
             Fiche->edNomAttributDateNaissance, Fiche->edNomAttributCodePostal,
             Fiche->edNomAttributCategories, Fiche->lbNomAttributNom, Fiche->btnValider})
        EXPECT_FALSE(c->Enabled()) << Utf16VersUtf8(c->Name());
    for (TVXEdit* e : Fiche->EditsCategories) EXPECT_FALSE(e->Enabled());
    EXPECT_TRUE(Fiche->btnAnnuler->Enabled());
    const TModalResult r = Modal(*Fiche, [this] { Fiche->btnAnnuler->Click(); });
    EXPECT_EQ(r, mrCancel);
    EXPECT_FALSE(ResteeOuverte);
}

TEST_F(FicheConfigClientCas, ValiderFermeAvecOKEtCapture) {
    Fiche->ChargerParametres(Parametres());
    const TModalResult r = Modal(*Fiche, [this] {
        // Captured before the click, while the dialog is still up.
        Capturer(*Fiche, "IdentificationUtilisateursCas");
        Fiche->btnValider->Click();
    });
    EXPECT_EQ(r, mrOk);
    EXPECT_EQ(Fiche->Caption(), u"Identification des utilisateurs");
    EXPECT_EQ(Fiche->LabelsCategories[4]->Caption(), u"Sécretariat :");
}

}  // namespace
}  // namespace vx::tests
