#pragma once
// The refusals of the client/server tables. EOperationImpossibleCS is the
// family that screens show as plain messages (a record that references a
// missing article, a deletion of a referenced article...);
// EExceptionModificationIdent is a fault of the caller and stays outside it.
// With the library option debug, the messages name the references and
// tables involved.

#include <cstdint>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"

namespace vx {

VX_RESOURCESTRING(XiCS_RS_ErreurReferencement, u"Erreur de référencement");
VX_RESOURCESTRING(XiCS_RS_ModificationChampProtege,
                  u"Tentative de modification d'un champ protégé");
VX_RESOURCESTRING(XiCS_RS_ModificationImpossible, u"Erreur : modification de l'article impossible");
VX_RESOURCESTRING(XiCS_RS_SuppressionImpossible, u"Erreur : suppression de l'article impossible");
VX_RESOURCESTRING(XiCS_RS_CreationImpossible, u"Erreur : création de l'article impossible");
VX_RESOURCESTRING(XiCS_RS_SuppressionArticleReference,
                  u"Tentative de suppression d'un article référencé");

class TReferencement;
class TXiClientServeur_;
using TReferencements = std::vector<TReferencement*>;

class EOperationImpossibleCS : public Exception {
public:
    using Exception::Exception;
};

class EExceptionReferencementInvalide : public EOperationImpossibleCS {
public:
    explicit EExceptionReferencementInvalide(TReferencements AReferencements);
    // The references the record does not satisfy (not owned).
    const TReferencements& Referencements() const { return FReferencements; }

private:
    TReferencements FReferencements;
};

class EExceptionModificationIdent : public Exception {
public:
    EExceptionModificationIdent();
};

class EExceptionModificationImpossible : public EOperationImpossibleCS {
public:
    EExceptionModificationImpossible();
};

// A deletion the table refused (a missing number, a hook): the caller must
// not believe the articles are gone.
class EExceptionSuppressionImpossible : public EOperationImpossibleCS {
public:
    EExceptionSuppressionImpossible();
};

class EExceptionCreationImpossible : public EOperationImpossibleCS {
public:
    explicit EExceptionCreationImpossible(const TXiClientServeur_* ATable);
};

class EExceptionReferencementArticleSurSuppression : public EOperationImpossibleCS {
public:
    // AReferencesVers: the incoming references of the table; those that
    // have referencing articles are kept (with debug only, as the message).
    EExceptionReferencementArticleSurSuppression(const TXiClientServeur_* ATable,
                                                 std::uint32_t ANumeroArticle,
                                                 const TReferencements& AReferencesVers);
    const TXiClientServeur_* Table() const { return FTable; }
    std::uint32_t NumeroArticle() const { return FNumeroArticle; }
    const TReferencements& Referencements() const { return FReferencements; }

private:
    const TXiClientServeur_* FTable;
    std::uint32_t FNumeroArticle;
    TReferencements FReferencements;
};

}  // namespace vx
