#pragma once
// The process-wide translation dictionary: the text of a resource string,
// by its name ("Unit_RS_Id") or by (module, identifier), in the first of
// the thread's preferred UI languages that the language module translates,
// else in French, the code's own text.
//
// It joins the language module's "CHAINES" texts (one per language) and the
// DRC texts the build writes from the resource strings of each module
// (names, identifiers and French texts); see LectureTraductions.h. Made
// once; every lookup is serialised by the dictionary's lock, so any thread
// may ask.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "application/localisation/ChaineMultilingue.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

VX_RESOURCESTRING(DictionnaireTraductions_RS_InstallationIncorrecte,
                  u"Installation incorrecte : impossible de charger le module de ressources.");
VX_RESOURCESTRING(DictionnaireTraductions_RS_CleEnDoublon,
                  u"La clé de traduction %s est en doublon.");

// The command-line word that prefixes every translation with its number.
inline constexpr char16_t kNumerosClesTraduction[] = u"-NumerosClesTraduction";

class IDictionnaireTraductions : public IInterface {
public:
    static constexpr TGUID IID = Guid("{78D992CA-0BA9-4117-9B85-4B7B3A511AAF}");
    virtual TypeListeLangues GetLangues() = 0;
    virtual TypeListeLangues GetLanguesEvaluees() = 0;
    // An unknown name gets an empty entry and gives "".
    virtual String GetTraductionDeCle(StringView ANom) = 0;
    // "" when no DRC text bound them.
    virtual String GetTraductionDeRessource(std::uint64_t AModule, std::uint64_t AIdRessource) = 0;
    // Also for the neutral language of AIdLangue when it is loaded and another one.
    virtual void PersonnaliserTraductions(IPersonnalisationTraductions* APersonnalisation,
                                          TypeIdLangue AIdLangue) = 0;
    virtual bool EstCharge() = 0;
    // The resource-string route: False, without adding an entry, when the
    // name is unknown or no language defines it (the code's text then serves).
    virtual bool ChercherTraduction(StringView ANom, String& ATraduction) = 0;
};

// What the language module holds: a "CHAINES" text (UTF-8 bytes) per
// language, in the module's order.
struct TModuleLangues {
    std::vector<std::pair<TypeIdLangue, Octets>> Chaines;
};

// A DRC text and the module it describes.
struct TTexteDrc {
    std::uint64_t Module = 0;
    String Texte;
};

// A DRC file read as text: its byte-order mark, else Windows-1252. Empty
// when it cannot be read.
String LireFichierDrc(const String& ANomFichier);

struct TypeModuleEtIdRessource {
    std::uint64_t Module = 0;
    std::uint64_t IdRessource = 0;
    bool operator==(const TypeModuleEtIdRessource&) const = default;
};

struct HachageModuleEtIdRessource {
    std::size_t operator()(const TypeModuleEtIdRessource& A) const noexcept {
        return std::hash<std::uint64_t>()(A.Module * 0x9E3779B97F4A7C15ULL ^ A.IdRessource);
    }
};

class TDictionnaireTraductions : public Implements<TObjetInterfacable, IDictionnaireTraductions> {
public:
    // Raises "Installation incorrecte..." without a module, "La clé de
    // traduction %s est en doublon." for a name two DRC texts define, and
    // the readers' conversion errors.
    TDictionnaireTraductions(const TModuleLangues* AModule, const std::vector<TTexteDrc>& ADrc,
                             bool AAjouterPrefixe);

    TypeListeLangues GetLangues() override;
    TypeListeLangues GetLanguesEvaluees() override;
    String GetTraductionDeCle(StringView ANom) override;
    String GetTraductionDeRessource(std::uint64_t AModule, std::uint64_t AIdRessource) override;
    void PersonnaliserTraductions(IPersonnalisationTraductions* APersonnalisation,
                                  TypeIdLangue AIdLangue) override;
    bool EstCharge() override;
    bool ChercherTraduction(StringView ANom, String& ATraduction) override;

    bool LangueDevAjoutee() const { return FLangueDevAjoutee; }

private:
    TChaineMultilingue& Entree(StringView ANom);
    void LireChainesDeLangue(std::size_t AIndice, const Octets& AOctets);
    void AnalyserDrc(const TTexteDrc& ADrc);

    std::mutex FSectionCritique;
    TypeListeLangues FLangues;
    bool FLangueDevAjoutee = false;
    std::size_t FIndiceLangueParDefaut = 0;
    std::unordered_map<String, std::unique_ptr<TChaineMultilingue>> FDictParCle;
    std::unordered_map<TypeModuleEtIdRessource, TChaineMultilingue*, HachageModuleEtIdRessource>
        FDictParModuleEtIdRessource;
    bool FAjouterPrefixe;
};

// The process-wide dictionary, made on first request from the sources its
// provider gives; a failed creation is never retried (resource strings then
// keep the code's French texts).
class TSingletonDictionnaireTraductions {
public:
    struct TSources {
        std::optional<TModuleLangues> Module;  // none: no language module attached
        std::vector<TTexteDrc> Drc;
    };
    using TFournisseur = std::function<TSources()>;

    // Set at start-up, before the first request.
    static void DefinirFournisseur(TFournisseur AFournisseur);
    // nullptr when not available (no provider, failed creation, or asked
    // while the creation itself runs).
    static RefPtr<IDictionnaireTraductions> GetDictionnaire();
    // Releases the dictionary; the next request may make one again.
    static void Finaliser();
};

// Routes every resource string through the process-wide dictionary.
void InstallerTraducteurRessources();

// The start-up check: raises "Installation incorrecte : impossible de
// charger le module de ressources." when no dictionary is loaded.
void VerifierDictionnaireCharge();

}  // namespace vx
