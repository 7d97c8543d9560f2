#pragma once
// The refusals a test arms on the web server's services, one method at a
// time: the next call of that method raises a serialisable exception with
// the message given, titled when a title is given (the refusal a console
// shows in a box captioned with it). Unlike the control socket's ECHEC,
// which takes whichever call comes first, this one waits for its method,
// so that a console's own refreshes in between do not use it up.

#include <map>
#include <vector>

#include "foundation/core/Types.h"
#include "foundation/types/TypeInfo.h"

namespace vx::essai {

class TEchecsServeurHttpEssai {
public:
    // The services whose methods may be named (their declarations).
    explicit TEchecsServeurHttpEssai(std::vector<PTypeInfo> AServices)
        : FServices(std::move(AServices)) {}

    // Raises when AMethode is no method of those services (a method's
    // name, or "Service.Method") or AMessage is empty. A second refusal of one method replaces the
    // first.
    void Armer(const String& AMethode, const String& AMessage, const String& ATitre);
    // Raises the refusal armed for AMethode, if any, which is then used up.
    void Verifier(StringView AMethode);

private:
    struct Echec {
        String Message;
        String Titre;
    };
    std::vector<PTypeInfo> FServices;
    std::map<String, Echec, std::less<>> FEchecs;
};

}  // namespace vx::essai
