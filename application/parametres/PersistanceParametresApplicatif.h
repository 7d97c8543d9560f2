#pragma once
// TPersistanceParametresApplicatif: one settings file, read at creation,
// written on request, shared safely with the product's other programs.
//
// Every read and write holds the file's machine-wide mutex, "Global\" and
// the MD5 digest (32 upper-case hexadecimal digits) of the UTF-8 bytes of
// its full path in lower case: programs naming the file with other letter
// cases meet on the same mutex. The wait is bounded (kDelaiVerrouMs): a
// program that holds the mutex forever cannot freeze the others; a read
// that cannot have it raises naming the file (and, when its lock file could
// not be made or opened, that file and the system's reason), a write
// answers False.
//
// Writing replaces the file whole (platform/fichiers/EcritureAtomique.h):
// a reader, or a crash at any moment, finds the old document or the new.
//
// A file that cannot be parsed, or whose root is not ROOT, is moved aside
// as "<name>.corrompu.<ext>" with the error's text in "<that>.txt", and an
// empty document is used. A file that cannot be opened (held by another
// program past five attempts, or refused) is not corrupted: reading raises
// naming the file, and the file stays where it is.
//
// Used on the main thread; the change watcher's thread only raises a flag
// consumed by the main loop's idle pass.

#include <optional>

#include "application/parametres/I_PersistanceParametresApplicatif.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/surveillance/SurveillantModificationFichier.h"
#include "platform/synchronisation/MutexNomme.h"

namespace vx {

VX_RESOURCESTRING(PersistanceParametresApplicatif_RS_ErreurLecture, u"Erreur lecture fichier XML");
VX_RESOURCESTRING(PersistanceParametresApplicatif_RS_RootInvalide, u"root invalide");
VX_RESOURCESTRING(PersistanceParametresApplicatif_RS_FichierVerrouille_S,
                  u"Le fichier de paramètres \"%s\" est utilisé par un autre programme. Fermez "
                  u"les programmes qui s'en servent puis recommencez.");
VX_RESOURCESTRING(PersistanceParametresApplicatif_RS_VerrouImpossible_SSS,
                  u"Le fichier de paramètres \"%s\" ne peut pas être verrouillé : son fichier de "
                  u"verrou \"%s\" n'a pas pu être créé ni ouvert. %s");
VX_RESOURCESTRING(PersistanceParametresApplicatif_RS_FichierIllisible_SS,
                  u"Le fichier de paramètres \"%s\" ne peut pas être lu : %s");
VX_RESOURCESTRING(PersistanceParametresApplicatif_RS_SauvegardeImpossible_SS,
                  u"La copie de sauvegarde \"%s\" n'a pas pu être faite (%s) : le fichier de "
                  u"paramètres n'a pas été réinitialisé.");
VX_RESOURCESTRING(PersistanceParametresApplicatif_RS_CopieImpossible_SS,
                  u"La copie de sauvegarde \"%s\" n'a pas pu être faite (%s).");
VX_RESOURCESTRING(PersistanceParametresApplicatif_RS_InformationAbsente,
                  u"L'identité de l'application n'est pas enregistrée.");

// The switch that adds a suffix to the application's settings file name.
inline constexpr const char16_t* kSwitchSuffixeFichierApplication = u"ForcerSuffixeXFCGApp";

// The file could not be read (held by another program, or refused), or a
// backup could not be made: nothing was moved or overwritten.
class EPersistanceParametres : public Exception {
public:
    using Exception::Exception;
};

// Why AMutex, guarding AFichier, was not taken, to be called just after the
// attempt: held by another program past the wait, or its lock file not to
// be had (the path and the system's reason).
EPersistanceParametres ExceptionVerrouIndisponible(StringView AFichier,
                                                   const plateforme::MutexNomme& AMutex);

// "Global\" + upper-case MD5 of the lower-cased path's UTF-8 bytes.
String NomMutexFichierParametres(StringView AFichier);
// config.xcfg -> config.corrompu.xcfg (".corrompu" appended to a name
// without extension).
String NomFichierCorrompu(StringView AFichier);

class TPersistanceParametresApplicatif
    : public Implements<TObjetInterfacable, IPersistanceParametresApplicatifPartages> {
public:
    // How long a read or write waits for the file's mutex.
    static constexpr std::uint32_t kDelaiVerrouMs = 30000;

    // AFichier: a full file name; a folder (ending with "/") for the
    // executable's name with ".xcfg" in it; empty for the executable's
    // path with ".xcfg". AVersion: the text written into ROOT, by default
    // the version of the identity registered in the extensions dictionary.
    static RefPtr<TPersistanceParametresApplicatif> CreateFichier(
        StringView AFichier, IModelePersistanceParametresApplicatif* AModele,
        std::optional<String> AVersion = std::nullopt);
    // "config.xcfg" in the folder of that level (base 0, made with the
    // country sub-folder), listed under the level.
    static RefPtr<TPersistanceParametresApplicatif> CreateDansDossier(
        IDossierSpecial* ADossiers, TypeNiveauDossierSpecial ANiveau, StringView ASousDossier,
        IModelePersistanceParametresApplicatif* AModele,
        std::optional<String> AVersion = std::nullopt);
    // "<executable>[_<suffix>].xcfg" in the application's folder, listed
    // under NDS_Application. The suffix (switch ForcerSuffixeXFCGApp) must
    // be a plain name.
    static RefPtr<TPersistanceParametresApplicatif> CreatePourApplication(
        IDossierSpecial* ADossiers, IModelePersistanceParametresApplicatif* AModele,
        std::optional<String> AVersion = std::nullopt);

    ~TPersistanceParametresApplicatif() override;

    RefPtr<IDOMDocument> GetDocument() override { return FDocument; }
    TypeVersion GetVersion() override;
    bool GetCorrompu() override { return FCorrompu; }
    bool EcrireFichier() override;
    void LireFichier() override;
    RefPtr<IDOMElement> GetNodeRoot() override;
    bool AtteindreNoeud(const String& aNom, RefPtr<IDOMNode>& aNoeud, bool& aModele,
                        std::int32_t& aVersion) override;
    RefPtr<IDOMNode> AjouterNoeud(const String& aNom, std::int32_t aVersion,
                                  bool aRecreer) override;
    // With AConserverAncienFichier, a dated copy is made first (as
    // ConserverCopieDatee); a copy that fails raises and leaves the file as
    // it was.
    void ReInitialiserDocument(bool AConserverAncienFichier) override;
    // "<name>_yyyy_mm_dd_hh_nn.<ext>"; when that name holds other bytes,
    // "<name>_yyyy_mm_dd_hh_nn_ss.<ext>", then "..._ss_2.<ext>" and on: a
    // copy is never overwritten, and one holding the same bytes is reused.
    // The copy has the file's permission bits. A copy that fails raises
    // EPersistanceParametres.
    String ConserverCopieDatee() override;
    void EffacerCorruption() override;
    // A content that parses but that its reader refuses: the file is moved
    // aside as an unreadable one is (AMessage in the ".txt") and an empty
    // document used. False, with nothing moved, when the file changed since
    // it was read (the reader is then to try the new content), or when the
    // mutex could not be had.
    bool MettreDeCoteContenuRefuse(const String& AMessage);
    TypeNiveauDossierSpecial GetNiveauDossierSpecial() override { return FNiveau; }
    void ReserverAuProprietaire() override { FReserveAuProprietaire = true; }

    RefPtr<ITraitementModifExternePersistanceApplicatif> GetTraitementModifExterne() override {
        return FTraitement;
    }
    void SetTraitementModifExterne(ITraitementModifExternePersistanceApplicatif* A) override {
        FTraitement = A;
    }
    bool GetAvecServiceVelmontSurveillance() override { return FSurveillant != nullptr; }
    void SetAvecServiceVelmontSurveillance(bool AAvecServiceVelmont) override;
    void VerifierModifExterne() override;

    const String& GetNomFichier() const { return FNomFichier; }

    // Use the Create... makers: they resolve the name and the version.
    TPersistanceParametresApplicatif(String ANomFichier,
                                     IModelePersistanceParametresApplicatif* AModele,
                                     TypeNiveauDossierSpecial ANiveau, String AVersion);

private:
    static RefPtr<TPersistanceParametresApplicatif> Construire(
        String ANomFichier, IModelePersistanceParametresApplicatif* AModele,
        TypeNiveauDossierSpecial ANiveau, std::optional<String> AVersion);
    void NouveauDocument();
    void Charger();
    void MettreDeCote(const String& AMessage);
    // The file's last modification and number; zeros when it is absent.
    struct EtatFichier {
        std::int64_t Date = 0;
        std::uint64_t Inode = 0;
        friend bool operator==(const EtatFichier&, const EtatFichier&) = default;
    };
    bool ModifieDepuis();
    EtatFichier DateFichier() const;
    // "<name>_<date in AFormat>[_<ARang>].<ext>" (the rank from 2).
    String SauvegardeDatee(StringView AFormat, std::uint32_t ARang) const;
    // Makes the existing file owner-only (0600) in place, owner and group
    // kept; False when it is not a plain file or that cannot be done.
    bool RestreindreAuProprietaire() const;
    // The dated copy; a failure raises AMessageEchec with its name and why.
    String CopierDate(const ChaineRessource& AMessageEchec);

    RefPtr<IModelePersistanceParametresApplicatif> FModele;
    TypeNiveauDossierSpecial FNiveau;
    RefPtr<IDOMDocument> FDocument;
    RefPtr<IDOMDocument> FDocumentModele;
    String FNomFichier;
    String FVersion;
    plateforme::MutexNomme FMutex;
    RefPtr<ITraitementModifExternePersistanceApplicatif> FTraitement;
    RefPtr<IServiceVelmontSurveillantModificationFichier> FSurveillant;
    EtatFichier FDateFichier;
    bool FCorrompu = false;
    bool FReserveAuProprietaire = false;
};

}  // namespace vx
