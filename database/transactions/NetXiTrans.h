#pragma once
// TNetXiTrans: the persistent table of a TNetBaseTrans. Each change of an
// article made here (added, modified, deleted) is emitted as a
// modification command when the engine has receivers, may emit and has
// emission enabled; each article operation is told to the table base's
// publisher, before and after:
//
//   kind 1 before an addition (the article)    2 after it (its number)
//        3 before a modification (number and article)  4 after it (number)
//        5 before a deletion (numbers)          6 after it (numbers)
//
// A command received from another process while a transaction of the base
// is open is refused (EExceptionTraitementCommandeSousTransaction): the
// outermost transaction is marked, and the command journal replays the
// command once that transaction has ended.

#include "database/netxi/NetXi.h"

namespace vx {

class TNetBaseTrans;

VX_RESOURCESTRING(NetXiTrans_RS_ModificationSousTransaction,
                  u"Tentative de modification de la base pendant une transaction.");

// The kinds of the publisher's article notices.
enum TypeOperationNetXiTrans : std::int32_t {
    onxAvantCreation = 1,
    onxApresCreation = 2,
    onxAvantModification = 3,
    onxApresModification = 4,
    onxAvantSuppression = 5,
    onxApresSuppression = 6,
};

class TNetXiTrans : public TNetXi {
public:
    // Declares the command classes, so that the journal can read them back.
    TNetXiTrans(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* ATable, String ANom,
                RefPtr<ISessionDeTravail> ASession, std::initializer_list<std::uint32_t> AVersion,
                std::int32_t ATailleMoyenne, bool ACacheServeurOptimise,
                PChiffreurBase AChiffreurBase, bool APersistanceChiffree,
                TypeSensibiliteDonnees ASensibiliteDonnees);

    RefPtr<IResultat> TraiterCommande(TCommandeModification* ACommande) override;

    void AvantCreation(void* AArticle, std::uint32_t AIdent) override;
    void ApresCreation(std::uint32_t ANumero) override;
    void AvantModification(std::uint32_t ANumero, void* AArticle) override;
    void ApresModification(std::uint32_t ANumero) override;
    void AvantSuppression(std::span<const std::uint32_t> ANumeros) override;
    void ApresSuppression(std::span<const std::uint32_t> ANumeros) override;

    void JournaliserCreation(std::uint32_t ANumero) override;
    void JournaliserModification(std::uint32_t ANumero) override;
    std::function<void()> JournaliserSuppression(std::span<const std::uint32_t> ANumeros) override;

protected:
    // The engine when it emits: nil when the change is not to be sent.
    TNetBaseTrans* BaseEmettrice();

private:
    void Notifier(TypeOperationNetXiTrans AGenre, std::span<const std::uint32_t> ANumeros,
                  const void* AArticle);
};

}  // namespace vx
