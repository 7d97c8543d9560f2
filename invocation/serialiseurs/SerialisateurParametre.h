#pragma once
// TSerialisateurParametre: the base of every parameter serialiser. A
// serialiser is itself a serialisable object: it travels inside service
// descriptions under its class name, so that a peer can marshal calls of an
// interface it has never compiled. It holds no per-call state (that lives
// in the containers) and is not changed once built.

#include "invocation/conteneurs/ConteneurParametre.h"
#include "invocation/descriptions/ISerialisateurParametre.h"
#include "serialisation/metainfo/ObjetSerialisable.h"

namespace vx {

class TSerialisateurParametre
    : public Implements<TObjetSerialisable, IFSPourTrace, ISerialisateurParametre> {
    VX_CLASSE(TSerialisateurParametre, TObjetSerialisable)

public:
    // Frees itself on its last release (a reader passes its own flag).
    explicit TSerialisateurParametre(bool ALibererSurDernierRelease = true);

    void LibererConteneur(TConteneurParametre* AConteneur, bool ALiberer) override;
    // A copy, unless the value knows how to move.
    void DeplacerValeur(void* ASource, void* ADestination, bool ALiberer) override {
        CopierValeur(ASource, ADestination, ALiberer);
    }
    std::int32_t Alignement() override { return 8; }
    bool EstGere() override { return false; }
    bool EstFlottant() override { return false; }
    std::int32_t NombreEmplacements() override { return 1; }
    // Same size and alignment.
    bool EstCompatible(ISerialisateurParametre* AAutre) override;

    // Zeros, unless the value needs constructing.
    void InitialiserValeur(void* AAdresse) override;
    std::int32_t TailleMemoire() override { return Taille(); }
    std::int32_t AlignementMemoire() override { return Alignement(); }

    // Trace form: the class name, then what a class adds (Decrire).
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) final;

protected:
    virtual void Decrire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
};

// Gives up an object held by a value: an interfaced object goes now or with
// its last reference, any other object is deleted.
void LibererObjet(TObject* AObjet);

// Refuses ("Erreur de lecture du flux") ACompte elements of AOctetsParElement
// bytes when the count is negative or the bytes exceed four times the
// formatter's whole stream.
void VerifierCompteLu(IFormatter* AFormateur, std::int64_t ACompte, std::int64_t AOctetsParElement);

}  // namespace vx
