/*
 * Builds a support request in memory and turns it into the JSON that is posted. Attachments come
 * in by path, their file left unopened until GetFluxFichier asks for its bytes, or by stream,
 * copied at once; both ways end in Ajouter, which keys them by name and adds up their sizes.
 * GetJSONValue refers to attachments by identifier, so SetIdentifiant must have been called on
 * them first.
 */
#include "support/assistance/MailAssistance.h"

#include <filesystem>
#include <vector>

#include "foundation/json/JSONUtilitaire.h"
#include "foundation/streams/FileStream.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/text/Utf.h"

namespace vx {

namespace {

constexpr std::int64_t kTamponCopie = 1024 * 1024;

// "/tmp/journal.xml" gives "journal.xml"; a path without "/" is its own name, and one ending in
// "/" gives an empty name.
String NomDansChemin(const String& AChemin) {
    const auto barre = AChemin.find_last_of(u'/');
    return barre == String::npos ? AChemin : AChemin.substr(barre + 1);
}

}  // namespace

std::unique_ptr<TPieceJointeAssistance> TPieceJointeAssistance::CreerPieceJointeAvecChemin(
    const String& AChemin) {
    std::unique_ptr<TPieceJointeAssistance> pj(new TPieceJointeAssistance);
    pj->FCheminFichier = AChemin;
    pj->FNomFichier = NomDansChemin(AChemin);
    return pj;
}

std::unique_ptr<TPieceJointeAssistance> TPieceJointeAssistance::CreerPieceJointeAvecFlux(
    const String& ANom, std::unique_ptr<TStream> AFlux) {
    std::unique_ptr<TPieceJointeAssistance> pj(new TPieceJointeAssistance);
    pj->FNomFichier = ANom;
    pj->FFluxFichier = std::move(AFlux);
    return pj;
}

TStream& TPieceJointeAssistance::GetFluxFichier() {
    if (!FFluxFichier)
        FFluxFichier = std::make_unique<TFileStream>(FCheminFichier, fmOpenRead | fmShareDenyWrite);
    // Every call rewinds, so code that reads in chunks must keep the reference instead of calling
    // this again for each chunk.
    FFluxFichier->SetPosition(0);
    return *FFluxFichier;
}

std::int64_t TPieceJointeAssistance::GetTaille() {
    if (FFluxFichier) return FFluxFichier->GetSize();
    // With an error_code, file_size reports a missing file through it instead of throwing, and the
    // size then counts as 0.
    std::error_code erreur;
    const auto taille = std::filesystem::file_size(Utf16VersUtf8(FCheminFichier), erreur);
    return erreur ? 0 : static_cast<std::int64_t>(taille);
}

bool TMailAssistance::Ajouter(std::unique_ptr<TPieceJointeAssistance> APieceJointe) {
    const String nom = APieceJointe->GetNomFichier();
    // Tested before the total is touched, so a refused duplicate leaves both the list and
    // FTailleTotale as they were. The size is taken once, here; a file that grows later does not
    // change the total.
    if (FListePJ.contains(nom)) return false;
    FTailleTotale += APieceJointe->GetTaille();
    FListePJ.emplace(nom, std::move(APieceJointe));
    return true;
}

bool TMailAssistance::AjouterFichier(const String& AChemin) {
    return Ajouter(TPieceJointeAssistance::CreerPieceJointeAvecChemin(AChemin));
}

bool TMailAssistance::AjouterFlux(const String& ANom, TStream& AFlux) {
    // Ajouter makes the same test, but doing it first spares a full copy and leaves AFlux's
    // position alone when the name is taken.
    if (FListePJ.contains(ANom)) return false;
    auto copie = std::make_unique<TMemoryStream>();
    std::vector<Octet> tampon(static_cast<std::size_t>(kTamponCopie));
    AFlux.SetPosition(0);
    // Only the lus bytes just read are written, as the last block is usually shorter than the
    // buffer; a read of 0 or less ends the copy.
    for (std::int64_t lus; (lus = AFlux.Read(tampon.data(), kTamponCopie)) > 0;)
        copie->WriteBuffer(tampon.data(), lus);
    return Ajouter(TPieceJointeAssistance::CreerPieceJointeAvecFlux(ANom, std::move(copie)));
}

std::unique_ptr<TJSONObject> TMailAssistance::GetJSONValue() const {
    auto json = std::make_unique<TJSONObject>();
    TJSONUtilitaire::SetString(json.get(), u"AdresseExpediteur", FExpediteur);
    TJSONUtilitaire::SetString(json.get(), u"AdresseDestinataire", FDestinataire);
    TJSONUtilitaire::SetString(json.get(), u"ClientId", FClientId);
    TJSONUtilitaire::SetString(json.get(), u"NomProduit", FProduit);
    TJSONUtilitaire::SetString(json.get(), u"Sujet", FSujet);
    TJSONUtilitaire::SetString(json.get(), u"Corps", FDescription);
    auto pieces = std::make_unique<TJSONArray>();
    for (const auto& [nom, pj] : FListePJ) {
        if (pj->GetIdentifiant().empty()) continue;
        auto piece = std::make_unique<TJSONObject>();
        TJSONUtilitaire::SetString(piece.get(), u"Nom", pj->GetNomFichier());
        TJSONUtilitaire::SetString(piece.get(), u"Identifiant", pj->GetIdentifiant());
        pieces->Add(std::move(piece));
    }
    if (pieces->Count() > 0)
        TJSONUtilitaire::AjouterTableau(json.get(), u"PiecesJointes", std::move(pieces));
    return json;
}

}  // namespace vx
