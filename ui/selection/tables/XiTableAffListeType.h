#pragma once
// TXiTableAffListe<T>: a table view of records T shown in a grid without a
// display adapter: the table answers its display questions itself, through
// typed operations a derived table overrides (every article shown, no
// order of its own), and builds the derived fields it needs by field name.

#include <cstdint>

#include "database/tables/ChampsCalcules.h"
#include "ui/lists/XiTableAffListe.h"
#include "ui/selection/tables/XiTableAffType.h"

namespace vx {

template <class T>
class TXiTableAffListe : public TXiTableAffType<T, TXiTableAffListe_> {
public:
    // Which articles may be shown: all of them.
    virtual bool AccepterArticle(std::uint32_t /*ANumero*/, const T& /*AContenu*/) { return true; }
    // The order of two records for the rank: none.
    virtual int ComparerPourTri(const T& /*AContenu1*/, const T& /*AContenu2*/) { return 0; }

    bool AccepterArticle(std::uint32_t ANumero, const void* AContenu) final {
        return AccepterArticle(ANumero, *static_cast<const T*>(AContenu));
    }
    int ComparerPourTri(const void* AContenu1, const void* AContenu2) final {
        return ComparerPourTri(*static_cast<const T*>(AContenu1),
                               *static_cast<const T*>(AContenu2));
    }

    // A Boolean field computed for each article by ACalcul, the parents
    // first, the computation seeing its parent's value already written (a
    // visibility that follows the tree). Raises EExceptionErreurCreationIndex
    // for an unknown field.
    RefPtr<IMajChampBool> CreerCalculChampBoolAvecParente(const String& AChampBool,
                                                          const String& AChampParent,
                                                          TCalculBool ACalcul) {
        return vx::CreerCalculChampBoolAvecParente(this, Champ(AChampBool), Champ(AChampParent),
                                                   std::move(ACalcul));
    }

protected:
    ~TXiTableAffListe() override = default;

private:
    const TInfoChamp* Champ(const String& ANom) const {
        const TInfoChamp* champ = this->GetInfosChamps().GetInfoChamp(ANom);
        if (!champ) throw EExceptionErreurCreationIndex(InfosChamps_RS_ChampInexistant_S, {ANom});
        return champ;
    }
};

}  // namespace vx
