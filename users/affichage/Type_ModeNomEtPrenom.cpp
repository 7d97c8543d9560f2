/*
 * Builds a person's displayed name by one of the numbered modes. ConstruireNomEtPrenom gathers its
 * arguments in a Personne, Regle picks the parts and their order for the mode, and the result is
 * trimmed once at the end. Modes with a civility call Regle again for the same name without it,
 * then put the civility in front.
 */
#include "users/affichage/Type_ModeNomEtPrenom.h"

#include <unicode/ustring.h>

#include "foundation/text/ChainesBase.h"
#include "foundation/text/ParametresFormat.h"

namespace vx {

namespace {

// Holds views and a reference, not copies, so it must not outlive the arguments of
// ConstruireNomEtPrenom.
struct Personne {
    StringView Nom;
    const std::vector<String>& Prenoms;
    StringView PrenomUsage;
    StringView Civilite;

    // An index past the end gives an empty text, so mode 21 with a single first name shows
    // nothing.
    String Prenom(std::size_t AIndice) const {
        return AIndice < Prenoms.size() ? Prenoms[AIndice] : String();
    }
    // The usage first name, else the first one.
    String UsageOuPremier() const { return PrenomUsage.empty() ? Prenom(0) : String(PrenomUsage); }
    String TousLesPrenoms() const {
        String r;
        for (const String& p : Prenoms) {
            // Empty entries are skipped so that they leave no double space: "Jean", "" and "Paul"
            // give "Jean Paul".
            if (p.empty()) continue;
            if (!r.empty()) r += u' ';
            r += p;
        }
        return r;
    }
};

// A first-name part and the family name, in that order or the other; the
// family name alone when the first-name part is empty.
String AvecNom(StringView ANom, const String& APrenoms, bool APrenomsDevant) {
    if (APrenoms.empty()) return String(ANom);
    return APrenomsDevant ? APrenoms + u' ' + String(ANom) : String(ANom) + u' ' + APrenoms;
}

// An empty ATexte leaves a space after the civility, which the final Trim removes.
String Civ(const Personne& P, const String& ATexte) {
    return P.Civilite.empty() ? ATexte : String(P.Civilite) + u' ' + ATexte;
}

// A mode only calls lower-numbered ones, which ends the recursion. For Dupont, first name Marie,
// usage name Anne and civility Mme, mode 9 calls mode 7, which gives "Dupont A.", and returns "Mme
// Dupont A.".
String Regle(const Personne& P, TypeModeNomEtPrenom AMode) {
    switch (AMode) {
        case 0:
            return String(P.Nom);
        case 1:
            return Civ(P, Regle(P, 0));
        case 2:
            return AvecNom(P.Nom, P.Prenom(0), false);
        case 3:
            return AvecNom(P.Nom, P.UsageOuPremier(), false);
        case 4:
            return Civ(P, Regle(P, 2));
        case 5:
            return Civ(P, Regle(P, 3));
        case 6:
            return AvecNom(P.Nom, InitialePrenom(P.Prenom(0)), false);
        case 7:
            return AvecNom(P.Nom, InitialePrenom(P.UsageOuPremier()), false);
        case 8:
            return Civ(P, Regle(P, 6));
        case 9:
            return Civ(P, Regle(P, 7));
        case 10:
            return InitialePrenom(P.Prenom(0));
        case 11:
            return P.PrenomUsage.empty() ? Regle(P, 10) : InitialePrenom(P.PrenomUsage);
        case 12:
            return AvecNom(P.Nom, InitialePrenom(P.Prenom(0)), true);
        case 13:
            return AvecNom(P.Nom, InitialePrenom(P.UsageOuPremier()), true);
        case 14:
            return Civ(P, Regle(P, 12));
        case 15:
            return Civ(P, Regle(P, 13));
        case 16:
            return AvecNom(P.Nom, P.Prenom(0), true);
        case 17:
            return AvecNom(P.Nom, P.UsageOuPremier(), true);
        case 18:
            return Civ(P, Regle(P, 16));
        case 19:
            return Civ(P, Regle(P, 17));
        case 20:
            return P.Prenom(0);
        case 21:
            return P.Prenom(1);
        case 22:
            return P.Prenom(2);
        case 23:
            return P.UsageOuPremier();
        case 24:
            return P.TousLesPrenoms();
        case 25:
            return AvecNom(P.Nom, P.TousLesPrenoms(), false);
        case 26:
            return Civ(P, Regle(P, 25));
        default:
            return {};
    }
}

}  // namespace

String ConstruireNomEtPrenom(StringView ANom, const std::vector<String>& APrenoms,
                             StringView APrenomUsage, StringView ACivilite,
                             TypeModeNomEtPrenom AMode) {
    const Personne p{ANom, APrenoms, APrenomUsage, ACivilite};
    return Trim(Regle(p, AMode));
}

String InitialePrenom(StringView ATexte) {
    // No lone "." for a missing first name: AvecNom then sees an empty part and gives the family
    // name alone.
    if (ATexte.empty()) return {};
    const std::size_t longueur =
        (ATexte.size() > 1 && U16_IS_LEAD(ATexte[0]) && U16_IS_TRAIL(ATexte[1])) ? 2 : 1;
    // Upper-casing may lengthen the character (ß gives SS): room for that.
    Char tampon[8];
    UErrorCode erreur = U_ZERO_ERROR;
    // The locale matters: in Turkish, "i" becomes a dotted capital. If ICU reports an error, the
    // character is kept in its original case.
    const int32_t n = u_strToUpper(tampon, 8, ATexte.data(), static_cast<int32_t>(longueur),
                                   ParametresFormat().Locale.c_str(), &erreur);
    String initiale = U_SUCCESS(erreur) ? String(tampon, static_cast<std::size_t>(n))
                                        : String(ATexte.substr(0, longueur));
    return initiale + u'.';
}

}  // namespace vx
