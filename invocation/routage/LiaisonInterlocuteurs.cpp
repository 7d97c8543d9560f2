#include "invocation/routage/LiaisonInterlocuteurs.h"

#include "foundation/objects/GardeSortie.h"

namespace vx {

void ConnecterInterlocuteurs(IInterlocuteur* A, IInterlocuteur* B) {
    if (!A->EstConnecte() || !B->EstConnecte()) return;
    const TypeInfoInterlocuteursConnectes deB = B->GetInfoInterlocuteursConnectes(A, true);
    A->AjouterInterlocuteursConnectes(deB, B, false);
    TGardeSortie retrait([&] { A->RetirerInterlocuteursConnectes(deB, B); });
    B->AjouterInterlocuteursConnectes(A->GetInfoInterlocuteursConnectes(B, true), A, false);
    retrait.Desarmer();
}

void DeconnecterInterlocuteurs(IInterlocuteur* A, IInterlocuteur* B) {
    A->RetirerInterlocuteursConnectes(B->GetInfoInterlocuteursConnectes(nullptr, false), B);
    B->RetirerInterlocuteursConnectes(A->GetInfoInterlocuteursConnectes(nullptr, false), A);
}

}  // namespace vx
