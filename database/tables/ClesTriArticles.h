#pragma once
// TClesTriArticles: the sort keys a sorted index keeps for its table's
// articles, one per article number, so that a comparison reads two keys
// instead of collating texts or deciphering logins again
// (IComparateurNonType::AjouterCleTri says what a key is).
//
// The keys live only in memory, never in a file. A key may say much of a
// clear value (the key of a login is the login's collation), so all of them
// are kept in one secret byte store: a key that is replaced or removed is
// wiped at once, and the whole store is wiped when it goes (when its index,
// and so its table or base, goes). Keys replaced inside a transaction level
// stay until the level ends: a rollback puts them back, and the commit of
// the outermost level wipes them.
//
// Slots are article numbers minus the table's offset; nothing here checks
// that a number is live.
//
// Each slot holds where its key lies in the store and the key's first
// kTaillePrefixe bytes (zeros after a shorter key's end): a search in a
// large index compares most entries on their prefixes alone, one read of
// the slot instead of a slot then a key elsewhere in the store. The slots
// are secret bytes too, wiped as the keys are.

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/memoire/OctetsSecrets.h"

namespace vx {

class TClesTriArticles {
public:
    // ADecalage: the table's offset (numbers start just above it).
    explicit TClesTriArticles(std::uint32_t ADecalage) : FDecalage(ADecalage) {}

    // The key of ANumero, replacing any: ATaille bytes, the last one zero.
    void Definir(std::uint32_t ANumero, const std::uint8_t* ACle, std::size_t ATaille);
    void Definir(std::uint32_t ANumero, const plateforme::OctetsSecrets& ACle) {
        Definir(ANumero, ACle.data(), ACle.size());
    }
    void Retirer(std::uint32_t ANumero);
    // Room for the slots of the first ANombre numbers above the offset.
    void ReserverEmplacements(std::size_t ANombre) {
        FEmplacements.Reserver(ANombre * kTailleEmplacement);
    }
    // About ANombre keys are to be defined in turn (a load, on the file's
    // word, bounded by the caller; 0 ends it): once the first
    // kClesEstimation are in, the store reserves the others at their mean
    // size rather than growing by doubling, each growth copying and wiping
    // the keys already there.
    void AnnoncerCles(std::size_t ANombre) {
        FClesAnnoncees = ANombre;
        FClesDefinies = 0;
        FTailleAvantAnnonce = FOctets.size();
    }
    static constexpr std::size_t kClesEstimation = 1024;
    static constexpr std::size_t kTaillePrefixe = 24;

    // The key, nullptr when the number has none.
    const std::uint8_t* Cle(std::uint32_t ANumero) const {
        const std::uint32_t rang = ANumero - FDecalage - 1;
        if (rang >= NombreEmplacements()) return nullptr;
        const Entree e = EntreeDe(rang);
        return e.Taille == 0 ? nullptr : FOctets.data() + e.Debut;
    }
    // The key's first kTaillePrefixe bytes, zeros after its end; nullptr
    // when the number has none.
    const std::uint8_t* Prefixe(std::uint32_t ANumero) const {
        const std::uint32_t rang = ANumero - FDecalage - 1;
        if (rang >= NombreEmplacements() || EntreeDe(rang).Taille == 0) return nullptr;
        return Emplacement(rang) + kTailleEntree;
    }
    // Its size, its zeros included; 0 when the number has none.
    std::size_t Taille(std::uint32_t ANumero) const {
        const std::uint32_t rang = ANumero - FDecalage - 1;
        return rang < NombreEmplacements() ? EntreeDe(rang).Taille : 0;
    }
    // Every key removed (journalled inside a transaction level).
    void Vider();

    // Transaction levels, innermost last, as the index's hook is told of them.
    void DebuterNiveau() { FJournaux.emplace_back(); }
    void ValiderNiveau();
    void AnnulerNiveau();

    // The store's bytes, live keys and holes together (valid until the next
    // change).
    const std::uint8_t* Stockage() const { return FOctets.data(); }
    std::size_t TailleStockage() const { return FOctets.size(); }
    // The slots' bytes, prefixes included (valid until the next change).
    const std::uint8_t* Emplacements() const { return FEmplacements.data(); }
    std::size_t TailleEmplacements() const { return FEmplacements.size(); }
    // Bytes held, live keys and holes together.
    std::size_t TailleMemoire() const { return FOctets.capacity() + FEmplacements.capacity(); }

private:
    struct Entree {
        std::uint32_t Debut = 0;
        std::uint32_t Taille = 0;  // 0: no key (a key holds at least its zero)
    };
    // A slot: the entry, then the prefix.
    static constexpr std::size_t kTailleEntree = sizeof(Entree);
    static constexpr std::size_t kTailleEmplacement = kTailleEntree + kTaillePrefixe;

    std::size_t NombreEmplacements() const { return FEmplacements.size() / kTailleEmplacement; }
    const std::uint8_t* Emplacement(std::uint32_t ARang) const {
        return FEmplacements.data() + std::size_t{ARang} * kTailleEmplacement;
    }
    Entree EntreeDe(std::uint32_t ARang) const {
        Entree e;
        std::memcpy(&e, Emplacement(ARang), sizeof(e));
        return e;
    }
    // Writes the entry and the prefix of the key it designates.
    void EcrireEmplacement(std::uint32_t ARang, Entree AEntree);
    struct Trace {
        std::uint32_t Rang;
        Entree Ancienne;
    };

    // Replaces the slot's entry, journalled or wiped.
    void Remplacer(std::uint32_t ARang, Entree ANouvelle);
    void Effacer(Entree AEntree);
    // Moves the live keys to a new store once holes are most of it (only
    // outside transactions: journals point into the store).
    void CompacterSiUtile();
    void ReserverClesAnnoncees();

    std::uint32_t FDecalage;
    plateforme::OctetsSecrets FOctets;
    plateforme::OctetsSecrets FEmplacements;
    std::size_t FOctetsMorts = 0;
    std::size_t FClesAnnoncees = 0;
    std::size_t FClesDefinies = 0;
    std::size_t FTailleAvantAnnonce = 0;
    std::vector<std::vector<Trace>> FJournaux;
};

}  // namespace vx
