// The in-place text and integer entries, opened over a panel drawn like an
// edit and driven, while their loop runs, by keys sent to the field,
// presses elsewhere and the program's requests to end them.

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "application/fermeture/Fiche.h"
#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "serialisation/metainfo/EIntfCastError.h"
#include "ui/controls/saisies/ChampsSaisie.h"
#include "ui/controls/saisies/HoteSaisieEnPlace.h"
#include "ui/controls/saisies/Saisies.h"
#include "ui/controls/tests/SaisieEnPlaceEssai.h"
#include "ui/window/Application.h"
#include "ui/window/Police.h"
#include "ui/window/controles/Panneau.h"
#include "ui/window/pressepapiers/PressePapiers.h"

namespace vx {
namespace {

// The arguments of a text entry that the tests vary, with defaults for a plain one: the text
// selected at opening and an empty text allowed. Without a Fonction, Enter is the key that
// validates; Tab, Up and Page Down then leave the entry open.
struct TOptionsTexte {
    bool AutoSelect = true;
    bool RefuserVide = false;
    TypeFonctionToucheValidation Fonction;
    TypeProcKeyOverride Filtre;
    bool AnnulerSiInchange = false;
};

// The arguments of an integer entry that the tests vary. Min and Max both at 0 mean no bounds, so
// 12345 passes; an empty MessageBornes gives the standard text built from the bounds. Indefini
// opens the field on XXX instead of the value.
struct TOptionsEntier {
    int Min = 1, Max = 10;
    bool Negatif = false;
    bool AutoSelect = true;
    bool RefuserVide = false;
    bool AutoriserVide = false;
    bool Indefini = false;
    String MessageBornes;
    bool AnnulerSiInchange = false;
};

// Left, Right, Home and End validate when the key rules let them.
bool ValidationParFleches(WORD AKey, TShiftState AShift, bool AAuDebut, bool AALaFin,
                          TypeToucheDeValidation& ATouche) {
    // The list says which keys may validate; ToucheDeValidation then weighs the modifiers and the
    // caret flags and writes the matching code to ATouche. Left at the start validates, for
    // example, and Left at the end does not.
    return Saisies::ToucheDeValidation({VK_LEFT, VK_RIGHT, VK_HOME, VK_END}, AKey, AShift, AAuDebut,
                                       AALaFin, ATouche);
}

// Up, Down, Page Up and Page Down validate when the key rules let them.
bool ValidationParLignesEtPages(WORD AKey, TShiftState AShift, bool AAuDebut, bool AALaFin,
                                TypeToucheDeValidation& ATouche) {
    // These keys do not depend on the caret in the cases below, but Shift matters: it keeps Up and
    // Down from validating and leaves Page Up alone.
    return Saisies::ToucheDeValidation({VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT}, AKey, AShift, AAuDebut,
                                       AALaFin, ATouche);
}

// A key filter that changes the character through its reference; setting it to 0 drops it. Only
// the letters a to z are raised, so "mot-clé" becomes "MOTCLé": the hyphen goes and the é stays as
// it is.
void EnMajuscules(Char& AKey) {
    if (AKey >= u'a' && AKey <= u'z') AKey = static_cast<Char>(AKey - u'a' + u'A');
    if (AKey == u'-') AKey = 0;
}

class SaisiesEnPlace : public tests::SaisieEnPlaceEssai {
protected:
    TRect Zone() { return Hote->GetZoneEdition(0); }

    // Returns once the entry has ended, so the steps come before the call. ATexte is both the
    // opening text and the result, and keeps its value when the call returns false.
    bool SaisirTexte(String& ATexte, const TOptionsTexte& AOptions = {}) {
        return Saisies::SaisirTexteSurZone(Hote, Zone(), 50, AOptions.AutoSelect,
                                           AOptions.RefuserVide, AOptions.Fonction, ToucheRendue,
                                           ATexte, AOptions.Filtre, AOptions.AnnulerSiInchange);
    }
    // For the tests that do not look at emptiness: the member Vide stands in for the flag, which
    // stays false as long as AutoriserVide is not set.
    bool SaisirEntier(int& AValeur, const TOptionsEntier& AOptions = {}) {
        return SaisirEntier(AValeur, Vide, AOptions);
    }
    // AVide works both ways: true opens the field empty whatever AValeur holds, and after a valid
    // entry it tells whether the text was empty. The null key function leaves Enter as the
    // validating key.
    bool SaisirEntier(int& AValeur, bool& AVide, const TOptionsEntier& AOptions) {
        return Saisies::SaisirEntierOuVideSurZone(
            Hote, Hote->GetZoneEdition(2), AOptions.Negatif, AOptions.Min, AOptions.Max,
            AOptions.AutoSelect, AOptions.RefuserVide, nullptr, ToucheRendue, AValeur, AVide,
            AOptions.AutoriserVide, AOptions.Indefini, AOptions.MessageBornes,
            AOptions.AnnulerSiInchange);
    }
    // What the field holds now.
    String TexteChamp() const { return Champ() ? Champ()->Text() : u"(aucun champ)"; }

    // Not reset between the cases of a table. The entry does that itself: a case ended by Escape
    // reports tvAucune even right after one that reported tvRetour.
    TypeToucheDeValidation ToucheRendue = tvAucune;
    bool Vide = false;
};

// --- Keys --------------------------------------------------------------------

TEST_F(SaisiesEnPlace, LesTouchesValidentSelonLeursRegles) {
    // Three key functions, each letting a different group of keys through, and the null one for
    // Enter alone. The table pairs them with keys inside and outside their group.
    const TypeFonctionToucheValidation fleches = &ValidationParFleches;
    const TypeFonctionToucheValidation tabulation = &Saisies::ValidationParRetourOuTabulation;
    const TypeFonctionToucheValidation pages = &ValidationParLignesEtPages;
    struct {
        const char* Cas;
        TypeFonctionToucheValidation Fonction;
        bool AutoSelect;
        bool CaretALaFin;
        Qt::Key Touche;
        Qt::KeyboardModifiers Mod;
        std::optional<TypeToucheDeValidation> Attendu;  // none: the entry goes on
    } const cas[] = {
        {"Entrée", nullptr, true, false, Qt::Key_Return, {}, tvRetour},
        {"Maj+Entrée", nullptr, true, false, Qt::Key_Return, Qt::ShiftModifier, std::nullopt},
        {"Tab sans la tabulation dans la liste",
         nullptr,
         true,
         false,
         Qt::Key_Tab,
         {},
         std::nullopt},
        {"Tab", tabulation, true, false, Qt::Key_Tab, {}, tvTabulationAvant},
        {"Maj+Tab", tabulation, true, false, Qt::Key_Backtab, Qt::ShiftModifier,
         tvTabulationArriere},
        {"Gauche au début", fleches, false, false, Qt::Key_Left, {}, tvFlecheGauche},
        {"Gauche sur le texte sélectionné", fleches, true, false, Qt::Key_Left, {}, std::nullopt},
        {"Ctrl+Gauche sur le texte sélectionné", fleches, true, false, Qt::Key_Left,
         Qt::ControlModifier, tvFlecheGauche},
        {"Droite au début", fleches, false, false, Qt::Key_Right, {}, std::nullopt},
        {"Droite à la fin", fleches, false, true, Qt::Key_Right, {}, tvFlecheDroite},
        {"Gauche à la fin", fleches, false, true, Qt::Key_Left, {}, std::nullopt},
        {"Ctrl+Droite au début", fleches, false, false, Qt::Key_Right, Qt::ControlModifier,
         tvFlecheDroite},
        {"Début", fleches, false, true, Qt::Key_Home, {}, std::nullopt},
        {"Ctrl+Début", fleches, false, true, Qt::Key_Home, Qt::ControlModifier, tvDebut},
        {"Fin", fleches, false, false, Qt::Key_End, {}, std::nullopt},
        {"Ctrl+Fin", fleches, false, false, Qt::Key_End, Qt::ControlModifier, tvFin},
        {"Haut", pages, true, false, Qt::Key_Up, {}, tvFlecheHaut},
        {"Maj+Haut", pages, true, false, Qt::Key_Up, Qt::ShiftModifier, std::nullopt},
        {"Bas", pages, true, false, Qt::Key_Down, {}, tvFlecheBas},
        {"Maj+Bas", pages, true, false, Qt::Key_Down, Qt::ShiftModifier, std::nullopt},
        {"Page haut", pages, true, false, Qt::Key_PageUp, {}, tvPageHaut},
        {"Maj+Page haut", pages, true, false, Qt::Key_PageUp, Qt::ShiftModifier, tvPageHaut},
        {"Page bas", pages, true, false, Qt::Key_PageDown, {}, tvPageBas},
        {"Haut sans les flèches dans la liste", nullptr, true, false, Qt::Key_Up, {}, std::nullopt},
        {"Page bas sans les pages dans la liste",
         nullptr,
         true,
         false,
         Qt::Key_PageDown,
         {},
         std::nullopt},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        String texte = u"Serveur";
        bool resteOuvert = false, garde = false;
        Puis([&] {
            // Without auto-selection the caret opens before the first letter. Position 7 with
            // length 0 puts it after the last letter of Serveur, with nothing selected.
            if (c.CaretALaFin) Champ()->SetSel(7, 0);
            Touche(c.Touche, {}, c.Mod);
        });
        // A key that does not validate leaves the entry open, so one more step notes that state
        // and ends it with Escape. Without that step the guard would report a failure and cancel
        // the entry.
        if (!c.Attendu) {
            Puis([&] {
                resteOuvert = TSingletonGestionSaisies::EtatSaisie() == esInit;
                garde = Champ()->Focused();  // the form did not take the key
                Touche(Qt::Key_Escape);
            });
        }
        TOptionsTexte options;
        options.Fonction = c.Fonction;
        options.AutoSelect = c.AutoSelect;
        const bool valide = SaisirTexte(texte, options);
        EXPECT_EQ(valide, c.Attendu.has_value());
        if (c.Attendu) {
            EXPECT_EQ(ToucheRendue, *c.Attendu);
        } else {
            EXPECT_TRUE(resteOuvert);
            EXPECT_TRUE(garde);
            EXPECT_EQ(ToucheRendue, tvAucune);
        }
        EXPECT_EQ(texte, u"Serveur");
    }
}

TEST_F(SaisiesEnPlace, EchapRendFauxEtLaisseLaValeurMemeApresUneFrappe) {
    String texte = u"Serveur";
    // The opening text is selected, so the first letter replaces it and the field holds Poste, not
    // a mix of both.
    Puis([&] { TaperTexte("Poste"); });
    Puis([&] {
        EXPECT_EQ(TexteChamp(), u"Poste");
        Touche(Qt::Key_Escape);
    });
    EXPECT_FALSE(SaisirTexte(texte));
    EXPECT_EQ(texte, u"Serveur");
    EXPECT_EQ(ToucheRendue, tvAucune);
    // The state outlives the entry: it still tells how the last one ended after its field is gone.
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), esAnnulation);
}

TEST_F(SaisiesEnPlace, EntreeRendLeTexteTapeEtLaSaisieSeDefait) {
    String texte = u"Serveur";
    Puis([&] { TaperTexte("Poste"); });
    Puis([&] { Touche(Qt::Key_Return); });
    EXPECT_TRUE(SaisirTexte(texte));
    EXPECT_EQ(texte, u"Poste");
    EXPECT_EQ(ToucheRendue, tvRetour);
    // Nothing of the entry stays behind: no field, no registration, and
    // presses reach the controls again.
    EXPECT_EQ(TSingletonGestionSaisies::ControleEnSaisie(), nullptr);
    // The field is a child of the host while the entry is open, so a count of 0 shows that it was
    // removed.
    EXPECT_EQ(Hote->ControlCount(), 0);
    EXPECT_FALSE(TSingletonGestionSaisies::EstEnSaisie());
}

// --- Ends other than keys ----------------------------------------------------

TEST_F(SaisiesEnPlace, LeKeyPreviewDeLaFicheRevientQuelleQueSoitLaFin) {
    struct {
        const char* Cas;
        std::function<void(SaisiesEnPlace&)> Fin;
    } const cas[] = {
        {"Entrée", [](SaisiesEnPlace& T) { T.Touche(Qt::Key_Return); }},
        {"Échap", [](SaisiesEnPlace& T) { T.Touche(Qt::Key_Escape); }},
        {"appui ailleurs", [](SaisiesEnPlace& T) { T.AppuyerAilleurs(); }},
        {"fermeture demandée",
         [](SaisiesEnPlace&) { TSingletonGestionSaisies::SortirSiEnSaisie(true); }},
    };
    int touchesVuesParLaFiche = 0;
    // While the entry is open the form must not see the field's keys first. The counter runs over
    // the four ways of ending, with a letter typed in each, and has to stay at 0.
    Forme->OnKeyDown = [&](TControl*, WORD&, TShiftState) { ++touchesVuesParLaFiche; };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        Forme->KeyPreview = true;
        // Starts true, so the false expected after the call proves that the step read the property
        // during the entry.
        bool pendant = true;
        String texte = u"Serveur";
        Puis([&] {
            pendant = Forme->KeyPreview;
            TaperTexte("a");
        });
        Puis([&] { c.Fin(*this); });
        SaisirTexte(texte);
        EXPECT_FALSE(pendant);
        EXPECT_TRUE(Forme->KeyPreview);
    }
    EXPECT_EQ(touchesVuesParLaFiche, 0);
    // The second half opens with the property off. It must still be off afterwards, which shows
    // that the entry puts back what it found and does not simply turn it on.
    Forme->KeyPreview = false;
    String texte = u"Serveur";
    Puis([&] { Touche(Qt::Key_Return); });
    SaisirTexte(texte);
    EXPECT_FALSE(Forme->KeyPreview);
}

TEST_F(SaisiesEnPlace, RefuserVideRetientEntreeEtAnnuleUnAppuiAilleurs) {
    String texte = u"Serveur";
    bool resteOuvert = false;
    Puis([&] { Touche(Qt::Key_Backspace); });  // the selected text goes
    Puis([&] { Touche(Qt::Key_Return); });
    Puis([&] {
        // Enter was refused without a box: the state is still esInit and the field still shown.
        resteOuvert = TSingletonGestionSaisies::EtatSaisie() == esInit && Champ()->Visible();
        // A press elsewhere does end the entry. As the empty text cannot be given back, the entry
        // is cancelled and the caller keeps Serveur.
        AppuyerAilleurs();
    });
    TOptionsTexte options;
    options.RefuserVide = true;
    EXPECT_FALSE(SaisirTexte(texte, options));
    EXPECT_TRUE(resteOuvert);
    EXPECT_EQ(texte, u"Serveur");
    // The refused Enter validated nothing: no key is reported.
    EXPECT_EQ(ToucheRendue, tvAucune);
}

TEST_F(SaisiesEnPlace, UnTexteInchangeNeVautQueParLeClavier) {
    struct {
        const char* Cas;
        std::function<void(SaisiesEnPlace&)> Fin;
        bool Frappe;
        bool Valide;
    } const cas[] = {
        {"Entrée sans changement", [](SaisiesEnPlace& T) { T.Touche(Qt::Key_Return); }, false,
         true},
        {"appui ailleurs sans changement", [](SaisiesEnPlace& T) { T.AppuyerAilleurs(); }, false,
         false},
        {"focus perdu sans changement", [](SaisiesEnPlace& T) { T.DonnerFocusAilleurs(); }, false,
         false},
        {"fermeture qui garde la valeur, sans changement",
         [](SaisiesEnPlace&) { TSingletonGestionSaisies::SortirSiEnSaisie(false); }, false, false},
        {"appui ailleurs après un changement", [](SaisiesEnPlace& T) { T.AppuyerAilleurs(); }, true,
         true},
        {"fermeture qui garde la valeur, après un changement",
         [](SaisiesEnPlace&) { TSingletonGestionSaisies::SortirSiEnSaisie(false); }, true, true},
    };
    // With AnnulerSiInchange, an unchanged text counts as an answer only when Enter gives it; a
    // press elsewhere, a lost focus or a closing request then cancels. Once Poste is typed, the
    // press and the closing request both validate.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        String texte = u"Serveur";
        if (c.Frappe) Puis([&] { TaperTexte("Poste"); });
        Puis([&] { c.Fin(*this); });
        TOptionsTexte options;
        options.AnnulerSiInchange = true;
        EXPECT_EQ(SaisirTexte(texte, options), c.Valide);
        EXPECT_EQ(texte, c.Frappe ? u"Poste" : u"Serveur");
    }
}

TEST_F(SaisiesEnPlace, FermerLesFichesTermineLaSaisieEnCours) {
    String texte = u"Serveur";
    bool reponse = false;
    // Called from inside the entry's loop with the handle of the form to spare. The call asks the
    // entry to end and answers true; the text is unchanged and the option is set, so the entry
    // gives false.
    Puis([&] { reponse = Fiche::FermerFichesEtSortirSaisie(Forme->Handle()); });
    TOptionsTexte options;
    options.AnnulerSiInchange = true;
    EXPECT_FALSE(SaisirTexte(texte, options));
    EXPECT_TRUE(reponse);
    EXPECT_EQ(texte, u"Serveur");
    EXPECT_TRUE(Forme->Visible());  // the spared form stays
}

// --- Filter ------------------------------------------------------------------

TEST_F(SaisiesEnPlace, LeFiltreTransformeCeQuiEstTapeColleOuEcritEnGardantLeCurseur) {
    String texte;
    int caretApresFrappe = -1, caretApresCollage = -1;
    String apresFrappe, apresCollage, apresEcriture;
    // The hyphen is dropped and the letters raised, which leaves AB. With the caret then put after
    // the A, typing c gives ACB and caret 2, right after the new letter.
    Puis([&] { TaperTexte("ab-"); });
    Puis([&] {
        Champ()->SetSel(1, 0);
        TaperTexte("c");
    });
    Puis([&] {
        apresFrappe = TexteChamp();
        caretApresFrappe = Champ()->SelStart();
        Clipboard().SetAsText(u"xy");
        // Ctrl+V as Qt delivers it, with its control character, number 22 as V is the 22nd letter.
        // The pasted xy passes through the same filter: ACB becomes ACXYB, and the caret moves
        // from 2 to 4.
        Touche(Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
    });
    Puis([&] {
        apresCollage = TexteChamp();
        caretApresCollage = Champ()->SelStart();
        // A text set by the program is filtered as well, at once, so it can be read back on the
        // next line.
        Champ()->SetText(u"mot-clé");
        apresEcriture = TexteChamp();
        Touche(Qt::Key_Return);
    });
    TOptionsTexte options;
    options.AutoSelect = false;
    options.Filtre = &EnMajuscules;
    EXPECT_TRUE(SaisirTexte(texte, options));
    EXPECT_EQ(apresFrappe, u"ACB");
    EXPECT_EQ(caretApresFrappe, 2);
    EXPECT_EQ(apresCollage, u"ACXYB");
    EXPECT_EQ(caretApresCollage, 4);
    EXPECT_EQ(apresEcriture, u"MOTCLé");
    EXPECT_EQ(texte, u"MOTCLé");
}

// --- Integers ----------------------------------------------------------------

TEST_F(SaisiesEnPlace, HorsBornesAuClavierLeMessageRemetLeTexteInitialEtLaSaisieContinue) {
    struct {
        const char* Cas;
        String MessageBornes;
        std::string Attendu;
    } const cas[] = {
        {"message des bornes", u"", "Le nombre saisi doit être compris entre 1 et 10."},
        {"message de l'appelant", u"Entre 1 et 10 postes.", "Entre 1 et 10 postes."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        Boites->Boites.clear();
        int valeur = 5;
        String apresMessage;
        int selection = -1;
        bool continue_ = false;
        Puis([&] { TaperTexte("12"); });
        Puis([&] { Touche(Qt::Key_Return); });
        Puis([&] {
            apresMessage = TexteChamp();
            // The refused 12 was replaced by the initial 5, selected again: one character. The 7
            // typed next therefore takes its place instead of making 57 or 75.
            selection = Champ()->SelLength();
            continue_ = TSingletonGestionSaisies::EtatSaisie() == esInit;
            TaperTexte("7");
        });
        Puis([&] { Touche(Qt::Key_Return); });
        TOptionsEntier options;
        // Empty in the first case, which brings the standard text with the bounds 1 and 10; a text
        // from the caller replaces it whole, while the title stays the same.
        options.MessageBornes = c.MessageBornes;
        EXPECT_TRUE(SaisirEntier(valeur, options));
        EXPECT_EQ(valeur, 7);
        EXPECT_EQ(ToucheRendue, tvRetour);
        ASSERT_EQ(Boites->Boites.size(), 1u);
        EXPECT_EQ(Boites->Boites[0].Texte, c.Attendu);
        EXPECT_EQ(Boites->Boites[0].Titre, "Saisie incorrecte");
        EXPECT_EQ(Boites->Boites[0].Type, tmsErreur);
        EXPECT_EQ(apresMessage, u"5");
        EXPECT_EQ(selection, 1);
        EXPECT_TRUE(continue_);
    }
}

TEST_F(SaisiesEnPlace, HorsBornesFocusPerduLeMessageEstMontreEtLaSaisieAnnulee) {
    int valeur = 5;
    Puis([&] { TaperTexte("12"); });
    // The focus is already gone, so the entry cannot hold the user back as it does on Enter: it
    // shows the box, then cancels and leaves 5.
    Puis([&] { DonnerFocusAilleurs(); });
    EXPECT_FALSE(SaisirEntier(valeur));
    EXPECT_EQ(valeur, 5);
    EXPECT_EQ(TextesBoites(),
              (std::vector<std::string>{"Le nombre saisi doit être compris entre 1 et 10."}));
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), esAnnulation);
}

TEST_F(SaisiesEnPlace, HorsBornesUnAppuiAilleursMontreLeMessageEtLaSaisieContinue) {
    // The press is kept from the other control: the field keeps the focus.
    int valeur = 5;
    bool continue_ = false;
    Puis([&] { TaperTexte("12"); });
    Puis([&] { AppuyerAilleurs(); });
    Puis([&] {
        continue_ = TSingletonGestionSaisies::EtatSaisie() == esInit;
        // The entry went on after the box, so the test must end it. Escape does not check the
        // bounds again, hence the single box counted below.
        Touche(Qt::Key_Escape);
    });
    EXPECT_FALSE(SaisirEntier(valeur));
    EXPECT_TRUE(continue_);
    EXPECT_EQ(Boites->Boites.size(), 1u);
}

// A refused Enter is forgotten with the value it refused: the press
// elsewhere that ends the entry later reports no key.
TEST_F(SaisiesEnPlace, UnEntreeRefuseNEstPlusLaToucheDeLaFin) {
    int valeur = 5;
    // 12 and Enter bring the box and put 5 back, selected; 7 replaces it, and the press elsewhere
    // ends the entry with a value inside the bounds.
    RefuserPuisTaper("12", "7", [&] { AppuyerAilleurs(); });
    EXPECT_TRUE(SaisirEntier(valeur));
    EXPECT_EQ(Boites->Boites.size(), 1u);
    EXPECT_EQ(valeur, 7);
    EXPECT_EQ(ToucheRendue, tvAucune);
}

// The bounds box may activate a window of its own: the field is still its
// form's active control, so the entry goes on.
TEST_F(SaisiesEnPlace, UneBoiteQuiActiveUneAutreFenetreLaisseLaSaisieContinuer) {
    // Must live until the entry has ended: the box handler keeps a bare pointer to this form.
    const auto autre = ActiverUneAutreFenetrePendantLesBoites();
    int valeur = 5;
    RefuserPuisTaper("12", "7", [&] { Touche(Qt::Key_Return); });
    EXPECT_TRUE(SaisirEntier(valeur));
    // Cleared before the form goes at the end of the test, so that a later box cannot activate a
    // destroyed window.
    Boites->PendantBoite = nullptr;
    EXPECT_EQ(Boites->Boites.size(), 1u);
    // The field starts at esAnnulation and is set by the step after the refusal, so esInit shows
    // both that the step ran and that the entry was still open.
    EXPECT_EQ(EtatApresRefus, esInit);
    EXPECT_EQ(valeur, 7);
    EXPECT_EQ(ToucheRendue, tvRetour);
}

TEST_F(SaisiesEnPlace, UneFermetureForceeHorsBornesAnnuleSansMessage) {
    int valeur = 5;
    Puis([&] { TaperTexte("12"); });
    // The argument false asks to keep the value, but 12 is outside 1 to 10. A closing requested by
    // the program does not stop for a box: it cancels and leaves 5.
    Puis([&] { TSingletonGestionSaisies::SortirSiEnSaisie(false); });
    EXPECT_FALSE(SaisirEntier(valeur));
    EXPECT_EQ(valeur, 5);
    EXPECT_TRUE(Boites->Boites.empty());
}

TEST_F(SaisiesEnPlace, LeTexteIndefiniValideSansFrappeAnnule) {
    int valeur = 5;
    String initial;
    Puis([&] {
        initial = TexteChamp();
        Touche(Qt::Key_Return);
    });
    TOptionsEntier options;
    options.Indefini = true;
    EXPECT_FALSE(SaisirEntier(valeur, options));
    // XXX is not a number, yet Enter on it brings no bounds box: untouched, it means that nothing
    // was chosen, and the caller's 5 stays.
    EXPECT_EQ(initial, u"XXX");
    EXPECT_EQ(valeur, 5);
    EXPECT_TRUE(Boites->Boites.empty());
}

TEST_F(SaisiesEnPlace, UnEntierDansLesBornesEstRenduAvecSaTouche) {
    const auto entree = [](SaisiesEnPlace& T) { T.Touche(Qt::Key_Return); };
    const auto ailleurs = [](SaisiesEnPlace& T) { T.AppuyerAilleurs(); };
    struct {
        const char* Cas;
        int Min, Max;
        bool Negatif, AnnulerSiInchange;
        QString Frappe;
        std::function<void(SaisiesEnPlace&)> Fin;
        bool Valide;
        int Valeur;
        TypeToucheDeValidation Touche;
    } const cas[] = {
        {"Entrée", 1, 10, false, false, "8", entree, true, 8, tvRetour},
        {"appui ailleurs", 1, 10, false, false, "8", ailleurs, true, 8, tvAucune},
        {"négatif permis", -20, 20, true, false, "-15", entree, true, -15, tvRetour},
        {"négatif non permis", -20, 20, false, false, "-15", entree, true, 15, tvRetour},
        {"sans bornes", 0, 0, false, false, "12345", entree, true, 12345, tvRetour},
        {"inchangé, appui ailleurs, annulation demandée", 1, 10, false, true, "5", ailleurs, false,
         5, tvAucune},
        {"inchangé, Entrée, annulation demandée", 1, 10, false, true, "5", entree, true, 5,
         tvRetour},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        int valeur = 5;
        // The value opens selected, so the typed text replaces the 5. Where negatives are not
        // allowed the minus sign is dropped, and -15 gives 15. Typing 5 over 5 counts as
        // unchanged: the contents are compared, not whether a key was pressed.
        Puis([&] { TaperTexte(c.Frappe); });
        Puis([&] { c.Fin(*this); });
        TOptionsEntier options;
        options.Min = c.Min;
        options.Max = c.Max;
        options.Negatif = c.Negatif;
        options.AnnulerSiInchange = c.AnnulerSiInchange;
        EXPECT_EQ(SaisirEntier(valeur, options), c.Valide);
        EXPECT_EQ(valeur, c.Valeur);
        EXPECT_EQ(ToucheRendue, c.Touche);
        EXPECT_TRUE(Boites->Boites.empty());
    }
}

TEST_F(SaisiesEnPlace, UnEntierPeutEtreVideQuandLAppelantLePermet) {
    TOptionsEntier options;
    options.AutoriserVide = true;
    // Opened empty, a digit typed.
    int valeur = 4;
    // Opens the field empty although valeur is 4; the digit typed then turns the flag off.
    bool vide = true;
    String initial = u"?";
    Puis([&] {
        initial = TexteChamp();
        TaperTexte("3");
    });
    Puis([&] { Touche(Qt::Key_Return); });
    EXPECT_TRUE(SaisirEntier(valeur, vide, options));
    EXPECT_EQ(initial, u"");
    EXPECT_EQ(valeur, 3);
    EXPECT_FALSE(vide);
    // Emptied: the value 0, the text empty; with the empty text refused,
    // Enter does nothing.
    options.Min = options.Max = 0;
    for (const bool refuser : {false, true}) {
        SCOPED_TRACE(refuser ? "vide refusé" : "vide permis");
        // Both passes empty the field. When that is allowed, Enter gives 0 with the flag set; when
        // refused, Enter leaves the entry open, so an Escape step is added and the caller keeps 4
        // and false.
        options.RefuserVide = refuser;
        valeur = 4;
        vide = false;
        Puis([&] { Touche(Qt::Key_Backspace); });
        Puis([&] { Touche(Qt::Key_Return); });
        if (refuser) Puis([&] { Touche(Qt::Key_Escape); });
        EXPECT_EQ(SaisirEntier(valeur, vide, options), !refuser);
        EXPECT_EQ(valeur, refuser ? 4 : 0);
        EXPECT_EQ(vide, !refuser);
    }
}

// --- Failures and the single entry -------------------------------------------

TEST_F(SaisiesEnPlace, UneExceptionPendantLaSaisieLaTermineEnErreur) {
    int montrees = 0;
    // Counts the exceptions that reach the program's own handler. The small lambda gives the
    // member function the form of a setter, as ReglerEchange takes it.
    ReglerEchange(
        [](TApplication::TTraitementException ATraitement) {
            return Application().DefinirTraitementException(std::move(ATraitement));
        },
        TApplication::TTraitementException([&](const std::exception_ptr&) { ++montrees; }));
    String texte = u"Serveur";
    Puis([&] {
        TaperTexte("Poste");
        // Set once Poste is in the field, so the failure comes with a changed text. The next key
        // throws inside the entry's loop, and the entry ends as an error without giving that text
        // back.
        Champ()->OnKeyDown = [](TControl*, WORD&, TShiftState) { throw Exception(u"panne"); };
        TaperTexte("s");
    });
    EXPECT_FALSE(SaisirTexte(texte));
    EXPECT_EQ(texte, u"Serveur");
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), esError);
    EXPECT_EQ(montrees, 1);  // shown the way the program shows them
    // The entry's handling went with it: an exception now changes no state.
    TSingletonGestionSaisies::SetEtatSaisie(esAnnulation);
    // Raised outside an entry, it still reaches the program's handler, so the count goes to 2. Had
    // the entry's own handling stayed in place, the state would have become esError.
    Application().HandleException(std::make_exception_ptr(Exception(u"après")));
    EXPECT_EQ(montrees, 2);
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), esAnnulation);
}

TEST_F(SaisiesEnPlace, UneSaisieSurControlePendantUneAutreLaFermeEnGardantSaValeur) {
    String texte = u"Serveur";
    // Empty until the inner call has returned, which tells a step that did not run from an entry
    // that was refused.
    std::optional<bool> seconde;
    String texteSeconde = u"Autre";
    Puis([&] {
        TaperTexte("Poste");
        // Starts on a key, so that tvAucune afterwards shows the refused call wrote its output.
        // The text it was given stays as it was.
        TypeToucheDeValidation touche = tvRetour;
        seconde = Saisies::SaisirTexteSurControle(Hote, 50, true, false, nullptr, touche,
                                                  texteSeconde, nullptr);
        EXPECT_EQ(touche, tvAucune);
    });
    EXPECT_TRUE(SaisirTexte(texte));
    ASSERT_TRUE(seconde.has_value());
    EXPECT_FALSE(*seconde);
    EXPECT_EQ(texteSeconde, u"Autre");
    EXPECT_EQ(texte, u"Poste");
    // A state of its own for an entry closed by request with its value kept, apart from one the
    // user validated.
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), esValidationParSortirSiEnSaisie);

    // The integer one does the same.
    int valeur = 5;
    Puis([&] {
        int autre = 9;
        TypeToucheDeValidation touche = tvAucune;
        seconde = Saisies::SaisirEntierSurControle(Hote, false, 1, 10, true, false, nullptr, touche,
                                                   autre, false, u"");
        EXPECT_EQ(autre, 9);
    });
    // Nothing was typed, and without cancel-if-unchanged the closing still counts as valid: true,
    // with the same 5.
    EXPECT_TRUE(SaisirEntier(valeur));
    EXPECT_FALSE(*seconde);
    EXPECT_EQ(valeur, 5);
}

TEST_F(SaisiesEnPlace, SurControleLeChampPrendLaZoneDuControle) {
    String texte = u"Serveur";
    TRect bornes;
    Puis([&] {
        bornes = Champ()->BoundsRect();
        // This form of the call takes no cancel-if-unchanged argument and behaves as if it were
        // set: a press elsewhere on an untouched text gives false.
        AppuyerAilleurs();
    });
    EXPECT_FALSE(Saisies::SaisirTexteSurControle(Hote, 50, true, false, nullptr, ToucheRendue,
                                                 texte,
                                                 nullptr));  // unchanged
    EXPECT_EQ(bornes, Hote->GetZoneEdition(0));

    // A control that is not drawn like an edit has no zone to give.
    EXPECT_THROW(Saisies::SaisirTexteSurControle(Autre, 50, true, false, nullptr, ToucheRendue,
                                                 texte, nullptr),
                 EIntfCastError);
    EXPECT_FALSE(TSingletonGestionSaisies::EstEnSaisie());
}

TEST_F(SaisiesEnPlace, UneZoneVideNOuvreRien) {
    String texte = u"Serveur";
    // Left and right are both 5, so the zone has no width although it is 15 high. The call returns
    // false at once; no step is queued, as no loop runs.
    EXPECT_FALSE(Saisies::SaisirTexteSurZone(Hote, TRect{5, 5, 5, 20}, 50, true, false, nullptr,
                                             ToucheRendue, texte, nullptr, false));
    EXPECT_EQ(texte, u"Serveur");
    EXPECT_EQ(Hote->ControlCount(), 0);
}

// --- Placement and font ------------------------------------------------------

// A control that lays its entries on its own cells, as the grid does.
class THoteCellules : public TPanel, public IHoteSaisieEnPlace {
public:
    using TPanel::TPanel;
    // Notes the zone asked for, then gives back a smaller one, 2 in from each side and 1 from the
    // top and bottom. The field must follow this answer and not the zone of the call: {20, 20,
    // 120, 38} gives {22, 21, 118, 37}.
    TRect RectTexteSousEditeur(const TRect& AZone) override {
        Demandes.push_back(AZone);
        return {AZone.Left + 2, AZone.Top + 1, AZone.Right - 2, AZone.Bottom - 1};
    }
    // Differs from the standard size 8, so a field that ignored its host would show.
    int TaillePoliceSaisie() const override { return 11; }
    std::vector<TRect> Demandes;
};

// A host that fails while the field is being laid over it.
class THoteEnPanne : public THoteCellules {
public:
    using THoteCellules::THoteCellules;
    TRect RectTexteSousEditeur(const TRect&) override { throw Exception(u"cellule introuvable"); }
};

TEST_F(SaisiesEnPlace, LeChampPrendLaZoneEtLaPoliceStandardSansImposerSaHauteur) {
    String texte = u"Serveur";
    TRect bornes;
    std::string police;
    int taille = 0;
    bool gras = true, tout = false;
    Puis([&] {
        bornes = Champ()->BoundsRect();
        police = Utf16VersUtf8(Champ()->Font().Name());
        taille = Champ()->Font().Size();
        gras = Champ()->Font().Style().Contient(fsBold);
        // Serveur has 7 letters, so a selection of 7 is the whole text.
        tout = Champ()->SelLength() == 7;
        Touche(Qt::Key_Escape);
    });
    const TRect zone{4, 3, 150, 17};  // 14 high: less than an edit's 20
    Saisies::SaisirTexteSurZone(Hote, zone, 50, true, false, nullptr, ToucheRendue, texte, nullptr,
                                false);
    EXPECT_EQ(bornes, zone);
    EXPECT_EQ(police, "Arial");
    EXPECT_EQ(taille, 8);
    EXPECT_FALSE(gras);
    EXPECT_TRUE(tout);  // auto-selection
}

TEST_F(SaisiesEnPlace, DansUneGrilleLeChampEstSurLeTexteDeLaCelluleDansSaTaille) {
    auto* grille = new THoteCellules(Forme.get());
    grille->SetBounds(10, 40, 300, 60);
    grille->SetParent(Forme.get());
    String texte = u"Serveur";
    TRect bornes;
    int taille = 0, tailleApres = 0;
    bool grasApres = true;
    TColor couleur = clNone;
    Puis([&] {
        bornes = Champ()->BoundsRect();
        taille = Champ()->Font().Size();
        TFont& f = Champ()->Font();
        f.SetSize(20);
        f.SetStyle(TFontStyles{fsBold});
        f.SetColor(clRed);
        // Tells the field that its font was changed from outside. It puts back the host's size 11
        // and drops the bold, but keeps the red, so the colour can be changed during an entry
        // while the size and style cannot.
        Champ()->FontChanged();
        tailleApres = f.Size();
        grasApres = f.Style().Contient(fsBold);
        couleur = f.Color();
        Touche(Qt::Key_Return);
    });
    const TRect zone{20, 20, 120, 38};
    EXPECT_TRUE(Saisies::SaisirTexteSurZone(grille, zone, 50, true, false, nullptr, ToucheRendue,
                                            texte, nullptr, false));
    // The host was asked once, with the zone as the caller gave it.
    EXPECT_EQ(grille->Demandes, std::vector<TRect>{zone});
    EXPECT_EQ(bornes, (TRect{22, 21, 118, 37}));
    EXPECT_EQ(taille, 11);
    EXPECT_EQ(tailleApres, 11);
    EXPECT_FALSE(grasApres);
    EXPECT_EQ(couleur, clRed);
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

TEST_F(SaisiesEnPlace, UneExceptionQuiSortDeLOuvertureRemetToutEnPlace) {
    int montrees = 0;
    ReglerEchange(
        [](TApplication::TTraitementException ATraitement) {
            return Application().DefinirTraitementException(std::move(ATraitement));
        },
        TApplication::TTraitementException([&](const std::exception_ptr&) { ++montrees; }));
    // This host throws while the field is being placed, before the entry's loop runs. The
    // exception therefore comes out of the call itself instead of going through the program's
    // handler.
    auto* hote = new THoteEnPanne(Forme.get());
    hote->SetBounds(10, 40, 300, 60);
    hote->SetParent(Forme.get());
    // Turned on so that the check after the failure can tell a restored property from one left
    // off.
    Forme->KeyPreview = true;
    String texte = u"Serveur";
    EXPECT_THROW(Saisies::SaisirTexteSurZone(hote, TRect{0, 0, 100, 18}, 50, true, false, nullptr,
                                             ToucheRendue, texte, nullptr, false),
                 Exception);
    EXPECT_TRUE(Forme->KeyPreview);
    EXPECT_EQ(TSingletonGestionSaisies::ControleEnSaisie(), nullptr);
    EXPECT_EQ(hote->ControlCount(), 0);
    TSingletonGestionSaisies::SetEtatSaisie(esAnnulation);
    Application().HandleException(std::make_exception_ptr(Exception(u"après")));
    // Only the exception raised by hand just above is counted; the one from the opening went to
    // the caller. The state left at esAnnulation shows that the entry's own handling was removed
    // despite the failure.
    EXPECT_EQ(montrees, 1);
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), esAnnulation);
}

TEST_F(SaisiesEnPlace, UneFicheLibereePendantLaSaisieLaTermineSansValeur) {
    String texte = u"Serveur";
    // The helper builds the second form and queues the typing and the release; the lambda only
    // opens the entry on the panel it is given. Its result must be false, and Poste, already typed
    // when the form goes, must not reach texte.
    LibererSaFichePendantLaSaisie("Poste", [&](TVXPanelEdit* APanneau) {
        return Saisies::SaisirTexteSurZone(APanneau, APanneau->GetZoneEdition(0), 50, true, false,
                                           nullptr, ToucheRendue, texte, nullptr, false);
    });
    EXPECT_EQ(texte, u"Serveur");
}

}  // namespace
}  // namespace vx
