#pragma once
// TVXToastForm: a small borderless coloured window, a white icon-font
// glyph and one line of bold white text, shown over a control (centred, or
// in its bottom right corner) to report that something is going on or has
// happened. It stays until its user hides it or the user clicks it.
//
// The window belongs to the form that holds the control (the main form for
// none): the IToast reference its users keep does not count, the window
// dies with that form.
//
//   auto* toast = new TVXToastForm(grille);
//   toast->Afficher(1, u"En cours de sélection", false);
//   ...
//   toast->Masquer();

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "ui/controls/services/I_Toast.h"
#include "ui/drawing/couleurs/Couleur.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/icones/InfoChar.h"

namespace vx {

class TVXOrnafontImage;

VX_RESOURCESTRING(VXToastForm_RS_SansFicheParente, u"Le contrôle « %s » n'a pas de fiche parente");

// The look of a toast's kind: the window's colour and its glyph.
struct TGenreToast {
    TColor Couleur;
    TypeCodeChar Glyphe;
};

// The four kinds, 0 to 3 (done, information, working, warning). Any
// other value shows as the warning kind: a caller's mistake is still seen.
TGenreToast GenreToast(std::uint8_t AGenre);

class TVXToastForm : public TVXSkinForm, public IToast {
public:
    // AControle: the control the toast is placed over, its form owning the
    // window; nullptr: the main form for both. Raises EInvalidOperation
    // when there is no such form.
    explicit TVXToastForm(TControl* AControle);
    ~TVXToastForm() override;

    // IToast. A counted reference does not keep the window alive.
    void Afficher(std::uint8_t AGenre, const String& AText, bool AEnBas) override;
    void Masquer() override { Hide(); }
    bool EstVisible() override { return Visible(); }
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

    TControl* ControleReference() const { return FControleReference; }
    TVXOrnafontImage* OrnafontImage() const { return FOrnafontImage; }
    // Where the caption is drawn, in client coordinates.
    TRect RectTexte() const;

protected:
    // Never activated, shown or clicked: the keys stay where the user types.
    void CreateParams(TCreateParams& AParams) override;
    void PaintWindow(TCanvas& ACanvas) override;
    void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
    void VXSkinFormClick(TControl* ASender);

    TControl* FControleReference;
    TVXOrnafontImage* FOrnafontImage = nullptr;
};

}  // namespace vx
