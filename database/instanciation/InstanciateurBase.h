#pragma once
// TCustomInstanciateurBase: makes a database engine with its table base,
// customises it (IPersonnalisationNetBase: the engine calls it at fixed
// points of its life) and publishes at most one base at a time, linking
// the base's own peer with the peer through which published bases are
// reached. A concrete instanciator gives the kind of base, its file object
// and that peer.
//
// A base of kind 0 works through a secondary peer: the first peer
// connected to the provider's whose functions match those of the base's
// own peer, which then receives the base's serialisation context.

#include <cstdint>
#include <vector>

#include "database/netbase/NetBase.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

VX_RESOURCESTRING(InstanciateurBase_RS_DeuxBasesPubliees, u"Impossible de publier deux bases");

// Told of two operations of the instanciator, forwarded as they come.
class ICollaborateurInstanciateurBase : public IInterface {
public:
    static constexpr TGUID IID = Guid("{9F17E892-C3CA-4DE9-A4D5-A96B4BABDF49}");
    virtual void Traiter1(TNetBase* ABase) = 0;
    virtual void Traiter2(TNetBase* ABase) = 0;
};

class IInstanciateurBase : public IInterface {
public:
    static constexpr TGUID IID = Guid("{83CA129D-CA69-4710-A608-3B9C0C00F6FF}");
    // The engine and its table base, which belong to the caller (the
    // engine goes first).
    virtual void InstancierBase(std::int32_t AGenreBase, TBaseXi*& ABaseXi,
                                TNetBase*& ANetBase) = 0;
    virtual TNetBase* GetBasePubliee() = 0;
    // ABase nil: unpublishes. Raises "Impossible de publier deux bases"
    // when another base is published.
    virtual void Publier(TNetBase* ABase, bool AConnecter) = 0;
    // Forwarded to the third collaborator when there is one.
    virtual void Traiter1(TNetBase* ABase) = 0;
    virtual void Traiter2(TNetBase* ABase) = 0;
};

class TCustomInstanciateurBase
    : public Implements<TObjetInterfacable, IPersonnalisationNetBase, IInstanciateurBase> {
public:
    TCustomInstanciateurBase(RefPtr<IInterface> ASourceSerialisation,
                             RefPtr<IInfosApplicationNetBase> AInfosApplication,
                             RefPtr<ICollaborateurInstanciateurBase> ACollaborateur);

    // --- IInstanciateurBase ------------------------------------------------------------
    TNetBase* GetBasePubliee() override { return FBasePubliee; }
    void Publier(TNetBase* ABase, bool AConnecter) override;
    void Traiter1(TNetBase* ABase) override;
    void Traiter2(TNetBase* ABase) override;
    bool EstPubliee(const TNetBase* ABase) const { return ABase && ABase == FBasePubliee; }

    // --- IPersonnalisationNetBase ------------------------------------------------------
    RefPtr<IContexteSerialisation> CreerContexteSerialisation(TNetBase* ABase) override;
    void ModesOuvertureParDefaut(std::vector<TypeModeOuvertureFichier>& AModes) override;
    RefPtr<ISessionDeTravail> CreerSessionDeTravail(
        TGestionnaireInvocateursMultiples* AGestionnaire, TNetBase* ABase, IControleBase* AControle,
        std::int32_t AValeur) override;
    RefPtr<IInterface> GetCorrecteur(TNetBase*) override { return nullptr; }
    // The base's own peer is marked connected.
    void ActiverInterlocuteur(TNetBase* ABase) override;
    void AttacherInterlocuteurSecondaire(TNetBase* ABase) override;
    // Unpublishes the base, lets its secondary peer go and marks its own
    // peer not connected.
    void DetacherInterlocuteurSecondaire(TNetBase* ABase) override;
    void SurApresFermeture(TNetBase*) override {}
    // None: no command journal.
    RefPtr<IListeNetFormatterClass> GetListeFormatters() override { return nullptr; }
    TObject* CreerRapportVerification(TBaseXi*) override { return nullptr; }
    bool AutoriserOperation() override { return true; }
    void SurViderContenu(TNetBase*) override {}
    RefPtr<IInterface> GetParametreFichier() override { return nullptr; }
    void ActualiserInterlocuteurSecondaire(TNetBase* ABase) override;

    // --- Given by the concrete instanciator --------------------------------------------
    // The peer through which published bases are reached.
    virtual RefPtr<IInterlocuteur> GetFournisseurInterlocuteurs() = 0;

    const RefPtr<IInfosApplicationNetBase>& GetInfosApplication() const {
        return FInfosApplication;
    }

private:
    // The secondary peer of a base of kind 0: nil for other kinds or
    // without own peer; raises "Interlocuteur non trouvé." when none matches.
    RefPtr<IInterlocuteur> TrouverInterlocuteurSecondaire(TNetBase* ABase);

    TNetBase* FBasePubliee = nullptr;  // not owned
    RefPtr<IInfosApplicationNetBase> FInfosApplication;
    RefPtr<IInterface> FSourceSerialisation;
    RefPtr<ICollaborateurInstanciateurBase> FCollaborateur;
};

}  // namespace vx
