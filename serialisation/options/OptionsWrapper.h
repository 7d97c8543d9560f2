#pragma once
// TOptionsWrapper: the registry that makes an options set editable and
// persistent. Each option is bound to a dotted path in two property trees,
// current values and defaults, with a description and its type's names;
// the options are numbered for an editor, written and read as XML in an
// options file or under any DOM node, and copied back into the bound
// variables.
//
// A registry is created empty; Initialiser fills the trees from the bound
// variables; edits change only the current-values tree; Valider applies it
// to the variables; ToFile or ServiceASOptionsDynamiquesServeur::FluxXMLOptions
// publish it.
//
// The options files live in the options folder (EnvironnementOptions), one
// per set, named after the set. At start-up, ChargerOptionsDeclarees reads
// the file of every declared set into its live record. A file is taken
// only where nobody but an administrator can write (EmplacementReserveAdministrateurs),
// and outside debug builds the security and test options of a file are
// ignored.
//
// Registries are used on the main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/containers/ExceptionsConteneurs.h"
#include "foundation/containers/TypeListe.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/DateTime.h"
#include "foundation/core/Interface.h"
#include "foundation/objects/TObject.h"
#include "foundation/types/TypeInfo.h"
#include "serialisation/dom/InterfacesDOM.h"
#include "serialisation/proprietes/Proprietes.h"

namespace vx {

VX_RESOURCESTRING(OptionsWrapper_RS_LireFichierRelease_S,
                  u"Voulez-vous lire le fichier xml (%s) d'options alors que le logiciel a été "
                  u"compilé en mode release\r\net que le fichier xml ne contient pas forcément les "
                  u"options de production ?");
VX_RESOURCESTRING(OptionsWrapper_RS_Modification_SS, u"Modification de %s (%s)");
VX_RESOURCESTRING(OptionsWrapper_RS_IndexListeHorsLimites_D, u"Index de liste hors limites (%d)");
VX_RESOURCESTRING(OptionsWrapper_RS_SaisieIndisponible_S,
                  u"Aucun service de saisie n'est disponible pour modifier l'option %s");

// The direction of a binding pass: mlInitWrapper copies the variables into
// the trees (with defaults and descriptions), mlValidWrapper copies the
// current-values tree back into the variables.
enum TypeModeLiaison : std::uint8_t { mlInitWrapper, mlValidWrapper };

// What the registry keeps of each bound option besides its values.
class TAutreInfo {
public:
    String Description;
    String StrDuType;             // enumeration or set type name; empty otherwise
    TypeListe<String> ListeEnum;  // value names from the lowest ordinal upward
    std::int32_t MinEnum = 0;     // that lowest ordinal
    bool Sensible = false;        // a security or test option (DeclOptionSensible)
    bool Secret = false;          // never traced (DeclOptionSecrete)
};

// Edits one value; implemented by the options editor of the console.
class IOptionSaisiesDiverses : public IInterface {
public:
    static constexpr TGUID IID = Guid("{32DF87D5-B3FE-4235-A270-3162E2EDA608}");

    // AValeur is updated in place; True when the user accepted a new value.
    virtual bool SaisirValeur(TypeValeurProp& AValeur, const String& ACaption, TObject* AParent,
                              const TypeListe<String>& AListeEnum, std::int32_t AMinEnum) = 0;

protected:
    ~IOptionSaisiesDiverses() = default;
};

class TOptionsWrapper;
// The virtual constructor of a registry class.
using TypeClasseOptionsWrapper = std::unique_ptr<TOptionsWrapper> (*)();

class TOptionsWrapper : public TObject {
public:
    TOptionsWrapper();
    ~TOptionsWrapper() override;

    // Implemented by each options class: one Bind call per option.
    virtual void BindOptions(TypeModeLiaison AMode) = 0;

    // --- Binding ---------------------------------------------------------------
    // mlInitWrapper: adds the value at the path in the current-values tree and
    // the default in the defaults tree (a path already bound is the tree's
    // duplicate error) and records the description; mlValidWrapper: reads the
    // path into the variable (unchanged when absent).
    void Bind(StringView APathProp, std::int32_t& AVal, std::int32_t& AValDef, StringView ADescr,
              TypeModeLiaison AMode);
    void Bind(StringView APathProp, std::uint32_t& AVal, std::uint32_t& AValDef, StringView ADescr,
              TypeModeLiaison AMode);
    void Bind(StringView APathProp, std::int64_t& AVal, std::int64_t& AValDef, StringView ADescr,
              TypeModeLiaison AMode);
    void Bind(StringView APathProp, double& AVal, double& AValDef, StringView ADescr,
              TypeModeLiaison AMode);
    void Bind(StringView APathProp, String& AVal, String& AValDef, StringView ADescr,
              TypeModeLiaison AMode);
    void Bind(StringView APathProp, bool& AVal, bool& AValDef, StringView ADescr,
              TypeModeLiaison AMode);
    // TDateTime is a double in C++: its binding has a name of its own.
    void BindTDateTime(StringView APathProp, TDateTime& AVal, TDateTime& AValDef, StringView ADescr,
                       TypeModeLiaison AMode);
    // A one-byte enumeration, held as tvInteger; ATypeInfoEnum may be null.
    void BindEnum(StringView APathProp, std::uint8_t& AVal, std::uint8_t& AValDef,
                  PTypeInfo ATypeInfoEnum, StringView ADescr, TypeModeLiaison AMode);
    // A set of ATaille bytes (1 to 32), held as tvSet; ATypeInfoSetof may be null.
    void BindSet(StringView APathProp, void* AVal, void* AValDef, std::int32_t ATaille,
                 PTypeInfo ATypeInfoSetof, StringView ADescr, TypeModeLiaison AMode);
    void BindSet(StringView APathProp, void* AVal, void* AValDef, std::int32_t ATaille,
                 StringView ADescr, TypeModeLiaison AMode);

    // An empty nested tree at the path, in each tree where it is missing.
    void AddSubTree(StringView ANomClef);

    // --- Life ------------------------------------------------------------------
    // Empties both trees and the information.
    void Vider();
    // Vider, then BindOptions(mlInitWrapper).
    void Initialiser();
    // BindOptions(mlValidWrapper).
    void Valider();

    // --- Numbered options, for an editor ---------------------------------------
    // The leaves of the current-values tree, in its enumeration order.
    std::int32_t NbOptions() const;
    // Path and value of the leaf at ANumero (0-based); beyond the end, an
    // empty path and an empty value.
    void LireOptionNumero(std::int32_t ANumero, String& APath, TypeValeurProp& AValeur) const;
    String GetStrIdentifiant(std::int32_t ANumero) const;
    // The three below raise the list's out-of-range error for a leaf that
    // nothing bound (read from a file that the set does not declare).
    String GetStrDescription(std::int32_t ANumero) const;
    String GetStrType(std::int32_t ANumero) const;
    String GetStrValeur(std::int32_t ANumero) const;
    // The current value equals the default at its path; a path without
    // default raises "Propriété non trouvée : %s".
    bool GetEstValeurParDefaut(std::int32_t ANumero) const;
    bool AffecterValeurParDefautAOptionNumero(std::int32_t ANumero);
    // A Boolean is toggled at once; any other value goes through
    // OptionSaisiesDiverses (which must be set). Always True.
    bool EditerOptionNumero(std::int32_t ANumero, TObject* AParent);

    // The options as a trace shows them: "path=value" for every option that
    // differs from its default, one per line; secrets show "***".
    String TexteTrace() const;

    // --- Files and XML ---------------------------------------------------------
    // The options folder, the set's name and ".xml".
    String FichierSauvegarde() const;
    // Reads ANom, or FichierSauvegarde when ANom is empty, into the current
    // values and the variables. False, with nothing changed, when the file
    // is missing, when the user declines, or (for FichierSauvegarde) when
    // somebody other than an administrator could have written it. A file
    // that is not XML, or whose values do not fit the bound variables, is
    // deleted and gives False with the variables as they were. Any other
    // error of the reading (an unknown element, a malformed number)
    // propagates, and nothing is changed either.
    bool FromFile(StringView ANom);
    // Writes the current values to FichierSauvegarde (folders made when
    // missing). False when the file could not be written.
    bool ToFile() const;
    bool DeleteFile() const;
    void ToXmlNode(IDOMNode* ANodePere) const;
    // Reads the current values from the node's children, then Valider.
    void FromXMLNode(IDOMNode* ANode);

    // --- Properties ------------------------------------------------------------
    const String& NomOptions() const { return FNomOptions; }
    void SetNomOptions(StringView ANom) { FNomOptions = String(ANom); }
    RefPtr<IOptionSaisiesDiverses> OptionSaisiesDiverses() const { return FOptionSaisiesDiverses; }
    void SetOptionSaisiesDiverses(RefPtr<IOptionSaisiesDiverses> A) {
        FOptionSaisiesDiverses = std::move(A);
    }
    const TProprietes& ValeurOptions() const { return *FValeurOptions; }
    TProprietes& ValeurOptions() { return *FValeurOptions; }
    const TProprietes& ValeursParDefaut() const { return *FValeursParDefaut; }
    // The information entry of a bound path; nullptr when nothing bound it.
    const TAutreInfo* AutreInfo(StringView APath) const;

    // --- Declared sets, loaded at start-up -------------------------------------
    // Appends the class to the process-wide list of declared options classes
    // (once per class).
    template <class C>
    static void Declarer() {
        DeclarerClasse(+[]() -> std::unique_ptr<TOptionsWrapper> { return std::make_unique<C>(); });
    }
    static void DeclarerClasse(TypeClasseOptionsWrapper AClasse);
    static std::int32_t NbClassesDeclarees();
    // For each declared class in order: an instance reads its set's file
    // (FromFile with an empty name). Then the list is emptied.
    static void ChargerOptionsDeclarees();

protected:
    // Marks the option bound last (by its path) as a security or test
    // option, or as a secret.
    void MarquerOption(StringView APathProp, bool ASensible, bool ASecret);

    String FNomOptions;

private:
    struct TEntreeInfo {
        String Path;
        std::unique_ptr<TAutreInfo> Info;
    };

    TAutreInfo& AjouterInfo(StringView APathProp, StringView ADescr);
    // The information of a leaf; the list's out-of-range error when none.
    const TAutreInfo& InfoDePath(const String& APath) const;
    void RemplirEnumeration(TAutreInfo& AInfo, PTypeInfo AType);
    // Gives the security and test options of ALu the values of AActuel.
    void NeutraliserOptionsSensibles(TProprietes& ALu, const TProprietes& AActuel) const;

    std::unique_ptr<TProprietes> FValeurOptions;
    std::unique_ptr<TProprietes> FValeursParDefaut;
    std::vector<TEntreeInfo> FAutresInfos;
    RefPtr<IOptionSaisiesDiverses> FOptionSaisiesDiverses;
};

// The dynamic options exchanged with an administered server.
namespace ServiceASOptionsDynamiquesServeur {
// A document "root" with one "optionsdyn" element per registry, in order,
// named by its set ("nom"), holding its current values after Initialiser
// (AInitialiser) or Valider; the document's text as the DOM gives it.
String FluxXMLOptions(const std::vector<TOptionsWrapper*>& AOptions, bool AInitialiser);
}  // namespace ServiceASOptionsDynamiquesServeur

}  // namespace vx
