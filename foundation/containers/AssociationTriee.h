#pragma once
// TAssociationTriee<K, V>: the base of the sorted association classes, a
// counted object that maps keys to values.
//
// One value, the null value, stands for "no value": it is never stored,
// reading an absent key gives it, and setting it removes the key. An
// association may own its values: a value that leaves it (removed, replaced,
// emptied, or the association destroyed) goes to LibererValeur, which the
// derived class overrides to free it. With a value index, a value held
// under several keys leaves with its last key; without one, an owning
// association must not hold the same value under two keys.
//
// Keys and values are iterated in order, each distinct key or value once,
// through PremiereCle / CleSuivante and PremiereValeur / ValeurSuivante. The
// arrays grow by 20 entries at a time; see TTableAssociations for the layout.
//
// Not thread-safe: used by one thread at a time.

#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/containers/TableAssociations.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

template <class K, class V>
class TAssociationTriee : public TObjetInterfacable {
public:
    // With a value other than the null value: adds the entry when the key is
    // absent, or changes its value when it differs. With the null value:
    // removes the key's entry if there is one.
    void SetValeur(const K& ACle, const V& AValeur) {
        std::int32_t pos;
        const bool trouve = FTable.ChercherCle(ACle, pos);
        if (EstNulle(AValeur)) {
            if (trouve) {
                V valeur = FTable.Retirer(pos, FValeurNulle);
                Relacher(valeur);
            }
            return;
        }
        if (!trouve) {
            FTable.Ajouter(pos, ACle, AValeur);
            return;
        }
        if (FTable.ComparerValeurs(FTable.EntreeParCle(pos).Valeur, AValeur) == 0) return;
        V ancienne = FTable.ChangerValeur(pos, AValeur);
        Relacher(ancienne);
    }

    // The key's value, or the null value when the key is absent.
    V GetValeur(const K& ACle) const {
        std::int32_t pos;
        if (FTable.ChercherCle(ACle, pos)) return FTable.EntreeParCle(pos).Valeur;
        return FValeurNulle;
    }

    bool ContientCle(const K& ACle) const {
        std::int32_t pos;
        return FTable.ChercherCle(ACle, pos);
    }

    // Starts the walk over the distinct keys in order; False when empty.
    bool PremiereCle(K& ACle) {
        FPositionCle = -1;
        if (FTable.Count() == 0) return false;
        FPositionCle = 0;
        ACle = FTable.EntreeParCle(0).Cle;
        return true;
    }
    // The key after ACle; False at the end (and the walk is over). False too
    // when no walk is under way, so that a loop never starts over by itself.
    bool CleSuivante(K& ACle) {
        if (FPositionCle < 0) return false;
        std::int32_t p = FPositionCle + 1;
        if (!FTable.ClesUniques())
            while (p < FTable.Count() && FTable.ComparerCles(FTable.EntreeParCle(p).Cle, ACle) == 0)
                ++p;
        if (p >= FTable.Count()) {
            FPositionCle = -1;
            return false;
        }
        FPositionCle = p;
        ACle = FTable.EntreeParCle(p).Cle;
        return true;
    }

    // Starts the walk over the distinct values in order; False when empty or
    // when the association keeps no value index (the value is then the null
    // value).
    bool PremiereValeur(V& AValeur) {
        FPositionValeur = -1;
        if (!FTable.AvecLookupInverse() || FTable.Count() == 0) {
            AValeur = FValeurNulle;
            return false;
        }
        FPositionValeur = 0;
        AValeur = FTable.EntreeParValeur(0).Valeur;
        return true;
    }
    // The value after AValeur; False at the end (and the walk is over), or
    // when no walk is under way.
    bool ValeurSuivante(V& AValeur) {
        if (FPositionValeur < 0 || !FTable.AvecLookupInverse()) return false;
        std::int32_t p = FPositionValeur + 1;
        while (p < FTable.Count() &&
               FTable.ComparerValeurs(FTable.EntreeParValeur(p).Valeur, AValeur) == 0)
            ++p;
        if (p >= FTable.Count()) {
            FPositionValeur = -1;
            return false;
        }
        FPositionValeur = p;
        AValeur = FTable.EntreeParValeur(p).Valeur;
        return true;
    }

    // The number of distinct keys.
    std::int32_t Nombre() const {
        if (FTable.ClesUniques()) return FTable.Count();
        std::int32_t n = 0;
        for (std::int32_t i = 0; i < FTable.Count(); ++i)
            if (i == 0 || FTable.ComparerCles(FTable.EntreeParCle(i).Cle,
                                              FTable.EntreeParCle(i - 1).Cle) != 0)
                ++n;
        return n;
    }

    // Removes every entry. An owning association hands each value over once:
    // with a value index, each distinct value in value order; without, the
    // value of every slot in use.
    void Vider() {
        std::vector<V> aLiberer;
        if (FProprietaireValeurs) {
            if (FTable.AvecLookupInverse()) {
                for (std::int32_t i = 0; i < FTable.Count(); ++i) {
                    const V& v = FTable.EntreeParValeur(i).Valeur;
                    if (aLiberer.empty() || FTable.ComparerValeurs(v, aLiberer.back()) != 0)
                        aLiberer.push_back(v);
                }
            } else {
                for (std::int32_t i = 0; i < FTable.NbAssocs(); ++i)
                    if (!EstNulle(FTable.Slot(i).Valeur)) aLiberer.push_back(FTable.Slot(i).Valeur);
            }
        }
        // Emptied first: what the values' release does cannot see them here.
        FTable.Vider();
        FPositionCle = -1;
        FPositionValeur = -1;
        for (V& v : aLiberer) LibererValeur(v);
    }

    const V& ValeurNulle() const { return FValeurNulle; }
    bool ClesUniques() const { return FTable.ClesUniques(); }
    bool ProprietaireValeurs() const { return FProprietaireValeurs; }
    bool AvecLookupInverse() const { return FTable.AvecLookupInverse(); }
    // Slots used so far (free ones included), and the length of the slot array.
    std::int32_t NbAssocs() const { return FTable.NbAssocs(); }
    std::int32_t CapaciteAssocs() const { return FTable.CapaciteAssocs(); }

protected:
    TAssociationTriee(V AValeurNulle, bool AClesUniques, bool AProprietaireValeurs,
                      bool AAvecLookupInverse)
        : FTable(PasCroissance, AClesUniques, AAvecLookupInverse),
          FProprietaireValeurs(AProprietaireValeurs),
          FValeurNulle(std::move(AValeurNulle)) {}

    // Frees a value that leaves an owning association; nothing here.
    virtual void LibererValeur(V& AValeur) { (void)AValeur; }

    // Emptied before destruction, while the derived class's LibererValeur
    // still runs. A destruction refused because references remain leaves
    // the association whole.
    void BeforeDestruction() override {
        TObjetInterfacable::BeforeDestruction();
        if (CompteurReferences() == 0) Vider();
    }

private:
    static constexpr std::int32_t PasCroissance = 20;

    bool EstNulle(const V& AValeur) const {
        return FTable.ComparerValeurs(AValeur, FValeurNulle) == 0;
    }

    // A value that left the association: handed to LibererValeur when the
    // association owns its values and, with a value index, no other entry
    // still holds it.
    void Relacher(V& AValeur) {
        if (!FProprietaireValeurs) return;
        std::int32_t pos;
        if (FTable.AvecLookupInverse() && FTable.ChercherValeur(AValeur, pos)) return;
        LibererValeur(AValeur);
    }

    TTableAssociations<K, V> FTable;
    // Positions of the walks under way in the key and value indexes; -1 when none.
    std::int32_t FPositionCle = -1;
    std::int32_t FPositionValeur = -1;
    bool FProprietaireValeurs;
    V FValeurNulle;
};

}  // namespace vx
