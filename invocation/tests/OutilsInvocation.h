#pragma once
// Helpers of the remote-invocation tests: class names of serialisers,
// type descriptions made by hand for kinds the declarations do not write,
// and containers released by their serialiser.

#include <gtest/gtest.h>

#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/serialiseurs/SerialisateursSimples.h"
#include "invocation/serialiseurs/SerialisateursTableaux.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/tests/OutilsEssai.h"

namespace vx::essai {

inline String NomClasse(ISerialisateurParametre* ASerialisateur) {
    if (!ASerialisateur) return u"(aucun)";
    return dynamic_cast<TObject*>(ASerialisateur)->ClassType().Nom;
}

template <class K>
K* Comme(ISerialisateurParametre* ASerialisateur) {
    return dynamic_cast<K*>(ASerialisateur);
}

// A description of a kind the declaration files cannot express.
inline TTypeInfo TypeFait(TTypeKind AGenre, std::uint32_t ATaille,
                          const char16_t* ANom = u"Essai") {
    TTypeInfo t;
    t.Kind = AGenre;
    t.Taille = ATaille;
    t.Nom = ANom;
    return t;
}

// A container that its serialiser releases at the end of the scope.
class TConteneurEssai {
public:
    TConteneurEssai(ISerialisateurParametre* ASerialisateur, bool ALiberer = false)
        : FSerialisateur(ASerialisateur),
          FConteneur(ASerialisateur->CreerConteneur(u"Essai")),
          FLiberer(ALiberer) {}
    ~TConteneurEssai() { FSerialisateur->LibererConteneur(FConteneur, FLiberer); }
    TConteneurEssai(const TConteneurEssai&) = delete;
    TConteneurEssai& operator=(const TConteneurEssai&) = delete;

    TConteneurParametre* operator->() const { return FConteneur; }
    TConteneurParametre* get() const { return FConteneur; }
    template <class T>
    T& Valeur() const {
        return *static_cast<T*>(FConteneur->GetAdresseValeur());
    }

private:
    RefPtr<ISerialisateurParametre> FSerialisateur;
    TConteneurParametre* FConteneur;
    bool FLiberer;
};

// The bytes one value of a C++ type makes through a serialiser.
template <class T>
Octets OctetsDeValeur(ISerialisateurParametre* ASerialisateur, const T& AValeur) {
    TConteneurEssai c(ASerialisateur);
    ASerialisateur->CopierValeur(&AValeur, c->GetAdresseValeur(), false);
    auto f = Ecrivain();
    ASerialisateur->SerialiserValeur(c.get(), f.get(), TFSTout::Classe(), false);
    return Contenu(*f);
}

// The value of a C++ type read from bytes through a serialiser.
template <class T>
T ValeurDeOctets(ISerialisateurParametre* ASerialisateur, const Octets& AOctets) {
    TConteneurEssai c(ASerialisateur);
    auto f = Lecteur(AOctets);
    ASerialisateur->DeserialiserValeur(c.get(), f.get(), TFSTout::Classe(), false);
    EXPECT_EQ(Position(*f), static_cast<std::int64_t>(AOctets.size())) << "bytes left unread";
    T valeur{};
    ASerialisateur->CopierValeur(c->GetAdresseValeur(), &valeur, false);
    return valeur;
}

}  // namespace vx::essai
