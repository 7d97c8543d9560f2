#include "users/tables/TableUTI_Utilisateur.h"

#include <cstddef>

#include "foundation/types/DescriptionEnregistrement.h"
#include "serialisation/attributs/ComparateurNonType.h"

namespace vx {

namespace {

// The index keeps this key per user, so that building or searching it
// deciphers each login once rather than at every comparison.
void CleLoginIndex(const void* ALogin, plateforme::OctetsSecrets& ACle) {
    static_cast<const TypeLoginChiffre*>(ALogin)->AjouterCleTriPourTri(ACle);
}

constexpr TOptionsComparaison kSansCasseNiAccents{TOptionComparaison::ocIgnorerCasse,
                                                  TOptionComparaison::ocIgnorerNonEspacants};

}  // namespace

PTypeInfo TypeInfo_TypeUtilisateur() {
    static const TTypeInfo t = [] {
        using U = TypeUtilisateur;
        const PTypeInfo chaine = TypeInfoDe<TypeChaineChiffree>();
        const PTypeInfo telephone = TypeInfoDe<TypeTelephoneChiffre>();
        return DescriptionEnregistrement<U>(
            u"TypeUtilisateur",
            {
                {u"Ident", offsetof(U, Ident), TypeInfoCardinal(), {}},
                {u"FonctionsUtilisateur",
                 offsetof(U, FonctionsUtilisateur),
                 TypeInfo_TypeFonctionsUtilisateur(),
                 {}},
                {u"CaracteristiquesUtilisateur",
                 offsetof(U, CaracteristiquesUtilisateur),
                 TypeInfo_TypeCaracteristiquesUtilisateur(),
                 {}},
                {u"Civilite", offsetof(U, Civilite), TypeInfoString(), {}},
                {u"Nom", offsetof(U, Nom), TypeInfoString(), {}},
                {u"Prenom", offsetof(U, Prenom), TypeInfoString(), {}},
                {u"SecretAuthentification",
                 offsetof(U, SecretAuthentification),
                 TypeInfoDe<TypeSecretAuthentification>(),
                 {}},
                {u"GestionDoubleAuthentification",
                 offsetof(U, GestionDoubleAuthentification),
                 TypeInfoDe<TypeGestionDoubleAuthentification>(),
                 {}},
                {u"Adresse1", offsetof(U, Adresse1), chaine, {}},
                {u"Adresse2", offsetof(U, Adresse2), chaine, {}},
                {u"Adresse3", offsetof(U, Adresse3), chaine, {}},
                {u"Adresse4", offsetof(U, Adresse4), chaine, {}},
                {u"CodePostal", offsetof(U, CodePostal), chaine, {}},
                {u"NumeroVille", offsetof(U, NumeroVille), TypeInfoCardinal(), {}},
                {u"NumeroRegion", offsetof(U, NumeroRegion), TypeInfoCardinal(), {}},
                {u"NumeroPays", offsetof(U, NumeroPays), TypeInfoCardinal(), {}},
                {u"Email", offsetof(U, Email), TypeInfoDe<TypeChaineChiffreeSensible>(), {}},
                {u"TelephoneFixe", offsetof(U, TelephoneFixe), telephone, {}},
                {u"TelephonePortable", offsetof(U, TelephonePortable), telephone, {}},
                {u"AutorisationAccesConsoleHebergement",
                 offsetof(U, AutorisationAccesConsoleHebergement),
                 TypeInfoBoolean(),
                 {}},
                {u"MotDePasseTelechargementCertificat",
                 offsetof(U, MotDePasseTelechargementCertificat),
                 TypeInfoDe<TypeMotDePasseChiffre>(),
                 {}},
                {u"DateGenerationMotDePasseTelechargementCertificat",
                 offsetof(U, DateGenerationMotDePasseTelechargementCertificat),
                 TypeInfoTDateTime(),
                 {}},
                {u"Synchronise", offsetof(U, Synchronise), TypeInfoBoolean(), {}},
            });
    }();
    return &t;
}

TXiUtilisateur_Base::TXiUtilisateur_Base(TXiPaysBU* APays, TXiRegionBU* ARegions,
                                         TXiVilleBU* AVilles)
    : FPays(APays), FRegions(ARegions), FVilles(AVilles) {
    // The login index compares logins by their clear texts, not by the
    // bytes of their records: equal bytes at once, else the clear texts
    // ignoring case and accents.
    GetInfosChamps().GetInfoChamp(u"SecretAuthentification.Login")->FComparateur =
        CreerComparateur(&TypeLoginChiffre::ComparerLoginsPourTriParAdresse, &CleLoginIndex);
    FIndexLogin = CreerIndex(true, {u"SecretAuthentification.Login"});
    FIndexNomPrenom = CreerIndex(true, {u"Nom", u"Prenom"});
    FIndexPays = CreerIndex(false, {u"NumeroPays"});
    FIndexRegion = CreerIndex(false, {u"NumeroRegion"});
    FIndexVille = CreerIndex(false, {u"NumeroVille"});
}

void TXiUtilisateur_Base::FinDeclarationReferences(std::int32_t ARang) {
    TXiClientServeur<TypeUtilisateur>::FinDeclarationReferences(ARang);
    DeclarerReferences(u"NumeroPays", FPays, true);
    DeclarerReferences(u"NumeroRegion", FRegions, true);
    DeclarerReferences(u"NumeroVille", FVilles, true);
}

void TXiUtilisateur::RemplirValeursParDefaut(TypeUtilisateur& AUtilisateur) {
    RemplirValeursParDefautLecture(AUtilisateur);
    AUtilisateur.SecretAuthentification.Initialiser();
}

void TXiUtilisateur::RemplirValeursParDefautLecture(TypeUtilisateur& AUtilisateur) {
    TXiUtilisateur_Base::RemplirValeursParDefaut(AUtilisateur);
    AUtilisateur.GestionDoubleAuthentification.Initialiser();
    AUtilisateur.Synchronise = true;
    AUtilisateur.FonctionsUtilisateur = {FU_UtilisateurBase, FU_AdminBasePotentiel};
}

void TXiUtilisateur::ProtegerUtilisateur(std::uint32_t ANumero) {
    // The set is part of the saved state: the pending levels must keep it
    // as it was.
    OuvrirNiveauxEnAttente();
    FUtilisateursProteges.Add(ANumero);
}

void TXiUtilisateur::DefinirUtilisateurInitial(std::uint32_t ANumero) {
    OuvrirNiveauxEnAttente();
    FUtilisateurInitial = ANumero;
    FUtilisateursProteges.Add(ANumero);
}

bool TXiUtilisateur::EstNumeroSuperAdministrateur(std::uint32_t ANumero) const {
    const TypeUtilisateur* u = Contenu(ANumero);
    return u && EstSuperAdministrateur(*u);
}

bool TXiUtilisateur::EstAdminBasePotentiel(std::uint32_t ANumero) const {
    const TypeUtilisateur* u = Contenu(ANumero);
    return u && u->FonctionsUtilisateur.Contient(FU_AdminBasePotentiel);
}

TypeFonctionsUtilisateur TXiUtilisateur::GetFonctionsUtilisateur(std::uint32_t ANumero) const {
    const TypeUtilisateur* u = Contenu(ANumero);
    return u ? u->FonctionsUtilisateur : TypeFonctionsUtilisateur{};
}

void TXiUtilisateur::SetConnexionInterdite(TypeUtilisateur& AUtilisateur, bool AValeur) {
    if (AValeur)
        AUtilisateur.CaracteristiquesUtilisateur.Inclure(CU_ConnexionInterdite);
    else
        AUtilisateur.CaracteristiquesUtilisateur.Exclure(CU_ConnexionInterdite);
}

std::uint32_t TXiUtilisateur::GetPremierUtilisateurDeFonction(
    TypeFonctionUtilisateur AFonction) const {
    for (const TArticle<TypeUtilisateur>* article : GetEnumerator())
        if (article->FContenu.FonctionsUtilisateur.Contient(AFonction)) return article->FNumero;
    return 0;
}

std::uint32_t TXiUtilisateur::GetNumeroDeLogin(const TypeLoginChiffre& ALogin) const {
    const std::uint32_t n = FIndexLogin->RechercherPremierPar(ALogin);
    if (n == 0 || ALogin.FModeComparaison == kSansCasseNiAccents) return n;
    return TypeLoginChiffre::Comparer(ALogin, Contenu(n)->SecretAuthentification.Login) == 0 ? n
                                                                                             : 0;
}

std::uint32_t TXiUtilisateur::GetNumeroDeLoginEnClair(StringView ALogin) const {
    return GetNumeroDeLogin(TypeLoginChiffre::Create(ALogin));
}

TypeLoginChiffre TXiUtilisateur::GetLogin(std::uint32_t ANumero) const {
    const TypeUtilisateur* u = Contenu(ANumero);
    return u ? u->SecretAuthentification.Login : TypeLoginChiffre::Create(u"");
}

TypeMotDePasseChiffre TXiUtilisateur::GetEmpreinteNumerique(std::uint32_t ANumero) const {
    const TypeUtilisateur* u = Contenu(ANumero);
    return u ? u->SecretAuthentification.EmpreinteNumerique_ : TypeMotDePasseChiffre::Create(u"");
}

String TXiUtilisateur::GetEmail(std::uint32_t ANumero) const {
    const TypeUtilisateur* u = Contenu(ANumero);
    return u ? DechiffrerChaineSensible(u->Email) : String();
}

String TXiUtilisateur::GetNomAffiche(std::uint32_t ANumero, TypeModeNomEtPrenom AFormat) const {
    const TypeUtilisateur* u = Contenu(ANumero);
    if (!u) return {};
    if (u->Nom.empty()) return u->SecretAuthentification.Login.EnClair();
    return ConstruireNomEtPrenom(u->Nom, {u->Prenom}, u->Prenom, u->Civilite, AFormat);
}

std::uint32_t TXiUtilisateur::GetNumeroDeNomPrenom(const String& ANom,
                                                   const String& APrenom) const {
    return FIndexNomPrenom->RechercherPremierPar(ANom, APrenom);
}

bool TXiUtilisateur::AutoriserModification(std::uint32_t ANumero) {
    return TXiUtilisateur_Base::AutoriserModification(ANumero) &&
           !FUtilisateursProteges.Contains(ANumero);
}

bool TXiUtilisateur::AutoriserSuppression(std::uint32_t ANumero) {
    return TXiUtilisateur_Base::AutoriserSuppression(ANumero) &&
           !FUtilisateursProteges.Contains(ANumero);
}

void TXiUtilisateur::Vider() {
    TXiUtilisateur_Base::Vider();
    FUtilisateurInitial = 0;
    FUtilisateursProteges.Clear();
}

void TXiUtilisateur::CopierEtat(TEtatXi& AEtat) const {
    TXiUtilisateur_Base::CopierEtat(AEtat);
    auto& etat = static_cast<TEtatUtilisateurs&>(AEtat);
    etat.FUtilisateursProteges = FUtilisateursProteges;
    etat.FUtilisateurInitial = FUtilisateurInitial;
}

void TXiUtilisateur::RestaurerEtat(const TEtatXi& AEtat) {
    TXiUtilisateur_Base::RestaurerEtat(AEtat);
    const auto& etat = static_cast<const TEtatUtilisateurs&>(AEtat);
    FUtilisateursProteges = etat.FUtilisateursProteges;
    FUtilisateurInitial = etat.FUtilisateurInitial;
}

}  // namespace vx
