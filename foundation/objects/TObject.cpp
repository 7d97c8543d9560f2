/*
 * Turns C++ run-time type information into the names and class references of the object model.
 * ClassName demangles the dynamic type, and ClasseVerifiee compares that type with the one
 * recorded in the reference ClassType answers.
 */
#include "foundation/objects/TObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/text/Utf.h"

namespace vx {

String NomClasseDeType(const char* ANomMangled) {
    int statut = 0;
    // __cxa_demangle allocates its result with malloc, hence the free deleter; on failure the
    // mangled name is used as it stands.
    std::unique_ptr<char, decltype(&std::free)> nom(
        abi::__cxa_demangle(ANomMangled, nullptr, nullptr, &statut), &std::free);
    std::string s = statut == 0 && nom ? std::string(nom.get()) : std::string(ANomMangled);
    // Keep what follows the last "::" outside template arguments.
    int profondeur = 0;
    std::size_t debut = 0;
    // For "vx::A<vx::B>" the first "::" sets debut to 4 and the second, at depth 1, is ignored:
    // the result is "A<vx::B>".
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] == '<')
            ++profondeur;
        else if (s[i] == '>')
            --profondeur;
        else if (profondeur == 0 && s[i] == ':' && s[i + 1] == ':')
            debut = i + 2;
    }
    return Utf8VersUtf16(s.substr(debut));
}

VX_RESOURCESTRING(TObject_RS_ClasseNonDeclaree_S, u"La classe %s n'est pas déclarée.");

String TObject::ClassName() const {
    return NomClasseDeType(typeid(*this).name());
}

const TClasse& TObject::ClasseStatique() {
    static const TClasse c{u"TObject", nullptr, &typeid(TObject), CreateurDe<TObject>(),
                           &TObject::MethodesDeClasse};
    return c;
}

const TClasse& TObject::ClasseVerifiee() const {
    const TClasse& c = ClassType();
    // A class that does not declare itself inherits its ancestor's ClassType, so the two types
    // differ here.
    if (*c.TypeCpp != typeid(*this)) throw Exception(TObject_RS_ClasseNonDeclaree_S, {ClassName()});
    return c;
}

}  // namespace vx
