#pragma once
// TThreadConfigClientsHttp: the owner of the process's master HTTP-client
// configuration.
//
// It loads it from "ConfigClientsHttp.xcfg" in the folder given (a settings
// file the product's programs share: machine-wide mutex, atomic writes, an
// unreadable file moved aside as "ConfigClientsHttp.corrompu.xcfg"),
// writes it back after every change, re-reads it when another program
// rewrites it (the other's content wins over changes not yet written),
// mirrors the machine's default proxy settings (checked every 50 s once the
// loop has been idle for 10 s), and runs the configuration treatments.
//
// Every other part of the program holds its own copy and changes the master
// only through the operations below, passing its copy: a copy whose
// revision is not the master's is replaced and the change is not made (the
// caller looks again); after a change, the copy is replaced by the new
// master. A True answer always means "your copy was replaced". Copies never
// carry credentials; those are reached only here.
//
// Life cycle: made suspended, started by its owner, who waits for the end
// of its initialisation (AttendreFinInitialisation); stopped by
// DemanderArret (it goes on until no treatment is pending) and a wait for
// its end before it is destroyed. Every operation may be called from any
// thread; each runs under the one lock, which treatments' Traiter also
// runs under. The file's own mutex is only taken outside that lock.
//
// A file whose content the configuration refuses (a bad Boolean, a scheme
// that is not a number, incomplete credentials) is moved aside as an
// unreadable one is; the configuration keeps its values and the thread runs
// on. The file is mode 0660, of the product's group when it exists, after
// every write: it holds proxy credentials.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/threads/VXThread.h"
#include "http/configuration/ConfigClientsHttp.h"
#include "http/configuration/TraitementConfigClientsHttp.h"
#include "platform/synchronisation/Evenement.h"

namespace vx {

VX_RESOURCESTRING(ThreadConfigClientsHttp_RS_SlashInterdit,
                  u"Un nom de serveur ne doit pas contenir le caractère \"/\"");

class IPersistanceParametresApplicatifPartages;
class TTraitementModifExterneConfigClientsHttp;

class TThreadConfigClientsHttp : public TVXThread {
public:
    static constexpr const char16_t* kNomFichier = u"ConfigClientsHttp.xcfg";
    static constexpr const char16_t* kVersionDocument = u"1";
    // The loop's longest wait, and the interval of the machine settings' check.
    static constexpr std::int64_t kDelaiAttenteMs = 10000;
    static constexpr std::int64_t kIntervalleConfigSystemeMs = 50000;
    // The group the file is given to, when it exists.
    static constexpr const char* kGroupeParDefaut = "velmont";

    // ANomDossierFichierConfig ends with the path separator. Seeds the user
    // agent, the TLS restrictions of the process, the three usual
    // exceptions and the two test sites. Raises the system error naming
    // "CreateEvent" when the event cannot be made.
    TThreadConfigClientsHttp(StringView ANomDossierFichierConfig, StringView AUserAgent);
    // Expects the thread to have ended (DemanderArret, then WaitFor).
    ~TThreadConfigClientsHttp() override;

    // The group given to the file from the next write (empty: the file's own).
    void SetGroupeFichier(std::string AGroupe);
    // The loop's longest wait, before Start (tests shorten it so that idle
    // passes come at once; the machine settings' check still follows the
    // tick count).
    void SetDelaiAttenteMs(std::int64_t ADelai) { FDelaiAttenteMs = ADelai; }

    void SignalerEvenement();
    void AjouterTraitement(ITraitementConfigClientsHttp* ATraitement);
    void DemanderArret();

    bool SetAnciennesVersionsTLS(bool AValeur, TypeConfigClientsHttp& AConfig);
    bool SetGenreConfigProxy(TypeGenreConfigProxyClientsHttp AGenre,
                             TypeConfigClientsHttp& AConfig);
    bool SetProxyHttpVelmont(StringView AProxy, TypeConfigClientsHttp& AConfig);
    bool SetProxyHttpsVelmont(StringView AProxy, TypeConfigClientsHttp& AConfig);
    bool SetTabExceptionsProxiesVelmont(const TypeListeNoms& ATab, TypeConfigClientsHttp& AConfig);
    bool SetUrlConfigProxies(StringView AUrl, TypeConfigClientsHttp& AConfig);
    // Names with "/" are refused (the message above) before anything changes.
    bool AjouterProxyConnu(StringView AProxy, TypeConfigClientsHttp& AConfig);
    bool RenommerProxyConnu(StringView AAvant, StringView AApres, TypeConfigClientsHttp& AConfig);
    bool SupprimerTabProxiesConnus(const TypeListeNoms& ATab, TypeConfigClientsHttp& AConfig);
    bool AjouterExceptionProxiesConnue(StringView AException, TypeConfigClientsHttp& AConfig);
    bool RenommerExceptionProxiesConnue(StringView AAvant, StringView AApres,
                                        TypeConfigClientsHttp& AConfig);
    bool SupprimerTabExceptionsProxiesConnues(const TypeListeNoms& ATab,
                                              TypeConfigClientsHttp& AConfig);
    bool AjouterUrlConfigProxiesConnue(StringView AUrl, TypeConfigClientsHttp& AConfig);
    bool RenommerUrlConfigProxiesConnue(StringView AAvant, StringView AApres,
                                        TypeConfigClientsHttp& AConfig);
    bool SupprimerTabUrlConfigProxiesConnues(const TypeListeNoms& ATab,
                                             TypeConfigClientsHttp& AConfig);
    bool AjouterUrlTest(StringView AUrl, TypeConfigClientsHttp& AConfig);
    bool RenommerUrlTest(StringView AAvant, StringView AApres, TypeConfigClientsHttp& AConfig);
    bool SupprimerTabUrlTest(const TypeListeNoms& ATab, TypeConfigClientsHttp& AConfig);
    bool AppliquerPropositionModifConfig(const TypePropositionModifConfigClientsHttp& AProposition,
                                         TypeConfigClientsHttp& AConfig);
    // Makes the own settings the machine's defaults (administrator rights;
    // a refusal raises the HTTP layer's error and changes nothing), then
    // switches to the system kind.
    bool CopierConfigVelmontVersConfigSysteme(TypeConfigClientsHttp& AConfig);
    // The machine's settings changed: the file is rewritten. Always True.
    bool NotifierChangementConfigSystemeWin32(TypeConfigClientsHttp& AConfig);

    // Re-reads the machine's settings first when asked; True when the copy
    // was replaced.
    bool VerifierChangementConfig(TypeConfigClientsHttp& AConfig, bool AVerifierConfigSysteme);
    bool TryGetInfoAuthProxy(StringView AProxy, std::uint32_t ASchemas,
                             std::uint32_t APremierSchema, std::uint32_t& ASchemaRetenu,
                             TypeInfoAuthHttp& AInfoAuth);
    void SetInfoAuthProxy(StringView AProxy, const TypeInfoAuthHttp& AInfoAuth);
    TypeListeNoms GetTabProxiesAvecInfoAuth();
    void SupprimerInfoAuthDeProxies(const TypeListeNoms& ATabProxies);

    // A copy of the master (without credentials), for a new client.
    TypeConfigClientsHttp GetCopieConfig();

protected:
    void Execute() override;

private:
    friend class TTraitementModifExterneConfigClientsHttp;

    template <class F>
    bool Appliquer(TypeConfigClientsHttp& AConfig, bool ASansVerifRevision, F&& AChangement);
    // One member of a known list, in one change: AAvant taken out, AApres put in.
    using TypeModifListe = void (TypeConfigClientsHttp::*)(StringView);
    bool Renommer(TypeConfigClientsHttp& AConfig, TypeModifListe ASupprimer,
                  TypeModifListe AAjouter, StringView AAvant, StringView AApres);
    // Every member of ATab taken out of one known list, in one change.
    bool SupprimerChacun(TypeConfigClientsHttp& AConfig, TypeModifListe ASupprimer,
                         const TypeListeNoms& ATab);
    static void VerifierNomServeur(StringView ANom);
    void Boucler(IPersistanceParametresApplicatifPartages* APersistance);
    // Under the lock; the message of a content refused (nothing of it kept).
    std::optional<String> LireSection(IPersistanceParametresApplicatifPartages* APersistance);
    // Moves a refused file aside as the store does an unreadable one.
    static void MettreDeCote(IPersistanceParametresApplicatifPartages* APersistance,
                             const std::optional<String>& ARefus);
    void RelireConfigSystemeParDefaut();
    void NettoyerListesConnues();
    void SurModificationExterne(IPersistanceParametresApplicatifPartages* APersistance);
    void Ecrire(IPersistanceParametresApplicatifPartages* APersistance);

    TypeConfigClientsHttp FConfig;
    plateforme::Evenement FEvenement;
    String FNomDossierASurveiller;
    std::int32_t FRevisionDerniereEcriture = 0;
    std::vector<RefPtr<ITraitementConfigClientsHttp>> FTraitementsEnCours;
    TypeInfoProxyHttp FInfoProxyParDefautSysteme;
    std::int64_t FProchaineVerifSysteme = 0;
    std::int64_t FDelaiAttenteMs = kDelaiAttenteMs;
    std::string FGroupeFichier = kGroupeParDefaut;
    std::recursive_mutex FSectionCritique;
    std::atomic<bool> FArretDemande{false};
};

}  // namespace vx
