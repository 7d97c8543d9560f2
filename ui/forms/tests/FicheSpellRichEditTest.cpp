// The spell-check dialog and its factory: the errors presented one at a
// time and corrected, ignored or added to the dictionary; the doubled word
// entry; the user's own selection; closing (with the truncation question,
// the validation event, the window frame); the placement in the caller's
// rectangle; the factory's modal run and the text swapped while it is open.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/listes/VXListBox.h"
#include "ui/controls/messages/PileGestionMessageSimple.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/orthographe/FicheEditCustomDicts.h"
#include "ui/forms/orthographe/FicheSpellRichEdit.h"
#include "ui/forms/orthographe/InstanciateurSpellRichEditDialog.h"
#include "ui/forms/orthographe/VXSpellRichEdit.h"
#include "ui/forms/tests/EnvironnementOrthographe.h"
#include "ui/forms/tests/MessagesNotes.h"
#include "ui/window/CanvasEnregistreur.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/controles/ErreursControles.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

// A recording canvas that also notes the font style of each text.
class TCanvasStyles : public TCanvasEnregistreur {
public:
    // The style is read at the moment of the draw. The drawing code puts the font back afterwards,
    // so looking at Font once it has returned would show nothing of what was used.
    void DessinerTexte(TPoint AOrigine, StringView ATexte, const TRect* AClip) override {
        Styles.push_back(Font.Style());
        TCanvasEnregistreur::DessinerTexte(AOrigine, ATexte, AClip);
    }
    // One entry for each text drawn, in order. A loop over it would pass on an empty list, so the
    // test first asserts that something was drawn.
    std::vector<TFontStyles> Styles;
};

// Held in UTF-8, as the strings it is compared with come from Entrees(), which converts the list's
// UTF-16 items.
const std::string kDoublon = "Supprimer le mot en doublon";
const std::string kTroncature =
    "Le texte corrigé est plus long que le maximum autorisé, il va être tronqué";

// The dialog is shown with Show() and not ShowModal(), so a test can click, read ModalResult and
// go on using the form: a result other than mrNone stands here for "the modal run would end now".
class DialogueCorrecteur : public tests::TestOrthographe {
protected:
    DialogueCorrecteur() {
        Messages->Reponse = mrYes;  // the truncation question answered Yes
        // This form must exist before the edit placed in it and before the dialogs, which take it
        // as their first argument.
        Principale = std::make_unique<TForm>(nullptr);
        Principale->BorderStyle = bsNone;
        Principale->SetBounds(20, 20, 400, 300);
        Memo = new TEdit(Principale.get());
        Memo->SetParent(Principale.get());
        Memo->SetBounds(10, 10, 200, 60);
        Principale->Show();
        tests::Pomper();
    }
    // The dialog is released before the form it was made over. The pump then lets events still
    // queued run while the members of the fixture exist.
    ~DialogueCorrecteur() override {
        Fiche.reset();
        Principale.reset();
        tests::Pomper();
    }

    // The dialog made over ATexte and shown (not modally): its activation
    // presents the first error.
    TFormSpellRichEdit& Ouvrir(const String& ATexte, int ALongueur = 0,
                               TOnValiderCorrecteur AOnValider = nullptr, bool AModal = true) {
        // The new dialog is built before reset() destroys the old one, so for a moment both exist.
        // A reference returned by an earlier Ouvrir is dangling once this line is done.
        Fiche.reset(CreerVXForm<TFormSpellRichEdit>(
            Principale.get(), TRect{}, taCenter, vaCenter, ATexte, ALongueur, nullptr,
            std::move(AOnValider), [this](TControl*) { ++ErreursPresentees; }, AModal));
        Fiche->Show();
        // Two ways out: a dialog with something to present becomes active, while one that is not
        // modal and finds no error hides itself and would never meet the first condition.
        tests::PomperJusqua([&] { return Fiche->Active() || !Fiche->Visible(); });
        tests::Pomper();
        return *Fiche;
    }

    // E() and Liste() go through Fiche without a check: they are valid only once a dialog has been
    // made, and not after Fiche.reset().
    TVXSpellRichEdit& E() const { return *Fiche->RichEditCorrecteurSaisie; }
    TVXListBox& Liste() const { return *Fiche->ListboxSuggestions; }
    std::string Selection() const { return Utf16VersUtf8(E().SelText()); }
    std::string Texte() const { return Utf16VersUtf8(E().GetTexte()); }
    // A copy in the list's own order, so an index in the result is also an ItemIndex of the list;
    // Choisir relies on it.
    std::vector<std::string> Entrees() const {
        std::vector<std::string> r;
        for (int i = 0; i < Liste().Count(); ++i) r.push_back(Utf16VersUtf8(Liste().Item(i)));
        return r;
    }
    // The suggestion AMot made the current entry.
    void Choisir(const std::string& AMot) {
        // One copy is kept because Entrees() returns by value: begin() and end() taken from two
        // calls would belong to two different vectors.
        const std::vector<std::string> e = Entrees();
        const auto it = std::find(e.begin(), e.end(), AMot);
        // A failed ASSERT leaves only this helper, not the test that called it. The test then goes
        // on with whatever entry was current, so later failures may follow from this one.
        ASSERT_NE(it, e.end()) << AMot << " is not suggested";
        Liste().SetItemIndex(static_cast<int>(it - e.begin()));
    }
    // The errors the editor holds for the whole text, not just the one presented. Comparing them
    // shows whether a word was dropped everywhere or merely passed over.
    std::vector<std::string> MotsSignales() const {
        std::vector<std::string> r;
        for (const TSpellingErrorRec& e : E().SpellingErrors()) r.push_back(Utf16VersUtf8(e.Word));
        return r;
    }

    tests::TMessagesNotesInscrits Messages;
    std::unique_ptr<TForm> Principale;
    TEdit* Memo = nullptr;
    std::unique_ptr<TFormSpellRichEdit> Fiche;
    // Raised by the callback that Ouvrir hands to the dialog. It is not reset between two dialogs
    // of one test, so the expected numbers are totals.
    int ErreursPresentees = 0;
};

TEST_F(DialogueCorrecteur, LibellesEtMiseEnPage) {
    TFormSpellRichEdit& f = Ouvrir(u"Bonjour");
    EXPECT_EQ(f.Caption(), u"Correcteur orthographique");
    EXPECT_EQ(f.LblNotFoundText->Caption(),
              u"Le texte ci-dessous contient potentiellement des erreurs");
    EXPECT_EQ(f.LblSuggestions->Caption(), u"Double cliquer pour appliquer la correction");
    EXPECT_EQ(f.BtnDicos->Caption(), u"Dictionnaires personnalisés");
    EXPECT_EQ(f.BtnLangues->Caption(), u"Paramètres de Langues");
    EXPECT_EQ(f.BtnFermer->Caption(), u"Fermer");
    EXPECT_EQ(f.BtnAppliquerCorrection->Caption(), u"Appliquer la correction");
    EXPECT_EQ(f.BtnIgnoreAll->Caption(), u"Ignorer tout");
    // Without a name the two captions compared next could agree on a pair of empty parentheses and
    // prove nothing.
    ASSERT_FALSE(E().ActiveDictionaryName().empty());
    EXPECT_EQ(f.BtnAdd->Caption(),
              u"Ajouter au dictionnaire (" + E().ActiveDictionaryName() + u")");
    EXPECT_EQ(f.BtnAdd->Hint, f.BtnAdd->Caption());
    EXPECT_EQ(f.ClientWidth(), 585);
    EXPECT_EQ(f.ClientHeight(), 242);
    // The dialog's own editor offers no dialog over itself, and Return
    // does not break its lines.
    EXPECT_FALSE(E().AdvancedCorrectorOffered());
    EXPECT_FALSE(E().WantReturns());
    // Text left, suggestions right, the commands stacked under the list,
    // "Fermer" at the bottom right.
    EXPECT_TRUE(f.PanelAlRight->Visible());
    EXPECT_EQ(f.PanelAlRight->Width(), 223);
    // The right edge of the text panel plus 10 pixels must not pass the left edge of the
    // suggestions: a gap of 10 or more.
    EXPECT_LE(f.PanelAlClient->Left() + f.PanelAlClient->Width() + 10, f.PanelAlRight->Left());
    EXPECT_EQ(Liste().Top(), f.LblSuggestions->Top() + 18);
    EXPECT_EQ(f.BtnAppliquerCorrection->Top(), Liste().Top() + 97);
    EXPECT_LT(f.BtnAppliquerCorrection->Top(), f.BtnIgnoreAll->Top());
    EXPECT_LT(f.BtnIgnoreAll->Top(), f.BtnAdd->Top());
    EXPECT_LT(f.BtnDicos->Left(), f.BtnLangues->Left());
    // Only lower bounds are checked for these widths, and the second button is placed from the
    // actual right edge of the first, so a wider first button must push the second along.
    EXPECT_GE(f.BtnDicos->Width(), 162);
    EXPECT_GE(f.BtnLangues->Width(), 140);
    EXPECT_GE(f.BtnLangues->Left(), f.BtnDicos->Left() + f.BtnDicos->Width() + 9);
    EXPECT_GT(f.PanelButtons->Top(), f.PanelAlClient->Top());
    // Left is relative to the parent panel, so a right edge equal to the panel's width means the
    // button touches the panel's right side.
    EXPECT_EQ(f.BtnFermer->Left() + f.BtnFermer->Width(), f.PanelBoutonAlRight->Width());

    ISpellRichEditDialog* dialogue = nullptr;
    EXPECT_EQ(f.QueryInterface(ISpellRichEditDialog::IID, reinterpret_cast<void**>(&dialogue)),
              S_OK);
    // Compared through the cast because the interface part of an object may sit at another address
    // than the form itself.
    EXPECT_EQ(dialogue, static_cast<ISpellRichEditDialog*>(&f));
}

// The caller's counter handler and length go to the dialog's editor.
TEST_F(DialogueCorrecteur, LeCompteurEtLaLongueurDeLAppelant) {
    int appels = 0;
    // The answer is a fixed 3 whatever the text. "Un texte" has 8 characters, so a counter showing
    // "3/12" can only have come through this handler and not from a count of the editor's own.
    const TOnCountCharEvent compteur = [&](TControl*, const String&, int& ACount) {
        ++appels;
        ACount = 3;
    };
    Fiche.reset(CreerVXForm<TFormSpellRichEdit>(Principale.get(), TRect{}, taCenter, vaCenter,
                                                u"Un texte", 12, &compteur, nullptr, nullptr,
                                                true));
    EXPECT_EQ(E().AllowedLength(), 12);
    // The dialog's counter uses the caller's handler and the allowed length.
    E().HandleNeeded();
    EXPECT_EQ(E().CounterText(), u"3/12");
    // How often the editor counts is left open; that it asked the handler at least once is what
    // matters.
    EXPECT_GE(appels, 1);
    EXPECT_FALSE(Fiche->GetModifie()) << "the text given is loaded, not typed";
}

TEST_F(DialogueCorrecteur, DeuxErreursAppliquerPasseALaSecondePuisFermeAvecOK) {
    TFormSpellRichEdit& f = Ouvrir(u"Bonjour le monnde, voici une phrasse.");
    // The activation presented the first error: selected, suggestions
    // listed, the first entry current, the list focused.
    EXPECT_EQ(Selection(), "monnde");
    // The callback runs once for each error presented: 1 here for "monnde", then 2 when applying
    // the correction brings up "phrasse".
    EXPECT_EQ(ErreursPresentees, 1);
    ASSERT_GT(Liste().Count(), 0);
    EXPECT_EQ(Liste().ItemIndex(), 0);
    EXPECT_TRUE(f.BtnAppliquerCorrection->Enabled());
    EXPECT_TRUE(f.BtnIgnoreAll->Enabled());
    EXPECT_TRUE(Liste().Focused());

    Choisir("monde");
    f.BtnAppliquerCorrection->Click();
    EXPECT_EQ(Texte(), "Bonjour le monde, voici une phrasse.");
    EXPECT_EQ(Selection(), "phrasse");
    EXPECT_EQ(ErreursPresentees, 2);
    // The result stays mrNone as long as an error is left; it is the correction of the last one
    // that closes the dialog with mrOk.
    EXPECT_EQ(f.ModalResult(), mrNone);

    Choisir("phrase");
    f.BtnAppliquerCorrection->Click();
    EXPECT_EQ(Texte(), "Bonjour le monde, voici une phrase.");
    EXPECT_EQ(f.ModalResult(), mrOk);
    EXPECT_TRUE(f.GetModifie());
    EXPECT_EQ(f.GetTexte(), u"Bonjour le monde, voici une phrase.");
}

// Only the first activation starts: coming back to the dialog (after a
// box it showed) leaves the user's selection alone.
TEST_F(DialogueCorrecteur, UneNouvelleActivationNeRedemarrePas) {
    TFormSpellRichEdit& f = Ouvrir(u"Un monnde");
    ASSERT_EQ(Selection(), "monnde");
    // "Un" is not an error, so it can only be the user's selection. A second start would select
    // "monnde" again and bring the count to 2.
    E().SetSel(0, 2);
    f.VXSkinFormActivate(&f);
    tests::Pomper();
    EXPECT_EQ(Selection(), "Un");
    EXPECT_EQ(ErreursPresentees, 1);
}

// Return in the list applies as the button does; Shift+Return does not.
TEST_F(DialogueCorrecteur, EntreeDansLaListeAppliqueMajEntreeNon) {
    TFormSpellRichEdit& f = Ouvrir(u"Un monnde");
    ASSERT_EQ(Selection(), "monnde");
    Choisir("monde");
    // The handler takes the key by reference and sets it to 0 when it has dealt with it, hence a
    // variable, set again before the second call.
    WORD touche = VK_RETURN;
    f.ListboxSuggestionsKeyDown(&Liste(), touche, ssShift);
    EXPECT_EQ(Texte(), "Un monnde");
    touche = VK_RETURN;
    f.ListboxSuggestionsKeyDown(&Liste(), touche, 0);
    EXPECT_EQ(Texte(), "Un monde");
    EXPECT_EQ(touche, 0) << "handled";
    EXPECT_EQ(f.ModalResult(), mrOk);
}

TEST_F(DialogueCorrecteur, AppliquerSansEntreeCouranteNeFaitRien) {
    TFormSpellRichEdit& f = Ouvrir(u"Un monnde");
    ASSERT_EQ(Selection(), "monnde");
    // The list stays filled but has no current entry. Applying must then neither touch the text
    // nor count the error as dealt with, which would close the dialog.
    Liste().SetItemIndex(-1);
    f.BtnAppliquerCorrection->Click();
    EXPECT_EQ(Texte(), "Un monnde");
    EXPECT_EQ(f.ModalResult(), mrNone);
}

TEST_F(DialogueCorrecteur, MotEnDoublonSupprimeParDoubleClic) {
    TFormSpellRichEdit& f = Ouvrir(u"Bonjour le le monde");
    EXPECT_EQ(Selection(), "le");
    // "Bonjour " takes positions 0 to 7, the first "le" 8 and 9, the space 10, so the second one
    // starts at 11.
    EXPECT_EQ(E().SelStart(), 11) << "the second of the two";
    ASSERT_GT(Liste().Count(), 0);
    EXPECT_EQ(Entrees()[0], kDoublon);
    // The entry that deletes is marked by its object and not by its text; ordinary suggestions
    // carry a null object.
    EXPECT_EQ(Liste().Objet(0), TFormSpellRichEdit::kObjetSupprimerDoublon);
    for (int i = 1; i < Liste().Count(); ++i) EXPECT_EQ(Liste().Objet(i), nullptr);
    EXPECT_EQ(Liste().ItemIndex(), 0);
    EXPECT_FALSE(f.BtnIgnoreAll->Enabled());
    // The button stays disabled although entry 0 is current: this entry is carried out by the
    // double click below.
    EXPECT_FALSE(f.BtnAppliquerCorrection->Enabled());

    // A double click on the entry, as the mouse gives it.
    auto* natif = static_cast<QListWidget*>(Liste().Widget());
    // visualItemRect answers in the viewport's coordinates, so the mouse events go to the viewport
    // and not to the list widget itself.
    const QPoint point = natif->visualItemRect(natif->item(0)).center();
    tests::Souris(natif->viewport(), QEvent::MouseButtonPress, point, 1000);
    tests::Souris(natif->viewport(), QEvent::MouseButtonRelease, point, 1010);
    // The second press, soon after, makes the double click.
    tests::Souris(natif->viewport(), QEvent::MouseButtonPress, point, 1050);
    tests::Souris(natif->viewport(), QEvent::MouseButtonRelease, point, 1060);
    tests::Pomper();
    // Two spaces remain, the one before the deleted word and the one after it: only the word
    // itself is taken out.
    EXPECT_EQ(Texte(), "Bonjour le  monde");
    EXPECT_EQ(f.ModalResult(), mrOk) << "no error left";
}

// The doubled word's entry is bold italic with a line under it in the
// border colour; a suggestion is plain, without line.
TEST_F(DialogueCorrecteur, DessinDeLEntreeDoublon) {
    TFormSpellRichEdit& f = Ouvrir(u"Bonjour le le monde");
    ASSERT_EQ(Entrees().at(0), kDoublon);
    // A plain entry is added by hand at the end, so the second half of the test does not depend on
    // what the dictionary suggests for "le".
    Liste().Add(u"suggestion");
    const int n = Liste().Count() - 1;

    TCanvasStyles c;
    // An unusual colour, set as the caller would: the fill must use the brush it is given, not
    // choose one.
    c.Brush.Color = TColor{0x00FF00};
    f.DessinerSuggestion(c, 0, {0, 20, 200, 40});
    ASSERT_FALSE(c.Styles.empty());
    for (const TFontStyles st : c.Styles) {
        EXPECT_TRUE(st.Contient(fsBold));
        EXPECT_TRUE(st.Contient(fsItalic));
    }
    const std::vector<TAppelCanvas>& appels = c.Appels();
    ASSERT_FALSE(appels.empty());
    EXPECT_EQ(appels.front().Nom, "FillRect");
    // The row runs from 20 to 40 and is shrunk by 2 at the top and at the bottom, giving 22 to 38
    // over the full width.
    EXPECT_EQ(appels.front().Valeurs, (std::vector<int>{0, 22, 200, 38}));
    EXPECT_EQ(appels.front().CouleurPinceau, TColor{0x00FF00});
    const auto ligne = std::find_if(appels.begin(), appels.end(),
                                    [](const TAppelCanvas& a) { return a.Nom == "Line"; });
    ASSERT_NE(ligne, appels.end()) << ::testing::PrintToString(c.Resume());
    EXPECT_EQ(ligne->CouleurPlume, VXJeuxCouleurs::CouleurBordure());
    // The line keeps 2 pixels from each side of a row 200 wide: it goes from 2 to 198. Its height
    // is only bounded, at 36 or lower in the row, near the bottom of the filled part.
    EXPECT_EQ(ligne->Valeurs.at(0), 2);
    EXPECT_EQ(ligne->Valeurs.at(2), 198);
    EXPECT_GE(ligne->Valeurs.at(1), 36);
    EXPECT_FALSE(c.Font.Style().Contient(fsBold)) << "the font is given back";

    TCanvasStyles s;
    f.DessinerSuggestion(s, n, {0, 0, 200, 20});
    ASSERT_FALSE(s.Styles.empty());
    for (const TFontStyles st : s.Styles) {
        EXPECT_FALSE(st.Contient(fsBold));
        EXPECT_FALSE(st.Contient(fsItalic));
    }
    for (const TAppelCanvas& a : s.Appels()) EXPECT_NE(a.Nom, "Line");
    // The text starts half the shrunk row's height from the left.
    const auto texte = std::find_if(s.Appels().begin(), s.Appels().end(),
                                    [](const TAppelCanvas& a) { return !a.Texte.empty(); });
    ASSERT_NE(texte, s.Appels().end());
    EXPECT_EQ(texte->Texte, u"suggestion");
    // The row of 20 shrunk by 2 on both sides is 16 high, and half of that is 8.
    EXPECT_EQ(texte->Valeurs.at(0), 8);
}

TEST_F(DialogueCorrecteur, IgnorerToutNePresentePlusLeMot) {
    TFormSpellRichEdit& f = Ouvrir(u"Le chatt et le chatt dorment, le chienn aussi.");
    ASSERT_EQ(Selection(), "chatt");
    EXPECT_EQ(E().SelStart(), 3);
    f.BtnIgnoreAll->Click();
    EXPECT_EQ(Selection(), "chienn") << "the second chatt is skipped";
    // One click removed both occurrences of "chatt" from the editor's errors, so no second visit
    // is needed.
    EXPECT_EQ(MotsSignales(), (std::vector<std::string>{"chienn"}));
    f.BtnIgnoreAll->Click();
    EXPECT_EQ(f.ModalResult(), mrOk);
    // Ignoring changes the errors and never the text, even when it ends the dialog with mrOk.
    EXPECT_EQ(Texte(), "Le chatt et le chatt dorment, le chienn aussi.");
}

TEST_F(DialogueCorrecteur, AjouterAuDictionnaireMaintenantEtPlusTard) {
    TFormSpellRichEdit& f = Ouvrir(u"Le zorglub et le chienn, puis le zorglub.");
    ASSERT_EQ(Selection(), "zorglub");
    f.BtnAdd->Click();
    EXPECT_EQ(Selection(), "chienn");
    // The word occurs twice in the text and a single addition clears both.
    EXPECT_EQ(MotsSignales(), (std::vector<std::string>{"chienn"}));
    // Kept in the user's dictionary: a later dialog does not report it.
    std::ifstream fichier(FichierDictionnaire("fr-FR"), std::ios::binary);
    const std::string contenu(std::istreambuf_iterator<char>(fichier), {});
    // The word is looked for rather than the whole file compared, so this test does not depend on
    // the file's other lines.
    EXPECT_NE(contenu.find("zorglub"), std::string::npos);
    // The first dialog is gone from here on, so f must not be used any more. Only what was kept
    // outside of it can make the next one accept the word.
    Fiche.reset();
    tests::Pomper();
    TFormSpellRichEdit& g = Ouvrir(u"Un zorglub");
    EXPECT_TRUE(MotsSignales().empty());
    // Finding nothing at the start is not the same as running out of errors after some were
    // treated: only the latter closes a modal dialog by itself.
    EXPECT_EQ(g.ModalResult(), mrNone) << "no error: the dialog stays on the text";
}

TEST_F(DialogueCorrecteur, AjouterSansSelectionNEcritRien) {
    TFormSpellRichEdit& f = Ouvrir(u"Un chienn");
    // The file is opened anew at each call. A missing file reads as an empty string, so the
    // comparison also holds when there is none before and none after.
    auto lire = [this] {
        std::ifstream fichier(FichierDictionnaire("fr-FR"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(fichier), {});
    };
    const std::string avant = lire();
    // An empty selection at the start leaves no word to add. The click must then go on to the next
    // error without writing.
    E().SetSel(0, 0);
    f.BtnAdd->Click();
    EXPECT_EQ(lire(), avant);
    EXPECT_EQ(Selection(), "chienn") << "the next error is presented";
}

TEST_F(DialogueCorrecteur, SansErreurLeDialogueResteSurLeTexte) {
    TFormSpellRichEdit& f = Ouvrir(u"Bonjour le monde");
    EXPECT_EQ(f.ModalResult(), mrNone);
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(E().SelLength(), 0);
    EXPECT_EQ(ErreursPresentees, 0);
    f.BtnFermer->Click();
    EXPECT_EQ(f.ModalResult(), mrOk);
    EXPECT_EQ(f.GetTexte(), u"Bonjour le monde");
    EXPECT_TRUE(Messages->Textes.empty());
}

// A selection of the user's own: released after a double click, or moved
// with the arrows, it gets its suggestions (never twice); a change of the
// text empties the list.
TEST_F(DialogueCorrecteur, SuggestionsDeLaSelectionDeLUtilisateur) {
    TFormSpellRichEdit& f = Ouvrir(u"Un chienn et un monnde");
    ASSERT_EQ(Selection(), "chienn");

    // "monnde" starts at 16 and has 6 letters. It is selected from code, so the list still shows
    // the suggestions of "chienn" until the mouse handlers run.
    E().SetSel(16, 6);
    f.RichEditMouseDown(&E(), mbLeft, ssLeft, 0, 0);
    f.RichEditMouseUp(&E(), mbLeft, 0, 0, 0);
    EXPECT_EQ(Liste().Count(), 0) << "a simple click only empties the list";
    EXPECT_FALSE(f.BtnAppliquerCorrection->Enabled());

    f.RichEditMouseDown(&E(), mbLeft, ssLeft | ssDouble, 0, 0);
    // The release is given no double-click flag: the form has to remember it from the press before
    // it, so the two calls must come as a pair.
    f.RichEditMouseUp(&E(), mbLeft, 0, 0, 0);
    const std::vector<std::string> apresClic = Entrees();
    EXPECT_NE(std::find(apresClic.begin(), apresClic.end(), "monde"), apresClic.end());
    EXPECT_EQ(Liste().ItemIndex(), 0);
    EXPECT_TRUE(f.BtnAppliquerCorrection->Enabled());

    // Shift and the arrows, as typed: each release shows the suggestions of
    // the selection then made, never adding them twice.
    QWidget* natif = E().Edition();
    // Five letters, "monnd", one short of the error. Shift+Right makes it the whole word and
    // Shift+Left takes it back to five, where no error matches exactly.
    E().SetSel(16, 5);
    tests::Taper(natif, Qt::Key_Right, QString(), Qt::ShiftModifier);
    ASSERT_EQ(Selection(), "monnde");
    EXPECT_EQ(Entrees(), apresClic);
    tests::Taper(natif, Qt::Key_Left, QString(), Qt::ShiftModifier);
    EXPECT_EQ(Liste().Count(), 0) << "no error at exactly that place";
    EXPECT_FALSE(f.BtnAppliquerCorrection->Enabled());
    tests::Taper(natif, Qt::Key_Right, QString(), Qt::ShiftModifier);
    EXPECT_EQ(Entrees(), apresClic);
    // A release with the selection unchanged: the list must be filled afresh and not added to. The
    // handlers take the key by reference, so it is set again before its next use.
    WORD droite = VK_RIGHT;
    f.RichEditKeyUp(&E(), droite, 0);
    EXPECT_EQ(Entrees(), apresClic);

    // Another key shows nothing.
    Liste().Clear();
    // The code of the A key, which does not move the selection, so its release must leave the
    // emptied list alone.
    WORD a = 'A';
    f.RichEditKeyUp(&E(), a, 0);
    EXPECT_EQ(Liste().Count(), 0);

    // A change of the text empties the list.
    f.RichEditKeyUp(&E(), droite = VK_RIGHT, 0);
    ASSERT_GT(Liste().Count(), 0);
    // This replaces the selected "monnde". The suggestions belonged to a word that is no longer
    // there, and applying one would overwrite something else.
    E().SetSelText(u"x");
    EXPECT_EQ(Liste().Count(), 0);
    EXPECT_FALSE(f.BtnAppliquerCorrection->Enabled());
}

// A caller's maximum of 20 and a corrected text of 25: closing selects the
// 5 characters too many and asks; No keeps the dialog, Yes closes it and
// the text is cut to 20.
TEST_F(DialogueCorrecteur, TexteTropLongTronqueApresConfirmation) {
    const String texte = u"Vingt-cinq lettres ici !";  // 24: one more below
    TFormSpellRichEdit& f = Ouvrir(texte + u"x", 20);
    // The text given is not cut on loading although it passes the maximum: the length only counts
    // when the dialog is closed.
    ASSERT_EQ(E().TextLength(), 25);
    std::string selectionPendantQuestion;
    // The selection is noted while the question is up, as that is when the user must see what
    // would be lost.
    Messages->PendantQuestion = [&] { selectionPendantQuestion = Selection(); };

    Messages->Reponse = mrNo;
    f.BtnFermer->Click();
    ASSERT_EQ(Messages->Textes, (std::vector<std::string>{kTroncature}));
    // The first 20 characters end with the first "i" of "ici", so the surplus from position 20 is
    // "ci !x".
    EXPECT_EQ(selectionPendantQuestion, "ci !x");
    EXPECT_EQ(E().SelStart(), 20);
    EXPECT_EQ(E().SelLength(), 5);
    EXPECT_EQ(f.ModalResult(), mrNone);

    Messages->Reponse = mrYes;
    f.BtnFermer->Click();
    // The earlier No is not remembered: each attempt to close asks again.
    EXPECT_EQ(Messages->Textes.size(), 2u);
    EXPECT_EQ(f.ModalResult(), mrOk);
    EXPECT_EQ(f.GetTexte(), texte.substr(0, 20));
}

TEST_F(DialogueCorrecteur, TexteALaLongueurPermiseSansQuestion) {
    TFormSpellRichEdit& f = Ouvrir(u"Un texte de vingt ca", 20);
    // Exactly the maximum is still allowed; the question starts at 21 characters.
    ASSERT_EQ(E().TextLength(), 20);
    f.BtnFermer->Click();
    EXPECT_TRUE(Messages->Textes.empty());
    EXPECT_EQ(f.ModalResult(), mrOk);
}

// A validation that refuses keeps the dialog working from the first
// error; one that refuses with no error left leaves the dialog open
// instead of asking again for ever.
TEST_F(DialogueCorrecteur, ValidationRefuseeRepartDeLaPremiereErreur) {
    int questions = 0;
    bool accepter = false;
    ISpellRichEditDialog* emetteur = nullptr;
    TFormSpellRichEdit& f = Ouvrir(u"Un chienn et un monnde", 0, [&](ISpellRichEditDialog* S) {
        ++questions;
        emetteur = S;
        return accepter;
    });
    ASSERT_EQ(Selection(), "chienn");
    // The caret is put just before "monnde". A search going on from the caret would find that
    // word, so "chienn" below shows that the check starts again from the beginning.
    E().SetSel(16, 0);
    f.BtnFermer->Click();
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(emetteur, static_cast<ISpellRichEditDialog*>(&f));
    EXPECT_EQ(f.ModalResult(), mrNone);
    EXPECT_EQ(Selection(), "chienn") << "back to the first error";

    accepter = true;
    f.BtnFermer->Click();
    EXPECT_EQ(questions, 2);
    // Both errors are still in the text: closing needs the handler's consent, not a corrected
    // text.
    EXPECT_EQ(f.ModalResult(), mrOk);
}

TEST_F(DialogueCorrecteur, ValidationRefuseeSansErreurNeBouclePas) {
    int questions = 0;
    TFormSpellRichEdit& f = Ouvrir(u"Bonjour", 0, [&](ISpellRichEditDialog*) {
        ++questions;
        return false;
    });
    f.BtnFermer->Click();
    // After a refusal the dialog looks for the first error again. Finding none must not be taken
    // as the end of the errors, which would close, ask and be refused once more without end.
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(f.ModalResult(), mrNone);
    EXPECT_TRUE(f.Visible());
}

TEST_F(DialogueCorrecteur, LanguesEtDictionnairesPuisNouvelleVerification) {
    TFormSpellRichEdit& f = Ouvrir(u"Un chienn mange une pomme monnde");
    int dictionnaires = 0;
    // Replaced so that no editor opens and blocks the test; only what the dialog does after the
    // call returns is under test here.
    f.EditerDictionnaires = [&] {
        ++dictionnaires;
        E().IgnoreWords({u"chienn"});  // as if the user's words changed
    };
    f.BtnDicos->Click();
    EXPECT_EQ(dictionnaires, 1);
    EXPECT_EQ(MotsSignales(), (std::vector<std::string>{"monnde"})) << "checked again";

    int langues = 0;
    // The same replacement for the language help. It changes the editor's dictionary while "open",
    // and the dialog has to notice on return, in the caption as well as in the errors.
    f.OuvrirAideLangues = [&] {
        ++langues;
        String message;
        TFileDicObj anglais;
        anglais.DictLangName = u"en-US";
        anglais.UIName = u"Anglais";
        ASSERT_TRUE(E().SelectDictionary(anglais, message)) << Utf16VersUtf8(message);
    };
    f.BtnLangues->Click();
    EXPECT_EQ(langues, 1);
    EXPECT_EQ(f.BtnAdd->Caption(), u"Ajouter au dictionnaire (Anglais)");
    EXPECT_EQ(f.BtnAdd->Hint, f.BtnAdd->Caption());
    // English now: the French words are errors.
    const std::vector<std::string> mots = MotsSignales();
    EXPECT_NE(std::find(mots.begin(), mots.end(), "pomme"), mots.end());
}

// By default the dictionaries' button opens the user dictionaries' editor
// modally, owned by the dialog.
TEST_F(DialogueCorrecteur, DictionnairesOuvreLEditeurModal) {
    EcrireDictionnaire("fr-FR", "élève\n");
    TFormSpellRichEdit& f = Ouvrir(u"Bonjour");
    // Shared and captured by value: the 3 second timer below can still fire after this test has
    // ended, when its locals no longer exist.
    auto editeur = std::make_shared<TCustomForm*>(nullptr);
    auto fini = std::make_shared<bool>(false);
    // Queued before the click, because Click() does not return while the editor is open; the timer
    // fires inside the editor's own modal loop.
    QTimer::singleShot(0, [&f, editeur] {
        for (int i = 0; i < f.ComponentCount(); ++i)
            if (auto* e = dynamic_cast<TFormEditCustomDicts*>(f.Components(i))) *editeur = e;
        if (*editeur && (*editeur)->EstModale()) (*editeur)->Close();
    });
    // An editor that did not show modally cannot hang the test.
    QTimer::singleShot(3000, [editeur, fini] {
        if (!*fini) QApplication::closeAllWindows();
    });
    f.BtnDicos->Click();
    *fini = true;
    // Only the pointer's being set is checked, as the editor may already be freed. It was found
    // among the dialog's components, which proves the owner.
    ASSERT_NE(*editeur, nullptr);
    EXPECT_TRUE(f.Visible());
}

TEST_F(DialogueCorrecteur, PlaceDansLeRectangleDeLAppelant) {
    struct Cas {
        TAlignment H;
        TVerticalAlignment V;
    };
    // 660 by 480, larger than the dialog's client area of 585 by 242, so that the three alignments
    // give three different places.
    const TRect zone{100, 80, 760, 560};
    for (const Cas c :
         {Cas{taLeftJustify, vaTop}, Cas{taCenter, vaCenter}, Cas{taRightJustify, vaBottom}}) {
        SCOPED_TRACE(static_cast<int>(c.H));
        Fiche.reset(CreerVXForm<TFormSpellRichEdit>(Principale.get(), zone, c.H, c.V, u"Bonjour", 0,
                                                    nullptr, nullptr, nullptr, true));
        Fiche->Show();
        tests::Pomper();
        // The expected place is computed from the outer size, the one that is positioned, and not
        // from the client size.
        const TRect attendu = AlignerRect(Fiche->Width(), Fiche->Height(), zone, c.H, c.V);
        EXPECT_EQ(Fiche->Left(), attendu.Left);
        EXPECT_EQ(Fiche->Top(), attendu.Top);
        EXPECT_EQ(Fiche->ClientWidth(), 585) << "its own size kept";
        // Released before the next turn builds its own, so two dialogs never stand side by side.
        Fiche.reset();
        tests::Pomper();
    }
}

// Not modal: the dialog hides itself at the start and shows itself with
// each error; without any it closes, never seen.
TEST_F(DialogueCorrecteur, NonModalSeMontreAvecChaqueErreur) {
    TFormSpellRichEdit& f = Ouvrir(u"Un chienn", 0, nullptr, false);
    tests::Pomper();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(Selection(), "chienn");
    EXPECT_EQ(ErreursPresentees, 1);

    TFormSpellRichEdit& g = Ouvrir(u"Bonjour", 0, nullptr, false);
    // The dialog may close itself after Ouvrir has returned, so the test pumps until a result
    // appears.
    tests::PomperJusqua([&] { return g.ModalResult() != mrNone; });
    EXPECT_FALSE(g.Visible());
    EXPECT_EQ(g.ModalResult(), mrOk);
    // Still the 1 from the first dialog: the second one presented nothing.
    EXPECT_EQ(ErreursPresentees, 1);
}

// Made but not shown, the dialog can already present its first error once
// its editor's window exists.
TEST_F(DialogueCorrecteur, PremiereErreurAvantAffichage) {
    Fiche.reset(CreerVXForm<TFormSpellRichEdit>(Principale.get(), TRect{}, taCenter, vaCenter,
                                                u"Le matériel de projektion et l'horraire.", 0,
                                                nullptr, nullptr, nullptr, true));
    E().HandleNeeded();
    // Called by hand, since a form that is not shown gets no activation to start it.
    Fiche->Demarrer();
    EXPECT_FALSE(Fiche->Visible());
    // Two words are wrong, "projektion" and "horraire"; the first in the text is the one
    // presented.
    EXPECT_EQ(Selection(), "projektion");
    EXPECT_GT(Liste().Count(), 0);
    EXPECT_EQ(Fiche->ModalResult(), mrNone);
}

TEST_F(DialogueCorrecteur, ImageDuDialogue) {
    TFormSpellRichEdit& f = Ouvrir(u"Bonjour le le monnde, voici une phrasse.");
    // The doubled word comes ahead of "monnde", so the picture shows the dialog with its deleting
    // entry.
    ASSERT_EQ(Selection(), "le");
    tests::Pomper();
    const QImage image = f.Widget()->grab().toImage();
    ASSERT_FALSE(image.isNull());
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    // The folder has to be there first, as QImage::save does not create it; mkpath also succeeds
    // when it already exists.
    QDir().mkpath(dossier);
    EXPECT_TRUE(image.save(dossier + "/dialogue-correcteur.png"));
}

// ---- The factory ----

class FabriqueCorrecteur : public DialogueCorrecteur {
protected:
    // Runs the factory's dialog modally over ATexte; AAction runs once
    // the dialog is up and presenting (APret). A dialog still open 3 s
    // later is closed by its frame and noted in ResteOuvert.
    bool Corriger(const String& ATexte, String& ACorrige,
                  std::function<bool(TFormSpellRichEdit&)> APret,
                  std::function<void(TFormSpellRichEdit&)> AAction, int ALongueur = 0,
                  TControl* AControle = kMemo) {
        // A member cannot be a default argument, and null has a meaning of its own here (no
        // control at all), hence a marker that is swapped for the real edit and never
        // dereferenced.
        if (AControle == kMemo) AControle = Memo;
        ResteOuvert = false;
        auto enCours = std::make_shared<bool>(true);
        auto* minuterie = new QTimer;
        minuterie->setInterval(5);
        int tours = 0;
        // The call below blocks until the dialog closes, so this runs inside the modal loop. The
        // captured parameters and locals are still alive then, and the timer is deleted before
        // they go.
        QObject::connect(minuterie, &QTimer::timeout, [&, minuterie, enCours] {
            auto* d = dynamic_cast<TFormSpellRichEdit*>(Fabrique->Dialogue());
            if (!*enCours || !d) return;
            // 600 ticks of 5 ms are 3 seconds. Ticks without a dialog return earlier and are not
            // counted.
            if (++tours > 600) {
                ResteOuvert = true;
                minuterie->stop();
                d->Close();
                return;
            }
            // Readiness is asked for at each tick, since the dialog exists before it is active and
            // before its first error is selected.
            if (!d->Active() || !APret(*d)) return;
            // Stopped before the action, which may run a loop of its own: a further tick would
            // carry out the action a second time.
            minuterie->stop();
            // Noted now because the dialog is freed by the time the test can look.
            Proprietaire = d->Owner();
            AAction(*d);
        });
        minuterie->start();
        const bool r =
            Fabrique->AfficherCorrecteur(AControle, ALongueur, TRect{}, taCenter, vaCenter, ATexte,
                                         ACorrige, nullptr, nullptr, nullptr, true);
        *enCours = false;
        delete minuterie;
        return r;
    }
    // For texts with an error: ready once it is selected. With a correct text nothing is ever
    // selected and this would wait until the time limit; those tests use Actif.
    static bool Selectionne(TFormSpellRichEdit& D) {
        return D.RichEditCorrecteurSaisie->SelLength() > 0;
    }
    static bool Actif(TFormSpellRichEdit&) { return true; }
    // Stands for the fixture's edit as the default control.
    static inline TControl* const kMemo = reinterpret_cast<TControl*>(1);

    RefPtr<TInstanciateurRichEditDialog> Fabrique = Creer<TInstanciateurRichEditDialog>();
    bool ResteOuvert = false;
    TComponent* Proprietaire = nullptr;
};

TEST_F(FabriqueCorrecteur, FermerSansErreurRendLeTexte) {
    String corrige = u"avant";
    EXPECT_TRUE(Corriger(u"Bonjour le monde", corrige, Actif,
                         [](TFormSpellRichEdit& D) { D.BtnFermer->Click(); }));
    EXPECT_FALSE(ResteOuvert);
    // The variable started as "avant", so this shows that the result was written and not merely
    // left alone.
    EXPECT_EQ(corrige, u"Bonjour le monde");
    EXPECT_EQ(Proprietaire, Principale.get()) << "owned by the control's form";
    // Freed, and forgotten.
    EXPECT_EQ(Fabrique->Dialogue(), nullptr);
    for (int i = 0; i < Principale->ComponentCount(); ++i)
        EXPECT_EQ(dynamic_cast<TFormSpellRichEdit*>(Principale->Components(i)), nullptr);
}

TEST_F(FabriqueCorrecteur, FermeParLeCadreRendFauxEtRien) {
    String corrige = u"avant";
    EXPECT_FALSE(
        Corriger(u"Un monnde", corrige, Selectionne, [](TFormSpellRichEdit& D) { D.Close(); }));
    EXPECT_FALSE(ResteOuvert);
    // Closing by the frame empties the result rather than keeping the old value, so callers must
    // look at the returned bool before using it.
    EXPECT_EQ(corrige, u"");
    EXPECT_EQ(Fabrique->Dialogue(), nullptr);
}

TEST_F(FabriqueCorrecteur, DeuxCorrectionsPuisOKAvecLeTexteCorrige) {
    String corrige;
    EXPECT_TRUE(Corriger(u"Bonjour le monnde, voici une phrasse.", corrige, Selectionne,
                         [this](TFormSpellRichEdit& D) {
                             // Applying presents the next error before Click() returns, so both
                             // words can be corrected in one action. A word that is not suggested
                             // leaves entry 0 current, and the wrong text would show at the end.
                             auto choisir = [&](const char16_t* AMot) {
                                 for (int i = 0; i < D.ListboxSuggestions->Count(); ++i)
                                     if (D.ListboxSuggestions->Item(i) == AMot)
                                         D.ListboxSuggestions->SetItemIndex(i);
                                 D.BtnAppliquerCorrection->Click();
                             };
                             choisir(u"monde");
                             choisir(u"phrase");
                         }));
    EXPECT_FALSE(ResteOuvert);
    EXPECT_EQ(corrige, u"Bonjour le monde, voici une phrase.");
}

TEST_F(FabriqueCorrecteur, TroncatureOuiRendLesPremiersCaracteres) {
    String corrige;
    Messages->Reponse = mrYes;
    EXPECT_TRUE(Corriger(
        u"Vingt-cinq lettres ici !x", corrige, Actif,
        [](TFormSpellRichEdit& D) { D.BtnFermer->Click(); }, 20));
    EXPECT_EQ(Messages->Textes, (std::vector<std::string>{kTroncature}));
    // 25 characters cut to 20, so the caller receives the shortened text and not the one that was
    // on screen.
    EXPECT_EQ(corrige, u"Vingt-cinq lettres i");
}

TEST_F(FabriqueCorrecteur, EchangerLeTexteDuDialogueOuvert) {
    String ancien = u"x";
    // With no dialog open there is nothing to swap: the answer is false and the old text comes
    // back empty, not as it was.
    EXPECT_FALSE(Fabrique->EchangerTexteCorrecteur(u"nouveau", ancien));
    EXPECT_EQ(ancien, u"");

    String corrige;
    bool echange = false;
    EXPECT_TRUE(Corriger(u"Bonjour", corrige, Actif, [&](TFormSpellRichEdit& D) {
        // Called from within the modal run, the only time the factory has a dialog to reach.
        echange = Fabrique->EchangerTexteCorrecteur(u"Bonsoir", ancien);
        D.BtnFermer->Click();
    }));
    EXPECT_TRUE(echange);
    EXPECT_EQ(ancien, u"Bonjour");
    EXPECT_EQ(corrige, u"Bonsoir");
}

TEST_F(FabriqueCorrecteur, SansControleLeDialogueEstALaFichePrincipale) {
    TForm autre(nullptr);
    autre.BorderStyle = bsNone;
    autre.SetBounds(500, 20, 100, 100);
    // Made the main form so that it can be told apart from Principale, which holds the edit.
    DefinirFichePrincipale(&autre);
    String corrige;
    EXPECT_TRUE(Corriger(
        u"Bonjour", corrige, Actif, [](TFormSpellRichEdit& D) { D.BtnFermer->Click(); }, 0,
        nullptr));
    // Withdrawn before the local form is destroyed, or the main form would be a dangling pointer.
    DefinirFichePrincipale(nullptr);
    EXPECT_EQ(Proprietaire, &autre);
    EXPECT_EQ(corrige, u"Bonjour");
}

// The dialog is freed and forgotten when the run fails: here ShowModal
// without a main loop.
TEST_F(FabriqueCorrecteur, UneErreurLibereLeDialogue) {
    // The loop that was registered is kept and put back afterwards, since the fixture still has to
    // pump when it is torn down.
    auto boucle = DefinirBouclePrincipale(RefPtr<IBouclePrincipale>());
    String corrige = u"avant";
    // Not run through Corriger: the exception would pass over the lines that stop and delete its
    // timer.
    EXPECT_THROW(Fabrique->AfficherCorrecteur(Memo, 0, TRect{}, taCenter, vaCenter, u"Bonjour",
                                              corrige, nullptr, nullptr, nullptr, true),
                 EInvalidOperation);
    DefinirBouclePrincipale(std::move(boucle));
    // The result is emptied even when the run fails with an exception, so the old text cannot be
    // taken for a corrected one.
    EXPECT_EQ(corrige, u"");
    EXPECT_EQ(Fabrique->Dialogue(), nullptr);
    for (int i = 0; i < Principale->ComponentCount(); ++i)
        EXPECT_EQ(dynamic_cast<TFormSpellRichEdit*>(Principale->Components(i)), nullptr);
}

// The registered factory is the one the convenience of the editors uses.
TEST_F(FabriqueCorrecteur, InscritePourLesEditeurs) {
    InscrireInstanciateurCorrecteur();
    // The dialog is followed through the registered factory, as the fixture's own Fabrique plays
    // no part in this run.
    auto* inscrite =
        dynamic_cast<TInstanciateurRichEditDialog*>(InstanciateurDialogueCorrecteur.get());
    ASSERT_NE(inscrite, nullptr);
    String corrige = u"avant";
    bool ouvert = false;
    // Queued first, because the call below returns only when the dialog has been closed.
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<TFormSpellRichEdit*>(inscrite->Dialogue());
        ouvert = d != nullptr;
        if (d) d->BtnFermer->Click();
    });
    EXPECT_TRUE(EditerDansDialogueCorrecteur(Memo, u"Bonjour", corrige));
    EXPECT_TRUE(ouvert);
    EXPECT_EQ(corrige, u"Bonjour");
    // The registration is global to the process, so it is removed to keep it out of the tests that
    // follow.
    InstanciateurDialogueCorrecteur.reset();
}

}  // namespace
}  // namespace vx
