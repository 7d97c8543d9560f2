#pragma once
// Containers of parameter values during one marshalled call.
//
// A container gives the serialiser that made it one address where the value
// lies, in the form this process holds it, plus sub-containers for the
// parts of composite values (record fields, array elements) and the
// containers of other parameters it is coupled with. Sub-containers are
// created and released by the serialiser, never by the container.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "foundation/objects/TObject.h"

namespace vx {

class TConteneurParametre : public TObject {
    VX_CLASSE(TConteneurParametre, TObject)

public:
    TConteneurParametre(StringView ANom, void* AAdresseValeur);

    const String& GetNom() const { return FNom; }
    void* GetAdresseValeur() const { return FAdresseValeur; }
    // For a pass that only reads the value (serialising an input): the
    // container shows the value at AAdresse, held by someone else, in place
    // of its own, until given back the address this answers. Nothing the
    // container does in between may write or finalise that value.
    void* PreterValeur(void* AAdresse) {
        void* propre = FAdresseValeur;
        FAdresseValeur = AAdresse;
        return propre;
    }

    void CouplerAvec(TConteneurParametre* AConteneur);
    TConteneurParametre* GetConteneursCouples(std::int32_t AIndice) const;
    std::int32_t NombreConteneursCouples() const;

    TConteneurParametre* GetSousConteneurs(std::int32_t AIndice) const;
    void SetSousConteneurs(std::int32_t AIndice, TConteneurParametre* AConteneur);
    std::int32_t NombreSousConteneurs() const;
    // New entries are empty; entries beyond ANombre are dropped, not freed.
    void DimensionnerSousConteneurs(std::int32_t ANombre);

protected:
    // Concrete containers set the address once their storage exists.
    void SetAdresseValeur(void* AAdresse) { FAdresseValeur = AAdresse; }

private:
    String FNom;
    void* FAdresseValeur;
    std::vector<TConteneurParametre*> FSousConteneurs;
    std::vector<TConteneurParametre*> FConteneursCouples;
};

// Zero-filled raw storage aligned for any value.
class TStockageAligne {
public:
    explicit TStockageAligne(std::size_t ATaille);
    void* Donnees() const { return FDonnees.get(); }
    std::size_t Taille() const { return FTaille; }

private:
    std::unique_ptr<std::max_align_t[]> FDonnees;
    std::size_t FTaille;
};

class TConteneurParametreInterface : public TConteneurParametre {
    VX_CLASSE(TConteneurParametreInterface, TConteneurParametre)
public:
    explicit TConteneurParametreInterface(StringView ANom);
    RefPtr<IInterface> FValeur;
};

class TConteneurParametreObjet : public TConteneurParametre {
    VX_CLASSE(TConteneurParametreObjet, TConteneurParametre)
public:
    explicit TConteneurParametreObjet(StringView ANom);
    TObject* FValeur = nullptr;
};

class TConteneurParametreString : public TConteneurParametre {
    VX_CLASSE(TConteneurParametreString, TConteneurParametre)
public:
    explicit TConteneurParametreString(StringView ANom);
    String FValeur;
};

// Values held as raw bytes (plain blocks, records, fixed arrays, the
// representation of a dynamic array): zero-filled at creation; the
// serialiser that made the container constructs what needs constructing.
class TConteneurParametreOctets : public TConteneurParametre {
    VX_CLASSE(TConteneurParametreOctets, TConteneurParametre)
public:
    TConteneurParametreOctets(StringView ANom, std::size_t ATaille);
    TStockageAligne FValeur;
};

class TConteneurParametreRaw : public TConteneurParametreOctets {
    VX_CLASSE(TConteneurParametreRaw, TConteneurParametreOctets)
public:
    using TConteneurParametreOctets::TConteneurParametreOctets;
};

class TConteneurParametreRecord : public TConteneurParametreOctets {
    VX_CLASSE(TConteneurParametreRecord, TConteneurParametreOctets)
public:
    using TConteneurParametreOctets::TConteneurParametreOctets;
};

class TConteneurParametreTableauTailleFixe : public TConteneurParametreOctets {
    VX_CLASSE(TConteneurParametreTableauTailleFixe, TConteneurParametreOctets)
public:
    using TConteneurParametreOctets::TConteneurParametreOctets;
};

class TConteneurParametreTableauDynamique : public TConteneurParametreOctets {
    VX_CLASSE(TConteneurParametreTableauDynamique, TConteneurParametreOctets)
public:
    using TConteneurParametreOctets::TConteneurParametreOctets;
};

// An open array: the address of its first element and its element count
// minus one, as it lies in a call frame (two argument positions).
struct TypeTableauOuvert {
    void* PtrValeurs = nullptr;
    std::int64_t TailleMoinsUn = -1;
};

class TConteneurParametreTableauOuvert : public TConteneurParametre {
    VX_CLASSE(TConteneurParametreTableauOuvert, TConteneurParametre)
public:
    explicit TConteneurParametreTableauOuvert(StringView ANom);
    TypeTableauOuvert FValeur;
    // Elements read from a stream (constructed by the element serialiser).
    std::unique_ptr<TStockageAligne> FStockage;
    std::int64_t FNombreStockes = 0;
};

}  // namespace vx
