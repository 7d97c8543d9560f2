#pragma once
// The grid's three tables of column descriptors.
//
// TTableInfoColonne lists descriptors without owning them: the grid keeps
// every column in display order and the visible ones in display order (the
// index of the latter is the grid column) in two such tables.
// TTableInfoColonneOrdreCreation is the one table that owns its
// descriptors: every column in creation order, a descriptor's Numero being
// its 1-based place there. Removing a descriptor from it, emptying it or
// destroying it frees the descriptors concerned; remove a descriptor from
// the two display tables first.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Types.h"
#include "foundation/objects/Possede.h"

namespace vx {

class TAbstractInfoColonne;

class TTableInfoColonne {
public:
    TTableInfoColonne() = default;
    TTableInfoColonne(const TTableInfoColonne&) = delete;
    TTableInfoColonne& operator=(const TTableInfoColonne&) = delete;
    virtual ~TTableInfoColonne() = default;

    std::int32_t Count() const { return static_cast<std::int32_t>(FElements.size()); }
    // The descriptor at AIndex (0-based); nil out of range.
    TAbstractInfoColonne* Items(std::int32_t AIndex) const;
    std::int32_t Add(TAbstractInfoColonne* AColonne);
    void Insert(std::int32_t AIndex, TAbstractInfoColonne* AColonne);
    // -1 when absent.
    std::int32_t IndexOf(const TAbstractInfoColonne* AColonne) const;
    // Takes AColonne out of the list (nothing when absent); never frees it.
    void Extract(const TAbstractInfoColonne* AColonne);
    // Moves one descriptor from AFrom to ATo (0-based), shifting those between.
    void Move(std::int32_t AFrom, std::int32_t ATo);
    // The first descriptor whose Nom is ANom, compared exactly (case
    // included); nil when none.
    TAbstractInfoColonne* GetByNom(StringView ANom) const;
    virtual void Clear() { FElements.clear(); }

    auto begin() const { return FElements.begin(); }
    auto end() const { return FElements.end(); }

protected:
    std::vector<TAbstractInfoColonne*> FElements;
};

// Display order (all columns, or the visible ones): searched by number.
class TTableInfoColonneOrdonnee : public TTableInfoColonne {
public:
    // The first descriptor whose Numero is ANumero (linear search); nil when
    // none.
    TAbstractInfoColonne* GetByNumero(std::int32_t ANumero) const;
};

// Creation order; owns its descriptors. Each descriptor is held by its
// owner here, so the table cannot lose or free one twice; callers see plain
// pointers.
class TTableInfoColonneOrdreCreation {
public:
    using Possession = std::unique_ptr<TAbstractInfoColonne>;
    using Vue = TVuePossedes<TAbstractInfoColonne, std::default_delete<TAbstractInfoColonne>>;

    TTableInfoColonneOrdreCreation();
    TTableInfoColonneOrdreCreation(const TTableInfoColonneOrdreCreation&) = delete;
    TTableInfoColonneOrdreCreation& operator=(const TTableInfoColonneOrdreCreation&) = delete;
    // Frees every descriptor.
    ~TTableInfoColonneOrdreCreation();

    std::int32_t Count() const { return static_cast<std::int32_t>(FElements.size()); }
    // The descriptor at AIndex (0-based); nil out of range.
    TAbstractInfoColonne* Items(std::int32_t AIndex) const;
    // The descriptor at ANumero - 1; nil out of range.
    TAbstractInfoColonne* GetByNumero(std::int32_t ANumero) const { return Items(ANumero - 1); }
    // -1 when absent.
    std::int32_t IndexOf(const TAbstractInfoColonne* AColonne) const;
    // As TTableInfoColonne::GetByNom.
    TAbstractInfoColonne* GetByNom(StringView ANom) const;
    // Takes the descriptor over, last in creation order; the descriptor.
    TAbstractInfoColonne* Add(Possession AColonne);
    // Takes the descriptor out and frees it (nothing when absent).
    void Supprimer(const TAbstractInfoColonne* AColonne);
    // Frees every descriptor.
    void Clear();

    Vue::iterator begin() const { return Vue(FElements).begin(); }
    Vue::iterator end() const { return Vue(FElements).end(); }

private:
    std::vector<Possession> FElements;
};

}  // namespace vx
