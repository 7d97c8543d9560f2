#pragma once
// The articles of the in-memory tables: a header the table manages (the
// transaction mark, the number, the link of a backup copy) followed by the
// record itself, and the description of an article class that lets the
// untyped table copy, clear and allocate records of a type it does not know.
//
// A record is a C++ object (strings, vectors): it is built in place when its
// memory is handed out and destroyed when given back, and "zeroed" means
// default-built (the declared records of `.vxd` files zero every field).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

#include "foundation/containers/AllocateurObjets.h"
#include "foundation/types/TypeInfo.h"

namespace vx {

class TArticleXi_ {
public:
    // Transaction mark: 0 outside transactions, base + 1 for an article made
    // in a level, base + 2 for one backed up in it, -2 once made in a level
    // committed at the outermost level.
    std::int32_t FMarque = 0;
    std::uint32_t FNumero = 0;
    // On a backup copy: the live article whose former record it holds.
    TArticleXi_* FLien = nullptr;
};
static_assert(sizeof(TArticleXi_) == 16);

// Article objects of one class, from blocks; given-back objects are
// destroyed (their records' strings released) and recycled.
class TAllocateurArticlesXi_ {
public:
    virtual ~TAllocateurArticlesXi_() = default;
    // A fresh article: header zero, record default-built.
    virtual TArticleXi_* AllouerArticle() = 0;
    virtual void LibererArticle(TArticleXi_* AArticle) = 0;
    // Destroys every live article at once.
    virtual void Vider() = 0;
};

struct TDescriptionArticleXi {
    PTypeInfo TypeInfoContenu = nullptr;
    // The record holds managed fields (strings, dynamic arrays, interfaces).
    bool ContenuGere = false;
    // Article objects never run a destructor of their own.
    bool DestructeurNecessaire = false;
    std::int32_t OffsetContenu = 0;
    std::int32_t TailleContenu = 0;
    void (*ProcCopierContenu)(const void* ASource, void* ADestination) = nullptr;
    // The source is left a valid record with unspecified values.
    void (*ProcDeplacerContenu)(void* ASource, void* ADestination) = nullptr;
    // Releases the managed fields, then gives every field its zero value.
    void (*ProcViderContenu)(void* AContenu) = nullptr;
    // A record built in raw memory, and destroyed before the memory goes.
    void (*ProcConstruireContenu)(void* AMemoire) = nullptr;
    void (*ProcDetruireContenu)(void* AContenu) = nullptr;
    // The allocator of the article class, first block of ANbPremierBloc.
    std::unique_ptr<TAllocateurArticlesXi_> (*CreerAllocateur)(std::int32_t ANbPremierBloc) =
        nullptr;
};

using TProcDecrireArticle = void (*)(TDescriptionArticleXi& ADescription);

template <class T>
class TArticle : public TArticleXi_ {
public:
    T FContenu{};

    static void DecrireArticle(TDescriptionArticleXi& ADescription);
};

template <class T>
class TAllocateurArticlesXi final : public TAllocateurRawObjects<TArticle<T>>,
                                    public TAllocateurArticlesXi_ {
public:
    explicit TAllocateurArticlesXi(std::int32_t ANbPremierBloc)
        : TAllocateurRawObjects<TArticle<T>>(ANbPremierBloc, false) {}

    TArticleXi_* AllouerArticle() override { return this->AllouerObjet(); }
    void LibererArticle(TArticleXi_* AArticle) override {
        this->DetruireObjet(static_cast<TArticle<T>*>(AArticle));
    }
    void Vider() override { this->Clear(); }
};

template <class T>
void TArticle<T>::DecrireArticle(TDescriptionArticleXi& ADescription) {
    const TArticle<T> modele;
    ADescription.TypeInfoContenu = TypeInfoDe<T>();
    ADescription.ContenuGere = !std::is_trivially_copyable_v<T>;
    ADescription.DestructeurNecessaire = false;
    ADescription.OffsetContenu = static_cast<std::int32_t>(
        reinterpret_cast<const std::byte*>(&modele.FContenu) -
        reinterpret_cast<const std::byte*>(static_cast<const TArticleXi_*>(&modele)));
    ADescription.TailleContenu = static_cast<std::int32_t>(sizeof(T));
    ADescription.ProcCopierContenu = [](const void* ASource, void* ADestination) {
        if (ASource != ADestination)
            *static_cast<T*>(ADestination) = *static_cast<const T*>(ASource);
    };
    ADescription.ProcDeplacerContenu = [](void* ASource, void* ADestination) {
        if (ASource != ADestination)
            *static_cast<T*>(ADestination) = std::move(*static_cast<T*>(ASource));
    };
    ADescription.ProcViderContenu = [](void* AContenu) { *static_cast<T*>(AContenu) = T{}; };
    ADescription.ProcConstruireContenu = [](void* AMemoire) { ::new (AMemoire) T{}; };
    ADescription.ProcDetruireContenu = [](void* AContenu) {
        std::destroy_at(static_cast<T*>(AContenu));
    };
    ADescription.CreerAllocateur = [](std::int32_t ANbPremierBloc) {
        return std::unique_ptr<TAllocateurArticlesXi_>(
            std::make_unique<TAllocateurArticlesXi<T>>(ANbPremierBloc));
    };
}

}  // namespace vx
