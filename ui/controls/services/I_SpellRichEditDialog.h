#pragma once
// What the spell-checking rich edit of the skinned forms shares with the
// rest of the console: the spell-check dialog and its factory as the
// callers see them, the character-count event of the editors, the factory
// and language variables, and the message shown when no spell checker
// loads for a language.
//
// The factory is registered once at start-up by the code that owns the
// dialog; until then (and in programs without it) callers do nothing:
//
//   String nouveau;
//   if (EditerDansDialogueCorrecteur(memo, memo->Text(), nouveau)) memo->SetText(nouveau);

#include <functional>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Guid.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/window/controles/Controle.h"

namespace vx {

VX_RESOURCESTRING(I_SpellRichEditDialog_RS_SpellCheckerNotSupported_l1,
                  u"Le chargement du correcteur pour la langue « %s » a échoué.");
VX_RESOURCESTRING(I_SpellRichEditDialog_RS_SpellCheckerNotSupported_l2,
                  u"Soit la langue a été installée sans son module de correcteur orthographique "
                  u"soit des mises à jour sont en attente.");
// On this system a language's dictionaries are installed as packages: the
// link leads to the help that says how, not to a settings page.
VX_RESOURCESTRING(I_SpellRichEditDialog_RS_SpellCheckerNotSupported_l3,
                  u"Installez les dictionnaires de cette langue en suivant l'<a href=\"%s\">aide "
                  u"à l'installation des dictionnaires</a>.");

// The count shown by the counter band of a spell-checking editor; the
// owner may change it.
using TOnCountCharEvent = std::function<void(TControl* ASender, const String& AText, int& ACount)>;

// The spell-check dialog, as its factory sees it while it is open.
class ISpellRichEditDialog : public IInterface {
public:
    static constexpr TGUID IID = Guid("{92E8971C-5710-4D1B-9466-C4FFFD6E81CD}");

    // The text edited, loaded as it is (not a modification).
    virtual void SetTexte(const String& AText) = 0;
    // The text as it stands, cut to the allowed length.
    virtual String GetTexte() = 0;
    // The user changed the text.
    virtual bool GetModifie() = 0;
    // The length the text may have (0: any).
    virtual void SetLongueurAutorisee(int ALength) = 0;

protected:
    ~ISpellRichEditDialog() = default;
};

// Asked before the dialog closes with its text; False keeps it working.
using TOnValiderCorrecteur = std::function<bool(ISpellRichEditDialog* ASender)>;

class IInstanciateurSpellRichEditDialog : public IInterface {
public:
    static constexpr TGUID IID = Guid("{2A6EE5C1-74F9-4F95-B31F-3E9C325E9847}");

    // Runs the dialog over ATexte, placed in ARect (screen coordinates) as
    // AAlignH and AAlignV say, for the editor AControle whose MaxLength is
    // ALongueurMax (0: none). True, with the corrected text in
    // ATexteCorrige, when the user validated it; False with ATexteCorrige
    // empty otherwise. AOnCountChar (nullptr: none) is the calling editor's
    // counter handler; AOnErreurTrouvee is called with each error shown.
    // AModal False: the dialog hides itself while it shows no error.
    virtual bool AfficherCorrecteur(TControl* AControle, int ALongueurMax, const TRect& ARect,
                                    TAlignment AAlignH, TVerticalAlignment AAlignV,
                                    const String& ATexte, String& ATexteCorrige,
                                    const TOnCountCharEvent* AOnCountChar,
                                    TOnValiderCorrecteur AOnValider, TNotifyEvent AOnErreurTrouvee,
                                    bool AModal) = 0;
    // Replaces the text of the dialog open now, AAncienTexte then holding
    // its text before; False, AAncienTexte empty, when none is open.
    virtual bool EchangerTexteCorrecteur(const String& ANouveauTexte, String& AAncienTexte) = 0;

protected:
    ~IInstanciateurSpellRichEditDialog() = default;
};

// Set once at start-up by the owner of the dialog, cleared at exit.
extern RefPtr<IInstanciateurSpellRichEditDialog> InstanciateurDialogueCorrecteur;
// The language of the dictionary the spell checker loaded last.
extern String LangueCorrecteur;
// Spell checking may run in this program: set by the application at
// start-up, False until then.
extern bool CorrecteurAutorise;

// The dialog run modally over AControle's text, centred on the control
// (no length limit); True with the corrected text in ANouveauTexte when
// the user validated it. False, with ANouveauTexte untouched, when no
// factory is registered.
bool EditerDansDialogueCorrecteur(TControl* AControle, const String& ATexte, String& ANouveauTexte);

class TGenHTML {
public:
    // The three lines of the message, joined by "<br />": the language
    // named in the first, ALienAide the target of the third's link (an
    // empty target still gives the link element).
    static String SpellCheckerNotSupported(const String& ALangue, const String& ALienAide);
};

}  // namespace vx
