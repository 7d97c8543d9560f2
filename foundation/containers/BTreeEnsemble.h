#pragma once
// BTreeSet: a set of 32-bit unsigned numbers in a B+ tree with subtree
// sizes (see BTreeNoeud.h), with an order of the caller's choosing.
//
// Membership and insertion cost O(log n), and so do the N-th key and the
// rank of a key; ordered walks follow the leaf chain. Nested transactions
// journal each change as the operation that undoes it, by rank: rolling
// back re-finds positions by rank, which stays right however the nodes were
// split or merged since. Clear inside a transaction keeps the whole tree as
// the transaction's backup instead of copying it.
//
// A tree of degree d keeps d - 1 to 2d - 1 keys per node (the root excepted);
// nodes come from two block allocators of 16 nodes to start with.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "foundation/containers/BTreeNoeud.h"
#include "foundation/containers/JournalRollback.h"
#include "foundation/objects/TObject.h"

namespace vx {

// The journal of a tree, whose full backup is a whole tree.
class TJournalRollbackTree : public TJournalRollback {
public:
    using TJournalRollback::TJournalRollback;
    // Clearing the tree: when the current transaction has no backup yet, the
    // tree (its count and root) becomes it and the answer is True; otherwise
    // False, and the caller releases the tree.
    bool AddClearRestore(std::int32_t ACount, PNode ARoot);
};

class BTreeSet : public TObject {
public:
    // Without a comparer, unsigned numeric order. A degree below 2 is taken as 2.
    explicit BTreeSet(std::int32_t degree, NodeComparer AComparer = {});
    ~BTreeSet() override;

    std::int32_t GetCount() const { return root->size; }
    std::int32_t Count() const { return GetCount(); }
    bool IsEmpty() const { return root->size == 0; }
    std::int32_t Len() const { return GetCount(); }

    bool Contains(std::uint32_t AVal) const;
    // False when present already.
    bool Add(std::uint32_t AVal);
    // False when absent.
    bool Remove(std::uint32_t AVal);
    void Clear();
    // All keys in order.
    std::vector<std::uint32_t> GetItems() const;
    bool IsEqual(const BTreeSet& AAutre) const;

    // The N-th key counting from 1; 0 when N < 1 or N > Count.
    std::uint32_t FindNThElement(std::int32_t N) const;
    // The position of the value, or of its insertion point.
    LeafNodeRef FindNodeRef(std::uint32_t ASearchVal) const;
    LeafNodeRef FindNThElementNodeRef(std::int32_t N) const;
    // The position a search leads to (Node::FindRef): the key the searcher
    // answers 0 for, or the insertion point of what it looks for.
    LeafNodeRef ChercherRef(const NodeSearcher& ASearcher) const {
        return root->FindRef(ASearcher);
    }

    // Replaces the keys with AValeurs, given in the set's order (not
    // checked); a value identical to the one before it is kept once, as Add
    // would refuse it. Outside a transaction the tree is built bottom up in
    // one pass, every node full but the last few (no search, no comparison,
    // no split); inside one, it is cleared and the values appended, each
    // journalled.
    void ConstruireEnOrdre(std::span<const std::uint32_t> AValeurs);

    // Inserts at a position found for the value: for callers that searched
    // already (the tree's order stays theirs to keep).
    void AjouterA(const LeafNodeRef& ARef, std::uint32_t AVal);
    // Removes the key at a position that holds one (found).
    void RetirerA(const LeafNodeRef& ARef);

    void InitTrans();
    // Without an open transaction: nothing.
    void Commit();
    // Without an open transaction: nothing.
    void Rollback();

    const Node* Root() const { return root; }
    const TreeParams& Params() const { return FParams; }
    // The journal while a transaction is open, else nil.
    const TJournalRollbackTree* Journal() const { return FJournal.get(); }
    // Nodes handed out by the allocators (the tree, and saved trees).
    std::int32_t NbNoeudsAlloues() const;

protected:
    // Called before every change (clearing, insertion, removal, rollback).
    virtual void AvantModification() {}

private:
    PNode NouvelleFeuille();
    PNode NouveauNoeudInterne();
    void InitialiserRacine();
    void LibererArbre(PNode ANoeud);
    // The tree of the distinct values of AValeurs (ADistincts of them), in
    // new nodes; the current tree is left alone.
    PNode ConstruireArbre(std::span<const std::uint32_t> AValeurs, std::size_t ADistincts);
    int Comparer(std::uint32_t AVal1, std::uint32_t AVal2) const;

    void InsererAReference(const LeafNodeRef& ARef, std::uint32_t AVal);
    void RetirerAReference(const LeafNodeRef& ARef);
    void MajSeparateur(PNode ANoeud, std::uint32_t ACle);
    void CorrigerDebordement(PNode ANoeud);
    void CorrigerSousRemplissage(PNode ANoeud);
    void EmprunterAGauche(PNode AParent, std::int32_t AIndex);
    void EmprunterADroite(PNode AParent, std::int32_t AIndex);
    void ReduireRacine();

    PNode root = nullptr;
    TAllocNodes FAllocInner;
    TAllocNodes FAllocLeaf;
    TreeParams FParams;
    std::unique_ptr<TJournalRollbackTree> FJournal;
};

}  // namespace vx
