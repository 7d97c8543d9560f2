#pragma once
// Fields derived from the other articles of a table and rewritten through
// the table (so hooks, indexes and transactions see the changes): in one lot
// of writes when every hook takes it (TCustomXi::ModifierEnLot), else
// through Modifier, article by article: a rank field numbering the articles 1, 2, 3 ... in the
// order of a comparison, possibly in tree order when articles name a parent article; a Boolean
// field computed by a function of the article, possibly from the parent's value.
//
// Parent links must form a forest; a parent equal to the article itself
// only ends its chain. A cycle (an article its own ancestor through others)
// raises EExceptionCycleParente instead of looping: data from files or
// servers may hold one.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "database/tables/TriNumeros.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "serialisation/champs/InfoChamp.h"

namespace vx {

VX_RESOURCESTRING(XiObj_RS_CycleParente_D,
                  u"Boucle dans la parenté des articles : l'article %d est son propre ancêtre.");

class EExceptionCycleParente : public Exception {
public:
    explicit EExceptionCycleParente(std::uint32_t ANumero);
    std::uint32_t Numero() const { return FNumero; }

private:
    std::uint32_t FNumero;
};

class IChampTri : public IInterface {
public:
    static constexpr TGUID IID = Guid("{B2AA5DAD-EEF1-4960-BDFF-1587D550BBC6}");
    virtual void MettreAJour() = 0;
    // The articles in the order last ranked: the rank order while the ranks
    // are up to date (empty before the first ranking).
    virtual std::span<const std::uint32_t> NumerosParRang() const = 0;
};

class IMajChampBool : public IInterface {
public:
    static constexpr TGUID IID = Guid("{E91F686F-54AF-44E2-A6E2-406450699C37}");
    virtual void MettreAJour() = 0;
    // The same, AOrdre being the order an index over the field keeps (the
    // rows' rank order): the newcomers go in in that order, without a sort
    // when it is the index's. Where the value follows the parent, the
    // articles are computed in storage order when parents come first there,
    // else in AOrdre when it lists every article once, parents first.
    virtual void MettreAJourSelon(std::span<const std::uint32_t> AOrdre) = 0;
};

using TCalculBool = std::function<bool(std::uint32_t ANumero, const void* AContenu)>;

class TChampTri : public Implements<TObjetInterfacable, IChampTri> {
public:
    TChampTri(TCustomXi* AXi, const TInfoChamp* AChampRang, TComparaisonContenus AComparateur);

    // Ranks the articles again when one pair of neighbours is out of order
    // (ranks, or order by comparison then number); writes nothing otherwise.
    void MettreAJour() override;
    // The numbers last ranked are still exactly the live ones.
    bool NumerosAJour() const;
    // Ranks 1, 2, 3 ... in the order of Numeros(): the articles whose rank
    // changes, by ascending number, in one lot (Numeros() suggested as the
    // order) or through Modifier; the others are left alone.
    void EcrireRangs();
    // The same, given every article's rank as it stands, by slot (number
    // minus the offset, minus one), instead of reading each record.
    void EcrireRangs(const std::vector<std::int32_t>* ARangsActuels);
    const TNumerosXi& Numeros() const { return FNumeros; }
    std::span<const std::uint32_t> NumerosParRang() const override { return FNumeros; }

protected:
    std::int32_t Rang(std::uint32_t ANumero) const;

    TCustomXi* FXi;
    const TInfoChamp* FChampRang;
    TComparaisonContenus FComparateurTri;
    TNumerosXi FNumeros;
};

// Depth first: every parent before its descendants, siblings by the
// caller's comparison, then by number. An article whose parent is 0, itself
// or gone is a root. The order is made in one pass over the parent links
// (children grouped by parent, each group sorted, then walked), never by
// comparing ancestor chains pair by pair. The groups are laid out and
// filled in the order made last time, which only makes the next one
// cheaper when little changed: the result is the same either way.
class TChampTriAvecParente : public TChampTri {
public:
    TChampTriAvecParente(TCustomXi* AXi, const TInfoChamp* AChampRang,
                         const TInfoChamp* AChampParent, TComparaisonContenus AComparateurFreres);

    // As TChampTri::MettreAJour, in tree order: every rank rewritten unless
    // the ranks already increase along that order.
    void MettreAJour() override;
    // The live articles in tree order; raises EExceptionCycleParente (and
    // writes nothing) when an article is its own ancestor.
    TNumerosXi OrdreArbre() const;

private:
    // The same, every article's current rank also read into ARangsActuels
    // by slot (when given) in the pass over the parents.
    TNumerosXi OrdreArbre(std::vector<std::int32_t>* ARangsActuels) const;
    std::uint32_t Parent(const void* AContenu) const;

    TComparaisonContenus FComparateurFreres;
    std::int32_t FOffsetParent;
};

class TCalculChampBool : public Implements<TObjetInterfacable, IMajChampBool> {
public:
    TCalculChampBool(TCustomXi* AXi, const TInfoChamp* AChampBool, TCalculBool ACalcul);
    ~TCalculChampBool() override;

    // Every article, ascending; only those whose value changes are written.
    void MettreAJour() override;
    void MettreAJourSelon(std::span<const std::uint32_t> AOrdre) override;
    void MettreAJourArticle(std::uint32_t ANumero, const void* AContenu);

protected:
    void LibererTampon();
    // The values computed in AOrdre, each article once, and written from
    // the first that changes: in one lot, AOrdreIndex suggested to the
    // indexes, or through Modifier when the table takes no lot.
    void Ecrire(TNumerosXi AOrdre, std::span<const std::uint32_t> AOrdreIndex);
    // Writes AValeur through Modifier when the record holds another.
    void EcrireValeur(std::uint32_t ANumero, const void* AContenu, bool AValeur);

    TCustomXi* FXi;
    const TInfoChamp* FChampBool;
    TCalculBool FCalcul;
    void* FTampon = nullptr;
};

// Parents are computed before their children, every article once.
class TCalculChampBoolAvecParente : public TCalculChampBool {
public:
    TCalculChampBoolAvecParente(TCustomXi* AXi, const TInfoChamp* AChampBool,
                                const TInfoChamp* AChampParent, TCalculBool ACalcul);

    void MettreAJour() override;
    void MettreAJourSelon(std::span<const std::uint32_t> AOrdre) override;

private:
    // Every article, parents before children: climbing each chain to an
    // article done; raises EExceptionCycleParente on a cycle.
    TNumerosXi OrdreParentsDAbord() const;
    // AOrdre lists every article once, each after its parent; the table's
    // own list of numbers (AArticlesDeLaTable) lists them all by definition.
    bool ParentsDAbord(std::span<const std::uint32_t> AOrdre,
                       bool AArticlesDeLaTable = false) const;

    const TInfoChamp* FChampParent;
};

RefPtr<IChampTri> CreerChampTri(TCustomXi* AXi, const TInfoChamp* AChampRang,
                                TComparaisonContenus AComparateur);
RefPtr<IChampTri> CreerChampTriAvecParente(TCustomXi* AXi, const TInfoChamp* AChampRang,
                                           const TInfoChamp* AChampParent,
                                           TComparaisonContenus AComparateurFreres);
RefPtr<IMajChampBool> CreerCalculChampBool(TCustomXi* AXi, const TInfoChamp* AChampBool,
                                           TCalculBool ACalcul);
RefPtr<IMajChampBool> CreerCalculChampBoolAvecParente(TCustomXi* AXi, const TInfoChamp* AChampBool,
                                                      const TInfoChamp* AChampParent,
                                                      TCalculBool ACalcul);

}  // namespace vx
