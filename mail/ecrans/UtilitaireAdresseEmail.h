#pragma once
// Mail addresses shown in edits and fonts: in the error colour while they
// are malformed (TOutilsAdresseMail decides), else, for an edit, in the
// window-text colour.
//
//   TUtilitaireAdresseEmail::EditerDesAdresses(u"a@b.fr;x", *edit);
//   // edit: text "a@b.fr;x", red, hint "Au moins une des adresses e-mail est mal formée."

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "ui/window/Couleurs.h"

namespace vx {

class TFont;
class TEdit;

VX_RESOURCESTRING(UtilitaireAdresseEmail_RS_AdresseMalFormee, u"Adresse e-mail est mal formée.");
VX_RESOURCESTRING(UtilitaireAdresseEmail_RS_AdressesMalFormees,
                  u"Au moins une des adresses e-mail est mal formée.");

class TUtilitaireAdresseEmail {
public:
    // A red: the colour of a malformed address.
    static constexpr TColor kCouleurErreur{1966300};

    // AAdresses: ";"-separated. True when all are well formed; when not,
    // ACouleur becomes the error colour (left alone otherwise).
    static bool SetFontPourMultiAdressesMail(StringView AAdresses, TColor& ACouleur);
    // The same on a font; when all are well formed and AEstPourEdition is
    // set, the font takes the window-text colour back.
    static bool SetFontPourMultiAdressesMail(StringView AAdresses, TFont& AFont,
                                             bool AEstPourEdition);
    // The same for exactly one address.
    static bool SetFontPourAdresseMail(StringView AAdresse, TFont& AFont, bool AEstPourEdition);
    // Puts AAdresses in AEdit, coloured as a list being edited; while one
    // is malformed the edit's hint says so (one wording for a single
    // address, another for a list) and is shown.
    static void EditerDesAdresses(StringView AAdresses, TEdit& AEdit);
};

}  // namespace vx
