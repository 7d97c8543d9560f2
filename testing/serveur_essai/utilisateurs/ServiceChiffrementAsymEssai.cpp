#include "testing/serveur_essai/utilisateurs/ServiceChiffrementAsymEssai.h"

#include "foundation/core/Exception.h"
#include "foundation/traces/HorodatageTraces.h"
#include "transport/chiffrement/ChiffreurAESSerialisable.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"

namespace vx::essai {

namespace {

constexpr std::size_t kTailleCleBloc = 32;
constexpr std::size_t kTailleVecteurBloc = 16;

Octets Morceau(const Octets& AOctets, std::size_t ADebut, std::size_t ATaille) {
    return Octets(AOctets.begin() + static_cast<std::ptrdiff_t>(ADebut),
                  AOctets.begin() + static_cast<std::ptrdiff_t>(ADebut + ATaille));
}

PChiffreur ChiffreurSerialisable(const Octets& ACle, const Octets& AVecteur) {
    RefPtr<TChiffreurAESSerialisable> c = Creer<TChiffreurAESSerialisable>();
    c->Initialiser(ACle, AVecteur);
    return PChiffreur(c.get());
}

std::size_t Taille(std::int32_t AValeur) {
    if (AValeur <= 0) throw Exception(String(u"Bloc de secret invalide"));
    return static_cast<std::size_t>(AValeur);
}

}  // namespace

TServiceChiffrementAsymEssai::TServiceChiffrementAsymEssai()
    : FCleClient(kTailleCleBloc, 0x61),
      FCleSAV(kTailleCleBloc, 0x62),
      FChiffreurClient(CreerChiffreurAES(FCleClient, Octets(kTailleVecteurBloc, 0))),
      FChiffreurSAV(CreerChiffreurAES(FCleSAV, Octets(kTailleVecteurBloc, 0))) {}

TypeTableauChiffreurs TServiceChiffrementAsymEssai::Chiffreurs(
    const Octets& AClair, const TypeTableauTailleCles& ATailles, std::int32_t ATailleIV) const {
    const std::size_t normal = Taille(ATailles[0]);
    const std::size_t sensible = Taille(ATailles[1]);
    const std::size_t vecteur = Taille(ATailleIV);
    if (AClair.size() != normal + sensible + vecteur)
        throw Exception(String(u"Bloc de secret invalide"));
    const Octets iv = Morceau(AClair, normal + sensible, vecteur);
    return {ChiffreurSerialisable(Morceau(AClair, 0, normal), iv),
            ChiffreurSerialisable(Morceau(AClair, normal, sensible), iv)};
}

TypeEmpreinteSha1 TServiceChiffrementAsymEssai::EmpreinteCertificat() const {
    TypeEmpreinteSha1 e;
    const Octets o = Hachage::EmpreinteOctets(plateforme::BCRYPT_SHA1_ALG_HANDLE, FCleClient);
    std::copy(o.begin(), o.end(), e.Valeur.begin());
    return e;
}

Octets TServiceChiffrementAsymEssai::GenererSecretChiffrementSymetrique(
    const TypeTableauTailleCles& ATailleCles, std::int32_t ATailleIV,
    TypeStrategieCertificatChiffrement, TypeEmpreinteSha1& AEmpreinteSha1CertificatUtilise,
    TypeTableauChiffreurs& AChiffreursSymetrique, Octets& ABlocClient, Octets& ABlocSAV) {
    const Octets clair =
        OctetsAleatoires(Taille(ATailleCles[0]) + Taille(ATailleCles[1]) + Taille(ATailleIV));
    AChiffreursSymetrique = Chiffreurs(clair, ATailleCles, ATailleIV);
    ABlocClient = FChiffreurClient->Chiffrer(clair);
    ABlocSAV = FChiffreurSAV->Chiffrer(clair);
    AEmpreinteSha1CertificatUtilise = EmpreinteCertificat();
    FDateGeneration = HorodatageTraces::Maintenant();
    return {};
}

void TServiceChiffrementAsymEssai::DechiffrerBlocClient(
    std::int32_t, const TypeEmpreinteSha256&, const Octets& AContenuChiffre,
    const TypeTableauTailleCles& ATailleCles, std::int32_t ATailleIV,
    TypeEmpreinteSha1& AEmpreinteSha1CertificatLu, TDateTime& ADateGenerationClesSym,
    TypeTableauChiffreurs& AChiffreursSymetrique) {
    AChiffreursSymetrique =
        Chiffreurs(FChiffreurClient->Dechiffrer(AContenuChiffre), ATailleCles, ATailleIV);
    AEmpreinteSha1CertificatLu = EmpreinteCertificat();
    ADateGenerationClesSym = FDateGeneration;
}

void TServiceChiffrementAsymEssai::DechiffrerBlocSAV(std::int32_t, const Octets& AContenuChiffre,
                                                     const TypeTableauTailleCles& ATailleCles,
                                                     std::int32_t ATailleIV,
                                                     TypeTableauChiffreurs& AChiffreursSymetrique) {
    AChiffreursSymetrique =
        Chiffreurs(FChiffreurSAV->Dechiffrer(AContenuChiffre), ATailleCles, ATailleIV);
}

Octets TServiceChiffrementAsymEssai::ChiffrerBlocSAVDureeLimitee(
    const Octets& AContenuChiffreClient, const TypeTableauTailleCles& ATailleCles,
    std::int32_t ATailleIV, TDateTime) {
    const Octets clair = FChiffreurClient->Dechiffrer(AContenuChiffreClient);
    Chiffreurs(clair, ATailleCles, ATailleIV);
    return FChiffreurSAV->Chiffrer(clair);
}

Octets TServiceChiffrementAsymEssai::ChiffrerBlocClient(
    TypeStrategieCertificatChiffrement, const Octets& AContenuChiffreClient,
    const TypeTableauTailleCles& ATailleCles, std::int32_t ATailleIV,
    TypeEmpreinteSha1& AEmpreinteSha1CertificatUtilise) {
    const Octets clair = FChiffreurClient->Dechiffrer(AContenuChiffreClient);
    Chiffreurs(clair, ATailleCles, ATailleIV);
    AEmpreinteSha1CertificatUtilise = EmpreinteCertificat();
    return FChiffreurClient->Chiffrer(clair);
}

bool TServiceChiffrementAsymEssai::StrategieNecessiteRechiffrement(
    const TypeEmpreinteSha1& AEmpreinteSha1CertificatActuelle, TypeStrategieCertificatChiffrement) {
    return !(AEmpreinteSha1CertificatActuelle == EmpreinteCertificat());
}

}  // namespace vx::essai
