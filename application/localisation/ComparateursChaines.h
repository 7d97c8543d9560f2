#pragma once
// Comparers of texts for one locale and one collation strength: on ICU
// collators, or, when ICU comparisons are off, the native comparison (the
// text folded as the strength asks, then compared by code units).
//
// Strengths: 0 primary (accents and case ignored), 1 secondary (case
// ignored), 15 identical (everything counts). A comparer's collator is
// shared by the threads that compare through it; it never changes after
// creation.

#include <cstdint>

#include "application/localisation/FonctionsIcu.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "platform/memoire/OctetsSecrets.h"

namespace vx {

VX_RESOURCESTRING(GestionIcu_RS_ExceptionIcu_DS, u"Erreur dans le composant ICU (%1:s, code %0:d)");

inline constexpr int kForcePrimaire = 0;
inline constexpr int kForceSecondaire = 1;
inline constexpr int kForceIdentique = 15;

// The exception of a failed ICU call: its status and the function's name.
Exception ExceptionIcu(UErrorCode AStatut, StringView AFonction);

class IComparateurChaines : public IInterface {
public:
    static constexpr TGUID IID = Guid("{4CBA2F67-38AF-48BC-BA80-7499D9F4C46D}");
    // Negative, 0 or positive.
    virtual int Compare(StringView A, StringView B) = 0;
    // -1, 0 or 1.
    virtual int ComparerTampons(const Char* A, int ALongueurA, const Char* B, int ALongueurB) = 0;
    // Appends the text's sort key (AjouterCleTriSelonLocale, Collation.h):
    // two texts whose keys differ compare as their keys do. False, ACle
    // untouched, for a comparer that has none.
    virtual bool AjouterCleTri(const Char* /*ATexte*/, int /*ALongueur*/,
                               plateforme::OctetsSecrets& /*ACle*/) {
        return false;
    }
};

class TComparateurChainesNatif : public Implements<TObjetInterfacable, IComparateurChaines> {
public:
    // ALocale: empty for the invariant locale.
    TComparateurChainesNatif(int AForce, String ALocale);
    int Compare(StringView A, StringView B) override;
    int ComparerTampons(const Char* A, int ALongueurA, const Char* B, int ALongueurB) override;
    // The folded text's code units: the comparison is theirs.
    bool AjouterCleTri(const Char* ATexte, int ALongueur, plateforme::OctetsSecrets& ACle) override;

private:
    String FLocale;
    std::uint32_t FOptions;  // NORM_IGNORENONSPACE, NORM_IGNORECASE
};

class TComparateurChainesIcu : public Implements<TObjetInterfacable, IComparateurChaines> {
public:
    // Opens the collator: raises "Erreur dans le composant ICU" naming
    // ucol_open or ucol_setAttribute when ICU refuses the locale or the
    // strength. AFonctions must outlive the comparer.
    TComparateurChainesIcu(const TFonctionsIcu& AFonctions, int AForce, const String& ALocale);
    ~TComparateurChainesIcu() override;

    int Compare(StringView A, StringView B) override;
    // An empty buffer, or the same buffer twice, is ordered by length without
    // asking ICU; texts ICU finds equal but of different lengths are ordered
    // by the native comparer of the same strength (none at identical
    // strength).
    int ComparerTampons(const Char* A, int ALongueurA, const Char* B, int ALongueurB) override;
    // The collator's sort key: it orders as the collator does, and the
    // tie-breaks above only ever split texts whose keys are equal.
    bool AjouterCleTri(const Char* ATexte, int ALongueur, plateforme::OctetsSecrets& ACle) override;

private:
    const TFonctionsIcu& FFonctions;
    UCollator* FCollationneur = nullptr;
    RefPtr<IComparateurChaines> FComparateurNatif;
};

// Three ICU comparers of one locale: primary, secondary and identical.
class TJeuComparateursChaines {
public:
    TJeuComparateursChaines(const TFonctionsIcu& AFonctions, const String& ALocale);
    // NORM_IGNORENONSPACE: primary; else NORM_IGNORECASE: secondary; else
    // identical. Other flags are not looked at.
    IComparateurChaines* GetComparateur(std::uint32_t AOptions) const;

private:
    RefPtr<IComparateurChaines> FComparateurPrimaire;
    RefPtr<IComparateurChaines> FComparateurSecondaire;
    RefPtr<IComparateurChaines> FComparateurIdentique;
};

}  // namespace vx
