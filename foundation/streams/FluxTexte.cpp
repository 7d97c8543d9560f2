/*
 * Turns a whole stream into text and a text into a whole file. LireFlux reads all the bytes, lets
 * the byte-order mark choose the encoding and decodes the rest; LireContenuFlux wraps it to look
 * after the encoding's release. EcrireContenu goes the other way, mark first.
 */
#include "foundation/streams/FluxTexte.h"

namespace vx {

namespace FluxTexte {

std::int64_t LireFlux(TStream& AFlux, String& AContenu, const TEncodage& AEncodageParDefaut,
                      const TEncodage*& AEncodage) {
    AFlux.Seek(0, soBeginning);
    const std::int64_t taille = AFlux.GetSize();
    if (taille <= 0) {
        AContenu.clear();
        AEncodage = &AEncodageParDefaut;
        return 0;
    }
    Octets octets(static_cast<std::size_t>(taille));
    AFlux.ReadBuffer(octets.data(), taille);
    const std::size_t marque =
        static_cast<std::size_t>(DetecterEncodageTampon(octets, AEncodage, AEncodageParDefaut));
    // A 10-byte stream with the 3-byte UTF-8 mark decodes 7 bytes, yet the result returned is 10.
    AContenu = AEncodage->GetString(octets.data() + marque, octets.size() - marque);
    return taille;
}

std::int64_t LireContenuFlux(TStream& AFlux, String& AContenu,
                             const TEncodage& AEncodageParDefaut) {
    const TEncodage* encodage = nullptr;
    // Holds a reference to the pointer, so its destructor sees the encoding LireFlux chose, and
    // runs even when decoding throws.
    struct Liberation {
        const TEncodage*& Encodage;
        const TEncodage& ParDefaut;
        ~Liberation() {
            if (Encodage != &ParDefaut) LibererEncodage(Encodage);
        }
    } liberation{encodage, AEncodageParDefaut};
    return LireFlux(AFlux, AContenu, AEncodageParDefaut, encodage);
}

}  // namespace FluxTexte

std::int64_t TFichierTexte::EcrireContenu(StringView AContenu, const TEncodage& AEncodage) {
    SetSize(0);
    Seek(0, soBeginning);
    // An empty text leaves a file of 0 bytes, without even the mark.
    if (AContenu.empty()) return 0;
    const Octets marque = AEncodage.GetPreamble();
    const Octets octets = AEncodage.GetBytes(AContenu);
    WriteBuffer(marque.data(), static_cast<std::int64_t>(marque.size()));
    WriteBuffer(octets.data(), static_cast<std::int64_t>(octets.size()));
    return static_cast<std::int64_t>(marque.size() + octets.size());
}

}  // namespace vx
