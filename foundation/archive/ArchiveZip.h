#pragma once
// TArchiveZip: writes a zip archive (PKWARE's application note, the form
// every unzip tool and Python's zipfile read) into a stream, one entry
// after another, each compressed with deflate (zlib, raw) or stored when
// deflate would not make it smaller.
//
//   TArchiveZip zip(flux);                     // flux: where the archive goes
//   zip.Ajouter(source, u"ma_base.xyz", infos); // bytes from the position to the end
//   zip.Terminer();                            // the central directory
//
// The entry's name: the name given, made relative to the entry's base
// folder when it lies under it (else its last part), with "/" separators;
// a name beyond ASCII is flagged UTF-8. Its date is the given MS-DOS
// date-time (the time of writing when none is given), its external
// attributes the given ones (Unix kind and permission bits in the high 16
// bits, as archives made on Unix-like systems hold them).
//
// Entries and the archive are limited to 4 GiB less one byte and 65535
// entries (no Zip64): beyond, Ajouter raises and writes nothing more.

#include <cstdint>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "foundation/paths/InformationsArchiveStream.h"

namespace vx {

class TStream;

VX_RESOURCESTRING(ArchiveZip_RS_TropGrande, u"L'archive zip dépasserait 4 Go.");
VX_RESOURCESTRING(ArchiveZip_RS_Terminee, u"L'archive zip est déjà terminée.");
VX_RESOURCESTRING(ArchiveZip_RS_NomVide, u"Une entrée d'archive zip doit avoir un nom.");

class TArchiveZip {
public:
    // The archive is written into AFlux from its position (not owned).
    explicit TArchiveZip(TStream& AFlux);
    TArchiveZip(const TArchiveZip&) = delete;
    TArchiveZip& operator=(const TArchiveZip&) = delete;

    // Adds the bytes of ASource from its position to its end.
    void Ajouter(TStream& ASource, StringView ANom, const TypeInformationsArchiveStream& AInfos);
    // Writes the central directory; nothing can be added afterwards.
    void Terminer();
    bool EstTerminee() const { return FTerminee; }

    // The entry name ANom gets (see the header's comment).
    static String NomEntree(StringView ANom, StringView ABaseDirectory);

private:
    struct Entree {
        std::string Nom;  // UTF-8
        std::uint16_t Methode;
        std::uint32_t DateDos;
        std::uint32_t Crc;
        std::uint32_t TailleCompressee;
        std::uint32_t Taille;
        std::uint32_t Attributs;
        bool AvecAttributs;
        std::uint32_t Position;
    };

    TStream& FFlux;
    std::int64_t FDebut;
    std::vector<Entree> FEntrees;
    bool FTerminee = false;
};

}  // namespace vx
