#pragma once
// The cipher of a record database. A database keeps its enciphered texts
// (Type_ChaineChiffree.h) under a symmetric secret of its own: two AES-CBC
// ciphers, one for normal data (16-byte key) and one for sensitive data
// (32-byte key), each with a 16-byte initial vector. The secret travels in
// the database file enciphered with asymmetric keys held elsewhere
// (IGestionChiffrementAsymSecretChiffrementSymetrique); its manager
// (IGestionSecretChiffrementSymetrique, made by
// ImplGestionSecretChiffrementSymetriqueBaseProduit.h) knows the ciphers
// under which the stored values were written and those in force, and
// TChiffreurBase hands them to the database's tables.

#include <array>
#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/DateTime.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/streams/Stream.h"
#include "transport/chiffrement/I_Chiffreur.h"
#include "transport/chiffrement/Type_ChaineChiffree.h"
#include "transport/chiffrement/Type_ChiffrementBase.vxd.h"
#include "transport/chiffrement/Type_SensibiliteDonnees.h"
#include "transport/hachage/Hachage.h"

namespace vx {

VX_RESOURCESTRING(Type_ChiffrementBase_RS_ChiffreurNonAssigne, u"Chiffreur non assigné");

// Kinds of data (index of the two arrays) and levels of ciphers.
inline constexpr int kGenreNormal = 0;
inline constexpr int kGenreSensible = 1;
inline constexpr int kNiveauStocke = 0;     // the values' ciphers as written
inline constexpr int kNiveauEnVigueur = 1;  // the ciphers values are written under now

// What the system always uses.
inline constexpr TypeTableauTailleCles kTaillesClesBase = {16, 32};
inline constexpr std::int32_t kTailleVecteurBase = 16;

// Options of SecretEnOctets.
inline constexpr std::uint32_t kSecretBourrageNul = 0x1;  // zero padding instead of random bytes
inline constexpr std::uint32_t kSecretBlocSAVPourClient =
    0x2;  // the support block goes to ChiffrerBlocClient

// Enciphers and deciphers the secret's blocks with asymmetric keys held
// elsewhere (in the console, by the server: the console's implementation
// forwards every call).
class IGestionChiffrementAsymSecretChiffrementSymetrique : public IInterface {
public:
    static constexpr TGUID IID = Guid("{E398A99B-5B04-460A-BC01-EF5518B2FBC3}");

    // Whether new secrets may be generated here, and the largest age in
    // seconds of the keys before renewal (0: no limit).
    virtual void ParametresGeneration(bool& AGenerationAutorisee, std::uint32_t& AAgeMaxCles) = 0;
    virtual void GenererSecretChiffrementSymetrique(const TypeTableauTailleCles& ATailleCles,
                                                    std::int32_t ATailleIV,
                                                    TypeStrategieCertificatChiffrement AStrategie,
                                                    TypeEmpreinteSha1& AEmpreinteCertificat,
                                                    TypeTableauChiffreurs& AChiffreurs,
                                                    Octets& ABlocClient, Octets& ABlocSAV) = 0;
    virtual void DechiffrerBlocClient(
        std::int32_t AVersion, const TypeEmpreinteSha256& AEmpreinteSecret,
        const Octets& ABlocClient, const TypeTableauTailleCles& ATailleCles, std::int32_t ATailleIV,
        TypeEmpreinteSha1& AEmpreinteCertificatLu, TDateTime& ADateGenerationCles,
        TypeTableauChiffreurs& AChiffreurs) = 0;
    virtual void DechiffrerBlocSAV(std::int32_t AVersion, const Octets& ABlocSAV,
                                   const TypeTableauTailleCles& ATailleCles, std::int32_t ATailleIV,
                                   TypeTableauChiffreurs& AChiffreurs) = 0;
    virtual Octets ChiffrerBlocSAVDureeLimitee(const Octets& ABlocClient,
                                               const TypeTableauTailleCles& ATailleCles,
                                               std::int32_t ATailleIV,
                                               TDateTime ADateFinValidite) = 0;
    // AEmpreinteCertificat: the certificate used so far, then the one used.
    virtual Octets ChiffrerBlocClient(TypeStrategieCertificatChiffrement AStrategie,
                                      const Octets& ABlocClient, const Octets& ABlocSAV,
                                      const TypeTableauTailleCles& ATailleCles,
                                      std::int32_t ATailleIV,
                                      TypeEmpreinteSha1& AEmpreinteCertificat) = 0;
    virtual bool StrategieNecessiteRechiffrement(
        const TypeEmpreinteSha1& AEmpreinteCertificatActuelle,
        TypeStrategieCertificatChiffrement AStrategie) = 0;
    // True when the program runs in the maker's support context.
    virtual bool EstDansUnContexteEmploye() = 0;
};

using PGestionChiffrementAsym = RefPtr<IGestionChiffrementAsymSecretChiffrementSymetrique>;

// A database's secret: its block in the file, its ciphers.
class IGestionSecretChiffrementSymetrique : public IInterface {
public:
    static constexpr TGUID IID = Guid("{6E3761ED-F75D-447E-80AA-0B34C8B151A7}");

    // A new secret block (1024 bytes). ADateFinValidite: 0 keeps the
    // support block as it is, 1.0 removes it, any other date makes a new
    // one valid until then. AOptions: kSecretBourrageNul,
    // kSecretBlocSAVPourClient.
    virtual Octets SecretEnOctets(TDateTime ADateFinValidite,
                                  TypeStrategieCertificatChiffrement AStrategie,
                                  std::uint32_t AOptions) = 0;
    virtual TypeEmpreinteSha256 Empreinte() = 0;
    // AGenre: kGenreNormal or kGenreSensible; nothing for any other value.
    virtual PChiffreur ChiffreurStocke(int AGenre) = 0;
    virtual PChiffreur ChiffreurEnVigueur(int AGenre) = 0;
    // True when the stored normal cipher exists and is not the one in force.
    virtual bool RechiffrementNecessaire() = 0;
    // Drops both stored ciphers, once the values are enciphered again.
    virtual void OublierChiffreursStockes() = 0;
    virtual void Elements(Octets& ABlocClient, Octets& ABlocSAV, Octets& ABourrage,
                          TypeEmpreinteSha1& AEmpreinteCertificat) = 0;
    virtual bool StrategieNecessiteRechiffrement(TypeStrategieCertificatChiffrement AStrategie) = 0;
    // A copy of a database file with a new secret block in place of the old.
    virtual void CopierFluxAvecNouveauSecret(TStream& ASource, TStream& ADestination,
                                             TypeStrategieCertificatChiffrement AStrategie,
                                             TDateTime ADateFinValidite) = 0;
    // Rewrites the secret block of a database file when the strategy or the
    // date asks for it; True when it did.
    virtual bool MettreAJourSecretDansFlux(TStream& AFlux,
                                           TypeStrategieCertificatChiffrement AStrategie,
                                           TDateTime ADateFinValidite, bool ACanaryFacultatif) = 0;
};

using PGestionSecret = RefPtr<IGestionSecretChiffrementSymetrique>;

// What a database hands to its tables.
class IChiffreurBase : public IInterface {
public:
    static constexpr TGUID IID = Guid("{7A03F32B-2A39-4D84-8131-69D7181C6A79}");

    virtual void AffecterGestionSecret(PGestionSecret AGestionSecret) = 0;
    virtual PGestionSecret GestionSecret() = 0;
    virtual bool RechiffrementNecessaire() = 0;
    // ANiveau: kNiveauStocke or kNiveauEnVigueur (nothing for any other);
    // AGenre: kGenreNormal or kGenreSensible.
    virtual PChiffreur ChiffreurSelonNiveau(int ANiveau, int AGenre) = 0;
    virtual void OublierChiffreursStockes() = 0;
    // Level kNiveauStocke: the stored cipher of the kind when there is one,
    // else the one in force. No cipher raises Exception "Chiffreur non
    // assigné".
    virtual Octets DechiffrerBloc(const Octets& AOctets, int ANiveau, int AGenre) = 0;
    // With the cipher in force of the kind.
    virtual Octets ChiffrerBloc(const Octets& AOctets, int AGenre) = 0;
};

using PChiffreurBase = RefPtr<IChiffreurBase>;

class TChiffreurBase
    : public Implements<TObjetInterfacable, IFournisseurChiffreurs, IChiffreurBase> {
public:
    explicit TChiffreurBase(PGestionSecret AGestionSecret = nullptr)
        : FGestionSecret(std::move(AGestionSecret)) {}

    // IFournisseurChiffreurs: level stored or in force, as ADonneesStockees.
    PChiffreur ChiffreurNormal(bool ADonneesStockees) override;
    PChiffreur ChiffreurSensible(bool ADonneesStockees) override;

    void AffecterGestionSecret(PGestionSecret AGestionSecret) override;
    PGestionSecret GestionSecret() override { return FGestionSecret; }
    bool RechiffrementNecessaire() override;
    PChiffreur ChiffreurSelonNiveau(int ANiveau, int AGenre) override;
    void OublierChiffreursStockes() override;
    Octets DechiffrerBloc(const Octets& AOctets, int ANiveau, int AGenre) override;
    Octets ChiffrerBloc(const Octets& AOctets, int AGenre) override;

private:
    PGestionSecret FGestionSecret;
};

// Conversions of stored values as the record-database layer reads them.
// With the library option netbase.VerifierDechiffrementALaLecture, the
// result is deciphered once with the cipher in force, as a check.
//
// The normal value of stored bytes: enciphered again (stored normal cipher
// to the one in force) while the database changes its secret, else the
// bytes unchanged.
TypeChaineChiffree RechiffrerChaineChiffree(const Octets& AValeurStockee,
                                            IChiffreurBase* AChiffreur);
// The sensitive value of stored bytes: a normal value, or any value while
// the database changes its secret, is deciphered with the stored cipher of
// its kind and enciphered with the sensitive cipher in force; a sensitive
// value otherwise keeps its bytes.
TypeChaineChiffreeSensible RechiffrerValeur(const Octets& AValeurStockee,
                                            IChiffreurBase* AChiffreur,
                                            bool AValeurStockeeSensible);
TypeChaineChiffree CopierValeurChiffree(const Octets& AValeurStockee);
TypeChaineChiffreeSensible CopierValeurChiffreeSensible(const Octets& AValeurStockee);

}  // namespace vx
