#include "users/fichier/FluxBaseUtilisateurs.h"

#include "database/exceptions/ExceptionNet.h"
#include "foundation/text/Encodage.h"
#include "invocation/erreurs/Erreur.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "users/fichier/EtatsServeursUTI.h"

namespace vx {

namespace {

// The three trailing blocks of the stream form: 7, 10 and 10 Integers.
constexpr std::int32_t kEntiersFinFlux = 7 + 10 + 10;
// The write options: the image preceded by its size, the engine's work
// session kept open.
constexpr std::uint32_t kOptionAvecTaille = 0x01;
constexpr std::uint32_t kOptionGarderSession = 0x04;

}  // namespace

void EcrireBaseUtilisateursDansFlux(TNetBaseUTI& AMoteur, TStream& AFlux, bool AEtatEnMemoire) {
    TBinaryFormatter formateur(&TEncodage::UTF8(), &AFlux);
    if (AEtatEnMemoire) {
        // The file's image written into the stream, with its size as the
        // file's copy goes.
        RefPtr<IResultat> resultat;
        AMoteur.EcrireBase(resultat, &formateur, kOptionAvecTaille | kOptionGarderSession, 0, 0.0,
                           nullptr);
    } else {
        AMoteur.EcrireDansFormateur(&formateur, 1);
    }
    EcrireEtatsServeurs(&AMoteur, &formateur);
    for (std::int32_t i = 0; i < kEntiersFinFlux; ++i) formateur.WriteInteger(0);
}

void LireBaseUtilisateursDepuisFlux(TNetBaseUTI& AMoteur, TStream& AFlux) {
    AFlux.SetPosition(0);
    TBinaryFormatter formateur(&TEncodage::UTF8(), &AFlux);
    RefPtr<IResultat> resultat;
    AMoteur.LireBaseDepuisStream(resultat, &formateur, nullptr, nullptr, 3, nullptr, nullptr);
    if (resultat && resultat->EstErreur()) throw EExceptionLectureStream(resultat);
    LireEtatsServeurs(&AMoteur, &formateur);
    for (std::int32_t i = 0; i < kEntiersFinFlux; ++i) formateur.ReadInteger();
}

}  // namespace vx
