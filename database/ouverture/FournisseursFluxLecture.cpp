/*
 * Supplies the file object with the stream it parses, then puts its former network file back.
 * Fournir picks or creates a stream, has the subclass fill it through RemplirFlux, and swaps it
 * in; Liberer undoes the swap. The fields FAncien and FInstalle carry the state between the two
 * calls, so one provider serves one file object at a time.
 */
#include "database/ouverture/FournisseursFluxLecture.h"

#include <vector>

#include "database/exceptions/ExceptionNet.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Format.h"
#include "invocation/erreurs/Erreur.h"
#include "platform/octets/PetitBoutiste.h"
#include "serialisation/fichiers/FichierReseau.h"
#include "serialisation/formatters/BinaryFormatter.h"

namespace vx {

namespace {

// Copies go through a buffer of at most 1 MiB (1,048,576 bytes).
constexpr std::int64_t kTamponCopie = 0x100000;

}  // namespace

TFournisseurFluxLecture::~TFournisseurFluxLecture() = default;

void TFournisseurFluxLecture::Fournir(IFichierNetBase* AFichier) {
    if (TStream* propre = FluxPropre())
        FInstalle = CreerPossede<TFichierReseau>(propre);
    else
        FInstalle = CreerPossede<TFichierReseau>(std::make_unique<TBytesStream>());
    // Filled before the swap, because the locked-file provider reads from the network file that
    // AFichier still holds at this point.
    RemplirFlux(FInstalle->GetFlux(), AFichier);
    // Filling leaves the position at the end; a provider's own stream is likewise read from its
    // start.
    FInstalle->GetFlux()->SetPosition(0);
    FAncien = AFichier->GetFichierReseau();
    AFichier->SetFichierReseau(FInstalle.get());
}

void TFournisseurFluxLecture::Liberer(IFichierNetBase* AFichier) {
    // Makes a second call harmless.
    if (!FInstalle) return;
    // Restored before the installed file is destroyed, so AFichier never points at a freed object.
    AFichier->SetFichierReseau(FAncien);
    FAncien = nullptr;
    FInstalle.reset();
}

void TFournisseurFluxLectureFichiersVerrouilles::RemplirFlux(TStream* AFlux,
                                                             IFichierNetBase* AFichier) {
    TFichierReseau* verrouille = AFichier->GetFichierReseau();
    if (!verrouille || !verrouille->GetFlux())
        throw EExceptionLectureFichier(RefPtr<IResultat>(
            Creer<TErreur>(Format(ChargerChaineRessource(NetBase_RS_FichierNonVerrouille_S),
                                  {AFichier->GetNomFichier()}))));
    TStream& source = *verrouille->GetFlux();
    const std::int64_t taille = source.GetSize();
    source.SetPosition(0);
    // The whole file is copied: reserved at once, not grown by doubling
    // (each growth copying what is there and touching new pages).
    AFlux->AjusterCapacite(taille);
    std::vector<Octet> tampon(static_cast<std::size_t>(kTamponCopie));
    std::int64_t copie = 0;
    for (;;) {
        const std::int64_t lus = source.Read(tampon.data(), kTamponCopie);
        if (lus <= 0) break;
        AFlux->WriteBuffer(tampon.data(), lus);
        copie += lus;
    }
    // The size was taken before the copy; a different total means that the copy is not the whole
    // file.
    if (copie != taille) throw EExceptionLectureFichier();
}

// Reads a 4-byte little-endian length, then that many bytes: 05 00 00 00 announces 5. The source
// is left just after the block, and a length of 0 copies nothing.
void TFournisseurFluxLectureFluxAgglomere::RemplirFlux(TStream* AFlux, IFichierNetBase*) {
    TStream& source = *FSource->GetFlux();
    std::uint8_t octets[4];
    source.ReadBuffer(octets, 4);
    const std::uint32_t longueur = PetitBoutiste::Lire32(octets);
    // The length is checked against what the source still holds.
    if (longueur > source.GetSize() - source.GetPosition()) throw EExceptionLectureFichier();
    std::vector<Octet> tampon(
        static_cast<std::size_t>(std::min<std::int64_t>(kTamponCopie, longueur)));
    for (std::int64_t reste = longueur; reste > 0;) {
        // For 2.5 MiB the passes copy 1 MiB, 1 MiB and 0.5 MiB.
        const std::int64_t n = std::min<std::int64_t>(reste, kTamponCopie);
        source.ReadBuffer(tampon.data(), n);
        AFlux->WriteBuffer(tampon.data(), n);
        reste -= n;
    }
}

}  // namespace vx
