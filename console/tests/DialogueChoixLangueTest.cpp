// The choice of the program's language: the languages of the program's
// language configuration, the start-up one selected, the choice saved for
// the next start under the name the start-up reads, and the user told.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <memory>
#include <string>

#include "application/identite/InformationApplication.h"
#include "application/langues/ChangementDeLangue.h"
#include "application/langues/ModuleDeRessources.h"
#include "application/localisation/LanguesUI.h"
#include "console/dialogues/FicheChoixLangue.h"
#include "console/tests/LanguesEssai.h"
#include "foundation/text/Utf.h"
#include "platform/registre/Registre.h"
#include "testing/DossierTemporaire.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/listes/VXListBox.h"

namespace vx::tests {
namespace {

// Opens the language dialog over a chosen list of languages and start-up language, acts on it
// while it is modal, then checks what was left behind. The path followed is selection, "Valider",
// the write to the registry and the message shown. Modal runs the given actions once the form is
// up and returns its result, so whatever concerns the open window is checked inside them and the
// outcome after. ConfigurerLangues has to come before the form is created, since the form fills
// its list and picks its selection from it.
class DialogueChoixLangue : public TestDialoguesLangues {
protected:
    // Press and release are both sent, as for a real key. sendEvent delivers them before it
    // returns, so the selection can be checked on the next line.
    static void Touche(TVXListBox& AListe, int AKey) {
        QKeyEvent e(QEvent::KeyPress, AKey, Qt::NoModifier);
        QApplication::sendEvent(AListe.Widget(), &e);
        QKeyEvent r(QEvent::KeyRelease, AKey, Qt::NoModifier);
        QApplication::sendEvent(AListe.Widget(), &r);
    }
    static std::vector<String> Textes(const TVXListBox& AListe) {
        std::vector<String> r;
        for (const TTexteObjet& t : AListe.Items()) r.push_back(t.Texte);
        return r;
    }
};

TEST_F(DialogueChoixLangue, LaListeProposeLesLanguesEtChoisitCelleDuDemarrage) {
    // The first text lists the languages offered and the second is the start-up one. 2057 is
    // second in the list, hence the index 1 expected below.
    ConfigurerLangues("1036,2057,3084", "2057");
    // The application's name comes from its information in the dictionary.
    RefPtr<IInformationApplication> information(Creer<TInformationApplication>(
        u"ORVANNE Console", PZX_OV, GAI_AdminServeurHttp, TypeVersion({2024, 1, 0, 7}),
        TypePlateforme::win64, FRANCE, 0));
    // Registered before the form is created, because the explanation takes the application's name
    // from it.
    TSingletonDictionnaireExtensions::AjouterExtensions({IInformationApplication::IID},
                                                        information.get());
    std::unique_ptr<TFicheChoixLangue> fiche(CreerVXForm<TFicheChoixLangue>(nullptr));
    // Removed as soon as the form exists: the explanation checked below is already built, and the
    // shared dictionary does not keep this entry for later tests.
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    EXPECT_EQ(fiche->Caption(), u"Choix de la langue de l'application");
    EXPECT_EQ(fiche->LabelExplication->Caption(),
              u"Choisissez la langue dans laquelle vous souhaitez exécuter ORVANNE Console");
    // French is offered twice, so the country tells the two apart; English is there once and goes
    // without.
    EXPECT_EQ(Textes(*fiche->CBLangues),
              (std::vector<String>{u"Français (France)", u"English", u"Français (Canada)"}));
    EXPECT_EQ(fiche->CBLangues->ItemIndex(), 1);
    EXPECT_TRUE(fiche->BtnValider->Enabled());
    EXPECT_EQ(fiche->BtnValider->Caption(), u"&Valider");
    EXPECT_EQ(fiche->BtnAnnuler->Caption(), u"&Annuler");
    // The form is as high as the explanation, an 8-pixel margin and its two
    // bands (the list's and the buttons').
    EXPECT_EQ(fiche->ClientHeight(),
              fiche->LabelExplication->Top() + fiche->LabelExplication->Height() + 8 +
                  fiche->CBLangues->Parent()->Height() + fiche->BtnValider->Parent()->Height());
}

TEST_F(DialogueChoixLangue, SansLangueActiveValiderAttendUnChoix) {
    // 1031 is not among the languages offered, so there is nothing to select: the index is -1 and
    // "Valider" stays disabled.
    ConfigurerLangues("1036,2057", "1031");
    std::unique_ptr<TFicheChoixLangue> fiche(CreerVXForm<TFicheChoixLangue>(nullptr));
    EXPECT_EQ(fiche->CBLangues->ItemIndex(), -1);
    EXPECT_FALSE(fiche->BtnValider->Enabled());
    const TModalResult r = Modal(*fiche, [&] {
        Capturer(*fiche, "ChoixLangue");
        fiche->CBLangues->SetItemIndex(0);
        // The click handler is called by hand after the index is set, in the order a real click
        // would follow. The button's state is checked after it.
        fiche->CBLangues->OnClick(fiche->CBLangues);
        EXPECT_TRUE(fiche->BtnValider->Enabled());
        fiche->BtnValider->Click();
    });
    EXPECT_EQ(r, mrOk);
    EXPECT_FALSE(ResteeOuverte);
    // Starts at 0, so the 1036 found below can come from nowhere but the registry.
    TypeIdLangue langue = 0;
    ASSERT_TRUE(LireLocaleRegistre(false, Executable(), langue));
    EXPECT_EQ(langue, 1036);
    // The same read with true finds nothing: the choice is written in one of the two places and
    // not in both.
    EXPECT_FALSE(LireLocaleRegistre(true, Executable(), langue));
    EXPECT_EQ(Messages->Textes,
              (std::vector<std::string>{"La langue \"Français\" sera prise en compte "
                                        "au prochain démarrage de l'application."}));
    EXPECT_EQ(Messages->Types, (std::vector<TypeMessageSimple>{tmsErreur}));
}

// Choosing with the keyboard enables "Valider" as a click does.
TEST_F(DialogueChoixLangue, UneLangueChoisieAuClavierPermetDeValider) {
    // Three ways into a list with no selection. Which row a key lands on is left open: any index
    // from 0 up is enough.
    for (const int touche : {Qt::Key_Down, Qt::Key_Home, Qt::Key_End}) {
        SCOPED_TRACE(touche);
        // Set up again for each key with a new form, so that a selection made by the previous key
        // cannot carry over.
        ConfigurerLangues("1036,2057", "1031");
        std::unique_ptr<TFicheChoixLangue> fiche(CreerVXForm<TFicheChoixLangue>(nullptr));
        // Without this the later check would prove nothing, as the button could have been enabled
        // from the start.
        ASSERT_FALSE(fiche->BtnValider->Enabled());
        Modal(*fiche, [&] {
            fiche->CBLangues->SetFocus();
            Touche(*fiche->CBLangues, touche);
            EXPECT_GE(fiche->CBLangues->ItemIndex(), 0);
            EXPECT_TRUE(fiche->BtnValider->Enabled());
            fiche->BtnAnnuler->Click();
        });
    }
}

// A choice that cannot be saved is not reported as taken: the user is told
// it failed and the window stays for another try or "Annuler".
TEST_F(DialogueChoixLangue, UnChoixQuiNePeutEtreEnregistreLeDit) {
    ConfigurerLangues("1036,2057", "2057");
    // A plain file stands where a folder is needed: "hkcu" cannot be created beneath it, so saving
    // fails whatever rights the user has.
    FDossier.Ecrire("fichier", "");
    plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::UtilisateurCourant,
                                       (FDossier / "fichier" / "hkcu").string());
    std::unique_ptr<TFicheChoixLangue> fiche(CreerVXForm<TFicheChoixLangue>(nullptr));
    bool ouverte = false;
    const TModalResult r = Modal(*fiche, [&] {
        // No choice is made first: English, the start-up language, is already selected, so
        // "Valider" is enabled and the message names it.
        fiche->BtnValider->Click();
        // Noted while the window is open, since its state after the modal loop would say nothing.
        // A result other than mrNone would mean that it is closing.
        ouverte = fiche->Visible() && fiche->ModalResult() == mrNone;
        // Ends the modal loop, which the failed save leaves running.
        fiche->BtnAnnuler->Click();
    });
    EXPECT_TRUE(ouverte);
    EXPECT_EQ(r, mrCancel);
    EXPECT_EQ(Messages->Textes,
              (std::vector<std::string>{"Le choix de la langue \"English\" n'a pas pu être "
                                        "enregistré."}));
    EXPECT_EQ(Messages->Types, (std::vector<TypeMessageSimple>{tmsErreur}));
}

TEST_F(DialogueChoixLangue, AnnulerNEnregistreRien) {
    ConfigurerLangues("1036,2057", "2057");
    std::unique_ptr<TFicheChoixLangue> fiche(CreerVXForm<TFicheChoixLangue>(nullptr));
    const TModalResult r = Modal(*fiche, [&] {
        // Moves off the start-up language first, so there is a real change to discard.
        fiche->CBLangues->SetItemIndex(0);
        fiche->BtnAnnuler->Click();
    });
    EXPECT_EQ(r, mrCancel);
    TypeIdLangue langue = 0;
    // The read fails outright: nothing was written, not even the language already in use.
    EXPECT_FALSE(LireLocaleRegistre(false, Executable(), langue));
    EXPECT_TRUE(Messages->Textes.empty());
}

}  // namespace
}  // namespace vx::tests
