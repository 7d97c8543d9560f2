#include "foundation/containers/ObjetTransactionnel.h"

namespace vx {

TObjetTransactionnel::TObjetTransactionnel(bool ALibererSurDernierRelease)
    : TObjetInterfacable(ALibererSurDernierRelease) {}

TObjetTransactionnel::~TObjetTransactionnel() {
    // Reached without BeforeDestruction only by a copy being discarded,
    // whose levels were taken over; anything left is dropped.
    while (FCopie) {
        TObjetTransactionnel* copie = FCopie;
        FCopie = copie->FCopie;
        copie->FCopie = nullptr;
        AbandonnerCopie(copie);
    }
}

void TObjetTransactionnel::BeforeDestruction() {
    TObjetInterfacable::BeforeDestruction();
    while (EnTransaction()) AnnulerTransaction();
}

void TObjetTransactionnel::CopierDepuis(TObjetTransactionnel&) {}

void TObjetTransactionnel::OuvrirTransaction() {
    ++FNbTransSansCopie;
}

void TObjetTransactionnel::AbandonnerCopie(TObjetTransactionnel* ACopie) {
    ACopie->FNbTransSansCopie = 0;
    ACopie->FCopie = nullptr;
    ACopie->LibererCopie();
    ACopie->Liberer();
}

void TObjetTransactionnel::ValiderTransaction() {
    if (FNbTransSansCopie > 0) {
        --FNbTransSansCopie;
        return;
    }
    TObjetTransactionnel* copie = FCopie;
    if (!copie) return;
    if (copie->FNbTransSansCopie <= 0) {
        // The enclosing level has its own copy (or there is none): this one
        // is no longer needed.
        FCopie = copie->FCopie;
        AbandonnerCopie(copie);
    } else {
        // The enclosing level changed nothing before this one opened: the
        // copy now stands for it.
        --copie->FNbTransSansCopie;
    }
}

void TObjetTransactionnel::AnnulerTransaction() {
    if (FNbTransSansCopie > 0) {
        --FNbTransSansCopie;
        return;
    }
    TObjetTransactionnel* copie = FCopie;
    if (!copie) {
        AnnulerSansCopie();
        return;
    }
    CopierDepuis(*copie);
    FNbTransSansCopie = copie->FNbTransSansCopie;
    FCopie = copie->FCopie;
    AbandonnerCopie(copie);
}

void TObjetTransactionnel::AvantModification() {
    if (FNbTransSansCopie == 0) return;
    TObjetTransactionnel* copie = CreerCopie();
    if (!copie) return;
    copie->CopierDepuis(*this);
    copie->FNbTransSansCopie = FNbTransSansCopie - 1;
    copie->FCopie = FCopie;
    FNbTransSansCopie = 0;
    FCopie = copie;
}

void TListeObjetsTransactionnels::Initialiser() {
    for (TObjetTransactionnel* objet : FObjets)
        if (objet) objet->InitialiserObjet();
}

void TListeObjetsTransactionnels::InitTransaction() {
    for (TObjetTransactionnel* objet : FObjets)
        if (objet) objet->OuvrirTransaction();
}

void TListeObjetsTransactionnels::Commit() {
    for (TObjetTransactionnel* objet : FObjets)
        if (objet) objet->ValiderTransaction();
}

void TListeObjetsTransactionnels::Rollback() {
    for (TObjetTransactionnel* objet : FObjets)
        if (objet) objet->AnnulerTransaction();
}

}  // namespace vx
