#pragma once
// The section "PARAMETRESSERVICENT" of a server context's settings file
// (VERSION 1, replaced whole at every change), children in order:
//   IDENTSERVEURDONNEES     unsigned decimal
//   IDENTSERVEURSECONDAIRE  unsigned decimal
//   ADRESSEIPSERVEUR        text
//   PORTTCPSERVEUR          unsigned decimal
//   LOGIN                   text form of the enciphered login
//   EMPREINTENUMERIQUE      text form of the enciphered password fingerprint
//   METHODELOGIN            0 (ML_Standard) or 1 (ML_ServiceAuto)
//
// The login and fingerprint are never held or written in clear: the text
// form is the enciphered bytes in hexadecimal with 8 digits of flags
// (transport/chiffrement/ValeurChiffreeVelmont.h). Since they are enough to
// sign in, a file that receives the section is made owner-only (0600).
//
// Reading, at creation: identifiers and port that are not numbers, or a
// port beyond 65535, read 0; the address is trimmed; a method outside 0..1
// reads ML_Standard; an empty LOGIN or EMPREINTENUMERIQUE leaves the value
// empty, and a text form that does not read raises EConvertError.
//
// Used on the main thread.

#include "foundation/objects/ObjetInterfacable.h"
#include "users/connexion/I_ParametresConnexionServiceNTClient.h"

namespace vx {

inline constexpr const char16_t* kSectionParametresServiceNT = u"PARAMETRESSERVICENT";

class TParametresConnexionServiceNTClient
    : public Implements<TObjetInterfacable, IParametresConnexionServiceNTClient> {
public:
    // Empty values, then the section when the file has it. AFournisseur
    // may be empty: the remembered text then stays empty.
    TParametresConnexionServiceNTClient(IPersistanceParametresApplicatif* APersistance,
                                        FournisseurTexteMemorise AFournisseur);

    void Reinitialiser() override;
    bool LoginASaisir() override;
    bool EstComplet() override;
    String GetTexteMemorise(StringView AArgument1, StringView AArgument2) override;
    String GetAdresseIPServeur() override { return FAdresseIPServeur; }
    void SetAdresseIPServeur(StringView AAdresse) override;
    std::uint16_t GetPortTCPServeur() override { return FPortTCPServeur; }
    void SetPortTCPServeur(std::uint16_t APort) override;
    TypeLoginChiffre GetLogin() override { return FLogin; }
    bool SetLogin(const TypeLoginChiffre& ALogin) override;
    TypeMotDePasseChiffre GetEmpreinteNumerique() override { return FEmpreinteNumerique; }
    bool SetEmpreinteNumerique(const TypeMotDePasseChiffre& AEmpreinte) override;
    TypeMethodeDeLogin GetMethodeLogin() override { return FMethodeLogin; }
    void SetMethodeLogin(TypeMethodeDeLogin AMethode) override;
    bool EcrireDansPersistance(IPersistanceParametresApplicatif* APersistance,
                               const TypeLoginChiffre& ALogin,
                               const TypeMotDePasseChiffre& AEmpreinte,
                               TypeMethodeDeLogin AMethode) override;

    std::uint32_t GetIdentServeurDonnees() const { return FIdentServeurDonnees; }
    std::uint32_t GetIdentServeurSecondaire() const { return FIdentServeurSecondaire; }

private:
    void Lire();
    bool Enregistrer();

    RefPtr<IPersistanceParametresApplicatif> FPersistance;
    String FTexteMemorise;
    std::uint32_t FIdentServeurDonnees = 0;
    std::uint32_t FIdentServeurSecondaire = 0;
    String FAdresseIPServeur;
    std::uint16_t FPortTCPServeur = 0;
    TypeLoginChiffre FLogin;
    TypeMotDePasseChiffre FEmpreinteNumerique;
    TypeMethodeDeLogin FMethodeLogin = ML_Standard;
    FournisseurTexteMemorise FFournisseur;
};

}  // namespace vx
