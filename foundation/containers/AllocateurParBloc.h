#pragma once
// TAllocateurParBloc: many small elements of one size carved out of blocks.
//
// Elements are handed out from blocks obtained from the memory manager; a
// given-back element goes on a recycling list and is the next one handed out,
// so that allocating and releasing cost a few pointer moves and reach the
// memory manager only to add a block. Each block is larger than the previous
// one (n + n div 2 + 1 elements: 16, 25, 38, 58, ...).
//
// A given-back element holds the address of the next recycled element in
// its first 8 bytes; the allocator never zeroes elements. When an owner slot
// is reserved (FOffsetOwner > 0), a live element holds the allocator's
// address there and a given-back one holds nil: walking the blocks then
// tells live elements from recycled ones.

#include <cstdint>

#include "foundation/objects/TObject.h"

namespace vx {

// The header at the start of every block; the elements follow it at once.
struct TypeBlocMemoire {
    void* Adresse;                   // first element of the block (the block's start + 24)
    std::int32_t NbElems;            // elements the block holds
    TypeBlocMemoire* BlocPrecedent;  // the block allocated before this one, nil for the first
};
using TypePtrBlocMemoire = TypeBlocMemoire*;
static_assert(sizeof(TypeBlocMemoire) == 24);

class TAllocateurParBloc : public TObject {
public:
    // The element size is rounded up to a multiple of 8 (8 at least, the room
    // of the recycling link); the first block holds ANbElementsPremierBloc
    // elements (1 at least). No block is taken yet.
    TAllocateurParBloc(std::int32_t ATailleElement, std::int32_t ANbElementsPremierBloc);
    ~TAllocateurParBloc() override;

    // An element: the last one given back, else the next unused one of the
    // current block, else the first of a new block. Raises std::bad_alloc
    // when memory is exhausted, leaving the allocator as it was.
    void* AllouerElement();
    // Gives an element back (nil is ignored).
    void LibererElement(void* AElement);
    // Gives every block back to the memory manager: every element becomes
    // invalid, and the next block again has the size of the first.
    virtual void Clear();

    std::int32_t TailleElement() const { return FTailleBloc; }
    std::int32_t NbElemsAlloues() const { return FNbElemsAlloues; }
    std::int32_t NbElementsProchaineAlloc() const { return FNbElementsProchaineAlloc; }
    // The most recent block; older ones follow through BlocPrecedent.
    const TypeBlocMemoire* DernierBloc() const { return FDernierBloc; }

protected:
    // Returns the current element size and enlarges it by AOctets, rounded up
    // to a multiple of 8. Only before the first block is taken.
    std::int32_t AgrandirElement(std::int32_t AOctets);
    // Appends a pointer-sized owner slot to the elements, once.
    void ReserverPlaceProprietaire();
    std::int32_t OffsetOwner() const { return FOffsetOwner; }
    // Elements of the current block not handed out yet.
    std::int32_t NbElemsAvantNouvelleAlloc() const { return FNbElemsAvantNouvelleAlloc; }
    // The allocator whose owner slot an element holds (nil: given back).
    // Meaningful only when an owner slot is reserved.
    const void* ProprietaireElement(const void* AElement) const;

private:
    void AjouterBloc();

    TypePtrBlocMemoire FDernierBloc = nullptr;
    std::int32_t FNbElemsAlloues = 0;
    std::int32_t FTailleBloc;
    std::int32_t FOffsetOwner = 0;
    std::int32_t FNbElementsProchaineAlloc;
    std::int32_t FNbElemsAvantNouvelleAlloc = 0;
    void* FAddrRecyclage = nullptr;
    std::byte* FAddrElementLibre = nullptr;
};

}  // namespace vx
