/*
 * Routes the process's text comparisons through ICU collators and makes comparers on request. The
 * manager's constructor initialises ICU, then builds and installs the interceptor; its destructor
 * undoes this in reverse order. An intercepted call picks one of two comparer sets from its
 * locale, resolves the text lengths, and turns the comparer's answer into a CSTR_ code.
 */
#include "application/localisation/GestionIcu.h"

#include <string>

#include "application/localisation/LanguesUI.h"
#include "foundation/core/ExceptionSysteme.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/text/ParametresFormat.h"
#include "foundation/text/Utf.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"

namespace vx {

namespace {

constexpr std::uint32_t ERROR_INVALID_PARAMETER = 87;

// A negative length means that the text ends at its first NUL, so the buffer must then be a valid,
// terminated one. The result counts 16-bit units, without the NUL.
int Longueur(const Char* ATampon, int ALongueur) {
    if (ALongueur >= 0) return ALongueur;
    int n = 0;
    while (ATampon[n] != 0) ++n;
    return n;
}

int Signe(int v) {
    return (v > 0) - (v < 0);
}

// The format settings may separate the parts with an underscore; locale names here use a hyphen:
// "fr_FR" becomes "fr-FR".
String LocaleUtilisateur() {
    std::string locale = ParametresFormat().Locale;
    for (char& c : locale)
        if (c == '_') c = '-';
    return Utf8VersUtf16(locale);
}

}  // namespace

// ---- Manager ----

TGestionIcu::TGestionIcu(const TFonctionsIcu& AFonctions) : FFonctions(AFonctions) {
    // FCharge stays false here, so the destructor leaves the interceptor and ICU alone and
    // ComparateurPourLocale makes native comparers.
    if (!OptionsLibrairies().ComparaisonsParIcu) return;
    UErrorCode statut = U_ZERO_ERROR;
    FFonctions.u_init(&statut);
    if (U_FAILURE(statut)) throw ExceptionIcu(statut, u"u_init");
    // The destructor does not run when a constructor throws, so this guard undoes u_init if
    // building or installing the interceptor fails.
    TGardeSortie nettoyage([&] { FFonctions.u_cleanup(); });
    DefinirIntercepteurCompareString(Creer<TIntercepteurCompareStringIcu>(FFonctions));
    nettoyage.Desarmer();
    FCharge = true;
}

TGestionIcu::~TGestionIcu() {
    if (!FCharge) return;
    // The interceptor is withdrawn before u_cleanup, because ICU requires its objects to be closed
    // and no longer in use by then.
    DefinirIntercepteurCompareString(nullptr);
    FFonctions.u_cleanup();
}

bool TGestionIcu::IcuDisponible() {
    return FCharge;
}

RefPtr<IComparateurChaines> TGestionIcu::ComparateurPourLcid(int AForce, TypeLcid ALcid) {
    String locale;
    // The invariant LCID keeps the empty name, which stands for the invariant locale, and skips
    // the lookup.
    if (ALcid != LOCALE_INVARIANT) {
        locale = NomLocaleDeLangue(static_cast<TypeIdLangue>(ALcid));
        // The cast keeps only 16 bits: $1040C would become $040C and pass for French, hence the
        // range test beside the name test.
        if (locale.empty() || ALcid > 0xFFFF)
            throw CreerExceptionSystemeRes(ExceptionSysteme_RS_ErreurInterne_DSS,
                                           ERROR_INVALID_PARAMETER, u"LCIDToLocaleName");
    }
    return ComparateurPourLocale(AForce, locale);
}

RefPtr<IComparateurChaines> TGestionIcu::ComparateurPourLocale(int AForce, const String& ALocale) {
    if (FCharge)
        return RefPtr<IComparateurChaines>(
            Creer<TComparateurChainesIcu>(FFonctions, AForce, ALocale));
    return RefPtr<IComparateurChaines>(Creer<TComparateurChainesNatif>(AForce, ALocale));
}

// ---- Interceptor ----

TIntercepteurCompareStringIcu::TIntercepteurCompareStringIcu(const TFonctionsIcu& AFonctions)
    : FIdLocaleUtilisateur(LangueDeNomLocale(LocaleUtilisateur())),
      FLocaleUtilisateur(LocaleUtilisateur()),
      FJeuComparateursUtilisateur(AFonctions, FLocaleUtilisateur),
      FJeuComparateursInvariant(AFonctions, String()) {}

int TIntercepteurCompareStringIcu::Comparer(const TJeuComparateursChaines& AJeu,
                                            std::uint32_t AOptions, const Char* A, int ALongueurA,
                                            const Char* B, int ALongueurB) {
    ALongueurA = Longueur(A, ALongueurA);
    ALongueurB = Longueur(B, ALongueurB);
    // An empty text, or one buffer given twice, is settled by length without a collator: lengths 0
    // and 3 give CSTR_EQUAL - 1, which is CSTR_LESS_THAN.
    if (ALongueurA == 0 || ALongueurB == 0 || A == B)
        return CSTR_EQUAL + Signe(ALongueurA - ALongueurB);
    // The sum is a valid CSTR_ code (1 to 3) only while ComparerTampons answers -1, 0 or 1.
    return CSTR_EQUAL +
           AJeu.GetComparateur(AOptions)->ComparerTampons(A, ALongueurA, B, ALongueurB);
}

int TIntercepteurCompareStringIcu::CompareStringIntercepte(TypeLcid ALcid, std::uint32_t AOptions,
                                                           const Char* A, int ALongueurA,
                                                           const Char* B, int ALongueurB) {
    const auto& jeu =
        ALcid == LOCALE_INVARIANT ? FJeuComparateursInvariant : FJeuComparateursUtilisateur;
    return Comparer(jeu, AOptions, A, ALongueurA, B, ALongueurB);
}

int TIntercepteurCompareStringIcu::CompareStringExIntercepte(const Char* ANomLocale,
                                                             std::uint32_t AOptions, const Char* A,
                                                             int ALongueurA, const Char* B,
                                                             int ALongueurB) {
    // A null name means the user's locale, unlike the empty name, so the pointer is tested before
    // its first character is read.
    const bool invariant = ANomLocale && ANomLocale[0] == 0;
    const auto& jeu = invariant ? FJeuComparateursInvariant : FJeuComparateursUtilisateur;
    return Comparer(jeu, AOptions, A, ALongueurA, B, ALongueurB);
}

bool TIntercepteurCompareStringIcu::CleTriIntercepte(TypeLcid ALcid, std::uint32_t AOptions,
                                                     const Char* ATexte, int ALongueur,
                                                     plateforme::OctetsSecrets& ACle) {
    // The set is chosen as in CompareStringIntercepte, so that keys and comparisons made for one
    // LCID with the same options come from the same comparer set.
    const auto& jeu =
        ALcid == LOCALE_INVARIANT ? FJeuComparateursInvariant : FJeuComparateursUtilisateur;
    return jeu.GetComparateur(AOptions)->AjouterCleTri(ATexte, Longueur(ATexte, ALongueur), ACle);
}

}  // namespace vx
