#pragma once
// The multicast invoker of an event type: a callable signature void(A...).
// Subscribers are method pointers (an object and one of its methods), so
// that subscribing twice is recognised and unsubscribing names the same
// pair; GetDiffuseur gives a callable that broadcasts its arguments. Each
// delivery calls its subscriber with its own copy of the arguments, through
// the same queue, policy and suspension as the interface invoker.

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/multiples/PileInvocationsMultiples.h"

namespace vx {

template <class Signature>
struct TypePtrMethode;

// A method of an object: identity by object and method.
template <class... A>
struct TypePtrMethode<void(A...)> {
    void* Objet = nullptr;
    void (*Code)(void*, A...) = nullptr;

    // TypePtrMethode<void(int)>::De<&TAbonne::SurEvenement>(&abonne)
    template <auto M, class C>
    static TypePtrMethode De(C* AObjet) {
        return {AObjet, [](void* AObj, A... AArgs) {
                    (static_cast<C*>(AObj)->*M)(std::forward<A>(AArgs)...);
                }};
    }
    void operator()(A... AArgs) const { Code(Objet, std::forward<A>(AArgs)...); }
    explicit operator bool() const { return Code != nullptr; }
    friend bool operator==(const TypePtrMethode&, const TypePtrMethode&) = default;
};

template <class Signature>
class TObjInvocateurMultiplePtrMethode;

template <class... A>
class TObjInvocateurMultiplePtrMethode<void(A...)> : public TObjetInterfacable {
public:
    using TypeAbonne = TypePtrMethode<void(A...)>;
    using TypeDiffuseur = std::function<void(A...)>;

    // APile is borrowed; without it the invoker makes and owns its queue.
    explicit TObjInvocateurMultiplePtrMethode(
        TypeGestionExceptionInvocationMultiple AGestionException,
        TPileInvocationsMultiples* APile = nullptr)
        : FDiffusion(AGestionException, APile) {}
    // The queue handed over: the invoker frees it.
    TObjInvocateurMultiplePtrMethode(TypeGestionExceptionInvocationMultiple AGestionException,
                                     std::unique_ptr<TPileInvocationsMultiples> APile)
        : FDiffusion(AGestionException, std::move(APile)) {}

    // The callable reaching every subscriber; it keeps the invoker alive.
    TypeDiffuseur GetDiffuseur() {
        RefPtr<TObjInvocateurMultiplePtrMethode> moi(this);
        return [moi](A... AArgs) { moi->Diffuser(std::forward<A>(AArgs)...); };
    }
    std::int32_t NombreAbonnes() const { return static_cast<std::int32_t>(FAbonnes.size()); }
    bool Abonner(const TypeAbonne& AAbonne, bool AEnTete = false) {
        if (!AAbonne || std::find(FAbonnes.begin(), FAbonnes.end(), AAbonne) != FAbonnes.end())
            return false;
        FAbonnes.insert(AEnTete ? FAbonnes.begin() : FAbonnes.end(), AAbonne);
        return true;
    }
    bool Desabonner(const TypeAbonne& AAbonne) {
        auto it = std::find(FAbonnes.begin(), FAbonnes.end(), AAbonne);
        if (it == FAbonnes.end()) return false;
        FAbonnes.erase(it);
        return true;
    }
    void Vider() { FAbonnes.clear(); }
    void Suspendre() { FDiffusion.Suspendre(); }
    void Reprendre() { FDiffusion.Reprendre(); }

    void Diffuser(A... AArgs) {
        // A subscriber may drop the last other reference to the invoker.
        RefPtr<TObjInvocateurMultiplePtrMethode> garde(this);
        auto parametres = std::make_shared<const Parametres>(AArgs...);
        FDiffusion.Diffuser([&](TPileInvocationsMultiples& APile, std::exception_ptr* ASlot) {
            for (const TypeAbonne& abonne : FAbonnes)
                APile.Empiler(new TLivraison(abonne, parametres, ASlot));
        });
    }

private:
    using Parametres = std::tuple<std::decay_t<A>...>;

    class TLivraison : public TInvocationMultiple {
    public:
        TLivraison(const TypeAbonne& AAbonne, std::shared_ptr<const Parametres> AParametres,
                   std::exception_ptr* APtrException)
            : TInvocationMultiple(APtrException),
              FAbonne(AAbonne),
              FParametres(std::move(AParametres)) {}

    protected:
        void Appeler() override {
            Parametres copie = *FParametres;
            std::apply([this](auto&... AArgs) { FAbonne.Code(FAbonne.Objet, AArgs...); }, copie);
        }

    private:
        TypeAbonne FAbonne;
        std::shared_ptr<const Parametres> FParametres;
    };

    TDiffusionMultiple FDiffusion;
    std::vector<TypeAbonne> FAbonnes;  // in delivery order
};

}  // namespace vx
