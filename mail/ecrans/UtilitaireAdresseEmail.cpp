#include "mail/ecrans/UtilitaireAdresseEmail.h"

#include "foundation/values/OutilsAdresseMail.h"
#include "ui/window/Police.h"
#include "ui/window/controles/Edition.h"

namespace vx {

namespace {

bool Colorer(bool ABienFormees, TFont& AFont, bool AEstPourEdition) {
    if (!ABienFormees)
        AFont.SetColor(TUtilitaireAdresseEmail::kCouleurErreur);
    else if (AEstPourEdition)
        AFont.SetColor(clWindowText);
    return ABienFormees;
}

}  // namespace

bool TUtilitaireAdresseEmail::SetFontPourMultiAdressesMail(StringView AAdresses, TColor& ACouleur) {
    const bool bienFormees = TOutilsAdresseMail::SontCorrectementFormees(AAdresses);
    if (!bienFormees) ACouleur = kCouleurErreur;
    return bienFormees;
}

bool TUtilitaireAdresseEmail::SetFontPourMultiAdressesMail(StringView AAdresses, TFont& AFont,
                                                           bool AEstPourEdition) {
    return Colorer(TOutilsAdresseMail::SontCorrectementFormees(AAdresses), AFont, AEstPourEdition);
}

bool TUtilitaireAdresseEmail::SetFontPourAdresseMail(StringView AAdresse, TFont& AFont,
                                                     bool AEstPourEdition) {
    return Colorer(TOutilsAdresseMail::EstCorrectementFormee(AAdresse), AFont, AEstPourEdition);
}

void TUtilitaireAdresseEmail::EditerDesAdresses(StringView AAdresses, TEdit& AEdit) {
    // A copy: the edit's change handler may replace the text the view shows
    // (a form that keeps what the edit holds).
    const String adresses(AAdresses);
    AEdit.ShowHint = false;
    AEdit.Hint.clear();
    AEdit.SetText(adresses);
    if (!SetFontPourMultiAdressesMail(adresses, AEdit.Font(), true)) {
        AEdit.Hint = ChargerChaineRessource(adresses.find(u';') == String::npos
                                                ? UtilitaireAdresseEmail_RS_AdresseMalFormee
                                                : UtilitaireAdresseEmail_RS_AdressesMalFormees);
        AEdit.ShowHint = true;
    }
    // The native edit takes the colour with the font.
    AEdit.FontChanged();
    AEdit.Repaint();
}

}  // namespace vx
