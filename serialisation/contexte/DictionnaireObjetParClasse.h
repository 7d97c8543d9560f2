#pragma once
// TDictionnaireObjetParClasse: one object per class (a service or a tool
// object for each class), found by the exact class, optionally owned.
// Owned objects are given up in reverse order of registration when the
// registry is emptied or destroyed; the others are only forgotten.

#include <vector>

#include "foundation/containers/HashMap.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/Classe.h"
#include "foundation/objects/TObject.h"

namespace vx {

VX_RESOURCESTRING(DictionnaireObjetParClasse_RS_ClasseNonRecensee_S, u"Classe non recensée %s");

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
    // Registers AObjet for AClasse ("Doublons non autorisés" when the class
    // already has one: nothing changes); ATenirObjet: the registry owns it.
    void EnregistrerObjet(TClass AClasse, TObject* AObjet, bool ATenirObjet);
    // Forgets the class; an owned object is given up when asked, otherwise
    // it is no longer owned and stays alive.
    void DeEnregistrerObjet(TClass AClasse, bool ALibererSiProprietaire);
    // Gives up the owned objects, newest first, and forgets the others.
    void Vider();

private:
    THashMap<TClass, TObject*> FDictionnaire;
    std::vector<TClass> FLiberationListeClass;
    bool FGetPermissif;
};

class TDictionnaireObjetParClasseEx : public TDictionnaireObjetParClasse {
public:
    using TDictionnaireObjetParClasse::TDictionnaireObjetParClasse;
};

}  // namespace vx
