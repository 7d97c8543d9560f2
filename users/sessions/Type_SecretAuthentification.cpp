#include "users/sessions/Type_SecretAuthentification.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "foundation/core/Guid.h"
#include "foundation/text/Chaine.h"
#include "foundation/text/Collation.h"
#include "foundation/text/Format.h"
#include "foundation/traces/HorodatageTraces.h"
#include "foundation/types/DescriptionEnregistrement.h"
#include "platform/chiffrement/BCrypt.h"
#include "platform/memoire/Effacement.h"
#include "platform/memoire/OctetsSecrets.h"
#include "platform/octets/PetitBoutiste.h"
#include "transport/chiffrement/ClairUtf8.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "transport/hachage/Hachage.h"

namespace vx {

namespace {

// A clear text that is wiped when it goes.
class ClairEfface {
public:
    explicit ClairEfface(String ATexte) : FTexte(std::move(ATexte)) {}
    ~ClairEfface() { plateforme::EffacerMemoire(FTexte.data(), FTexte.size() * sizeof(Char)); }
    ClairEfface(const ClairEfface&) = delete;
    ClairEfface& operator=(const ClairEfface&) = delete;
    const String& Texte() const { return FTexte; }

private:
    String FTexte;
};

constexpr TOptionsComparaison kOptionsNormalisation{TOptionComparaison::ocIgnorerCasse,
                                                    TOptionComparaison::ocIgnorerNonEspacants};

TypeMotDePasseChiffre MotDePasseVide() {
    return TypeMotDePasseChiffre::Create(u"");
}

}  // namespace

String LibelleModeDeLogin(std::uint8_t AMode) {
    switch (AMode) {
        case ML_ModeAdministratif:
            return ChargerChaineRessource(Type_SecretAuthentification_RS_Administratif);
        case ML_ModeEnseignant:
            return ChargerChaineRessource(Type_SecretAuthentification_RS_Enseignant);
        case ML_RorEvaredaz:
            return ChargerChaineRessource(Type_SecretAuthentification_RS_RorEvaredaz);
        default:
            return ChargerChaineRessource(Type_SecretAuthentification_RS_Inconnu);
    }
}

String LibelleDelegationAuthentification(std::uint8_t ADelegation) {
    switch (ADelegation) {
        case daCAS:
            return u"CAS";
        case daWsFed:
            return u"Ws-Federation";
        case daEduConnect:
            return u"EduConnect";
        case daSAML:
            return u"SAML2";
        default:
            return {};
    }
}

TypeMotDePasseChiffre HacherMotDePasseChiffre(const TypeMotDePasseChiffre& AMotDePasse,
                                              const TypeMotDePasseChiffre& AAlea,
                                              bool ANormaliser) {
    ClairEfface motDePasse(AMotDePasse.EnClair());
    ClairEfface texte(ANormaliser ? Chaine::NormaliserPourComparaison(motDePasse.Texte(),
                                                                      kOptionsNormalisation, true)
                                  : String(motDePasse.Texte()));
    ClairEfface alea(AAlea.EnClair());
    plateforme::OctetsSecrets octets = ClairUtf8(alea.Texte());
    const plateforme::OctetsSecrets octetsTexte = ClairUtf8(texte.Texte());
    octets.Ajouter(octetsTexte.data(), octetsTexte.size());
    TValeurEmpreinteSha256 empreinte{};
    Hachage::Hacher(plateforme::BCRYPT_SHA256_ALG_HANDLE, octets.data(), octets.size(),
                    empreinte.data(), empreinte.size());
    ClairEfface hexa(Hachage::SHA256EnHexa(empreinte));
    plateforme::EffacerMemoire(empreinte.data(), empreinte.size());
    return TypeMotDePasseChiffre::Create(hexa.Texte());
}

void TypeSecretAuthentification::Initialiser() {
    Login = TypeLoginChiffre::Create(u"");
    MotDePasseInitial_ = MotDePasseVide();
    EmpreinteNumerique_ = MotDePasseVide();
    Alea_ = MotDePasseVide();
    StatutMDP_ = SMDP_Initial;
    DateModif_ = HorodatageTraces::Maintenant();
}

void TypeSecretAuthentification::Convertir(const TypeLoginChiffre& ALogin,
                                           const TypeMotDePasseChiffre& AMotDePasse, bool AMasquer,
                                           bool, TDateTime, std::uint32_t AIdentAlea) {
    Initialiser();
    Login = ALogin;
    ClairEfface clair(AMotDePasse.EnClair());
    ClairEfface graine(Format(u"%d-%s", {AIdentAlea, clair.Texte()}));
    ClairEfface alea(Hachage::MD5EnHexa(Hachage::MD5DeChaine(graine.Texte())));
    Alea_ = TypeMotDePasseChiffre::Create(alea.Texte());
    const bool projete = !AMotDePasse.FModeComparaison.EstVide();
    if (AMasquer && !clair.Texte().empty()) {
        StatutMDP_ = projete ? SMDP_PersonnaliseProjete : SMDP_Personnalise;
        CalculerEmpreinte(AMotDePasse, projete);
        MotDePasseInitial_ = TypeMotDePasseChiffre::Create(kMotDePassePersonnalise);
    } else {
        MotDePasseInitial_ = AMotDePasse;
        StatutMDP_ = SMDP_Initial;
        CalculerEmpreinte(AMotDePasse, projete);
    }
}

bool TypeSecretAuthentification::EstUnMotDePasseTemporaire() const {
    return StatutMDP_ == SMDP_Initial || StatutMDP_ == SMDP_ForcerModif ||
           StatutMDP_ == SMDP_PersonnaliseProjete;
}

bool TypeSecretAuthentification::EstUnMotDePassePersonnalise() const {
    return StatutMDP_ == SMDP_Personnalise || StatutMDP_ == SMDP_ForcerModif ||
           StatutMDP_ == SMDP_PersonnaliseProjete;
}

bool TypeSecretAuthentification::EstUnMotDePasseNonVide() const {
    if (EstUnMotDePassePersonnalise()) return true;
    if (!EstUnMotDePasseInitial()) return false;
    ClairEfface initial(MotDePasseInitial_.EnClair());
    return !initial.Texte().empty();
}

String TypeSecretAuthentification::StrMotDePasseVisu(bool AVideSiPersonnalise) const {
    if (EstUnMotDePasseVide()) return {};
    if (EstUnMotDePassePersonnalise())
        return AVideSiPersonnalise ? String() : String(kMotDePassePersonnalise);
    return String(kMotDePasseInitialMasque);
}

String TypeSecretAuthentification::StrMotDePasseEdition(bool ASecuritePlus) const {
    if (EstUnMotDePasseVide()) return {};
    if (EstUnMotDePassePersonnalise()) return String(kMotDePassePersonnalise);
    if (ASecuritePlus) return String(kMotDePasseInitialMasque);
    return MotDePasseInitial_.EnClair();
}

String TypeSecretAuthentification::StrHintMotDePasse(bool ASecuritePlus) const {
    if (EstUnMotDePasseVide()) return {};
    String texte;
    if (EstUnMotDePassePersonnalise()) {
        texte = ChargerChaineRessource(Type_SecretAuthentification_RS_PersonnaliseParUtilisateur);
        if (DateModif_ != 0) {
            const double jours = std::floor(HorodatageTraces::Maintenant() - DateModif_);
            if (jours >= kJoursAvantAgeMotDePasse)
                Chaine::AjouterLigne(
                    texte,
                    Format(ChargerChaineRessource(Type_SecretAuthentification_RS_NonModifieDepuis),
                           {static_cast<std::int32_t>(jours)}));
        }
    } else if (!ASecuritePlus) {
        ClairEfface initial(MotDePasseInitial_.EnClair());
        texte = Format(ChargerChaineRessource(Type_SecretAuthentification_RS_MotDePasse),
                       {initial.Texte()});
    }
    if (EstUnMotDePasseTemporaire())
        Chaine::AjouterLigne(
            texte, ChargerChaineRessource(Type_SecretAuthentification_RS_DevraPersonnaliser));
    return texte;
}

bool TypeSecretAuthentification::VerifierMotDePasse(
    const TypeMotDePasseChiffre& AMotDePasse) const {
    if (!EstUnMotDePassePersonnalise()) return AMotDePasse.MemeValeurQue(MotDePasseInitial_);
    return VerifierAvecEmpreinte(
        HacherMotDePasseChiffre(AMotDePasse, Alea_, StatutMDP_ == SMDP_PersonnaliseProjete));
}

bool TypeSecretAuthentification::VerifierAvecEmpreinte(
    const TypeMotDePasseChiffre& AEmpreinte) const {
    return AEmpreinte.MemeValeurQue(EmpreinteNumerique_);
}

void TypeSecretAuthentification::AffecterMotDePasseInitial(
    const TypeMotDePasseChiffre& AMotDePasse) {
    AffecterMotDePasse(AMotDePasse, false);
}

void TypeSecretAuthentification::AffecterMotDePassePersonnalise(
    const TypeMotDePasseChiffre& AMotDePasse) {
    AffecterMotDePasse(AMotDePasse, true);
}

bool TypeSecretAuthentification::ControlerNouveauLogin(const TypeLoginChiffre& ANouveauLogin,
                                                       String& AMessage,
                                                       bool AInterdireMemeLogin) const {
    AMessage.clear();
    if (AInterdireMemeLogin && ANouveauLogin.MemeValeurQue(Login)) {
        AMessage = ChargerChaineRessource(Type_SecretAuthentification_RS_MemeIdentifiant);
        return false;
    }
    ClairEfface nouveau(ANouveauLogin.EnClair());
    if (nouveau.Texte().size() <= 1) {
        AMessage =
            Format(ChargerChaineRessource(Type_SecretAuthentification_RS_IdentifiantTropCourt),
                   {kLongueurMinimaleLogin});
        return false;
    }
    if (StatutMDP_ == SMDP_Initial) {
        ClairEfface initial(MotDePasseInitial_.EnClair());
        if (ComparerSelonLocale(nouveau.Texte(), initial.Texte(),
                                {TOptionComparaison::ocIgnorerCasse}) == 0) {
            AMessage =
                ChargerChaineRessource(Type_SecretAuthentification_RS_IdentifiantEgalMotDePasse);
            return false;
        }
    }
    return true;
}

void TypeSecretAuthentification::GenererAlea() {
    std::array<std::uint8_t, 16> octets{};
    GenererOctetsAleatoires(octets.data(), octets.size());
    TGUID guid;
    guid.D1 = PetitBoutiste::Lire32(octets.data());
    guid.D2 = PetitBoutiste::Lire16(octets.data() + 4);
    guid.D3 = PetitBoutiste::Lire16(octets.data() + 6);
    for (int i = 0; i < 8; ++i) guid.D4[i] = octets[8 + i];
    Alea_ = TypeMotDePasseChiffre::Create(GuidEnTexte(guid));
    plateforme::EffacerMemoire(octets.data(), octets.size());
}

void TypeSecretAuthentification::CalculerEmpreinte(const TypeMotDePasseChiffre& AMotDePasse,
                                                   bool ANormaliser) {
    EmpreinteNumerique_ = HacherMotDePasseChiffre(AMotDePasse, Alea_, ANormaliser);
}

void TypeSecretAuthentification::AffecterMotDePasse(const TypeMotDePasseChiffre& AMotDePasse,
                                                    bool APersonnalise) {
    GenererAlea();
    CalculerEmpreinte(AMotDePasse, false);
    if (APersonnalise) {
        StatutMDP_ = SMDP_Personnalise;
        MotDePasseInitial_ = TypeMotDePasseChiffre::Create(kMotDePassePersonnalise);
    } else {
        StatutMDP_ = SMDP_Initial;
        MotDePasseInitial_ = AMotDePasse;
    }
    DateModif_ = HorodatageTraces::Maintenant();
}

PTypeInfo TypeInfo_TypeSecretAuthentification() {
    using T = TypeSecretAuthentification;
    static const TTypeInfo t = DescriptionEnregistrement<T>(
        u"TypeSecretAuthentification",
        {
            {u"StatutMDP_", offsetof(T, StatutMDP_), TypeInfo_TypeStatutMotDePasse(), {}},
            {u"EmpreinteNumerique_",
             offsetof(T, EmpreinteNumerique_),
             TypeInfoDe<TypeMotDePasseChiffre>(),
             {}},
            {u"Alea_", offsetof(T, Alea_), TypeInfoDe<TypeMotDePasseChiffre>(), {}},
            {u"DateModif_", offsetof(T, DateModif_), TypeInfoTDateTime(), {}},
            {u"MotDePasseInitial_",
             offsetof(T, MotDePasseInitial_),
             TypeInfoDe<TypeMotDePasseChiffre>(),
             {}},
            {u"Login", offsetof(T, Login), TypeInfoDe<TypeLoginChiffre>(), {}},
        });
    return &t;
}

}  // namespace vx
