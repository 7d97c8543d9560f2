/*
 * Keeps a sorted set of unsigned 32-bit keys in a balanced tree whose leaves hold the keys and
 * whose inner nodes hold separators, each the smallest key below the child to its right. A change
 * finds its leaf, journals the inverse step when a transaction is open, edits the leaf, then
 * repairs sizes, separators and node filling upwards. Each node's size counts the keys below it,
 * which lets keys be reached by rank; the journal relies on those ranks. Rollback replays the
 * inverse steps through the same low-level edits, without journaling them.
 */
#include "foundation/containers/BTreeEnsemble.h"

#include <cstring>

#include "foundation/objects/GardeSortie.h"

namespace vx {

namespace {

// Below degree 2, minkeys would be 0 and nodes could not be kept filled.
std::int32_t DegreEffectif(std::int32_t ADegre) {
    return ADegre < 2 ? 2 : ADegre;
}
// The header, room for 2d keys.
std::int32_t TailleFeuille(std::int32_t d) {
    return 40 + 8 * d;
}
// The leaf layout, then room for 2d + 1 child pointers.
std::int32_t TailleNoeudInterne(std::int32_t d) {
    return 48 + 24 * d;
}

}  // namespace

// True hands the old tree to the journal; false leaves it with the caller, who must free it.
bool TJournalRollbackTree::AddClearRestore(std::int32_t ACount, PNode ARoot) {
    if (TransactionCourante()->FullBackup) return false;
    AjouterSauvegarde(ACount, ARoot);
    return true;
}

// The allocators' element sizes and FParams must come from the same degree. Degree 2 gives 1 to 3
// keys per node, leaves of 56 bytes and inner nodes of 96. The callbacks hold this, so they are
// valid only while the set stays at its address.
BTreeSet::BTreeSet(std::int32_t degree, NodeComparer AComparer)
    : FAllocInner(TailleNoeudInterne(DegreEffectif(degree)), 16),
      FAllocLeaf(TailleFeuille(DegreEffectif(degree)), 16) {
    const std::int32_t d = DegreEffectif(degree);
    FParams.minkeys = d - 1;
    FParams.maxkeys = 2 * d - 1;
    FParams.leafSize = TailleFeuille(d);
    FParams.innerSize = TailleNoeudInterne(d);
    FParams.comparer = std::move(AComparer);
    FParams.allocInner = [this] { return NouveauNoeudInterne(); };
    FParams.allocLeaf = [this] { return NouvelleFeuille(); };
    FParams.releaseInner = [this](PNode ANoeud) { FAllocInner.LibererElement(ANoeud); };
    FParams.releaseLeaf = [this](PNode ANoeud) { FAllocLeaf.LibererElement(ANoeud); };
    InitialiserRacine();
}

BTreeSet::~BTreeSet() {
    LibererArbre(root);
    // The journal's backups go back to the allocators, which are still here.
    FJournal.reset();
}

PNode BTreeSet::NouvelleFeuille() {
    return static_cast<PNode>(FAllocLeaf.ZeroAlloc());
}

PNode BTreeSet::NouveauNoeudInterne() {
    auto* noeud = static_cast<PNode>(FAllocInner.ZeroAlloc());
    // The child array starts right after the leaf layout, in the same element, so it needs no
    // release of its own.
    noeud->children =
        reinterpret_cast<PPNode>(reinterpret_cast<std::byte*>(noeud) + FParams.leafSize);
    return noeud;
}

void BTreeSet::InitialiserRacine() {
    root = NouvelleFeuille();
}

// Frees children before their parent, because releasing a node overwrites its first bytes. A null
// node is accepted: ConstruireArbre leaves nulls where a node has passed to its parent.
void BTreeSet::LibererArbre(PNode ANoeud) {
    if (!ANoeud) return;
    if (ANoeud->isLeaf()) {
        FParams.releaseLeaf(ANoeud);
        return;
    }
    for (std::int32_t i = 0; i <= ANoeud->keysCount; ++i) LibererArbre(ANoeud->children[i]);
    FParams.releaseInner(ANoeud);
}

std::int32_t BTreeSet::NbNoeudsAlloues() const {
    return FAllocInner.NbElemsAlloues() + FAllocLeaf.NbElemsAlloues();
}

int BTreeSet::Comparer(std::uint32_t AVal1, std::uint32_t AVal2) const {
    if (FParams.comparer) return FParams.comparer(AVal1, AVal2);
    // Compared rather than subtracted: an unsigned difference wraps, so 1 - 2 would look large and
    // positive.
    return AVal1 < AVal2 ? -1 : AVal1 > AVal2 ? 1 : 0;
}

// --- Queries ---

LeafNodeRef BTreeSet::FindNodeRef(std::uint32_t ASearchVal) const {
    return root->FindRef([&](std::uint32_t ACle) { return Comparer(ACle, ASearchVal); });
}

bool BTreeSet::Contains(std::uint32_t AVal) const {
    return FindNodeRef(AVal).found;
}

std::vector<std::uint32_t> BTreeSet::GetItems() const {
    std::vector<std::uint32_t> items(root->size);
    root->GetItems(items.data(), root->size);
    return items;
}

bool BTreeSet::IsEqual(const BTreeSet& AAutre) const {
    // Compares the keys in order, so two trees of different shapes are equal when they hold the
    // same sequence.
    return GetItems() == AAutre.GetItems();
}

std::uint32_t BTreeSet::FindNThElement(std::int32_t N) const {
    return root->FindNThElement(N);
}

LeafNodeRef BTreeSet::FindNThElementNodeRef(std::int32_t N) const {
    // Ranks start at 1; size + 1 gives the place just after the last key, as ConstruireEnOrdre
    // uses it.
    return root->FindNThRef(N);
}

// --- Changes ---

bool BTreeSet::Add(std::uint32_t AVal) {
    // For an absent key the reference is its insertion place, so no second search is needed.
    LeafNodeRef ref = FindNodeRef(AVal);
    if (ref.found) return false;
    AjouterA(ref, AVal);
    return true;
}

bool BTreeSet::Remove(std::uint32_t AVal) {
    LeafNodeRef ref = FindNodeRef(AVal);
    if (!ref.found) return false;
    RetirerA(ref);
    return true;
}

void BTreeSet::AjouterA(const LeafNodeRef& ARef, std::uint32_t AVal) {
    // Journaling comes before the edit, while ARef and root->size still describe the same tree;
    // afterwards the rank would be computed from a changed size.
    AvantModification();
    // Undone by removing the key at the rank it is about to take.
    if (FJournal)
        FJournal->AjouterOperation(TypeGenreRollback::opDel, ARef.GetOrder(root->size), AVal);
    InsererAReference(ARef, AVal);
}

void BTreeSet::RetirerA(const LeafNodeRef& ARef) {
    AvantModification();
    // The key and its rank are recorded now, since the removal takes the key out of the leaf that
    // ARef points into.
    if (FJournal)
        FJournal->AjouterOperation(TypeGenreRollback::opInsert, ARef.GetOrder(root->size),
                                   ARef.Value());
    RetirerAReference(ARef);
    ReduireRacine();
}

void BTreeSet::Clear() {
    AvantModification();
    // The new root is obtained first and guarded: if this allocation or the journal entry fails,
    // the old tree stays in place.
    PNode racine = NouvelleFeuille();
    TGardeSortie liberation([&] { FParams.releaseLeaf(racine); });
    const bool sauvegarde = FJournal && FJournal->AddClearRestore(root->size, root);
    liberation.Desarmer();
    // A saved tree now belongs to the journal and must stay intact for Rollback.
    if (!sauvegarde) LibererArbre(root);
    root = racine;
}

// Replaces the content with AValeurs, which must already be in the comparer's order with equal
// values side by side. Only neighbours are compared to drop duplicates: 3, 3, 5, 9, 9 counts as
// three keys.
void BTreeSet::ConstruireEnOrdre(std::span<const std::uint32_t> AValeurs) {
    std::size_t distincts = 0;
    for (std::size_t i = 0; i < AValeurs.size(); ++i)
        if (i == 0 || AValeurs[i] != AValeurs[i - 1]) ++distincts;
    if (FJournal) {
        // Undone by the journal: a cleared tree is its saved copy, each
        // append its removal by rank.
        Clear();
        for (std::size_t i = 0; i < AValeurs.size(); ++i)
            if (i == 0 || AValeurs[i] != AValeurs[i - 1])
                AjouterA(root->FindNThRef(root->size + 1), AValeurs[i]);
        return;
    }
    AvantModification();
    // The new tree is complete before the old one is freed, so a failed allocation leaves the set
    // unchanged.
    PNode racine = ConstruireArbre(AValeurs, distincts);
    LibererArbre(root);
    root = racine;
}

namespace {

// AElements split into APaquets runs as even as can be: the first
// AElements % APaquets get one more. Each then holds at least half of the
// most a run may hold, when that most forced more than one run.
std::size_t TaillePaquet(std::size_t AElements, std::size_t APaquets, std::size_t AIndice) {
    // Ten keys in four runs give 3, 3, 2, 2: the quotient is 2 and the first two runs take the
    // remainder.
    return AElements / APaquets + (AIndice < AElements % APaquets ? 1 : 0);
}

// Rounds up, so ten keys with at most 3 per run need four. Zero elements still give one run,
// because an empty set needs a root leaf.
std::size_t NombrePaquets(std::size_t AElements, std::size_t AMax) {
    return AElements == 0 ? 1 : (AElements + AMax - 1) / AMax;
}

}  // namespace

// Builds the tree from the bottom up: a chained row of leaves first, then rows of parents until
// one node is left. minimums runs parallel to niveau and holds the smallest key below each node,
// which supplies the separators of the next level.
PNode BTreeSet::ConstruireArbre(std::span<const std::uint32_t> AValeurs, std::size_t ADistincts) {
    // Every node made so far goes back should an allocation fail.
    std::vector<PNode> niveau, parents;
    std::vector<std::uint32_t> minimums, minimumsParents;
    TGardeSortie liberation([&] {
        for (PNode n : niveau) LibererArbre(n);
        for (PNode n : parents) LibererArbre(n);
    });
    const auto maxCles = static_cast<std::size_t>(FParams.maxkeys);
    const std::size_t feuilles = NombrePaquets(ADistincts, maxCles);
    // With the room reserved, push_back cannot fail, so a new leaf is under the guard as soon as
    // it exists.
    niveau.reserve(feuilles);
    minimums.reserve(feuilles);
    std::size_t source = 0;
    for (std::size_t f = 0; f < feuilles; ++f) {
        PNode feuille = NouvelleFeuille();
        niveau.push_back(feuille);
        if (f > 0) {
            niveau[f - 1]->pRight = feuille;
            feuille->pLeft = niveau[f - 1];
        }
        const auto nombre = static_cast<std::int32_t>(TaillePaquet(ADistincts, feuilles, f));
        std::uint32_t* cles = feuille->keys();
        for (std::int32_t k = 0; k < nombre; ++source) {
            // Compared with the previous input value, not the previous key of this leaf, so a
            // duplicate that straddles two leaves is skipped too.
            if (source > 0 && AValeurs[source] == AValeurs[source - 1]) continue;
            cles[k++] = AValeurs[source];
        }
        feuille->keysCount = feuille->size = nombre;
        // The 0 arises only for the single leaf of an empty set, and no separator is then made
        // from it.
        minimums.push_back(nombre > 0 ? cles[0] : 0);
    }
    // An inner node has minkeys + 1 to maxkeys + 1 children; its key k is
    // the smallest key below child k + 1.
    const std::size_t maxEnfants = maxCles + 1;
    while (niveau.size() > 1) {
        const std::size_t noeuds = NombrePaquets(niveau.size(), maxEnfants);
        parents.reserve(noeuds);
        minimumsParents.clear();
        minimumsParents.reserve(noeuds);
        std::size_t enfant = 0;
        for (std::size_t p = 0; p < noeuds; ++p) {
            PNode parent = NouveauNoeudInterne();
            parents.push_back(parent);
            const std::size_t nombre = TaillePaquet(niveau.size(), noeuds, p);
            // Taken before the loop below moves enfant on: a parent's smallest key is that of its
            // first child.
            minimumsParents.push_back(minimums[enfant]);
            for (std::size_t c = 0; c < nombre; ++c, ++enfant) {
                PNode n = niveau[enfant];
                // Owned by its parent from now on.
                niveau[enfant] = nullptr;
                parent->children[c] = n;
                n->pParent = parent;
                parent->size += n->size;
                // Child 0 has no separator in this node; its minimum travels up through
                // minimumsParents instead.
                if (c > 0) parent->keys()[c - 1] = minimums[enfant];
            }
            parent->keysCount = static_cast<std::int32_t>(nombre) - 1;
        }
        // The chains of the level just made, and of the one below.
        for (std::size_t i = 0; i + 1 < parents.size(); ++i) {
            parents[i]->pRight = parents[i + 1];
            parents[i + 1]->pLeft = parents[i];
        }
        // The parents become the level to group next; the old level holds only nulls by now and is
        // dropped.
        niveau.swap(parents);
        parents.clear();
        minimums.swap(minimumsParents);
    }
    liberation.Desarmer();
    return niveau.front();
}

// Puts the key into the leaf, then repairs upwards: sizes on the whole path, the separator if the
// leaf's first key changed, and the filling last. The leaf may briefly hold maxkeys + 1 keys, for
// which its layout has room.
void BTreeSet::InsererAReference(const LeafNodeRef& ARef, std::uint32_t AVal) {
    PNode feuille = ARef.node;
    feuille->InsertKey(AVal, ARef.index);
    for (PNode n = feuille; n; n = n->pParent) ++n->size;
    if (ARef.index == 0 && feuille->pParent) MajSeparateur(feuille, AVal);
    if (feuille->keysCount > FParams.maxkeys) CorrigerDebordement(feuille);
}

// Takes the key out and restores sizes, separator and filling. It can leave an inner root without
// keys, so callers follow it with ReduireRacine.
void BTreeSet::RetirerAReference(const LeafNodeRef& ARef) {
    if (!ARef.found) return;
    PNode feuille = ARef.node;
    feuille->removeKey(ARef.index);
    for (PNode n = feuille; n; n = n->pParent) --n->size;
    // An emptied leaf gets its first key from a neighbour below.
    if (ARef.index == 0 && feuille->pParent && feuille->keysCount > 0)
        MajSeparateur(feuille, feuille->keys()[0]);
    CorrigerSousRemplissage(feuille);
}

// Records ACle as the new smallest key below ANoeud. A first child has no separator in its parent,
// so the climb goes on until a node has a left sibling; for child 2 of its parent, the key to
// change is keys()[1].
void BTreeSet::MajSeparateur(PNode ANoeud, std::uint32_t ACle) {
    PNode n = ANoeud;
    while (n->pParent && n->pParent->children[0] == n) n = n->pParent;
    if (!n->pParent) return;  // the first node of every level: no separator before it
    PNode parent = n->pParent;
    parent->keys()[parent->IndexOfChild(n) - 1] = ACle;
}

// Splits upwards from ANoeud. Each split adds a key to the parent, which may then exceed maxkeys
// in its turn, so the loop moves up until a node fits.
void BTreeSet::CorrigerDebordement(PNode ANoeud) {
    PNode n = ANoeud;
    while (n->keysCount > FParams.maxkeys) {
        // A root has no parent to take the middle key, so it first becomes the only child of a
        // new, keyless root; the tree grows by one level.
        if (n == root) {
            PNode racine = NouveauNoeudInterne();
            racine->children[0] = n;
            racine->size = n->size;
            n->pParent = racine;
            root = racine;
        }
        PNode parent = n->pParent;
        parent->SplitChild(FParams, parent->IndexOfChild(n));
        n = parent;
    }
}

// Moves one entry from the left sibling to the front of child AIndex; the sibling must have a key
// to spare. In leaves the moved key is also the new separator. In inner nodes keys turn through
// the parent: left 10, 20, separator 30 and node 40 become left 10, separator 20 and node 30, 40.
void BTreeSet::EmprunterAGauche(PNode AParent, std::int32_t AIndex) {
    PNode n = AParent->children[AIndex];
    PNode gauche = AParent->children[AIndex - 1];
    std::uint32_t* separateur = AParent->keys() + AIndex - 1;
    if (n->isLeaf()) {
        std::uint32_t cle = gauche->removeKey(gauche->keysCount - 1);
        n->InsertKey(cle, 0);
        --gauche->size;
        ++n->size;
        *separateur = cle;
        return;
    }
    // Both child steps use the key counts before they change: the last child sits at keysCount,
    // and keysCount + 1 children must shift right.
    PNode enfant = gauche->children[gauche->keysCount];
    std::memmove(n->children + 1, n->children, sizeof(PNode) * (n->keysCount + 1));
    n->children[0] = enfant;
    n->InsertKey(*separateur, 0);
    enfant->pParent = n;
    n->size += enfant->size;
    gauche->size -= enfant->size;
    *separateur = gauche->removeKey(gauche->keysCount - 1);
}

// The mirror case, taking the right sibling's first entry. For inner nodes, node 10, separator 20
// and right 30, 40 become node 10, 20, separator 30 and right 40.
void BTreeSet::EmprunterADroite(PNode AParent, std::int32_t AIndex) {
    PNode n = AParent->children[AIndex];
    PNode droite = AParent->children[AIndex + 1];
    std::uint32_t* separateur = AParent->keys() + AIndex;
    if (n->isLeaf()) {
        bool etaitVide = n->keysCount == 0;
        std::uint32_t cle = droite->removeKey(0);
        n->InsertKey(cle, n->keysCount);
        --droite->size;
        ++n->size;
        *separateur = droite->keys()[0];
        // A leaf emptied by a removal kept its old separator, having no first key to give; it has
        // one now.
        if (etaitVide) MajSeparateur(n, cle);
        return;
    }
    PNode enfant = droite->children[0];
    n->InsertKey(*separateur, n->keysCount);
    // InsertKey has already raised keysCount, so this is the new last child's place.
    n->children[n->keysCount] = enfant;
    enfant->pParent = n;
    n->size += enfant->size;
    droite->size -= enfant->size;
    *separateur = droite->removeKey(0);
    // removeKey has already lowered keysCount, so keysCount + 1 is exactly the number of children
    // left to shift.
    std::memmove(droite->children, droite->children + 1, sizeof(PNode) * (droite->keysCount + 1));
}

// Brings a node back to minkeys after a removal; the root is exempt. Borrowing is tried first
// because it leaves the parent's key count unchanged. Otherwise the node merges with a sibling
// holding exactly minkeys: at degree 3, 1 + 2 keys, plus the separator for inner nodes, stay
// within the maximum of 5.
void BTreeSet::CorrigerSousRemplissage(PNode ANoeud) {
    PNode parent = ANoeud->pParent;
    if (!parent || ANoeud->keysCount >= FParams.minkeys) return;
    std::int32_t i = parent->IndexOfChild(ANoeud);
    PNode gauche = i > 0 ? parent->children[i - 1] : nullptr;
    PNode droite = i < parent->keysCount ? parent->children[i + 1] : nullptr;
    std::int32_t nbGauche = gauche ? gauche->keysCount : 0;
    std::int32_t nbDroite = droite ? droite->keysCount : 0;
    if (nbGauche > FParams.minkeys) {
        EmprunterAGauche(parent, i);
        return;
    }
    if (nbDroite > FParams.minkeys) {
        EmprunterADroite(parent, i);
        return;
    }
    if (gauche && nbGauche == FParams.minkeys) {
        parent->MergeChildren(FParams, i - 1);
    } else if (droite && nbDroite == FParams.minkeys) {
        // Noted before the merge, which fills the leaf with its right neighbour's keys; the
        // separator before it then needs the new first key.
        bool feuilleVide = ANoeud->isLeaf() && ANoeud->keysCount == 0;
        parent->MergeChildren(FParams, i);
        if (feuilleVide) MajSeparateur(ANoeud, ANoeud->keys()[0]);
    }
    // A merge takes one key from the parent, which may now be short itself.
    CorrigerSousRemplissage(parent);
}

// Drops inner roots left with a single child by merges. The child's parent link is cleared because
// the upward walks stop at a null parent.
void BTreeSet::ReduireRacine() {
    while (!root->isLeaf() && root->keysCount == 0) {
        PNode enfant = root->children[0];
        enfant->pParent = nullptr;
        FParams.releaseInner(root);
        root = enfant;
    }
}

// --- Transactions ---

void BTreeSet::InitTrans() {
    if (!FJournal) {
        FJournal = std::make_unique<TJournalRollbackTree>(16);
        // Saved trees are made of this set's nodes, so the journal must free them through its
        // allocators.
        FJournal->SetBackupMemFree(
            [this](void* ARacine) { LibererArbre(static_cast<PNode>(ARacine)); });
    }
    FJournal->InitNewTrans();
}

void BTreeSet::Commit() {
    if (!FJournal) return;
    // Only the outermost commit drops the journal; after an inner one, the outer transaction can
    // still be rolled back.
    if (FJournal->NbTrans() == 1) {
        FJournal.reset();
    } else {
        FJournal->ValiderTransactionInterne();
    }
}

void BTreeSet::Rollback() {
    if (!FJournal) return;
    AvantModification();
    // Undo steps must not journal themselves: the journal is out of its
    // place while they run, and back in it when they fail.
    std::unique_ptr<TJournalRollbackTree> journal = std::move(FJournal);
    TGardeSortie retour([&] { FJournal = std::move(journal); });
    journal->AbandonnerApresSauvegarde();
    journal->DefaireTransaction([this](TypeOpRollback& AOp) {
        switch (AOp.Genre) {
            case TypeGenreRollback::opDel: {
                // A recorded rank fits the tree only as it stood right after that step, so undoing
                // must go from the newest step to the oldest.
                RetirerAReference(root->FindNThRef(AOp.Position()));
                ReduireRacine();
                break;
            }
            case TypeGenreRollback::opInsert:
                InsererAReference(root->FindNThRef(AOp.Position()), AOp.Valeur<std::uint32_t>());
                break;
            case TypeGenreRollback::opRestore:
                // The tree built since the clear is discarded and the saved one becomes the root
                // again, owned by the set.
                LibererArbre(root);
                root = static_cast<PNode>(AOp.Sauvegarde());
                break;
            // The changes made here journal only additions, removals and saved trees.
            case TypeGenreRollback::opMove:
            case TypeGenreRollback::opSet:
                break;
        }
    });
    retour.Desarmer();
    // After the outermost transaction FJournal stays null and the local journal is destroyed; an
    // inner one puts it back for the outer transaction.
    if (journal->NbTrans() == 1) return;
    journal->TerminerTransaction();
    FJournal = std::move(journal);
}

}  // namespace vx
