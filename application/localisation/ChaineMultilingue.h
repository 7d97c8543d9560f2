#pragma once
// One translatable string in every loaded language: its translations, which
// languages define it, the translator's number prefix, and customisations
// that never accumulate.

#include <vector>

#include "application/localisation/LanguesUI.h"
#include "foundation/core/Interface.h"

namespace vx {

// Rewrites a translation in place, given its language.
class IPersonnalisationTraductions : public IInterface {
public:
    static constexpr TGUID IID = Guid("{A35DF146-8576-4B6C-9356-0EA39E5B0831}");
    virtual void Personnaliser(String& ATraduction, TypeIdLangue AIdLangue) = 0;
};

class TChaineMultilingue {
public:
    explicit TChaineMultilingue(const TypeListeLangues& ALangues);

    // False and "" when the language does not define the string.
    bool GetTraductionDeLangue(std::size_t AIndiceLangue, String& AValeur) const;
    void SetTraductionDeLangue(std::size_t AIndiceLangue, String AValeur);
    bool EstDefinie(std::size_t AIndiceLangue) const { return FDefinies[AIndiceLangue]; }

    // With one language, its translation as is. Otherwise the first of the
    // thread's preferred languages (with fallbacks) that defines it, else the
    // default language's (possibly empty); prefixed with the number when
    // asked.
    String GetTraduction(const TypeListeLangues& ALangues, std::size_t AIndiceLangueParDefaut,
                         bool AAjouterPrefixe) const;
    // The thread's preferred languages (repetitions kept) that are loaded;
    // the default one alone when none is.
    static TypeListeLangues LanguesEvaluees(const TypeListeLangues& ALangues,
                                            std::size_t AIndiceLangueParDefaut);

    // True only the first time: the string is bound to one resource.
    bool Referencer();
    // Customises the loaded translation of that language (the first one
    // applied is undone before the next).
    void PersonnaliserTraductions(IPersonnalisationTraductions& APersonnalisation,
                                  std::size_t AIndiceLangue, TypeIdLangue AIdLangue);

    void SetPrefixe(String APrefixe) { FPrefixe = std::move(APrefixe); }

private:
    std::vector<String> FTraductions;
    std::vector<bool> FDefinies;
    std::vector<String> FTraductionsInit;
    std::vector<bool> FPersonnalisees;
    String FPrefixe;
    bool FDejaReferencee = false;
};

}  // namespace vx
