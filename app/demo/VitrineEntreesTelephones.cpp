// The section "Numéros de téléphone": the phone-number editor with SMS
// consent managed, all four kinds shown, a landline, a mobile whose
// owner accepts text messages and a country prefix filled in.

#include "app/demo/VitrineEntrees.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/telephones/VXTelephones.h"

namespace vx {

void ConstruireSectionTelephones(TVitrineEntrees& AVitrine, TWinControl* AZone) {
    auto* telephones = new TVXTelephonesEdit(&AVitrine);
    telephones->SetParent(AZone);
    telephones->SetLeft(12);
    telephones->SetTop(12);
    telephones->SetGestionSMS(true);
    telephones->SetGenreTelephones({TGTFixe, TGTMobile, TGTBureau, TGTFax});
    telephones->SetNumero(TGTFixe, u"01 23 45 67 89");
    telephones->SetIndicatif(TGTMobile, u"33");
    telephones->SetNumero(TGTMobile, u"06 12 34 56 78");
    // The consent is the user's: given as a click in the box would give it.
    AVitrine.AjouterPreparation(TVitrineEntrees::ecSaisie, [telephones] {
        telephones->Ligne(TGTMobile)->CaseSMS()->SetChecked(true);
    });
}

}  // namespace vx
