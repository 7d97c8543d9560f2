#pragma once
// TRegistre (ObjRegistre): small access to string values of the registry,
// under the machine's store and the current user's, that never raises.
//
// Every operation first clears WasError; a failure sets it and keeps a
// message in ErrorMessage (callers test WasError when they care).

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "foundation/objects/TObject.h"
#include "platform/registre/MagasinRegistre.h"

namespace vx::ObjRegistre {

VX_RESOURCESTRING(ObjRegistre_RS_OpenKeyEchec_S, u"OpenKey failed for path \"%s\"");
VX_RESOURCESTRING(ObjRegistre_RS_ClefIntrouvable_SS, u"Key \"%s\" not found in path \"%s\"");
VX_RESOURCESTRING(ObjRegistre_RS_CreateKeyEchec_S, u"CreateKey failed for path \"%s\"");
VX_RESOURCESTRING(ObjRegistre_RS_RegSetValueExEchec_SS,
                  u"RegSetValueEx failed for path \"%s\" key \"%s\"");

// The largest value read, in bytes (the room of the reading buffer).
inline constexpr std::size_t kTailleMaxValeur = 16383;

class TRegistre : public TObject {
public:
    TRegistre() = default;

    // The value of AChemin (machine store) named ANom, as text up to its
    // first NUL whatever its type; empty on failure: the key cannot be
    // opened ("OpenKey failed for path ..."), or the value is absent or
    // larger than kTailleMaxValeur bytes ("Key ... not found in path ...").
    String LireClef(StringView AChemin, StringView ANom);
    // The same in the current user's store.
    String LireUserClef(StringView AChemin, StringView ANom);
    // Stores the text as a string value in the current user's store, the
    // key created when missing.
    void EcrireUserClef(StringView AChemin, StringView ANom, StringView AValeur);

    // A 32-bit integer value (REG_DWORD) of the machine's store (AMachine) or
    // the current user's; False, with the error kept, when the key cannot be
    // opened or the value is absent or of another type.
    bool LireEntier(bool AMachine, StringView AChemin, StringView ANom, std::uint32_t& AValeur);
    // Stores a REG_DWORD value, the key created when missing.
    void EcrireEntier(bool AMachine, StringView AChemin, StringView ANom, std::uint32_t AValeur);

    bool WasError() const { return fWasError; }
    const String& ErrorMessage() const { return fErrorMessage; }

private:
    bool LireValeur(bool AMachine, StringView AChemin, StringView ANom,
                    plateforme::ValeurRegistre& AValeur);
    String Lire(bool AMachine, StringView AChemin, StringView ANom);
    void Ecrire(bool AMachine, StringView AChemin, StringView ANom,
                const plateforme::ValeurRegistre& AValeur);
    void Echec(String AMessage);

    bool fWasError = false;
    String fErrorMessage;
};

}  // namespace vx::ObjRegistre
