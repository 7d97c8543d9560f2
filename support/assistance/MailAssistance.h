#pragma once
// A support request as the support web API takes it (TMailAssistance) and
// its attachments (TPieceJointeAssistance).
//
//   TMailAssistance mail;
//   mail.FSujet = u"Question";   ...
//   mail.AjouterFichier(u"/tmp/journal.xml");
//   mail.AjouterFlux(u"capture.png", flux);     // copied
//   TGestionContactAssistance(...).EnvoyerAttente(mail);
//
// Sizes and offsets are 64-bit: an attachment of several GiB is sent in
// chunks like any other.
//
// The mail's JSON, one flat object, members in this order, all strings:
// "AdresseExpediteur", "AdresseDestinataire", "ClientId", "NomProduit",
// "Sujet", "Corps", then "PiecesJointes": [{"Nom", "Identifiant"}...] for
// the attachments the service gave an identifier, left out when none has
// one. Line breaks in the values are written LF.

#include <cstdint>
#include <map>
#include <memory>

#include "foundation/core/Types.h"
#include "foundation/json/JSONValeurs.h"
#include "foundation/streams/Stream.h"

namespace vx {

class TPieceJointeAssistance {
public:
    // A file, opened when its bytes are asked for; sent under the name
    // part of its path.
    static std::unique_ptr<TPieceJointeAssistance> CreerPieceJointeAvecChemin(
        const String& AChemin);
    // Bytes the attachment takes (and frees).
    static std::unique_ptr<TPieceJointeAssistance> CreerPieceJointeAvecFlux(
        const String& ANom, std::unique_ptr<TStream> AFlux);

    const String& GetNomFichier() const { return FNomFichier; }
    void SetNomFichier(const String& ANom) { FNomFichier = ANom; }
    const String& GetIdentifiant() const { return FIdentifiant; }
    void SetIdentifiant(const String& AIdentifiant) { FIdentifiant = AIdentifiant; }
    const String& GetCheminFichier() const { return FCheminFichier; }

    // The bytes at position 0, the file opened first (read, others may
    // not write) when needed; raises when it cannot be opened.
    TStream& GetFluxFichier();
    // The stream's size, or the file's when none is open (0 for a file
    // that cannot be read).
    std::int64_t GetTaille();
    // Frees the stream (a file's is opened again when next asked for).
    void LibererFlux() { FFluxFichier.reset(); }

private:
    TPieceJointeAssistance() = default;

    String FNomFichier;
    String FIdentifiant;
    String FCheminFichier;
    std::unique_ptr<TStream> FFluxFichier;
};

class TMailAssistance {
public:
    using ListePJ = std::map<String, std::unique_ptr<TPieceJointeAssistance>>;

    String FSujet;
    String FProduit;
    String FClientId;
    String FExpediteur;
    String FDestinataire;
    String FDescription;

    // Adds the file; False (nothing added) when an attachment of that name
    // is there already.
    bool AjouterFichier(const String& AChemin);
    // Adds a private copy of the whole of AFlux, read from its start.
    bool AjouterFlux(const String& ANom, TStream& AFlux);

    // The attachments by name (the order they are sent in).
    const ListePJ& GetListePJ() const { return FListePJ; }
    // The sum of the sizes of the attachments added.
    std::int64_t GetTailleTotale() const { return FTailleTotale; }

    std::unique_ptr<TJSONObject> GetJSONValue() const;

private:
    bool Ajouter(std::unique_ptr<TPieceJointeAssistance> APieceJointe);

    std::int64_t FTailleTotale = 0;
    ListePJ FListePJ;
};

}  // namespace vx
