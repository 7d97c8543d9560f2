#pragma once
// Per-user customisations: small named objects that each keep one piece of
// a user's display preferences (the layout of a list's columns, ...) and
// write themselves to a binary stream and read themselves back; and the
// container that holds them by class.
//
// A concrete container declares, once, at its construction
// (DeclarerPersonnalisations), which classes it holds and how each is made;
// its users then ask for the object of a class and a name and get the
// existing one or a new one, initialised.
//
// Ownership: a customisation does not free itself on its last release; the
// container's list of its class owns it, and the container owns the lists.
// Make a container with CreerPersonnalisations<T>() and hold it with the
// unique_ptr it returns.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "serialisation/contexte/DictionnaireObjetParClasse.h"
#include "serialisation/formatters/IBinaryFormatter.h"

namespace vx {

VX_RESOURCESTRING(PersonnalisationUtilisateur_RS_DeclarationPrecoceObligatoire,
                  u"Déclaration précoce obligatoire");
VX_RESOURCESTRING(PersonnalisationUtilisateur_RS_ObjetIntrouvable,
                  u"Objet de classe %s et de nom %s introuvable");

// Told when a customisation changed.
class INotifieurChangementPU : public IInterface {
public:
    static constexpr TGUID IID = Guid("{E1F5E8DC-B298-4CA1-9ACE-69024ED6FB45}");
    virtual void NotifierChangement() = 0;
};

class TPersonnalisationUtilisateur : public Implements<TObjetInterfacable, INotifieurChangementPU> {
    VX_CLASSE(TPersonnalisationUtilisateur, TObjetInterfacable)

public:
    // Three values kept for the concrete class; the name stays empty (the
    // class name once constructed, unless the class sets one).
    TPersonnalisationUtilisateur(std::uint8_t AValeur8, std::int16_t AValeur16A,
                                 std::int16_t AValeur16B);

    const String& GetNom() const { return FNom; }
    bool EstModifie() const { return FModifie; }

    void NotifierChangement() override { FModifie = true; }

    // Back to the defaults.
    virtual void Initialiser() {}
    virtual void Ecrire(IBinaryFormatter* AFormateur) { (void)AFormateur; }
    virtual void Lire(IBinaryFormatter* AFormateur) { (void)AFormateur; }

protected:
    void AfterConstruction() override;
    void SetNom(String ANom) { FNom = std::move(ANom); }

private:
    // Kept as given at construction; nothing reads them yet.
    [[maybe_unused]] std::uint8_t FValeur8;
    [[maybe_unused]] std::int16_t FValeur16A;
    [[maybe_unused]] std::int16_t FValeur16B;
    String FNom;
    bool FModifie = false;
};

// The one holder of a customisation: gives it up at once, or at its last
// release while references to it remain.
struct LibererPersonnalisation {
    void operator()(TPersonnalisationUtilisateur* AObjet) const { AObjet->Liberer(); }
};
using PersonnalisationTenue =
    std::unique_ptr<TPersonnalisationUtilisateur, LibererPersonnalisation>;

// Makes the customisations of one class.
class IInstanciateurPU : public IInterface {
public:
    static constexpr TGUID IID = Guid("{FF483817-AAC7-422D-A987-752C44EC875F}");
    // A new object of the class, bearing that name, owned by the caller.
    virtual TPersonnalisationUtilisateur* CreerPersonnalisation(const String& ANom) = 0;
};

struct TypeInfosPUMultiple {
    TClass ClassType = nullptr;
    std::vector<String> Masques;  // kept as declared
    RefPtr<IInstanciateurPU> Instanciateur;
};

class TPersonnalisationsUtilisateur_ : public TDictionnaireObjetParClasse {
public:
    TPersonnalisationsUtilisateur_();
    ~TPersonnalisationsUtilisateur_() override;

    // Calls DeclarerPersonnalisations (CreerPersonnalisations does it).
    void AfterConstruction();

    // A class declared twice raises the dictionary's duplicate error and
    // leaves the first declaration in force.
    void DeclarerPUMultiple(TClass AClassType, const std::vector<String>& AMasques,
                            const RefPtr<IInstanciateurPU>& AInstanciateur);
    // The list of the object's exact class takes it over (AObjet is left
    // empty) and the object is returned; "Déclaration précoce obligatoire"
    // when that class was not declared, even if an ancestor was: AObjet then
    // still holds it.
    TPersonnalisationUtilisateur* AjouterPUMultiple(PersonnalisationTenue&& AObjet);
    // The object of that class named by the names joined with "/" (exact
    // comparison), created and initialised when missing and ACreer is set;
    // nullptr when missing and APermissif is set; else "Objet de classe %s
    // et de nom %s introuvable". An undeclared class: nullptr when
    // permissive, else "Classe non recensée %s".
    TPersonnalisationUtilisateur* GetPUMultiple(TClass AClassType, const std::vector<String>& ANoms,
                                                bool APermissif, bool ACreer);
    // nullptr when the class was never declared.
    RefPtr<IInstanciateurPU> GetInstanciateurPU(TClass AClassType) const;

protected:
    virtual void DeclarerPersonnalisations() = 0;

private:
    std::vector<TypeInfosPUMultiple> FListePUM;
};

// A container with no declarations of its own.
class TPersonnalisationsUtilisateurSimple : public TPersonnalisationsUtilisateur_ {};

// A concrete container, its declarations made.
template <class T, class... A>
std::unique_ptr<T> CreerPersonnalisations(A&&... AArgs) {
    auto conteneur = std::make_unique<T>(std::forward<A>(AArgs)...);
    conteneur->AfterConstruction();
    return conteneur;
}

}  // namespace vx
