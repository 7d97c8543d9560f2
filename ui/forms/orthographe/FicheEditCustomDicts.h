#pragma once
// TFormEditCustomDicts: the editor of the user's spelling dictionaries
// (DictionnairesOrthographe.h): a combo box of the dictionaries, the
// dictionary of the first UI language first and marked "(par défaut)", the
// words of the chosen one in a list, and buttons to add, modify and delete
// words. Every dictionary is read once, when the form is made; "Valider"
// writes the changed ones, "Annuler" (or Escape) none.
//
//   std::unique_ptr<TFormEditCustomDicts> editeur(CreerVXForm<TFormEditCustomDicts>(this));
//   if (editeur->ShowModal() == mrOk) VerifierTexte();   // the words may have changed
//
// Words compare without regard to case (invariant upper case, so "élève"
// and "ÉLÈVE" are one word): a word already there is not added twice, and
// a modification into a word already there, itself in another case
// included, is refused, both silently. Entries are trimmed; an empty one
// does nothing.
//
// Keys, whatever control has the focus: Insert adds, Delete deletes the
// selection, F2 modifies, Ctrl+A selects every word. A key of a disabled
// button does nothing.
//
// Saving: a dictionary is written only when it changed, in UTF-8, with its
// "#LID" header line first when the file had one (none is made up). A file
// that cannot be written is named in an error message and the form stays
// open, its changes kept, so the user may try again or cancel.
//
// The list's index is the index of the current dictionary's FileLines:
// the two change together.

#include <functional>

#include "application/localisation/DictionnairesOrthographe.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/window/Touches.h"

namespace vx {

class TVXButton;
class TVXComboBox;
class TVXLabel;
class TVXListBox;
class TVXSkinPanel;

VX_RESOURCESTRING(FicheEditCustomDicts_RS_DictionariesList, u"Liste des dictionnaires installés");
VX_RESOURCESTRING(FicheEditCustomDicts_RS_AddWord, u"Ajouter...");
VX_RESOURCESTRING(FicheEditCustomDicts_RS_ModWord, u"Modifier");
VX_RESOURCESTRING(FicheEditCustomDicts_RS_DelWord, u"Supprimer");
VX_RESOURCESTRING(FicheEditCustomDicts_RS_TitleCustomDictionaries,
                  u"Edition des dictionnaires personnalisés du système");
VX_RESOURCESTRING(FicheEditCustomDicts_RS_DictionaryFolderNotFound,
                  u"Le répertoire contenant les dictionnaires du système n'a pas été trouvé");
VX_RESOURCESTRING(FicheEditCustomDicts_RS_AddDicoItemTitle,
                  u"Ajouter un mot dans le dictionnaire personnalisé");
VX_RESOURCESTRING(FicheEditCustomDicts_RS_ModDicoItemTitle,
                  u"Modifier le mot du dictionnaire personnalisé");
VX_RESOURCESTRING(FicheEditCustomDicts_RS_Mot, u"Mot");
VX_RESOURCESTRING(FicheEditCustomDicts_RS_EchecEnregistrement_S,
                  u"Le dictionnaire « %s » n'a pas pu être enregistré.");

class TFormEditCustomDicts : public TVXSkinForm {
public:
    explicit TFormEditCustomDicts(TComponent* AOwner);
    ~TFormEditCustomDicts() override;

    // Asks the user for a word: True with AValeur when given, False when
    // cancelled. The skinned input box (InputQuery) unless replaced.
    using TSaisieMot = std::function<bool(StringView ATitre, StringView AInvite, String& AValeur)>;
    TSaisieMot SaisirMot;

    // The dictionaries read at creation, default first (empty without the
    // dictionaries folder), and the one shown (nullptr when none).
    const TListeDictionnaires& Dictionaries() const { return FDictionaries; }
    TFileDicObj* Current() const { return FCurrent; }

    // The form's components.
    TVXSkinPanel* PanelObject = nullptr;
    TVXLabel* LblDictNames = nullptr;
    TVXComboBox* CBDictNames = nullptr;
    TVXListBox* LBWords = nullptr;
    TVXSkinPanel* PanelCmd = nullptr;
    TVXButton* BtnAdd = nullptr;
    TVXButton* BtnMod = nullptr;
    TVXButton* BtnDel = nullptr;
    TVXSkinPanel* PanelBtns = nullptr;
    TVXButton* BtnOK = nullptr;
    TVXButton* BtnCancel = nullptr;

    // The form's event handlers.
    void CBDictNamesChange(TControl* ASender);
    void LBWordsClick(TControl* ASender);
    void BtnAddClick(TControl* ASender);
    void BtnModClick(TControl* ASender);
    void BtnDelClick(TControl* ASender);
    void BtnOKClick(TControl* ASender);
    void VXSkinFormKeyUp(TControl* ASender, WORD& AKey, TShiftState AShift);

private:
    void CreerComposants();
    void VXSkinFormCreate();
    void MettreAJourBoutons();
    // The index of the word in FCurrent equal to AMot regardless of case;
    // -1 when none.
    int IndexMot(StringView AMot) const;

    TListeDictionnaires FDictionaries;
    TFileDicObj* FCurrent = nullptr;
};

}  // namespace vx
