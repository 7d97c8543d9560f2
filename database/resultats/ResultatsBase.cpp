/*
 * Builds the messages of the database results, carries the index text of a refusal across
 * serialisation, and registers the result and exception classes so that they can be read back by
 * name. Most messages are one fixed resource string; refusals by an index go through
 * MessageAvecIndex, which may add a detail in debug mode. The index text set on one side is
 * written after the parent's part and read back in the same order. Registration runs once, at
 * start-up or at the first explicit call, and must come before a result is read by name.
 */
#include "database/resultats/ResultatsBase.h"

#include "database/netxi/NetXi.h"
#include "database/resultats/ResultatInformation.h"
#include "database/resultats/ResultatOperationTableau.h"
#include "foundation/text/Format.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "serialisation/formats/IFormatter.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"

namespace vx {

namespace {

// The comma expression runs the registration while this constant is initialised, then yields true.
// Nothing reads the constant, hence maybe_unused.
[[maybe_unused]] const bool kResultatsBaseDeclares = (DeclarerResultatsBase(), true);

}  // namespace

String TResultatBaseArticleInexistant::GetMessage() {
    return ChargerChaineRessource(ResultatBase_RS_ArticleInexistant);
}

// The parent's part goes first and the index text last; Deserialiser must keep this order or it
// would read the wrong bytes. The text is written whatever the debug option says, because
// EstAnnulation depends on it.
void TResultatBaseInfosIndex::Serialiser(IFormatter* AFormateur,
                                         TypeClasseFormatSerialisation AFormat) {
    TResultatBaseOperationTable::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(FTexteIndex);
}

void TResultatBaseInfosIndex::Deserialiser(IFormatter* AFormateur,
                                           TypeClasseFormatSerialisation AFormat) {
    TResultatBaseOperationTable::Deserialiser(AFormateur, AFormat);
    // Restoring the text also restores the answer of EstAnnulation, which is True only when the
    // text is not empty. The table does not travel, so GetTable is unchanged by the read.
    FTexteIndex = AFormateur->ReadString();
}

String TResultatBaseInfosIndex::MessageAvecIndex(const ChaineRessource& AMessage) {
    String message = ChargerChaineRessource(AMessage);
    // The index's description is for developers: users see the plain refusal.
    if (!FTexteIndex.empty() && OptionsLibrairies().debug)
        message += Format(ChargerChaineRessource(ResultatBase_RS_DetailIndex_SS),
                          {FTexteIndex, GetTable() ? GetTable()->GetNom() : String(u"\?\?\?")});
    return message;
}

String TResultatBaseCreationImpossible::GetMessage() {
    return MessageAvecIndex(ResultatBase_RS_CreationImpossible);
}

String TResultatBaseModificationImpossible::GetMessage() {
    return MessageAvecIndex(ResultatBase_RS_ModificationImpossible);
}

String TResultatBaseAnnulationTraitementAvecErreur::GetMessage() {
    return ChargerChaineRessource(ResultatBase_RS_AnnulationAvecErreur);
}

// Replaces only the text: EstAnnulation stays True, inherited from the parent.
String TResultatBaseDroitsInsuffisants::GetMessage() {
    return ChargerChaineRessource(ResultatBase_RS_DroitsInsuffisants);
}

String TResultatBaseAnnulationTraitementSansErreur::GetMessage() {
    return ChargerChaineRessource(ResultatBase_RS_AnnulationSansErreur);
}

String TResultatErreurModeleDocument::GetMessage() {
    return ChargerChaineRessource(ResultatBase_RS_ErreurModeleDocument);
}

void DeclarerResultatsBase() {
    // The local static runs the lambda on the first call only, which makes later calls do nothing.
    // If a declaration throws, the static stays uninitialised and the next call starts the list
    // again.
    static const bool declares = [] {
        DeclarerResultats();
        TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBase>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseOperationTable>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseArticleInexistant>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseInfosIndex>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseCreationImpossible>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseModificationImpossible>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseSuppressionImpossible>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseArticleParDefaut>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseAnnulationTraitementAvecErreur>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseDroitsInsuffisants>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseAnnulationTraitementSansErreur>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseClassePrevNonConcerne1ereChaire>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseMefNonConcerne1ereChaire>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TResultatErreurModeleDocument>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseSuppressionElementImpossible>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseModificationElementImpossible>();
        TObjetSerialisable::DeclarerMetaInfoClasse<
            TResultatBaseModificationElementParDefautImpossible>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TResultatModeleDocumentOriginalInexistant>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseLoginDejaUtilise>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TResultatErreurFichierPhoto>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TResultatInformation>();
        // The batch results are declared here too, although their classes live in another header.
        // A new result class needs its own line in this list to be readable by name.
        TObjetSerialisable::DeclarerMetaInfoClasse<TResultatOperationTableau>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseSuppressionTableauPartielle>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseModificationTableauPartielle>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseCreationTableauPartielle>();
        TObjetSerialisable::DeclarerMetaInfoClasse<
            TResultatBaseAJoutModifIndispoRencontreTableauPartielle>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseCreationConseilsTableauPartielle>();
        TObjetSerialisable::DeclarerMetaInfoClasse<
            TResultatBaseCreationTableauPartielleAPartirEleve>();
        TObjetSerialisable::DeclarerMetaInfoClasse<
            TResultatBaseAjouterAuParticipantConseilTableauPartielle>();
        TObjetSerialisable::DeclarerMetaInfoClasse<
            TResultatBaseEnleverAuParticipantConseilTableauPartielle>();
        // The titled exceptions travel by class name like the results, so they need the same
        // registration.
        TObjetSerialisable::DeclarerMetaInfoClasse<EExceptionValeurObligatoire>();
        TObjetSerialisable::DeclarerMetaInfoClasse<EExceptionDoublon>();
        TObjetSerialisable::DeclarerMetaInfoClasse<EErreurModificationImpossible>();
        TObjetSerialisable::DeclarerMetaInfoClasse<EErreurCreationImpossible>();
        TObjetSerialisable::DeclarerMetaInfoClasse<EErreurSuppressionImpossible>();
        return true;
    }();
    (void)declares;
}

}  // namespace vx
