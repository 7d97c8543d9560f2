#pragma once
// TGestionSecretChiffrementSymetrique: the secret of a product database,
// its block in the database file and its ciphers (Type_ChiffrementBase.h).
//
// Secret block (exactly 1024 bytes, binary formatter, little-endian):
//
//   i32 version (1)
//   u8  a support block is present
//   i32 n, n bytes: client block (the secret enciphered for the customer)
//   i32 m, m bytes: support block (for the maker's support service, valid
//                   until a date; m = 0 when there is none)
//   raw(32)         SHA-256 of everything above, as written
//   raw(1024 - (45 + n + m)): padding (random bytes, or zero bytes)
//
// In the database file the block follows the marker as a counted byte
// array (i32 1024, then the block); EmplacementSecretBase.h says where.

#include <cstdint>

#include "transport/chiffrement/Type_ChiffrementBase.h"

namespace vx {

VX_RESOURCESTRING(ImplGestionSecretChiffrementSymetriqueBaseProduit_RS_VersionInconnue_D,
                  u"La version du secret de chiffrement (%d) est inconnue");
VX_RESOURCESTRING(ImplGestionSecretChiffrementSymetriqueBaseProduit_RS_CanaryIntrouvable,
                  u"Canary chiffrement introuvable");
VX_RESOURCESTRING(ImplGestionSecretChiffrementSymetriqueBaseProduit_RS_IncoherenceTailles,
                  u"Incohérence entre les tailles de bloc de chiffrement");
VX_RESOURCESTRING(ImplGestionSecretChiffrementSymetriqueBaseProduit_RS_GestionAsymNonAssignee,
                  u"Gestionnaire de chiffrement asymétrique non assigné");

inline constexpr std::int32_t kVersionSecret = 1;
inline constexpr std::size_t kTailleSecret = 1024;

// Renewal of the secret when a block is read.
inline constexpr int kRenouvellementJamais = 0;
inline constexpr int kRenouvellementClesTropAgees = 1;
inline constexpr int kRenouvellementToujours = 2;

class TGestionSecretChiffrementSymetrique
    : public Implements<TObjetInterfacable, IGestionSecretChiffrementSymetrique> {
public:
    using PGestion = RefPtr<TGestionSecretChiffrementSymetrique>;

    // A new secret for a database written before the secret block existed:
    // its values stay readable under the built-in key and vector
    // (ConstantesSecretBase.h) until they are enciphered again.
    static PGestion CreateAvecCleIntegree(PGestionChiffrementAsym AGestionAsym);
    // A new secret for a database whose key and vector were kept as own
    // cipher values (key: MD5 of the deciphered value).
    static PGestion CreateAvecCleChiffree(PGestionChiffrementAsym AGestionAsym,
                                          const Octets& ACleChiffree,
                                          const Octets& AVecteurChiffre);
    // The secret of a block read from a database file (none when empty).
    // AModeRenouvellement: kRenouvellement*; ACache: a manager that has
    // already read the same block (its ciphers are taken instead of asking
    // the asymmetric manager), or nullptr.
    static PGestion CreateDepuisBloc(PGestionChiffrementAsym AGestionAsym, const Octets& ABloc,
                                     int AModeRenouvellement,
                                     IGestionSecretChiffrementSymetrique* ACache);
    // A new secret.
    static PGestion CreateNouveau(PGestionChiffrementAsym AGestionAsym,
                                  TypeStrategieCertificatChiffrement AStrategie);

    Octets SecretEnOctets(TDateTime ADateFinValidite, TypeStrategieCertificatChiffrement AStrategie,
                          std::uint32_t AOptions) override;
    TypeEmpreinteSha256 Empreinte() override { return FEmpreinte; }
    PChiffreur ChiffreurStocke(int AGenre) override;
    PChiffreur ChiffreurEnVigueur(int AGenre) override;
    bool RechiffrementNecessaire() override;
    void OublierChiffreursStockes() override;
    void Elements(Octets& ABlocClient, Octets& ABlocSAV, Octets& ABourrage,
                  TypeEmpreinteSha1& AEmpreinteCertificat) override;
    bool StrategieNecessiteRechiffrement(TypeStrategieCertificatChiffrement AStrategie) override;
    void CopierFluxAvecNouveauSecret(TStream& ASource, TStream& ADestination,
                                     TypeStrategieCertificatChiffrement AStrategie,
                                     TDateTime ADateFinValidite) override;
    bool MettreAJourSecretDansFlux(TStream& AFlux, TypeStrategieCertificatChiffrement AStrategie,
                                   TDateTime ADateFinValidite, bool ACanaryFacultatif) override;

    // MettreAJourSecretDansFlux for a file on disk, never written in place:
    // the new file is a copy (CopierFluxAvecNouveauSecret) next to the
    // original, renamed over it once complete; on any failure the original
    // is left as it was and the copy removed.
    bool MettreAJourSecretDansFichier(const String& ANomFichier,
                                      TypeStrategieCertificatChiffrement AStrategie,
                                      TDateTime ADateFinValidite, bool ACanaryFacultatif);

    // Drops the ciphers in force and the blocks, and has the asymmetric
    // manager generate a new secret. The stored ciphers stay: values
    // already written must then be enciphered again.
    void Generer(TypeStrategieCertificatChiffrement AStrategie);

    explicit TGestionSecretChiffrementSymetrique(PGestionChiffrementAsym AGestionAsym);

private:
    IGestionChiffrementAsymSecretChiffrementSymetrique& GestionAsym();
    // Reads a block into this manager; True when the age check is asked
    // and the keys are older than allowed.
    bool LireBloc(const Octets& ABloc, IGestionSecretChiffrementSymetrique* ACache,
                  bool AVerifierAge);

    bool FGenerationAutorisee = false;
    std::uint32_t FAgeMaxCles = 0;
    bool FBlocSAVPresent = false;
    TypeEmpreinteSha256 FEmpreinte;
    PGestionChiffrementAsym FGestionAsym;
    Octets FBlocClient;
    Octets FBlocSAV;
    Octets FBourrage;
    TypeEmpreinteSha1 FEmpreinteCertificat;
    TypeTableauChiffreurs FChiffreursStockes;
    TypeTableauChiffreurs FChiffreursEnVigueur;
};

}  // namespace vx
