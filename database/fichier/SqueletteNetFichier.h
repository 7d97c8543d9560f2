#pragma once
// A map of one database file built without decoding its content: the
// values of its headers and its parts ("elements": kind, name, start and
// size in the source file). It serves to write another file whose headers
// come from the map and whose parts are copied byte for byte, all of them
// or a chosen subset. Optionally an outside cutter splits each part's bytes
// into blocks with fingerprints while the map is built.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/streams/Stream.h"
#include "serialisation/versions/Version.h"
#include "transport/chiffrement/Type_ChiffrementBase.h"

namespace vx {

class IFormatter;

enum TypeGenreElementSquelette : std::uint8_t {
    GES_EnteteNetFichier,
    GES_EnteteNetBase,
    GES_ParametresBase,
    GES_NetDonnee,
    GES_Commandes
};
// A set of kinds: bit n stands for the kind of ordinal n.
using TypeGenresElementSquelette = std::uint8_t;
constexpr TypeGenresElementSquelette Genres(
    std::initializer_list<TypeGenreElementSquelette> AGenres) {
    TypeGenresElementSquelette g = 0;
    for (TypeGenreElementSquelette genre : AGenres) g |= static_cast<std::uint8_t>(1u << genre);
    return g;
}

enum TypeModeDecoupage : std::uint8_t { MD_Statique, MD_FonctionInfosClient };

struct TypeInfosDonneesBrute {
    std::int32_t Ordre = 0;
    std::int64_t Debut = 0;
    std::int64_t Taille = 0;
    std::uint32_t IdentDebut = 0;
    std::uint32_t IdentFin = 0;
    Octets Empreinte;
};

// The file's first four bytes.
struct TypeEnteteNetFichier {
    std::uint16_t Signature = 0;
    std::uint8_t VersionFichier = 0;
    std::uint8_t SousVersionFichier = 0;
};

// The 48-byte base header as stored.
inline constexpr std::size_t kTailleEnteteNetBase = 48;
inline constexpr std::size_t kTailleIdentifiantBase = 40;
inline constexpr std::size_t kLongueurMaxIdentifiantBase = 38;
struct TypeEnteteNetBase {
    std::int32_t NombreNetDonnees = 0;
    std::uint32_t Flags = 0;
    // Length byte, then the characters in one single-byte code page, then zeros.
    std::array<std::uint8_t, kTailleIdentifiantBase> IdentifiantBase{};
};

class IDecoupeurDonneesBrutes : public IInterface {
public:
    static constexpr TGUID IID = Guid("{3F6C1A8E-9B2D-4E57-A0C4-7D18E5B29F63}");
    virtual TypeModeDecoupage GetModeDecoupage(TypeGenreElementSquelette AGenre,
                                               const String& ANom) = 0;
    virtual std::int32_t GetTailleEmpreinte() = 0;
    virtual std::vector<TypeInfosDonneesBrute> Decouper(TypeGenreElementSquelette AGenre,
                                                        const String& ANom, std::int64_t ADebut,
                                                        const Octets& ADonnees) = 0;
    virtual void TraiterInfos(TypeGenreElementSquelette AGenre, const String& ANom,
                              const std::vector<TypeInfosDonneesBrute>& AInfos) = 0;
};

class TElementSquelette {
public:
    // With a cutter, the element's bytes are read from AStream (its
    // position is kept, also on failure) and cut.
    TElementSquelette(String ANom, TypeGenreElementSquelette AGenre, std::int64_t ADebut,
                      std::int64_t ATaille, TStream* AStream,
                      RefPtr<IDecoupeurDonneesBrutes> ADecoupeurDonneesBrutes);

    std::int64_t FDebut;
    std::int64_t FTaille;
    String FNom;
    TypeGenreElementSquelette FGenre;
    std::vector<TypeInfosDonneesBrute> FInfosDonneesBrute;
    TypeModeDecoupage FModeDecoupage = MD_Statique;
    RefPtr<IDecoupeurDonneesBrutes> FDecoupeurDonneesBrutes;
};

class TSqueletteNetFichier {
public:
    void AjouterElement(std::unique_ptr<TElementSquelette> AElement);
    TElementSquelette* GetElement(std::int32_t AIndice) const;
    // The elements whose kind is in AGenres; every element for an empty set.
    std::int32_t GetNombreElements(TypeGenresElementSquelette AGenres) const;

    TypeEnteteNetFichier FEnteteNetFichier;
    bool FGestionEnteteNetBase = false;
    std::int32_t FProduitEcrivain = 0;
    std::int32_t FTypeLogicielEcrivain = 0;
    std::int32_t FPaysDistribution = 0;
    TypeVersion FVersionBase;
    TypeEnteteNetBase FEnteteNetBase;
    PGestionSecret FGestionSecretChiffrement;
    std::vector<std::unique_ptr<TElementSquelette>> FElementsSquelette;
    std::int32_t FTailleEmpreinte = 0;
};

// Fed by the formatter while it walks a file's sections; records one
// element per part. The formatter sets FPositionSignature to the position
// of each section's marker before it reads the section.
class TConstructeurSquelette {
public:
    TConstructeurSquelette(TSqueletteNetFichier* ASquelette,
                           RefPtr<IDecoupeurDonneesBrutes> ADecoupeurDonneesBrutes);

    void GererEnteteFichier(const TypeEnteteNetFichier& AEnteteFichier, bool AGestionEnteteNetBase,
                            const TypeEnteteNetBase& AEnteteNetBase,
                            PGestionSecret AGestionSecretChiffrement, std::int32_t AProduitEcrivain,
                            std::int32_t ATypeLogicielEcrivain, std::int32_t APaysDistribution,
                            const TypeVersion& AVersionBase);
    void GererParametresBase(IFormatter* AFormateur, std::int64_t ADebut,
                             std::int64_t ATailleEntete, std::int64_t ATaille);
    void GererNetDonnee(IFormatter* AFormateur, const String& ANomDonnee,
                        std::int64_t APositionEntete, std::int64_t ATailleEntete,
                        std::int64_t ATailleNetDonnee);
    void GererCommande(IFormatter* AFormateur, std::int64_t APositionEntete,
                       std::int64_t ATailleEntete, std::int64_t ATailleCommande);

    std::int64_t FPositionSignature = 0;

private:
    TSqueletteNetFichier* FSquelette;
    RefPtr<IDecoupeurDonneesBrutes> FDecoupeurDonneesBrutes;
    TElementSquelette* FElementCommandes = nullptr;
};

}  // namespace vx
