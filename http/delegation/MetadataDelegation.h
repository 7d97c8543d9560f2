#pragma once
// What the SAML and WS-Federation settings share around metadata: the
// outside file-update service that keeps the local copy of a provider's
// metadata and its notifications, the supplier of secondary service URLs,
// the decoration that gives the main service URL, and the contribution of
// a configuration to the metadata this side publishes.
//
// The file-update service is not part of this system: programs that have
// one give it (with the special folders) to DefinirServicesMetadataDelegation
// before settings are made; without it nothing is declared or downloaded.

#include <functional>
#include <vector>

#include "application/dossiers/I_DossierSpecial.h"
#include "foundation/core/DateTime.h"
#include "foundation/core/Exception.h"
#include "serialisation/metainfo/EIntfCastError.h"
#include "transport/certificats/Certificat.h"
#include "users/delegation/DecorationsParametresDelegation.h"
#include "users/delegation/TypesDelegation.h"

namespace vx {

// EIntfCastError with this text: settings of one protocol given where
// another's were expected.
VX_RESOURCESTRING(MetadataDelegation_RS_InterfaceNonSupportee, u"Interface non supportée");

class INotifMiseAJourFichier : public IInterface {
public:
    static constexpr TGUID IID = Guid("{8E642E84-F32A-4B35-A9CA-20B996D4CAE1}");
    // A download for AIdentifiant ended; AAMettreAJour: the copy changed.
    virtual void SurReponse(const TGUID& AIdentifiant, bool AAMettreAJour) = 0;
    virtual void SurErreur(const TGUID& AIdentifiant, const String& AMessage) = 0;
};

class IGestionnaireMiseAjourFichiers : public IInterface {
public:
    static constexpr TGUID IID = Guid("{57045A97-981D-487A-9356-2CFF3AB54B24}");
    // Keeps the file ANomFichier in ADossier for AIdentifiant. The four
    // options are the service's own; settings pass 0, 0, False, True.
    virtual void Declarer(const TGUID& AIdentifiant, const String& ANomFichier,
                          const String& ADossier, std::int32_t AOption1, std::int32_t AOption2,
                          bool AOption3, bool AOption4) = 0;
    virtual void Supprimer(const TGUID& AIdentifiant) = 0;
    virtual void AffecterUrl(const TGUID& AIdentifiant, const String& AUrl) = 0;
    // An empty list stops the downloads.
    virtual void AffecterUrls(const TGUID& AIdentifiant, const std::vector<String>& AUrls) = 0;
    // The local copy's path; empty when there is none.
    virtual String GetFichier(const TGUID& AIdentifiant) = 0;
    // When the copy was last refreshed (0: never).
    virtual TDateTime GetDateFichier(const TGUID& AIdentifiant) = 0;
    virtual void Lancer(const TGUID& AIdentifiant) = 0;
    virtual void Abonner(INotifMiseAJourFichier* AAbonne) = 0;
    virtual void Desabonner(INotifMiseAJourFichier* AAbonne) = 0;
};

class IFournisseurUrlSecondaires : public IInterface {
public:
    static constexpr TGUID IID = Guid("{98ABF985-96E4-412E-A0F4-95D41611ACB1}");
    virtual std::vector<String> GetUrlsSecondaires() = 0;
};

// Attached by a creator of settings that knows this side's main service
// URL.
class IDecorationUrlServicePrincipale : public IDecorationParametresDelegationAuthentification {
public:
    static constexpr TGUID IID = Guid("{0EC6ABB1-AE45-4AC1-8534-7987916F9B6F}");
    using Ancetre = IDecorationParametresDelegationAuthentification;
    virtual String GetUrlServicePrincipale() = 0;
};

class IAlimentationMetadata : public IInterface {
public:
    static constexpr TGUID IID = Guid("{95790E88-8988-4D33-9A19-89BA1295CBE9}");
    // Appends this configuration's descriptor under ANoeudPere (the entity
    // element of a document the caller made); ACertificat may be null.
    virtual void AlimenterMetadata(IDOMNode* ANoeudPere, ICertificat* ACertificat) = 0;
};

// The services settings made by an instanciator receive; both null until
// a program gives them.
void DefinirServicesMetadataDelegation(IGestionnaireMiseAjourFichiers* AGestionnaire,
                                       IDossierSpecial* ADossierSpecial);
RefPtr<IGestionnaireMiseAjourFichiers> GestionnaireMiseAJourMetadata();
RefPtr<IDossierSpecial> DossierSpecialMetadata();

// The service URLs of a descriptor: the main one (when AParametres answers
// the main-URL decoration), then the supplier's secondary ones.
std::vector<String> UrlsDeServiceMetadata(IInterface* AParametres,
                                          IFournisseurUrlSecondaires* AFournisseur);

// Appends the encryption key descriptor of ACertificat under ADescripteur:
// KeyDescriptor use="encryption" / KeyInfo / X509Data / X509Certificate
// holding the certificate's DER in Base64 (lines of 76, CR LF).
void AjouterDescripteurCleChiffrement(IDOMNode* ADescripteur, ICertificat* ACertificat);

// The subscriber settings register with the update service: it forwards
// to the settings while they live (they detach it as they go).
template <class P>
class TAbonneNotificationsMiseAJour
    : public Implements<TObjetInterfacable, INotifMiseAJourFichier> {
public:
    explicit TAbonneNotificationsMiseAJour(P* AParametres)
        : Implements(true), FParametres(AParametres) {}
    void SurReponse(const TGUID& AIdentifiant, bool AAMettreAJour) override {
        if (FParametres) FParametres->SurReponseMiseAJour(AIdentifiant, AAMettreAJour);
    }
    // A failed download changes nothing: the state stays as it was.
    void SurErreur(const TGUID&, const String&) override {}
    void Detacher() { FParametres = nullptr; }

private:
    P* FParametres;
};

// The local copy of one configuration's provider metadata, as the SAML and
// WS-Federation settings keep it: the file declared to the update service,
// the subscription for the settings' lifetime, the downloads asked for, and
// what the last reading left (state, reason, signing certificates).
//
// The settings read the copy with their protocol's interpreter, in the
// function given here, and hand the result to Retenir. AId is the settings'
// identifier, read at each step (it changes when settings are copied).
class TCopieMetadataDelegation {
public:
    // AModeleNomFichier: the copy's name, "%s" standing for the identifier.
    TCopieMetadataDelegation(const TGUID& AId, IGestionnaireMiseAjourFichiers* AGestionnaire,
                             IDossierSpecial* ADossierSpecial, StringView AModeleNomFichier,
                             std::function<void()> AInterpreter);
    ~TCopieMetadataDelegation();
    TCopieMetadataDelegation(const TCopieMetadataDelegation&) = delete;
    TCopieMetadataDelegation& operator=(const TCopieMetadataDelegation&) = delete;

    bool AvecService() const { return FGestionnaire != nullptr; }
    const String& GetFichier() const { return FFichier; }
    TypeStatutContactServeur GetStatut() const { return FStatut; }
    const String& GetErreur() const { return FErreur; }
    const std::vector<RefPtr<ICertificat>>& GetCertificatsSignature() const {
        return FCertificatsSignature;
    }

    // Declares the copy's file (in the application folder); nothing without
    // the service, the special folders or an identifier.
    void Declarer();
    // The metadata URL goes from AAncienne to ANouvelle: a new URL starts a
    // download (scs_EnCours), an empty one stops them.
    void ChangerUrl(const String& AAncienne, const String& ANouvelle);
    // After a copy from other settings: downloads AUrl at once and reads
    // what the service already holds (nothing for an empty URL).
    void Recharger(const String& AUrl);
    // After reading stored settings: hands AUrl to the service and reads
    // the copy it already holds, if any.
    void Reprendre(const String& AUrl);
    // The URL was emptied: no copy any more, and a reading of nothing.
    void Oublier();
    // Stops the copy's upkeep and deletes it (a failure is not reported).
    void Supprimer();
    // From the subscriber: the update service answered for AIdentifiant.
    void SurReponseMiseAJour(const TGUID& AIdentifiant, bool AAMettreAJour);

    // Takes a reading of the copy made for AUrl: its state and reason, and
    // its certificates unless it failed for the URL of the last good
    // reading. True when the settings take the rest of ALecture too.
    template <class R>
    bool Retenir(R& ALecture, const String& AUrl) {
        FStatut = ALecture.ServeurWsFedContacte;
        FErreur = ALecture.Erreur;
        if (FStatut == scs_Erreur && !FUrlLue.empty() && FUrlLue == AUrl) return false;
        FCertificatsSignature = std::move(ALecture.CertificatsSignature);
        FUrlLue = FStatut == scs_Contacte ? AUrl : String();
        return true;
    }

private:
    void Telecharger(const String& AUrl);

    const TGUID& FId;
    RefPtr<IGestionnaireMiseAjourFichiers> FGestionnaire;
    RefPtr<IDossierSpecial> FDossierSpecial;
    String FModeleNomFichier;
    std::function<void()> FInterpreter;
    RefPtr<TAbonneNotificationsMiseAJour<TCopieMetadataDelegation>> FAbonne;
    String FFichier;
    TypeStatutContactServeur FStatut = scs_Inconnu;
    std::vector<RefPtr<ICertificat>> FCertificatsSignature;
    // The metadata URL of the last good reading, and its reason otherwise.
    String FUrlLue;
    String FErreur;
};

}  // namespace vx
