#pragma once
// The collaborators an engine reaches through interfaces: its file object
// (IFichierNetBase: the one file of the base, its reading, writing,
// journal appends and flushes), the list of formatter classes that
// recognise and write files (IListeNetFormatterClass), the work session
// that marks unsaved changes (ISessionDeTravail) and the personalisation
// of the base (IPersonnalisationNetBase), called at fixed points of the
// engine's life. Their implementations live with the file layer and the
// base instanciator; the engine knows only these operations, in their
// interface order. Results: nil means success.

#include <cstdint>
#include <vector>

#include "database/netbase/ArchiveFichierNetBase.h"
#include "foundation/core/Interface.h"
#include "foundation/progression/IProgression.h"
#include "invocation/erreurs/IResultat.h"
#include "serialisation/contexte/ContexteSerialisation.h"
#include "serialisation/fichiers/FichierReseau.h"
#include "serialisation/versions/Version.h"
#include "transport/chiffrement/Type_ChiffrementBase.h"

namespace vx {

class TNetBase;
class TBaseXi;
class TCustomNetDonnee;
class TGestionnaireInvocateursMultiples;
class IControleBase;
struct TypeCommandeSerialisee;

class IFichierNetBase : public IInterface {
public:
    static constexpr TGUID IID = Guid("{0E8B4C27-5D19-4A6F-9C3E-B7240F61D8A5}");

    virtual void SetExtension(const String& AExtension) = 0;
    virtual String GetExtension() = 0;
    virtual String GetNomFichier() = 0;
    virtual RefPtr<IResultat> SetNomFichier(const String& ANom, bool APrendreExtension) = 0;
    virtual bool EstOuvertValide() = 0;
    virtual bool Existe() = 0;
    virtual bool Supprimer() = 0;
    virtual TFichierReseau* GetFichierReseau() = 0;
    virtual void SetFichierReseau(TFichierReseau* AFichier) = 0;
    virtual TNetBase* GetNetBase() = 0;
    virtual RefPtr<IResultat> ViderFichierExistant(const String& ANomFichier) = 0;
    virtual RefPtr<IResultat> CopierVers(const String& ADestination, bool ADepuisDisque) = 0;
    virtual void EcrireVersFormateur(IFormatter* AFormateur, bool AAvecTaille) = 0;
    virtual bool Archiver(IArchiveFlux* AArchive, ITransformateurFlux* ATransformateur,
                          std::int32_t AOption, double ADate, const String& ARepertoireBase) = 0;
    virtual RefPtr<IResultat> Creer(TypeModeOuvertureFichier AMode) = 0;
    virtual RefPtr<IResultat> Ouvrir(TypeModeOuvertureFichier AMode, bool AReessayer) = 0;
    virtual void Fermer() = 0;
    virtual void Flush() = 0;
    virtual std::int32_t GetTaille() = 0;
    virtual std::int32_t GetOptionEcriture() = 0;
    virtual void VerifierOuverture(bool AReouvrir) = 0;
    virtual void AjouterNetDonnee(TCustomNetDonnee* ANetDonnee) = 0;
    virtual bool GetEcritureEnAttente() = 0;
    virtual RefPtr<IResultat> EcrireCommandes(
        const std::vector<TypeCommandeSerialisee>& ACommandes) = 0;
    virtual RefPtr<IResultat> Lire(std::int32_t AOptionLecture, std::vector<String>* ANomsTables,
                                   IProgression* AProgression) = 0;
    virtual RefPtr<IResultat> Ecrire(IFormatter* AFormateurCible, std::int32_t AOption,
                                     double ADate, bool AAvecTaille, bool ADupliquerAvant,
                                     bool ADupliquerApres, IProgression* AProgression,
                                     bool AReessayer) = 0;
    virtual RefPtr<IResultat> LireParametres(IFormatter* AFormateur) = 0;
    virtual RefPtr<IResultat> EcrireParametres(IFormatter* AFormateur) = 0;
    virtual TCustomNetDonnee* PermuterNetDonnees(const String& ANom1, const String& ANom2) = 0;
    virtual RefPtr<IInterface> GetDuplicateur() = 0;
    virtual void SetDuplicateur(const RefPtr<IInterface>& ADuplicateur) = 0;
};

class IListeNetFormatterClass : public IInterface {
public:
    static constexpr TGUID IID = Guid("{B5D20F7E-4A81-4C39-8E6B-2F09C7A4D153}");

    virtual TClass GetClasseEcriture() = 0;
    virtual TClass GetClasseLecture(IFichierNetBase* AFichier) = 0;
    virtual TClass TrouverClasse(IFormatter* AFormateur, const String& ANom) = 0;
    virtual std::int32_t DetecterFichier(TypeModeOuvertureFichier AMode, const String& ANomFichier,
                                         TClass& AClasse, TypeVersion& AVersion,
                                         std::uint8_t& AProduit,
                                         PGestionSecret& AGestionSecret) = 0;
    virtual std::int32_t DetecterFlux(TypeModeOuvertureFichier AMode, IFormatter* AFormateur,
                                      const String& ANom, TClass& AClasse, TypeVersion& AVersion,
                                      std::uint8_t& AProduit, PGestionSecret& AGestionSecret) = 0;
    virtual RefPtr<IInterface> GetGestionChiffrement() = 0;
};

class ISessionDeTravail : public IInterface {
public:
    static constexpr TGUID IID = Guid("{71C4E9A2-0D6B-4F85-93A7-5E2B18D04C6F}");

    virtual void TerminerSession() = 0;
    // The three arguments are not used.
    virtual void DebuterSession(std::int32_t A1, std::int32_t A2, std::int32_t A3) = 0;
    virtual bool EstActive() = 0;
};

// The customisation of a base, called by its engine; the comment of each
// operation gives its number.
class IPersonnalisationNetBase : public IInterface {
public:
    static constexpr TGUID IID = Guid("{D83A5F10-62E7-4B9C-A41D-0C7E93B5F286}");

    // 1
    virtual RefPtr<IContexteSerialisation> CreerContexteSerialisation(TNetBase* ABase) = 0;
    // 2
    virtual RefPtr<IFichierNetBase> CreerFichier(TNetBase* ABase) = 0;
    // 3
    virtual void ModesOuvertureParDefaut(std::vector<TypeModeOuvertureFichier>& AModes) = 0;
    // 4
    virtual RefPtr<ISessionDeTravail> CreerSessionDeTravail(
        TGestionnaireInvocateursMultiples* AGestionnaire, TNetBase* ABase, IControleBase* AControle,
        std::int32_t AValeur) = 0;
    // 5
    virtual RefPtr<IInterface> GetCorrecteur(TNetBase* ABase) = 0;
    // 6
    virtual void ActiverInterlocuteur(TNetBase* ABase) = 0;
    // 7
    virtual void AttacherInterlocuteurSecondaire(TNetBase* ABase) = 0;
    // 8
    virtual void DetacherInterlocuteurSecondaire(TNetBase* ABase) = 0;
    // 9
    virtual void SurApresFermeture(TNetBase* ABase) = 0;
    // 10
    virtual RefPtr<IListeNetFormatterClass> GetListeFormatters() = 0;
    // 11: the report belongs to the caller (nil: none).
    virtual TObject* CreerRapportVerification(TBaseXi* ABaseXi) = 0;
    // 12
    virtual bool AutoriserOperation() = 0;
    // 13
    virtual void SurViderContenu(TNetBase* ABase) = 0;
    // 14
    virtual RefPtr<IInterface> GetParametreFichier() = 0;
    // 15
    virtual void ActualiserInterlocuteurSecondaire(TNetBase* ABase) = 0;
};

}  // namespace vx
