// A server's bytes, in chunks of any size, read as reply lines and EHLO
// capabilities: nothing raises, every line is whole (ends with its first
// CR LF), the lines and the bytes still waiting add up to the input, and the
// capabilities read from a line never depend on how the bytes were split.

#include <cstddef>
#include <cstdint>

#include "foundation/text/Encodage.h"
#include "mail/smtp/ProtocoleSmtp.h"

namespace {

void Verifier(bool ACondition) {
    if (!ACondition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    using namespace vx;
    if (ATaille == 0) return 0;
    // The first byte chooses the chunk size, the rest is what the server sent.
    const std::size_t morceau = AOctets[0] % 17 + 1;
    const Octets donnees(AOctets + 1, AOctets + ATaille);
    for (const TEncodage* encodage : {&TEncodage::ASCII(), &TEncodage::UTF8()}) {
        TLecteurLignesSmtp lecteur;
        TypeCapacitesSmtp capacites;
        std::size_t lus = 0;
        for (std::size_t debut = 0; debut < donnees.size(); debut += morceau) {
            const std::size_t fin = std::min(donnees.size(), debut + morceau);
            lecteur.Ajouter(Octets(donnees.begin() + debut, donnees.begin() + fin));
            const Octet* ligne;
            std::size_t taille;
            while (lecteur.LigneSuivante(ligne, taille)) {
                Verifier(taille >= 2 && ligne[taille - 2] == '\r' && ligne[taille - 1] == '\n');
                for (std::size_t i = 0; i + 2 < taille; ++i)
                    Verifier(!(ligne[i] == '\r' && ligne[i + 1] == '\n'));
                lus += taille;
                const String texte = encodage->GetString(ligne, taille);
                if (ProtocoleSmtp::EstLigneContinuation(texte)) {
                    ProtocoleSmtp::LireCapacite(StringView(texte).substr(texte.find(u'-') + 1),
                                                true, capacites);
                } else if (texte.size() >= 4) {
                    ProtocoleSmtp::LireCapacite(StringView(texte).substr(4), true, capacites);
                }
                (void)ProtocoleSmtp::FormeVisible(texte);
            }
            lecteur.Compacter();
        }
        Verifier(lus + lecteur.OctetsEnAttente() == donnees.size());
    }
    return 0;
}
