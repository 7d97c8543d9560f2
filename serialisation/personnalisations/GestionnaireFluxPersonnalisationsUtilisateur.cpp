#include "serialisation/personnalisations/GestionnaireFluxPersonnalisationsUtilisateur.h"

#include <memory>

#include "foundation/core/ExceptionSysteme.h"
#include "foundation/objects/Possede.h"
#include "foundation/paths/CheminsPosix.h"
#include "foundation/paths/VXDirectory.h"
#include "foundation/paths/VXPath.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/streams/FileStream.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Encodage.h"
#include "foundation/text/Format.h"
#include "platform/systemefichiers/SystemeFichiers.h"
#include "serialisation/formatters/BinaryFormatter.h"

namespace vx {

namespace {

String NomFichier(StringView ABase, std::uint8_t AGenreUtilisateur, std::uint32_t AIdentifiant,
                  std::uint8_t AGenreClient, const char16_t* AExtension) {
    // Format writes hexadecimal in upper case; these names are lower case.
    const String nom = LowerCase(Format(
        u"%.2x_%.8x_%.2x.%s", {AGenreUtilisateur, AIdentifiant, AGenreClient, String(AExtension)}));
    return Format(u"%s/%s/%s", {TGestionnaireFluxPersonnalisationsUtilisateur::DossierBase(ABase),
                                String(kDossierUtilisateurs), nom});
}

Octets LireFichier(const String& AChemin) {
    TFileStream flux(AChemin, fmOpenRead | fmShareDenyWrite);
    return flux.GetContenu();
}

}  // namespace

String TGestionnaireFluxPersonnalisationsUtilisateur::DossierBase(StringView ANomFichierBase) {
    const std::size_t barre = ANomFichierBase.rfind(kSeparateurChemin);
    const std::size_t debutNom = barre == StringView::npos ? 0 : barre + 1;
    StringView nom = ANomFichierBase.substr(debutNom);
    const std::size_t point = nom.rfind(u'.');
    if (point != StringView::npos) nom = nom.substr(0, point);
    // The name is trimmed on its own: blanks typed before the extension or
    // at the start of the file's name never reach the folder's name.
    return Trim(String(ANomFichierBase.substr(0, debutNom)) + Trim(nom));
}

String TGestionnaireFluxPersonnalisationsUtilisateur::NomFichierPersonnalisation(
    StringView ANomFichierBase, std::uint8_t AGenreUtilisateur, std::uint32_t AIdentifiant,
    std::uint8_t AGenreClient) {
    return NomFichier(ANomFichierBase, AGenreUtilisateur, AIdentifiant, AGenreClient, u"util");
}

String TGestionnaireFluxPersonnalisationsUtilisateur::NomFichierImport(
    StringView ANomFichierBase, std::uint8_t AGenreUtilisateur, std::uint32_t AIdentifiant,
    std::uint8_t AGenreClient) {
    return NomFichier(ANomFichierBase, AGenreUtilisateur, AIdentifiant, AGenreClient, u"imp");
}

String TGestionnaireFluxPersonnalisationsUtilisateur::MasqueFichiersUtilisateurs(
    StringView ANomFichierBase) {
    return Format(u"%s/%s/*.*", {DossierBase(ANomFichierBase), String(kDossierUtilisateurs)});
}

Octets TGestionnaireFluxPersonnalisationsUtilisateur::RecupererFlux(StringView ANomFichierBase,
                                                                    std::uint8_t AGenreUtilisateur,
                                                                    std::uint32_t AIdentifiant,
                                                                    std::uint8_t AGenreClient) {
    const String fichier =
        NomFichierPersonnalisation(ANomFichierBase, AGenreUtilisateur, AIdentifiant, AGenreClient);
    if (!TPath::Exists(fichier)) return {};
    Octets contenu = LireFichier(fichier);
    const String import =
        NomFichierImport(ANomFichierBase, AGenreUtilisateur, AIdentifiant, AGenreClient);
    if (!TPath::Exists(import)) return contenu;

    TFileStream fluxImport(import, fmOpenRead | fmShareDenyWrite);
    auto possede = std::make_unique<TBytesStream>(std::move(contenu));
    TBytesStream* flux = possede.get();
    const Possede<TBinaryFormatter> formateur =
        CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(), std::move(possede));
    flux->Seek(0, soEnd);
    formateur->WriteCardinal(kMarqueurImportPersonnalisation);
    formateur->WriteFlux(&fluxImport);
    Octets resultat;
    flux->GetContenuEtVider(resultat);
    return resultat;
}

void TGestionnaireFluxPersonnalisationsUtilisateur::SauverFlux(const Octets& AFlux,
                                                               StringView ANomFichierBase,
                                                               std::uint8_t AGenreUtilisateur,
                                                               std::uint32_t AIdentifiant,
                                                               std::uint8_t AGenreClient) {
    const String fichier =
        NomFichierPersonnalisation(ANomFichierBase, AGenreUtilisateur, AIdentifiant, AGenreClient);
    TDirectory::CreateDirectory(DossierBase(ANomFichierBase) + u"/" + kDossierUtilisateurs);
    {
        TFileStream flux(fichier, fmCreate);
        if (!AFlux.empty()) flux.WriteBuffer(AFlux.data(), static_cast<std::int64_t>(AFlux.size()));
    }
    const String import =
        NomFichierImport(ANomFichierBase, AGenreUtilisateur, AIdentifiant, AGenreClient);
    // An import left behind would be applied a second time over the saved
    // customisation that already holds it.
    if (TPath::Exists(import) && !plateforme::SupprimerFichier(CheminVersSysteme(import)))
        throw CreerExceptionDerniereErreur(ExceptionSysteme_RS_ErreurInterne_DSS, import);
}

}  // namespace vx
