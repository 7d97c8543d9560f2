#pragma once
// The password rules of a users database: minimum length, kinds of
// characters required, maximum age and what happens when it is reached,
// and the two-factor modes users may choose. The users database creates the
// object among its parameters and sets the defaults (ReInitialiserParDefaut)
// when it is created or emptied. Each change goes through a setter that
// saves the state for a rollback and publishes the change (command 1 to 7,
// one named argument) to the other copies, which apply it with
// AppliquerModification.
//
// The file keeps the rules in the section "PSM"
// (TNetParametresSaisieMotsDePasse), whose layout grew with the versions;
// every older layout is still read.

#include <cstdint>

#include "database/donnees/CustomNetDonnee.h"
#include "database/moteur/NetParametresBase.h"
#include "database/parametres/ParametresBase.h"
#include "users/securite/ParametresSaisieMotsDePasse.vxd.h"

namespace vx {

class TNetBase;

// A set of one of the two enumerations as a 32-bit value (element n = bit
// n) and back; bits outside the enumeration's values are dropped.
template <class Ensemble, std::uint32_t Masque>
struct TMethodesEnsembleUnOctet {
    static std::uint32_t EnsembleEnCardinal(const Ensemble& AEnsemble) {
        return AEnsemble.Octets()[0] & Masque;
    }
    static Ensemble CardinalEnEnsemble(std::uint32_t AValeur) {
        Ensemble e;
        e.Octets()[0] = static_cast<std::uint8_t>(AValeur & Masque);
        return e;
    }
};
using TMethodesOptionsGenerationMotDePasse =
    TMethodesEnsembleUnOctet<TypeOptionsGenerationMotDePasse, 0x1F>;
using TMethodesModesGestionDoubleAuthentification =
    TMethodesEnsembleUnOctet<TypeModesGestionDoubleAuthentification, 0x0F>;

// Commands of the setters, and the names of their one argument.
inline constexpr std::int32_t kCmdTailleMinMotDePasse = 1;
inline constexpr std::int32_t kCmdOptionsGenerationMotDePasse = 2;
inline constexpr std::int32_t kCmdDureeMaximumMotDePasse = 3;
inline constexpr std::int32_t kCmdPolitiqueChangementMotDePassePerime = 4;
inline constexpr std::int32_t kCmdActiverEnvoiCodePINParSMS = 5;
inline constexpr std::int32_t kCmdModesDoubleAuthentification = 6;
inline constexpr std::int32_t kCmdAutoriserReInitialisationCodePIN = 7;

// The defaults.
inline constexpr std::int32_t kTailleMinMotDePasseParDefaut = 10;
inline constexpr std::int32_t kDureeMaximumMotDePasseParDefaut = 330;
inline const TypeOptionsGenerationMotDePasse kOptionsGenerationMotDePasseParDefaut = {
    OGMDP_AvecAuMoinsUneLettre, OGMDP_AvecAuMoinsUnChiffre, OGMDP_AvecMelangeMinusculeMajuscule};
inline const TypeModesGestionDoubleAuthentification kModesDoubleAuthentificationParDefaut = {
    MGDA_Inactive, MGDA_NotificationSeulement, MGDA_SaisieCodePIN};

class _TParametresSaisieMotsDePasse
    : public Implements<TParametresBase, IParametresSaisieMotsDePasseRW> {
public:
    // Every field at zero: the users database sets the defaults.
    _TParametresSaisieMotsDePasse() = default;

    void ReInitialiserParDefaut();

    // --- IParametresSaisieMotsDePasse ----------------------------------------------
    std::int32_t GetTailleMinMotDePasse() override { return FTailleMinMotDePasse; }
    TypeOptionsGenerationMotDePasse GetOptionsGenerationMotDePasse() override {
        return FOptionsGenerationMotDePasse;
    }
    std::int32_t GetDureeMaximumMotDePasse() override { return FDureeMaximumMotDePasse; }
    TypePolitiqueChangementMotDePassePerime GetPolitiqueChangementMotDePassePerime() override {
        return FPolitiqueChangementMotDePassePerime;
    }
    bool GetActiverEnvoiCodePINParSMS() override { return FActiverEnvoiCodePINParSMS; }
    TypeModesGestionDoubleAuthentification GetModesDoubleAuthentification() override {
        return FModesDoubleAuthentification;
    }
    bool GetAutoriserReInitialisationCodePIN() override {
        return FAutoriserReInitialisationCodePIN;
    }

    // --- IParametresSaisieMotsDePasseRW --------------------------------------------
    // Nothing happens when the value is the current one.
    void SetTailleMinMotDePasse(std::int32_t ATailleMinMotDePasse) override;
    void SetOptionsGenerationMotDePasse(
        const TypeOptionsGenerationMotDePasse& AOptionsGenerationMotDePasse) override;
    void SetDureeMaximumMotDePasse(std::int32_t ADureeMaximumMotDePasse) override;
    void SetPolitiqueChangementMotDePassePerime(
        TypePolitiqueChangementMotDePassePerime APolitiqueChangementMotDePassePerime) override;
    void SetActiverEnvoiCodePINParSMS(bool AActiverEnvoiCodePINParSMS) override;
    void SetModesDoubleAuthentification(
        const TypeModesGestionDoubleAuthentification& AModesDoubleAuthentification) override;
    void SetAutoriserReInitialisationCodePIN(bool AAutoriserReInitialisationCodePIN) override;

    // --- TParametresBase ---------------------------------------------------------------
    // In field order: Integer, Cardinal, Integer, Integer, Boolean, Cardinal,
    // Boolean. Reading assigns the fields without publishing.
    void SerialiserEtat(IFormatter* AFormateur) override;
    void DeserialiserEtat(IFormatter* AFormateur) override;
    // Commands 1 to 7 go through the setters; other numbers are ignored. A
    // missing argument raises and leaves the field as it was.
    void AppliquerModification(std::int32_t AIndex,
                               const TDictionnaireParametres& AParametres) override;

protected:
    ~_TParametresSaisieMotsDePasse() override = default;

private:
    std::int32_t FTailleMinMotDePasse = 0;
    TypeOptionsGenerationMotDePasse FOptionsGenerationMotDePasse{};
    std::int32_t FDureeMaximumMotDePasse = 0;
    TypePolitiqueChangementMotDePassePerime FPolitiqueChangementMotDePassePerime{};
    bool FActiverEnvoiCodePINParSMS = false;
    TypeModesGestionDoubleAuthentification FModesDoubleAuthentification{};
    bool FAutoriserReInitialisationCodePIN = false;
};

// The object the users database holds; it does not free itself on its last
// release (the database owns it).
class TParametresSaisieMotsDePasse : public _TParametresSaisieMotsDePasse {
    VX_CLASSE(TParametresSaisieMotsDePasse, _TParametresSaisieMotsDePasse)

public:
    TParametresSaisieMotsDePasse() = default;

protected:
    ~TParametresSaisieMotsDePasse() override = default;
};

// The rules' section "PSM" of the users-database file. It does not own the
// rules.
class TNetParametresSaisieMotsDePasse : public TNetParametresBase {
public:
    static constexpr const char16_t* kTag = u"PSM";

    TNetParametresSaisieMotsDePasse(TNetBase* ANetBase, TParametresSaisieMotsDePasse* ARegles);

    // The tag, then the rules in the layout of the version of the file
    // being read, through the setters; a minimum length below 8 becomes 8,
    // and a file first written before 5.0.2 gets the kinds letter, digit
    // and mixed case added. A section shorter than its layout raises the
    // formatter's read error.
    void Lire(IFormatter* AFormateur);
    // The tag, then the whole rules in field order.
    void Ecrire(IFormatter* AFormateur);

protected:
    ~TNetParametresSaisieMotsDePasse() override = default;

private:
    TNetBase* FNetBase;
    TParametresSaisieMotsDePasse* FRegles;
};

// The base-parameters section of the users database, written as version
// 4.0.1.0 in new files.
class TNetDonneeParametresBaseUTI : public TNetDonneeParametresBase {
    VX_CLASSE(TNetDonneeParametresBaseUTI, TNetDonneeParametresBase)

public:
    explicit TNetDonneeParametresBaseUTI(TNetBase* ANetBase);
};

}  // namespace vx
