#include "invocation/serialiseurs/SerialisateurParametre.h"

#include <cstring>
#include <limits>

#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/streams/Stream.h"
#include "invocation/descriptions/DeclarationSerialisateurs.h"
#include "invocation/descriptions/InfoParametreServiceInvocable.h"

namespace vx {

const TClasse& ClasseSerialisateursParametres() {
    return TSerialisateurParametre::ClasseStatique();
}

TSerialisateurParametre::TSerialisateurParametre(bool ALibererSurDernierRelease)
    : Implements(ALibererSurDernierRelease) {}

void TSerialisateurParametre::LibererConteneur(TConteneurParametre* AConteneur, bool ALiberer) {
    FinaliserValeur(AConteneur->GetAdresseValeur(), ALiberer);
    delete AConteneur;
}

bool TSerialisateurParametre::EstCompatible(ISerialisateurParametre* AAutre) {
    return Taille() == AAutre->Taille() && Alignement() == AAutre->Alignement();
}

void TSerialisateurParametre::InitialiserValeur(void* AAdresse) {
    std::memset(AAdresse, 0, static_cast<std::size_t>(TailleMemoire()));
}

void TSerialisateurParametre::SerialiserPourTrace(IFormatter* AFormateur,
                                                  TypeClasseFormatSerialisation AFormat) {
    EcrireElementTrace(AFormateur, u"Classe", [&] { AFormateur->WriteString(ClassType().Nom); });
    Decrire(AFormateur, AFormat);
}

void TSerialisateurParametre::Decrire(IFormatter*, TypeClasseFormatSerialisation) {}

void LibererObjet(TObject* AObjet) {
    if (!AObjet) return;
    if (auto* interfacable = dynamic_cast<TObjetInterfacable*>(AObjet))
        interfacable->Liberer();
    else
        delete AObjet;
}

void VerifierCompteLu(IFormatter* AFormateur, std::int64_t ACompte,
                      std::int64_t AOctetsParElement) {
    if (ACompte < 0) throw Exception(Stream_RS_ErreurLecture);
    TStream* flux = AFormateur->GetFlux();
    if (!flux || ACompte == 0) return;
    const std::int64_t limite = 4 * flux->GetSize();
    // Elements that take no byte (records without fields) count as one, so
    // that a count alone never makes a reader loop without end.
    const std::int64_t octets = AOctetsParElement < 1 ? 1 : AOctetsParElement;
    // ACompte * octets > limite, without overflow.
    if (ACompte > limite / octets) throw Exception(Stream_RS_ErreurLecture);
}

}  // namespace vx
