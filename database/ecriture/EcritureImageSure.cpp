/*
 * Replaces the content of an open file with a byte image, after storing that image with checksums
 * in a second file. EcrireImageSure sends a stream that is not a disk file straight to Reecrire;
 * for a disk file it writes the sidecar, rewrites, syncs and then deletes the sidecar. The order
 * matters: from the moment the file is truncated until it is synced, the sidecar is the complete
 * copy. Failures up to the sync leave as one exception type, while a sidecar that cannot be
 * deleted is merely traced.
 */
#include "database/ecriture/EcritureImageSure.h"

#include <algorithm>

#include "database/exceptions/ExceptionNet.h"
#include "foundation/text/Utf.h"
#include "foundation/traces/TraceSimple.h"
#include "foundation/values/Mathematique.h"
#include "invocation/erreurs/Erreur.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/fichiers/EcritureAtomique.h"
#include "platform/fichiers/Fichiers.h"
#include "platform/systemefichiers/SystemeFichiers.h"
#include "serialisation/fichiers/FluxFichierPartage.h"

namespace vx {

namespace pf = plateforme;

namespace {

constexpr std::int64_t kTaillePiece = 1 << 20;
// Seven letters and a zero, filling bytes 0 to 7 of the header.
constexpr char kMagique[8] = {'R', 'E', 'P', 'R', 'I', 'S', 'E', '\0'};
constexpr std::uint32_t kVersionFormat = 1;

// Little-endian, at APosition of the header.
template <typename T>
void Poser(Octet* AEntete, std::size_t APosition, T AValeur) {
    // Shifting the value makes the bytes independent of the machine's order: 0x0102 on four bytes
    // gives 02 01 00 00. A negative -1 on eight bytes gives eight FF.
    auto v = static_cast<std::uint64_t>(AValeur);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        AEntete[APosition + i] = static_cast<Octet>(v & 0xFF);
        v >>= 8;
    }
}

[[noreturn]] void EchecPhysique(const String& AMessage) {
    throw EExceptionEcritureFichierPhysique(RefPtr<IResultat>(Creer<TErreur>(AMessage)));
}

[[noreturn]] void EchecSysteme() {
    // To be called right after the failing call, before another one can replace the last system
    // error.
    EchecPhysique(String(pf::TexteErreur(pf::DerniereErreur())));
}

String Dossier(const String& AChemin) {
    // "/data/base" gives "/data", "/base" gives "/" and a bare "base" gives ".".
    const std::size_t p = AChemin.rfind(u'/');
    if (p == String::npos) return u".";
    return p == 0 ? String(u"/") : AChemin.substr(0, p);
}

TypeEtatOriginal EtatDe(int AFd) {
    pf::InfosEntree infos;
    // When the information cannot be read, both fields keep their default of -1.
    if (!pf::LireInfosHandle(AFd, infos)) return {};
    return {infos.ModificationSecondes * 1000000000 + infos.ModificationNanosecondes, infos.Taille};
}

// Truncates, copies the image in pieces, checks the count.
void Reecrire(TStream& AFlux, const Octets& AImage) {
    // Emptied first, so that a shorter image leaves no tail of the old content.
    AFlux.SetSize(0);
    AFlux.Seek(0, soBeginning);
    const auto total = static_cast<std::int64_t>(AImage.size());
    std::int64_t ecrits = 0;
    while (ecrits < total) {
        // An image of 2,500,000 bytes goes out as two pieces of 1,048,576 and one of 402,848. A
        // piece taken in part is resumed from where it stopped.
        const std::int64_t piece = std::min(kTaillePiece, total - ecrits);
        const std::int64_t n = AFlux.Write(AImage.data() + ecrits, piece);
        // Without this exit, a stream that takes nothing more would loop forever.
        if (n <= 0) break;
        ecrits += n;
    }
    if (ecrits != total)
        EchecPhysique(ChargerChaineRessource(EcritureImageSure_RS_TailleEcriteNonValide));
}

}  // namespace

Octets ConstruireReprise(const Octets& AImage, const TypeEtatOriginal& AOriginal) {
    Octets octets(kTailleEnteteReprise + AImage.size());
    Octet* entete = octets.data();
    std::copy(std::begin(kMagique), std::end(kMagique), entete);
    Poser<std::uint32_t>(entete, 8, kVersionFormat);
    Poser<std::uint32_t>(entete, 12, TMethodesMathematique::Crc32(AImage.data(), AImage.size(), 0));
    Poser<std::uint64_t>(entete, 16, AImage.size());
    Poser<std::int64_t>(entete, 24, AOriginal.DateNs);
    Poser<std::int64_t>(entete, 32, AOriginal.Taille);
    // Covers bytes 0 to 39, so it must come after the fields above are set; a field added among
    // them has to be placed before this line.
    Poser<std::uint32_t>(entete, 40, TMethodesMathematique::Crc32(entete, 40, 0));
    Poser<std::uint32_t>(entete, 44, 0);
    std::copy(AImage.begin(), AImage.end(), octets.begin() + kTailleEnteteReprise);
    return octets;
}

void EcrireImageSure(TFichierReseau& AFichier, const String& ANomFichier, const Octets& AImage) {
    TStream* flux = AFichier.GetFlux();
    if (!flux) EchecPhysique(ChargerChaineRessource(EcritureImageSure_RS_TailleEcriteNonValide));
    auto* disque = dynamic_cast<TFluxFichierPartage*>(flux);
    if (!disque) {
        Reecrire(*flux, AImage);
        return;
    }
    const std::string reprise = Utf16VersUtf8(ANomFichier + kSuffixeReprise);
    {
        // The date and size are read now because the truncation changes them. The block frees this
        // second copy of the image before the rewrite.
        const Octets octets = ConstruireReprise(AImage, EtatDe(disque->Descripteur()));
        if (!pf::EcrireFichierAtomique(reprise, octets.data(), octets.size(), 0600)) EchecSysteme();
    }
    try {
        // An exception already of the right type passes unchanged and keeps its result; others are
        // converted from their message.
        Reecrire(*flux, AImage);
    } catch (const EExceptionEcritureFichierPhysique&) {
        throw;
    } catch (const Exception& e) {
        EchecPhysique(e.Message());
    }
    // The sync must succeed before the sidecar goes: until then the new content may not have
    // reached the disk.
    if (!pf::SynchroniserFichier(disque->Descripteur())) EchecSysteme();
    // The file holds the image: the sidecar is now only a copy of it, and
    // an opening that still finds it deletes it.
    if (!pf::SupprimerFichier(reprise) ||
        !pf::SynchroniserDossier(Utf16VersUtf8(Dossier(ANomFichier))))
        TTraceSimple::Tracer(u"NetBase",
                             u"Reprise non supprimée : " + ANomFichier + kSuffixeReprise, 1);
}

}  // namespace vx
