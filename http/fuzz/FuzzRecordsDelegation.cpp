// Any bytes read as a delegation record sent by a server (any protocol's
// form, chosen by the class name in the bytes): a refusal is the system's
// own exception; a record that was read writes bytes that read back to a
// record writing the same bytes.

#include <cstddef>
#include <cstdint>

#include "foundation/core/Exception.h"
#include "foundation/text/Encodage.h"
#include "http/delegation/DeclarationsDelegation.h"
#include "serialisation/formats/InterfacesFormats.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "users/delegation/ParametresDelegationAuthentification.h"

namespace {

void Verifier(bool ACondition) {
    if (!ACondition) __builtin_trap();
}

vx::Octets Ecrire(vx::IInterface* AObjet) {
    vx::TBinaryFormatter f(&vx::TEncodage::UTF8(), nullptr);
    f.WriteInterface(AObjet, {});
    const auto taille = f.GetFlux()->GetSize();
    vx::Octets octets(static_cast<std::size_t>(taille));
    f.GetFlux()->SetPosition(0);
    if (taille) f.GetFlux()->ReadBuffer(octets.data(), taille);
    return octets;
}

vx::RefPtr<vx::IInterface> Lire(const vx::Octets& AOctets) {
    vx::TBinaryFormatter f(&vx::TEncodage::UTF8(), nullptr);
    if (!AOctets.empty())
        f.GetFlux()->WriteBuffer(AOctets.data(), static_cast<std::int64_t>(AOctets.size()));
    f.GetFlux()->SetPosition(0);
    return f.ReadInterface({});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    using namespace vx;
    static const bool declare = (DeclarerClassesDelegation(), true);
    (void)declare;
    const Octets octets(AOctets, AOctets + ATaille);
    RefPtr<IInterface> lu;
    try {
        lu = Lire(octets);
    } catch (const Exception&) {
        return 0;
    }
    if (!lu) return 0;
    const Octets ecrits = Ecrire(lu.get());
    const Octets reecrits = Ecrire(Lire(ecrits).get());
    Verifier(reecrits == ecrits);

    // The common settings' own binary form.
    RefPtr<TParametresDelegationAuthentification> p =
        Creer<TParametresDelegationAuthentification>();
    TBinaryFormatter f(&TEncodage::UTF8(), nullptr);
    if (ATaille) f.GetFlux()->WriteBuffer(AOctets, static_cast<std::int64_t>(ATaille));
    f.GetFlux()->SetPosition(0);
    try {
        p->Deserialiser(&f, {});
    } catch (const Exception&) {
    }
    return 0;
}
