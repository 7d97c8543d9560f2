#pragma once
// Hooks of a table: told about every change before and after it happens,
// each may refuse an addition, a modification or a deletion. The table asks
// its hooks in registration order and stops at the first refusal; it owns
// them and frees them, last registered first.
//
// TIndexXi adds what a walk over an order of the table's numbers needs
// (first entry, next entry, number of a rank, rank of a number).

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "foundation/containers/BTreeNoeud.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

class TCustomXi;
class TLotModificationsXi;

using TNumerosXi = std::vector<std::uint32_t>;

// The comparison of two records: negative, 0 or positive; level n compares
// the first n key fields, 0 or less all of them.
using TComparateurContenu_ = std::function<int(const void* A, const void* B, int ANiveau)>;

class THookXi : public TObjetInterfacable {
public:
    explicit THookXi(TCustomXi* AXi) : TObjetInterfacable(false), FXi(AXi) {}

    // Before any hook is asked to accept an addition, each may begin what
    // its answer needs (an index makes its key and calls its slot into the
    // cache), so that the work of one hides the memory waits of another.
    // The AccepterAjout that follows for that number and record may use it;
    // OublierPreparation drops it (the table calls it once the addition is
    // decided, whatever the outcome).
    virtual void PreparerAjout(std::uint32_t /*ANumero*/, const void* /*AContenu*/) {}
    virtual void OublierPreparation() {}
    virtual bool AccepterAjout(std::uint32_t /*ANumero*/, const void* /*AContenu*/) { return true; }
    virtual void ApresAjout(std::uint32_t /*ANumero*/) {}
    virtual bool AccepterModification(std::uint32_t /*ANumero*/, const void* /*AAncien*/,
                                      const void* /*ANouveau*/) {
        return true;
    }
    virtual void ApresModification(std::uint32_t /*ANumero*/) {}
    virtual bool AccepterSuppression(std::span<const std::uint32_t> /*ANumeros*/) { return true; }
    // The records are still readable.
    virtual void AvantSuppression(std::span<const std::uint32_t> /*ANumeros*/) {}
    virtual void ApresSuppression(std::span<const std::uint32_t> /*ANumeros*/) {}
    virtual void AvantVidage() {}

    // A batch of field writes over many articles (TCustomXi::ModifierEnLot).
    // A hook that takes it whole answers True, and must then refuse none of
    // its changes: it hears of the lot before the writes (the records as
    // they were) and after them (as they are, the changed articles listed),
    // and of no single modification. By default a hook takes none, and the
    // table's caller goes article by article, where the hook may refuse.
    virtual bool AccepterLot(const TLotModificationsXi& /*ALot*/) { return false; }
    virtual void AvantLot(const TLotModificationsXi& /*ALot*/) {}
    virtual void ApresLot(const TLotModificationsXi& /*ALot*/) {}

    // A transaction level begins to change the table: the hook's saved state
    // for that level (nil allowed), handed back on rollback or commit.
    virtual std::unique_ptr<TObject> SauvegarderEtat() = 0;
    virtual void RestaurerEtat(TObject* AEtat) = 0;
    virtual void ValiderEtat(TObject* AEtat) = 0;

    // Changes the record's key so that no article has it any more; False
    // when the hook cannot.
    virtual bool RendreCleUnique(void* /*AContenu*/) { return false; }

    // A reading of about ANombre articles from a file begins, then ends.
    // In between, the hook may do once for all the additions what it would
    // do for each (a sorted index sorts its new entries once), as long as
    // every refusal, read and change in between answers as it would have.
    virtual void DebuterChargement(std::int32_t /*ANombre*/) {}
    virtual void TerminerChargement() {}

    TCustomXi* GetXi() const { return FXi; }

protected:
    TCustomXi* FXi;
};

class TIndexXi : public THookXi {
public:
    using THookXi::THookXi;

    // A walk: ranks are 1-based; a position and the list's change counter
    // are kept by sorted indexes; number 0 at the end.
    virtual void Premier(std::int32_t& ARang, LeafNodeRef& APosition, std::int32_t& AVersion,
                         std::uint32_t& ANumero) = 0;
    virtual void Suivant(std::int32_t& ARang, LeafNodeRef& APosition, std::int32_t& AVersion,
                         std::uint32_t& ANumero) = 0;
    // 0 outside 1..count.
    virtual std::uint32_t NumeroDeRang(std::int32_t ARang) = 0;
    // 0 when the number is not in the index.
    virtual std::int32_t RangDeNumero(std::uint32_t ANumero) = 0;
    virtual TNumerosXi GetNumeros() = 0;
    virtual std::int32_t GetNombre() = 0;

    std::unique_ptr<TObject> SauvegarderEtat() override { return nullptr; }
    void RestaurerEtat(TObject*) override {}
    void ValiderEtat(TObject*) override {}

    int Comparer(const void* A, const void* B, int ANiveau) const {
        return FComparateur ? FComparateur(A, B, ANiveau) : 0;
    }
    // The class name, then the comparator's text when there is one.
    virtual String ToString() const;

protected:
    TComparateurContenu_ FComparateur;
    // The text of the comparator (its fields), empty without one.
    String FTexteComparateur;
};

}  // namespace vx
