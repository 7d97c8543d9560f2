#pragma once
// The parameters of one change of a group of base parameters, by name
// (compared with case). A group's AppliquerModification reads its
// arguments with the typed getters; a name that is missing raises
// EExceptionLectureFichier "Nom de paramètres inconnu".

#include <map>

#include "serialisation/parametres/CustomParametre.h"

namespace vx {

VX_RESOURCESTRING(DictionnaireParametres_RS_NomInconnu, u"Nom de paramètres inconnu");

class TDictionnaireParametres : public std::map<String, RefPtr<ICustomParametre>> {
public:
    // Nil when absent.
    RefPtr<ICustomParametre> GetParametre(const String& ANomParametre) const;
    // False, leaving AValeur as it was, when the name is absent; a value of
    // another type raises the interface's cast error.
    bool TryGetBooleen(const String& ANomParametre, bool& AValeur) const;
    bool TryGetInteger(const String& ANomParametre, std::int32_t& AValeur) const;
    bool TryGetCardinal(const String& ANomParametre, std::uint32_t& AValeur) const;
    bool GetBooleen(const String& ANomParametre) const;
    std::int32_t GetInteger(const String& ANomParametre) const;
    std::uint32_t GetCardinal(const String& ANomParametre) const;
};

}  // namespace vx
