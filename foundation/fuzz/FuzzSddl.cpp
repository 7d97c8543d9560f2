// Security descriptors read from SDDL texts (each input byte one
// character): a text is either refused with the system's exception or
// accepted; an accepted descriptor writes back to a text that reads again
// to the same descriptor and writes the same text, and its file modes and
// size can be computed.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "foundation/core/Exception.h"
#include "foundation/securite/I_DroitsWindows.h"
#include "platform/securite/DroitsPosix.h"
#include "platform/securite/Sddl.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    using namespace vx;
    String texte(AOctets, AOctets + ATaille);
    RefPtr<IDroitsWindows> droits;
    try {
        droits = CreerDroitsWindows(texte, false);
    } catch (const Exception&) {
        return 0;
    }
    const plateforme::DescripteurSecurite& d = *droits->DescripteurSecurite();
    constexpr std::uint32_t kTout =
        plateforme::OWNER_SECURITY_INFORMATION | plateforme::GROUP_SECURITY_INFORMATION |
        plateforme::DACL_SECURITY_INFORMATION | plateforme::SACL_SECURITY_INFORMATION;
    const std::u16string ecrit = plateforme::DescripteurVersSddl(d, kTout);
    plateforme::DescripteurSecurite relu;
    if (plateforme::SddlVersDescripteur(ecrit, relu) != plateforme::ERROR_SUCCESS || !(relu == d))
        std::abort();
    if (plateforme::DescripteurVersSddl(relu, kTout) != ecrit) std::abort();
    if (droits->TailleDescripteur() < 20) std::abort();
    for (auto genre :
         {plateforme::GenreObjetSecurise::Fichier, plateforme::GenreObjetSecurise::Dossier})
        if (plateforme::DroitsPosixDeDescripteur(d, genre, 1000, 100).Mode > 0777) std::abort();
    return 0;
}
