#pragma once
// TFormSpellRichEdit: the spell-check dialog. It walks through the errors
// of a text one at a time in its own spell-checking editor: each error is
// selected and its suggestions listed; the user applies one (a button, a
// double click or Return in the list), ignores the word everywhere, adds
// it to the dictionary, edits the user's dictionaries or reads how to
// install a language. After the last error the dialog closes with mrOk;
// "Fermer" does too, at any time. The factory
// (InstanciateurSpellRichEditDialog.h) creates, shows modally and frees it
// for each use:
//
//   auto* d = CreerVXForm<TFormSpellRichEdit>(fiche, rect, taCenter, vaCenter, texte, 200,
//                                             nullptr, nullptr, nullptr, true);
//   if (d->ShowModal() == mrOk) texte = d->GetTexte();   // cut to 200
//
// Start: at its first activation the dialog posts itself
// kMsgDemarrerCorrection; its handler (Demarrer) presents the first error. In modal mode a text
// without error stays on screen as it is; in the other mode the dialog
// hides itself while it presents no error and shows itself with each one.
//
// Closing: a text longer than the allowed length gets its extra part
// selected and the user is asked whether it may be cut (No keeps the
// dialog open); then OnValider, when set, may refuse the close, which
// starts again from the first error. Closed by its window frame the
// dialog gives no mrOk.
//
// The suggestion list holds texts; the entry that deletes a doubled word
// carries kObjetSupprimerDoublon as its object and is drawn bold italic
// with a line under it.
//
// Without the spelling service on this system the suggestion panel and
// the dictionary buttons are hidden: the dialog is a plain editor whose
// "Fermer" validates the text.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "ui/controls/services/I_SpellRichEditDialog.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/forms/orthographe/MoteurOrthographe.h"
#include "ui/window/Touches.h"

namespace vx {

class TCanvas;
class TVXButton;
class TVXFlatBoutonImage;
class TVXLabel;
class TVXListBox;
class TVXSkinPanel;
class TVXSpellRichEdit;

VX_RESOURCESTRING(FicheCP_SpellRichEdit_RS_Spelling, u"Correcteur orthographique");
VX_RESOURCESTRING(FicheCP_SpellRichEdit_RS_TexteErreurs,
                  u"Le texte ci-dessous contient potentiellement des erreurs");
VX_RESOURCESTRING(FicheCP_SpellRichEdit_RS_Suggestions,
                  u"Double cliquer pour appliquer la correction");
VX_RESOURCESTRING(FicheCP_SpellRichEdit_RS_IgnoreAll, u"Ignorer tout");
VX_RESOURCESTRING(FicheCP_SpellRichEdit_RS_AddToDict, u"Ajouter au dictionnaire (%s)");
VX_RESOURCESTRING(FicheCP_SpellRichEdit_RS_DeleteDuplicateWord, u"Supprimer le mot en doublon");
VX_RESOURCESTRING(FicheCP_SpellRichEdit_RS_ReplacementExceedsMaxLength,
                  u"Le texte corrigé est plus long que le maximum autorisé, il va être tronqué");

// Posted to itself at activation: the first error is presented.
inline constexpr std::uint32_t kMsgDemarrerCorrection = 0x500;

class TFormSpellRichEdit : public TVXSkinForm, public ISpellRichEditDialog {
public:
    // The object of the list's entry that deletes a doubled word.
    static inline void* const kObjetSupprimerDoublon = reinterpret_cast<void*>(2);

    // ARect (screen coordinates) is where the dialog is placed, aligned as
    // AAlignH and AAlignV say; an empty one leaves the usual placement.
    // AAllowedLength: the calling editor's MaxLength (0: none).
    // AOnCountChar: the calling editor's counter handler (nullptr: none).
    TFormSpellRichEdit(TComponent* AOwner, const TRect& ARect, TAlignment AAlignH,
                       TVerticalAlignment AAlignV, const String& AText, int AAllowedLength,
                       const TOnCountCharEvent* AOnCountChar, TOnValiderCorrecteur AOnValider,
                       TNotifyEvent AOnErreurTrouvee, bool AModal);
    ~TFormSpellRichEdit() override;

    // ISpellRichEditDialog. The form's life is its owner's (or its
    // factory's), not the references'.
    void SetTexte(const String& AText) override;
    String GetTexte() override;
    bool GetModifie() override;
    void SetLongueurAutorisee(int ALength) override;
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

    // Presents the next error (a fresh check), or clicks "Fermer" when
    // none is left.
    void Next();
    // What the activation starts (kMsgDemarrerCorrection).
    void Demarrer();

    // The two dictionary commands, replaceable (tests): the user's
    // dictionaries edited in their own modal form, and the help on
    // installing a language's dictionaries opened in the browser (a
    // language's dictionaries are packages here: there is no settings
    // page to open).
    std::function<void()> EditerDictionnaires;
    std::function<void()> OuvrirAideLangues;

    // Draws entry AIndex of the suggestion list in ARect.
    void DessinerSuggestion(TCanvas& ACanvas, int AIndex, const TRect& ARect);

    // The form's components.
    TVXSkinPanel* PanelButtons = nullptr;
    TVXSkinPanel* PanelBoutonAlRight = nullptr;
    TVXButton* BtnFermer = nullptr;
    TVXSkinPanel* PanelBoutonAlClient = nullptr;
    TVXFlatBoutonImage* BtnDicos = nullptr;
    TVXFlatBoutonImage* BtnLangues = nullptr;
    TVXSkinPanel* PanelAlClient = nullptr;
    TVXLabel* LblNotFoundText = nullptr;
    TVXSpellRichEdit* RichEditCorrecteurSaisie = nullptr;
    TVXSkinPanel* PanelAlRight = nullptr;
    TVXLabel* LblSuggestions = nullptr;
    TVXListBox* ListboxSuggestions = nullptr;
    TVXButton* BtnAppliquerCorrection = nullptr;
    TVXButton* BtnIgnoreAll = nullptr;
    TVXButton* BtnAdd = nullptr;

    // The form's event handlers.
    void BtnFermerClick(TControl* ASender);
    void BtnAppliquerCorrectionClick(TControl* ASender);
    void BtnIgnoreAllClick(TControl* ASender);
    void BtnAddClick(TControl* ASender);
    void BtnDicosClick(TControl* ASender);
    void BtnLanguesClick(TControl* ASender);
    void ListboxSuggestionsDblClick(TControl* ASender);
    void ListboxSuggestionsKeyDown(TControl* ASender, WORD& AKey, TShiftState AShift);
    void RichEditChange(TControl* ASender);
    void RichEditKeyUp(TControl* ASender, WORD& AKey, TShiftState AShift);
    void RichEditMouseDown(TControl* ASender, TMouseButton AButton, TShiftState AShift, int X,
                           int Y);
    void RichEditMouseUp(TControl* ASender, TMouseButton AButton, TShiftState AShift, int X, int Y);
    void VXSkinFormActivate(TControl* ASender);

    void Dispatch(TMessage& AMessage) override;

protected:
    void PositionnerSelonProprietaire() override;

private:
    void CreerComposants();
    void FormCreate();
    void LibelleBoutonAjouter();
    void ElargirBoutonsPlats();
    // The buttons for an error's corrective action (0 to 3).
    void MettreAJourBoutons(int AAction);
    // The suggestions of the user's own selection.
    void SuggestionsSelection();
    // Next, without clicking "Fermer" when no error is left.
    bool PresenterErreurSuivante();
    void Appliquer();

    bool FDoubleClic = false;
    // The first activation posted the start.
    bool FDemarre = false;
    TRect FRectPlacement;
    TAlignment FAlignH;
    TVerticalAlignment FAlignV;
    TOnValiderCorrecteur FOnValider;
    TNotifyEvent FOnErreurTrouvee;
    bool FModal;
};

}  // namespace vx
