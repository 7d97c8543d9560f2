#pragma once
// One node of the tree of events of a publisher: the word that leads to it
// from its parent, its inhibitions, its children and its subscribers.
//
// A node of depth L stands for the path made of the first L words; the root
// (depth 0, no word) stands for every event. Words are found by a cheap hash
// first, then by their exact text.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "foundation/core/Types.h"
#include "foundation/objects/TObject.h"

namespace vx {

class TPublisher;

// The path of an event (for example a base event, a table, an operation).
using TypeEvenement = std::span<const String>;

// A subscriber: called with the publisher, the part of the notified path
// from the subscriber's node on, and the argument given by the notifier.
using TypeCallbackNotification =
    std::function<void(TPublisher& ASender, TypeEvenement AEvenement, void* AArg)>;

// Names a subscription, so that it can be cancelled (0 is never given).
using TAbonnement = std::uint64_t;

// The hash of a path word (16-bit code units c1..cn): n shifted left by 24,
// plus cn, plus c(n-1) shifted left by 8, plus c(n-2) shifted left by 16,
// in wrapping 32-bit arithmetic. "A" gives 16 777 216 + 65.
std::int32_t HashMotEvenement(StringView AMot);

class TNoeudEvenement : public TObject {
public:
    struct TEntreeCallback {
        TAbonnement Abonnement = 0;
        TypeCallbackNotification Callback;
    };
    using TCallbacks = std::vector<TEntreeCallback>;

    // The root of a tree.
    TNoeudEvenement() = default;
    // A child of AParent for the word AContenu (not yet attached).
    TNoeudEvenement(TNoeudEvenement* AParent, String AContenu);

    const String& Contenu() const { return FContenu; }
    std::int32_t NbDesactivations() const { return FNbDesactivations; }
    TNoeudEvenement* Parent() const { return FParent; }
    std::int32_t Niveau() const { return FNiveau; }
    std::int32_t HashContenu() const { return FHashContenu; }
    const std::vector<std::unique_ptr<TNoeudEvenement>>& Suffixes() const { return FSuffixes; }

    // The node of the path, or the deepest existing prefix of it. When
    // AHonorerInhibitions, a node met on the way with inhibitions silences
    // the path: the answer is then nullptr.
    TNoeudEvenement* Chercher(TypeEvenement AEvenement, bool AHonorerInhibitions);
    // The child for a word; nullptr when there is none.
    TNoeudEvenement* Suffixe(StringView AMot) const;
    // The child for a word, appended when there is none.
    TNoeudEvenement* SuffixeOuNouveau(StringView AMot);
    // Detaches a child from this node (the others keep their order) and
    // hands it over, without a parent; nullptr when it is not a child.
    std::unique_ptr<TNoeudEvenement> Detacher(TNoeudEvenement* ASuffixe);

    // A node with a parent that carries nothing: no inhibition (exactly 0),
    // no subscribers, no children.
    bool EstInutile() const;

private:
    friend class TPublisher;

    String FContenu;
    std::int32_t FNbDesactivations = 0;
    TNoeudEvenement* FParent = nullptr;
    std::int32_t FNiveau = 0;
    std::int32_t FHashContenu = 0;
    std::vector<std::unique_ptr<TNoeudEvenement>> FSuffixes;  // in creation order
    TCallbacks FCallbacks;                                    // permanent subscribers
    TCallbacks FCallbacksUneFois;  // called at the next notification only
};

}  // namespace vx
