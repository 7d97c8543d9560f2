#pragma once
// Guarded calls of the primitive-cryptography layer (platform/chiffrement/
// BCrypt.h): each takes the arguments of the call it wraps, passes them on
// unchanged and returns only when the call succeeded (a non-negative
// status, which it returns). A failure raises, with the status as the code
// and the call's name as the detail:
//   - enciphering: EExceptionChiffrement "Chiffrement impossible ...";
//   - hash objects and digests: Exception "Échec de l'opération de hachage ...";
//   - everything else: Exception "Erreur interne ...".

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "platform/chiffrement/BCrypt.h"

namespace vx {

VX_RESOURCESTRING(VXBCryptExcept_RS_ErreurInterne_DSS, u"Erreur interne (%2:s, 0x%0:.8x) : %1:s");
VX_RESOURCESTRING(VXBCryptExcept_RS_ChiffrementImpossible_DSS,
                  u"Chiffrement impossible (%2:s, 0x%0:.8x) : %1:s");
VX_RESOURCESTRING(VXBCryptExcept_RS_VerificationSignature_DSS,
                  u"La vérification de la signature a échoué (%2:s, 0x%0:.8x) : %1:s");
VX_RESOURCESTRING(VXBCryptExcept_RS_EchecHachage_DSS,
                  u"Échec de l'opération de hachage (%2:s, 0x%0:.8x) : %1:s");
VX_RESOURCESTRING(VXNCryptExcept_RS_SignatureImpossible_DSS,
                  u"Signature impossible (%2:s, 0x%0:.8x) : %1:s");

namespace VXBCryptExcept {

using plateforme::BCRYPT_ALG_HANDLE;
using plateforme::BCRYPT_HASH_HANDLE;
using plateforme::BCRYPT_KEY_HANDLE;
using plateforme::HandleCng;
using plateforme::NTSTATUS;

// Returns AStatut when it is not negative; otherwise raises ARes with it:
// EExceptionChiffrement when AExceptionChiffrement, else the base class.
// The guard of every status-returning call (signatures included).
NTSTATUS VerifierStatut(NTSTATUS AStatut, const ChaineRessource& ARes, StringView AFonction,
                        bool AExceptionChiffrement);

// Which message a failed call raises.
enum class FamilleAppel { Interne, Hachage, Chiffrement };

// An input of 0 bytes becomes a valid pointer to an empty buffer, whatever
// pointer it was.
void RendreEntreeVideValide(const std::uint8_t*& AEntree, std::uint32_t ATailleEntree);

namespace detail {

// Passes the arguments on as they are.
struct ArgumentsInchanges {
    template <class... TArgs>
    constexpr void operator()(TArgs&...) const noexcept {}
};

// Enciphering: the input and its size follow the key.
struct EntreeChiffrementValide {
    template <class... TReste>
    void operator()(BCRYPT_KEY_HANDLE&, const std::uint8_t*& AEntree, std::uint32_t& ATailleEntree,
                    TReste&...) const {
        RendreEntreeVideValide(AEntree, ATailleEntree);
    }
};

// The guarded form of the platform call AAppel: its parameters are those of
// AAppel, taken from its type, so each signature is written once, in
// BCrypt.h. TPreparation may adjust the arguments before the call.
template <auto AAppel, class TPreparation = ArgumentsInchanges, class = decltype(AAppel)>
class TAppelGarde;

template <auto AAppel, class TPreparation, class... TArgs>
class TAppelGarde<AAppel, TPreparation, NTSTATUS (*)(TArgs...)> {
public:
    constexpr TAppelGarde(const char16_t* ANom, FamilleAppel AFamille) noexcept
        : FNom(ANom), FFamille(AFamille) {}

    NTSTATUS operator()(TArgs... AArgs) const {
        TPreparation{}(AArgs...);
        const NTSTATUS statut = AAppel(AArgs...);
        switch (FFamille) {
            case FamilleAppel::Hachage:
                return VerifierStatut(statut, VXBCryptExcept_RS_EchecHachage_DSS, FNom, false);
            case FamilleAppel::Chiffrement:
                return VerifierStatut(statut, VXBCryptExcept_RS_ChiffrementImpossible_DSS, FNom,
                                      true);
            case FamilleAppel::Interne:
                break;
        }
        return VerifierStatut(statut, VXBCryptExcept_RS_ErreurInterne_DSS, FNom, false);
    }

private:
    const char16_t* FNom;
    FamilleAppel FFamille;
};

}  // namespace detail

// VXBCryptExcept::Nom guards plateforme::Nom and names it in its message.
#define VX_APPEL_GARDE_BCRYPT(Nom, Famille, ...)                                            \
    inline constexpr detail::TAppelGarde<&plateforme::Nom __VA_OPT__(, ) __VA_ARGS__> Nom { \
        u"" #Nom, FamilleAppel::Famille                                                     \
    }

VX_APPEL_GARDE_BCRYPT(BCryptOpenAlgorithmProvider, Interne);
VX_APPEL_GARDE_BCRYPT(BCryptGetProperty, Interne);
VX_APPEL_GARDE_BCRYPT(BCryptSetProperty, Interne);
VX_APPEL_GARDE_BCRYPT(BCryptCloseAlgorithmProvider, Interne);
VX_APPEL_GARDE_BCRYPT(BCryptGenerateSymmetricKey, Interne);
// An input of 0 bytes reaches the layer as a valid pointer to an empty
// buffer, whatever pointer the caller gave.
VX_APPEL_GARDE_BCRYPT(BCryptEncrypt, Chiffrement, detail::EntreeChiffrementValide);
VX_APPEL_GARDE_BCRYPT(BCryptCreateHash, Hachage);
VX_APPEL_GARDE_BCRYPT(BCryptHashData, Hachage);
VX_APPEL_GARDE_BCRYPT(BCryptFinishHash, Hachage);
VX_APPEL_GARDE_BCRYPT(BCryptHash, Hachage);
VX_APPEL_GARDE_BCRYPT(BCryptGenRandom, Interne);

#undef VX_APPEL_GARDE_BCRYPT

}  // namespace VXBCryptExcept

}  // namespace vx
