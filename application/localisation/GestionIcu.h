#pragma once
// The ICU manager: while ICU comparisons are on (library option
// ComparaisonsParIcu), it initialises ICU and installs the process-wide
// comparison interceptor, so that every locale-aware comparison is an ICU
// collation in the user's locale of the start of the program (or the
// invariant one); it also makes comparers for a given locale. With the
// option off it loads nothing, and comparisons stay the system's.
//
// Made and released on the main thread (the application registers it as the
// service IGestionIcu); the interceptor lives as long as the manager.

#include "application/localisation/ComparateursChaines.h"
#include "foundation/text/IntercepteurCompareString.h"

namespace vx {

class IGestionIcu : public IInterface {
public:
    static constexpr TGUID IID = Guid("{44B5EEF8-E09E-4EC9-BEFB-D4F22BDC7FA6}");
    virtual bool IcuDisponible() = 0;
    // Raises the system error naming "LCIDToLocaleName" for an unknown LCID.
    virtual RefPtr<IComparateurChaines> ComparateurPourLcid(int AForce, TypeLcid ALcid) = 0;
    // ICU comparers when ICU is loaded, native ones otherwise.
    virtual RefPtr<IComparateurChaines> ComparateurPourLocale(int AForce,
                                                              const String& ALocale) = 0;
};

class TGestionIcu : public Implements<TObjetInterfacable, IGestionIcu> {
public:
    // Raises "Erreur dans le composant ICU" naming u_init, ucol_open or
    // ucol_setAttribute when ICU fails; nothing is then left installed.
    explicit TGestionIcu(const TFonctionsIcu& AFonctions = FonctionsIcuLiees());
    ~TGestionIcu() override;

    bool IcuDisponible() override;
    RefPtr<IComparateurChaines> ComparateurPourLcid(int AForce, TypeLcid ALcid) override;
    RefPtr<IComparateurChaines> ComparateurPourLocale(int AForce, const String& ALocale) override;

private:
    const TFonctionsIcu& FFonctions;
    bool FCharge = false;
};

// Answers every comparison with one of two sets of ICU comparers: the
// user's locale (every LCID or locale name but the invariant ones) and the
// invariant locale (LOCALE_INVARIANT, or the empty name).
class TIntercepteurCompareStringIcu
    : public Implements<TObjetInterfacable, IIntercepteurCompareString> {
public:
    // The user's locale: the locale of the format settings.
    explicit TIntercepteurCompareStringIcu(const TFonctionsIcu& AFonctions);

    int CompareStringIntercepte(TypeLcid ALcid, std::uint32_t AOptions, const Char* A,
                                int ALongueurA, const Char* B, int ALongueurB) override;
    int CompareStringExIntercepte(const Char* ANomLocale, std::uint32_t AOptions, const Char* A,
                                  int ALongueurA, const Char* B, int ALongueurB) override;
    bool CleTriIntercepte(TypeLcid ALcid, std::uint32_t AOptions, const Char* ATexte, int ALongueur,
                          plateforme::OctetsSecrets& ACle) override;
    TypeLcid IdLocaleUtilisateur() const { return FIdLocaleUtilisateur; }

private:
    int Comparer(const TJeuComparateursChaines& AJeu, std::uint32_t AOptions, const Char* A,
                 int ALongueurA, const Char* B, int ALongueurB);

    TypeLcid FIdLocaleUtilisateur;
    String FLocaleUtilisateur;
    TJeuComparateursChaines FJeuComparateursUtilisateur;
    TJeuComparateursChaines FJeuComparateursInvariant;
};

}  // namespace vx
