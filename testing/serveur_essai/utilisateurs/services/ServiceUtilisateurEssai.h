#pragma once
// The test server's double of IServiceUtilisateur: the users of the
// server's users database (the Utilisateur table, with their assignments
// and their identifiers of outside sources), one transaction per call:
//   Creer, CreerEtAffecterAuGroupe   a user of that login, names and
//                                    functions, without password (and his
//                                    assignment to the group);
//   CreerPremierSuperAdministrateur  a super-administrator, password personalised;
//   Modifier*, Ajouter/RetirerFonctions, GererDesactivation
//                                    that field (deactivation: CU_ConnexionInterdite);
//   the passwords                    initial, personalised, drawn at random,
//                                    change forced, or a definition
//                                    (DefinitionMotDePasseEssai.h), each kept
//                                    as TypeSecretAuthentification keeps it;
//   Supprimer, SupprimerTableau      the users, their assignments and identifiers.
// Enciphered texts are kept as they came; phone numbers are enciphered with
// the base's own ciphers, as a console's copy deciphers them. A
// missing number raises "Article inexistant"; a login taken, the table's
// refusal of a duplicate.

#include "testing/serveur_essai/utilisateurs/services/DoubleBaseUtilisateursEssai.h"
#include "users/services/ServiceUtilisateur.vxd.h"

namespace vx::essai {

class TServiceUtilisateurEssai : public Implements<TObjetInterfacable, IServiceUtilisateur>,
                                 TDoubleBaseUtilisateursEssai {
public:
    explicit TServiceUtilisateurEssai(TBaseUtilisateursEssai& ABase)
        : TDoubleBaseUtilisateursEssai(ABase) {}

    void Creer(const String& ACivilite, const String& ANom, const String& APrenom,
               const TypeLoginChiffreV2& ALogin, const TypeFonctionsUtilisateur& AFonctions,
               std::uint32_t& ANumeroCree) override;
    void CreerEtAffecterAuGroupe(const String& ACivilite, const String& ANom, const String& APrenom,
                                 const TypeFonctionsUtilisateur& AFonctions,
                                 const TypeLoginChiffreV2& ALogin,
                                 std::uint32_t ANumeroServeurDonnees, std::uint32_t ANumeroGroupe,
                                 std::uint32_t& ANumeroCree) override;
    void CreerPremierSuperAdministrateur(const String& ANom, const String& APrenom,
                                         const TypeLoginChiffreV2& ALogin,
                                         const TypeMotDePasseChiffreV2& AMotDePasse) override;
    void ModifierCivilite(std::uint32_t ANumero, const String& ACivilite) override;
    void ModifierNom(std::uint32_t ANumero, const String& ANom) override;
    void ModifierPrenom(std::uint32_t ANumero, const String& APrenom) override;
    void ModifierLogin(std::uint32_t ANumero, const TypeLoginChiffreV2& ALogin) override;
    void EffacerMotDePasse(std::uint32_t ANumero, std::uint32_t) override;
    void AffecterMotDePasseInitial(std::uint32_t ANumero,
                                   const TypeMotDePasseChiffreV2& AMotDePasse,
                                   std::uint32_t) override;
    // With user sessions, only for the session's own user or a user whose
    // password the session may manage (IDroitGestionSecuriteUTI); anyone
    // else gets "Vos droits sont insuffisants." and nothing changes.
    void AffecterMotDePassePersonnalise(std::uint32_t ANumero,
                                        const TypeMotDePasseChiffreV2& AMotDePasse,
                                        std::uint32_t ANumeroServeurDonneesDuModifiant) override;
    RefPtr<IResultat> GenererAutomatiquementMotDePasseTableau(const TypeTableauNumeros& ANumeros,
                                                              std::uint32_t) override;
    RefPtr<IResultat> AffecterMotDePasseInitialTableau(const TypeTableauNumeros& ANumeros,
                                                       const TypeMotDePasseChiffreV2& AMotDePasse,
                                                       std::uint32_t) override;
    // The definition's form: DefinitionMotDePasseEssai.h.
    void AffecterDefinitionMotDePasse(std::uint32_t ANumero, const Octets& AContenu) override;
    void GererDesactivation(std::uint32_t ANumero, bool ADesactive) override;
    void ModifierFonctions(std::uint32_t ANumero,
                           const TypeFonctionsUtilisateur& AFonctions) override;
    void AjouterFonctions(std::uint32_t ANumero,
                          const TypeFonctionsUtilisateur& AFonctions) override;
    void RetirerFonctions(std::uint32_t ANumero,
                          const TypeFonctionsUtilisateur& AFonctions) override;
    void ModifierAdminPotentiel(std::uint32_t ANumero, bool AValeur) override;
    RefPtr<IResultat> ModifierTableauAdminPotentiel(const TypeTableauNumeros& ANumeros,
                                                    bool AValeur) override;
    void ModifierSuperAdministrateur(std::uint32_t ANumero, bool AValeur) override;
    RefPtr<IResultat> ModifierTableauSuperAdministrateur(const TypeTableauNumeros& ANumeros,
                                                         bool AValeur) override;
    void ModifierAdresse1(std::uint32_t ANumero, const TypeChaineChiffreeEnEchange& A) override;
    void ModifierAdresse2(std::uint32_t ANumero, const TypeChaineChiffreeEnEchange& A) override;
    void ModifierAdresse3(std::uint32_t ANumero, const TypeChaineChiffreeEnEchange& A) override;
    void ModifierAdresse4(std::uint32_t ANumero, const TypeChaineChiffreeEnEchange& A) override;
    RefPtr<IResultat> ModifierTableauCodePostal(const TypeTableauNumeros& ANumeros,
                                                const TypeChaineChiffreeEnEchange& ACodePostal,
                                                TypeOptionOperationTableau AOption) override;
    RefPtr<IResultat> ModifierTableauVille(const TypeTableauNumeros& ANumeros,
                                           std::uint32_t ANumeroVille,
                                           TypeOptionOperationTableau AOption) override;
    RefPtr<IResultat> ModifierTableauRegion(const TypeTableauNumeros& ANumeros,
                                            std::uint32_t ANumeroRegion,
                                            TypeOptionOperationTableau AOption) override;
    RefPtr<IResultat> ModifierTableauPays(const TypeTableauNumeros& ANumeros,
                                          std::uint32_t ANumeroPays,
                                          TypeOptionOperationTableau AOption) override;
    void ModifierEmail(std::uint32_t ANumero,
                       const TypeChaineChiffreeSensibleEnEchange& AEmail) override;
    void ModifierIndicatifTelephonePortable(std::uint32_t ANumero, const String& A) override;
    void ModifierNumeroTelephonePortable(std::uint32_t ANumero, const String& A) override;
    void ModifierIndicatifTelephoneFixe(std::uint32_t ANumero, const String& A) override;
    void ModifierNumeroTelephoneFixe(std::uint32_t ANumero, const String& A) override;
    // The identifiers of the outside sources are the user's entries in the
    // identifier sources (ADFS is the WS-Federation source); an empty one
    // removes the entry.
    void ModifierIdentifiantLDAP(std::uint32_t ANumero, const String& A) override;
    void ModifierIdentifiantCAS(std::uint32_t ANumero, const String& A) override;
    void EffacerIdentifiantCASTableau(const TypeTableauNumeros& ANumeros) override;
    void ModifierIdentifiantADFS(std::uint32_t ANumero, const String& A) override;
    void EffacerIdentifiantADFSTableau(const TypeTableauNumeros& ANumeros) override;
    void ModifierIdentifiantSAML(std::uint32_t ANumero, const String& A) override;
    void EffacerIdentifiantSAMLTableau(const TypeTableauNumeros& ANumeros) override;
    void ForcerChangementMotPasse(std::uint32_t ANumero, std::uint32_t) override;
    RefPtr<IResultat> ForcerChangementMotPasseTableau(const TypeTableauNumeros& ANumeros,
                                                      std::uint32_t) override;
    void GenererMotDePasseTelechargementCertificat(std::uint32_t ANumero,
                                                   TypeMotDePasseChiffreV2& AMotDePasse) override;
    void EffacerMotDePasseTelechargementCertificat(std::uint32_t ANumero) override;
    void ModifierAutorisationAccesConsoleHebergement(std::uint32_t ANumero, bool A) override;
    void Supprimer(std::uint32_t ANumero) override;
    // Together: users that point to one another may go at once. Their
    // assignments and identifiers go with them.
    RefPtr<IResultat> SupprimerTableau(const TypeTableauNumeros& ANumeros) override;

private:
    std::uint32_t CreerUtilisateur(const String& ACivilite, const String& ANom,
                                   const String& APrenom, const TypeLoginChiffreV2& ALogin,
                                   const TypeFonctionsUtilisateur& AFonctions);
    template <class F>
    void Modifier(std::uint32_t ANumero, F AChanger);
    // Raises ESANonAutorise unless the call's session may set that user's
    // password (always passes without user sessions).
    void VerifierDroitMotDePasse(std::uint32_t ANumero, std::uint32_t AServeurDonnees) const;
    void VerifierDroitMotDePasse(const TypeTableauNumeros& ANumeros,
                                 std::uint32_t AServeurDonnees) const;
    template <class F>
    RefPtr<IResultat> ModifierTableau(const TypeTableauNumeros& ANumeros,
                                      TypeOptionOperationTableau AOption, F AChanger);
    static std::function<void(TypeUtilisateur&)> Fonction(TypeFonctionUtilisateur AFonction,
                                                          bool AValeur);
    // A personalised password is to be changed at the next login; an
    // initial one is changed then anyway.
    static std::function<void(TypeUtilisateur&)> ForcerChangement();
    static TypeChaineChiffree Chaine(const TypeChaineChiffreeEnEchange& AValeur);
    // The server base's own ciphers, whose secret the consoles' copies
    // share: phone numbers come in clear and are kept enciphered.
    RefPtr<IFournisseurChiffreurs> Chiffreurs() const;
    void ModifierIdentifiant(std::uint32_t ANumero, TypeSrcIdentifiant ASource,
                             const String& AIdentifiant);
    void EffacerIdentifiants(const TypeTableauNumeros& ANumeros, TypeSrcIdentifiant ASource);
};

}  // namespace vx::essai
