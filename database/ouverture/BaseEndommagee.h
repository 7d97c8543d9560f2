#pragma once
// A base read with losses (articles that could not be converted, journal
// commands that failed, unreadable journal bytes) must not be saved over its
// file silently: the save would make the loss permanent. The file object
// keeps a copy of the file as read and refuses to rewrite it until the
// caller confirms.

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Interface.h"

namespace vx {

VX_RESOURCESTRING(BaseEndommagee_RS_EcrasementNonConfirme,
                  u"La base a été lue avec des pertes : son enregistrement doit être confirmé.");
VX_RESOURCESTRING(BaseEndommagee_RS_BaseEndommagee_SS,
                  u"Base %s lue avec des pertes, copie conservée sous %s");

class IBaseEndommagee : public IInterface {
public:
    static constexpr TGUID IID = Guid("{5E0B7A94-C2D8-4F13-9A6E-81D47B3F20C5}");
    virtual bool EstEndommagee() = 0;
    // Keeps a copy of the file as read ("<file>.endommagee") the first time.
    virtual void MarquerEndommagee() = 0;
    // The next saves may overwrite the file.
    virtual void ConfirmerEcrasement() = 0;
};

// The copy kept of a base read with losses.
inline String NomCopieEndommagee(const String& ANomFichier) {
    return ANomFichier + u".endommagee";
}

}  // namespace vx
