/*
 * Orders two texts, or turns one into a sort key, at a given strength, either by folding and
 * comparing code units or through an ICU collator. Both comparers send Compare on to
 * ComparerTampons, so each keeps its ordering rules in one place. The ICU comparer owns its
 * collator from constructor to destructor, and leans on a native comparer to separate texts of
 * unequal length that ICU calls equal. The set at the end opens one ICU comparer per strength and
 * picks among them from the caller's flags.
 */
#include "application/localisation/ComparateursChaines.h"

#include <algorithm>
#include <string>

#include "foundation/text/Chaine.h"
#include "foundation/text/Collation.h"
#include "foundation/text/IntercepteurCompareString.h"
#include "foundation/text/Utf.h"
#include "platform/memoire/TexteSecret.h"

namespace vx {

namespace {

// Brings a difference of any size down to -1, 0 or 1: 7 gives 1 - 0 = 1, and -3 gives 0 - 1 = -1.
int Signe(int v) {
    return (v > 0) - (v < 0);
}

}  // namespace

// The arguments follow the numbering in the message, not its reading order: the status is %0 and
// the function name is %1.
Exception ExceptionIcu(UErrorCode AStatut, StringView AFonction) {
    return Exception(GestionIcu_RS_ExceptionIcu_DS, {static_cast<int>(AStatut), AFonction});
}

// ---- Native ----

TComparateurChainesNatif::TComparateurChainesNatif(int AForce, String ALocale)
    : FLocale(std::move(ALocale)),
      FOptions(AForce == kForcePrimaire     ? NORM_IGNORENONSPACE | NORM_IGNORECASE
               : AForce == kForceSecondaire ? NORM_IGNORECASE
                                            : 0) {}

int TComparateurChainesNatif::Compare(StringView A, StringView B) {
    return ComparerTampons(A.data(), static_cast<int>(A.size()), B.data(),
                           static_cast<int>(B.size()));
}

int TComparateurChainesNatif::ComparerTampons(const Char* A, int ALongueurA, const Char* B,
                                              int ALongueurB) {
    using enum TOptionComparaison;
    TOptionsComparaison options;
    if (FOptions & NORM_IGNORENONSPACE) options.Inclure(ocIgnorerNonEspacants);
    if (FOptions & NORM_IGNORECASE) options.Inclure(ocIgnorerCasse);
    const String a = Chaine::NormaliserPourComparaison(StringView(A, ALongueurA), options, false);
    const String b = Chaine::NormaliserPourComparaison(StringView(B, ALongueurB), options, false);
    // The string comparison may return a value of any magnitude, while the interface promises -1,
    // 0 or 1.
    return Signe(a.compare(b));
}

bool TComparateurChainesNatif::AjouterCleTri(const Char* ATexte, int ALongueur,
                                             plateforme::OctetsSecrets& ACle) {
    using enum TOptionComparaison;
    TOptionsComparaison options;
    if (FOptions & NORM_IGNORENONSPACE) options.Inclure(ocIgnorerNonEspacants);
    if (FOptions & NORM_IGNORECASE) options.Inclure(ocIgnorerCasse);
    // The options must stay the same as in ComparerTampons: if the two foldings differed, keys
    // would no longer order as the comparison does.
    const plateforme::TexteSecret plie(
        Chaine::NormaliserPourComparaison(StringView(ATexte, ALongueur), options, false));
    AjouterCleTriCodes(plie, ACle);
    return true;
}

// ---- ICU ----

TComparateurChainesIcu::TComparateurChainesIcu(const TFonctionsIcu& AFonctions, int AForce,
                                               const String& ALocale)
    : FFonctions(AFonctions) {
    const std::string locale = Utf16VersUtf8(ALocale);
    UErrorCode statut = U_ZERO_ERROR;
    FCollationneur = FFonctions.ucol_open(locale.c_str(), &statut);
    if (U_FAILURE(statut) || !FCollationneur) {
        // A constructor that throws never reaches its destructor, so the collator has to be closed
        // here, and again below if the strength is refused.
        if (FCollationneur) FFonctions.ucol_close(FCollationneur);
        throw ExceptionIcu(statut, u"ucol_open");
    }
    FFonctions.ucol_setAttribute(FCollationneur, UCOL_STRENGTH,
                                 static_cast<UColAttributeValue>(AForce), &statut);
    if (U_FAILURE(statut)) {
        FFonctions.ucol_close(FCollationneur);
        throw ExceptionIcu(statut, u"ucol_setAttribute");
    }
    // At identical strength the pointer stays null, which ComparerTampons tests before using the
    // tie-break.
    if (AForce != kForceIdentique)
        FComparateurNatif = Creer<TComparateurChainesNatif>(AForce, ALocale);
}

TComparateurChainesIcu::~TComparateurChainesIcu() {
    FFonctions.ucol_close(FCollationneur);
}

int TComparateurChainesIcu::Compare(StringView A, StringView B) {
    return ComparerTampons(A.data(), static_cast<int>(A.size()), B.data(),
                           static_cast<int>(B.size()));
}

int TComparateurChainesIcu::ComparerTampons(const Char* A, int ALongueurA, const Char* B,
                                            int ALongueurB) {
    // Lengths 0 and 3 give Signe(-3) = -1, so an empty text sorts first. For one buffer passed
    // twice, the shorter length is a prefix of the longer and sorts first too.
    if (ALongueurA == 0 || ALongueurB == 0 || A == B) return Signe(ALongueurA - ALongueurB);
    const UCollationResult r =
        FFonctions.ucol_strcoll(FCollationneur, A, ALongueurA, B, ALongueurB);
    if (r != UCOL_EQUAL) return r == UCOL_LESS ? -1 : 1;
    // Only a difference in length leads to the tie-break. At primary strength "e" and "é", one
    // unit each, stay equal and return 0.
    if (ALongueurA != ALongueurB && FComparateurNatif)
        return FComparateurNatif->ComparerTampons(A, ALongueurA, B, ALongueurB);
    return 0;
}

bool TComparateurChainesIcu::AjouterCleTri(const Char* ATexte, int ALongueur,
                                           plateforme::OctetsSecrets& ACle) {
    // The sort key function is an optional entry of the table. Testing it first lets the caller
    // get False with ACle unchanged.
    if (!FFonctions.ucol_getSortKey) return false;
    AjouterCleTriIcu(ACle, [&](std::uint8_t* ADestination, std::int32_t ATaille) {
        return FFonctions.ucol_getSortKey(FCollationneur, ATexte, ALongueur, ADestination, ATaille);
    });
    return true;
}

// ---- Set ----

TJeuComparateursChaines::TJeuComparateursChaines(const TFonctionsIcu& AFonctions,
                                                 const String& ALocale)
    : FComparateurPrimaire(Creer<TComparateurChainesIcu>(AFonctions, kForcePrimaire, ALocale)),
      FComparateurSecondaire(Creer<TComparateurChainesIcu>(AFonctions, kForceSecondaire, ALocale)),
      FComparateurIdentique(Creer<TComparateurChainesIcu>(AFonctions, kForceIdentique, ALocale)) {}

// The order of the tests matters when both flags are set: ignoring accents wins and gives the
// primary comparer, which ignores case as well. The pointer returned is borrowed, and the set
// keeps its own reference.
IComparateurChaines* TJeuComparateursChaines::GetComparateur(std::uint32_t AOptions) const {
    if (AOptions & NORM_IGNORENONSPACE) return FComparateurPrimaire.get();
    if (AOptions & NORM_IGNORECASE) return FComparateurSecondaire.get();
    return FComparateurIdentique.get();
}

}  // namespace vx
