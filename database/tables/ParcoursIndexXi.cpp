/*
 * Walks an index one article at a time. Starting places the walk on an entry without consuming it:
 * the first Suivant yields that entry, and later calls ask the index for the next. Numero 0 means
 * no entry; meeting it ends the walk until it is started again.
 */
#include "database/tables/ParcoursIndexXi.h"

#include "database/tables/CustomXi.h"
#include "database/tables/IndexComparaison.h"

namespace vx {

void TParcoursIndexXi::Debuter(TIndexXi* AIndex) {
    Index = AIndex;
    Xi = AIndex->GetXi();
    Index->Premier(Rang, Position, Version, Numero);
    Etat = 0;
}

bool TParcoursIndexXi::DebuterSurCle(TIndexComparaison_* AIndex, const void* ACle, int ANiveau) {
    Index = AIndex;
    Xi = AIndex->GetXi();
    const bool trouve = AIndex->ChercherPosition(ACle, ANiveau, Position);
    if (Position.IsValid()) {
        Numero = Position.Value();
        Rang = Position.GetOrder(AIndex->GetNombre());
        Version = AIndex->Version();
    } else {
        // Rang and Version are left as they were; with Numero 0 the first Suivant ends the walk
        // without reading them.
        Numero = 0;
    }
    Etat = 0;
    return trouve;
}

bool TParcoursIndexXi::Suivant() {
    switch (Etat) {
        case 0:
            if (Numero != 0 && Xi->ArticleExiste(Numero)) {
                Etat = 1;
                return true;
            }
            break;
        case 1:
            Index->Suivant(Rang, Position, Version, Numero);
            if (Numero != 0) return true;
            break;
        default:
            return false;
    }
    Terminer();
    return false;
}

bool TParcoursIndexXi::SuivantLire(void* ACible) {
    if (!Suivant()) return false;
    Xi->CopierContenu(Xi->GetContenuDirect(Numero), ACible);
    return true;
}

bool TParcoursIndexXi::CorrespondCle(const void* ACle, int ANiveau) const {
    // Numero is tested first, since 0 names no record to compare.
    return Numero != 0 && Index->Comparer(Xi->GetContenuDirect(Numero), ACle, ANiveau) == 0;
}

}  // namespace vx
