/*
 * Moves option values between bound variables, a current-values tree and a defaults tree, and from
 * there to text, XML and files. The derived class's BindOptions is the hinge: run in one mode it
 * fills the trees and the per-path information, run in the other it writes the current tree back
 * into the variables. Initialiser therefore has to come before the numbered access, the trace or a
 * save, and an edit reaches the variables only at the next Valider. FromFile chains both passes
 * around a tree read aside, so that it can go back to the earlier values. The declared classes sit
 * in one process-wide list, which the start-up load consumes.
 */
#include "serialisation/options/OptionsWrapper.h"

#include <algorithm>
#include <utility>

#include "foundation/assertions/AfficheurBoitesMessages.h"
#include "foundation/paths/VXDirectory.h"
#include "foundation/streams/FileStream.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "foundation/text/TexteReel.h"
#include "foundation/text/Utf.h"
#include "foundation/time/FormatDateHeure.h"
#include "platform/systemefichiers/SystemeFichiers.h"
#include "serialisation/methodes/EncodageSetOf.h"
#include "serialisation/options/EnvironnementOptions.h"
#include "serialisation/xml/SauvegardeurXML.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx {

namespace {

using TTP = TypeTypeProp;

// A function-local static is built at its first use, so a class can be declared from another
// file's static initialiser whatever the order in which files are initialised.
std::vector<TypeClasseOptionsWrapper>& ClassesDeclarees() {
    static std::vector<TypeClasseOptionsWrapper> classes;
    return classes;
}

// A folder, or another entry that is not a plain file, counts as missing even when it bears the
// name.
bool FichierExiste(const String& AFichier) {
    plateforme::InfosEntree infos;
    return plateforme::LireInfos(Utf16VersUtf8(AFichier), true, infos) &&
           infos.Genre == plateforme::GenreEntree::Fichier;
}

bool SupprimerFichier(const String& AFichier) {
    return plateforme::SupprimerFichier(Utf16VersUtf8(AFichier));
}

// Keeps the final slash: "/a/b/x.xml" gives "/a/b/". A name without a slash gives an empty text.
String DossierDe(const String& AFichier) {
    const auto p = AFichier.find_last_of(u'/');
    return p == String::npos ? String() : AFichier.substr(0, p + 1);
}

Octets LireFichierEntier(const String& AFichier) {
    // Shared for reading; a writer at work keeps us out.
    TFileStream flux(AFichier, fmOpenRead | fmShareDenyWrite);
    Octets octets(static_cast<std::size_t>(flux.GetSize()));
    // An empty file gives an empty buffer and no read is attempted, as data() of an empty buffer
    // may be null.
    if (!octets.empty()) flux.ReadBuffer(octets.data(), static_cast<std::int64_t>(octets.size()));
    return octets;
}

// The type name shown for an option that has no enumeration or set name of its own; GetStrType
// falls back on it. With no default case, a compiler that checks switches can point out a kind
// added to the enumeration and forgotten here.
String NomKind(TTP AType) {
    switch (AType) {
        case TTP::tvInteger:
            return u"Integer";
        case TTP::tvCardinal:
            return u"Cardinal";
        case TTP::tvInt64:
            return u"Int64";
        case TTP::tvDouble:
            return u"Double";
        case TTP::tvString:
            return u"STRING";
        case TTP::tvBoolean:
            return u"Boolean";
        case TTP::tvProprietes:
            return u"Proprietes";
        case TTP::tvSet:
            return u"Set";
        case TTP::tvBlob:
            return u"Blob";
        case TTP::tvTDateTime:
            return u"TDateTime";
    }
    return String();
}

// Eight members to a byte, lowest bit first: element 10 is bit 2 of byte 1. AElement must be
// within 0 to 255.
bool EstMembre(const TypeByteSet& ASet, int AElement) {
    return (ASet[static_cast<std::size_t>(AElement / 8)] >> (AElement % 8)) & 1;
}

// The text of a value; AInfo gives the names of enumerations and sets
// (nullptr: none).
String TexteValeur(const TypeValeurProp& V, const TAutreInfo* AInfo) {
    // Without information both are zero, so the cases below treat the value as having no names and
    // show plain numbers.
    const std::int32_t nbNoms = AInfo ? AInfo->ListeEnum.Count() : 0;
    const std::int32_t minEnum = AInfo ? AInfo->MinEnum : 0;
    switch (V.TypeProp) {
        case TTP::tvInteger: {
            const std::int64_t n = static_cast<std::int64_t>(V.VInteger) - minEnum;
            // The names start at the lowest ordinal, not at zero: with MinEnum 1, the value 2
            // gives index 1, the second name. A plain integer option has an empty list and goes on
            // to its number.
            if (nbNoms > 0 && n >= 0 && n < nbNoms)
                return AInfo->ListeEnum[static_cast<std::int32_t>(n)];
            return IntToStr(n);
        }
        case TTP::tvCardinal:
            return IntToStr(static_cast<std::int64_t>(V.VCardinal));
        case TTP::tvInt64:
            return IntToStr(V.VInt64);
        case TTP::tvDouble:
            return FloatToStr(V.VDouble);
        case TTP::tvTDateTime:
            return FormaterDateHeure(u"ddddd", V.VTDateTime);
        case TTP::tvString:
            return V.VersString();
        case TTP::tvBoolean:
            return V.VBoolean ? u"TRUE" : u"FALSE";
        case TTP::tvProprietes:
            // A nested tree is not expanded; its place is merely marked.
            return u"...";
        case TTP::tvBlob:
            return u"Blob";
        case TTP::tvSet: {
            // With no names to show, the set is copied into the form the encoder takes and shown
            // as its encoded text.
            if (nbNoms == 0) {
                String texte;
                TypeSetOfByte s;
                std::copy(V.VSet.begin(), V.VSet.end(), s.Octets());
                TEncodageSetOf::EncoderSetOfEnCHaine(texte, s);
                return texte;
            }
            String texte = u"[";
            bool premier = true;
            // Walks the ordinals upward, so the text follows the order of the type: with names A,
            // B, C from ordinal 0, the set holding 0 and 2 gives "[A, C]". An empty set gives
            // "[]".
            for (int i = 0; i < 256; ++i) {
                if (!EstMembre(V.VSet, i)) continue;
                if (!premier) texte += u", ";
                premier = false;
                const std::int64_t n = static_cast<std::int64_t>(i) - minEnum;
                // A member outside the named range is still listed, by its own ordinal, so that
                // nothing in the set goes unseen.
                texte += n >= 0 && n < nbNoms ? AInfo->ListeEnum[static_cast<std::int32_t>(n)]
                                              : IntToStr(i);
            }
            return texte + u"]";
        }
    }
    return String();
}

}  // namespace

// --- Life ------------------------------------------------------------------------

TOptionsWrapper::TOptionsWrapper()
    : FValeurOptions(std::make_unique<TProprietes>()),
      FValeursParDefaut(std::make_unique<TProprietes>()) {}

TOptionsWrapper::~TOptionsWrapper() = default;

// Destroys the information entries too: a pointer obtained from AutreInfo must not be kept across
// this call, nor across Initialiser, which goes through it.
void TOptionsWrapper::Vider() {
    FValeurOptions->Vider();
    FValeursParDefaut->Vider();
    FAutresInfos.clear();
}

// The trees must be emptied first, because binding a path that is already there is an error. Edits
// not yet applied by Valider are lost here, since the variables are read afresh.
void TOptionsWrapper::Initialiser() {
    Vider();
    BindOptions(mlInitWrapper);
}

// The trees and the information stay as they are; only the variables change. If a value does not
// fit, the exception leaves the variables bound earlier in the pass already written.
void TOptionsWrapper::Valider() {
    BindOptions(mlValidWrapper);
}

// --- Binding ---------------------------------------------------------------------

TAutreInfo& TOptionsWrapper::AjouterInfo(StringView APathProp, StringView ADescr) {
    // The entry is allocated on its own, so the returned reference stays good when the vector
    // grows and moves its elements. It is taken before the pointer is moved into the list.
    auto info = std::make_unique<TAutreInfo>();
    info->Description = String(ADescr);
    TAutreInfo& r = *info;
    FAutresInfos.push_back({String(APathProp), std::move(info)});
    return r;
}

namespace {
template <class T>
void Lier2(TProprietes& ACourant, TProprietes& ADefaut, StringView APath, T& AVal, T& AValDef,
           TypeModeLiaison AMode) {
    // The defaults tree takes part in the filling pass only. On the way back AValDef is not
    // touched, so a default cannot be altered by an edit or by a file.
    if (AMode == mlInitWrapper) {
        ACourant.Lier(APath, AVal, TProprietes::sEcrire);
        ADefaut.Lier(APath, AValDef, TProprietes::sEcrire);
    } else {
        ACourant.Lier(APath, AVal, TProprietes::sLire);
    }
}
}  // namespace

// The information is recorded in the filling pass only; recording it in Valider too would add a
// second entry for each path at every call.
#define VX_BIND_SIMPLE(TYPE)                                                                       \
    void TOptionsWrapper::Bind(StringView APathProp, TYPE& AVal, TYPE& AValDef, StringView ADescr, \
                               TypeModeLiaison AMode) {                                            \
        Lier2(*FValeurOptions, *FValeursParDefaut, APathProp, AVal, AValDef, AMode);               \
        if (AMode == mlInitWrapper) AjouterInfo(APathProp, ADescr);                                \
    }
VX_BIND_SIMPLE(std::int32_t)
VX_BIND_SIMPLE(std::uint32_t)
VX_BIND_SIMPLE(std::int64_t)
VX_BIND_SIMPLE(double)
VX_BIND_SIMPLE(String)
VX_BIND_SIMPLE(bool)
#undef VX_BIND_SIMPLE

void TOptionsWrapper::BindTDateTime(StringView APathProp, TDateTime& AVal, TDateTime& AValDef,
                                    StringView ADescr, TypeModeLiaison AMode) {
    if (AMode == mlInitWrapper) {
        FValeurOptions->LierTDateTime(APathProp, AVal, TProprietes::sEcrire);
        FValeursParDefaut->LierTDateTime(APathProp, AValDef, TProprietes::sEcrire);
        AjouterInfo(APathProp, ADescr);
    } else {
        FValeurOptions->LierTDateTime(APathProp, AVal, TProprietes::sLire);
    }
}

// Fills the names that TexteValeur and the value editor index by ordinal minus MinEnum. A type
// running from 1 to 3 gives MinEnum 1 and three names at indexes 0 to 2.
void TOptionsWrapper::RemplirEnumeration(TAutreInfo& AInfo, PTypeInfo AType) {
    AInfo.StrDuType = AType->Nom;
    // For a set, the names are those of its elements, while StrDuType keeps the name of the set
    // itself. When the element type is not known, only that type name is recorded and the members
    // are shown in encoded form.
    PTypeInfo e = AType->Kind == tkSet ? TypeElementsEnsemble(AType) : AType;
    if (!e) return;
    AInfo.MinEnum = static_cast<std::int32_t>(e->MinValue);
    // Both bounds are included, and each ordinal appends exactly one entry even when it has no
    // name; skipping one would shift the names after it.
    for (std::int64_t o = e->MinValue; o <= e->MaxValue; ++o) {
        String nom = NomValeurEnumeration(e, o);
        // An integer subrange has no value names: its values are their numbers.
        AInfo.ListeEnum.Append(nom.empty() ? IntToStr(o) : nom);
    }
}

void TOptionsWrapper::BindEnum(StringView APathProp, std::uint8_t& AVal, std::uint8_t& AValDef,
                               PTypeInfo ATypeInfoEnum, StringView ADescr, TypeModeLiaison AMode) {
    if (AMode == mlInitWrapper) {
        FValeurOptions->LierEnum(APathProp, AVal, TProprietes::sEcrire);
        FValeursParDefaut->LierEnum(APathProp, AValDef, TProprietes::sEcrire);
        TAutreInfo& info = AjouterInfo(APathProp, ADescr);
        // Without type information the option still works, but an editor sees it as "Integer" with
        // its bare number.
        if (ATypeInfoEnum) RemplirEnumeration(info, ATypeInfoEnum);
    } else {
        FValeurOptions->LierEnum(APathProp, AVal, TProprietes::sLire);
    }
}

void TOptionsWrapper::BindSet(StringView APathProp, void* AVal, void* AValDef, std::int32_t ATaille,
                              PTypeInfo ATypeInfoSetof, StringView ADescr, TypeModeLiaison AMode) {
    if (AMode == mlInitWrapper) {
        FValeurOptions->LierSet(APathProp, AVal, ATaille, TProprietes::sEcrire);
        FValeursParDefaut->LierSet(APathProp, AValDef, ATaille, TProprietes::sEcrire);
        TAutreInfo& info = AjouterInfo(APathProp, ADescr);
        if (ATypeInfoSetof) RemplirEnumeration(info, ATypeInfoSetof);
    } else {
        FValeurOptions->LierSet(APathProp, AVal, ATaille, TProprietes::sLire);
    }
}

void TOptionsWrapper::BindSet(StringView APathProp, void* AVal, void* AValDef, std::int32_t ATaille,
                              StringView ADescr, TypeModeLiaison AMode) {
    // With a null type the list of names stays empty, so GetStrType answers "Set" and TexteValeur
    // uses the encoded text.
    BindSet(APathProp, AVal, AValDef, ATaille, nullptr, ADescr, AMode);
}

void TOptionsWrapper::AddSubTree(StringView ANomClef) {
    // The two trees are looked at separately, and each gets a nested tree of its own. A value
    // already at the path is kept, whatever its kind.
    for (TProprietes* arbre : {FValeurOptions.get(), FValeursParDefaut.get()}) {
        TypeValeurProp v;
        if (!arbre->ChercherValeur(ANomClef, v))
            arbre->Ajouter(ANomClef,
                           TypeValeurProp::DepuisProprietes(std::make_shared<TProprietes>()));
    }
}

// Searches from the end, where the option just bound is found at once. Both marks are overwritten,
// so an option that is both sensitive and secret needs a single call with both set to true. A path
// that nothing bound is ignored.
void TOptionsWrapper::MarquerOption(StringView APathProp, bool ASensible, bool ASecret) {
    for (auto it = FAutresInfos.rbegin(); it != FAutresInfos.rend(); ++it) {
        if (it->Path == APathProp) {
            it->Info->Sensible = ASensible;
            it->Info->Secret = ASecret;
            return;
        }
    }
}

const TAutreInfo* TOptionsWrapper::AutreInfo(StringView APath) const {
    for (const auto& e : FAutresInfos)
        if (e.Path == APath) return e.Info.get();
    return nullptr;
}

// For callers that cannot go on without the information. The -1 in the error is the usual "not
// found" index, not the option's number.
const TAutreInfo& TOptionsWrapper::InfoDePath(const String& APath) const {
    const TAutreInfo* info = AutreInfo(APath);
    if (!info) throw EListError(OptionsWrapper_RS_IndexListeHorsLimites_D, {-1});
    return *info;
}

// --- Numbered options ------------------------------------------------------------

std::int32_t TOptionsWrapper::NbOptions() const {
    std::int32_t n = 0;
    auto e = FValeurOptions->GetEnumerator();
    while (e.MoveNext()) ++n;
    return n;
}

// The outputs are reset first, so a number out of range leaves nothing from an earlier call in
// them. The tree is walked from its start at each call: listing options 0 to 3 one by one takes 1
// + 2 + 3 + 4 = 10 steps. Numbers hold only until leaves are added, removed or replaced by a load.
void TOptionsWrapper::LireOptionNumero(std::int32_t ANumero, String& APath,
                                       TypeValeurProp& AValeur) const {
    APath.clear();
    AValeur = TypeValeurProp();
    if (ANumero < 0) return;
    auto e = FValeurOptions->GetEnumerator();
    for (std::int32_t i = 0; e.MoveNext(); ++i) {
        if (i == ANumero) {
            auto c = e.Current();
            APath = std::move(c.PathProp);
            AValeur = std::move(c.ValeurProp);
            return;
        }
    }
}

String TOptionsWrapper::GetStrIdentifiant(std::int32_t ANumero) const {
    String path;
    TypeValeurProp v;
    LireOptionNumero(ANumero, path, v);
    return path;
}

String TOptionsWrapper::GetStrDescription(std::int32_t ANumero) const {
    return InfoDePath(GetStrIdentifiant(ANumero)).Description;
}

String TOptionsWrapper::GetStrType(std::int32_t ANumero) const {
    String path;
    TypeValeurProp v;
    LireOptionNumero(ANumero, path, v);
    const TAutreInfo& info = InfoDePath(path);
    // The recorded enumeration or set name wins, as the stored kind alone would show an
    // enumeration as "Integer".
    if (!info.StrDuType.empty()) return info.StrDuType;
    return NomKind(v.TypeProp);
}

String TOptionsWrapper::GetStrValeur(std::int32_t ANumero) const {
    String path;
    TypeValeurProp v;
    LireOptionNumero(ANumero, path, v);
    return TexteValeur(v, &InfoDePath(path));
}

bool TOptionsWrapper::GetEstValeurParDefaut(std::int32_t ANumero) const {
    String path;
    TypeValeurProp v;
    LireOptionNumero(ANumero, path, v);
    return v == FValeursParDefaut->GetAvecException(path);
}

bool TOptionsWrapper::AffecterValeurParDefautAOptionNumero(std::int32_t ANumero) {
    const String path = GetStrIdentifiant(ANumero);
    // Changes the current tree only; the bound variable follows at the next Valider.
    FValeurOptions->Affecter(path, FValeursParDefaut->GetAvecException(path));
    return true;
}

bool TOptionsWrapper::EditerOptionNumero(std::int32_t ANumero, TObject* AParent) {
    String path;
    TypeValeurProp v;
    LireOptionNumero(ANumero, path, v);
    // Handled before the information and the editing service are looked up, so a Boolean can be
    // toggled with neither of them.
    if (v.TypeProp == TTP::tvBoolean) {
        FValeurOptions->Affecter(path, TypeValeurProp::DepuisBoolean(!v.VBoolean));
        return true;
    }
    const TAutreInfo& info = InfoDePath(path);
    if (!FOptionSaisiesDiverses) throw Exception(OptionsWrapper_RS_SaisieIndisponible_S, {path});
    const String caption = Format(ChargerChaineRessource(OptionsWrapper_RS_Modification_SS),
                                  {path, GetStrType(ANumero)});
    // The editor works on the local copy v, which is stored only when the user accepts. A
    // cancelled entry leaves the tree as it was, and the method still returns true.
    if (FOptionSaisiesDiverses->SaisirValeur(v, caption, AParent, info.ListeEnum, info.MinEnum))
        FValeurOptions->Affecter(path, v);
    return true;
}

String TOptionsWrapper::TexteTrace() const {
    String texte;
    auto e = FValeurOptions->GetEnumerator();
    while (e.MoveNext()) {
        const auto c = e.Current();
        TypeValeurProp defaut;
        // A leaf with no default is not skipped: it is listed like one that differs.
        if (FValeursParDefaut->ChercherValeur(c.PathProp, defaut) && defaut == c.ValeurProp)
            continue;
        // AutreInfo is used rather than InfoDePath, so that a leaf nothing bound does not
        // interrupt the trace with an error.
        const TAutreInfo* info = AutreInfo(c.PathProp);
        texte += c.PathProp + u"=" +
                 (info && info->Secret ? String(u"***") : TexteValeur(c.ValeurProp, info));
        texte += u"\r\n";
    }
    return texte;
}

// --- Files and XML ---------------------------------------------------------------

String TOptionsWrapper::FichierSauvegarde() const {
    // DossierOptions ends with a slash, so the parts are simply joined: "/srv/opt/" and a set
    // named "Reseau" give "/srv/opt/Reseau.xml".
    return EnvironnementOptions::DossierOptions() + FNomOptions + u".xml";
}

// Needs a registry just initialised: the marks come from the binding pass, and AActuel must hold
// the values of the variables. If a file says TRUE for a sensitive option whose variable is FALSE,
// ALu ends up with FALSE, and Valider then writes back what was already there.
void TOptionsWrapper::NeutraliserOptionsSensibles(TProprietes& ALu,
                                                  const TProprietes& AActuel) const {
    for (const auto& e : FAutresInfos) {
        if (!e.Info->Sensible) continue;
        TypeValeurProp lu, actuel;
        bool present = false;
        try {
            present = ALu.ChercherValeur(e.Path, lu);
        } catch (const EExceptionPropriete&) {
            present = true;  // a path through a plain value: replaced below
        }
        // A path absent from the file needs nothing, since Valider leaves the variable of an
        // absent path unchanged.
        if (!present || !AActuel.ChercherValeur(e.Path, actuel)) continue;
        try {
            ALu.Affecter(e.Path, actuel);
        } catch (const EExceptionPropriete&) {
            // The file's tree cannot hold the path: Valider refuses the file.
        }
    }
}

bool TOptionsWrapper::FromFile(StringView ANom) {
    const bool fichierDuJeu = ANom.empty();
    const String fichier = fichierDuJeu ? FichierSauvegarde() : String(ANom);
    if (!FichierExiste(fichier)) return false;
    // The set's own file changes what the program does at start-up: only
    // administrators may have put it there.
    if (fichierDuJeu && !EnvironnementOptions::EmplacementReserveAdministrateurs(fichier))
        return false;

    // The question is put only when the program was started without parameters; any answer but Yes
    // gives up before the file is opened.
    if (!EnvironnementOptions::ProgrammeAvecParametres()) {
        const String question =
            Format(ChargerChaineRessource(OptionsWrapper_RS_LireFichierRelease_S), {ClassName()});
        if (AfficheurBoitesMessages()->Afficher(String(), question, MB_YESNO | MB_ICONSTOP,
                                                TypeNomsBoutons{}) != IDYES)
            return false;
    }

    auto document = CreerDocumentDOM();
    // Only a document error deletes the file. An exception of another type passes to the caller
    // and the file stays.
    try {
        document->Load(LireFichierEntier(fichier));
    } catch (const EDOMError&) {
        SupprimerFichier(fichier);
        return false;
    }

    // Read aside: a reading error leaves the current values as they were.
    auto lu = std::make_unique<TProprietes>();
    // Comes before Initialiser, so a failure here leaves the registry's own trees untouched as
    // well as the variables.
    TSauvegardeurXML::LireXML(*lu, document->GetDocumentElement().get());

    // The variables as they are now, to put back if the file does not fit.
    Initialiser();
    // Has to stand between Initialiser, which supplies the marks and the current values, and
    // Valider, which would carry the file's values into the variables.
    if (!EnvironnementOptions::OptionsSensiblesAutorisees())
        NeutraliserOptionsSensibles(*lu, *FValeurOptions);
    // From here the current tree is the file's own. After a success, an option absent from the
    // file keeps its variable but has no leaf, and so no number, until the next Initialiser.
    auto avant = std::exchange(FValeurOptions, std::move(lu));
    try {
        Valider();
    } catch (const EExceptionPropriete&) {
        // Valider may have stopped half-way with some variables already changed. The earlier tree
        // must be back in place before the second Valider, which then overwrites them with the
        // values they had.
        FValeurOptions = std::move(avant);
        Valider();
        SupprimerFichier(fichier);
        return false;
    }
    return true;
}

// Writes the current tree, not the variables: edits are saved even if Valider has not run, and a
// change made directly to a variable is not saved until Initialiser has read it.
bool TOptionsWrapper::ToFile() const {
    const String fichier = FichierSauvegarde();
    try {
        auto document = TXMLUtils::NouveauDocumentAvecRacine(u"Options");
        TSauvegardeurXML::EcrireXML(FValeurOptions.get(), document->GetDocumentElement().get());
        // The folder has to exist before the document is saved into it.
        if (!TDirectory::CreateDirectory(DossierDe(fichier))) return false;
        TXMLUtils::SauverDocument(document.get(), fichier);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

bool TOptionsWrapper::DeleteFile() const {
    return SupprimerFichier(FichierSauvegarde());
}

void TOptionsWrapper::ToXmlNode(IDOMNode* ANodePere) const {
    TSauvegardeurXML::EcrireXML(FValeurOptions.get(), ANodePere);
}

// Reads straight into the current tree, without the aside copy that FromFile uses, so an exception
// reaches the caller with no return to the earlier values.
void TOptionsWrapper::FromXMLNode(IDOMNode* ANode) {
    TSauvegardeurXML::LireXML(*FValeurOptions, ANode);
    Valider();
}

// --- Declared sets ---------------------------------------------------------------

void TOptionsWrapper::DeclarerClasse(TypeClasseOptionsWrapper AClasse) {
    // Classes are told apart by their creating function. Declarer makes one such function per
    // class, so declaring a class twice keeps a single entry, at its first place.
    auto& classes = ClassesDeclarees();
    if (std::find(classes.begin(), classes.end(), AClasse) == classes.end())
        classes.push_back(AClasse);
}

std::int32_t TOptionsWrapper::NbClassesDeclarees() {
    return static_cast<std::int32_t>(ClassesDeclarees().size());
}

void TOptionsWrapper::ChargerOptionsDeclarees() {
    // Taken first: a set declared while loading waits for the next call.
    auto classes = std::move(ClassesDeclarees());
    ClassesDeclarees().clear();
    // The list is already empty at this point, so an exception from one set ends the loop and the
    // sets after it are not taken up by a later call.
    for (TypeClasseOptionsWrapper creer : classes) {
        std::unique_ptr<TOptionsWrapper> options = creer();
        // The result is not used: a set without a file simply keeps its values. The registry is
        // destroyed at the end of each turn, and what lasts is what Valider wrote into the bound
        // variables.
        options->FromFile(String());
    }
}

// --- Dynamic options -------------------------------------------------------------

String ServiceASOptionsDynamiquesServeur::FluxXMLOptions(
    const std::vector<TOptionsWrapper*>& AOptions, bool AInitialiser) {
    auto document = CreerDocumentDOM();
    auto racine = document->CreateElement(u"root");
    document->AppendChild(racine.get());
    // The pointers are borrowed and used unchecked, so none may be null. An empty list gives a
    // document with just its root.
    for (TOptionsWrapper* options : AOptions) {
        auto element = TXMLUtils::AjouterNoeudFils(racine.get(), u"optionsdyn");
        element->SetAttribute(u"nom", options->NomOptions());
        // The two branches go in opposite directions. Initialiser reads the variables and drops
        // pending edits; Valider applies pending edits to the variables. Either way the tree and
        // the variables agree before the tree is written out.
        if (AInitialiser)
            options->Initialiser();
        else
            options->Valider();
        options->ToXmlNode(element.get());
    }
    return document->GetXml();
}

}  // namespace vx
