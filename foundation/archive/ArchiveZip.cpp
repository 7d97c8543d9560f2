/*
 * Writes a ZIP archive to a stream from front to back, without seeking. Ajouter compresses one
 * source, writes its local header and data, and keeps an Entree; Terminer writes the central
 * directory from those entries, then the end record, and closes the archive to further additions.
 * Positions are counted from FDebut, the stream position at construction, so the archive may start
 * after other data. The format used has 32-bit sizes and positions and 16-bit entry counts, and
 * what exceeds them raises.
 */
#include "foundation/archive/ArchiveZip.h"

#include <zlib.h>

#include <array>
#include <limits>

#include "foundation/core/Exception.h"
#include "foundation/streams/Stream.h"
#include "foundation/text/Utf.h"
#include "foundation/time/Calendrier.h"
#include "foundation/traces/HorodatageTraces.h"
#include "platform/octets/PetitBoutiste.h"

namespace vx {

namespace {

constexpr std::uint32_t kSignatureEntree = 0x04034b50;
constexpr std::uint32_t kSignatureCentrale = 0x02014b50;
constexpr std::uint32_t kSignatureFin = 0x06054b50;
constexpr std::uint16_t kVersionNecessaire = 20;  // deflate
// Made on a Unix-like system (high byte 3, version 2.0), so that readers take the high
// 16 bits of the external attributes as the file's mode.
constexpr std::uint16_t kVersionFaiteUnix = 0x0314;
constexpr std::uint16_t kVersionFaiteDos = 20;
constexpr std::uint16_t kDrapeauUtf8 = 0x0800;
constexpr std::uint16_t kStocke = 0, kDeflate = 8;
constexpr std::size_t kBloc = 65536;

// Little-endian fields appended to a record.
class TEnregistrement {
public:
    void Ajouter16(std::uint16_t AValeur) {
        std::array<std::uint8_t, 2> o{};
        PetitBoutiste::Ecrire16(o.data(), AValeur);
        FOctets.insert(FOctets.end(), o.begin(), o.end());
    }
    // Lowest byte first: 0x04034b50 is stored as 50 4b 03 04, the "PK" that opens a local header.
    void Ajouter32(std::uint32_t AValeur) {
        std::array<std::uint8_t, 4> o{};
        PetitBoutiste::Ecrire32(o.data(), AValeur);
        FOctets.insert(FOctets.end(), o.begin(), o.end());
    }
    void AjouterTexte(const std::string& ATexte) {
        FOctets.insert(FOctets.end(), ATexte.begin(), ATexte.end());
    }
    void Ecrire(TStream& AFlux) const {
        AFlux.WriteBuffer(FOctets.data(), static_cast<std::int64_t>(FOctets.size()));
    }

private:
    std::vector<std::uint8_t> FOctets;
};

bool EstAscii(const std::string& ATexte) {
    // The cast matters where char is signed: a UTF-8 byte above 0x7F would be negative there and
    // pass for ASCII.
    for (const char c : ATexte)
        if (static_cast<unsigned char>(c) > 0x7F) return false;
    return true;
}

// The gate for sizes and positions: a negative value or 4294967296 raises instead of being cut to
// 32 bits.
std::uint32_t EnUint32(std::int64_t AValeur) {
    if (AValeur < 0 || AValeur > std::numeric_limits<std::uint32_t>::max())
        throw Exception(ArchiveZip_RS_TropGrande);
    return static_cast<std::uint32_t>(AValeur);
}

}  // namespace

TArchiveZip::TArchiveZip(TStream& AFlux) : FFlux(AFlux), FDebut(AFlux.GetPosition()) {}

// Example: "C:\data\sub\a.txt" with base "C:\data" gives "sub/a.txt"; without a base, or with one
// that does not match, it gives "a.txt". The comparison is case-sensitive. A name ending in a
// separator can give an empty result, which Ajouter refuses.
String TArchiveZip::NomEntree(StringView ANom, StringView ABaseDirectory) {
    String nom(ANom);
    for (char16_t& c : nom)
        if (c == u'\\') c = u'/';
    String base(ABaseDirectory);
    for (char16_t& c : base)
        if (c == u'\\') c = u'/';
    // The closing slash keeps base "C:/data" from matching "C:/database/x".
    if (!base.empty() && base.back() != u'/') base += u'/';
    if (!base.empty() && nom.size() > base.size() && nom.compare(0, base.size(), base) == 0)
        return nom.substr(base.size());
    const std::size_t barre = nom.rfind(u'/');
    return barre == String::npos ? nom : nom.substr(barre + 1);
}

void TArchiveZip::Ajouter(TStream& ASource, StringView ANom,
                          const TypeInformationsArchiveStream& AInfos) {
    if (FTerminee) throw Exception(ArchiveZip_RS_Terminee);
    const String nomEntree =
        NomEntree(ANom, AInfos.AvecBaseDirectory ? StringView(AInfos.BaseDirectory) : StringView());
    if (nomEntree.empty()) throw Exception(ArchiveZip_RS_NomVide);
    // The end record counts entries in 16 bits: the 65535th is accepted, the next refused.
    if (FEntrees.size() >= 0xFFFF) throw Exception(ArchiveZip_RS_TropGrande);

    // Compressed whole in memory first: the local header then carries its
    // sizes and check value, which every reader accepts.
    std::vector<std::uint8_t> source;
    std::vector<std::uint8_t> bloc(kBloc);
    for (;;) {
        const std::int64_t lus = ASource.Read(bloc.data(), static_cast<std::int64_t>(bloc.size()));
        if (lus <= 0) break;
        source.insert(source.end(), bloc.begin(), bloc.begin() + lus);
    }
    // Checked before zlib is called, so that the narrowing of the source size to avail_in below
    // loses nothing.
    const std::uint32_t taille = EnUint32(static_cast<std::int64_t>(source.size()));
    const std::uint32_t crc = static_cast<std::uint32_t>(
        ::crc32_z(0, source.empty() ? nullptr : source.data(), source.size()));

    // Sized for the worst case, so that a single deflate call with Z_FINISH can complete; any
    // result but Z_STREAM_END is therefore an error.
    std::vector<std::uint8_t> compresse(::compressBound(static_cast<uLong>(source.size())) + 16);
    z_stream z{};
    // Negative window bits ask for raw deflate, without zlib's own header and trailer, as ZIP
    // expects; the check value travels in the headers instead.
    if (::deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw Exception(u"zlib : deflateInit2");
    z.next_in = source.data();
    z.avail_in = static_cast<uInt>(source.size());
    z.next_out = compresse.data();
    z.avail_out = static_cast<uInt>(compresse.size());
    const int fin = ::deflate(&z, Z_FINISH);
    const std::size_t tailleCompressee = compresse.size() - z.avail_out;
    ::deflateEnd(&z);
    // Tested after deflateEnd, so zlib's state is released on failure too.
    if (fin != Z_STREAM_END) throw Exception(u"zlib : deflate");
    // Storing wins a tie. An empty source is stored as well, since even an empty deflate stream
    // takes some bytes, and its data size is then 0.
    const bool stocke = tailleCompressee >= source.size();
    const std::vector<std::uint8_t>& donnees = stocke ? source : compresse;
    const std::size_t tailleDonnees = stocke ? source.size() : tailleCompressee;

    Entree e;
    e.Nom = Utf16VersUtf8(nomEntree);
    e.Methode = stocke ? kStocke : kDeflate;
    // A date of -1 counts as absent, and the current time is used instead.
    e.DateDos =
        AInfos.AvecDerniereModification && AInfos.DerniereModification != -1
            ? static_cast<std::uint32_t>(AInfos.DerniereModification)
            : static_cast<std::uint32_t>(DateTimeEnDateHeureDos(HorodatageTraces::Maintenant()));
    e.Crc = crc;
    e.TailleCompressee = EnUint32(static_cast<std::int64_t>(tailleDonnees));
    e.Taille = taille;
    e.AvecAttributs = AInfos.AvecAttributsExternes;
    e.Attributs = AInfos.AttributsExternes;
    // Taken before the header is written, since the central directory must point at the header's
    // first byte.
    e.Position = EnUint32(FFlux.GetPosition() - FDebut);
    // Called only for its exception; the result is dropped. It checks that the end of this entry
    // still fits in 32 bits before any byte goes out. The 30 is the fixed part of the local
    // header: 4 + 3×2 + 4×4 + 2×2.
    EnUint32(FFlux.GetPosition() - FDebut + 30 + static_cast<std::int64_t>(e.Nom.size()) +
             static_cast<std::int64_t>(tailleDonnees));

    TEnregistrement entete;
    entete.Ajouter32(kSignatureEntree);
    entete.Ajouter16(kVersionNecessaire);
    entete.Ajouter16(EstAscii(e.Nom) ? 0 : kDrapeauUtf8);
    entete.Ajouter16(e.Methode);
    entete.Ajouter32(e.DateDos);
    entete.Ajouter32(e.Crc);
    entete.Ajouter32(e.TailleCompressee);
    entete.Ajouter32(e.Taille);
    // Counted in UTF-8 bytes, not characters: "é" counts for 2.
    entete.Ajouter16(static_cast<std::uint16_t>(e.Nom.size()));
    entete.Ajouter16(0);
    entete.AjouterTexte(e.Nom);
    entete.Ecrire(FFlux);
    if (tailleDonnees > 0)
        FFlux.WriteBuffer(donnees.data(), static_cast<std::int64_t>(tailleDonnees));
    // Recorded after the writes, so an entry whose write raised is not listed in the directory.
    FEntrees.push_back(std::move(e));
}

// A second call does nothing. With no entries, only the 22-byte end record is written.
void TArchiveZip::Terminer() {
    if (FTerminee) return;
    const std::uint32_t debutRepertoire = EnUint32(FFlux.GetPosition() - FDebut);
    TEnregistrement r;
    for (const Entree& e : FEntrees) {
        r.Ajouter32(kSignatureCentrale);
        // The version and the attributes field below depend on the same flag: the Unix value tells
        // readers to look for a mode, so without attributes the DOS value goes with 0.
        r.Ajouter16(e.AvecAttributs ? kVersionFaiteUnix : kVersionFaiteDos);
        r.Ajouter16(kVersionNecessaire);
        r.Ajouter16(EstAscii(e.Nom) ? 0 : kDrapeauUtf8);
        r.Ajouter16(e.Methode);
        r.Ajouter32(e.DateDos);
        r.Ajouter32(e.Crc);
        r.Ajouter32(e.TailleCompressee);
        r.Ajouter32(e.Taille);
        r.Ajouter16(static_cast<std::uint16_t>(e.Nom.size()));
        r.Ajouter16(0);  // extra field
        r.Ajouter16(0);  // comment
        r.Ajouter16(0);  // disk
        r.Ajouter16(0);  // internal attributes
        r.Ajouter32(e.AvecAttributs ? e.Attributs : 0);
        r.Ajouter32(e.Position);
        r.AjouterTexte(e.Nom);
    }
    r.Ecrire(FFlux);
    // The position has moved past the directory by now, so subtracting its start gives its size;
    // both values go into the end record.
    const std::uint32_t tailleRepertoire = EnUint32(FFlux.GetPosition() - FDebut - debutRepertoire);
    TEnregistrement f;
    f.Ajouter32(kSignatureFin);
    f.Ajouter16(0);
    f.Ajouter16(0);
    // Written twice: entries on this disk, then entries in all, equal in a single-volume archive.
    f.Ajouter16(static_cast<std::uint16_t>(FEntrees.size()));
    f.Ajouter16(static_cast<std::uint16_t>(FEntrees.size()));
    f.Ajouter32(tailleRepertoire);
    f.Ajouter32(debutRepertoire);
    f.Ajouter16(0);
    f.Ecrire(FFlux);
    FTerminee = true;
}

}  // namespace vx
