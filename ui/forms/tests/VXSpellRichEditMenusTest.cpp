// The spell-checking editor's menus: the context menu's editing items and
// their states, the word under a right click or at the menu key with its
// spelling items and suggestions, the dictionaries' items moved between
// the glyph menu and the context menu, the active dictionary's choice, and
// the commands opening the dictionaries editor, the help link and the
// spell-check dialog.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/OuvreurEnregistreur.h"
#include "testing/PompeQt.h"
#include "testing/TickCountManuel.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/controls/messages/PileGestionMessageSimple.h"
#include "ui/forms/orthographe/FicheEditCustomDicts.h"
#include "ui/forms/orthographe/VXSpellRichEdit.h"
#include "ui/forms/tests/EnvironnementOrthographe.h"
#include "ui/forms/tests/MessagesNotes.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/messages/Minuteries.h"

namespace vx {

namespace {

// What a popup menu showed before the test closed it.
struct MenuVu {
    bool Ouvert = false;
    QPoint Position;
    std::vector<std::string> Textes;
    QImage Image;
    // The wait for the menu ends with the test's record, opened or not.
    QObject Garde;
};

// Notes the next popup menu that opens, then closes it.
void QuandLeMenuSOuvre(MenuVu& AVu) {
    QTimer::singleShot(0, &AVu.Garde, [&AVu] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        AVu.Ouvert = true;
        AVu.Position = menu->pos();
        AVu.Image = menu->grab().toImage();
        for (QAction* a : menu->actions())
            AVu.Textes.push_back(a->isSeparator() ? "-" : a->text().toStdString());
        FermerMenusOuverts();
    });
}

std::vector<std::string> Captions(const TMenuItem& AParent, bool AVisiblesSeulement) {
    std::vector<std::string> r;
    for (int i = 0; i < AParent.Count(); ++i)
        if (!AVisiblesSeulement || AParent.Items(i)->Visible)
            r.push_back(Utf16VersUtf8(AParent.Items(i)->Caption));
    return r;
}

TMenuItem* ItemNomme(const TMenuItem& AParent, const std::string& ACaption) {
    for (int i = 0; i < AParent.Count(); ++i)
        if (Utf16VersUtf8(AParent.Items(i)->Caption) == ACaption) return AParent.Items(i);
    return nullptr;
}

// The items added for one opening (Tag 0).
std::vector<std::string> ItemsDeLOuverture(const TMenuItem& AParent) {
    std::vector<std::string> r;
    for (int i = 0; i < AParent.Count(); ++i)
        if (AParent.Items(i)->Tag == 0) r.push_back(Utf16VersUtf8(AParent.Items(i)->Caption));
    return r;
}

class MenusEditeur : public tests::TestOrthographe {
protected:
    MenusEditeur() {
        // French is the default; German has no Hunspell dictionary here.
        EcrireDictionnaire("fr-FR", "");
        EcrireDictionnaire("en-US", "");
        EcrireDictionnaire("de-DE", "");
        QGuiApplication::clipboard()->clear();

        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 400, 300);
        E = new TVXSpellRichEdit(Forme.get());
        E->SetParent(Forme.get());
        E->SetBounds(10, 10, 300, 120);
        E->OnChange = [this](TControl*) { ++Changements; };
        Forme->Show();
        tests::Pomper();
        Attendre(500);  // the check of the window's start
    }
    ~MenusEditeur() override {
        InstanciateurDialogueCorrecteur.reset();
        Forme.reset();
        tests::Pomper();
    }

    void Attendre(int AMs) { tests::AttendreVerification(*E, Horloge, AMs); }
    // The text loaded and checked.
    void Texte(const String& ATexte) {
        E->ChargerTexte(ATexte);
        ASSERT_TRUE(E->CheckSpelling());
        Changements = 0;
    }
    // A screen point inside the character at APosition.
    TPoint EcranSur(int APosition) const {
        const TPoint p = E->PosFromChar(APosition);
        return E->ClientToScreen({p.X + 2, p.Y + 4});
    }
    TMenuItem& Contexte() { return E->ContextMenu().Items(); }
    TMenuItem& Item(const std::string& ACaption) {
        TMenuItem* item = ItemNomme(Contexte(), ACaption);
        if (!item) throw std::runtime_error("no item " + ACaption);
        return *item;
    }
    std::vector<std::string> Dictionnaires() {
        TMenuItem* sous = E->ActiveDictionaryMenu();
        return sous ? Captions(*sous, false) : std::vector<std::string>{};
    }
    std::string Coche() {
        TMenuItem* sous = E->ActiveDictionaryMenu();
        std::string r;
        for (int i = 0; sous && i < sous->Count(); ++i)
            if (sous->Items(i)->GetChecked())
                r += (r.empty() ? "" : "+") + Utf16VersUtf8(sous->Items(i)->Caption);
        return r;
    }

    tests::TTickCountManuel Horloge;
    tests::TMessagesNotesInscrits Messages;
    std::unique_ptr<TForm> Forme;
    TVXSpellRichEdit* E = nullptr;
    int Changements = 0;
};

TEST_F(MenusEditeur, LesElementsPermanentsDansLeurOrdre) {
    Texte(u"Bonjour");
    E->PreparerMenuContextuel({-1, -1});
    EXPECT_EQ(Captions(Contexte(), false),
              (std::vector<std::string>{
                  "Ajouter au dictionnaire", "Effacer mot dupliqué", "Paramètres des dictionnaires",
                  "-", "Annuler", "-", "Couper", "Copier", "Coller", "Supprimer", "-",
                  "Sélectionner tout", "-", "Afficher le correcteur avancé"}));
    for (int i = 0; i < Contexte().Count(); ++i) EXPECT_EQ(Contexte().Items(i)->Tag, 1) << i;

    // The glyph menu: two commands with their glyph, then the dictionaries.
    TMenuItem& glyphe = E->GlyphMenu().Items();
    ASSERT_EQ(Captions(glyphe, false),
              (std::vector<std::string>{"Dictionnaires personnalisés", "Paramètres de Langues",
                                        "Dictionnaire actif"}));
    EXPECT_FALSE(glyphe.Items(0)->Bitmap.isNull());
    EXPECT_FALSE(glyphe.Items(1)->Bitmap.isNull());
    EXPECT_NE(glyphe.Items(0)->Bitmap, glyphe.Items(1)->Bitmap);
    EXPECT_TRUE(glyphe.Items(2)->Bitmap.isNull());
    EXPECT_EQ(glyphe.Items(2), E->ActiveDictionaryMenu());
}

TEST_F(MenusEditeur, EtatsDesCommandesDEdition) {
    // Several words selected: the selection stays as it is.
    const struct {
        const char16_t* Texte;
        int Debut, Longueur;
        bool PressePapiers, LectureSeule;
        bool Couper, Copier, Coller, Supprimer, SelectionnerTout;
    } cas[] = {
        // No word at the caret: nothing gets selected.
        {u", ; .", 1, 0, false, false, false, false, false, false, true},
        {u"Bonjour le monde", 0, 10, true, false, true, true, true, true, true},
        {u"Bonjour le monde", 0, 10, true, true, false, true, false, false, true},
        // The whole text, over two paragraphs: nothing more to select.
        {u"Bonjour\r\nle monde", 0, 16, false, false, true, true, false, true, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Texte) + " " + std::to_string(c.Debut) + "+" +
                     std::to_string(c.Longueur) + (c.LectureSeule ? " read-only" : ""));
        E->SetReadOnly(false);
        Texte(c.Texte);
        E->SetReadOnly(c.LectureSeule);
        QGuiApplication::clipboard()->setText(c.PressePapiers ? QStringLiteral("collé")
                                                              : QString());
        E->SetSel(c.Debut, c.Longueur);
        E->PreparerMenuContextuel({-1, -1});
        EXPECT_FALSE(Item("Annuler").Enabled);
        EXPECT_EQ(Item("Couper").Enabled, c.Couper);
        EXPECT_EQ(Item("Copier").Enabled, c.Copier);
        EXPECT_EQ(Item("Coller").Enabled, c.Coller);
        EXPECT_EQ(Item("Supprimer").Enabled, c.Supprimer);
        EXPECT_EQ(Item("Sélectionner tout").Enabled, c.SelectionnerTout);
    }

    // Something to undo, and the commands reach the text.
    E->SetReadOnly(false);
    Texte(u"Bonjour le monde");
    E->SetSel(16, 0);
    E->SetSelText(u" entier");
    E->PreparerMenuContextuel({-1, -1});
    EXPECT_TRUE(Item("Annuler").Enabled);
    Item("Annuler").Click();
    EXPECT_EQ(E->GetTexte(), u"Bonjour le monde");
    Item("Sélectionner tout").Click();
    EXPECT_EQ(E->SelLength(), 16);
    Item("Copier").Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Bonjour le monde"));
    E->SetSel(0, 8);
    Item("Supprimer").Click();
    EXPECT_EQ(E->GetTexte(), u"le monde");
}

TEST_F(MenusEditeur, LeMotSousLeClicEtSesElementsDOrthographe) {
    const struct {
        const char* Nom;
        int Caractere;  // clicked on
        const char16_t* Mot;
        int Debut, Fin;
        bool Ajouter, Effacer;
    } cas[] = {
        {"wrong word", 17, u"monnde", 14, 20, true, false},
        {"wrong word, clicked on its first letter", 14, u"monnde", 14, 20, true, false},
        {"doubled word", 12, u"le", 11, 13, false, true},
        {"correct word", 2, u"Bonjour", 0, 7, false, false},
        {"word before a comma", 23, u"bien", 21, 25, false, false},
        {"a symbol is a piece of its own", 33, u"+", 33, 34, false, false},
        {"word in quotes", 37, u"oui", 36, 39, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        Texte(u"Bonjour le le monnde bien, merci + «oui»");
        E->SetSel(0, 0);
        E->PreparerMenuContextuel(EcranSur(c.Caractere));
        EXPECT_EQ(E->Word(), c.Mot);
        EXPECT_EQ(E->WordStart(), c.Debut);
        EXPECT_EQ(E->WordEnd(), c.Fin);
        // The word becomes the selection.
        EXPECT_EQ(E->SelStart(), c.Debut);
        EXPECT_EQ(E->SelLength(), c.Fin - c.Debut);
        EXPECT_EQ(Item("Ajouter au dictionnaire").Visible, c.Ajouter);
        EXPECT_EQ(Item("Effacer mot dupliqué").Visible, c.Effacer);
        // The suggestions of a wrong word come last, after a separator.
        const std::vector<std::string> ouverture = ItemsDeLOuverture(Contexte());
        if (c.Ajouter) {
            ASSERT_GE(ouverture.size(), 2u);
            EXPECT_EQ(ouverture[0], "-");
            const int premier = Contexte().Count() - static_cast<int>(ouverture.size());
            EXPECT_EQ(Contexte().Items(premier)->Tag, 0);
            EXPECT_EQ(Contexte().Items(premier - 1)->Tag, 1);
        }
    }
}

TEST_F(MenusEditeur, UneSuggestionChoisieRemplaceLeMotCurseurApres) {
    Texte(u"Bonjour le monnde entier");
    E->PreparerMenuContextuel(EcranSur(14));
    TMenuItem* monde = ItemNomme(Contexte(), "monde");
    ASSERT_NE(monde, nullptr);
    EXPECT_EQ(monde->Tag, 0);
    monde->Click();
    EXPECT_EQ(E->GetTexte(), u"Bonjour le monde entier");
    EXPECT_EQ(E->SelStart(), 16);
    EXPECT_EQ(E->SelLength(), 0);
    // An ordinary change: the user can undo it.
    EXPECT_GE(Changements, 1);
    EXPECT_TRUE(E->CanUndo());

    // The next opening, on a correct word, has no suggestion left.
    ASSERT_TRUE(E->CheckSpelling());
    E->PreparerMenuContextuel(EcranSur(2));
    EXPECT_TRUE(ItemsDeLOuverture(Contexte()).empty());
    EXPECT_FALSE(Item("Ajouter au dictionnaire").Visible);
}

TEST_F(MenusEditeur, EffacerLeMotDupliqueNeRetireQueLui) {
    Texte(u"Bonjour le le monde");
    E->PreparerMenuContextuel(EcranSur(12));
    Item("Effacer mot dupliqué").Click();
    EXPECT_EQ(E->GetTexte(), u"Bonjour le  monde");
    EXPECT_GE(Changements, 1);
}

TEST_F(MenusEditeur, AjouterAuDictionnaireAccepteLeMot) {
    Texte(u"Bonjour Velmontix");
    E->PreparerMenuContextuel(EcranSur(10));
    ASSERT_EQ(E->Word(), u"Velmontix");
    Item("Ajouter au dictionnaire").Click();
    ASSERT_TRUE(E->CheckSpelling());
    EXPECT_TRUE(E->SpellingErrors().empty());
    // Kept in the user's French dictionary.
    std::ifstream f(FichierDictionnaire("fr-FR"));
    std::string contenu((std::istreambuf_iterator<char>(f)), {});
    EXPECT_NE(contenu.find("Velmontix"), std::string::npos);
}

TEST_F(MenusEditeur, DeuxMotsSelectionnesSansLogiqueDeMot) {
    Texte(u"Bonjour le monnde");
    E->SetSel(0, 10);
    E->PreparerMenuContextuel(EcranSur(15));
    EXPECT_EQ(E->SelStart(), 0);
    EXPECT_EQ(E->SelLength(), 10);
    EXPECT_EQ(E->Word(), u"");
    EXPECT_EQ(E->WordStart(), -1);
    EXPECT_FALSE(Item("Ajouter au dictionnaire").Visible);
    EXPECT_TRUE(ItemsDeLOuverture(Contexte()).empty());
    // A command of the word does nothing then.
    Item("Effacer mot dupliqué").Click();
    EXPECT_EQ(E->GetTexte(), u"Bonjour le monnde");
}

TEST_F(MenusEditeur, ToucheMenuLeMotAuDebutDeLaSelectionLeMenuASaFin) {
    Texte(u"Bonjour le monnde");
    // Part of one word selected: the word at its start.
    E->SetSel(14, 3);
    const TPoint ou = E->PreparerMenuContextuel({-1, -1});
    EXPECT_EQ(E->Word(), u"monnde");
    EXPECT_EQ(E->SelStart(), 11);
    EXPECT_EQ(E->SelLength(), 6);
    EXPECT_EQ(ou, E->ClientToScreen(E->PosFromChar(17)));

    // No selection: the word at the caret, which the key does not move.
    E->SetSel(13, 0);
    E->PreparerMenuContextuel({-1, -1});
    EXPECT_EQ(E->Word(), u"monnde");

    // Shown through the message, at the end of the selection.
    E->SetSel(14, 3);
    MenuVu vu;
    QuandLeMenuSOuvre(vu);
    E->Perform(WM_CONTEXTMENU, 0, MakeLParam(-1, -1));
    ASSERT_TRUE(vu.Ouvert);
    const TPoint fin = E->ClientToScreen(E->PosFromChar(17));
    EXPECT_EQ(vu.Position, QPoint(fin.X, fin.Y));
    EXPECT_EQ(vu.Textes.front(), "Ajouter au dictionnaire");
    EXPECT_NE(std::find(vu.Textes.begin(), vu.Textes.end(), "monde"), vu.Textes.end());
    // Kept for review: the menu of a wrong word.
    ASSERT_FALSE(vu.Image.isNull());
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    QDir().mkpath(dossier);
    EXPECT_TRUE(vu.Image.save(dossier + "/menu-contextuel-orthographe.png"));
}

TEST_F(MenusEditeur, UnClicDroitOuvreLeMenuAuPointSaufEnLectureSeuleOuInactif) {
    Texte(u"Bonjour le monnde");
    const TPoint point = EcranSur(13);
    MenuVu vu;
    QuandLeMenuSOuvre(vu);
    E->Perform(WM_CONTEXTMENU, 0, MakeLParam(point.X, point.Y));
    ASSERT_TRUE(vu.Ouvert);
    EXPECT_EQ(vu.Position, QPoint(point.X, point.Y));
    // Hidden items are not shown: a wrong word cannot be a doubled one.
    EXPECT_EQ(vu.Textes.front(), "Ajouter au dictionnaire");
    EXPECT_EQ(std::count(vu.Textes.begin(), vu.Textes.end(), "Effacer mot dupliqué"), 0);

    for (const bool lectureSeule : {true, false}) {
        SCOPED_TRACE(lectureSeule ? "read-only" : "disabled");
        E->SetReadOnly(lectureSeule);
        E->SetEnabled(lectureSeule);
        E->SetSel(1, 0);
        MenuVu aucun;
        QuandLeMenuSOuvre(aucun);
        E->Perform(WM_CONTEXTMENU, 0, MakeLParam(point.X, point.Y));
        tests::Pomper();
        EXPECT_FALSE(aucun.Ouvert);
        EXPECT_EQ(E->SelStart(), 1);
        EXPECT_EQ(E->SelLength(), 0);
    }
}

TEST_F(MenusEditeur, LesDictionnairesDansLeMenuGlypheOuSousParametres) {
    const std::vector<std::string> tous = {"Dictionnaires personnalisés", "Paramètres de Langues",
                                           "Dictionnaire actif"};
    TMenuItem& glyphe = E->GlyphMenu().Items();
    TMenuItem& parametres = Item("Paramètres des dictionnaires");

    E->SetShowCharCount(false);
    E->PreparerMenuContextuel({-1, -1});
    EXPECT_TRUE(parametres.Visible);
    EXPECT_EQ(Captions(parametres, false), tous);
    EXPECT_EQ(glyphe.Count(), 0) << "moved, not copied";

    // Through the glyph button the items come back, in their order.
    E->SetShowCharCount(true);
    MenuVu vu;
    QuandLeMenuSOuvre(vu);
    E->OuvrirMenuGlyphe({120, 80});
    ASSERT_TRUE(vu.Ouvert);
    EXPECT_EQ(vu.Position, QPoint(120, 80));
    EXPECT_EQ(vu.Textes, tous);
    EXPECT_EQ(parametres.Count(), 0);
    E->PreparerMenuContextuel({-1, -1});
    EXPECT_FALSE(parametres.Visible);

    // Without spell checking the entry stays hidden.
    E->SetShowCharCount(false);
    E->SetSpellCheckingVelmont(false);
    E->PreparerMenuContextuel({-1, -1});
    EXPECT_FALSE(parametres.Visible);
    EXPECT_FALSE(Item("Afficher le correcteur avancé").Visible);

    // A new window rebuilds the items once, the old ones taken out of the
    // context menu where they were.
    E->SetSpellCheckingVelmont(true);
    E->PreparerMenuContextuel({-1, -1});
    ASSERT_EQ(parametres.Count(), 3);
    E->RecreateWnd();
    tests::Pomper();
    EXPECT_EQ(parametres.Count(), 0);
    EXPECT_EQ(Captions(glyphe, false), tous);
    E->PreparerMenuContextuel({-1, -1});
    EXPECT_EQ(Captions(parametres, false), tous);
    EXPECT_EQ(Dictionnaires().size(), 3u);
}

TEST_F(MenusEditeur, LeDictionnaireActifChoisiDansLeSousMenu) {
    const std::vector<std::string> noms = Dictionnaires();
    ASSERT_EQ(noms.size(), 3u);
    EXPECT_EQ(noms[0], "français (par défaut)");
    EXPECT_EQ(Coche(), "français (par défaut)");
    TMenuItem* sous = E->ActiveDictionaryMenu();
    for (int i = 0; i < sous->Count(); ++i) EXPECT_TRUE(sous->Items(i)->RadioItem);

    // Chosen: the checker of that language, a check scheduled.
    ASSERT_EQ(PeriodeMinuterie(E->Handle(), kMinuterieVerification), 0u);
    ItemNomme(*sous, "anglais")->Click();
    EXPECT_EQ(LangueCorrecteur, u"en-US");
    EXPECT_EQ(E->ActiveDictionaryName(), u"anglais");
    EXPECT_EQ(Coche(), "anglais");
    EXPECT_GT(PeriodeMinuterie(E->Handle(), kMinuterieVerification), 0u);
    EXPECT_TRUE(Messages->Textes.empty());

    // A language without its checker: told, and nothing changes.
    ItemNomme(*sous, "allemand")->Click();
    ASSERT_EQ(Messages->Textes.size(), 1u);
    EXPECT_EQ(Messages->Types[0], tmsInformation);
    EXPECT_EQ(Messages->Textes[0].rfind(
                  "Le chargement du correcteur pour la langue « allemand » a échoué.", 0),
              0u);
    EXPECT_EQ(Coche(), "anglais");
    EXPECT_EQ(LangueCorrecteur, u"en-US");

    // The language chosen last is checked in the next editor's menu.
    TVXSpellRichEdit* autre = new TVXSpellRichEdit(Forme.get());
    autre->SetParent(Forme.get());
    tests::Pomper();
    ASSERT_NE(autre->ActiveDictionaryMenu(), nullptr);
    TMenuItem* anglais = ItemNomme(*autre->ActiveDictionaryMenu(), "anglais");
    ASSERT_NE(anglais, nullptr);
    EXPECT_TRUE(anglais->GetChecked());
}

TEST_F(MenusEditeur, LeCorrecteurAvanceRemplaceLeTexteCommeUnChangement) {
    Texte(u"Bonjour le monnde");
    int finsEdition = 0;
    E->OnEndEdit = [&](TControl*) { ++finsEdition; };

    // No dialog in this program: nothing.
    EXPECT_FALSE(E->ShowAdvancedCorrector({0, 0, 10, 10}, taLeftJustify, vaCenter));

    // A factory that notes how it was called and answers as told.
    struct TFabrique : Implements<TObjetInterfacable, IInstanciateurSpellRichEditDialog> {
        struct Appel {
            TControl* Controle;
            int LongueurMax;
            TRect Rect;
            TAlignment H;
            TVerticalAlignment V;
            String Texte;
            bool FinEditionDetachee;
            bool AvecValidation;
        };
        std::vector<Appel> Appels;
        bool Valider = true;
        bool Lever = false;
        // The dialog takes the focus from the editor, as a real one does.
        bool PrendreFocus = false;
        bool AfficherCorrecteur(TControl* AControle, int ALongueurMax, const TRect& ARect,
                                TAlignment AAlignH, TVerticalAlignment AAlignV,
                                const String& ATexte, String& ATexteCorrige,
                                const TOnCountCharEvent*, TOnValiderCorrecteur AOnValider,
                                TNotifyEvent, bool) override {
            auto* e = static_cast<TVXSpellRichEdit*>(AControle);
            Appels.push_back({AControle, ALongueurMax, ARect, AAlignH, AAlignV, ATexte,
                              !e->OnEndEdit, static_cast<bool>(AOnValider)});
            if (PrendreFocus) e->Perform(WM_KILLFOCUS, 0, 0);
            if (Lever) throw std::runtime_error("dialogue");
            if (!Valider) return false;
            ATexteCorrige = u"Bonjour le monde";
            return true;
        }
        bool EchangerTexteCorrecteur(const String&, String&) override { return false; }
    };
    RefPtr<TFabrique> fabrique = Creer<TFabrique>();
    InstanciateurDialogueCorrecteur = RefPtr<IInstanciateurSpellRichEditDialog>(fabrique.get());
    E->SetMaxLength(80);
    // The menu's command: the rectangle just right of the editor.
    E->PreparerMenuContextuel({-1, -1});
    ASSERT_TRUE(Item("Afficher le correcteur avancé").Visible);
    Item("Afficher le correcteur avancé").Click();
    ASSERT_EQ(fabrique->Appels.size(), 1u);
    const TFabrique::Appel& appel = fabrique->Appels[0];
    const TPoint o = E->ClientOrigin();
    EXPECT_EQ(appel.Controle, E);
    EXPECT_EQ(appel.LongueurMax, 80);
    EXPECT_EQ(appel.Texte, u"Bonjour le monnde");
    EXPECT_EQ(appel.Rect, (TRect{o.X + 300, o.Y, o.X + 600, o.Y + 120}));
    EXPECT_EQ(appel.H, taLeftJustify);
    EXPECT_EQ(appel.V, vaCenter);
    EXPECT_TRUE(appel.FinEditionDetachee);
    EXPECT_FALSE(appel.AvecValidation);
    EXPECT_EQ(E->GetTexte(), u"Bonjour le monde");
    EXPECT_GE(Changements, 1);
    ASSERT_TRUE(E->OnEndEdit);

    // Cancelled, or failed: the text stays, the end of edit comes back.
    fabrique->Valider = false;
    EXPECT_FALSE(E->ShowAdvancedCorrector({}, taCenter, vaTop));
    EXPECT_EQ(E->GetTexte(), u"Bonjour le monde");
    fabrique->Lever = true;
    EXPECT_THROW(E->ShowAdvancedCorrector({}, taCenter, vaTop), std::runtime_error);
    ASSERT_TRUE(E->OnEndEdit);
    E->OnEndEdit(E);
    EXPECT_EQ(finsEdition, 1);

    // Changes made before a dialog that took the focus and was cancelled
    // still end with the editor's next loss of focus.
    fabrique->Lever = false;
    fabrique->PrendreFocus = true;
    finsEdition = 0;
    E->SetSel(0, 0);
    E->SetSelText(u"x");
    EXPECT_FALSE(E->ShowAdvancedCorrector({}, taCenter, vaTop));
    EXPECT_EQ(finsEdition, 0);
    E->Perform(WM_KILLFOCUS, 0, 0);
    EXPECT_EQ(finsEdition, 1);
}

TEST_F(MenusEditeur, LeCorrecteurAvanceOffertSelonLEditeur) {
    const struct {
        const char* Nom;
        bool Offert, Compteur, Correction;
        bool Visible;
    } cas[] = {
        {"offered", true, false, true, true},
        {"the dialog's own editor", false, false, true, false},
        {"with a counting handler", true, true, true, false},
        {"without spell checking", true, false, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        E->SetAdvancedCorrectorOffered(c.Offert);
        E->OnCountChar = c.Compteur ? TOnCountCharEvent([](TControl*, const String&, int&) {})
                                    : TOnCountCharEvent();
        E->SetSpellCheckingVelmont(c.Correction);
        E->PreparerMenuContextuel({-1, -1});
        EXPECT_EQ(Item("Afficher le correcteur avancé").Visible, c.Visible);
    }
}

// The custom dictionaries editor shown now, if any.
TFormEditCustomDicts* EditeurDictionnairesOuvert() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFormEditCustomDicts*>(TWinControl::ControleDeWidget(w));
            f && f->Visible())
            return f;
    return nullptr;
}

TEST_F(MenusEditeur, LesDictionnairesPersonnalisesPuisUneVerification) {
    E->ChargerTexte(u"Bonjour monnde");
    ASSERT_TRUE(E->SpellingErrors().empty()) << "checked before the delay";
    bool vu = false;
    QTimer attente;
    QObject::connect(&attente, &QTimer::timeout, [&] {
        if (TFormEditCustomDicts* f = EditeurDictionnairesOuvert()) {
            vu = f->EstModale();
            f->Close();
        }
    });
    attente.start(10);
    TMenuItem* item = ItemNomme(E->GlyphMenu().Items(), "Dictionnaires personnalisés");
    ASSERT_NE(item, nullptr);
    item->Click();
    attente.stop();
    EXPECT_TRUE(vu) << "shown modally";
    EXPECT_EQ(E->SpellingErrors().size(), 1u);
    // The editor was freed.
    tests::Pomper();
    EXPECT_EQ(EditeurDictionnairesOuvert(), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(dynamic_cast<TFormEditCustomDicts*>(TWinControl::ControleDeWidget(w)), nullptr);
}

TEST_F(MenusEditeur, LesParametresDeLanguesOuvrentLAideDesDictionnaires) {
    tests::TOuvreurEnregistreur ouvreur;
    E->ChargerTexte(u"Bonjour monnde");
    TMenuItem* item = ItemNomme(E->GlyphMenu().Items(), "Paramètres de Langues");
    ASSERT_NE(item, nullptr);
    item->Click();
    EXPECT_EQ(E->SpellingErrors().size(), 1u);
    // The opener runs apart: its note comes when it has run.
    for (int i = 0; i < 200 && ouvreur.Ouverts().empty(); ++i) {
        tests::Pomper();
        QThread::msleep(10);
    }
    EXPECT_EQ(ouvreur.Ouverts(), "https://wiki.debian.org/Hunspell\n");
}

}  // namespace
}  // namespace vx
