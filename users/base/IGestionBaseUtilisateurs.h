#pragma once
// The access to one users database that its holder (the users-database
// manager) gives to those who follow it: the current base and engine (nil
// when none exists), the holder's multicast invokers, on which it announces
// each new pair and each release (users/evenements/EvenementsBaseUtilisateurs.h),
// and the operations that make, free, read and write the database.
//
// A secondary pair (CreerBaseSecondaire) belongs to the caller, in a
// TPaireBaseUTI, which frees the engine before the base.

#include <cstdint>
#include <memory>

#include "application/identite/I_InformationApplication.h"
#include "foundation/core/Interface.h"
#include "foundation/streams/Stream.h"
#include "users/base/NetBaseUTI.h"

namespace vx {

class TGestionnaireInvocateursMultiples;

// A base and its engine owned together: the engine goes first (it announces
// its destruction while the base still exists).
struct TPaireBaseUTI {
    TPaireBaseUTI() = default;
    TPaireBaseUTI(const TPaireBaseUTI&) = delete;
    TPaireBaseUTI& operator=(const TPaireBaseUTI&) = delete;
    ~TPaireBaseUTI() { Liberer(); }
    void Liberer() {
        NetBase = nullptr;
        Base.reset();
    }

    std::unique_ptr<TBaseXiUTI> Base;
    RefPtr<TNetBaseUTI> NetBase;
};

// Outcomes of IGestionNetBaseUtilisateurs::Ouvrir.
enum TypeResultatOuvertureBaseUtilisateurs : std::uint8_t {
    ROBU_PasDeFichier = 0,
    ROBU_Lu = 1,
    ROBU_Recree = 2,
    ROBU_Verrouille = 3,
    ROBU_Cree = 4,
    ROBU_EchecCreation = 5,
    ROBU_EchecEnregistrement = 6,
};

class IGestionBaseUtilisateurs : public IInterface {
public:
    static constexpr TGUID IID = Guid("{56456DC1-F35D-45B6-9B82-E6DA9D29EDFE}");

    virtual RefPtr<IInformationApplication> GetInformationApplication() = 0;
    // Nil when no base exists.
    virtual TBaseXiUTI* GetBaseUTI() = 0;
    virtual bool GetBaseSecondaireCreee() = 0;
    virtual bool GetLectureSeule() = 0;
};

class IGestionNetBaseUtilisateurs : public IGestionBaseUtilisateurs {
public:
    static constexpr TGUID IID = Guid("{783C5CAB-2AAC-4BDD-9289-F35B5E566B7A}");
    using Ancetre = IGestionBaseUtilisateurs;

    // Nil when no base exists.
    virtual TNetBaseUTI* GetNetBaseUTI() = 0;
    virtual String GetCheminFichier() = 0;
    virtual void SetCheminFichier(const String& AChemin) = 0;
    // Nil when the holder announces nothing.
    virtual TGestionnaireInvocateursMultiples* GetGestionEvenements() = 0;
    virtual void CreerBase() = 0;
    virtual void LibererBase() = 0;
    // As LibererBase, the release announced and the engine freed, but the
    // base handed to the caller, who frees it when it likes (a base of many
    // users takes a while to free); nil when there is none.
    virtual std::unique_ptr<TBaseXiUTI> DetacherBase() = 0;
    virtual void CreerBaseSecondaire(TPaireBaseUTI& APaire) = 0;
    virtual std::uint8_t Ouvrir(bool AVerifierEnregistrement, bool ACommeExemple,
                                bool AOptionLecture) = 0;
    virtual void EcrireDansFlux(TStream& AFlux) = 0;
    virtual void LireDepuisFlux(TStream& AFlux) = 0;
    virtual bool Remplacer(const String& ACheminNouveauFichier) = 0;
    virtual bool ImporterFichier(const String& AChemin) = 0;
    virtual bool Enregistrer() = 0;
    // The stream under the formatter that the engine's file object holds;
    // nil without engine, file object or formatter.
    virtual TStream* GetFluxFormateur() = 0;
};

}  // namespace vx
