/*
 * Walks and reshapes the linked nodes of a counted B+ tree. Looking up a rank goes down from a
 * node, subtracting the sizes of the children it passes; computing a rank goes the other way, left
 * and up from a leaf. Splits and merges act on a parent's children and update keys, parent links,
 * the sibling chain and subtree sizes together, because those walks depend on them.
 */
#include "foundation/containers/BTreeNoeud.h"

#include <algorithm>
#include <cstring>

namespace vx {

// Zeros matter here: a null children pointer marks a leaf, so a fresh element reads as an empty,
// unlinked leaf until its fields are set.
void* TAllocNodes::ZeroAlloc() {
    void* element = AllouerElement();
    std::memset(element, 0, TailleElement());
    return element;
}

// --- LeafNodeRef ---

std::uint32_t LeafNodeRef::Value() const {
    // A stored key may itself be 0, so only IsValid tells it apart from an invalid position.
    if (!node || index < 0 || index >= node->keysCount) return 0;
    return node->keys()[index];
}

bool LeafNodeRef::Next() {
    if (index < 0) return false;
    ++index;
    if (index < node->keysCount) return true;
    if (node->pRight) {
        node = node->pRight;
        index = 0;
        return true;
    }
    // The index of -1 makes later calls return False at once.
    index = -1;
    return false;
}

void LeafNodeRef::NextRealRef() {
    if (index == node->keysCount && node->pRight) {
        node = node->pRight;
        index = 0;
    }
}

bool LeafNodeRef::IsValid() const {
    return node && index >= 0 && index < node->keysCount;
}

bool LeafNodeRef::AfterLastElemFromInnerNode() const {
    return node->pRight && index >= node->keysCount;
}

bool LeafNodeRef::IsMaxElem() const {
    return !node->pRight && index >= node->keysCount;
}

std::int32_t LeafNodeRef::GetOrder(std::int32_t rootSize) const {
    // On the last leaf, all keys outside it lie to its left, so no walk is needed. With 10 keys in
    // the tree, 4 in that leaf and index 1, the rank is 10 - 4 + 1 + 1 = 8.
    if (!node->pRight && node->pLeft) return rootSize - node->size + index + 1;
    std::int32_t rang = index + 1;
    const Node* courant = node;
    while (const Node* gauche = courant->pLeft) {
        if (gauche->pParent == courant->pParent) {
            rang += gauche->size;
            courant = gauche;
        } else {
            // The whole subtree of the neighbour's parent lies to the left:
            // go on from it, one level up.
            courant = gauche->pParent;
            // A left neighbour under another parent means courant was a first child, so nothing
            // under its own parent is skipped.
            rang += courant->size;
        }
    }
    return rang;
}

// --- Node ---

void Node::InsertKey(std::uint32_t AVal, std::int32_t APos) {
    // Only this node's keys change: size, here and in the ancestors, is left to the caller, as it
    // is in removeKey.
    std::uint32_t* k = keys();
    std::memmove(k + APos + 1, k + APos, sizeof(std::uint32_t) * (keysCount - APos));
    k[APos] = AVal;
    ++keysCount;
}

std::uint32_t Node::removeKey(std::int32_t APos) {
    std::uint32_t* k = keys();
    std::uint32_t cle = k[APos];
    std::memmove(k + APos, k + APos + 1, sizeof(std::uint32_t) * (keysCount - APos - 1));
    --keysCount;
    return cle;
}

std::int32_t Node::IndexOfChild(const Node* AEnfant) const {
    for (std::int32_t i = 0; i <= keysCount; ++i)
        if (children[i] == AEnfant) return i;
    return -1;
}

// The parent needs room for one more key and child. Its own size stays as it is, since keys only
// move within its subtree.
void Node::SplitChild(TreeParams& AParams, std::int32_t AIndex) {
    Node* enfant = children[AIndex];
    Node* nouveau = enfant->isLeaf() ? AParams.allocLeaf() : AParams.allocInner();
    nouveau->pParent = this;
    nouveau->pLeft = enfant;
    nouveau->pRight = enfant->pRight;
    if (enfant->pRight) enfant->pRight->pLeft = nouveau;
    enfant->pRight = nouveau;

    // With maxkeys 5, d is 3: a leaf of 6 keys becomes 3 and 3, while an inner node of 6 keys
    // keeps 3, sends one up and gives 2 keys with 3 children to the new node.
    const std::int32_t d = (AParams.maxkeys + 1) / 2;
    std::uint32_t separateur;
    if (enfant->isLeaf()) {
        std::memcpy(nouveau->keys(), enfant->keys() + d, sizeof(std::uint32_t) * d);
        nouveau->keysCount = nouveau->size = d;
        enfant->keysCount = enfant->size = d;
        // A leaf's separator is a copy: the key itself must stay in the leaf.
        separateur = nouveau->keys()[0];
    } else {
        // An inner node's middle key moves up instead, and remains in neither half.
        separateur = enfant->keys()[d];
        std::memcpy(nouveau->keys(), enfant->keys() + d + 1, sizeof(std::uint32_t) * (d - 1));
        nouveau->keysCount = d - 1;
        std::int32_t deplaces = 0;
        for (std::int32_t i = 0; i < d; ++i) {
            Node* petit = enfant->children[d + 1 + i];
            nouveau->children[i] = petit;
            petit->pParent = nouveau;
            deplaces += petit->size;
        }
        nouveau->size = deplaces;
        enfant->size -= deplaces;
        enfant->keysCount = d;
    }

    std::uint32_t* k = keys();
    std::memmove(k + AIndex + 1, k + AIndex, sizeof(std::uint32_t) * (keysCount - AIndex));
    std::memmove(children + AIndex + 2, children + AIndex + 1,
                 sizeof(PNode) * (keysCount - AIndex));
    k[AIndex] = separateur;
    children[AIndex + 1] = nouveau;
    ++keysCount;
}

void Node::MergeChildren(TreeParams& AParams, std::int32_t AIndex) {
    Node* gauche = children[AIndex];
    Node* droite = children[AIndex + 1];
    // Read before the shift below overwrites it.
    std::uint32_t separateur = keys()[AIndex];

    std::uint32_t* k = keys();
    std::memmove(k + AIndex, k + AIndex + 1, sizeof(std::uint32_t) * (keysCount - AIndex - 1));
    std::memmove(children + AIndex + 1, children + AIndex + 2,
                 sizeof(PNode) * (keysCount - AIndex - 1));
    --keysCount;

    gauche->pRight = droite->pRight;
    if (droite->pRight) droite->pRight->pLeft = gauche;

    // Between leaves the separator is dropped, as it only repeats the right leaf's first key.
    if (gauche->isLeaf()) {
        std::memcpy(gauche->keys() + gauche->keysCount, droite->keys(),
                    sizeof(std::uint32_t) * droite->keysCount);
        gauche->keysCount += droite->keysCount;
        gauche->size = gauche->keysCount;
        AParams.releaseLeaf(droite);
    } else {
        std::int32_t base = gauche->keysCount + 1;
        // Between inner nodes the separator comes down to stand between the left node's last child
        // and the right node's first. Keys of 2 and 2 thus merge into 5, with 6 children.
        gauche->keys()[gauche->keysCount] = separateur;
        std::memcpy(gauche->keys() + base, droite->keys(),
                    sizeof(std::uint32_t) * droite->keysCount);
        for (std::int32_t i = 0; i <= droite->keysCount; ++i) {
            Node* petit = droite->children[i];
            gauche->children[base + i] = petit;
            petit->pParent = gauche;
        }
        gauche->keysCount = base + droite->keysCount;
        gauche->size += droite->size;
        AParams.releaseInner(droite);
    }
}

Node* Node::FirstLeaf() {
    Node* n = this;
    while (!n->isLeaf()) n = n->children[0];
    return n;
}

Node* Node::LastLeaf() {
    Node* n = this;
    while (!n->isLeaf()) n = n->children[n->keysCount];
    return n;
}

std::uint32_t Node::GetMin() const {
    const Node* n = FirstLeaf();
    return n->keysCount > 0 ? n->keys()[0] : 0;
}

std::uint32_t Node::GetMax() const {
    const Node* n = const_cast<Node*>(this)->LastLeaf();
    return n->keysCount > 0 ? n->keys()[n->keysCount - 1] : 0;
}

std::int32_t Node::GetItems(std::uint32_t* ADest, std::int32_t ARoom) const {
    std::int32_t copies = 0;
    // An empty leaf would never meet the stop test below before its neighbours were visited.
    if (size == 0) return 0;
    // Leaves are copied whole or not at all: leaves of 3 and 4 keys with room for 5 yield 3 keys.
    for (const Node* feuille = FirstLeaf(); feuille; feuille = feuille->pRight) {
        // A leaf copies its keys only when they fit in the room left.
        if (feuille->keysCount > ARoom - copies) break;
        std::memcpy(ADest + copies, feuille->keys(), sizeof(std::uint32_t) * feuille->keysCount);
        copies += feuille->keysCount;
        // Leaves of the next subtree follow along the chain.
        if (copies == size) break;
    }
    return copies;
}

LeafNodeRef Node::FindNThRef(std::int32_t N) const {
    // Positions are handed out for changes too: they reach the nodes themselves.
    Node* moi = const_cast<Node*>(this);
    if (N > size) {
        Node* feuille = moi->LastLeaf();
        // With 10 keys, 4 of them in the last leaf, N = 11 gives index 11 + 4 - 10 - 1 = 4, just
        // past its last key.
        return {feuille, N + feuille->size - size - 1, false};
    }
    if (N < 1) return {moi->FirstLeaf(), -1, false};
    Node* n = moi;
    // N becomes relative to the child entered: with children of 3 and 4 keys, N = 5 becomes 2 in
    // the second child, at index 1.
    while (!n->isLeaf()) {
        std::int32_t i = 0;
        while (N > n->children[i]->size) N -= n->children[i++]->size;
        n = n->children[i];
    }
    return {n, N - 1, true};
}

LeafNodeRef Node::FindNThRefForInsert(std::int32_t N, bool IsLast) const {
    if (!IsLast) return FindNThRef(N);
    // Stepping past the key before also serves an empty tree: N = 1 looks up rank 0, gets index -1
    // and ends at 0.
    LeafNodeRef r = FindNThRef(N - 1);
    ++r.index;
    return r;
}

LeafNodeRef Node::FindLastRefForInsert() const {
    Node* feuille = const_cast<Node*>(this)->LastLeaf();
    return {feuille, feuille->keysCount, false};
}

std::uint32_t Node::FindNThElement(std::int32_t N) const {
    if (N > size || N < 1) return 0;
    if (isLeaf()) return keys()[N - 1];
    if (N == size) return GetMax();
    for (std::int32_t i = 0; i <= keysCount; ++i) {
        const Node* enfant = children[i];
        // The first key of a child's subtree is the separator before it.
        if (N == 1) return i == 0 ? enfant->GetMin() : keys()[i - 1];
        // The child's greatest key is found without testing sizes further down.
        if (enfant->size == N) return enfant->GetMax();
        if (enfant->size > N) return enfant->FindNThElement(N);
        N -= enfant->size;
    }
    return 0;
}

std::int32_t Node::Height() const {
    std::int32_t h = 1;
    // One path is enough, since all leaves are at the same depth.
    for (const Node* n = this; !n->isLeaf(); n = n->children[0]) ++h;
    return h;
}

std::vector<std::uint32_t> Node::GetKeys() const {
    return {keys(), keys() + keysCount};
}

}  // namespace vx
