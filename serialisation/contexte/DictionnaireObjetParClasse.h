#pragma once
// TDictionnaireObjetParClasse: one object per class (a service or a tool
// object for each class), found by the exact class. An object handed over
// as ObjetTenu is owned: given up in reverse order of registration when the
// registry is emptied or destroyed. One registered by EnregistrerReference
// stays its owner's and is only forgotten.

#include <memory>
#include <utility>
#include <vector>

#include "foundation/containers/HashMap.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/Classe.h"
#include "foundation/objects/TObject.h"

namespace vx {

VX_RESOURCESTRING(DictionnaireObjetParClasse_RS_ClasseNonRecensee_S, u"Classe non recensée %s");

// Gives up an object the registry owned: an interfaced object goes with its
// last release (Liberer), any other is destroyed.
struct AbandonObjetTenu {
    void operator()(TObject* AObjet) const;
};
using ObjetTenu = std::unique_ptr<TObject, AbandonObjetTenu>;

class TDictionnaireObjetParClasse {
public:
    // AGetPermissif: look-ups of unknown classes give nullptr instead of failing.
    explicit TDictionnaireObjetParClasse(bool AGetPermissif = false);
    virtual ~TDictionnaireObjetParClasse();
    TDictionnaireObjetParClasse(const TDictionnaireObjetParClasse&) = delete;
    TDictionnaireObjetParClasse& operator=(const TDictionnaireObjetParClasse&) = delete;

    // The object registered for exactly AClassType. Unknown: nullptr when
    // either flag is permissive, else "Classe non recensée %s".
    TObject* Get_(TClass AClassType, bool AGetPermissif = false) const;
    // The object of the class of that name (exactly), for a caller that
    // cannot link the class; nullptr when none.
    TObject* TrouverParNomClasse(StringView ANom) const;
    // Registers AObjet for AClasse and takes it ("Doublons non autorisés"
    // when the class already has one: nothing changes, AObjet still holds
    // the object).
    void EnregistrerObjet(TClass AClasse, ObjetTenu&& AObjet);
    // Registers an object someone else owns: found, never given up.
    void EnregistrerReference(TClass AClasse, TObject* AObjet);
    // Forgets the class; an owned object is given up.
    void DeEnregistrerObjet(TClass AClasse);
    // Forgets the class and hands its owned object to the caller (nil when
    // the class has none, or only a reference).
    ObjetTenu RetirerObjet(TClass AClasse);
    // Gives up the owned objects, newest first, and forgets the others.
    void Vider();

private:
    THashMap<TClass, TObject*> FDictionnaire;
    // In order of registration.
    std::vector<std::pair<TClass, ObjetTenu>> FTenus;
    bool FGetPermissif;
};

class TDictionnaireObjetParClasseEx : public TDictionnaireObjetParClasse {
public:
    using TDictionnaireObjetParClasse::TDictionnaireObjetParClasse;
};

}  // namespace vx
