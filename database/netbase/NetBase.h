#pragma once
// TNetBase: the persistent database engine. It binds one table base and the
// data items that wrap its tables to one file (through its file object and
// the formatter list), keeps the base's versions and identifier, the
// registry of its items, a 32-bit set of state bits shared with its tables,
// the peers that may receive its notifications, and announces its life
// cycle to subscribers (TEvenementNetBase through its events manager).
//
// Reading, creating, writing, copying and the emission of commands are
// built on this object by the layers above; here: the object, its state,
// versions, name, identifier, registry, peers, emptying and closing.
//
// The parts the engine calls back (items, file formatters, persistent
// tables) include this header; the object's own code calls them, and so
// stands above them, in database/moteur/NetBase.cpp.
//
// The engine owns its items and the table base outlives them (whoever made
// both frees the engine first). The personalisation (nil for a secondary
// copy) is called at the fixed points of the object's life.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "database/base/BaseXi.h"
#include "database/netbase/ClasseNetBase.h"
#include "database/netbase/ControleurPreEcriture.h"
#include "database/netbase/CopieurFichiersBase.h"
#include "database/netbase/EcouteursOuverture.h"
#include "database/netbase/FichierNetBase.h"
#include "database/netbase/InfosNetBase.h"
#include "foundation/containers/AssociationStringObject.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/interlocuteur/AbonneInterlocuteur.vxd.h"
#include "invocation/multiples/GestionnaireInvocateursMultiples.h"
#include "invocation/routage/IInterlocuteur.h"

namespace vx {

VX_RESOURCESTRING(NetBase_RS_RetrogradationSAV,
                  u"Impossible de rétrograder une base SAV en base Client");

class TCustomNetDonnee;
class TCustomNetTable;
class TLectureEcritureCommandesModifications;
class TDictionnaireConvertisseurs;
class IFournisseurFluxLecture;

// Options of an engine.
inline constexpr std::uint8_t kOptionCopieSecondaire = 0x01;
inline constexpr std::uint8_t kOptionGarderIdentifiantSurMonteeVersion = 0x02;

// The flag of notifications limited to the command targets.
inline constexpr std::int32_t kAutorisationCiblesCommandes = 0x40000;

// Makes a data item for the engine: (engine, table base, table of the
// item's class or nil, work session, table-base cipher). The further
// arguments of the item are the instanciator's own.
using TInstanciateurNetDonnee =
    std::function<TCustomNetDonnee*(TNetBase*, TBaseXi*, TXiClientServeur_*,
                                    const RefPtr<ISessionDeTravail>&, const PChiffreurBase&)>;

class TNetBase : public Implements<TObjetInterfacable, IInfosNetBase, IControleBase> {
    VX_CLASSE_NETBASE(TNetBase, TObjetInterfacable)

public:
    TNetBase(std::int32_t ABaseKind, TBaseXi* ABaseXi, std::uint8_t AOptions,
             RefPtr<IPersonnalisationNetBase> APersonnalisation,
             RefPtr<IInfosApplicationNetBase> AInfosApplication);

    // --- IInfosNetBase -------------------------------------------------------------
    RefPtr<IInfosApplicationNetBase> GetInfosApplication() override { return FInfosApplication; }
    std::uint8_t GetProduitEcrivain() override { return FProduitEcrivain; }
    TypeVersion GetVersionInitiale() override { return FVersionInitiale; }
    TypeVersion GetVersion() override { return FVersion; }
    TypeVersion GetVersionLogiciel() override;
    std::uint32_t GetEtats() override { return FEtats; }
    std::uint8_t GetOptions() override { return FOptions; }
    // A bit already set changes nothing and tells nobody.
    void AjouterEtat(std::uint32_t ABit) override;
    // False, telling nobody, when the bit is not set; else the last table's answer.
    bool RetirerEtat(std::uint32_t ABit) override;
    std::int32_t GetGenreBase() override { return FGenreBase; }
    bool EstEnConversion() override;
    bool GetBitEntete0() override { return (FFlagsEntete & 0x1) != 0; }
    bool GetBitEntete1() override { return (FFlagsEntete & 0x2) != 0; }
    void SetBitEntete0(bool AValeur) override;
    void SetBitEntete1(bool AValeur) override;

    // --- IControleBase ---------------------------------------------------------------
    bool AUnDestinataireCommandes() override { return FADestinataireCommandes; }
    void DefinirDestinatairesCommandes(const RefPtr<IInterface>& ALocal,
                                       const RefPtr<IInterface>& ADiffusion) override;
    bool EmissionCommandesActive() override { return FEmissionCommandesActive; }
    void SetEmissionCommandesActive(bool AValeur, std::int32_t AArgument) override;

    // --- Events ----------------------------------------------------------------------
    TGestionnaireInvocateursMultiples& GestionnaireEvenements() { return *FGestionnaireEvenements; }
    void Annoncer(TypeEvenementNetBase AEvenement);

    // --- State -----------------------------------------------------------------------
    bool EtatPresent(std::uint32_t ABit) const { return ABit < 32 && (FEtats >> ABit) & 1u; }
    bool EstDepuisFluxPartiel() const;
    virtual bool EstChargee() { return EtatPresent(EtatNetBase::Chargee); }
    std::uint32_t GetFlagsEntete() const { return FFlagsEntete; }
    void SetFlagsEntete(std::uint32_t AFlags) { FFlagsEntete = AFlags; }
    // A read with Shift held asks for a debug read (when the base allows it).
    void SetDebugAutorise(bool AValeur) { FDebugAutorise = AValeur; }
    void ControlerLectureDebug();

    // --- Versions --------------------------------------------------------------------
    virtual void SetVersion(const TypeVersion& AVersion, bool AInitiale);
    const TypeVersion& GetVersionEnregistree() const { return FVersionEnregistree; }
    TDictionnaireConvertisseurs* GetConvertisseurs() const { return FConvertisseurs.get(); }
    void LibererConvertisseurs();

    // --- Items -----------------------------------------------------------------------
    // The item made by AInstanciateur when the file version is at least
    // AVersionExistence (registered), else nil; a table without item then
    // numbers its articles through a stand-in delegate.
    TCustomNetDonnee* CreerNetDonnee(const TInstanciateurNetDonnee& AInstanciateur,
                                     TClassXiCS AClasseTable,
                                     std::initializer_list<std::uint32_t> AVersionExistence);
    // Takes ownership.
    void EnregistrerNetDonnee(TCustomNetDonnee* ADonnee);
    TCustomNetDonnee* RechercherNetDonnee(const String& ANom);
    std::int32_t NombreNetDonnees() const { return FRegistre.Nombre(); }
    const std::vector<TCustomNetTable*>& GetTables() const { return FTables; }
    // Maps (name, initial version) to the registry's name.
    using TConvertisseurNom = std::function<String(const String&, const TypeVersion&)>;
    void SetConvertisseurNom(TConvertisseurNom AConvertisseur) {
        FConvertisseurNom = std::move(AConvertisseur);
    }

    // --- Name and identifier --------------------------------------------------------
    // The full path; False (no event) when the file object refuses it.
    bool SetNomBase(const String& ANom, bool AForcer);
    const String& GetNomBase() const { return FNomFichier; }
    String GetIdentifiantBase() const;
    void SetIdentifiantBase(const String& AId);
    void NouvelIdentifiant();

    // --- Peers -----------------------------------------------------------------------
    void SetInterlocuteur(RefPtr<IInterlocuteur> APair);
    void SetInterlocuteurSecondaire(RefPtr<IInterlocuteur> APair);
    const RefPtr<IInterlocuteur>& GetInterlocuteur() const { return FInterlocuteur; }
    const RefPtr<IInterlocuteur>& GetInterlocuteurSecondaire() const {
        return FInterlocuteurSecondaire;
    }
    // While suspended the own peer is bound to the table base.
    void SuspendreInterlocuteurSecondaire();
    void ReprendreInterlocuteurSecondaire();
    // The identifiers of the peer images that notifications limited to the
    // command targets may reach, kept sorted.
    std::vector<TGUID>& CiblesCommandes() { return FCiblesCommandes; }
    bool EstCibleCommandes(const TGUID& AId) const;
    void RetirerCibleCommandes(const TGUID& AId);
    const RefPtr<IAbonneInterlocuteur>& GetFiltreCibles() const { return FFiltreCibles; }

    // --- Life cycle ------------------------------------------------------------------
    void Fermer();
    void VerrouillerMAJ();
    void DeverrouillerMAJ();
    // Raises unless the header says the base is a support copy (bit 0 or 1).
    void ControlerEcritureBaseSAV();

    // --- Collaborators ---------------------------------------------------------------
    TBaseXi* GetBaseXi() const { return FBaseXi; }
    const RefPtr<IFichierNetBase>& GetFichier() const { return FFichier; }
    const RefPtr<IPersonnalisationNetBase>& GetPersonnalisation() const {
        return FPersonnalisation;
    }
    const RefPtr<IListeNetFormatterClass>& GetListeFormatters() const { return FListeFormatters; }
    // The command journal; nil without a formatter list.
    TLectureEcritureCommandesModifications* GetJournalCommandes() const {
        return FJournalCommandes.get();
    }
    const RefPtr<ISessionDeTravail>& GetSession() const { return FSession; }
    const RefPtr<IContexteSerialisation>& GetContexteSerialisation() const {
        return FContexteSerialisation;
    }
    const PChiffreurBase& GetChiffreurBase() const { return FChiffreurBase; }
    std::uint8_t GetProduitFormatter() const { return FProduitFormatter; }
    void SetProduitFormatter(std::uint8_t AProduit) { FProduitFormatter = AProduit; }
    void SetProduitEcrivain(std::uint8_t AProduit) { FProduitEcrivain = AProduit; }
    std::uint8_t GetPaysDistribution() const { return FPaysDistribution; }
    void SetPaysDistribution(std::uint8_t APays) { FPaysDistribution = APays; }
    TypeModeOuvertureFichier GetModeOuvertureCourant() const { return FModeOuvertureCourant; }
    // Told when command emission becomes enabled.
    using TObservateurEcriture = std::function<void(bool, std::int32_t)>;
    void SetObservateurEcriture(TObservateurEcriture AObservateur) {
        FObservateurEcriture = std::move(AObservateur);
    }

    // --- Overridable -----------------------------------------------------------------
    virtual void SetBaseXi(TBaseXi* ABaseXi);
    virtual void ControlerAvantLecture(RefPtr<IResultat>& AResultat) { AResultat = nullptr; }
    virtual void SurFinLecture() {}
    virtual void CreerNetDonnees() { CreerNetDonneesSpecifiques(); }
    virtual void CreerNetDonneesSpecifiques() {}
    virtual void CopierParametresDe(TNetBase* ASource);
    virtual void ControlerCoherence(RefPtr<IResultat>& /*AResultat*/, std::int32_t /*AOccasion*/) {}
    virtual void ApresControleCoherence() {}
    virtual bool GererParametresUtilisateur(bool /*AEcriture*/) { return false; }
    virtual bool AutoriserCommandesSurConversion() { return false; }
    virtual bool AutoriserLecture(bool /*AValeur*/) { return true; }
    virtual std::int32_t ApresLecture(const TypeVersion& /*AVersion*/, bool /*AValeur*/,
                                      IProgression* /*AProgression*/) {
        return 1;
    }
    virtual void SurEchecLecture() {}
    virtual void ViderContenu();
    virtual void ApresFermeture();
    virtual void CreerParametresUtilisateurInitiaux(RefPtr<IResultat>& AResultat) {
        AResultat = nullptr;
    }
    virtual void EcrireParametresUtilisateur(RefPtr<IResultat>& AResultat, IFormatter* AFormateur);
    virtual bool EmissionCommandesBloquee();
    virtual bool EstEnTransaction() { return false; }

    // --- Writing, copying, closing --------------------------------------------------
    // Write options (EcrireBase, EffectuerEcriture): 0x01, 0x10 and 0x20
    // are handed to the file object's write; 0x02 writes a copy (state bit
    // 10: the identifier is written empty); 0x04 keeps the work session
    // open; 0x08 skips the coherence check.
    // AGenreSauvegarde: 0, 1 or 2 (options 0, 0x10, 0x20). APolitiqueParametres:
    // 0 never save the user parameters, 1 when the base handles them, 2 always.
    void Enregistrer(RefPtr<IResultat>& AResultat, std::uint8_t AGenreUtilisateur,
                     std::uint32_t AIdentUtilisateur, std::uint8_t AGenreClient,
                     IProgression* AProgression, std::uint8_t AOptionEcriture,
                     std::uint8_t APolitiqueParametres, std::uint8_t AGenreSauvegarde);
    void EnregistrerFichier(RefPtr<IResultat>& AResultat, IProgression* AProgression,
                            std::uint8_t AOptionEcriture, std::uint8_t AGenreSauvegarde);
    // Raises EExceptionEcritureFichier with every error gathered.
    void EcrireBase(RefPtr<IResultat>& AResultat, IFormatter* AFormateur, std::uint32_t AOptions,
                    std::uint8_t AOptionEcriture, double AValeurEcriture,
                    IProgression* AProgression);
    void EffectuerEcriture(RefPtr<IResultat>& AResultat, IFormatter* AFormateur,
                           std::uint32_t AOptions, std::uint8_t AOptionEcriture,
                           double AValeurEcriture, IProgression* AProgression);
    void EcrireDansFormateur(IFormatter* AFormateur, std::int32_t AOption);
    bool VerifierValiditeFichiersOuverts(std::int32_t AValeur, std::int32_t AOption);
    // Writes a copy under ANom; the base itself is neither written nor
    // renamed. Failures are results, never raised.
    void EnregistrerCopieSous(RefPtr<IResultat>& AResultat, const String& ANom,
                              std::uint8_t AOptionEcriture, bool AAvecParametresUtilisateurs,
                              bool ASupprimerResiduels, double AValeurEcriture);
    virtual bool SupprimerFichiersResiduels();
    void EcrireParametresUtilisateurStockes(const String& ANomBase, std::uint8_t AGenreUtilisateur,
                                            std::uint32_t AIdentUtilisateur,
                                            std::uint8_t AGenreClient, IProgression* AProgression);
    virtual void FermerAvecParametres(bool AEnregistrer, std::uint8_t AGenreUtilisateur,
                                      std::uint32_t AIdentUtilisateur, std::uint8_t AGenreClient,
                                      IProgression* AProgression);
    // The flush guard of a server call: False when already taken.
    virtual bool DebuterFlush();
    // Releases the guard and syncs the journal appended since the last sync.
    virtual bool TerminerFlush();
    // The base file (without AFichier) and, when asked, the per-user files.
    std::vector<String> ListerFichiersBase(const String& ANom, bool AAvecParametresUtilisateurs,
                                           IFichierNetBase* AFichier);
    static void CopierFichiersAnnexes(RefPtr<IResultat>& AResultat, const String& ASource,
                                      const String& ADestination, ICopieurFichiersBase* ACopieur,
                                      const std::vector<String>& AFichiers, bool AEcraser);
    void AjouterControleurPreEcriture(RefPtr<IControleurPreEcriture> AControleur);
    void ExecuterControleursPreEcriture();
    virtual void AvantEcriture(bool /*AVersFormateur*/) {}
    // The base being copied, while this object is its copy.
    TNetBase* GetSourceCopie() const { return FSourceCopie; }

    // --- Opening, creating and reading (database/ouverture/LectureNetBase.cpp) ----
    // Reads the base from its file: detection (raises on a refused file),
    // the open modes tried in order (AModes empty: the personalisation's),
    // the content, the user parameters, the post-read checks.
    void LireBaseDepuisFichiers(RefPtr<IResultat>& AResultat, const String& ANom,
                                std::vector<TypeModeOuvertureFichier> AModes,
                                IProgression* AProgression, std::uint8_t AGenreUtilisateur,
                                std::uint32_t AIdentUtilisateur, std::uint8_t AGenreClient,
                                bool AOptionDeux, IEcouteurModesOuverture* AEcouteurModes,
                                IDemandeRecuperation* ADemandeRecuperation);
    // AOptions bit 0: a whole stream (not a partial one); bit 1: the base
    // is preceded by its length.
    void LireBaseDepuisStream(RefPtr<IResultat>& AResultat, IFormatter* ASource,
                              IFormatter* AFormateurParametres, IProgression* AProgression,
                              std::uint8_t AOptions,
                              const std::function<void(IFormatter*)>& AObservateurSource,
                              const RefPtr<IInterface>& ASourceArticlesInitiaux);
    void InitialiserNouvelleBase(RefPtr<IResultat>& AResultat,
                                 const std::function<void(TNetBase*)>& AObservateur,
                                 bool AAvecEvenements, bool ABit1Entete);
    void ConvertirBaseParFlux(RefPtr<IResultat>& AResultat, const String& ANom,
                              std::vector<TypeModeOuvertureFichier> AModes,
                              IProgression* AProgression, std::uint8_t AGenreUtilisateur,
                              std::uint32_t AIdentUtilisateur, std::uint8_t AGenreClient,
                              bool AOptionDeux, IEcouteurModesOuverture* AEcouteurModes,
                              IDemandeRecuperation* ADemandeRecuperation);
    // Writes a new file for the base in memory and reads it back.
    void CreerBase(RefPtr<IResultat>& AResultat, const String& ANom,
                   std::vector<TypeModeOuvertureFichier> AModes, IProgression* AProgression,
                   IEcouteurModesOuverture* AEcouteurModes, std::uint8_t AGenreUtilisateur,
                   std::uint32_t AIdentUtilisateur, std::uint8_t AGenreClient);
    void CreerNouvelleBase(RefPtr<IResultat>& AResultat, const String& ANom,
                           std::vector<TypeModeOuvertureFichier> AModes,
                           const std::function<void(TNetBase*)>& AObservateur,
                           IProgression* AProgression, std::uint8_t AGenreUtilisateur,
                           std::uint32_t AIdentUtilisateur, std::uint8_t AGenreClient,
                           bool ABit1Entete, IEcouteurModesOuverture* AEcouteurModes);
    void InitialiserInfosUtilisateur(RefPtr<IResultat>& AResultat);
    // 1 accept, -1 refuse (AResultat says why), 0 no verdict.
    virtual std::int32_t VerifierCompatibiliteFichier(IListeNetFormatterClass* AListe,
                                                      std::int32_t ACode,
                                                      const TypeVersion& AVersionFichier,
                                                      RefPtr<IResultat>& AResultat);
    void OuvrirFichierSelonModes(const std::vector<TypeModeOuvertureFichier>& AModes,
                                 IEcouteurModesOuverture* AEcouteurModes,
                                 IDemandeRecuperation* ADemandeRecuperation);
    void LireContenu(RefPtr<IResultat>& AResultat, std::int32_t AOptionLecture,
                     IFournisseurFluxLecture* AFournisseur, IProgression* AProgression);
    void SetEcouteurModesDefaut(RefPtr<IEcouteurModesOuverture> AEcouteur) {
        FEcouteurModesDefaut = std::move(AEcouteur);
    }
    void SetRecuperateurBackup(RefPtr<IRecuperateurBackup> ARecuperateur) {
        FRecuperateurBackup = std::move(ARecuperateur);
    }
    // Receives the gathered result after each read and each write (nil: success).
    using TObservateurResultat = std::function<void(IResultat*)>;
    void SetObservateurResultat(TObservateurResultat AObservateur) {
        FObservateurResultat = std::move(AObservateur);
    }
    std::vector<RefPtr<IControleurPostLecture>>& ControleursPostLecture() {
        return FControleursPostLecture;
    }
    TObject* GetRapportVerification() const { return FRapportVerification.get(); }
    virtual void AvantLectureParametresUtilisateur() {}
    // Raises when the stored parameters cannot be read.
    virtual void LireParametresUtilisateur(IFormatter* /*AFormateur*/,
                                           IProgression* /*AProgression*/) {}
    virtual void ApresLectureParametresUtilisateur() {}
    virtual void ControlerApresLecture(RefPtr<IResultat>& AResultat,
                                       IProgression* /*AProgression*/) {
        AResultat = nullptr;
    }

protected:
    // A new secondary copy of this base, of its own class (its virtual
    // constructor); raises EExceptionEcritureFichier when the class has none.
    virtual RefPtr<TNetBase> CreerBaseCopie();
    ~TNetBase() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;

    void ReinitialiserNetDonnees();

private:
    void DetecterFichier(std::int32_t AOptionLecture, const String& ANom, TypeVersion& AVersion,
                         std::uint8_t& AProduit);
    void LireDonneesContenu(RefPtr<IResultat>& AResultat, std::int32_t AOptionLecture,
                            IFournisseurFluxLecture* AFournisseur, IProgression* AProgression);
    void AppliquerPatchsCorrectifs(RefPtr<IResultat>& AResultat);
    void ExecuterControleursPostLecture();
    void CreerRapportVerification();
    void ResultatRapportVerification(RefPtr<IResultat>& AResultat);
    void AfficherProgressionLecture(IProgression* AProgression);
    void LireParametresUtilisateurStockes(std::uint8_t AGenreUtilisateur,
                                          std::uint32_t AIdentUtilisateur,
                                          std::uint8_t AGenreClient, IProgression* AProgression);
    void LireParametresUtilisateurDepuisFormateur(IFormatter* AFormateur,
                                                  IProgression* AProgression);

    RefPtr<IEcouteurModesOuverture> FEcouteurModesDefaut;
    RefPtr<IRecuperateurBackup> FRecuperateurBackup;
    TObservateurResultat FObservateurResultat;
    std::vector<RefPtr<IControleurPostLecture>> FControleursPostLecture;
    std::unique_ptr<TObject> FRapportVerification;

    void RafraichirLiaison();
    void ViderEtatTransactionTables();
    void ViderRegistre();

    std::vector<TGUID> FCiblesCommandes;
    RefPtr<IAbonneInterlocuteur> FFiltreCibles;
    std::unique_ptr<TGestionnaireInvocateursMultiples> FGestionnaireEvenements;
    RefPtr<IFichierNetBase> FFichier;
    RefPtr<ISessionDeTravail> FSession;
    bool FADestinataireCommandes = false;
    bool FEmissionCommandesActive = false;
    TObservateurEcriture FObservateurEcriture;
    RefPtr<IContexteSerialisation> FContexteSerialisation;
    RefPtr<IInfosApplicationNetBase> FInfosApplication;
    std::uint32_t FEtats = 0;
    std::uint8_t FOptions;
    String FIdentifiant;
    std::uint32_t FFlagsEntete = 0;
    PChiffreurBase FChiffreurBase;
    TConvertisseurNom FConvertisseurNom;
    std::unique_ptr<TDictionnaireConvertisseurs> FConvertisseurs;
    TBaseXi* FBaseXi = nullptr;
    RefPtr<IPersonnalisationNetBase> FPersonnalisation;
    RefPtr<IListeNetFormatterClass> FListeFormatters;
    std::int32_t FGenreBase;
    TypeModeOuvertureFichier FModeOuvertureCourant = GOF_Aucun;
    bool FDebugAutorise = false;
    RefPtr<IInterlocuteur> FInterlocuteur;
    RefPtr<IInterlocuteur> FInterlocuteurSecondaire;
    std::int32_t FSuspensionsSecondaire = 0;
    std::vector<TCustomNetTable*> FTables;
    TypeVersion FVersion;
    TypeVersion FVersionInitiale;
    TypeVersion FVersionEnregistree;
    std::uint8_t FProduitFormatter = 0;
    std::uint8_t FProduitEcrivain = 0;
    std::uint8_t FPaysDistribution = 0;
    String FNomFichier;
    TAssociationStringObject FRegistre{true, false};
    std::unique_ptr<TLectureEcritureCommandesModifications> FJournalCommandes;
    // Given to the constructor: the collaborators are asked of it once,
    // even for a secondary copy, which then does not keep it.
    RefPtr<IPersonnalisationNetBase> FPersonnalisationCreation;
    bool FFlushEnCours = false;
    TNetBase* FSourceCopie = nullptr;
    std::vector<RefPtr<IControleurPreEcriture>> FControleursPreEcriture;
};

}  // namespace vx
