/*
 * Keeps the direct sub-results in one list and derives the counts, tree listings and serialised
 * form from it. The tree walks go through each child's virtual GetResultats, so they follow
 * whatever that child reports. Reading rebuilds the list through AjouterResultat, which keeps nil
 * entries out.
 */
#include "invocation/erreurs/Resultat.h"

#include "invocation/erreurs/AccumulationErreurs.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "serialisation/formats/IFormatter.h"

namespace vx {

namespace {

// Counts descendants without the result itself: children A and B, with C under A, give (1 + 1) +
// (1 + 0) = 3. The tree must have no cycle, or the recursion would not end.
std::size_t CompterTous(IResultat* AResultat) {
    std::size_t n = 0;
    for (const RefPtr<IResultat>& r : AResultat->GetResultats()) n += 1 + CompterTous(r.get());
    return n;
}

void AjouterTous(IResultat* AResultat, IResultats& ATous) {
    for (const RefPtr<IResultat>& r : AResultat->GetResultats()) {
        ATous.push_back(r);
        AjouterTous(r.get(), ATous);
    }
}

}  // namespace

String TResultat::GetMessage() {
    return {};
}

bool TResultat::EstErreur() {
    return false;
}

bool TResultat::EstAnnulation() {
    return false;
}

Possede<EExceptionSerialisable> TResultat::CreerException() {
    // Both tests are virtual calls on the actual class, so a derived result gets the cancellation
    // exception just by overriding EstAnnulation.
    if (EstAnnulation()) return CreerPossede<EResultatAnnulation>(this);
    return CreerPossede<EResultat>(this);
}

void TResultat::AjouterResultat(IResultat* AResultat) {
    if (AResultat) FResultats.emplace_back(AResultat);
}

void TResultat::AjouterAResultatParent(IResultat* AParent) {
    if (AParent) AParent->AjouterResultat(this);
}

std::int32_t TResultat::NombreResultats() {
    return static_cast<std::int32_t>(FResultats.size());
}

IResultats TResultat::GetResultats() {
    return FResultats;
}

IResultats TResultat::GetTousResultats() {
    IResultats tous;
    // A first walk sizes the vector, sparing reallocations during the second.
    tous.reserve(CompterTous(this));
    AjouterTous(this, tous);
    return tous;
}

void TResultat::AccumulerDans(RefPtr<IResultat>& AResultat, const String& AMessage) {
    AccumulerErreurResultat(this, AResultat, AMessage);
}

bool TResultat::ObtenirInterface(const TGUID& AIid, void*& AObjet) {
    // Every TResultat inherits IErreur, so plain results must refuse it here, before the inherited
    // lookup.
    if (AIid == IErreur::IID && !EstClasseErreur()) {
        AObjet = nullptr;
        return false;
    }
    return Implements::ObtenirInterface(AIid, AObjet);
}

void TResultat::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    AFormateur->WriteInteger(static_cast<std::int32_t>(FResultats.size()));
    for (const RefPtr<IResultat>& r : FResultats) AFormateur->WriteInterface(r.get(), AFormat);
}

void TResultat::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    // The count is not trusted for room: each sub-result is read before it
    // is kept, and a short stream ends the reading with its error.
    const std::int32_t n = AFormateur->ReadInteger();
    // A zero or negative count reads nothing. The temporary reference lives until the list has
    // taken its own.
    for (std::int32_t i = 0; i < n; ++i) AjouterResultat(LireResultat(AFormateur, AFormat).get());
}

RefPtr<IResultat> LireResultat(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    return Supports<IResultat>(
        AFormateur->ReadInterfaceDeClasse(&TResultat::ClasseStatique(), AFormat));
}

}  // namespace vx
