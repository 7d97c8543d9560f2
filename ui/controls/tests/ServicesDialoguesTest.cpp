/*
 * Checks the French message shown when a language's spell checker fails to load, then the helper
 * that opens a correction dialog through a global factory, then the holder that creates a window's
 * toast on demand. Small recording factories are plugged into the globals: they note the arguments
 * they receive, and the assertions read those notes back. Since the globals are shared by all the
 * tests of the program, a test that installs a factory has to remove it before it ends, or a test
 * that expects none would find it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/objects/ObjetInterfacable.h"
#include "ui/controls/services/I_SpellRichEditDialog.h"
#include "ui/controls/services/I_Toast.h"
#include "ui/window/controles/Controle.h"

namespace vx {
namespace {

TEST(SpellCheckerNotSupported, TroisLignesAvecLaLangueEtLeLien) {
    const String html = TGenHTML::SpellCheckerNotSupported(u"Français (France)", u"aide:dico");
    // The whole string is compared, so any change of wording, line break or tag shows up here. The
    // first argument lands between the quotes, the second in the href.
    EXPECT_EQ(html,
              u"Le chargement du correcteur pour la langue « Français (France) » a échoué.<br />"
              u"Soit la langue a été installée sans son module de correcteur orthographique soit "
              u"des mises à jour sont en attente.<br />"
              u"Installez les dictionnaires de cette langue en suivant l'<a href=\"aide:dico\">"
              u"aide à l'installation des dictionnaires</a>.");
}

TEST(SpellCheckerNotSupported, UnLienVideGardeLElementLien) {
    const String html = TGenHTML::SpellCheckerNotSupported(u"", u"");
    EXPECT_NE(html.find(u"la langue «  » a échoué."), String::npos)
        << "the spaces inside the quotes stay";
    // An empty link still yields both the opening and the closing tag, so the sentence keeps its
    // shape.
    EXPECT_NE(html.find(u"<a href=\"\">"), String::npos);
    EXPECT_NE(html.find(u"</a>"), String::npos);
}

// A language name holding a format specifier is inserted as text.
TEST(SpellCheckerNotSupported, LaLangueNEstPasUnFormat) {
    const String html = TGenHTML::SpellCheckerNotSupported(u"%s %d", u"x");
    // The comparison stops at the first line break tag, which leaves the link part out of this
    // test.
    EXPECT_EQ(html.substr(0, html.find(u"<br />")),
              u"Le chargement du correcteur pour la langue « %s %d » a échoué.");
}

// A factory that notes how it is called and answers as told.
class TDialogueEssai : public Implements<TObjetInterfacable, IInstanciateurSpellRichEditDialog> {
public:
    bool AfficherCorrecteur(TControl* AControle, int ALongueurMax, const TRect& ARect,
                            TAlignment AAlignH, TVerticalAlignment AAlignV, const String& ATexte,
                            String& ATexteCorrige, const TOnCountCharEvent* AOnCountChar,
                            TOnValiderCorrecteur AOnValider, TNotifyEvent AOnErreurTrouvee,
                            bool AModal) override {
        Controle = AControle;
        LongueurMax = ALongueurMax;
        Rect = ARect;
        AlignH = AAlignH;
        AlignV = AAlignV;
        // One flag covers the three callbacks: a single one being set makes it true, so false
        // proves that none was passed.
        AvecEvenements = AOnCountChar || AOnValider || AOnErreurTrouvee;
        Modal = AModal;
        // A refusal empties the output instead of leaving it alone. The caller's text therefore
        // survives only if the helper does not let this result reach it when the answer is false.
        ATexteCorrige = Valide ? ATexte + u" corrigé" : String();
        return Valide;
    }
    bool EchangerTexteCorrecteur(const String&, String& AAncienTexte) override {
        AAncienTexte.clear();
        return false;
    }

    bool Valide = true;
    TControl* Controle = nullptr;
    // The starting values differ from those the modal test expects (-1 against 0, left against
    // centre, events true against false), so a match must come from the call itself.
    int LongueurMax = -1;
    TRect Rect;
    TAlignment AlignH = taLeftJustify;
    TVerticalAlignment AlignV = vaTop;
    bool AvecEvenements = true;
    bool Modal = false;
};

TEST(DialogueCorrecteur, SansFabriqueRienNeChange) {
    // Stops the test at once if a factory is still installed, since the lines below would then
    // follow another path.
    ASSERT_FALSE(InstanciateurDialogueCorrecteur);
    String nouveau = u"inchangé";
    EXPECT_FALSE(EditerDansDialogueCorrecteur(nullptr, u"texte", nouveau));
    EXPECT_EQ(nouveau, u"inchangé");
}

// The convenience runs the dialog modally, centred on the control's client
// area on screen, without length limit nor events; a dialog left without
// validation leaves the caller's text alone.
TEST(DialogueCorrecteur, EditerDansDialogueCentreSurLeControleEtModal) {
    // A plain pointer kept for reading the notes. The global reference holds the object, so the
    // reads must come before the reset at the end of the test.
    auto* essai = Creer<TDialogueEssai>();
    InstanciateurDialogueCorrecteur = RefPtr<IInstanciateurSpellRichEditDialog>(essai);
    TControl controle(nullptr);
    controle.SetBounds(30, 40, 200, 60);

    String nouveau;
    EXPECT_TRUE(EditerDansDialogueCorrecteur(&controle, u"texte", nouveau));
    EXPECT_EQ(nouveau, u"texte corrigé");
    EXPECT_EQ(essai->Controle, &controle);
    EXPECT_EQ(essai->LongueurMax, 0);
    const TPoint origine = controle.ClientToScreen({0, 0});
    // The corners are left, top, right, bottom: an origin at (x, y) gives a rectangle ending at (x
    // + 200, y + 60). The 30 and 40 of the bounds enter through ClientToScreen.
    EXPECT_EQ(essai->Rect, (TRect{origine.X, origine.Y, origine.X + 200, origine.Y + 60}));
    EXPECT_EQ(essai->AlignH, taCenter);
    EXPECT_EQ(essai->AlignV, vaCenter);
    EXPECT_FALSE(essai->AvecEvenements);
    EXPECT_TRUE(essai->Modal);

    essai->Valide = false;
    nouveau = u"inchangé";
    EXPECT_FALSE(EditerDansDialogueCorrecteur(&controle, u"texte", nouveau));
    EXPECT_EQ(nouveau, u"inchangé");
    InstanciateurDialogueCorrecteur.reset();
}

// A toast that notes what it is asked.
class TToastEssai : public Implements<TObjetInterfacable, IToast> {
public:
    void Afficher(std::uint8_t AGenre, const String& AText, bool AEnBas) override {
        // Showing (2, "Enregistré", true) is noted as "bas 2 Enregistré". The kind is added to '0'
        // to make one character, so it reads as a digit from 0 to 9 only.
        Journal.push_back(String(AEnBas ? u"bas " : u"centre ") + String(1, u'0' + AGenre) + u" " +
                          AText);
        Visible = true;
    }
    void Masquer() override {
        Journal.push_back(u"masquer");
        Visible = false;
    }
    bool EstVisible() override { return Visible; }
    std::vector<String> Journal;
    bool Visible = false;
};

class TFabriqueEssai : public Implements<TObjetInterfacable, IInstanciateurToast> {
public:
    RefPtr<IToast> CreerToast(TControl* AOwner) override {
        Proprietaires.push_back(AOwner);
        // Dernier does not own the toast. It can be followed only while whoever received the
        // returned reference keeps it.
        Dernier = Creer<TToastEssai>();
        return RefPtr<IToast>(Dernier);
    }
    std::vector<TControl*> Proprietaires;
    TToastEssai* Dernier = nullptr;
};

// Installs a recording factory for the length of one test. Fabrique is a second reference to it,
// so the notes stay readable after a test clears the global one.
class DetenteurToast : public ::testing::Test {
protected:
    DetenteurToast() : Fabrique(Creer<TFabriqueEssai>()) { FabriqueToast = Fabrique; }
    ~DetenteurToast() override { FabriqueToast.reset(); }
    TFabriqueEssai* fabrique() { return static_cast<TFabriqueEssai*>(Fabrique.get()); }
    RefPtr<IInstanciateurToast> Fabrique;
    TControl FFenetre{nullptr};
    TControl* const Fenetre = &FFenetre;
};

TEST_F(DetenteurToast, UneFenetreSansToastNAppelleJamaisLaFabrique) {
    {
        // The inner block destroys the holder before the check, so its destructor is covered too.
        TDetenteurToast toast(Fenetre);
        toast.Masquer();
        EXPECT_FALSE(toast.EstVisible());
    }
    EXPECT_TRUE(fabrique()->Proprietaires.empty());
}

TEST_F(DetenteurToast, LeSecondToastReutiliseLePremier) {
    TDetenteurToast toast(Fenetre);
    EXPECT_TRUE(toast.Afficher(2, u"Enregistré", true));
    EXPECT_TRUE(toast.EstVisible());
    toast.Masquer();
    EXPECT_FALSE(toast.EstVisible());
    EXPECT_TRUE(toast.Afficher(0, u"Copié", false));
    // One owner noted for two displays: the factory ran once, and hiding the toast did not discard
    // it.
    EXPECT_EQ(fabrique()->Proprietaires, std::vector<TControl*>{Fenetre});
    EXPECT_EQ(fabrique()->Dernier->Journal,
              (std::vector<String>{u"bas 2 Enregistré", u"masquer", u"centre 0 Copié"}));
    EXPECT_EQ(toast.Toast(), static_cast<IToast*>(fabrique()->Dernier));
}

TEST_F(DetenteurToast, SansFabriqueRienNeSeFait) {
    FabriqueToast.reset();
    TDetenteurToast toast(Fenetre);
    EXPECT_FALSE(toast.Afficher(1, u"Hors ligne", true));
    toast.Masquer();
    EXPECT_FALSE(toast.EstVisible());
    EXPECT_EQ(toast.Toast(), nullptr);
    EXPECT_TRUE(fabrique()->Proprietaires.empty());
}

}  // namespace
}  // namespace vx
