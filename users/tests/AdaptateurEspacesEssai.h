#pragma once
// A web-space adaptor for the delegation tests: ordinal n is named "e<n>";
// a name of another form raises, as an unknown space does on a server.

#include "foundation/core/Exception.h"
#include "foundation/text/ConversionsTexte.h"
#include "users/delegation/InterfacesParametresDelegation.h"

namespace vx::tests {

class TAdaptateurEspacesEssai : public Implements<TObjetInterfacable, IGenreEspaceAdaptateur> {
public:
    String NomEspace(TypeOrdinalEspace AOrdinal) override { return u"e" + IntToStr(AOrdinal); }
    TypeOrdinalEspace OrdinalEspace(const String& ANom) override {
        std::int32_t n = -1;
        if (ANom.size() < 2 || ANom[0] != u'e' || !TryStrToInt(ANom.substr(1), n) || n < 0 ||
            n > 255)
            throw Exception(u"Espace inconnu : " + ANom);
        return static_cast<TypeOrdinalEspace>(n);
    }
    TypeOrdinauxEspaces GetEspacesConnus() override {
        TypeOrdinauxEspaces tous;
        for (int o = 0; o <= 255; ++o) tous.Inclure(static_cast<TypeOrdinalEspace>(o));
        return tous;
    }
    bool EstEspaceConnu(const String& ANom) override {
        try {
            OrdinalEspace(ANom);
            return true;
        } catch (const Exception&) {
            return false;
        }
    }
};

// Keeps the lines it receives.
class TJournalEssai : public Implements<TObjetInterfacable, ICustomJournal> {
public:
    void AjouterLigne(StringView ALigne) override { Lignes.emplace_back(ALigne); }
    std::vector<String> Lignes;
};

}  // namespace vx::tests
