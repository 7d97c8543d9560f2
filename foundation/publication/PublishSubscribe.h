#pragma once
// TPublisher: notifications whose names are paths of words (a base event,
// then a table, then an operation...) delivered to subscribers attached
// anywhere along the path, with whole branches silenced for a while by
// counted inhibitions.
//
// A notification reaches the node of its path (or the deepest existing
// prefix of it) and every ancestor up to the root, the deepest first; each
// subscriber receives the part of the path below its own node. A branch
// with an inhibition on any node from the root down is silent.
//
// Nodes exist only while they carry something (an inhibition, subscribers
// or children) and are removed as soon as they carry nothing.
//
// Subscribers may subscribe, unsubscribe, inhibit and notify from inside a
// notification: nodes detached meanwhile are freed only when the outermost
// notification ends, and each node's subscribers are taken as they are when
// the notification reaches it.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "foundation/objects/TObject.h"
#include "foundation/publication/NoeudEvenement.h"

namespace vx {

class TPublisher : public TObject {
public:
    TPublisher();
    ~TPublisher() override;

    // Delivers the notification of the path to the subscribers of its node
    // and of every ancestor; nothing when the path is silenced.
    void Notifier(TypeEvenement AEvenement, void* AArg = nullptr);
    void Notifier(std::initializer_list<String> AEvenement, void* AArg = nullptr);

    // AVal False adds one inhibition on the node of that exact path (made
    // when missing), AVal True removes one; the node is then removed if it
    // carries nothing any more. Removing an inhibition never added leaves
    // the node at -1: neither silenced nor removed.
    void ActivationEvenement(TypeEvenement AEvenement, bool AVal);
    void ActivationEvenement(std::initializer_list<String> AEvenement, bool AVal);

    // A subscriber of the node of that exact path (made when missing).
    TAbonnement Abonner(TypeEvenement AEvenement, TypeCallbackNotification ACallback);
    TAbonnement Abonner(std::initializer_list<String> AEvenement,
                        TypeCallbackNotification ACallback);
    // The same, called at the next notification that reaches the node only.
    TAbonnement AbonnerUneFois(TypeEvenement AEvenement, TypeCallbackNotification ACallback);
    TAbonnement AbonnerUneFois(std::initializer_list<String> AEvenement,
                               TypeCallbackNotification ACallback);
    // A subscriber of the root: every notification that is not silenced.
    TAbonnement AbonnerATout(TypeCallbackNotification ACallback);
    // Cancels a subscription; False when it is unknown (or already called,
    // for a one-time subscription).
    bool Desabonner(TAbonnement AAbonnement);
    // Cancels every subscription; inhibitions stay.
    void ViderAbonnes();

    // The root of the tree (depth 0).
    const TNoeudEvenement& Racine() const { return *FRacine; }
    // The node of that exact path; nullptr when it does not exist.
    const TNoeudEvenement* Noeud(TypeEvenement AEvenement) const;
    const TNoeudEvenement* Noeud(std::initializer_list<String> AEvenement) const;

private:
    TNoeudEvenement* NoeudCree(TypeEvenement AEvenement);
    TAbonnement Ajouter(TNoeudEvenement* ANoeud, bool AUneFois, TypeCallbackNotification ACallback);
    void Appliquer(TNoeudEvenement* ANoeud, TypeEvenement AEvenement, void* AArg);
    // Removes the node when it carries nothing, then its parent in the same way.
    void Nettoyer(TNoeudEvenement* ANoeud);
    // Drops the subscribers of the node and of everything below it, and
    // the nodes below that then carry nothing.
    void ViderSousArbre(TNoeudEvenement* ANoeud);
    bool Retirer(TNoeudEvenement* ANoeud, TAbonnement AAbonnement);

    std::unique_ptr<TNoeudEvenement> FRacine;
    TAbonnement FDernierAbonnement = 0;
    // Notifications in progress, and the nodes detached meanwhile (freed
    // when the outermost notification ends).
    int FNotificationsEnCours = 0;
    std::vector<std::unique_ptr<TNoeudEvenement>> FNoeudsDetaches;
};

}  // namespace vx
