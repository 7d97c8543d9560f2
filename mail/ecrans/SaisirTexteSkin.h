#pragma once
// A one-line text asked of the user in a small modal form: a label, the
// text's field and "Valider" / "Annuler".
//
//   String nom = u"Liste des absents";
//   if (SaisirTexteSkin::SaisirTexte(u"Renommer", 40, u"Nom :", true, nom, true))
//       Renommer(nom);   // trimmed of blanks and control characters
//
// A text that may not be changed is shown in a disabled field; "Valider"
// stays offered, so that the caller learns the user agreed to it.

#include "foundation/core/ChaineRessource.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class TVXButton;
class TVXEditMask;
class TVXLabel;

VX_RESOURCESTRING(SaisirTexteSkin_RS_SaisirTexteSupConstValider, u"Valider");
VX_RESOURCESTRING(SaisirTexteSkin_RS_SaisirTexteSupConstAnnuler, u"Annuler");

class TFicheTexteSkin : public TVXSkinForm {
public:
    // 96-DPI pixels: the form's fixed height and least width.
    static constexpr int kHauteur = 108, kLargeurMin = 170;

    explicit TFicheTexteSkin(TComponent* AOwner);

    // Fills the form as SaisirTexte describes (the caption, the label, the
    // text and its maximum length, whether it may be changed); with
    // AAjusterLargeur, the field is as wide as ALongueurMax letters "W".
    void Preparer(const String& ACaption, int ALongueurMax, const String& ALibelle,
                  bool AAjusterLargeur, const String& ATexte, bool AModifiable);
    // The field's text without its leading and trailing blanks and control
    // characters.
    String TexteSaisi() const;

    TVXLabel* LabelAffecter = nullptr;
    TVXEditMask* EditTexte = nullptr;
    TVXButton* BtnValider = nullptr;
    TVXButton* BtnAnnuler = nullptr;

protected:
    void DoShow() override;

private:
    void Disposer(int ALargeurChamp);
};

namespace SaisirTexteSkin {

// Shows the form modally; True when validated, ATexte then holding the
// trimmed text (left alone otherwise).
bool SaisirTexte(const String& ACaption, int ALongueurMax, const String& ALibelle,
                 bool AAjusterLargeur, String& ATexte, bool AModifiable);

}  // namespace SaisirTexteSkin

}  // namespace vx
