#pragma once
// What the generated call stubs (X.vxd.souches.cpp) are written against:
// the base of the stub classes, the frame a stub lays its arguments in and
// the frame a dispatcher reads them from. Nothing here is called by hand.

#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "invocation/concentrateur/ConcentrateurDInterface.h"
#include "invocation/concentrateur/RegistreSouches.h"
#include "invocation/conteneurs/ConteneurParametre.h"

namespace vx {

// The base of the generated stub classes: the three methods of IInterface
// go through the hub's dispatch (ordinals 0 to 2), so that references
// count on the hub or on its container.
class TSoucheInterface {
public:
    explicit TSoucheInterface(TConcentrateurDInterface* AConcentrateur)
        : FConcentrateur(AConcentrateur) {}
    virtual ~TSoucheInterface() = default;
    TSoucheInterface(const TSoucheInterface&) = delete;
    TSoucheInterface& operator=(const TSoucheInterface&) = delete;

    // The generated interface pointer.
    virtual IInterface* Interface() = 0;

protected:
    TConcentrateurDInterface* Concentrateur() const { return FConcentrateur; }
    HRESULT QueryInterfaceParConcentrateur(const TGUID& AIid, void** AObjet);
    std::int32_t CompteParConcentrateur(std::int32_t AIndice);

private:
    TConcentrateurDInterface* FConcentrateur;
};

template <class S>
std::unique_ptr<TSoucheInterface> CreerSouche(TConcentrateurDInterface* AConcentrateur) {
    return std::make_unique<S>(AConcentrateur);
}

// The call frame of one call through a stub, laid out by the method's
// description.
class TTrameAppel {
public:
    TTrameAppel(TConcentrateurDInterface* AConcentrateur, std::int32_t AIndice);

    // Lays parameter AParametre: its address when the frame holds an
    // address for it, else its bytes at its place. Only a trivially
    // copyable value is ever copied by bytes: for any other type (a String,
    // a reference, a vector) that copy is not compiled, the value goes by
    // address, and a description that gives it a place of its own does not
    // fit the stubs and is refused.
    template <class T>
    void Placer(std::int32_t AParametre, const T& AValeur) {
        if (PlaceIndirecte(AParametre))
            PlacerAdresse(AParametre, &AValeur);
        else if constexpr (std::is_trivially_copyable_v<T>)
            std::memcpy(Place(AParametre), &AValeur, sizeof(T));
        else
            RefuserCopie();
    }
    void Distribuer();
    // Takes back a value that lies in its place (a result in the result
    // place); nothing for one passed by address, which was written there.
    template <class T>
    void Reprendre(std::int32_t AParametre, T& AValeur) {
        if (PlaceIndirecte(AParametre)) return;
        if constexpr (std::is_trivially_copyable_v<T>)
            std::memcpy(&AValeur, Place(AParametre), sizeof(T));
        else
            RefuserCopie();
    }

    std::uint8_t* Donnees() const { return static_cast<std::uint8_t*>(FTrame.Donnees()); }

private:
    bool PlaceIndirecte(std::int32_t AParametre) const;
    void PlacerAdresse(std::int32_t AParametre, const void* AValeur);
    void* Place(std::int32_t AParametre) const;
    [[noreturn]] void RefuserCopie() const;

    TConcentrateurDInterface* FConcentrateur;
    std::int32_t FIndice;
    TInfoMethodeServiceInvocable* FMethode;
    TStockageAligne FTrame;
};

// A call frame seen by a generated dispatcher.
class TTrameRecue {
public:
    TTrameRecue(TInfoMethodeServiceInvocable* AMethode, std::uint8_t* ATrame)
        : FMethode(AMethode), FTrame(ATrame) {}

    template <class T>
    T& Valeur(std::int32_t AParametre) const {
        return *static_cast<T*>(Adresse(AParametre));
    }
    // An open array's elements as a vector.
    template <class T>
    std::vector<T> TableauOuvert(std::int32_t AParametre) const {
        const auto& o = Valeur<TypeTableauOuvert>(AParametre);
        if (o.TailleMoinsUn < 0) return {};
        const T* debut = static_cast<const T*>(o.PtrValeurs);
        return std::vector<T>(debut, debut + o.TailleMoinsUn + 1);
    }
    // Stores a function's result (parameter 0) at its place.
    template <class T>
    void Resultat(T&& AValeur) const {
        using V = std::remove_cvref_t<T>;
        void* adresse = Adresse(0);
        if constexpr (std::is_trivially_copyable_v<V>)
            std::memcpy(adresse, &AValeur, sizeof(V));
        else
            *static_cast<V*>(adresse) = std::forward<T>(AValeur);
    }

private:
    void* Adresse(std::int32_t AParametre) const;

    TInfoMethodeServiceInvocable* FMethode;
    std::uint8_t* FTrame;
};

// An open array as it lies in a frame: the vector's elements, not copied.
template <class T>
TypeTableauOuvert TableauOuvertDe(const std::vector<T>& AValeurs) {
    return {const_cast<T*>(AValeurs.data()), static_cast<std::int64_t>(AValeurs.size()) - 1};
}

// A dispatcher reached with an ordinal it does not know.
[[noreturn]] void RefuserIndice(std::int32_t AIndice);

}  // namespace vx
