// Any bytes given as a database's secret block, as the start of a database
// file, or as the text form of an enciphered login. A block is refused with
// the system's exception, or read into a secret whose new block reads back
// to the same parts. A file's block is found at its place only; a copy with
// a new block keeps every other byte. A text form is refused as
// hexadecimal, or reads back from its written form to the same value.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/core/Exception.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Utf.h"
#include "transport/chiffrement/EmplacementSecretBase.h"
#include "transport/chiffrement/ImplGestionSecretChiffrementSymetriqueBaseProduit.h"
#include "transport/chiffrement/Type_LoginChiffre.h"

namespace {

using vx::Octets;
using TGestion = vx::TGestionSecretChiffrementSymetrique;

void Bloc(const Octets& ABloc) {
    TGestion::PGestion g;
    try {
        g = TGestion::CreateDepuisBloc(nullptr, ABloc, vx::kRenouvellementJamais, nullptr);
    } catch (const vx::Exception&) {
        return;
    }
    Octets nouveau;
    try {
        nouveau = g->SecretEnOctets(0, vx::SCC_CertificatActuel, vx::kSecretBourrageNul);
    } catch (const vx::Exception&) {
        return;  // blocks too large for 1024 bytes
    }
    if (nouveau.size() != vx::kTailleSecret) __builtin_trap();
    const auto relu =
        TGestion::CreateDepuisBloc(nullptr, nouveau, vx::kRenouvellementJamais, nullptr);
    Octets c1, s1, b1, c2, s2, b2;
    vx::TypeEmpreinteSha1 e1, e2;
    g->Elements(c1, s1, b1, e1);
    relu->Elements(c2, s2, b2, e2);
    if (c1 != c2 || s1 != s2 || !(relu->Empreinte() == g->Empreinte())) __builtin_trap();
}

void Fichier(const Octets& AFichier) {
    vx::TBytesStream source(AFichier);
    const std::int64_t position = vx::TrouverCanary(source);
    if (position < 0) return;
    const std::int64_t ancienne = vx::TailleBlocSecret(source, position);
    if (ancienne < 0 || position + 4 + ancienne > static_cast<std::int64_t>(AFichier.size()))
        __builtin_trap();
    const auto g = TGestion::CreateDepuisBloc(nullptr, {}, vx::kRenouvellementJamais, nullptr);
    vx::TBytesStream copie;
    g->CopierFluxAvecNouveauSecret(source, copie, vx::SCC_CertificatActuel, 0);
    const Octets& c = copie.GetContenu();
    const auto p = static_cast<std::size_t>(position),
               fin = p + 4 + static_cast<std::size_t>(ancienne);
    if (c.size() != AFichier.size() - (fin - p) + 4 + vx::kTailleSecret ||
        !std::equal(AFichier.begin(), AFichier.begin() + static_cast<std::ptrdiff_t>(p),
                    c.begin()) ||
        !std::equal(AFichier.begin() + static_cast<std::ptrdiff_t>(fin), AFichier.end(),
                    c.end() - static_cast<std::ptrdiff_t>(AFichier.size() - fin)))
        __builtin_trap();
}

void Texte(const std::uint8_t* AOctets, std::size_t ATaille) {
    const vx::String texte =
        vx::Utf8VersUtf16(std::string(reinterpret_cast<const char*>(AOctets), ATaille));
    vx::TypeLoginChiffre login;
    try {
        login.AffecterHexa(texte);
    } catch (const vx::EConvertError&) {
        return;
    }
    const auto relu = vx::TypeLoginChiffre::CreateHexa(login.EnHexa());
    if (relu.FValeurChiffree != login.FValeurChiffree ||
        !(relu.FModeComparaison == login.FModeComparaison))
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    const Octets octets(AOctets, AOctets + ATaille);
    Bloc(octets);
    Fichier(octets);
    Texte(AOctets, ATaille);
    return 0;
}
