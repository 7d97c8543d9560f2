#pragma once
// TAllocateurRawObjects<T>: instances of T kept in the blocks of a
// TAllocateurParBloc, which can destroy every live instance at once.
//
// When destruction is asked for, or when T has something to finalise (a
// destructor that is not trivial: strings, counted references, containers),
// an owner slot is appended to each element so that Clear can find the live
// instances and destroy them before the blocks go. Finalising an instance
// and running its destructor are the same step in C++: an instance with
// something to finalise is always destroyed through its destructor.

#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#include "foundation/containers/AllocateurParBloc.h"
#include "foundation/objects/GardeSortie.h"

namespace vx {

template <class T>
class TAllocateurRawObjects : public TAllocateurParBloc {
    static_assert(alignof(T) <= 8, "elements are aligned on 8 bytes");
    static_assert(std::is_default_constructible_v<T>, "AllouerObjet makes fresh instances");

public:
    TAllocateurRawObjects(std::int32_t ATailleBlocInitial, bool ADestructeurNecessaire)
        : TAllocateurParBloc(static_cast<std::int32_t>(sizeof(T)), ATailleBlocInitial),
          FDestructeurNecessaire(ADestructeurNecessaire) {
        if (FDestructeurNecessaire || FCleanupNecessaire) ReserverPlaceProprietaire();
    }
    ~TAllocateurRawObjects() override { TAllocateurRawObjects::Clear(); }

    void Clear() override {
        if (NbElemsAlloues() > 0 && (FDestructeurNecessaire || FCleanupNecessaire))
            DetruireTousLesObjets();
        TAllocateurParBloc::Clear();
    }

    // Destroys one instance and gives its element back.
    virtual void DetruireObjet(T* AObjet) {
        if (!AObjet) return;
        if (FDestructeurNecessaire || FCleanupNecessaire) {
            std::destroy_at(AObjet);
            // A destructor may have given the element back itself.
            if (OffsetOwner() > 0 && !ProprietaireElement(AObjet)) return;
        }
        LibererElement(AObjet);
    }

    // A fresh instance: zeroed memory, then T's default construction.
    virtual T* AllouerObjet() {
        void* element = AllouerElement();
        std::memset(element, 0, sizeof(T));
        TGardeSortie liberation([&] { LibererElement(element); });
        T* objet = ::new (element) T();
        liberation.Desarmer();
        return objet;
    }

    // Destroys every live instance, walking the blocks from the most recent.
    void DetruireTousLesObjets() {
        if (OffsetOwner() == 0) return;
        bool blocCourant = true;
        for (const TypeBlocMemoire* bloc = DernierBloc(); bloc; bloc = bloc->BlocPrecedent) {
            // Only the used part of the current block has ever held an instance.
            std::int32_t nb =
                blocCourant ? bloc->NbElems - NbElemsAvantNouvelleAlloc() : bloc->NbElems;
            blocCourant = false;
            auto* element = static_cast<std::byte*>(bloc->Adresse);
            for (std::int32_t i = 0; i < nb; ++i, element += TailleElement()) {
                if (!ProprietaireElement(element)) continue;
                auto* objet = std::launder(reinterpret_cast<T*>(element));
                std::destroy_at(objet);
                if (ProprietaireElement(element)) LibererElement(element);
            }
        }
    }

    bool DestructeurNecessaire() const { return FDestructeurNecessaire; }
    bool CleanupNecessaire() const { return FCleanupNecessaire; }

private:
    bool FDestructeurNecessaire;
    // T has something to finalise.
    static constexpr bool FCleanupNecessaire = !std::is_trivially_destructible_v<T>;
};

}  // namespace vx
