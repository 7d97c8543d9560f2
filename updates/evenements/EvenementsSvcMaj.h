#pragma once
// The update service's journal events: 54 classes that the service and the
// console share by name. Each is a row of one table (its attributes in
// written order, its text and the order of the text's arguments, see
// EvenementsSvcMaj.cpp); the classes only give the rows their names, so
// that a journal entry is rebuilt from its "metainfo" attribute.
//
// XML form, one attribute per field on the entry's element, named with
// case as in the table:
//   text        the text itself
//   Integer     decimal, "-" when negative (signed 32 bits)
//   Cardinal    decimal of the unsigned value, 0 to 4294967295
//   Boolean     "True" / "False"
//   enumeration the identifier of the value ("SRSW_Succes")
// Reading an Integer or a Cardinal outside its range, or a Boolean that is
// neither a number nor True/False, raises EConvertError (the fields read
// before keep their values); "exitCode" reads 0 instead. An unknown or
// absent identifier leaves a value outside the enumeration, whose message
// is empty. Events travel only as XML: their binary form is empty.

#include <cstdint>
#include <vector>

#include "serialisation/metainfo/ObjetSerialisable.h"
#include "updates/evenements/I_EvenementJournal.h"

namespace vx {

// Outcome of a restart of a Windows service.
enum TypeStatutRelancementServiceWindows : std::uint8_t {
    SRSW_Succes,
    SRSW_Echec,
    SRSW_Exception,
    SRSW_DemarrageLongEnCours,
};
// Kind of failure of a stop of a Windows service.
enum TypeStatutEchecArretServiceWindows : std::uint8_t {
    SEASW_Echec,
    SEASW_Exception,
    SEASW_ArretLongEnCours,
};
// What an enumeration field holds after an unknown identifier.
inline constexpr std::uint8_t kValeurHorsEnumeration = 0xFF;

enum class GenreChampEvenement : std::uint8_t {
    Texte,
    Entier,
    Cardinal,
    Booleen,
    StatutRelancement,
    StatutEchecArret,
};

struct TChampEvenement {
    const char16_t* Attribut;
    GenreChampEvenement Genre;
};

class TEvenementSvcMaj;
using TMessageCalcule = String (*)(const TEvenementSvcMaj&);

struct TDescripteurEvenement {
    const char16_t* Classe;
    std::vector<TChampEvenement> Champs;  // in written order
    // The one text, or nullptr when the fields choose it (Message).
    const ChaineRessource* Texte;
    std::vector<std::uint8_t> Arguments;  // indexes into Champs, in argument order
    TMessageCalcule Message = nullptr;
};

// Every event, in the order of declaration.
const std::vector<TDescripteurEvenement>& DescripteursEvenementsSvcMaj();
// Nullptr for a name that is not an event's (exact case).
const TDescripteurEvenement* DescripteurEvenementSvcMaj(StringView AClasse);

// One field's value: Texte for texts, Nombre for the others (Booleans
// 0/1, enumerations their ordinal or kValeurHorsEnumeration).
struct TValeurChampEvenement {
    String Texte;
    std::int64_t Nombre = 0;
    bool operator==(const TValeurChampEvenement&) const = default;
};

class TEvenementSvcMaj : public Implements<TObjetSerialisable, IEvenementJournal> {
    VX_CLASSE(TEvenementSvcMaj, TObjetSerialisable)

public:
    TEvenementSvcMaj(bool ALibererSurDernierRelease, StringView AClasse);

    RefPtr<IMetaInfoClasse> GetMetaInfoClasse() override;
    void SerialiserDansXml(IDOMElement* ANoeud) override;
    void DeserialiserDepuisXml(IDOMElement* ANoeud) override;
    String GetMessageEvenement() override;

    const TDescripteurEvenement& Descripteur() const { return *FDescripteur; }
    const std::vector<TValeurChampEvenement>& Valeurs() const { return FValeurs; }
    // By attribute name (exact case); a name the class does not have
    // raises ERangeError.
    const TValeurChampEvenement& Valeur(StringView AAttribut) const;
    const String& Texte(StringView AAttribut) const { return Valeur(AAttribut).Texte; }
    std::int64_t Nombre(StringView AAttribut) const { return Valeur(AAttribut).Nombre; }
    void Definir(StringView AAttribut, String ATexte);
    void Definir(StringView AAttribut, std::int64_t ANombre);

private:
    std::size_t Indice(StringView AAttribut) const;

    const TDescripteurEvenement* FDescripteur;
    std::vector<TValeurChampEvenement> FValeurs;
};

#define VX_EVENEMENT_SVCMAJ(Nom)                                       \
    class Nom final : public TEvenementSvcMaj {                        \
        VX_CLASSE(Nom, TEvenementSvcMaj)                               \
                                                                       \
    public:                                                            \
        explicit Nom(bool ALibererSurDernierRelease = true)            \
            : TEvenementSvcMaj(ALibererSurDernierRelease, u"" #Nom) {} \
    };

#define VX_EVENEMENTS_SVCMAJ(X)                 \
    X(TEvenementNouvelleVersion)                \
    X(TEvenementServeurOccupe)                  \
    X(TEvenementPlaceDisponibleInsuffisante)    \
    X(TEvenementFichierNonSigne)                \
    X(TEvenementFinInstallation)                \
    X(TEvenementDemInst)                        \
    X(TEvenementDemInstReEntrante)              \
    X(TEvenementRelServNT)                      \
    X(TEvenementStopNT)                         \
    X(TEvenementEchecServiceNT)                 \
    X(TEvenementRelanProc)                      \
    X(TEvenementEffacTele)                      \
    X(TEvenementInstChang)                      \
    X(TEvenementPathProcessus)                  \
    X(TEvenementKillProc)                       \
    X(TEvenementEchecKillProc)                  \
    X(TEvenementDebutInst)                      \
    X(TEvenementArretApp)                       \
    X(TEvenementErrImp)                         \
    X(TEvenementErrPre)                         \
    X(TEvenementErrInstCreatProc)               \
    X(TEvenementErreurTeleIna)                  \
    X(TEvenementTimeOut)                        \
    X(TEvenementEnreProd)                       \
    X(TEvenementEnreNouvInstProd)               \
    X(TEvenementEnreMajProd)                    \
    X(TEvenementErrConnex)                      \
    X(TEvenementErrNamedPipeMess)               \
    X(TEvenementErrNamedPipe)                   \
    X(TEvenementChangOpt)                       \
    X(TEvenementMeillVers)                      \
    X(TEvenementTraceInfo)                      \
    X(TEvenementDossierInaccessible)            \
    X(TEvenementRefusArret)                     \
    X(TEvenementVersionExacte)                  \
    X(TEvenementFinTele)                        \
    X(TEvenementDebTel)                         \
    X(TEvenementClean)                          \
    X(TEvenementPertInter)                      \
    X(TEvenementFermeture)                      \
    X(TEvenementInterOK)                        \
    X(TEvenementDegradationProtocole)           \
    X(TEvenementDemarrage)                      \
    X(TEvenementChangProx)                      \
    X(TEvenementErrTele)                        \
    X(TEvenementTypeMimeInvalid)                \
    X(TEvenementErrHttp)                        \
    X(TEvenementErrConnecWinHttpV2)             \
    X(TEvenementErrSoapServeur)                 \
    X(TEvenementTelechargementLangue)           \
    X(TEvenementRangeAbsent)                    \
    X(TEvenementUtilisationCacheTelechargement) \
    X(TEvenementInstallationMajeure)

VX_EVENEMENTS_SVCMAJ(VX_EVENEMENT_SVCMAJ)

// The one event that the console makes itself (inside an error of the
// update service), with its code.
class TEvenementErrConnecWinHttp final : public TEvenementSvcMaj {
    VX_CLASSE(TEvenementErrConnecWinHttp, TEvenementSvcMaj)

public:
    explicit TEvenementErrConnecWinHttp(bool ALibererSurDernierRelease = true);
    explicit TEvenementErrConnecWinHttp(std::int32_t ACodeErreur);
};

// Registers the 54 classes under their names; once, before any journal of
// the update service is read.
void DeclarerEvenementsSvcMaj();

}  // namespace vx
