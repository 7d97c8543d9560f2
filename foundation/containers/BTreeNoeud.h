#pragma once
// The nodes of the B+ tree of BTreeSet, and positions in its leaves.
//
// A node is a 40-byte header followed by room for 2d keys (one more than the
// most a node keeps, for the moment before a split) and, for an inner node,
// by room for 2d + 1 child pointers. Keys live in the leaves; leaves are
// chained left to right and so is every inner level. In an inner node, key i
// separates child i (keys below it) from child i + 1 (keys at or above it)
// and equals the smallest key of child i + 1's subtree. Every node knows how
// many keys its subtree holds, which gives ranks and N-th keys in O(log n).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/containers/AllocateurParBloc.h"

namespace vx {

// Negative when AVal1 orders before AVal2.
using NodeComparer = std::function<int(std::uint32_t AVal1, std::uint32_t AVal2)>;
// Compares a key of the tree with the value sought (negative: the key is before it).
using NodeSearcher = std::function<int(std::uint32_t AVal)>;

struct Node;
using PNode = Node*;
using PPNode = Node**;

// The node allocator of a tree: fixed-size nodes from blocks.
class TAllocNodes : public TAllocateurParBloc {
public:
    using TAllocateurParBloc::TAllocateurParBloc;
    // An element filled with zeros.
    void* ZeroAlloc();
};

struct TreeParams {
    std::function<PNode()> allocInner;
    std::function<void(PNode)> releaseInner;
    std::function<PNode()> allocLeaf;
    std::function<void(PNode)> releaseLeaf;
    std::int32_t innerSize = 0;
    std::int32_t leafSize = 0;
    std::int32_t minkeys = 0;
    std::int32_t maxkeys = 0;
    NodeComparer comparer;
};

// A position in a leaf.
struct LeafNodeRef {
    PNode node = nullptr;
    std::int32_t index = -1;
    bool found = false;  // the position holds the key searched

    // The key at the position; 0 when the index is outside the node.
    std::uint32_t Value() const;
    // Moves to the next key along the leaf chain; False (index -1) past the last.
    bool Next();
    // Past the end of a leaf that has a right neighbour: moves to its first key.
    void NextRealRef();
    bool IsValid() const;
    // Past the end of a leaf that has a right neighbour.
    bool AfterLastElemFromInnerNode() const;
    // Past the greatest key of the tree.
    bool IsMaxElem() const;
    // The 1-based rank of the position in a tree of rootSize keys.
    std::int32_t GetOrder(std::int32_t rootSize) const;
    LeafNodeRef Clone() const { return *this; }
    bool SameRef(const LeafNodeRef& AAutre) const {
        return node == AAutre.node && index == AAutre.index;
    }
};

struct Node {
    PPNode children;         // nil for a leaf; the array placed after the keys
    std::int32_t size;       // keys in the subtree
    std::int32_t keysCount;  // keys in this node; an inner node has keysCount + 1 children
    PNode pParent;
    PNode pLeft;
    PNode pRight;

    std::uint32_t* keys() {
        return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::byte*>(this) + sizeof(Node));
    }
    const std::uint32_t* keys() const {
        return reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::byte*>(this) +
                                                      sizeof(Node));
    }
    bool isLeaf() const { return children == nullptr; }

    // Bisection over the keys: True and the key's index, or False and the
    // insertion point.
    template <class S>
    bool Search(const S& ASearcher, std::int32_t& AIndex) const {
        std::int32_t bas = 0, haut = keysCount - 1;
        while (bas <= haut) {
            std::int32_t milieu = (bas + haut) / 2;
            int c = ASearcher(keys()[milieu]);
            if (c < 0) {
                bas = milieu + 1;
            } else if (c == 0) {
                AIndex = milieu;
                return true;
            } else {
                haut = milieu - 1;
            }
        }
        AIndex = bas;
        return false;
    }

    // From this node down: the position of the key sought, or of its
    // insertion point.
    template <class S>
    LeafNodeRef FindRef(const S& ASearcher) {
        Node* n = this;
        for (;;) {
            std::int32_t i;
            bool trouve = n->Search(ASearcher, i);
            if (n->isLeaf()) return {n, i, trouve};
            if (trouve) {
                // The separator is the first key of the next child's subtree.
                n = n->children[i + 1];
                while (!n->isLeaf()) n = n->children[0];
                return {n, 0, true};
            }
            n = n->children[i];
        }
    }

    void InsertKey(std::uint32_t AVal, std::int32_t APos);
    std::uint32_t removeKey(std::int32_t APos);
    // Splits child AIndex, which holds maxkeys + 1 keys, into two nodes.
    void SplitChild(TreeParams& AParams, std::int32_t AIndex);
    // Merges child AIndex + 1 into child AIndex.
    void MergeChildren(TreeParams& AParams, std::int32_t AIndex);
    std::int32_t IndexOfChild(const Node* AEnfant) const;

    std::uint32_t GetMin() const;
    std::uint32_t GetMax() const;
    Node* FirstLeaf();
    Node* LastLeaf();
    const Node* FirstLeaf() const { return const_cast<Node*>(this)->FirstLeaf(); }
    // The keys of the subtree in order, into ADest (room for ARoom keys).
    std::int32_t GetItems(std::uint32_t* ADest, std::int32_t ARoom) const;
    // Position of the N-th key (1-based). Past the count: the last leaf at
    // index N + its size - size - 1 (Count + 1 is the append position),
    // not found; below 1: index -1.
    LeafNodeRef FindNThRef(std::int32_t N) const;
    LeafNodeRef FindNThRefForInsert(std::int32_t N, bool IsLast) const;
    LeafNodeRef FindLastRefForInsert() const;
    // The N-th key (1-based); 0 outside 1..size.
    std::uint32_t FindNThElement(std::int32_t N) const;
    // Levels of the subtree (1 for a leaf).
    std::int32_t Height() const;
    std::vector<std::uint32_t> GetKeys() const;
};
static_assert(sizeof(Node) == 40);

}  // namespace vx
