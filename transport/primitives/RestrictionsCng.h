#pragma once
// What the primitive-cryptography layer lacks on some systems, and the
// callers work around: algorithm pseudo-handles (replaced by real handles
// cached per thread, PseudoHandlesBCrypt.h) and the one-call digest
// (replaced by a hash object, Hachage.h).
//
// The flags start as the process-wide restrictions record has them (our
// layer, platform/chiffrement, has both features: False); setting them runs
// the substitute paths, which stay supported.

namespace vx {

struct TypeRestrictionsCng {
    bool SansSupportPseudoHandlesBCrypt = false;
    bool SansBCryptHash = false;
};

TypeRestrictionsCng RestrictionsCng();
// Set during start-up, before other threads use the cryptography layer.
void DefinirRestrictionsCng(const TypeRestrictionsCng& ARestrictions);

}  // namespace vx
