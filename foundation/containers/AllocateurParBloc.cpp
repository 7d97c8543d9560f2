/*
 * Hands out fixed-size elements from blocks that grow in size. AllouerElement takes a recycled
 * element first, then the next unused place of the current block, and calls AjouterBloc only when
 * both are lacking; LibererElement feeds the recycling list. FAddrElementLibre and
 * FNbElemsAvantNouvelleAlloc move together and describe the unused end of the newest block.
 */
#include "foundation/containers/AllocateurParBloc.h"

#include <cstddef>
#include <cstring>
#include <new>

namespace vx {

namespace {

constexpr std::int32_t TailleEnteteBloc = sizeof(TypeBlocMemoire);

// Adding 7 and clearing the low three bits goes up to the next multiple of 8: 20 gives 24, and 24
// stays 24.
std::int32_t ArrondirA8(std::int32_t ATaille) {
    return (ATaille + 7) & ~7;
}

void* LireAdresse(const void* AEmplacement) {
    void* p;
    std::memcpy(&p, AEmplacement, sizeof p);
    return p;
}

void EcrireAdresse(void* AEmplacement, const void* AValeur) {
    std::memcpy(AEmplacement, &AValeur, sizeof AValeur);
}

}  // namespace

TAllocateurParBloc::TAllocateurParBloc(std::int32_t ATailleElement,
                                       std::int32_t ANbElementsPremierBloc)
    : FTailleBloc(ATailleElement < 8 ? 8 : ArrondirA8(ATailleElement)),
      FNbElementsProchaineAlloc(ANbElementsPremierBloc < 1 ? 1 : ANbElementsPremierBloc) {}

TAllocateurParBloc::~TAllocateurParBloc() {
    // Named in full: the derived part is gone by now, so only this class's Clear can run.
    TAllocateurParBloc::Clear();
}

// The old size is the offset of the added room: at 24 bytes, adding 8 returns 24 and leaves 32.
std::int32_t TAllocateurParBloc::AgrandirElement(std::int32_t AOctets) {
    std::int32_t ancienne = FTailleBloc;
    FTailleBloc = ArrondirA8(FTailleBloc + AOctets);
    return ancienne;
}

void TAllocateurParBloc::ReserverPlaceProprietaire() {
    // Offset 0 means no slot; a real one is at least 8, so it never overlaps the recycling link.
    if (FOffsetOwner == 0) FOffsetOwner = AgrandirElement(sizeof(void*));
}

const void* TAllocateurParBloc::ProprietaireElement(const void* AElement) const {
    return LireAdresse(static_cast<const std::byte*>(AElement) + FOffsetOwner);
}

void TAllocateurParBloc::AjouterBloc() {
    std::size_t taille =
        static_cast<std::size_t>(FTailleBloc) * FNbElementsProchaineAlloc + TailleEnteteBloc;
    // Nothing changes before the memory is obtained.
    auto* bloc = static_cast<TypeBlocMemoire*>(::operator new(taille));
    bloc->Adresse = reinterpret_cast<std::byte*>(bloc) + TailleEnteteBloc;
    bloc->NbElems = FNbElementsProchaineAlloc;
    bloc->BlocPrecedent = FDernierBloc;
    FDernierBloc = bloc;
    FAddrElementLibre = static_cast<std::byte*>(bloc->Adresse);
    FNbElemsAvantNouvelleAlloc = bloc->NbElems;
    FNbElementsProchaineAlloc += FNbElementsProchaineAlloc / 2 + 1;
}

void* TAllocateurParBloc::AllouerElement() {
    void* element;
    if (FAddrRecyclage) {
        element = FAddrRecyclage;
        // The link must be read before the caller overwrites it with its own data.
        FAddrRecyclage = LireAdresse(element);
    } else {
        if (FNbElemsAvantNouvelleAlloc == 0) AjouterBloc();
        element = FAddrElementLibre;
        FAddrElementLibre += FTailleBloc;
        --FNbElemsAvantNouvelleAlloc;
    }
    ++FNbElemsAlloues;
    if (FOffsetOwner > 0) EcrireAdresse(static_cast<std::byte*>(element) + FOffsetOwner, this);
    return element;
}

void TAllocateurParBloc::LibererElement(void* AElement) {
    if (!AElement) return;
    if (FOffsetOwner > 0) EcrireAdresse(static_cast<std::byte*>(AElement) + FOffsetOwner, nullptr);
    EcrireAdresse(AElement, FAddrRecyclage);
    FAddrRecyclage = AElement;
    --FNbElemsAlloues;
}

void TAllocateurParBloc::Clear() {
    while (FDernierBloc) {
        TypeBlocMemoire* bloc = FDernierBloc;
        FDernierBloc = bloc->BlocPrecedent;
        // Ends at the size of the first block.
        FNbElementsProchaineAlloc = bloc->NbElems;
        ::operator delete(bloc);
    }
    FNbElemsAlloues = 0;
    FNbElemsAvantNouvelleAlloc = 0;
    // Recycled elements lay in the blocks just freed, so the list must go with them.
    FAddrRecyclage = nullptr;
    FAddrElementLibre = nullptr;
}

}  // namespace vx
