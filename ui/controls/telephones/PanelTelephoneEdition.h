#pragma once
// TPanelTelephoneEdition: one line of the phone-number editor, for one
// kind of phone fixed at creation: the kind's icon-font glyph at the left,
// then, left to right, the country-prefix field, the number field and (on
// the mobile line, when SMS consent is managed) the "SMS" check box.
//
// State: the line keeps the prefix and the number as last taken from or
// given to its fields, and the SMS consent. Setting them does not touch
// the fields; MettreAJourAffichage puts them there (the control calls it
// at each layout).
//
// SMS box: shown only on the mobile line with GestionSMS. A consent means
// nothing without a number, so while the number is empty the box is
// disabled and shows unchecked, the consent itself kept; a digit typed
// shows it checked again. Only a click in the box changes the consent.
//
// Sizes: 20 px high at 96 DPI (at the current resolution); the fields'
// widths are measured in the line's bold font (AjusterTailles), so that
// the prefix's three digits and every digit of the number show.
//
//   auto* ligne = new TPanelTelephoneEdition(editeur, TGTMobile);
//   ligne->SetParent(editeur);
//   ligne->OnNumeroChanged = [](TControl* L) { ... };

#include "foundation/core/ChaineRessource.h"
#include "foundation/values/Type_Telephone.h"
#include "ui/controls/conteneurs/PanneauSkin.h"

namespace vx {

class TVXEditMask;
class TVXCheckBox;

VX_RESOURCESTRING(VXTelephones_RS_SMS, u"SMS");

namespace VXTelephones {

// The prefix field's mask: a literal "+ " then up to three digits.
inline constexpr StringView MasqueEditionIndicatif = u"!\\+\\ 999;0; ";
// The icon-font glyph of each kind.
Char GlypheGenre(TypeGenreTelephone AGenre);

}  // namespace VXTelephones

class TPanelTelephoneEdition : public TVXCustomSkinPanel {
public:
    TPanelTelephoneEdition(TComponent* AOwner, TypeGenreTelephone AGenre);

    TypeGenreTelephone Genre() const { return FGenre; }
    const String& GetNumero() const { return FNumero; }
    void SetNumero(String AValeur) { FNumero = std::move(AValeur); }
    const String& GetIndicatif() const { return FIndicatif; }
    void SetIndicatif(String AValeur) { FIndicatif = std::move(AValeur); }
    bool GetGestionSMS() const { return FGestionSMS; }
    void SetGestionSMS(bool AValeur);
    bool GetAccepteSMS() const { return FAccepteSMS; }
    void SetAccepteSMS(bool AValeur);

    // The fields take the line's values, the box its visibility and state.
    void MettreAJourAffichage();
    // The line's height and its fields' widths at the current resolution.
    void AjusterTailles();
    // The width the line needs: up to the number field's right edge, or
    // the box's when it shows.
    int LargeurNecessaire();

    TVXEditMask* EditionNumero() const { return FEditionNumero; }
    TVXEditMask* EditionIndicatif() const { return FEditionIndicatif; }
    TVXCheckBox* CaseSMS() const { return FCaseSMS; }
    // The number field's hint tells why the number was refused; an empty
    // text takes the hint away.
    void SignalerNumeroRefuse(const String& ARaison);
    // Where the kind's glyph is drawn, in the line's client coordinates.
    TRect ZoneGlyphe() const;

    // Sender: the line.
    TNotifyEvent OnAccepteSMSChanged, OnNumeroChanged, OnIndicatifChanged;

    void ChangeScale(int AM, int AD) override;

protected:
    void Paint() override;

private:
    void IndicatifModifie();
    void NumeroModifie();
    void CaseSMSClic();

    TVXEditMask* FEditionNumero = nullptr;     // owned by the line
    TVXEditMask* FEditionIndicatif = nullptr;  // owned by the line
    TVXCheckBox* FCaseSMS = nullptr;           // owned by the line
    String FNumero;
    String FIndicatif;
    TypeGenreTelephone FGenre;
    bool FGestionSMS = false;
    bool FAccepteSMS = false;
};

}  // namespace vx
