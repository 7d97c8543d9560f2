#pragma once
// The update service's errors: results of the remote invocation that travel
// inside an EResultat through the service's pipe and are rebuilt here from
// their class name. Each is a row of one table (its own fields in
// serialised order, its text and the order of the text's arguments); the
// text comes from the console's own resources, never from the message
// TErreur carries.
//
// Binary form: TErreur's (the TResultat part, then its message), then the
// own fields in table order, a text as WriteString (int32 byte count, then
// UTF-8), an Integer as WriteInteger (int32). TSvcMajErreurSignature has no
// field: it is written as a plain TErreur.

#include <cstdint>
#include <vector>

#include "invocation/erreurs/Erreur.h"

namespace vx {

enum class GenreChampErreur : std::uint8_t { Texte, Entier };

struct TChampErreur {
    const char16_t* Nom;
    GenreChampErreur Genre;
};

class TSvcMajErreur;

struct TDescripteurErreur {
    const char16_t* Classe;
    std::vector<TChampErreur> Champs;  // in serialised order
    const ChaineRessource* Texte;      // nullptr: the text is an event's
    std::vector<std::uint8_t> Arguments;
};

// The eight errors, in the order of declaration.
const std::vector<TDescripteurErreur>& DescripteursErreursSvcMaj();

// The content of the answer the service got in place of the file it
// expected (a proxy's page, most often).
class IErreurTypeMimeNonValide : public IInterface {
public:
    static constexpr TGUID IID = Guid("{78D86EC1-8609-4030-9B20-338C6A8262D1}");
    virtual String GetContenuReponse() = 0;

protected:
    ~IErreurTypeMimeNonValide() = default;
};

struct TValeurChampErreur {
    String Texte;
    std::int32_t Entier = 0;
    bool operator==(const TValeurChampErreur&) const = default;
};

class TSvcMajErreur : public TErreur {
    VX_CLASSE(TSvcMajErreur, TErreur)

public:
    TSvcMajErreur(bool ALibererSurDernierRelease, StringView AClasse);

    String GetMessage() override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    const TDescripteurErreur& Descripteur() const { return *FDescripteur; }
    const std::vector<TValeurChampErreur>& Valeurs() const { return FValeurs; }
    // By field name ("FVersion"); a name the class does not have raises
    // ERangeError.
    const String& Texte(StringView AChamp) const { return FValeurs[Indice(AChamp)].Texte; }
    std::int32_t Entier(StringView AChamp) const { return FValeurs[Indice(AChamp)].Entier; }
    void Definir(StringView AChamp, String ATexte);
    void Definir(StringView AChamp, std::int32_t AEntier);

private:
    std::size_t Indice(StringView AChamp) const;

    const TDescripteurErreur* FDescripteur;
    std::vector<TValeurChampErreur> FValeurs;
};

#define VX_ERREUR_SVCMAJ(Nom)                                       \
    class Nom final : public TSvcMajErreur {                        \
        VX_CLASSE(Nom, TSvcMajErreur)                               \
                                                                    \
    public:                                                         \
        explicit Nom(bool ALibererSurDernierRelease = true)         \
            : TSvcMajErreur(ALibererSurDernierRelease, u"" #Nom) {} \
    };

#define VX_ERREURS_SVCMAJ(X)                \
    X(TSvcMajErreurVersionInexistante)      \
    X(TSvcMajErreurVersionEnCours)          \
    X(TSvcMajErreurConnecWinHttp)           \
    X(TSvcMajErreurPlaceDisqueInsuffisante) \
    X(TSvcMajErreurFichierNonSigne)         \
    X(TSvcMajErreurInstallation)            \
    X(TSvcMajErreurSignature)

VX_ERREURS_SVCMAJ(VX_ERREUR_SVCMAJ)

class TSvcMajErreurTypeMimeNonValide final
    : public Implements<TSvcMajErreur, IErreurTypeMimeNonValide> {
    VX_CLASSE(TSvcMajErreurTypeMimeNonValide, TSvcMajErreur)

public:
    explicit TSvcMajErreurTypeMimeNonValide(bool ALibererSurDernierRelease = true)
        : Implements(ALibererSurDernierRelease, u"TSvcMajErreurTypeMimeNonValide") {}

    String GetContenuReponse() override { return Texte(u"FContenuReponse"); }
};

// Registers the eight classes under their names; once, before the first
// call to the update service.
void DeclarerErreursSvcMaj();

}  // namespace vx
