#pragma once
// TFicheMemo: the general multi-line text entry of the console: a caption
// above a spell-checking editor, a help line and "Valider" / "Annuler"
// under them. SaisirMemo makes it, shows it modally and frees it.
//
//   String commentaire;
//   if (SaisirMemo(u"Envoi du rapport d'erreur", u"Complément d'informations", 0, 0, 0,
//                  commentaire, true, u"Décrivez ce que vous faisiez.", true))
//       Envoyer(commentaire);
//
// Read-only (AModifiable False), the editor and "Valider" are disabled and
// the focus starts on "Annuler": the dialog can only be left. Enter in the
// editor validates unless EntreeInsereLigne (Shift+Enter always breaks the
// line). Placed at (AGauche, AHaut) in screen coordinates; (0, 0) centres
// it on the visible main form, else on the screen's work area. When
// resized, the editor keeps at least 60 px of height and the help line its
// width.
//
// UI thread only.

#include <functional>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/window/Touches.h"

namespace vx {

class TVXButton;
class TVXLabel;
class TVXSkinPanel;
class TVXSpellRichEdit;

VX_RESOURCESTRING(FicheMemo_RS_Valider, u"Valider");
VX_RESOURCESTRING(FicheMemo_RS_Annuler, u"Annuler");
VX_RESOURCESTRING(FicheMemo_RS_RetourALaLigne,
                  u"Pour insérer un retour à la ligne taper Maj. + Entrée");

class TFicheMemo : public TVXSkinForm {
public:
    explicit TFicheMemo(TComponent* AOwner);
    ~TFicheMemo() override;

    // False: Enter in the editor clicks BtnValider.
    bool EntreeInsereLigne = false;

    // Fills the dialog as SaisirMemo shows it (SaisirMemo's arguments).
    void Preparer(const String& ATitre, const String& ALibelle, int AGauche, int AHaut,
                  int ALongueurMax, const String& ATexte, bool AModifiable, const String& AAide,
                  bool AEntreeInsereLigne);

    // The help line: AAide (in italics) when given, then the line-break
    // hint when Enter validates; PanelBas fitted to it and the buttons.
    void DefinirAide(const String& AAide);
    // Where the dialog shows; (0, 0): centred on the main form.
    void DefinirPosition(TPoint APosition) { FPosition = APosition; }

    // The form's components.
    TVXSkinPanel* PanelBas = nullptr;
    TVXSkinPanel* PanelBoutons = nullptr;
    TVXLabel* LabelRetourALaLigne = nullptr;
    TVXSkinPanel* PanelTitreEtMemo = nullptr;
    TVXSkinPanel* PanelTitre = nullptr;
    TVXLabel* LabelMemo = nullptr;
    TVXButton* BtnAnnule = nullptr;
    TVXButton* BtnValider = nullptr;
    TVXSpellRichEdit* MemoTexte = nullptr;

protected:
    void DoShow() override;
    bool CanResize(int& ANouvelleLargeur, int& ANouvelleHauteur) override;
    void PositionnerSelonProprietaire() override;

private:
    void CreerComposants();
    void FormCreate();
    void MemoTexteKeyDown(TControl* ASender, WORD& AKey, TShiftState AShift);
    // The width the help line and the buttons need side by side.
    int LargeurMinimale();
    int Echelle(int APixels) const;

    TPoint FPosition{};
};

// The dialog shown modally (owned by the main form); True when closed with
// "Valider", ATexte then holding the text entered; ATexte is left alone
// otherwise. ALongueurMax 0: no limit.
bool SaisirMemo(const String& ATitre, const String& ALibelle, int AGauche, int AHaut,
                int ALongueurMax, String& ATexte, bool AModifiable, const String& AAide,
                bool AEntreeInsereLigne);

// Called with each dialog SaisirMemo made, just before it is shown (tests
// drive it from there); empty: none. Returns the previous observer.
using ObservateurFicheMemo = std::function<void(TFicheMemo&)>;
ObservateurFicheMemo DefinirObservateurFicheMemo(ObservateurFicheMemo AObservateur);

}  // namespace vx
