/*
 * Hooks into the creation, modification and deletion steps of a persistent table to do two
 * separate things: notify the table base's publisher, and turn local changes into commands that
 * the transactional engine emits. The Avant and Apres methods wrap the inherited ones, so a notice
 * goes out before the base class prepares a change and again after it has finished with it. The
 * Journaliser methods ask BaseEmettrice for an engine and send nothing when it gives null.
 * Commands coming the other way pass through TraiterCommande, which refuses them while the engine
 * has a current transaction.
 */
#include "database/transactions/NetXiTrans.h"

#include "database/commandes/CommandeModificationArticleElementaire.h"
#include "database/commandes/CommandeSuppressionArticles.h"
#include "database/exceptions/ExceptionNet.h"
#include "database/fichier/LectureEcritureCommandesModifications.h"
#include "database/transactions/NetBaseTrans.h"
#include "invocation/erreurs/Erreur.h"

namespace vx {

TNetXiTrans::TNetXiTrans(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* ATable,
                         String ANom, RefPtr<ISessionDeTravail> ASession,
                         std::initializer_list<std::uint32_t> AVersion, std::int32_t ATailleMoyenne,
                         bool ACacheServeurOptimise, PChiffreurBase AChiffreurBase,
                         bool APersistanceChiffree, TypeSensibiliteDonnees ASensibiliteDonnees)
    : TNetXi(ANetBase, ABaseXi, ATable, std::move(ANom), std::move(ASession), AVersion,
             ATailleMoyenne, ACacheServeurOptimise, std::move(AChiffreurBase), APersistanceChiffree,
             ASensibiliteDonnees) {
    DeclarerCommandesModification();
}

// An engine of another class gives null from the cast, so its table simply emits nothing; the cast
// is tested first because the three questions need a real engine.
TNetBaseTrans* TNetXiTrans::BaseEmettrice() {
    auto* base = dynamic_cast<TNetBaseTrans*>(GetNetBase());
    if (!base || !base->AUnDestinataireCommandes() || !base->PeutEmettreCommandes() ||
        !base->EmissionCommandesActive())
        return nullptr;
    return base;
}

RefPtr<IResultat> TNetXiTrans::TraiterCommande(TCommandeModification* ACommande) {
    auto* base = dynamic_cast<TNetBaseTrans*>(GetNetBase());
    if (base && base->GetTransactionNetCourante()) {
        RefPtr<ITransactionNetBase> externe = base->GetTransactionNetCourante();
        // Climbs until a parent gives no ITransactionNetBase: with A inside B inside C, externe
        // goes from A to B to C, and C receives the mark. The mark must precede the throw, which
        // ends the method.
        while (auto parente = Supports<ITransactionNetBase>(externe->GetTransactionParente()))
            externe = parente;
        externe->SignalerCommandesNonTraitees();
        throw EExceptionTraitementCommandeSousTransaction(RefPtr<IResultat>(
            vx::Creer<TErreur>(ChargerChaineRessource(NetXiTrans_RS_ModificationSousTransaction))));
    }
    return TNetXi::TraiterCommande(ACommande);
}

void TNetXiTrans::Notifier(TypeOperationNetXiTrans AGenre, std::span<const std::uint32_t> ANumeros,
                           const void* AArticle) {
    if (!GetBaseXi()) return;
    const void* articles[] = {AArticle};
    // A null article becomes an empty span, not a span holding one null pointer. The array is
    // local, so the span is good only during the call.
    GetBaseXi()->Publisher().NotifierOperation(
        GetTable(), AGenre, ANumeros,
        AArticle ? std::span<const void* const>(articles) : std::span<const void* const>());
}

void TNetXiTrans::AvantCreation(void* AArticle, std::uint32_t AIdent) {
    // The notice comes first: if it raises, the inherited step does not run. The Apres methods use
    // the reverse order.
    Notifier(onxAvantCreation, {}, AArticle);
    TNetXi::AvantCreation(AArticle, AIdent);
}

void TNetXiTrans::ApresCreation(std::uint32_t ANumero) {
    TNetXi::ApresCreation(ANumero);
    // The span views the parameter itself, so the number must be copied by whoever wants it after
    // the return.
    Notifier(onxApresCreation, {&ANumero, 1}, nullptr);
}

void TNetXiTrans::AvantModification(std::uint32_t ANumero, void* AArticle) {
    Notifier(onxAvantModification, {&ANumero, 1}, AArticle);
    TNetXi::AvantModification(ANumero, AArticle);
}

void TNetXiTrans::ApresModification(std::uint32_t ANumero) {
    TNetXi::ApresModification(ANumero);
    Notifier(onxApresModification, {&ANumero, 1}, nullptr);
}

void TNetXiTrans::AvantSuppression(std::span<const std::uint32_t> ANumeros) {
    // One notice covers the whole list, and an empty list is still notified.
    Notifier(onxAvantSuppression, ANumeros, nullptr);
    TNetXi::AvantSuppression(ANumeros);
}

void TNetXiTrans::ApresSuppression(std::span<const std::uint32_t> ANumeros) {
    TNetXi::ApresSuppression(ANumeros);
    Notifier(onxApresSuppression, ANumeros, nullptr);
}

void TNetXiTrans::JournaliserCreation(std::uint32_t ANumero) {
    if (TNetBaseTrans* base = BaseEmettrice()) {
        // The 0 marks a creation; JournaliserModification builds the same command with 1.
        RefPtr<TCommandeModificationArticleElementaire> commande(
            vx::Creer<TCommandeModificationArticleElementaire>(this, 0, ANumero));
        base->EmettreCommande(commande.get(), false);
    }
}

void TNetXiTrans::JournaliserModification(std::uint32_t ANumero) {
    if (TNetBaseTrans* base = BaseEmettrice()) {
        RefPtr<TCommandeModificationArticleElementaire> commande(
            vx::Creer<TCommandeModificationArticleElementaire>(this, 1, ANumero));
        base->EmettreCommande(commande.get(), false);
    }
}

// Works in two halves around the deletion. The result is an empty function when there are no
// numbers, no emitting engine or no journal, so the caller must test it before calling it.
std::function<void()> TNetXiTrans::JournaliserSuppression(std::span<const std::uint32_t> ANumeros) {
    TNetBaseTrans* base = ANumeros.empty() ? nullptr : BaseEmettrice();
    if (!base || !base->GetJournalCommandes()) return {};
    // Serialised now, while the articles still have their identifiers;
    // emitted once the deletion is done.
    RefPtr<TCommandeSuppressionArticles> commande(
        vx::Creer<TCommandeSuppressionArticles>(this, ANumeros));
    TypeCommandeSerialisee serialisee =
        base->GetJournalCommandes()->SerialiserCommande(commande.get());
    // The function owns a copy of the serialised command but only a plain pointer to the engine,
    // which must outlive it. BaseEmettrice is not asked again when it runs.
    return [base, serialisee] { base->EmettreCommandeSerialisee(serialisee, false); };
}

}  // namespace vx
