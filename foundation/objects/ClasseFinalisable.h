#pragma once
// Classes used only through class-level functions and state (singletons,
// caches, registries), and the release of that state at fixed moments.
//
// A finalisable class derives from TClasseFinalisableDe<Self>, defines
// `static void Finaliser()` and registers itself when it first creates its
// class-level state:
//
//   class TEntitesHtmlParDefaut : public TClasseFinalisableDe<TEntitesHtmlParDefaut> {
//   public:
//       static TEntitesHtml& GetEntitesHtml();  // creates, then InscrireFinalisation(...)
//       static void Finaliser();                // frees the table
//   };
//
// Three lists hold the registered classes: early (drained when the
// application object is destroyed), late (drained at process end) and one
// per thread (drained by a worker thread at the end of its work). Draining
// runs the latest registered first.

#include <cstddef>
#include <typeinfo>
#include <vector>

#include "foundation/core/Types.h"
#include "foundation/objects/TObject.h"

namespace vx {

enum TypeGenreClasseFinalisable {
    cfFinalisationPrecoce,
    cfFinalisationTardive,
    cfFinalisationThread
};

// A class reference of a finalisable class: its name and its Finaliser.
struct TypeClasseFinalisable {
    String Nom;
    void (*Finaliser)() = nullptr;
};
using TypeClassesFinalisables = std::vector<TypeClasseFinalisable>;

// Marks classes used only through class-level functions.
class TClasseNonInstanciable {};

class TClasseFinalisable : public TClasseNonInstanciable {
public:
    // Appends the class to the end of the list of that kind (the calling
    // thread's list for cfFinalisationThread); no duplicate check.
    static void InscrireFinalisation(const TypeClasseFinalisable& AClasse,
                                     TypeGenreClasseFinalisable AGenre);
    // cfFinalisationPrecoce: early list, then the calling thread's list.
    // cfFinalisationTardive: early list, the calling thread's list, then the late list.
    // cfFinalisationThread: the calling thread's list.
    static void FinaliserTout(TypeGenreClasseFinalisable AGenre);
    // How many classes wait in a list (the calling thread's for cfFinalisationThread).
    static std::size_t NombreInscrites(TypeGenreClasseFinalisable AGenre);

    // A finaliser that keeps registering classes stops a drain after this
    // many growing rounds; the rest stays in the list.
    static constexpr int kCroissancesMax = 100;
};

template <class Self>
class TClasseFinalisableDe : public TClasseFinalisable {
public:
    static TypeClasseFinalisable Classe() {
        return {NomClasseDeType(typeid(Self).name()), &Self::Finaliser};
    }
    static void InscrireFinalisation(TypeGenreClasseFinalisable AGenre) {
        TClasseFinalisable::InscrireFinalisation(Classe(), AGenre);
    }
};

}  // namespace vx
