#pragma once
// TCourrierAssistanceUtile: the support mail with an optional copy of a
// database, given by the caller's provider (IInfoBasePourEnvoiAssistance).
// The console hands in no provider: its requests carry no database.
//
//   TCourrierAssistanceUtile courrier(info, sessions, attente, fournisseur, SME_Applicative);
//   courrier.Init();                        // customer data from the provider
//   ...                                     // the dialog fills it
//   courrier.PreparerBase(false, 7);        // "<base name>.zip" in the working folder
//   courrier.EnvoyerMailAssistance();
//
// The archive is the provider's (its format and how it expires are its
// own); a provider that makes no archive leaves the request without
// database. TArchiveZipFlux lets a provider have a base file object put
// itself into a zip archive (IFichierNetBase::Archiver).

#include <memory>

#include "database/netbase/ArchiveFichierNetBase.h"
#include "foundation/archive/ArchiveZip.h"
#include "foundation/streams/BytesStream.h"
#include "support/courrier/CourrierAssistance.h"

namespace vx {

VX_RESOURCESTRING(CourrierAssistanceUtile_RS_EnvoiEnCours, u"Envoi de l'e-mail en cours");

// What the user may attach of a database.
enum TypeOptionBaseJointe : std::uint8_t {
    objSansBaseJointe,       // nothing
    objBaseJointeAChoisir,   // a database file the user picks
    objBaseJointeEnMemoire,  // a copy of the database in service
};

// The database to describe and copy, supplied by a product.
class IInfoBasePourEnvoiAssistance : public IInterface {
public:
    static constexpr TGUID IID = Guid("{8D3A51F2-6C0E-4B97-A2E4-1F75C9B08D63}");
    virtual bool EstBaseDisponible() = 0;
    virtual String GetCheminBase() = 0;
    virtual TypeVersion GetVersionBaseDonnees() = 0;
    virtual String GetNomEtablissement() = 0;
    virtual String GetRneEtablissement() = 0;
    virtual String GetTypeDeVersion() = 0;
    virtual String GetNumeroClient() = 0;
    virtual bool EstVersionHebergee() = 0;
    // The bytes of an archive of the database in service, readable for
    // ANbJours days.
    virtual bool CopierBaseEnMemoire(std::int32_t ANbJours, const String& ARepertoireTravail,
                                     Octets& AOctets) = 0;
    // The bytes of an archive of the database file.
    virtual bool CompresserBase(std::int32_t ANbJours, const String& ACheminBase,
                                const String& ARepertoireTravail, bool AOption,
                                Octets& AOctets) = 0;
    virtual void GetParametresRechercheBase(String& AExtension, String& AEmplacementParDefaut,
                                            String& AFiltre) = 0;

protected:
    ~IInfoBasePourEnvoiAssistance() = default;
};

// An attachment that also carries a temporary access to the database in
// service (how the access is granted is the product's).
class IPieceJointeInfosAccesBaseClient : public IPieceJointeCourrierAssistance {
public:
    static constexpr TGUID IID = Guid("{3F6B92D4-1A7E-4C58-B0D3-95E2C7A416F8}");
    virtual void SetNomDemandeur(const String& ANom) = 0;
    virtual void SetDescription(const String& ADescription) = 0;
    virtual void SetNbJours(std::int32_t ANbJours) = 0;
    virtual void AutoriserAccesEnTantQueMoiMeme() = 0;
    virtual void RefuserAccesEnTantQueMoiMeme() = 0;
    virtual void AutoriserAccesAutresPersonnes() = 0;
    virtual void RefuserAccesAutresPersonnes() = 0;
    // Other persons were chosen: the user must attest their consent.
    virtual bool AvecAutresPersonnes() = 0;

protected:
    ~IPieceJointeInfosAccesBaseClient() = default;
};

class TVXPopupMenu;
class TVXFlowPanel;
class TVXCheckBox;

// Offered by an access attachment that lets the user choose the persons
// the access is for: it fills the menu of kinds of users, the list of the
// persons chosen and the box of the access as oneself.
class ISelecteurUtilisateur : public IInterface {
public:
    static constexpr TGUID IID = Guid("{B27E4C1A-8D35-4F60-9A1B-6C03E5D7F294}");
    virtual void InitialiserSelection(TVXPopupMenu* AMenu, TVXFlowPanel* APersonnes,
                                      TVXCheckBox* AMoiMeme) = 0;

protected:
    ~ISelecteurUtilisateur() = default;
};

// A zip archive taking the entries a file object gives it.
class TArchiveZipFlux : public Implements<TObjetInterfacable, IArchiveFlux> {
public:
    TArchiveZipFlux() : FZip(FFlux) {}
    void AjouterFlux(TStream* AFlux, const String& ANom,
                     const TypeInformationsArchiveStream& AInfos, std::int32_t AOptions) override;
    // The whole archive (its directory written first).
    Octets Terminer();

private:
    TBytesStream FFlux;
    TArchiveZip FZip;
};

class TCourrierAssistanceUtile : public TCourrierAssistance {
public:
    TCourrierAssistanceUtile(RefPtr<IInformationApplication> AInformation,
                             RefPtr<ISessionsClientsHttp> ASessionsHttp, RefPtr<IAttente> AAttente,
                             RefPtr<IInfoBasePourEnvoiAssistance> AInfoBase,
                             TypeStrategieMethodeEnvoiCA AStrategie);

    void Init() override;
    void ActualiserVersionBase() override;
    String GetLibelleVersion() override;

    // Makes the archive (from memory or from the database file) and writes
    // it into the working folder; False, with nothing attached, when the
    // provider made none or it could not be written.
    bool PreparerBase(bool AEnMemoire, std::int32_t ANbJours);

    // The archive's path for a database file: its name in plain ASCII,
    // blanks as "_", the extension ".zip", in AREpertoire.
    static String NomFichierZip(const String& ANomBase, const String& ARepertoire);

    IInfoBasePourEnvoiAssistance* InfoBase() const { return FInfoBasePourAssistance.get(); }

private:
    RefPtr<IInfoBasePourEnvoiAssistance> FInfoBasePourAssistance;
};

}  // namespace vx
