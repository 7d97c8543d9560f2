#pragma once
// Reads a stored record straight into its memory, for the records of a
// file section: the same formatter calls, in the same order, as the
// record's serialiser makes, and the same checks, without its containers.
//
// The serialiser reads each field into the field's own container, then
// copies it into the record (a byte array: its container's storage freed,
// allocated again, filled, then copied): a virtual call or more per field
// and two allocations per byte array, for every article of a section.
// This reader writes each field where it lies in the record.
//
// Only the plain shapes qualify, each read as its serialiser reads it:
//   - a block (integers, sets, enumerations, dates, Booleans normalised to
//     0 or 1): its useful size, in place;
//   - a String: the formatter's string;
//   - a typed array of plain blocks (TBytes): the count, checked against
//     the stream as the serialiser checks it, then the elements as one
//     block (the serialiser's own path with the binary formatter);
//   - a record of these, field after field.
// Anything else (a derived serialiser, counted blocks, interfaces, objects)
// leaves the record to its serialiser: Compiler answers no reader.
//
// The field containers keep what they held: nothing reads them after a
// record is read (the conversion reads the record).
//
// The same steps write a record back as its serialiser writes it (a block
// as it lies, Booleans included; a string; an array's count, then its
// elements as one block), without copying each field into its container
// first: a save and a base sent whole write every article through here.

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/types/TypeInfo.h"

namespace vx {

class ISerialisateurParametre;
class TBinaryFormatter;

class TLecteurArticleDirect {
public:
    // The reader of ASerialisateur's records; none when one of its fields
    // is of a shape this reader does not know.
    static std::optional<TLecteurArticleDirect> Compiler(ISerialisateurParametre* ASerialisateur);

    // The record at AEnregistrement, read from AFormateur. Raises as the
    // serialiser does on bytes that are not there or a count too large.
    void Lire(void* AEnregistrement, TBinaryFormatter* AFormateur) const;

    // False when an array of the record cannot tell its length: its
    // records are then written by the serialiser.
    bool PeutEcrire() const { return FPeutEcrire; }
    // The record at AEnregistrement written to AFormateur: the bytes and
    // the formatter calls of the record's serialiser. Only when PeutEcrire.
    void Ecrire(const void* AEnregistrement, TBinaryFormatter* AFormateur) const;

private:
    enum class Genre : std::uint8_t { Bloc, Booleen, Chaine, Tableau };
    struct Etape {
        Genre Sorte = Genre::Bloc;
        std::uint32_t Offset = 0;            // in the outermost record
        std::uint32_t Taille = 0;            // a block's useful size; an array element's stride
        std::int32_t TailleElementFlux = 0;  // an array element's reference size
        const TOperationsTableau* Tableau = nullptr;
        std::uint32_t TailleUtileElement = 0;  // an array element's useful size
    };

    bool AjouterChamps(ISerialisateurParametre* ARecord, std::uint32_t AOffset, int AProfondeur);

    std::vector<Etape> FEtapes;
    bool FPeutEcrire = true;
};

}  // namespace vx
