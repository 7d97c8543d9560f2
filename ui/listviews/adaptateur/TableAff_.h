#pragma once
// TTableAff_: the display adapter of a selection table, the non-generic
// base of the typed adapters. It knows the record fields that carry a
// row's reference, parent, visibility and expansion, and answers the
// table's display questions (visibility, order, grouping rows, expansion)
// through its virtual operations; the typed adapter forwards the untyped
// ones to typed forms of the same names.
//
// A typed adapter makes its table first, binds the table to itself
// (SetTableAff), then calls this constructor, then the table's
// DefinirChampsArborescence:
//
//   TMonAdaptateur() : TTableAff_(u"Deploye", {u"Numero"}, u"Pere", u"Visible",
//                                 Creer<TXiTableAffListeSelec_>(&TArticle<T>::DecrireArticle)) {
//       FXi->SetTableAff(this);
//       FXi->DefinirChampsArborescence(u"Pere", u"", u"Deploye", u"Rang", u"Visible");
//   }

#include <cstdint>
#include <vector>

#include "foundation/core/Types.h"
#include "ui/lists/InfoCumul.h"
#include "ui/lists/InterfaceurListe.h"

namespace vx {

class TInfoChamp;
class TXiTableAffListeSelec_;

class TTableAff_ {
public:
    // The roles are bound by field name on AXi's records: the expansion and
    // visibility to Boolean fields, the parent to a Cardinal field, the
    // reference to the field named when exactly one name is given,
    // whatever its type. A name that is empty, unknown or of another type
    // leaves its role unbound. The table is not owned.
    TTableAff_(const String& AChampDeploiement, const std::vector<String>& AChampsRef,
               const String& AChampParente, const String& AChampVisibilite,
               TXiTableAffListeSelec_* AXi);
    virtual ~TTableAff_() = default;
    TTableAff_(const TTableAff_&) = delete;
    TTableAff_& operator=(const TTableAff_&) = delete;

    // --- Virtual operations, in slot order -----------------------------------
    virtual bool CalculerVisibilite(std::uint32_t ANumero) = 0;
    virtual int ComparerPourTri(const void* AContenu1, const void* AContenu2) = 0;
    virtual bool CalculerVisibiliteArticle(const void* AContenu) = 0;
    virtual bool GetInfosCumul(std::uint32_t ANumero, TypeInfoCumul& AInfos) = 0;
    virtual bool EstDeployable(std::uint32_t ANumero, const void* AContenu) = 0;
    virtual void SurDeploiementArticle(std::uint32_t ANumeroArticle, const void* AContenu,
                                       bool ADeployer) = 0;
    // The table's own answer.
    virtual bool EstToutDeploye();
    // The table's own expansion of every article; the selection state and
    // the numbers to select it gives are dropped.
    virtual bool ToutDeployer(bool AValeur);

    // --- Record fields ---------------------------------------------------------
    // The reference, read and written as a Cardinal: nothing, or 0, while
    // unbound. A field whose storage is not a whole number of at most four
    // bytes is neither read nor written (its bytes are no number). A
    // smaller field keeps the low bytes; a Boolean one whether it is not 0.
    void SetNumeroRef(void* AContenu, std::uint32_t AValeur) const;
    std::uint32_t GetNumeroRef(const void* AContenu) const;
    // 0 while unbound.
    std::uint32_t GetNumeroParentArticle(const void* AContenu) const;
    // False while unbound.
    bool EstDeploye(const void* AContenu) const;

    // --- Tree, through the table -----------------------------------------------
    TNumerosXi GetListeFils(std::uint32_t ANumeroPere, bool AFilsDirects);
    std::uint32_t GetNumeroParent(std::uint32_t ANumeroArticle);
    // One article expanded or folded through the table (its notices and
    // the adapter's SurDeploiementArticle included).
    void DeployerNumero(std::uint32_t ANumero, bool AValeur);
    bool ToutEstDeploye() { return EstToutDeploye(); }

    TXiTableAffListeSelec_* Xi() const { return FXi; }
    const TInfoChamp* ChampDeploiement() const { return FChampDeploiement; }
    const TInfoChamp* ChampRef() const { return FChampRef; }
    const TInfoChamp* ChampParent() const { return FChampParent; }
    const TInfoChamp* ChampVisible() const { return FChampVisible; }

protected:
    const TInfoChamp* FChampDeploiement = nullptr;
    const TInfoChamp* FChampRef = nullptr;
    const TInfoChamp* FChampParent = nullptr;
    const TInfoChamp* FChampVisible = nullptr;
    TXiTableAffListeSelec_* FXi = nullptr;
};

}  // namespace vx
