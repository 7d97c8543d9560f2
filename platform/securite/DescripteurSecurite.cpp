/*
 * Derives the size and the control word of a descriptor's binary form from the in-memory model,
 * without producing the bytes, and builds the descriptor that sets no access control.
 */
#include "platform/securite/DescripteurSecurite.h"

namespace vx::plateforme {

std::uint32_t ListeAcces::Taille() const {
    if (!Presente || Nulle) return 0;
    std::uint32_t t = 8;
    for (const Ace& e : Entrees) t += e.Taille();
    return t;
}

std::uint16_t DescripteurSecurite::Controle() const {
    std::uint16_t c = SE_SELF_RELATIVE;
    if (Dacl.Presente) c |= SE_DACL_PRESENT;
    if (Dacl.HeritageAutoRequis) c |= SE_DACL_AUTO_INHERIT_REQ;
    if (Dacl.HeritageAuto) c |= SE_DACL_AUTO_INHERITED;
    if (Dacl.Protegee) c |= SE_DACL_PROTECTED;
    if (Sacl.Presente) c |= SE_SACL_PRESENT;
    if (Sacl.HeritageAutoRequis) c |= SE_SACL_AUTO_INHERIT_REQ;
    if (Sacl.HeritageAuto) c |= SE_SACL_AUTO_INHERITED;
    if (Sacl.Protegee) c |= SE_SACL_PROTECTED;
    return c;
}

std::uint32_t DescripteurSecurite::TailleAutoRelative() const {
    std::uint32_t t = 20;
    if (Proprietaire) t += Proprietaire->Taille();
    if (Groupe) t += Groupe->Taille();
    // An absent or null list adds 0, but a present empty list still adds its 8-byte header: with
    // no owner or group and an empty Dacl, the total is 20 + 8 = 28.
    return t + Dacl.Taille() + Sacl.Taille();
}

DescripteurSecurite DescripteurSansControleAcces() {
    DescripteurSecurite d;
    d.Dacl.Presente = true;
    d.Dacl.Nulle = true;
    return d;
}

}  // namespace vx::plateforme
