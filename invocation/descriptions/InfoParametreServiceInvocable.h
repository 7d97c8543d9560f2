#pragma once
// The description of one parameter of an invocable method (or of one part
// of a composite serialiser: a record field, an array's element and element
// number): its name, its place in the call frame, its passing modes and
// its serialiser.

#include <cstdint>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/Possede.h"
#include "invocation/descriptions/ISerialisateurParametre.h"
#include "invocation/descriptions/ModesParametre.h"
#include "serialisation/metainfo/ObjetSerialisable.h"

namespace vx {

VX_RESOURCESTRING(InfoParametreServiceInvocable_RS_SerialisateursIncompatibles,
                  u"Les types sérialisateurs de paramètres sont incompatibles.");

class TInfoParametreServiceInvocable
    : public Implements<TObjetSerialisable, IFSPourTrace, IFSSerialisationGeneriqueV1SousParametre,
                        IFSSerialisationGeneriqueV1> {
    VX_CLASSE(TInfoParametreServiceInvocable, TObjetSerialisable)

public:
    // Owned by the list that holds it: never freed by its last release.
    TInfoParametreServiceInvocable();

    String Nom;
    // Place of the value (or of its address) in the call frame; for a field
    // of a record serialiser, its offset in the record's reference layout.
    std::int32_t Offset = 0;
    // For a field of a record serialiser: its offset in the record as this
    // process holds it (never written).
    std::int32_t OffsetMemoire = 0;
    TypeModesParametre ModesAPriori = 0;
    TypeModesParametre Modes = 0;
    bool NePasLibererLaValeur = false;
    bool PlusieursParametres = false;

    ISerialisateurParametre* GetSerialisateur() const { return FSerialisateur.get(); }
    // Replaces the serialiser; refuses one that is not compatible with the
    // serialiser already set (which is kept).
    void SetSerialisateur(const RefPtr<ISerialisateurParametre>& ASerialisateur);

    // The frame holds the value's address rather than the value: passed by
    // reference, or a value this process holds in a form that does not lie
    // in its place as plain bytes (strings, interfaces, vectors and records
    // holding them; anything larger than its place). Frames never leave
    // the process, so only the places themselves are the protocol's.
    bool EstIndirectDansTrame() const;
    // The value's address in a call frame.
    void* GetAdresseValeur(void* ATrame) const;
    void SetAdresseValeur(void* ATrame, void* AAdresse) const;
    bool EstVariable() const { return Modes == kModesVariable; }

    // Delegations to the serialiser; the release indicator is forced to
    // False when NePasLibererLaValeur is set.
    TConteneurParametre* CreerConteneur() const;
    void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) const;
    // For a source about to be finalised (a call's container).
    void DeplacerValeur(void* ASource, void* ADestination, bool ALiberer) const;
    void FinaliserValeur(void* AAdresse, bool ALiberer) const;
    void LibererConteneur(TConteneurParametre* AConteneur, bool ALiberer) const;
    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                          TypeClasseFormatSerialisation AFormat, bool AEnPlace) const;
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                            TypeClasseFormatSerialisation AFormat, bool AEnPlace) const;
    std::int32_t Taille() const;
    std::int32_t Alignement() const;
    bool EstGere() const;
    std::int32_t NombreEmplacements() const;
    bool EstFlottantEnRegistre() const;

    std::int32_t TailleDansPile() const {
        return static_cast<std::int32_t>((std::int64_t{Taille()} + 7) / 8 * 8);
    }
    bool EstTailleRegistre() const;
    bool EstTaillePetite() const;
    bool RenduEnRegistre() const { return EstTailleRegistre() && !EstGere(); }

    // Ordinary form.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // Version-1 form: the offset (less 8) and the modes in force travel;
    // reading drops the offset and takes the modes as declared ones.
    void SerialiserGeneriqueV1(IFormatter* AFormateur,
                               TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserGeneriqueV1(IFormatter* AFormateur,
                                 TypeClasseFormatSerialisation AFormat) override;
    // Sub-parameter form: as version 1 with the offset unchanged.
    void SerialiserSousParametre(IFormatter* AFormateur,
                                 TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserSousParametre(IFormatter* AFormateur,
                                   TypeClasseFormatSerialisation AFormat) override;
    void SerialiserPourTrace(IFormatter* AFormateur,
                             TypeClasseFormatSerialisation AFormat) override;

private:
    void SerialiserV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                      std::int32_t AOffset);
    void DeserialiserV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    void LireSerialisateur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);

    RefPtr<ISerialisateurParametre> FSerialisateur;
};

// The parameters of a method, or the parts of a composite serialiser. The
// list owns its descriptions.
struct TypeListeInfoParametresServiceInvocable {
    std::vector<Possede<TInfoParametreServiceInvocable>> FInfoParametres;

    std::int32_t Nombre() const { return static_cast<std::int32_t>(FInfoParametres.size()); }
    TInfoParametreServiceInvocable* Get(std::int32_t AIndice) const {
        return FInfoParametres[static_cast<std::size_t>(AIndice)].get();
    }
    // The descriptions, still owned by the list.
    std::vector<TInfoParametreServiceInvocable*> Elements() const {
        std::vector<TInfoParametreServiceInvocable*> elements;
        elements.reserve(FInfoParametres.size());
        for (const Possede<TInfoParametreServiceInvocable>& p : FInfoParametres)
            elements.push_back(p.get());
        return elements;
    }
    // Appends ANombre empty descriptions; the position of the first.
    std::int32_t CreerInfoParametres(std::int32_t ANombre);
    void Vider();
    // A count, then each description in the form AFormat selects.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) const;
    // Empties the list, then reads it; AFormatElements, when given, is the
    // form of each description (the list's own count is always read).
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                      TypeClasseFormatSerialisation AFormatElements = nullptr);
    void SerialiserElements(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                            TypeClasseFormatSerialisation AFormatElements) const;
    // One structure "Parametre" per description.
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) const;
};

// Reads a count written by WriteInteger and refuses ("Erreur de lecture du
// flux") a negative one or one the rest of the stream cannot hold.
std::int32_t LireCompte(IFormatter* AFormateur, std::int64_t AOctetsParElement = 1);

// Writes a named structure around one value (trace forms).
template <class F>
void EcrireElementTrace(IFormatter* AFormateur, StringView ANom, F&& AEcrire) {
    AFormateur->DebutEcritureStructure(ANom);
    AEcrire();
    AFormateur->FinEcritureStructure();
}

}  // namespace vx
