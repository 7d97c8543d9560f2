#pragma once
// What the spell-checking rich edit of the skinned forms shares with the
// rest of the console: the services through which a text is edited in the
// spell-checking dialog, the colour and character-count types of that
// dialog, the factory and language variables, and the message shown when
// no spell checker loads for a language.
//
// The factory is registered once at start-up by the code that owns the
// dialog; until then (and in programs without it) callers do nothing:
//
//   String nouveau;
//   if (EditerDansDialogueCorrecteur(memo, memo->Text(), nouveau)) memo->SetText(nouveau);

#include <cstdint>
#include <functional>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Guid.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

class TControl;
class TObject;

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

enum TypeMemoFontColor : std::uint8_t {
    mfcDefault,
    mfcRed,
    mfcGreen,
    mfcBlue,
    mfcOrange,
    mfcGrayed
};

// What the dialog shows under the text about its length.
struct TCountCharInfo {
    int FTxtLength = 0;
    String FCaption;
    TypeMemoFontColor FCaptionClr = mfcDefault;
};

using TOnCountCharProc =
    std::function<void(TObject* ASender, const String& AText, TCountCharInfo& AInfos)>;

// The spell-checking dialog form.
class ISpellRichEditDialog : public IInterface {
public:
    static constexpr TGUID IID = Guid("{92E8971C-5710-4D1B-9466-C4FFFD6E81CD}");

    // The text edited, and the text as it stands in the dialog.
    virtual void SetTexte(const String& ATexte) = 0;
    virtual String GetTexte() = 0;
    // Called on every change to tell the length shown under the text.
    virtual void SetOnCountChar(TOnCountCharProc AProc) = 0;
    // Shows the dialog modally; True when the user validated it.
    virtual bool Executer() = 0;

protected:
    ~ISpellRichEditDialog() = default;
};

class IInstanciateurSpellRichEditDialog : public IInterface {
public:
    static constexpr TGUID IID = Guid("{2A6EE5C1-74F9-4F95-B31F-3E9C325E9847}");

    // Opens the dialog over AControle's text ATexte; True when the text was
    // changed, ANouveauTexte then holding it.
    virtual bool EditerTexte(TControl* AControle, const String& ATexte, String& ANouveauTexte) = 0;
    // The text of the dialog open now; False when none is open.
    virtual bool TexteDialogueOuvert(String& ATexte) = 0;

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

// False, with ANouveauTexte untouched, when no factory is registered.
bool EditerDansDialogueCorrecteur(TControl* AControle, const String& ATexte, String& ANouveauTexte);

class TGenHTML {
public:
    // The three lines of the message, joined by "<br />": the language
    // named in the first, ALienAide the target of the third's link (an
    // empty target still gives the link element).
    static String SpellCheckerNotSupported(const String& ALangue, const String& ALienAide);
};

}  // namespace vx
