#include "transport/chiffrement/ImplGestionSecretChiffrementSymetriqueBaseProduit.h"

#include <algorithm>
#include <memory>

#include "foundation/core/Exception.h"
#include "foundation/core/ExceptionSysteme.h"
#include "foundation/core/Guid.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/objects/Possede.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/streams/FileStream.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/text/Encodage.h"
#include "foundation/text/Utf.h"
#include "foundation/time/VXTickCount.h"
#include "platform/fichiers/EcritureAtomique.h"
#include "platform/memoire/OctetsSecrets.h"
#include "platform/octets/PetitBoutiste.h"
#include "platform/systemefichiers/SystemeFichiers.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "transport/chiffrement/ChiffrementVelmont.h"
#include "transport/chiffrement/EmplacementSecretBase.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "transport/constantes/ConstantesSecretBase.h"

namespace vx {

namespace {

using TGestion = TGestionSecretChiffrementSymetrique;
using plateforme::OctetsSecrets;

Possede<TBinaryFormatter> FormateurSur(TStream& AFlux) {
    return CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(), &AFlux);
}

bool GenreValide(int AGenre) {
    return AGenre == kGenreNormal || AGenre == kGenreSensible;
}

// The AES key stored enciphered: the MD5 digest of the clear key.
OctetsSecrets CleAESDepuisCleChiffree(const Octets& ACleChiffree) {
    const OctetsSecrets cle(ChiffrementVelmont::DechiffrerOctets(ACleChiffree));
    OctetsSecrets cleAES(std::tuple_size_v<TValeurEmpreinteMD5>);
    Hachage::HacherOctets(plateforme::BCRYPT_MD5_ALG_HANDLE, cle.Valeur(), cleAES.data(),
                          cleAES.size());
    return cleAES;
}

// Copies ACompte bytes from the source's position to the destination's.
void CopierOctets(TStream& ASource, TStream& ADestination, std::int64_t ACompte) {
    Octets tampon(static_cast<std::size_t>(std::min<std::int64_t>(ACompte, 1 << 16)));
    while (ACompte > 0) {
        const std::int64_t n =
            std::min<std::int64_t>(ACompte, static_cast<std::int64_t>(tampon.size()));
        ASource.ReadBuffer(tampon.data(), n);
        ADestination.WriteBuffer(tampon.data(), n);
        ACompte -= n;
    }
}

// The block as the database file holds it: i32 count, then the block.
void EcrireBlocCompte(TStream& AFlux, const Octets& ABloc) {
    const auto compte = static_cast<std::uint32_t>(ABloc.size());
    Octet octets[4];
    PetitBoutiste::Ecrire32(octets, compte);
    AFlux.WriteBuffer(octets, 4);
    AFlux.WriteBuffer(ABloc.data(), static_cast<std::int64_t>(ABloc.size()));
}

// The block at APosition (after the marker), its count already checked.
Octets LireBlocCompte(TStream& AFlux, std::int64_t APosition, std::int64_t ATaille) {
    Octets bloc(static_cast<std::size_t>(ATaille));
    AFlux.SetPosition(APosition + 4);
    AFlux.ReadBuffer(bloc.data(), ATaille);
    return bloc;
}

// Where the block lies, or the error; -1 only when AFacultatif.
std::int64_t PositionSecret(TStream& AFlux, bool AFacultatif) {
    const std::int64_t position = TrouverCanary(AFlux);
    if (position < 0 && !AFacultatif)
        throw Exception(ImplGestionSecretChiffrementSymetriqueBaseProduit_RS_CanaryIntrouvable);
    return position;
}

}  // namespace

TGestion::TGestionSecretChiffrementSymetrique(PGestionChiffrementAsym AGestionAsym)
    : FGestionAsym(std::move(AGestionAsym)) {
    if (FGestionAsym) FGestionAsym->ParametresGeneration(FGenerationAutorisee, FAgeMaxCles);
}

TGestion::PGestion TGestion::CreateAvecCleIntegree(PGestionChiffrementAsym AGestionAsym) {
    PGestion g(Creer<TGestion>(std::move(AGestionAsym)));
    g->FChiffreursStockes[kGenreNormal] =
        CreerChiffreurAES(CleBaseIntegree(), VecteurBaseIntegre());
    g->Generer(SCC_CertificatConfigure);
    return g;
}

TGestion::PGestion TGestion::CreateAvecCleChiffree(PGestionChiffrementAsym AGestionAsym,
                                                   const Octets& ACleChiffree,
                                                   const Octets& AVecteurChiffre) {
    PGestion g(Creer<TGestion>(std::move(AGestionAsym)));
    const OctetsSecrets cleAES = CleAESDepuisCleChiffree(ACleChiffree);
    const OctetsSecrets vecteur(ChiffrementVelmont::DechiffrerOctets(AVecteurChiffre));
    g->FChiffreursStockes[kGenreNormal] = CreerChiffreurAES(cleAES.Valeur(), vecteur.Valeur());
    g->Generer(SCC_CertificatConfigure);
    return g;
}

TGestion::PGestion TGestion::CreateDepuisBloc(PGestionChiffrementAsym AGestionAsym,
                                              const Octets& ABloc, int AModeRenouvellement,
                                              IGestionSecretChiffrementSymetrique* ACache) {
    PGestion g(Creer<TGestion>(std::move(AGestionAsym)));
    const bool tropAgees = !ABloc.empty() && g->LireBloc(ABloc, ACache, true);
    if (g->FGenerationAutorisee &&
        (AModeRenouvellement == kRenouvellementToujours ||
         (AModeRenouvellement == kRenouvellementClesTropAgees && tropAgees))) {
        g->Generer(SCC_CertificatConfigure);
    } else {
        for (int genre : {kGenreNormal, kGenreSensible})
            if (!g->FChiffreursEnVigueur[genre])
                g->FChiffreursEnVigueur[genre] = g->FChiffreursStockes[genre];
    }
    return g;
}

TGestion::PGestion TGestion::CreateNouveau(PGestionChiffrementAsym AGestionAsym,
                                           TypeStrategieCertificatChiffrement AStrategie) {
    PGestion g(Creer<TGestion>(std::move(AGestionAsym)));
    g->Generer(AStrategie);
    return g;
}

IGestionChiffrementAsymSecretChiffrementSymetrique& TGestion::GestionAsym() {
    if (!FGestionAsym)
        throw Exception(
            ImplGestionSecretChiffrementSymetriqueBaseProduit_RS_GestionAsymNonAssignee);
    return *FGestionAsym;
}

void TGestion::Generer(TypeStrategieCertificatChiffrement AStrategie) {
    IGestionChiffrementAsymSecretChiffrementSymetrique& gestion = GestionAsym();
    FChiffreursEnVigueur = {};
    FBlocClient.clear();
    FBlocSAV.clear();
    TypeTableauChiffreurs chiffreurs;
    Octets client, sav;
    TypeEmpreinteSha1 empreinte = FEmpreinteCertificat;
    gestion.GenererSecretChiffrementSymetrique(kTaillesClesBase, kTailleVecteurBase, AStrategie,
                                               empreinte, chiffreurs, client, sav);
    FEmpreinteCertificat = empreinte;
    FChiffreursEnVigueur = chiffreurs;
    FBlocClient = std::move(client);
    FBlocSAV = std::move(sav);
    FBlocSAVPresent = !FBlocSAV.empty();
}

bool TGestion::LireBloc(const Octets& ABloc, IGestionSecretChiffrementSymetrique* ACache,
                        bool AVerifierAge) {
    TBytesStream flux(ABloc);
    Possede<TBinaryFormatter> f = FormateurSur(flux);
    const std::int32_t version = f->ReadInteger();
    if (version != kVersionSecret)
        throw Exception(ImplGestionSecretChiffrementSymetriqueBaseProduit_RS_VersionInconnue_D,
                        {static_cast<std::int64_t>(version)});
    const bool savPresent = f->ReadBoolean();
    Octets client = f->ReadBytes();
    Octets sav = f->ReadBytes();
    TypeEmpreinteSha256 empreinte;
    f->ReadRaw(empreinte.Valeur.data(), static_cast<std::uint32_t>(empreinte.Valeur.size()));
    Octets bourrage(static_cast<std::size_t>(flux.GetSize() - flux.GetPosition()));
    flux.ReadBuffer(bourrage.data(), static_cast<std::int64_t>(bourrage.size()));

    if (ACache && ACache->Empreinte() == empreinte) {
        FBlocSAVPresent = savPresent;
        FEmpreinte = empreinte;
        for (int genre : {kGenreNormal, kGenreSensible}) {
            FChiffreursStockes[genre] = ACache->ChiffreurStocke(genre);
            FChiffreursEnVigueur[genre] = ACache->ChiffreurEnVigueur(genre);
        }
        ACache->Elements(FBlocClient, FBlocSAV, FBourrage, FEmpreinteCertificat);
        return false;
    }

    bool tropAgees = false;
    TypeTableauChiffreurs stockes;
    TypeEmpreinteSha1 empreinteCertificat = FEmpreinteCertificat;
    if (FGestionAsym) {
        if (savPresent && FGestionAsym->EstDansUnContexteEmploye()) {
            FGestionAsym->DechiffrerBlocSAV(version, sav, kTaillesClesBase, kTailleVecteurBase,
                                            stockes);
        } else {
            TDateTime generation = 0;
            FGestionAsym->DechiffrerBlocClient(version, empreinte, client, kTaillesClesBase,
                                               kTailleVecteurBase, empreinteCertificat, generation,
                                               stockes);
            if (AVerifierAge && FAgeMaxCles > 0) {
                const TDateTime maintenant =
                    VXTickCount::HeureSystemeVersDateTime(VXTickCount::HeureSystemeMs(), false);
                tropAgees = (maintenant - generation) * 86400.0 > static_cast<double>(FAgeMaxCles);
            }
        }
    }
    FBlocSAVPresent = savPresent;
    FBlocClient = std::move(client);
    FBlocSAV = std::move(sav);
    FBourrage = std::move(bourrage);
    FEmpreinte = empreinte;
    FEmpreinteCertificat = empreinteCertificat;
    FChiffreursStockes = stockes;
    return tropAgees;
}

Octets TGestion::SecretEnOctets(TDateTime ADateFinValidite,
                                TypeStrategieCertificatChiffrement AStrategie,
                                std::uint32_t AOptions) {
    TBytesStream flux;
    Possede<TBinaryFormatter> f = FormateurSur(flux);
    f->WriteInteger(kVersionSecret);

    const bool savPresent = ADateFinValidite != 1.0 && (ADateFinValidite != 0 || FBlocSAVPresent);
    f->WriteBoolean(savPresent);

    Octets client = FBlocClient;
    TypeEmpreinteSha1 empreinteCertificat = FEmpreinteCertificat;
    const bool clientInchange = AStrategie == SCC_CertificatActuel ||
                                (savPresent && AStrategie == SCC_CertificatConfigure &&
                                 GestionAsym().EstDansUnContexteEmploye());
    if (!clientInchange)
        client = GestionAsym().ChiffrerBlocClient(
            AStrategie, FBlocClient, (AOptions & kSecretBlocSAVPourClient) ? FBlocSAV : Octets(),
            kTaillesClesBase, kTailleVecteurBase, empreinteCertificat);
    f->WriteBytes(client);

    Octets sav = ADateFinValidite != 0
                     ? GestionAsym().ChiffrerBlocSAVDureeLimitee(
                           client, kTaillesClesBase, kTailleVecteurBase, ADateFinValidite)
                     : FBlocSAV;
    f->WriteBytes(sav);

    const TValeurEmpreinteSha256 valeur = Hachage::SHA256DeFlux(flux);
    TypeEmpreinteSha256 empreinte;
    empreinte.Valeur = valeur;
    f->WriteRaw(valeur.data(), static_cast<std::uint32_t>(valeur.size()));

    const std::int64_t ecrit = flux.GetSize();
    if (ecrit > static_cast<std::int64_t>(kTailleSecret))
        throw Exception(ImplGestionSecretChiffrementSymetriqueBaseProduit_RS_IncoherenceTailles);
    const auto reste = static_cast<std::size_t>(static_cast<std::int64_t>(kTailleSecret) - ecrit);
    Octets bourrage;
    if (AOptions & kSecretBourrageNul) {
        bourrage.assign(reste, 0);
    } else {
        // New random padding is kept for the next blocks of the same size.
        if (FBourrage.size() != reste) FBourrage = OctetsAleatoires(reste);
        bourrage = FBourrage;
    }
    if (reste) f->WriteRaw(bourrage.data(), static_cast<std::uint32_t>(reste));

    // The manager now describes the block it gave: blocks and digest stay
    // together, so a reader that finds this digest in a cache takes the
    // same blocks.
    FBlocSAVPresent = savPresent;
    FBlocClient = std::move(client);
    FBlocSAV = std::move(sav);
    FEmpreinte = empreinte;
    FEmpreinteCertificat = empreinteCertificat;

    Octets resultat;
    flux.GetContenuEtVider(resultat);
    return resultat;
}

PChiffreur TGestion::ChiffreurStocke(int AGenre) {
    return GenreValide(AGenre) ? FChiffreursStockes[AGenre] : nullptr;
}

PChiffreur TGestion::ChiffreurEnVigueur(int AGenre) {
    return GenreValide(AGenre) ? FChiffreursEnVigueur[AGenre] : nullptr;
}

bool TGestion::RechiffrementNecessaire() {
    return FChiffreursStockes[kGenreNormal] &&
           FChiffreursStockes[kGenreNormal] != FChiffreursEnVigueur[kGenreNormal];
}

void TGestion::OublierChiffreursStockes() {
    FChiffreursStockes = {};
}

void TGestion::Elements(Octets& ABlocClient, Octets& ABlocSAV, Octets& ABourrage,
                        TypeEmpreinteSha1& AEmpreinteCertificat) {
    ABlocClient = FBlocClient;
    ABlocSAV = FBlocSAV;
    ABourrage = FBourrage;
    AEmpreinteCertificat = FEmpreinteCertificat;
}

bool TGestion::StrategieNecessiteRechiffrement(TypeStrategieCertificatChiffrement AStrategie) {
    return GestionAsym().StrategieNecessiteRechiffrement(FEmpreinteCertificat, AStrategie);
}

void TGestion::CopierFluxAvecNouveauSecret(TStream& ASource, TStream& ADestination,
                                           TypeStrategieCertificatChiffrement AStrategie,
                                           TDateTime ADateFinValidite) {
    TPositionGardee garde(ASource);
    const std::int64_t position = PositionSecret(ASource, false);
    const std::int64_t ancienne = TailleBlocSecret(ASource, position);
    // Everything that can fail before the destination is touched.
    const Octets bloc = SecretEnOctets(ADateFinValidite, AStrategie, 0);
    ADestination.SetSize(0);
    ADestination.SetPosition(0);
    ASource.SetPosition(0);
    CopierOctets(ASource, ADestination, position);
    EcrireBlocCompte(ADestination, bloc);
    // The old block is skipped by its own count.
    const std::int64_t suite = position + 4 + ancienne;
    ASource.SetPosition(suite);
    CopierOctets(ASource, ADestination, ASource.GetSize() - suite);
}

bool TGestion::MettreAJourSecretDansFlux(TStream& AFlux,
                                         TypeStrategieCertificatChiffrement AStrategie,
                                         TDateTime ADateFinValidite, bool ACanaryFacultatif) {
    TPositionGardee garde(AFlux);
    const std::int64_t position = PositionSecret(AFlux, ACanaryFacultatif);
    if (position < 0) return false;
    const std::int64_t taille = TailleBlocSecret(AFlux, position);
    LireBloc(LireBlocCompte(AFlux, position, taille), nullptr, false);
    if (!StrategieNecessiteRechiffrement(AStrategie) && ADateFinValidite == 0) return false;
    const Octets bloc = SecretEnOctets(ADateFinValidite, AStrategie, 0);
    if (static_cast<std::int64_t>(bloc.size()) != taille)
        throw Exception(ImplGestionSecretChiffrementSymetriqueBaseProduit_RS_IncoherenceTailles);
    // The whole block is ready: one write of the same size at the same place.
    AFlux.SetPosition(position + 4);
    AFlux.WriteBuffer(bloc.data(), static_cast<std::int64_t>(bloc.size()));
    return true;
}

bool TGestion::MettreAJourSecretDansFichier(const String& ANomFichier,
                                            TypeStrategieCertificatChiffrement AStrategie,
                                            TDateTime ADateFinValidite, bool ACanaryFacultatif) {
    const String nomCopie = ANomFichier + u"." + GuidEnTexte(NouveauGuid()) + u".tmp";
    {
        TFileStream source(ANomFichier, fmOpenRead | fmShareDenyWrite);
        const std::int64_t position = PositionSecret(source, ACanaryFacultatif);
        if (position < 0) return false;
        const std::int64_t taille = TailleBlocSecret(source, position);
        LireBloc(LireBlocCompte(source, position, taille), nullptr, false);
        if (!StrategieNecessiteRechiffrement(AStrategie) && ADateFinValidite == 0) return false;
        // A copy that is not whole goes, once its stream is closed.
        TGardeSortie suppression([&] { plateforme::SupprimerFichier(Utf16VersUtf8(nomCopie)); });
        TFileStream copie(nomCopie, fmCreate | fmExclusive);
        CopierFluxAvecNouveauSecret(source, copie, AStrategie, ADateFinValidite);
        if (copie.GetSize() != source.GetSize())
            throw Exception(
                ImplGestionSecretChiffrementSymetriqueBaseProduit_RS_IncoherenceTailles);
        suppression.Desarmer();
    }
    // The copy takes the database's rights (a database readable by its owner
    // only stays so) and reaches the disk before it replaces the original.
    if (!plateforme::RemplacerParCopie(Utf16VersUtf8(nomCopie), Utf16VersUtf8(ANomFichier))) {
        const Exception erreur = CreerExceptionDerniereErreur(ExceptionSysteme_RS_ErreurInterne_DSS,
                                                              u"RemplacerParCopie");
        plateforme::SupprimerFichier(Utf16VersUtf8(nomCopie));
        throw erreur;
    }
    return true;
}

}  // namespace vx
