#pragma once
// TXi<T>: the table of records of type T (a record declared in a `.vxd`
// file, so that its fields are described), the typed face of TCustomXi.

#include <cstdint>
#include <vector>

#include "database/tables/ChampsCalcules.h"
#include "database/tables/CustomXi.h"
#include "database/tables/IndexComparaison.h"
#include "serialisation/champs/ComparateurChamps.h"

namespace vx {

template <class T>
class TXi : public TCustomXi {
public:
    TXi() : TCustomXi(&TArticle<T>::DecrireArticle) {}

    using TCustomXi::Ajouter;
    using TCustomXi::Modifier;
    std::uint32_t Ajouter(const T& AContenu) {
        return Ajouter(static_cast<const void*>(&AContenu));
    }
    bool Modifier(std::uint32_t ANumero, const T& AContenu) {
        return Modifier(ANumero, static_cast<const void*>(&AContenu));
    }
    bool Lire(std::uint32_t ANumero, T& AContenu) const { return LireArticle(ANumero, &AContenu); }
    // Nil when missing.
    const T* Contenu(std::uint32_t ANumero) const {
        return static_cast<const T*>(GetContenu(this, ANumero));
    }

    // An index on the named key fields; AChampBool selects the indexed
    // articles (see GetProcModeIndexParChampBool).
    TIndexComparaison_* CreerIndex(bool AUnique, const std::vector<String>& AChamps,
                                   const String& AChampBool = {}) {
        return CreerIndexComparaison(*this, AUnique, AChamps, AChampBool);
    }

    // Derived fields named by their fields.
    RefPtr<IChampTri> CreerChampTri(const String& AChampRang, TComparaisonContenus AComparaison) {
        return vx::CreerChampTri(this, Champ(AChampRang), std::move(AComparaison));
    }
    RefPtr<IChampTri> CreerChampTriAvecParente(const String& AChampRang, const String& AChampParent,
                                               TComparaisonContenus AComparaisonFreres) {
        return vx::CreerChampTriAvecParente(this, Champ(AChampRang), Champ(AChampParent),
                                            std::move(AComparaisonFreres));
    }
    RefPtr<IMajChampBool> CreerCalculChampBool(const String& AChampBool, TCalculBool ACalcul) {
        return vx::CreerCalculChampBool(this, Champ(AChampBool), std::move(ACalcul));
    }
    RefPtr<IMajChampBool> CreerCalculChampBoolAvecParente(const String& AChampBool,
                                                          const String& AChampParent,
                                                          TCalculBool ACalcul) {
        return vx::CreerCalculChampBoolAvecParente(this, Champ(AChampBool), Champ(AChampParent),
                                                   std::move(ACalcul));
    }

    // The named field; raises EExceptionErreurCreationIndex when unknown.
    const TInfoChamp* Champ(const String& ANom) const {
        const TInfoChamp* champ = GetInfosChamps().GetInfoChamp(ANom);
        if (!champ) throw EExceptionErreurCreationIndex(InfosChamps_RS_ChampInexistant_S, {ANom});
        return champ;
    }

protected:
    ~TXi() override = default;
};

}  // namespace vx
