/*
 * Builds the messages of the refused operations: a fixed resource text and, when the debug option
 * is on, the references, article numbers or table class behind the refusal. That detail is
 * computed inside the constructors, so the tables must still be alive and searchable when the
 * exception is created. The exceptions keep raw pointers to references and tables, which must not
 * be followed once their owners are gone.
 */
#include "database/clientserveur/ExceptionsXiCS.h"

#include "database/clientserveur/Referencement.h"
#include "database/clientserveur/XiClientServeur.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"

namespace vx {

namespace {

bool Debug() {
    return OptionsLibrairies().debug;
}

String MessageReferencementInvalide(const TReferencements& AReferencements) {
    String message = ChargerChaineRessource(XiCS_RS_ErreurReferencement);
    if (!Debug()) return message;
    message += u" :";
    bool premier = true;
    for (const TReferencement* reference : AReferencements) {
        message += premier ? u" " : u", ";
        premier = false;
        message += reference->ToString();
    }
    return message;
}

// The incoming references that have articles referencing that one, with
// their numbers.
TReferencements ReferencesAvecReferencants(const TXiClientServeur_* ATable, std::uint32_t ANumero,
                                           const TReferencements& AReferencesVers,
                                           std::vector<TNumerosXi>& ANumeros) {
    TReferencements retenues;
    for (TReferencement* reference : AReferencesVers) {
        // The last argument leaves out an article that references itself, so that it is not listed
        // as an obstacle to its own deletion. ANumeros and retenues grow together: entry i of one
        // belongs to entry i of the other.
        TNumerosXi numeros = reference->ListeNumerosReferencant(ATable, ANumero, true);
        if (numeros.empty()) continue;
        retenues.push_back(reference);
        ANumeros.push_back(std::move(numeros));
    }
    return retenues;
}

}  // namespace

// The message is built before the list is moved into FReferencements, because a base class is
// initialised before the members.
EExceptionReferencementInvalide::EExceptionReferencementInvalide(TReferencements AReferencements)
    : EOperationImpossibleCS(MessageReferencementInvalide(AReferencements)),
      FReferencements(std::move(AReferencements)) {}

EExceptionModificationIdent::EExceptionModificationIdent()
    : Exception(ChargerChaineRessource(XiCS_RS_ModificationChampProtege) + u" (ident)") {}

EExceptionModificationImpossible::EExceptionModificationImpossible()
    : EOperationImpossibleCS(XiCS_RS_ModificationImpossible) {}

EExceptionSuppressionImpossible::EExceptionSuppressionImpossible()
    : EOperationImpossibleCS(XiCS_RS_SuppressionImpossible) {}

EExceptionCreationImpossible::EExceptionCreationImpossible(const TXiClientServeur_* ATable)
    : EOperationImpossibleCS(XiCS_RS_CreationImpossible) {
    if (Debug() && ATable) SetMessage(Message() + u"\n\r" + ATable->ClassName());
}

EExceptionReferencementArticleSurSuppression::EExceptionReferencementArticleSurSuppression(
    const TXiClientServeur_* ATable, std::uint32_t ANumeroArticle,
    const TReferencements& AReferencesVers)
    : EOperationImpossibleCS(XiCS_RS_SuppressionArticleReference),
      FTable(ATable),
      FNumeroArticle(ANumeroArticle) {
    // Without debug the index searches are skipped, so Referencements() stays empty although the
    // article is referenced; Table() and NumeroArticle() are filled in both cases.
    if (!Debug()) return;
    std::vector<TNumerosXi> numeros;
    FReferencements = ReferencesAvecReferencants(ATable, ANumeroArticle, AReferencesVers, numeros);
    String message = Message();
    if (!AReferencesVers.empty()) message += u" :";
    for (std::size_t i = 0; i < FReferencements.size(); ++i) {
        message += i == 0 ? u" " : u", ";
        message += FReferencements[i]->ToStringAvecNumeros(numeros[i]);
    }
    SetMessage(std::move(message));
}

}  // namespace vx
