#pragma once
// What the tests of the users database's file forms share: a users
// database whose engine makes its persistent tables with the file forms,
// for a given file version, with helpers to fill its tables and to hold
// the bytes a formatter wrote.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/streams/MemoryStream.h"
#include "foundation/text/Encodage.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "users/fichier/InstanciateursNetTablesUTI.h"
#include "users/tests/OutilsNetBaseUTI.h"

namespace vx::tests {

struct TBaseFichierUTI : TBaseUTI {
    explicit TBaseFichierUTI(const TypeVersion& AVersion = {8, 0, 12, 0}) {
        Moteur->SetFabriqueNetTables(FabriqueNetTablesUTI());
        Moteur->SetVersion(AVersion, true);
    }

    // The persistent table of ATag, as class T (nil when it is another).
    template <class T = TNetXiBaseUtilisateurs>
    T* Net(const String& ATag) const {
        return dynamic_cast<T*>(Moteur->NetTable(ATag));
    }

    // A new record of ATable: its default values, then what ARemplir sets;
    // its number.
    template <class TRec, class F>
    static std::uint32_t CreerArticle(TXiClientServeur<TRec>* ATable, F&& ARemplir) {
        TRec r;
        ATable->RemplirValeursParDefaut(r);
        ARemplir(r);
        return ATable->CreerArticleCS(r);
    }

    std::uint32_t CreerServeurDonnees(const String& ANom) {
        return CreerArticle(Base->ServeurDonnees, [&](auto& s) {
            s.GUID = u"{" + ANom + u"}";
            s.NomSysteme = ANom;
        });
    }
    std::uint32_t CreerServeurSecondaire(std::uint32_t AServeurDonnees, const String& ANom) {
        return CreerArticle(Base->ServeurSecondaire, [&](auto& s) {
            s.GUID = u"{" + ANom + u"}";
            s.NomPublie = ANom;
            s.NumeroServeurDonnees = AServeurDonnees;
        });
    }
    std::uint32_t CreerFamille(const String& ANom) {
        return CreerArticle(Base->FamilleBU, [&](auto& f) {
            f.Nom = ANom;
            reinterpret_cast<std::uint8_t*>(&f.GUID)[15] = ++FGuids;
        });
    }
    std::uint32_t CreerUtilisateur(const String& ANom) {
        return CreerArticle(Base->Utilisateur, [&](auto& u) {
            u.Nom = ANom;
            u.SecretAuthentification.Login = TypeLoginChiffre::Create(ANom);
        });
    }
    std::uint32_t CreerGroupe(const String& ANom) {
        return CreerArticle(Base->GroupeUtilisateurs, [&](auto& g) { g.Nom = ANom; });
    }
    std::uint32_t Ident(TXiClientServeur_* ATable, std::uint32_t ANumero) const {
        return ATable->GetIdentDeNumero(ANumero);
    }

private:
    std::uint8_t FGuids = 0;
};

// A binary formatter over a memory stream, UTF-8 texts.
inline Possede<TBinaryFormatter> FormateurMemoire() {
    return CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(), std::make_unique<TMemoryStream>());
}

// The bytes a formatter holds, from the start.
inline std::vector<std::uint8_t> OctetsEcrits(TBinaryFormatter& AFormateur) {
    auto* flux = static_cast<TMemoryStream*>(AFormateur.GetFlux());
    return {flux->Memoire(), flux->Memoire() + flux->GetSize()};
}

// The message of a result and of its causes, in order.
inline std::vector<std::string> Messages(const RefPtr<IResultat>& AResultat) {
    std::vector<std::string> r;
    if (!AResultat) return r;
    r.push_back(Utf16VersUtf8(AResultat->GetMessage()));
    for (const RefPtr<IResultat>& cause : AResultat->GetTousResultats())
        r.push_back(Utf16VersUtf8(cause->GetMessage()));
    return r;
}

}  // namespace vx::tests
