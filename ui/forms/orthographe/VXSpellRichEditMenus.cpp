// The editor's context menu and dictionaries' menu, and the commands they
// run: suggestions, the dictionaries, the spell-check dialog.
#include <QChar>
#include <QClipboard>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextEdit>
#include <memory>
#include <utility>

#include "application/localisation/DictionnairesOrthographe.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/shell/OuvertureShell.h"
#include "foundation/text/ChainesBase.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/forms/orthographe/FicheEditCustomDicts.h"
#include "ui/forms/orthographe/VXSpellRichEdit.h"
#include "ui/forms/orthographe/VXSpellRichEditMenusChaines.h"
#include "ui/forms/utilitaires/ControlsUtils.h"

namespace vx {

// Items of the context menu: permanent ones, and those of one opening.
constexpr std::intptr_t kTagPermanent = 1, kTagOuverture = 0;

struct TVXSpellRichEdit::TMenus {
    RefPtr<TVXPopupMenu> FContextMenu{Creer<TVXPopupMenu>()};
    RefPtr<TVXPopupMenu> FGlyphMenu{Creer<TVXPopupMenu>()};
    RefPtr<TMenuItem> FActiveDictionaryMenu;
    // The glyph menu's items, wherever they are now.
    std::vector<RefPtr<TMenuItem>> FElementsGlyphe;

    RefPtr<TMenuItem> FAjouterDico, FEffacerDoublon, FParametresDico, FAnnuler, FCouper, FCopier,
        FColler, FSupprimer, FSelectionnerTout, FCorrecteurAvance;

    // A menu still held elsewhere (a menu being shown) no longer reaches
    // the editor.
    ~TMenus() {
        for (const RefPtr<TMenuItem>& item : FElementsGlyphe) item->Detacher();
        FContextMenu->Items().Detacher();
        FGlyphMenu->Items().Detacher();
    }
};

namespace {

// A caption shown as it is: "&" marks no access key.
String SansRaccourci(const String& ATexte) {
    String r;
    r.reserve(ATexte.size());
    for (const Char c : ATexte) {
        if (c == u'&') r += u'&';
        r += c;
    }
    return r;
}

bool EstBlancOuSeparateur(Char C) {
    const QChar q(C);
    return q.isSpace() || q.category() == QChar::Separator_Space ||
           q.category() == QChar::Separator_Line || q.category() == QChar::Separator_Paragraph;
}

// What is dropped from both ends of a word.
bool EstHorsMot(Char C) {
    return C == 0x00AD || EstBlancOuSeparateur(C) || QChar(C).isPunct();
}

RefPtr<TMenuItem> ElementGlyphe(const ChaineRessource& ACaption, TypeCodeChar AGlyphe,
                                TMenuItem::TSurClic AOnClick) {
    RefPtr<TMenuItem> item =
        NouvelElementMenu(ChargerChaineRessource(ACaption), std::move(AOnClick));
    item->Bitmap =
        TVXPopupMenu::BitmapItem(TypeInfoChar::CreateBasic(AGlyphe, clNone, efsNormal, rNormal))
            ->Image();
    return item;
}

}  // namespace

TVXSpellRichEdit::TMenus& TVXSpellRichEdit::Menus() {
    if (FMenus) return *FMenus;
    FMenus = std::make_shared<TMenus>();
    TMenus& m = *FMenus;
    TMenuItem& racine = m.FContextMenu->Items();
    const auto element = [&](const ChaineRessource& ACaption, TMenuItem::TSurClic AOnClick) {
        RefPtr<TMenuItem> item =
            NouvelElementMenu(ChargerChaineRessource(ACaption), std::move(AOnClick));
        item->Tag = kTagPermanent;
        racine.Add(item);
        return item;
    };
    const auto separateur = [&] {
        RefPtr<TMenuItem> item = NouvelElementMenu(u"-");
        item->Tag = kTagPermanent;
        racine.Add(item);
    };
    m.FAjouterDico = element(VXSpellRichEdit_RS_AjouterDico, [this](TMenuItem*) {
        if (FWordStart < 0 || FWordEnd < 0) return;
        AddWordToDictionary(FWord);
    });
    m.FEffacerDoublon = element(VXSpellRichEdit_RS_EffacerDoublon, [this](TMenuItem*) {
        if (FWordStart < 0 || FWordEnd < 0) return;
        SetSel(FWordStart, FWordEnd - FWordStart);
        SetSelText({});
    });
    m.FParametresDico = element(VXSpellRichEdit_RS_ParametresDico, {});
    separateur();
    m.FAnnuler =
        element(VXSpellRichEdit_RS_Annuler, [this](TMenuItem*) { Perform(WM_UNDO, 0, 0); });
    separateur();
    m.FCouper = element(VXSpellRichEdit_RS_Couper, [this](TMenuItem*) { Perform(WM_CUT, 0, 0); });
    m.FCopier = element(VXSpellRichEdit_RS_Copier, [this](TMenuItem*) { Perform(WM_COPY, 0, 0); });
    m.FColler = element(VXSpellRichEdit_RS_Coller, [this](TMenuItem*) { Perform(WM_PASTE, 0, 0); });
    m.FSupprimer =
        element(VXSpellRichEdit_RS_Supprimer, [this](TMenuItem*) { Perform(WM_CLEAR, 0, 0); });
    separateur();
    m.FSelectionnerTout = element(VXSpellRichEdit_RS_SelectionnerTout,
                                  [this](TMenuItem*) { Perform(EM_SETSEL, 0, -1); });
    separateur();
    m.FCorrecteurAvance = element(VXSpellRichEdit_RS_ShowCorrectionModal, [this](TMenuItem*) {
        // The dialog stands just right of the editor.
        const TPoint o = ClientOrigin();
        ShowAdvancedCorrector({o.X + Width(), o.Y, o.X + 2 * Width(), o.Y + Height()},
                              taLeftJustify, vaCenter);
    });
    return m;
}

TVXPopupMenu& TVXSpellRichEdit::ContextMenu() {
    return *Menus().FContextMenu;
}

TVXPopupMenu& TVXSpellRichEdit::GlyphMenu() {
    return *Menus().FGlyphMenu;
}

TMenuItem* TVXSpellRichEdit::ActiveDictionaryMenu() {
    return Menus().FActiveDictionaryMenu.get();
}

// ---- Glyph menu ----

void TVXSpellRichEdit::InitialisationMenus() {
    TMenus& m = Menus();
    // The items of the last initialisation go, wherever they were moved.
    for (const RefPtr<TMenuItem>& item : m.FElementsGlyphe) {
        if (TMenuItem* parent = item->Parent()) parent->Remove(item.get());
        item->Detacher();
    }
    m.FElementsGlyphe.clear();
    m.FActiveDictionaryMenu = nullptr;

    m.FElementsGlyphe.push_back(ElementGlyphe(VXSpellRichEdit_RS_EditDictionaries,
                                              kGlypheDictionnaires,
                                              [this](TMenuItem*) { EditCustomDictionaries(); }));
    m.FElementsGlyphe.push_back(ElementGlyphe(VXSpellRichEdit_RS_OpenLanguageSettings,
                                              kGlypheLangues,
                                              [this](TMenuItem*) { OpenLanguageSettings(); }));
    for (const auto& d : Moteur().Dictionaries()) {
        if (!m.FActiveDictionaryMenu) {
            m.FActiveDictionaryMenu =
                NouvelElementMenu(ChargerChaineRessource(VXSpellRichEdit_RS_SubLanguageItem));
            m.FElementsGlyphe.push_back(m.FActiveDictionaryMenu);
        }
        String caption = d->UIName;
        if (d->Default)
            caption += u" " + ChargerChaineRessource(VXSpellCheckingUtils_RS_DefaultDetected);
        const TFileDicObj* dictionnaire = d.get();
        RefPtr<TMenuItem> item =
            NouvelElementMenu(SansRaccourci(caption), [this, dictionnaire](TMenuItem*) {
                String message;
                if (SelectDictionary(*dictionnaire, message)) {
                    StartCheckTimer();
                } else if (!message.empty()) {
                    I_MessageSimple::AfficherInformation(message, {});
                }
                // The radio group checked the clicked item: the check
                // follows the language really in use.
                CocherDictionnaireActif();
            });
        item->RadioItem = true;
        item->Tag = reinterpret_cast<std::intptr_t>(dictionnaire);
        m.FActiveDictionaryMenu->Add(item);
    }
    for (const RefPtr<TMenuItem>& item : m.FElementsGlyphe) m.FGlyphMenu->Items().Add(item);
    CocherDictionnaireActif();
}

void TVXSpellRichEdit::CocherDictionnaireActif() {
    TMenuItem* sous = Menus().FActiveDictionaryMenu.get();
    if (!sous) return;
    const String langue = UpperCase(LangueCorrecteur);
    for (int i = 0; i < sous->Count(); ++i) {
        TMenuItem* item = sous->Items(i);
        const auto* d = reinterpret_cast<const TFileDicObj*>(item->Tag);
        const bool actif = langue.empty() ? d->Default : UpperCase(d->DictLangName) == langue;
        // A direct check: SetChecked(false) leaves the other items alone.
        item->SetChecked(false);
        if (actif) item->SetChecked(true);
    }
}

void TVXSpellRichEdit::PlaceDictionaryItems() {
    TMenus& m = Menus();
    m.FParametresDico->Visible = !ShowCharCount() && SpellCheckingVelmont();
    if (ComponentState() & csDesigning) return;
    TMenuItem& glyphe = m.FGlyphMenu->Items();
    TMenuItem& parametres = *m.FParametresDico;
    // Moved, not copied: an item lives in one menu at a time.
    if (ShowCharCount()) {
        for (int i = 0; parametres.Count() > 0; ++i)
            glyphe.Insert(i, RefPtr<TMenuItem>(parametres.Items(0)));
    } else {
        while (glyphe.Count() > 0) parametres.Add(RefPtr<TMenuItem>(glyphe.Items(0)));
    }
}

void TVXSpellRichEdit::OuvrirMenuGlyphe(TPoint AEcran) {
    PlaceDictionaryItems();
    GlyphMenu().Popup(AEcran.X, AEcran.Y);
}

// ---- Context menu ----

void TVXSpellRichEdit::EtatsMenuContextuel() {
    TMenus& m = Menus();
    const bool selection = SelLength() > 0;
    m.FAnnuler->Enabled = CanUndo();
    m.FCouper->Enabled = selection && !ReadOnly();
    m.FCopier->Enabled = selection;
    const QClipboard* pressePapiers = QGuiApplication::clipboard();
    m.FColler->Enabled = !ReadOnly() && pressePapiers && !pressePapiers->text().isEmpty();
    m.FSupprimer->Enabled = !ReadOnly() && selection;
    // Positions, not texts: the selection gives a paragraph end as one
    // character and the text is trimmed.
    m.FSelectionnerTout->Enabled = SelLength() < TextLength();
}

bool TVXSpellRichEdit::ChercherMotAuCurseur() {
    const QTextEdit* e = Edition();
    if (!e) return false;
    const TPoint caret = CaretPos();
    const QTextBlock bloc = e->document()->findBlockByNumber(caret.Y);
    if (!bloc.isValid()) return false;
    const String ligne = bloc.text().toStdU16String();
    const int longueur = static_cast<int>(ligne.size());
    // A caret just after a blank stands at the start of the next word.
    int pos = caret.X;
    if (pos >= 1 && pos <= longueur &&
        EstBlancOuSeparateur(ligne[static_cast<std::size_t>(pos - 1)]))
        ++pos;

    // Pieces start at Qt's Unicode word boundaries that are not followed
    // by a blank (words, but also punctuation and symbols, as the native
    // edit's word breaks do): the word runs from the last start before the
    // position to the first after it, then loses what is no word.
    QTextBoundaryFinder mots(QTextBoundaryFinder::Word, bloc.text());
    int debut = 0, fin = longueur;
    for (qsizetype b = mots.toNextBoundary(); b >= 0; b = mots.toNextBoundary()) {
        if (b >= longueur || EstBlancOuSeparateur(ligne[static_cast<std::size_t>(b)])) continue;
        if (b < pos) {
            debut = static_cast<int>(b);
        } else if (b > pos) {
            fin = static_cast<int>(b);
            break;
        }
    }
    if (fin <= debut) return false;
    while (debut < fin && EstHorsMot(ligne[static_cast<std::size_t>(debut)])) ++debut;
    while (fin > debut && EstHorsMot(ligne[static_cast<std::size_t>(fin - 1)])) --fin;
    if (fin <= debut) return false;
    FWord = ligne.substr(static_cast<std::size_t>(debut), static_cast<std::size_t>(fin - debut));
    FWordStart = bloc.position() + debut;
    FWordEnd = bloc.position() + fin;
    return true;
}

void TVXSpellRichEdit::AjouterSuggestions() {
    TMenus& m = Menus();
    m.FAjouterDico->Visible = false;
    m.FEffacerDoublon->Visible = false;
    const auto longueur = static_cast<std::uint32_t>(FWordEnd - FWordStart);
    for (const TSpellingErrorRec& erreur : SpellingErrors()) {
        if (erreur.Start != static_cast<std::uint32_t>(FWordStart) || erreur.Length != longueur)
            continue;
        if (erreur.CorrectiveAction == CORRECTIVE_ACTION_DELETE) m.FEffacerDoublon->Visible = true;
        if (erreur.CorrectiveAction == CORRECTIVE_ACTION_GET_SUGGESTIONS ||
            erreur.CorrectiveAction == CORRECTIVE_ACTION_REPLACE)
            m.FAjouterDico->Visible = true;
    }
    std::vector<String> suggestions;
    if (!GetSuggestions(FWord, suggestions) || suggestions.empty()) return;
    TMenuItem& racine = m.FContextMenu->Items();
    racine.Add(NouvelElementMenu(u"-"));
    for (const String& s : suggestions) {
        racine.Add(NouvelElementMenu(SansRaccourci(s), [this, s](TMenuItem*) {
            if (FWordStart < 0 || FWordEnd < 0) return;
            SetSel(FWordStart, FWordEnd - FWordStart);
            SetSelText(s);
            SetSelStart(FWordStart + static_cast<int>(s.size()));
        }));
    }
}

TPoint TVXSpellRichEdit::PreparerMenuContextuel(TPoint AEcran) {
    TMenus& m = Menus();
    PlaceDictionaryItems();
    EtatsMenuContextuel();
    TMenuItem& racine = m.FContextMenu->Items();
    for (int i = racine.Count() - 1; i >= 0; --i)
        if (racine.Items(i)->Tag == kTagOuverture) racine.Remove(racine.Items(i));
    FWord.clear();
    FWordStart = FWordEnd = -1;
    m.FAjouterDico->Visible = false;
    m.FEffacerDoublon->Visible = false;
    m.FCorrecteurAvance->Visible = false;

    // The menu key gives (-1, -1); a click on a screen left of or above
    // the main one gives other negative points.
    const bool clavier = AEcran.X == -1 && AEcran.Y == -1;
    if (SpellCheckingVelmont()) {
        m.FCorrecteurAvance->Visible = AdvancedCorrectorOffered() && !OnCountChar;
        // A selection of several words gets no word logic.
        bool unMot = true;
        if (SelLength() > 0) {
            const String selection = SelText();
            for (std::size_t i = 0; i + 1 < selection.size(); ++i)
                if (EstBlancOuSeparateur(selection[i])) {
                    unMot = false;
                    break;
                }
        }
        if (unMot) {
            if (clavier) {
                // The word at the start of the selection; without one the
                // caret stays where it is.
                if (SelLength() > 0) SetSel(SelStart(), 0);
            } else {
                SetSel(CharFromPos(ScreenToClient(AEcran)), 0);
            }
            if (ChercherMotAuCurseur()) {
                SetSel(FWordStart, FWordEnd - FWordStart);
                AjouterSuggestions();
                EtatsMenuContextuel();
            }
        }
    }
    if (!clavier) return AEcran;
    return ClientToScreen(PosFromChar(SelStart() + SelLength()));
}

bool TVXSpellRichEdit::DispatchMenus(TMessage& AMessage) {
    if (AMessage.Msg != WM_CONTEXTMENU) return false;
    // No own menu for a text that cannot be changed.
    if (ReadOnly() || !Enabled()) return false;
    const TPoint ou = PreparerMenuContextuel({LoWord(AMessage.LParam), HiWord(AMessage.LParam)});
    // The items' commands may free the menu with the editor.
    RefPtr<TVXPopupMenu> menu(Menus().FContextMenu);
    menu->Popup(ou.X, ou.Y);
    AMessage.Result = 0;
    return true;
}

// ---- Commands ----

void TVXSpellRichEdit::EditCustomDictionaries() {
    {
        std::unique_ptr<TFormEditCustomDicts> editeur(
            CreerVXForm<TFormEditCustomDicts>(VXControlsUtils::GetFormePremierPlan()));
        editeur->ShowModal();
    }
    // The user's words may have changed, whatever the answer.
    CheckSpelling();
}

void TVXSpellRichEdit::OpenLanguageSettings() {
    // No settings page here: a language's dictionaries are packages, and
    // the help says how to install them.
    OuvrirLienWeb(ChargerChaineRessource(MoteurOrthographe_RS_LienAideDictionnaires));
    CheckSpelling();
}

bool TVXSpellRichEdit::ShowAdvancedCorrector(const TRect& ARect, TAlignment AAlignH,
                                             TVerticalAlignment AAlignV,
                                             TOnValiderCorrecteur AOnValider) {
    const RefPtr<IInstanciateurSpellRichEditDialog> fabrique = InstanciateurDialogueCorrecteur;
    if (!fabrique) return false;
    // The dialog's text comes back as one change, not as an edit ended. The
    // focus the dialog takes ends no edit either: changes typed before it
    // still end with the next loss of focus, whatever the dialog answers.
    TNotifyEvent finEdition = std::exchange(OnEndEdit, {});
    const int etatModification = FModifiedState;
    TGardeSortie retour([&] {
        OnEndEdit = std::move(finEdition);
        if (FModifiedState == 2 && etatModification == 1) FModifiedState = 1;
    });
    String corrige;
    if (!fabrique->AfficherCorrecteur(this, MaxLength(), ARect, AAlignH, AAlignV, GetTexte(),
                                      corrige, OnCountChar ? &OnCountChar : nullptr,
                                      std::move(AOnValider), nullptr, true))
        return false;
    SetTexte(corrige);
    return true;
}

}  // namespace vx
