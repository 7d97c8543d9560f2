#pragma once
// Transactional objects: an object that keeps one copy of its state per
// transaction level in which it changed.
//
// OuvrirTransaction, ValiderTransaction and AnnulerTransaction follow the
// transactions of the tables that hold the object. FNbTransSansCopie counts
// the levels opened since the latest copy; FCopie is that copy, whose own
// two fields describe the enclosing levels. AvantModification, called
// before the object's state changes, takes a copy when a level was opened
// since the latest one; rolling a level back copies the state back from its
// copy, committing it lets the copy stand for the enclosing level or drops
// it. A discarded copy is destroyed like any object (its strings and
// references are released).
//
// A class whose state must come back on rollback derives through
// TObjetTransactionnelDe<Self, TChamps, Base>, which keeps the level's
// state in the record TChamps and copies it with C++ copy assignment. A
// class that keeps no copies (the base answers no copy) undoes itself in
// AnnulerSansCopie, called when a level is rolled back with neither a copy
// nor a level opened since.

#include <cstdint>
#include <vector>

#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

class TObjetTransactionnel : public TObjetInterfacable {
public:
    explicit TObjetTransactionnel(bool ALibererSurDernierRelease = true);

    virtual void AnnulerSansCopie() {}
    // Called on a copy before it is discarded.
    virtual void LibererCopie() {}
    // Copies the transactional state of ASource, an object of the same class.
    virtual void CopierDepuis(TObjetTransactionnel& ASource);
    virtual void InitialiserObjet() {}
    virtual void OuvrirTransaction();
    virtual void ValiderTransaction();
    virtual void AnnulerTransaction();

    // Saves the state in a new copy when a transaction level was opened
    // since the latest copy; call it before every change of the state.
    void AvantModification();

    // A transaction level is open on the object.
    bool EnTransaction() const { return FNbTransSansCopie > 0 || FCopie; }
    std::int32_t NbTransSansCopie() const { return FNbTransSansCopie; }
    TObjetTransactionnel* Copie() const { return FCopie; }

protected:
    ~TObjetTransactionnel() override;
    // A new object of the same class, to hold a copy; nil when the class
    // keeps no copies.
    virtual TObjetTransactionnel* CreerCopie() { return nullptr; }
    // Open levels are rolled back before the object goes.
    void BeforeDestruction() override;

private:
    // Drops a copy whose fields were taken over.
    static void AbandonnerCopie(TObjetTransactionnel* ACopie);

    std::int32_t FNbTransSansCopie = 0;
    TObjetTransactionnel* FCopie = nullptr;
};

// A level Self of a transactional class whose state is the record TChamps.
// Self must be constructible without arguments (copies are made that way).
template <class Self, class TChamps, class Base = TObjetTransactionnel>
class TObjetTransactionnelDe : public Base {
public:
    using Base::Base;

    const TChamps& Champs() const { return FChamps; }
    // The state, to be changed: a copy is taken first when needed.
    TChamps& ModifierChamps() {
        this->AvantModification();
        return FChamps;
    }

    void CopierDepuis(TObjetTransactionnel& ASource) override {
        Base::CopierDepuis(ASource);
        FChamps = static_cast<TObjetTransactionnelDe&>(ASource).FChamps;
    }

protected:
    TObjetTransactionnel* CreerCopie() override { return Creer<Self>(); }

private:
    TChamps FChamps{};
};

// A list of transactional objects that carries the transactions to each of
// them, in list order. It does not own its objects; nil entries are skipped.
class TListeObjetsTransactionnels {
public:
    void Add(TObjetTransactionnel* AObjet) { FObjets.push_back(AObjet); }
    std::int32_t Count() const { return static_cast<std::int32_t>(FObjets.size()); }
    TObjetTransactionnel* operator[](std::int32_t N) const { return FObjets.at(N); }
    void Clear() { FObjets.clear(); }

    void Initialiser();
    void InitTransaction();
    void Commit();
    void Rollback();

private:
    std::vector<TObjetTransactionnel*> FObjets;
};

}  // namespace vx
